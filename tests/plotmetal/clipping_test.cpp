// A pMetal titration whose curve rises past the top of its axis stays
// inside the plot box.
#include "metalfixture.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/metalligand.h"
#include "plot/plot.h"

using namespace metaltest;

TEST_F(MetalPlotTest, TitrationCurveIsCutAtTheTopOfTheBox)
{
    // A 1:1 complex whose constant puts the end of the curve between pM 10
    // and 10.5: the axis is rounded to 10 (as for Co2+ with ethylenediamine,
    // pM 10.4 on an axis of 10), so the curve's top runs past the box.
    itype = 13;
    bool beyond = false;
    for (double logK = 8.0; logK < 16.0 && !beyond; logK += 0.05) {
        complexes(1, {logK}, 0.01f, 0.01f);
        const double end = pMetalAtFraction(static_cast<double>(metalFractionRange()), 1);
        beyond = end > static_cast<double>(pMetalRange()) + 0.05;
    }
    ASSERT_TRUE(beyond) << "no curve past its axis to test with";
    RecordingGraphics g(1024, 768);
    display10(g);
    int lines = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line) {
            ++lines;
            EXPECT_GE(std::min(op.y, op.y2), yh(0) - 1e-3) << "a line above the box";
        }
    EXPECT_GT(lines, 50);
}
