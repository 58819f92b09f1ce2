/*
 * Ties a series' activity-correction switch iDavies to the window's "f" check box. Storing turns
 * the switch on only when every listed charge passes the bound check. Sharing copies one series'
 * ionic strength and switch to series 1 through seriesCount(). ActivityInputs shows its widgets
 * from iDavies, and its toggled handler writes the box back, then asks the window to redraw its
 * inputs and recompute.
 */
#include "windows/common/activityswitch.h"

#include <QCheckBox>
#include <cstdlib>
#include <utility>

#include "platform/seams.h"
#include "windows/common/controltable.h"
#include "windows/common/satellitewindow.h"

void storeActivitySwitch(QCheckBox* box, Module1::Integer s, std::initializer_list<ChargeLimit> charges)
{
    using namespace Module1;
    if (!box->isChecked())
        return;
    // Cleared first, so that the early return on a rejected charge leaves corrections off.
    iDavies(s) = 0;
    const Integer highest = f.bound(0);
    for (const ChargeLimit& limit : charges) {
        if (std::llabs(limit.charge) > highest) {
            platform::showMessage(limit.tooLarge);
            box->setChecked(false);
            return;
        }
    }
    iDavies(s) = 1;
}

void shareActivityAcrossSeries(Module1::Integer s)
{
    using namespace Module1;
    if (no < 2)
        return;
    for (Integer j = 1; j <= seriesCount(); ++j) {
        ionicstrength(j) = ionicstrength(s);
        iDavies(j) = iDavies(s);
    }
}

ActivityInputs::ActivityInputs(QCheckBox* box, std::vector<QWidget*> strength, std::vector<QWidget*> others)
    : box_(box), strength_(std::move(strength)), others_(std::move(others))
{
}

void ActivityInputs::showStrength(Module1::Integer s) const
{
    const bool corrected = Module1::iDavies(s) == 1;
    box_->setChecked(corrected);
    for (QWidget* w : strength_)
        setShown(w, corrected);
}

void ActivityInputs::show(Module1::Integer s) const
{
    // Setting the box reaches toggled, which returns at once while doprocess is false.
    Module1::doprocess = false;
    showStrength(s);
    const bool corrected = Module1::iDavies(s) == 1;
    for (QWidget* w : others_)
        setShown(w, corrected);
    Module1::doprocess = true;
}

void ActivityInputs::toggled(SatelliteWindow& window) const
{
    using namespace Module1;
    if (!doprocess)
        return;
    iDavies(no2) = box_->isChecked() ? 1 : 0;
    window.wDavies(no2);
    window.process();
}
