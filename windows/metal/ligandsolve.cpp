#include "windows/metal/ligandsolve.h"

#include <algorithm>
#include <cmath>

#include "model/numtext.h"
#include "plot/metalligand.h"

namespace Module1 {

LigandSolve solveLigand()
{
    const Integer s = no;
    davies(s);
    const Double aNs = aN(s);
    // CL - CM nL in 32-bit on purpose: the read-out depends on its width.
    auto residual = [&](Single L) {
        delta(L, s);
        const Single bound = CL(s) - CM(s) * nL(s);
        return std::fabs(static_cast<Double>(bound) - static_cast<Double>(L) / aNs);
    };

    LigandSolve result;
    result.L = 1;
    auto best = static_cast<Single>(residual(1));
    // The same upper end as the log-concentration plot's pL axis.
    maxx = pLupper();
    result.steps = static_cast<Integer>(maxx * 1000);
    for (Integer j = 0; j <= result.steps; ++j) {
        const Single L = j == 0 ? 1.0F : static_cast<Single>(std::pow(10.0, -static_cast<double>(j) / 1000.0));
        const Double r = residual(L);
        // Only a strictly better point replaces the best, so among equal
        // residuals the largest [L] stays.
        if (static_cast<Double>(best) > r) {
            best = static_cast<Single>(r);
            result.L = L;
            result.step = j;
        }
    }
    result.pL = -log10(result.L);
    // The scan cannot tell an answer beyond either end from one at the end
    // itself; every step in between is an answer.
    result.found = result.step > 0 && result.step < result.steps;
    return result;
}

Single chosenLigand(const QString& text, bool pLform)
{
    const double v = pLform ? std::pow(10.0, -val(text)) : val(text);
    const auto L = static_cast<Single>(v);
    return std::isfinite(L) ? L : 0;
}

} // namespace Module1
