// A started program for the tests of the species fraction and other-ligand
// windows: the start values set, the main window built (hidden), fake
// dialogs and log, and every window closed after. Keystrokes are sent as
// key events, as the user types them.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/support/windowtest.h"

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "plot/otherligand.h"
#include "windows/acid/windowka.h"
#include "windows/common/partners.h"
#include "windows/fractions/windowalpha.h"
#include "windows/fractions/windowbufferkf.h"

class FractionsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Module1::Kfblog.fill(1);
        main->setGeometry(100, 50, 1024, 768);
        Module1::no = Module1::no2 = 1;
    }

    // The metal-ligand window, opened through its hook; null while it is
    // not part of the program.
    static SatelliteWindow* openKf() { return partners::reach(partners::Partner::Kf); }

    // Types text at the end of a field, one key event per character.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->end(false);
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, static_cast<int>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }
    static void backspace(QLineEdit* field)
    {
        field->end(false);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &press);
    }

    // Trace lines written since the last clear that name this operation.
    int traced(const QString& what) const { return static_cast<int>(fake.log.lines.count("Tracking on: " + what)); }

};

// Whether `over` stacked over `under` hides one of its fields.
inline bool hidesAField(const QWidget& over, const QWidget& under)
{
    for (const QLineEdit* f : under.findChildren<QLineEdit*>()) {
        const QRect both = QRect(f->mapToGlobal(QPoint(0, 0)), f->size()).intersected(over.frameGeometry());
        if (f->isVisible() && both.width() > 6 && both.height() > 6)
            return true;
    }
    return false;
}
