// The "Log K" box over a column of constants: the edited series' flag
// follows the box, the heading says in which form the constants are typed,
// and the window recomputes (or, while the program fills the form, only
// repaints). The typed digits stay as they are unless the window converts
// some of them itself.
#pragma once

#include <QString>
#include <functional>

#include "model/module1.h"

class QCheckBox;
class QLabel;
class SatelliteWindow;

class LogKSwitch {
  public:
    static QString logHeading() { return QStringLiteral("Log K values (leave blank if no value)"); }
    static QString plainHeading() { return QStringLiteral("K values (may use E notation, leave blank if no value)"); }

    LogKSwitch() = default;
    LogKSwitch(QCheckBox* box, QLabel* heading, QString logText = logHeading(), QString plainText = plainHeading());

    bool on() const;
    // The heading for the box's state.
    void showHeading() const;
    // The box's handler. flags is the window's per-series table
    // (Module1::Kalog, Kflog, ...); convert, when given, rewrites the
    // window's own typed values for the new form before recomputing.
    void toggled(SatelliteWindow& window, Module1::Arr<Module1::Integer, 20>& flags,
                 const std::function<void(bool logForm)>& convert = {}) const;

  private:
    QCheckBox* box_ = nullptr;
    QLabel* heading_ = nullptr;
    QString logText_;
    QString plainText_;
};
