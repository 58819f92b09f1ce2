// Placeholder until the main window lands.
#include "app/shell.h"

namespace shell {
QWidget* mainWindow() { return nullptr; }
QRect mainFrame() { return QRect(0, 0, 1024, 768); }
void refreshMain() {}
} // namespace shell

namespace Module1 {
void closewindows() {}
} // namespace Module1
