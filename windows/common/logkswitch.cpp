/*
 * Ties a check box to a heading label: the box's state picks the heading, and the toggle handler
 * stores it as 1 or 0 in the window's flag table before refreshing.
 */
#include "windows/common/logkswitch.h"

#include <QCheckBox>
#include <QLabel>
#include <utility>

#include "windows/common/controltable.h"
#include "windows/common/satellitewindow.h"

LogKSwitch::LogKSwitch(QCheckBox* box, QLabel* heading, QString logText, QString plainText)
    : box_(box), heading_(heading), logText_(std::move(logText)), plainText_(std::move(plainText))
{
}

bool LogKSwitch::on() const
{
    return box_->isChecked();
}

void LogKSwitch::showHeading() const
{
    setControlText(heading_, on() ? logText_ : plainText_);
}

void LogKSwitch::toggled(SatelliteWindow& window, Module1::Arr<Module1::Integer, 20>& flags,
                         const std::function<void(bool)>& convert) const
{
    const bool logForm = on();
    flags(Module1::no2) = logForm ? 1 : 0;
    showHeading();
    if (convert)
        convert(logForm);
    // Runs after the flag and any conversion are done, so the recompute sees the new form.
    window.processOrRefresh();
}
