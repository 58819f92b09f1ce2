// The trace switch: with Module1::track on, routines log one line each.
#pragma once

#include <QString>

namespace Module1 {

// Writes "Tracking on: " + what to the system log when tracing is on.
void trace(const QString& what);

// Asks a question in the caution dialog: 1 action, 2 alternate, 3 cancel,
// 0 closed otherwise.
long long choice(const QString& message, const QString& explanation, const QString& action,
                 const QString& alternate, const QString& cancel);

} // namespace Module1
