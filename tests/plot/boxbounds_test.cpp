// What a plot draws stays inside its box: the cursor read-out only for a
// value on the axis, and curves cut at the box's edges.
#include <cmath>

#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plotfixture.h"

using namespace Module1;
using namespace plottest;

namespace {

class BoxBounds : public PlotTest {};

bool hasText(const RecordingGraphics& g, const QString& text)
{
    for (const DrawOp& op : g.texts())
        if (op.text == text)
            return true;
    return false;
}

} // namespace

TEST_F(BoxBounds, CursorIsDrawnOnlyForAValueOnTheAxis)
{
    itype = 17;
    icursor = 1;
    minx = 0;
    maxx = 10;
    struct Case {
        const char* value;
        bool drawn;
    };
    for (const Case& c : {Case{"3.709", true}, Case{"0", true}, Case{"10", true}, Case{"-4.5", false},
                          Case{"10.5", false}, Case{"-0.001", false}}) {
        SCOPED_TRACE(c.value);
        cursor_pos = QString::fromLatin1(c.value);
        RecordingGraphics g(1024, 768);
        g.setTextSize(19);
        axes(g, QStringLiteral("pL"), symbol_alpha, 0, 10, 0, 0, QString());
        EXPECT_EQ(hasText(g, format(val(cursor_pos), QStringLiteral("-0.000"))), c.drawn);
        // Every line across the whole box height (its sides, the cursor)
        // lies within the box.
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && op.x == op.x2 && std::fabs(op.y - yh(0)) < 1e-3 &&
                std::fabs(op.y2 - yh(1)) < 1e-3) {
                EXPECT_GE(op.x, xw(0) - 1e-3);
                EXPECT_LE(op.x, xw(1) + 1e-3);
            }
    }
}

TEST_F(BoxBounds, SegmentsAreCutAtTheBoxEdges)
{
    // Box 100..300 x 50..250; expected ends by similar triangles.
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
        double ex1, ey1, ex2, ey2;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {150, 100, 250, 200, true, 150, 100, 250, 200}, // inside: unchanged
        {0, 150, 400, 150, true, 100, 150, 300, 150},   // across: both ends cut
        {200, 0, 200, 150, true, 200, 50, 200, 150},    // from above: top cut
        {150, 100, 350, 300, true, 150, 100, 300, 250}, // out at the corner
        {0, 0, 50, 40, false, 0, 0, 0, 0},              // wholly outside
        {0, 260, 400, 260, false, 0, 0, 0, 0},          // below, parallel
        {150, nan, 200, 100, false, 0, 0, 0, 0},        // not a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
        RecordingGraphics g(1024, 768);
        clippedLine(g, c.x1, c.y1, c.x2, c.y2, 100, 50, 300, 250);
        ASSERT_EQ(g.ops().size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const DrawOp& op = g.ops()[0];
            EXPECT_NEAR(op.x, c.ex1, 1e-9);
            EXPECT_NEAR(op.y, c.ey1, 1e-9);
            EXPECT_NEAR(op.x2, c.ex2, 1e-9);
            EXPECT_NEAR(op.y2, c.ey2, 1e-9);
        }
    }
}
