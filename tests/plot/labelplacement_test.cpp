// Where a column of labels goes when no place in the box is clear: the
// place crossed least, inside the box, never the corner of the canvas.
#include <QRectF>

#include "platform/testing/recordinggraphics.h"
#include "plot/labelplacement.h"
#include "plotfixture.h"

using namespace Module1;
using namespace plottest;

namespace {

class LabelPlacement : public ::testing::Test {
  protected:
    void SetUp() override
    {
        plotDefaults();
        // A 400 x 300 plot box: a border unit of 20 puts it 40 from the
        // left and 25 from the top; the box is the canvas less three units
        // (ibord) across and three units down.
        Module1::x0 = 0;
        Module1::y0 = 0;
        bord = 20;
        ibord = 3;
        canvaswidth = 460;
        canvasheight = 360;
        textfontsize = 10;
    }
    void TearDown() override { plotDefaults(); }
};

// Segments crossing box b's text-sized rectangle r.
int crossings(const std::vector<PixelLine>& lines, const QRectF& r)
{
    int n = 0;
    for (PixelLine l : lines)
        if (clipSegment(l.x1, l.y1, l.x2, l.y2, r.left(), r.top(), r.right(), r.bottom()))
            ++n;
    return n;
}

} // namespace

// Twenty labels, one column of them taller than the box, over upright
// lines everywhere: 3 px apart in the left half, 25 px apart in the right.
// No place is clear; the labels stand inside the box, where the lines are
// sparse (recording metrics: a character is half the size wide, a line
// 1.25 sizes high).
TEST_F(LabelPlacement, CrowdedBoxGivesTheLeastCrossedPlaceInsideIt)
{
    const QRectF box(xw(0), yh(0), xw(1) - xw(0), yh(1) - yh(0));
    ASSERT_DOUBLE_EQ(box.width(), 400);
    ASSERT_DOUBLE_EQ(box.height(), 300);
    std::vector<PixelLine> lines;
    for (double x = box.left() + 1; x < box.right(); x += x < box.center().x() ? 3 : 25)
        lines.push_back({x, box.top(), x, box.bottom()});
    RecordingGraphics g(canvaswidth, canvasheight);
    g.setTextSize(16); // lines 20 px apart: one column is 400 px tall
    std::vector<QString> texts;
    for (int i = 0; i < 20; ++i)
        texts.push_back(QStringLiteral("+%1.250").arg(i % 10));
    const LabelColumn column = placeLabelColumn(g, texts, lines, {});
    const double h = g.textHeight(), width = g.textWidth(texts.front());

    int crossed = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QPointF at = column.at(i, texts.size(), h);
        const QRectF text(at.x() - width, at.y() - g.textAscent(), width, h);
        SCOPED_TRACE(i);
        EXPECT_TRUE(box.contains(text)) << text.x() << ", " << text.y();
        EXPECT_GE(text.left(), box.center().x());
        crossed += crossings(lines, text);
    }
    // Each text is 48 px wide, so a sparse line or two through each of them
    // at most, where the dense half would put 16.
    EXPECT_LE(crossed, 2 * static_cast<int>(texts.size()));
}

// A column of labels in a large saved picture, where the ticks (five
// pixels times the saving size) are longer than the blanks that end each
// label and its rows' spacing: at the box's right corners, at its left edge
// (the right side crossed by curves), each label's ink keeps clear of the
// ticks by a pixel of the scale (recording metrics: a character half the
// size wide, the ascent the size, the descent a quarter of it).
TEST_F(LabelPlacement, AColumnKeepsClearOfTheTicksOfALargePicture)
{
    pf = 5; // ticks 25 px, a scaled pixel 5 px
    RecordingGraphics g(canvaswidth, canvasheight);
    g.setTextSize(8);
    const std::vector<QString> texts(4, QStringLiteral("1.00e-1 M   "));
    const double h = g.textHeight(), width = g.textWidth(texts.front());
    const double trailing = g.textWidth(QStringLiteral("   "));
    std::vector<PixelLine> rightHalfCrossed;
    for (double x = xw(0.5f); x < xw(1); x += 3)
        rightHalfCrossed.push_back({x, yh(0), x, yh(1)});
    const TickFreeBox free = tickFreeBox();
    ASSERT_DOUBLE_EQ(free.right, xw(1) - 30);
    const struct {
        const char* where;
        std::vector<LabelColumn> preferred;
        std::vector<PixelLine> lines;
    } cases[] = {
        {"top right", {}, {}},
        {"bottom right", {{xw(1), yh(1) - (static_cast<double>(texts.size()) - 1 + 0.6) * h}}, {}},
        {"left edge", {}, rightHalfCrossed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const LabelColumn column = placeLabelColumn(g, texts, c.lines, c.preferred);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QPointF at = column.at(i, texts.size(), h);
            const QRectF ink(QPointF(at.x() - width, at.y() - g.textAscent()),
                             QPointF(at.x() - trailing, at.y() + h - g.textAscent()));
            EXPECT_GE(ink.left(), free.left) << i;
            EXPECT_LE(ink.right(), free.right) << i;
            EXPECT_GE(ink.top(), free.top) << i;
            EXPECT_LE(ink.bottom(), free.bottom) << i;
            EXPECT_EQ(crossings(c.lines, ink), 0) << i;
        }
    }
    pf = 1;
}
