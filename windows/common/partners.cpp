// The one place where windows that land later connect their accessors: a
// window's case returns its accessor, e.g. `return &WindowKf();`. Until
// then a case gives null and the caller does nothing; the windows' open
// flags stay False, so the flag-guarded calls are never reached meanwhile.
#include "windows/common/partners.h"

#include "windows/common/satellitewindow.h"

namespace partners {

SatelliteWindow* reach(Partner partner)
{
    switch (partner) {
    case Partner::Kf:
    case Partner::BufferKf:
    case Partner::Alpha:
    case Partner::Title:
    case Partner::Message:
        return nullptr;
    }
    return nullptr;
}

} // namespace partners
