// Keys typed into a field as the user types them: the field's window in
// front and the field focused first. A field without the focus puts its
// cursor back to the start at every change (a text the program writes shows
// its start), so keys sent to it unfocused would land in reverse order.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

inline void focusField(QLineEdit* field)
{
    QWidget* window = field->window();
    // A tool window counts as active while its parent is: wait for the
    // application's own active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
}

// Types text at the end of what the field holds.
inline void typeInto(QLineEdit* field, const QString& text)
{
    focusField(field);
    QTest::keyClicks(field, text);
}

// Types text over everything the field holds.
inline void typeOver(QLineEdit* field, const QString& text)
{
    focusField(field);
    field->selectAll();
    QTest::keyClicks(field, text);
}
