// The one GUI application of a benchmark run (text needs one), made by
// whichever benchmark asks first; headless unless told otherwise.
#pragma once

#include <QGuiApplication>

inline void ensureApplication()
{
    if (QGuiApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "velmo_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}
