#include "windows/common/activityswitch.h"

#include <QCheckBox>
#include <cstdlib>

#include "platform/seams.h"

void storeActivitySwitch(QCheckBox* box, Module1::Integer s, std::initializer_list<ChargeLimit> charges)
{
    using namespace Module1;
    if (!box->isChecked())
        return;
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
