// Buffer capacity of an acid whose steps overlap: the sum of one-step terms
// over-counts there; the variance of the bound protons is exact.
#include <cmath>

#include "plot/acidbase.h"
#include "plotfixture.h"

using namespace plottest;

namespace {

class PolyproticBuffer : public PlotTest {};

} // namespace

TEST_F(PolyproticBuffer, MatchesTheExactSolverWhereStepsOverlap)
{
    // log Ka -2.0, -2.69, -6.13, -10.37 at 0.01 M, Kw 1e-14, no corrections
    // (EDTA-like): reference values from an exact mass-and-charge-balance
    // solver, beta = ln 10 (h + Kw/h + C (sum j^2 aj - (sum j aj)^2)).
    solution(1, {}, 0, 1);
    const double logKa[] = {-2.0, -2.69, -6.13, -10.37};
    for (Integer j = 1; j <= 4; ++j)
        Ka(j, 1) = static_cast<Single>(std::pow(10.0, logKa[j - 1]));
    nK(1) = 4;
    C(1) = 0.01f;
    davies(1);
    struct Case {
        double pH;
        double beta; // mol/L per pH
    };
    for (const Case& c : {Case{4, 1.4642e-3}, Case{2.345, 2.1338e-2}, Case{7, 2.4224e-3}}) {
        SCOPED_TRACE(c.pH);
        EXPECT_NEAR(bufferCapacity(std::pow(10.0, -c.pH), 0.01, 1), c.beta, 2e-4 * c.beta);
    }
}

TEST_F(PolyproticBuffer, OneStepKeepsTheTextbookForm)
{
    // One step: C Ka h / (Ka + h)^2 + h + Kw/h, times ln 10 (Harris,
    // Quantitative Chemical Analysis), at three pH values for acetic acid.
    acetic(1);
    davies(1);
    const double ka = static_cast<double>(Ka(1, 1));
    for (double pH : {3.0, 4.757, 6.5}) {
        SCOPED_TRACE(pH);
        const double h = std::pow(10.0, -pH);
        const double expected = std::log(10.0) * (0.1 * ka * h / ((ka + h) * (ka + h)) + h + 1e-14 / h);
        EXPECT_NEAR(bufferCapacity(h, 0.1, 1), expected, 1e-9 * expected);
    }
}
