#include "windows/acid/phsolve.h"

#include <algorithm>
#include <cmath>

#include "model/numtext.h"

namespace Module1 {

PhSolve solvepH(Single maxpH)
{
    davies(no);
    const Double water = Kw(no2);
    const Double f1 = f(1);
    // 32-bit on purpose: the read-out depends on the residual's width.
    auto residual = [&](Single w) {
        Single r = static_cast<Single>(water / f1 / f1 / static_cast<Double>(w) - static_cast<Double>(w));
        for (Integer i = 1; i <= no; ++i) {
            alpha(w, i);
            r = r + C(i) * nH(i);
        }
        return std::fabs(r);
    };

    Single bestW = 1;
    Single best = residual(1);
    Integer bestStep = 0;
    const auto steps = static_cast<Integer>(maxpH * 1000);
    for (Integer j = 0; j <= steps; ++j) {
        const auto w = static_cast<Single>(std::pow(10.0, -static_cast<double>(j) / 1000.0));
        const Single r = residual(w);
        if (best > r) {
            best = r;
            bestW = w;
            bestStep = j;
        }
    }

    PhSolve result;
    // A negative total is no amount: the balance would still have a
    // smallest residual, and a pH beside "mol/L required" would read as an
    // answer.
    bool amounts = true;
    for (Integer i = 1; i <= no; ++i)
        amounts = amounts && C(i) >= 0;
    result.pH = -log10(bestW);
    // The scan cannot tell a solution below pH 0 or above its upper end
    // from one at the end itself, so neither end counts as found.
    result.found = amounts && bestStep > 0 && bestStep < steps && result.pH < maxpH;
    result.text = result.found ? format(result.pH, QStringLiteral("0.000")) : QStringLiteral(" No answer found.");
    return result;
}

Double fullyDeprotonated(Double H, Integer s)
{
    alpha(static_cast<Single>(H), s);
    return a(constantsOf(s));
}

} // namespace Module1
