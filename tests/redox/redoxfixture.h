// Reduction ladders for the redox tests: the built-in examples and a few
// small ladders typed into the model as the window stores them, on the
// clean model and 1024 x 768 canvas of the plot tests.
#pragma once

#include "tests/plot/plotfixture.h"
#include "tests/support/ladders.h"

namespace redoxtest {

using namespace Module1;

enum { Iron = 1, Vanadium, Manganese, Nitrogen, Chlorine };

// Cu(s), Cu+, Cu+2 with E° 0.521 and 0.153 V (Bard, Parsons and Jordan):
// Cu+ disproportionates, so the solid's saturation is set by Cu+2.
inline void copper(Integer s)
{
    ladder(s, QStringLiteral("Cu(s)"),
           {{"1", "Cu+", "1", "0", "1", "0", "0.521"}, {"1", "Cu+2", "1", "0", "1", "0", "0.153"}});
}

class RedoxTest : public plottest::PlotTest {};

} // namespace redoxtest
