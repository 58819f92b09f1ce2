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
#include <QStringList>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/shell.h"
#include "app/window1.h"
#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "windows/common/satellitewindow.h"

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

    // The font size chosen as a user does: Settings from the menu, the
    // button for the offset (0 to 4, "-2" to "+2"), and Settings closed.
    static void chooseFont(int button)
    {
        QAction* settings = shell::menuItem(QStringLiteral("OptionPreferences"));
        settings->trigger();
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("RadioButton2(%1)").arg(button);
        int found = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<SatelliteWindow*>(top); w != nullptr && w->isVisible())
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->objectName() == name) {
                        b->click();
                        ++found;
                    }
        EXPECT_EQ(found, 1) << "font button " << name.toStdString();
        settings->trigger();
        QCoreApplication::processEvents();
    }

    // The main window's size chosen as a user does: Settings from the menu,
    // the row of its "Window size" menu (0 "640x480" to 7 "1200x600"), and
    // Settings closed.
    static void chooseWindowSize(int row)
    {
        QAction* settings = shell::menuItem(QStringLiteral("OptionPreferences"));
        settings->trigger();
        QCoreApplication::processEvents();
        int found = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<SatelliteWindow*>(top); w != nullptr && w->isVisible())
                for (QComboBox* menu : w->findChildren<QComboBox*>(QStringLiteral("PopupMenu1"))) {
                    // The row shown already is no choice: "non-standard"
                    // (the last row, which keeps the size) first.
                    if (menu->currentIndex() == row)
                        menu->setCurrentIndex(menu->count() - 1);
                    menu->setCurrentIndex(row);
                    ++found;
                }
        EXPECT_EQ(found, 1) << "window size row " << row;
        settings->trigger();
        QCoreApplication::processEvents();
    }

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
