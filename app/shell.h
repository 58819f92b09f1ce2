// What the windows and the plot output use of the main window, the menu bar
// and the routines that keep the menu marks and the dialog windows in step.
#pragma once

#include <QRect>
#include <QString>
#include <exception>
#include <functional>

class QAction;
class QLabel;
class QSlider;
class QWidget;

namespace shell {

// The main window (created on first use); null only before start-up.
QWidget* mainWindow();
// Frame of the main window on screen (Left, Top, Width, Height).
QRect mainFrame();
// Requests a repaint of the main canvas (deferred, never immediate).
void refreshMain();
// The time slider under the canvas and its label, which the concentration
// profiles of the cyclic voltammogram show (created with the main window).
QSlider* timeSlider();
QLabel* timeSliderLabel();

// Global item accessor: the menu item of that name anywhere in the menu bar.
// A name the menu bar lacks is a missing object: throws std::runtime_error.
QAction* menuItem(const QString& name);

// Whether the dark appearance is active (window colour darker than text).
bool darkAppearance();

// Quits the application with an exit code. Tests may divert it.
void quit(int code);
void setQuitHandler(std::function<void(int)> handler);

// Reports a failure that ended an event (a missing object, a bad index):
// shown once in a message box, never from inside a paint.
void reportFailure(const QString& what);

// Runs one event's work so that a failure (a missing object, a bad index)
// ends that event with a report instead of unwinding through Qt.
template <class F> void guarded(F&& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        reportFailure(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportFailure(QStringLiteral("unknown failure"));
    }
}

} // namespace shell

namespace Module1 {
// Closes every open dialog window, with doprocess False meanwhile.
void closewindows();
// Clears the marks a command can set and gives item the opposite of before.
void clearmenucheck(QAction* item, bool before);
// Sets the version texts and fills and shows the introduction window.
void about();
} // namespace Module1
