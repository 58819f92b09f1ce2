// Start-up: from the entry point to the event loop. Every run starts from
// the same values; no argument, setting or stored state is read.
#include <QTimer>

#include "app/app.h"
#include "app/filetypes.h"
#include "app/window1.h"
#include "platform/qt/qtseams.h"

int main(int argc, char** argv)
{
    // Window placement needs X11: prefer it where both X11 and Wayland are on
    // offer, unless a platform was asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    FileTypes::registerType(FileTypes::Text());
    FileTypes::registerType(FileTypes::png());

    App app(argc, argv);
    platform::installQtSeams();
    Window1(); // built hidden, with the menu bar
    QTimer::singleShot(0, &app, [] { App::Opening(); });
    const int code = App::exec();
    destroyWindow1();
    return code;
}
