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

#include "tests/support/windowtest.h"

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/acid/windowka.h"

class AcidTest : public WindowTest {
protected:
    static void closeKa() { closeAll(); }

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

};
