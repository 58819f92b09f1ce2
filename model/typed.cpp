/*
 * Converts typed field text into model values through val. A charge is clamped to plus or minus
 * kChargeBound and truncated to an integer, and a constant is read either as typed or as a power
 * of ten.
 */
#include "model/typed.h"

#include <algorithm>
#include <cmath>

#include "model/numtext.h"

namespace Module1 {

Integer chargeOf(const String& text)
{
    return static_cast<Integer>(std::clamp(val(text), -kChargeBound, kChargeBound));
}

Double constantOf(const String& text, bool logForm)
{
    // A power beyond the double range, such as "400", is infinite and is returned as 0.
    const Double k = logForm ? std::pow(10.0, val(text)) : val(text);
    return std::isfinite(k) ? k : 0;
}

Single constantOfSingle(const String& text, bool logForm)
{
    if (!logForm)
        return valSingle(text);
    const auto k = static_cast<Single>(std::pow(10.0, val(text)));
    return std::isfinite(k) ? k : 0;
}

} // namespace Module1
