// The one place where windows that land later connect their accessors: a
// window's case returns its accessor, e.g. `return &WindowKf();`. Until
// then a case gives null and the caller does nothing; the windows' open
// flags stay False, so the flag-guarded calls are never reached meanwhile.
#include "windows/common/partners.h"

#include "windows/common/satellitewindow.h"
#include "windows/fractions/windowalpha.h"
#include "windows/fractions/windowbufferkf.h"
#include "windows/help/windowmessage.h"
#include "windows/metal/windowkf.h"

namespace partners {

SatelliteWindow* reach(Partner partner)
{
    switch (partner) {
    case Partner::BufferKf:
        return &WindowBufferKf();
    case Partner::Alpha:
        return &WindowAlpha();
    case Partner::Kf:
        return &WindowKf();
    case Partner::Message:
        return &WindowMessage();
    case Partner::Title:
        return nullptr;
    }
    return nullptr;
}

} // namespace partners
