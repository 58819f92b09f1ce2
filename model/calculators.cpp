#include "model/calculators.h"

#include <cmath>
#include <limits>

#include "model/numtext.h"

namespace Module1 {

double waterProductAt(Single f1)
{
    const double wide = f1;
    return 1e-14 / (wide * wide);
}

void daviesAnyway(Integer s)
{
    // Plot type 29 makes davies correct whatever iDavies(s) says; no other
    // event runs before the type is restored.
    const Integer saved = itype;
    itype = 29;
    davies(s);
    itype = saved;
}

namespace {

bool given(double K)
{
    return std::isfinite(K) && K > 0;
}

// A typed constant as K; 0 (no constant) for an empty field.
Single constantOf(const String& text, bool logK)
{
    if (text.isEmpty())
        return 0;
    const double v = val(text);
    return static_cast<Single>(logK ? std::pow(10.0, v) : v);
}

constexpr double kThird = 0.3333333333333333;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

} // namespace

void baseSaturation(const String& saturation, const String& hAl, const String& alCa, const String& hCa, bool logK)
{
    KBS(1) = constantOf(hAl, logK);
    KBS(2) = constantOf(alCa, logK);
    KBS(3) = constantOf(hCa, logK);
    CaX(0) = valSingle(saturation);
    const bool pairs = given(KBS(1)) && given(KBS(2));

    // HX from HX^3 + q HX + (CaX2 - 1) q = 0, its one real root (Cardano),
    // where q^2 = K_HCa^3 / (K_AlCa K_HAl^2).
    Single hx = 0;
    if (!hCa.isEmpty()) {
        if (pairs && given(KBS(3))) {
            const double K1 = KBS(1), K2 = KBS(2), K3 = KBS(3);
            const Single q = static_cast<Single>(std::pow(std::pow(K3, 3) / K2 / std::pow(K1, 2), 0.5));
            const Single m = (CaX(0) + (-1)) * q;
            const double mm = m;
            const Single u = static_cast<Single>(
                std::pow(mm * 0.5 + std::pow(mm * mm * 0.25 + std::pow(double(q), 3) / 27, 0.5), kThird));
            const Single v = static_cast<Single>(double(q) / 3 / u);
            hx = v - u;
        } else {
            hx = static_cast<Single>(kNoValue);
        }
    }
    CaX(1) = hx;
    CaX(2) = static_cast<Single>((1.0 - CaX(0)) - CaX(1));

    // 10^x = (CaX2^3 K_HAl^2 K_AlCa / AlX3^2)^(1/3); a zero or negative
    // argument has no logarithm.
    double x = kNoValue;
    if (pairs && std::isfinite(CaX(2))) {
        const double K1 = KBS(1), K2 = KBS(2), c = CaX(0), al = CaX(2);
        const double arg = std::pow((std::pow(c, 3) * (K1 * K1 * K2)) / (al * al), kThird);
        if (std::isfinite(arg) && arg > 0)
            x = std::log10(arg);
    }
    CaX(3) = static_cast<Single>(x);
}

String calculatorText(double value, const String& mask)
{
    return std::isfinite(value) ? format(value, mask) : QStringLiteral("—");
}

String constantLogText(Single K)
{
    return given(K) ? format(std::log10(static_cast<double>(K)), QStringLiteral("0.000")) : QStringLiteral("—");
}

} // namespace Module1
