// A started program for the title, settings and colour windows: the start
// values set, the main window built (hidden, 1024 x 768), fake dialogs,
// sound and log, every window closed after each test.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "tests/support/windowtest.h"

#include "app/inputwindows.h"
#include "model/module1.h"
#include "windows/settings/windowtitle.h"

class SettingsTest : public WindowTest {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Module1::no = Module1::no2 = 1;
        Module1::doprocess = true;
        // The main window outlives a test: no menu mark carries over.
        for (QAction* a : main->findChildren<QAction*>())
            if (a->isCheckable())
                a->setChecked(false);
    }

    // Runs what the event loop has queued (deferred refills, repaints).
    static void settle()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    static void pressReturn(QWidget* w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }

    // Types text at the end of a field, one key event per character.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->end(false);
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }

    QAction* item(const char* name) const { return main->item(QString::fromLatin1(name)); }

    // Types a title into Options > Title and applies it, as a user does.
    void applyTitle(const QString& typed) const
    {
        main->MenuBarSelected();
        item("OptionTitle")->trigger();
        settle();
        WindowTitle().EditField1->setText(typed);
        WindowTitle().PushButton4->click();
        settle();
    }

    // Chooses a saving size in Settings as a user does: open it, click the
    // size's button (0 is "1/2"), close it by its menu item again.
    void chooseSavingSize(int saving) const
    {
        item("OptionPreferences")->trigger();
        QCoreApplication::processEvents();
        WindowPreferences().RadioButton4[static_cast<std::size_t>(saving)]->click();
        item("OptionPreferences")->trigger();
        QCoreApplication::processEvents();
    }

    void titleRedoxTitration(int preset, int font, const QString& typed);
};
