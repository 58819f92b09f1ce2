// What the windows and the plot output use of the main window.
#pragma once

#include <QRect>

class QWidget;

namespace shell {

// The main window (created on first use); null only before start-up.
QWidget* mainWindow();
// Frame of the main window on screen (Left, Top, Width, Height).
QRect mainFrame();
// Requests a repaint of the main canvas (deferred, never immediate).
void refreshMain();

} // namespace shell

namespace Module1 {
// Closes every open dialog window, with doprocess False meanwhile.
void closewindows();
} // namespace Module1
