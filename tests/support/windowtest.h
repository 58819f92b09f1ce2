// A started program for the tests of the input windows: the start values
// set, the main window built (hidden, 1024 x 768), fake dialogs, sound and
// log, and every satellite window closed after each test.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QRadioButton>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/common/satellitewindow.h"
#include "windows/settings/windowpreferences.h"

class WindowTest : public ::testing::Test {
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

    // The program as started: no window open, the start values.
    static void freshStart()
    {
        closeAll();
        Module1::resetModel();
        shell::setStartValues();
    }

    // A window size of Settings' "Window size" menu (row 0 "640x480" to 7
    // "1200x600"; -1 keeps it) and a font button (0 to 4, "-2" to "+2"; -1
    // keeps it), chosen as a user does: Settings from the menu, the
    // choices, Settings closed again.
    static void chooseSettings(int row, int fontButton)
    {
        QAction* settings = shell::menuItem(QStringLiteral("OptionPreferences"));
        settings->trigger();
        QCoreApplication::processEvents();
        WindowPreferencesDialog* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<WindowPreferencesDialog*>(top); p != nullptr && p->isVisible())
                w = p;
        EXPECT_NE(w, nullptr) << "the Settings window";
        if (w != nullptr && row >= 0) {
            // The row shown already is no choice: "non-standard" (the
            // last row, which keeps the size) first.
            if (w->PopupMenu1->currentIndex() == row)
                w->PopupMenu1->setCurrentIndex(w->PopupMenu1->count() - 1);
            w->PopupMenu1->setCurrentIndex(row);
        }
        if (w != nullptr && fontButton >= 0)
            w->RadioButton2[static_cast<std::size_t>(fontButton)]->click();
        settings->trigger();
        QCoreApplication::processEvents();
    }
    static void chooseFont(int button) { chooseSettings(-1, button); }
    static void chooseWindowSize(int row) { chooseSettings(row, -1); }

    // Names of the controls a window shows, sorted.
    static QStringList shownNames(const QWidget& w)
    {
        QStringList names;
        for (QWidget* c : w.findChildren<QWidget*>())
            if (!c->isHidden() && !c->objectName().isEmpty() && !c->objectName().startsWith("qt_"))
                names << c->objectName();
        names.sort();
        return names;
    }

    FakePlatform fake;
    forms::Window1* main = nullptr;
};

// Pixels of the canvas darker than mid-grey: the plot's ink.
inline int ink(QWidget* canvas)
{
    const QImage image = canvas->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 128)
                ++count;
    return count;
}
