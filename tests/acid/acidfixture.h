// A started program for the acid window's tests: the start values set, the
// main window built (hidden), fake dialogs, and every window closed after.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/acid/windowka.h"

class AcidTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::resetModel();
        shell::setStartValues();
        main = Window1();
        main->hide();
        main->resize(1024, 768);
    }

    void TearDown() override
    {
        closeKa();
        Module1::track = false;
    }

    // Closes the acid window and its partners if they exist, whatever the
    // model's flags say (a test may have reset them).
    static void closeKa()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<SatelliteWindow*>(w); dialog != nullptr && dialog->isVisible())
                dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Chooses a Plot or Solve item as the user does, then reaches the acid
    // window (the item opens it; reaching it again returns the same one).
    WindowKaDialog& openFromMenu(const char* item)
    {
        main->item(QString::fromLatin1(item))->trigger();
        return WindowKa();
    }

    // Opens the window for a plot type the way the type items do.
    WindowKaDialog& openFor(Module1::Integer plotType)
    {
        closeKa();
        Module1::icursor = 0;
        Module1::itype = plotType;
        Module1::no = Module1::no2 = 1;
        return WindowKa();
    }

    FakePlatform fake;
    forms::Window1* main = nullptr;
};
