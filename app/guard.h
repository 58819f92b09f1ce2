// Runs one event's work so that a failure (a missing object, a bad index)
// ends that event with a report instead of unwinding through Qt.
#pragma once

#include <QString>
#include <exception>

#include "app/shell.h"

namespace shell {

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
