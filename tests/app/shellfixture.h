// A started shell for the tests: the start values set, the main window built
// (hidden), no mark set, the introduction window closed, quitting diverted.
#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QSlider>
#include <gtest/gtest.h>
#include <optional>

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/help/windowintro.h"

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Module1::resetModel();
        shell::setStartValues();
        w = Window1();
        w->hide();
        w->resize(1024, 768);
        for (QAction* a : w->menuBar()->findChildren<QAction*>()) {
            a->setChecked(false);
            a->setEnabled(true);
        }
        w->ScrollBar1->hide();
        w->ScrollBar1->setValue(0);
        w->Slider1->hide();
        w->Label1->hide();
        if (forms::WindowIntro* intro = openWindowIntro())
            delete intro;
        shell::setQuitHandler([this](int code) { quitCode = code; });
    }

    void TearDown() override
    {
        // A window left open would be found again by the next test's
        // accessor, with this test's texts, after its open flag is reset.
        Module1::closewindows();
        shell::setQuitHandler({});
        if (forms::WindowIntro* intro = openWindowIntro())
            delete intro;
        Module1::track = false;
    }

    QAction* item(const char* name) const { return w->item(QString::fromLatin1(name)); }
    // Chooses a menu item as the user does (a click flips a checkable mark
    // before the handler runs).
    void choose(const char* name) const { item(name)->trigger(); }
    QStringList checkedItems() const
    {
        QStringList names;
        for (QAction* a : w->menuBar()->findChildren<QAction*>())
            if (a->isChecked())
                names << a->objectName();
        return names;
    }

    FakePlatform fake;
    forms::Window1* w = nullptr;
    std::optional<int> quitCode;
};
