// A started program for the metal-ligand window's tests: the start values
// set, the main window built (hidden), fake dialogs, and every window
// closed after.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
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
#include "windows/metal/windowkf.h"

class KfTest : public ::testing::Test {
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
        closeAll();
        Module1::track = false;
    }

    // Closes every satellite window that exists, whatever the model's flags
    // say (a test may have reset them).
    static void closeAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<SatelliteWindow*>(w); d != nullptr && d->isVisible())
                d->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the window for a plot type the way the Plot and Solve items do.
    WindowKfDialog& openFor(Module1::Integer plotType)
    {
        closeAll();
        Module1::icursor = 0;
        Module1::itype = plotType;
        Module1::no = Module1::no2 = 1;
        return WindowKf();
    }

    FakePlatform fake;
    forms::Window1* main = nullptr;
};
