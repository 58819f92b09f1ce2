// Shared main of the test executables: a QApplication on the offscreen
// platform, so that windows can be opened, driven and read headless.
#include <QApplication>
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot raise windows or pass size hints; its
// notes about it would bury the test output.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (previousHandler != nullptr)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen display is 800 x 600 unless told otherwise: the tests
    // get one that holds the largest window size of the Settings window,
    // which keeps the main window on the display.
    QTemporaryFile display;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && display.open()) {
        display.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 2560, "height": 1600}]})");
        display.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(display.fileName()));
    }
    previousHandler = qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
