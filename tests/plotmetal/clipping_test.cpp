// A pMetal titration whose curve rises past the top of its axis stays
// inside the plot box.
#include "metalfixture.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"

using namespace metaltest;

TEST_F(MetalPlotTest, TitrationCurveIsCutAtTheTopOfTheBox)
{
    // Co2+ with ethylenediamine (log K 5.89, 4.83, 3.10), ligand in excess:
    // pM near the end is above 11, beyond an axis of 10.
    complexes(1, {5.89, 4.83, 3.10}, 0.01f, 0.1f);
    itype = 13;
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
