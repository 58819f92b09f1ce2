// The one place where windows that land later connect their accessors: a
// window's case returns its accessor, e.g. `return &WindowKf();`. Until
// then a case gives null and the caller does nothing; the windows' open
// flags stay False, so the flag-guarded calls are never reached meanwhile.
#include "windows/common/partners.h"

#include "model/module1.h"
#include "windows/acid/windowka.h"
#include "windows/calculators/windowfraction.h"
#include "windows/calculators/windowks.h"
#include "windows/common/satellitewindow.h"
#include "windows/fractions/windowalpha.h"
#include "windows/fractions/windowbufferkf.h"
#include "windows/help/windowmessage.h"
#include "windows/metal/windowkf.h"
#include "windows/redox/windowe.h"
#include "windows/redox/windowr.h"
#include "windows/settings/windowtitle.h"

namespace partners {

SatelliteWindow* reach(Partner partner)
{
    switch (partner) {
    case Partner::Ka:
        return &WindowKa();
    case Partner::BufferKf:
        return &WindowBufferKf();
    case Partner::Alpha:
        return &WindowAlpha();
    case Partner::Kf:
        return &WindowKf();
    case Partner::E:
        return &WindowE();
    case Partner::R:
        return &WindowR();
    case Partner::Title:
        return &WindowTitle();
    case Partner::Message:
        return &WindowMessage();
    case Partner::Fraction:
        return &WindowFraction();
    case Partner::Ks:
        return &WindowKs();
    }
    return nullptr;
}

} // namespace partners

namespace partners {

namespace {

bool isOpen(Partner partner)
{
    using namespace Module1;
    switch (partner) {
    case Partner::Ka:
        return windowKaisopen;
    case Partner::Kf:
        return windowKfisopen;
    case Partner::BufferKf:
        return windowBufferKfisopen;
    case Partner::Alpha:
        return windowAlphaisopen;
    case Partner::Fraction:
        return windowFractionisopen;
    case Partner::Title:
        return windowTitleisopen;
    case Partner::Message:
        return windowMessageisopen;
    case Partner::E:
        return windowEisopen;
    case Partner::R:
        return windowRisopen;
    case Partner::Ks:
        return windowKsisopen;
    }
    return false;
}

} // namespace

SatelliteWindow* open(Partner partner)
{
    return isOpen(partner) ? reach(partner) : nullptr;
}

void mirror(Partner partner, const QString& control, const QString& text)
{
    if (SatelliteWindow* w = open(partner))
        w->setControlText(control, text);
}

} // namespace partners
