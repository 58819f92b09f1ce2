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

#include "tests/support/windowtest.h"

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/acid/windowka.h"
#include "windows/metal/windowkf.h"

class KfTest : public WindowTest {
protected:
    // Opens the window for a plot type the way the Plot and Solve items do.
    WindowKfDialog& openFor(Module1::Integer plotType)
    {
        closeAll();
        Module1::icursor = 0;
        Module1::itype = plotType;
        Module1::no = Module1::no2 = 1;
        return WindowKf();
    }
};
