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
    const Integer n = constantsOf(s);
    // The balance in 64 bits, the bound ligand per metal summed from the
    // fractions: near a 1:1 equivalence point 1 - nL is far below a 32-bit
    // step and a 32-bit balance would lose the answer.
    auto residual = [&](Single L) {
        delta(L, s);
        Double nbar = 0;
        for (Integer j = 1; j <= n; ++j)
            nbar += static_cast<Double>(j) * d(j);
        const Double bound = static_cast<Double>(CL(s)) - static_cast<Double>(CM(s)) * nbar;
        return std::fabs(bound - static_cast<Double>(L) / aNs);
    };

    LigandSolve result;
    // The same upper end as the log-concentration plot's pL axis.
    maxx = pLupper();
    result.steps = static_cast<Integer>(maxx * 1000);
    // Totals that are not amounts, or no free ligand at all, have no answer:
    // a number beside "mol/L required" would read as one.
    if (!(CL(s) > 0) || CM(s) < 0 || !(aNs > 0))
        return result;
    result.L = 1;
    auto best = static_cast<Single>(residual(1));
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
