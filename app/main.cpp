#include <QApplication>
#include <QMainWindow>

#include "platform/qt/qtseams.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installQtSeams();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmo"));
    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
