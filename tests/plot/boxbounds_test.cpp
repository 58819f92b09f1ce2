// What a plot draws stays inside its box: the cursor read-out only for a
// value on the axis, and curves cut at the box's edges.
#include <algorithm>
#include <cmath>
#include <vector>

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

namespace {

// Distance in pixels from p to the segment a-b.
double offSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a, u = p - a;
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(u, d) / length2, 0.0, 1.0) : 0.0;
    const QPointF off = u - t * d;
    return std::hypot(off.x(), off.y());
}

} // namespace

// The one thinning every long curve is drawn through: whatever it leaves
// out lies within the tolerance of the segment drawn past it.
TEST(CurveThinning, EveryPointLeftOutLiesWithinTheToleranceOfTheSegmentDrawn)
{
    const double tolerance = 0.1;
    std::vector<QPointF> run;
    // A wave a few pixels high over 400 points a pixel apart, then the same
    // way back along a straight line: the turn must stay.
    for (int i = 0; i < 400; ++i)
        run.emplace_back(i, 20 + 8 * std::sin(i / 30.0));
    for (int i = 399; i >= 200; --i)
        run.emplace_back(i + 0.5, 60);
    for (int i = 200; i <= 300; ++i)
        run.emplace_back(i + 0.5, 60);
    const std::vector<std::size_t> kept = keptPoints(run, tolerance);
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), run.size() - 1);
    EXPECT_LT(kept.size(), run.size() / 4) << "a smooth curve needs far fewer segments than points";
    for (std::size_t k = 1; k < kept.size(); ++k)
        for (std::size_t i = kept[k - 1] + 1; i < kept[k]; ++i)
            EXPECT_LE(offSegment(run[i], run[kept[k - 1]], run[kept[k]]), tolerance + 1e-9) << "point " << i;
    // The straight run back turns at 200.5 and runs out again to 300.5.
    const auto turn = std::find(kept.begin(), kept.end(), std::size_t{400 + 199});
    EXPECT_NE(turn, kept.end()) << "the turn of a run back along itself is drawn";
}

// A run out and back along one line: the far end lies on the line through
// the ends but 5 pixels past the segment between them, so it is drawn.
// Left out, the stroke from (0,0) to (5,0) would lose half its length.
TEST(CurveThinning, ARunOutAndBackKeepsItsFarEnd)
{
    struct Case {
        const char* what;
        std::vector<QPointF> run;
        std::size_t farEnd;
    };
    std::vector<QPointF> stepped; // a pixel apart: (0,0) .. (10,0) .. (5,0)
    for (int x = 0; x <= 10; ++x)
        stepped.emplace_back(x, 0);
    for (int x = 9; x >= 5; --x)
        stepped.emplace_back(x, 0);
    const std::vector<Case> cases = {
        {"three points", {{0, 0}, {10, 0}, {5, 0}}, 1},
        {"a pixel apart", stepped, 10},
        {"upright, back past the start", {{0, 0}, {0, 10}, {0, -5}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::size_t> kept = keptPoints(c.run, 0.1);
        EXPECT_NE(std::find(kept.begin(), kept.end(), c.farEnd), kept.end());
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(kept.front(), 0u);
        EXPECT_EQ(kept.back(), c.run.size() - 1);
    }
}

TEST(CurveThinning, KeepsWhatItCannotMeasure)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        std::vector<QPointF> run;
        std::vector<std::size_t> kept;
    };
    const std::vector<Case> cases = {
        {"two points", {{0, 0}, {5, 5}}, {0, 1}},
        {"points on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {0, 3}},
        {"one point off by half a pixel", {{0, 0}, {1, 0.5}, {2, 0}}, {0, 1, 2}},
        {"a point not finite", {{0, 0}, {1, nan}, {2, 0}}, {0, 1, 2}},
        {"an end not finite", {{0, 0}, {1, 0}, {2, nan}}, {0, 1, 2}},
        {"ends in one place", {{3, 3}, {3, 4}, {3, 3}}, {0, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptPoints(c.run, 0.1), c.kept) << c.what;
}
