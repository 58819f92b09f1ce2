// The worked metal-ligand systems the plot tests draw, on the clean model
// and 1024 x 768 canvas of the plot tests.
#pragma once

#include <cmath>
#include <initializer_list>

#include "tests/plot/plotfixture.h"

namespace metaltest {

using namespace Module1;
using plottest::plotDefaults;

// A metal with stepwise constants given as log K, titrated with its ligand.
inline void complexes(Integer s, std::initializer_list<double> logK, Single metal, Single ligand)
{
    Integer j = 0;
    for (double k : logK)
        Kf(++j, s) = std::pow(10.0, k);
    nK(s) = j;
    CM(s) = metal;
    CL(s) = ligand;
    aN(s) = 1;
    F0prime(s) = 1;
    mL(s) = 50;
    chargeM(s) = 2;
    chargeL(s) = 0;
}

// Cu2+ with NH3 (log K 4.04, 3.43, 2.80, 1.48).
inline void copperAmmonia(Integer s)
{
    complexes(s, {4.04, 3.43, 2.80, 1.48}, 0.01f, 0.1f);
}

// 50 mL of 0.1 M Co2+ titrated with 0.1 M EDTA (log K 16.45), all of the
// free EDTA as Y4- (aN = 1).
inline void cobaltEdta(Integer s)
{
    complexes(s, {16.45}, 0.1f, 0.1f);
    chargeL(s) = -4;
}

// A 1:1 complex, Kf = 1e8, metal and ligand 0.01 M.
inline void oneToOne(Integer s)
{
    complexes(s, {8.0}, 0.01f, 0.01f);
}

class MetalPlotTest : public plottest::PlotTest {};

} // namespace metaltest
