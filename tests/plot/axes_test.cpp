// Plot geometry, the axes of every family, the second y axis and the
// indicator band, read from a recording drawing context.
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/testing/recordinggraphics.h"
#include "plotfixture.h"
#include "tests/support/typing.h"
#include "windowplot.h"
#include "windows/redox/windowe.h"

using namespace Module1;
using namespace plottest;

namespace {

class Axes : public PlotTest {};

const DrawOp* findText(const RecordingGraphics& g, const QString& text)
{
    for (const DrawOp& op : g.ops())
        if ((op.kind == DrawOp::Text || op.kind == DrawOp::TextUp) && op.text == text)
            return &op;
    return nullptr;
}

// Horizontal-axis labels: texts on the baseline of the labels under the box.
QStringList xLabels(RecordingGraphics& g)
{
    const double baseline = horizontalLabelBaseline(g);
    QStringList out;
    for (const DrawOp& op : g.texts())
        if (std::fabs(op.y - baseline) < 1e-3)
            out << op.text;
    return out;
}

// Labels right-aligned against the left edge of the box.
QStringList leftLabels(const RecordingGraphics& g)
{
    QStringList out;
    for (const DrawOp& op : g.texts())
        if (op.kind == DrawOp::Text && std::fabs(op.x + 0.5 * op.textSize * (op.text.size() + 1) - xw(0)) < 1e-3)
            out << op.text;
    return out;
}

} // namespace

// 1024 x 768: bord 768/20 = 38.4 -> 38, text 19; box 76..986 x 47.5..701.5;
// with room for a second scale the right edge moves in by one unit.
TEST_F(Axes, GeometryOfTheMainCanvas)
{
    EXPECT_EQ(canvaswidth, 1024);
    EXPECT_EQ(canvasheight, 768);
    EXPECT_EQ(bord, 38);
    EXPECT_EQ(textfontsize, 19);
    EXPECT_FLOAT_EQ(xw(0), 76);
    EXPECT_FLOAT_EQ(xw(1), 986);
    EXPECT_FLOAT_EQ(yh(0), 47.5);
    EXPECT_FLOAT_EQ(yh(1), 701.5);
    ibord = 4;
    EXPECT_FLOAT_EQ(xw(1), 948);
    ibord = 3;
    // Outside 0..1 the mapping goes on; the caller clips.
    EXPECT_FLOAT_EQ(xw(-0.5f), 76 - 455);

    ifont = -4;
    screen();
    EXPECT_EQ(textfontsize, 15);
    ifont = 0;

    // A tiny window: no border at all, the text size is the offset alone.
    setCanvas(300, 15);
    EXPECT_EQ(bord, 0);
    EXPECT_EQ(textfontsize, 0);
    EXPECT_FLOAT_EQ(xw(1), 300);
    EXPECT_FLOAT_EQ(yh(1), 15);
}

// A larger font widens every margin in proportion to the text (1024 x 768,
// "+2": text 23 for a layout of 19, unit 38 x 23/19), so that the texts
// around the box keep their room; the default and smaller fonts keep the
// margins of the border unit. The split titration's turned log panel keeps
// the titration panel's pH scale.
TEST_F(Axes, MarginsGrowWithALargerFont)
{
    const double unit = 38.0 * 23.0 / 19.0;
    for (Integer offset : {-4, -2, 0, 2, 4}) {
        ifont = offset;
        screen();
        const double u = offset > 0 ? 38.0 * textfontsize / 19.0 : 38.0;
        EXPECT_NEAR(marginUnit(), u, 1e-9) << offset;
        EXPECT_NEAR(xw(0), 2 * u, 1e-3) << offset;
        EXPECT_NEAR(xw(1), 1024 - u, 1e-3) << offset;
        EXPECT_NEAR(yh(0), 1.25 * u, 1e-3) << offset;
        EXPECT_NEAR(yh(1), 768 - 1.75 * u, 1e-3) << offset;
    }
    EXPECT_NEAR(marginUnit(), unit, 1e-9);

    // The split panels: the log panel's xw is the titration panel's yh.
    const std::vector<Single> fractions = {0, 0.25f, 0.5f, 1};
    std::vector<Single> titration;
    for (Single f : fractions)
        titration.push_back(yh(f));
    Module1::x0 = static_cast<Single>(-0.75 * marginUnit());
    Module1::y0 = static_cast<Single>(0.75 * marginUnit());
    canvaswidth = 768;
    canvasheight = 512;
    for (std::size_t i = 0; i < fractions.size(); ++i)
        EXPECT_NEAR(xw(fractions[i]), titration[i], 1e-3);
    Module1::x0 = Module1::y0 = 0;

    // Never more than twice the border unit: the box keeps half the target.
    setCanvas(60, 60);
    ifont = 4;
    screen();
    EXPECT_EQ(bord, 3);
    EXPECT_NEAR(marginUnit(), 6, 1e-9);
    ifont = 0;
}

TEST_F(Axes, TickScaleAndStepTables)
{
    const struct {
        float range;
        Integer width;
        float scale;
    } scales[] = {{0.01f, 1024, 10000}, {0.02f, 1024, 5000}, {0.07f, 1024, 1000}, {0.1f, 1024, 500},
                  {0.3f, 1024, 200},    {0.5f, 1024, 100},   {1, 1024, 50},       {2, 1024, 20},
                  {4, 1024, 20},        {5, 1024, 10},       {9.99f, 1024, 10},   {10, 1024, 1},
                  {14, 1024, 1},        {500, 1024, 1},      {14, 499, 0.5f},     {2, 499, 10}};
    for (const auto& c : scales)
        EXPECT_FLOAT_EQ(tickScale(c.range, c.width), c.scale) << c.range << " at " << c.width;

    const struct {
        Integer units, type, step;
    } steps[] = {{14, 1, 1},     {19, 3, 1},   {20, 3, 2},   {49, 3, 2},    {50, 3, 5},
                 {100, 3, 10},   {200, 3, 20}, {500, 3, 50}, {750, 3, 100}, {1000, 3, 200},
                 {2000, 3, 500}, {40, 10, 4},  {90, 10, 10}, {14, 35, 1},   {5000, 3, 500}};
    for (const auto& c : steps)
        EXPECT_EQ(tickStep(c.units, c.type), c.step) << c.units << " type " << c.type;
}

// pH 0 to 14: fifteen labels; on a narrow canvas every other one; a log
// axis counts down; -1 to 14 after a double click.
TEST_F(Axes, HorizontalAxisLabels)
{
    itype = 1;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("pH"), QStringLiteral("pH"), 0, 14, 0, 14, QString());
    QStringList expected;
    for (int k = 0; k <= 14; ++k)
        expected << QString::number(k);
    EXPECT_EQ(xLabels(g), expected);

    g.clear();
    axes(g, QStringLiteral("pH"), QStringLiteral("pH"), -1, 14, 0, 14, QString());
    EXPECT_EQ(xLabels(g).first(), QStringLiteral("-1"));
    EXPECT_EQ(xLabels(g).size(), 16);

    g.clear();
    itype = 10;
    axes(g, QStringLiteral("Log C"), QStringLiteral("pH"), 0, 9, 0, 14, QString());
    EXPECT_EQ(xLabels(g), (QStringList{"0", "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9"}));

    // Split titration over a range of 2: ticks every 0.2.
    g.clear();
    axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, 2, 0, 14, QString());
    EXPECT_EQ(xLabels(g), (QStringList{"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}));

    // A range of 3: twenty scaled units per unit, a tick every 0.25, a
    // label at every second one (labels step by 1, 2 or 5 x 10^k).
    g.clear();
    itype = 3;
    axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, 3, 0, 14, QString());
    EXPECT_EQ(xLabels(g), (QStringList{"0", "0.5", "1", "1.5", "2", "2.5", "3"}));
    int bottomTicks = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.x == op.x2 && op.y == yh(1) && op.y2 == yh(1) - 5)
            ++bottomTicks;
    EXPECT_EQ(bottomTicks, 13);

    setCanvas(499, 400);
    g.clear();
    itype = 1;
    axes(g, QStringLiteral("pH"), QStringLiteral("pH"), 0, 14, 0, 14, QString());
    EXPECT_EQ(xLabels(g), (QStringList{"0", "2", "4", "6", "8", "10", "12", "14"}));
}

// Labels thinned for room keep the one at 0 and step from it, on any axis
// whose ticks pass through 0: the split titration's axis from -0.8 to 1.2
// has a tick every 0.2 (four scaled units of twenty a unit), and at a text
// size that leaves room for every fifth label only, those are 0 and 1, not
// -0.8, 0.2 and 1.2.
TEST_F(Axes, ThinnedLabelsKeepZero)
{
    itype = 10;
    RecordingGraphics g(1024, 768);
    g.setTextSize(40);
    axes(g, QStringLiteral("mL"), QStringLiteral("pH"), -0.8f, 1.2f, 0, 14, QString());
    EXPECT_EQ(xLabels(g), (QStringList{"0", "1"}));
}

// No horizontal ticks for an empty or reversed range; the frame and both
// names are still drawn.
TEST_F(Axes, EmptyRangeDrawsTheFrameAndNames)
{
    itype = 3;
    for (Single hi : {0.0f, -3.0f}) {
        RecordingGraphics g(1024, 768);
        g.setTextSize(19);
        axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, hi, 0, 14, QString());
        EXPECT_TRUE(xLabels(g).isEmpty());
        EXPECT_NE(findText(g, QStringLiteral("m")), nullptr);
        EXPECT_EQ(leftLabels(g).size(), 15);
        int frame = 0;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && ((op.x == xw(0) && op.x2 == xw(0) && op.y == yh(0) && op.y2 == yh(1)) ||
                                            (op.y == yh(1) && op.y2 == yh(1) && op.x == xw(0) && op.x2 == xw(1))))
                ++frame;
        EXPECT_EQ(frame, 2) << "left side and bottom";
    }
}

// pH-like scales: a step of 1, 5 or 10 by the range; a non-integer top.
TEST_F(Axes, PHLikeAxisLabels)
{
    itype = 3;
    const struct {
        Single maxy;
        QString top, second, bottom;
        int count;
    } cases[] = {{14, "14", "13", "0", 15},
                 {40, "40", "35", "0", 9},
                 {70, "70", "60", "0", 8},
                 {30, "30", "29", "0", 31},
                 {14.5f, "14.5", "13.5", "0.5", 15}};
    for (const auto& c : cases) {
        RecordingGraphics g(1024, 768);
        g.setTextSize(19);
        axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, 14, 0, c.maxy, QString());
        const QStringList labels = leftLabels(g);
        ASSERT_EQ(labels.size(), c.count) << c.maxy;
        EXPECT_EQ(labels.first(), c.top);
        EXPECT_EQ(labels[1], c.second);
        EXPECT_EQ(labels.last(), c.bottom);
    }
}

// Activity corrections in any series turn "pH" into -log[H+] on both axes.
TEST_F(Axes, ActivityCorrectionsRenameThePHAxes)
{
    itype = 3;
    no = 2;
    iDavies(2) = 1;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("pH"), QStringLiteral("pH"), 0, 14, 0, 14, QString());
    const QString all = g.allText();
    EXPECT_EQ(all.count(symbol_minus + QStringLiteral("log[H")), 2);
    EXPECT_EQ(findText(g, QStringLiteral(" pH")), nullptr);

    // A master-ion axis is renamed by the ion's stem; "pM" never.
    itype = 21;
    masterion(1) = QStringLiteral("Fe+3");
    no2 = 1;
    EXPECT_EQ(masterIonStem(QStringLiteral("SO4-2")), QStringLiteral("SO4"));
    g.clear();
    axes(g, QStringLiteral("pFe"), QStringLiteral("Log C"), 0, 14, 0, 9, QString());
    EXPECT_TRUE(g.allText().contains(symbol_minus + QStringLiteral("log[Fe]")));
}

// The distribution axes: the fraction scale 1.0 to 0.0 and the legend
// alpha0.. alpha3 in the species colours, centred on the box.
TEST_F(Axes, FractionAxisAndLegend)
{
    itype = 1;
    nK(1) = 3;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
    const QStringList labels = leftLabels(g);
    ASSERT_EQ(labels.size(), 11);
    EXPECT_EQ(labels.first(), QStringLiteral("1.0"));
    EXPECT_EQ(labels[5], QStringLiteral("0.5"));
    EXPECT_EQ(labels.last(), QStringLiteral("0.0"));
    for (int j = 0; j <= 3; ++j) {
        const DrawOp* digit = nullptr;
        for (const DrawOp& op : g.ops())
            if (op.text == QString::number(j) && op.color == kolor(j))
                digit = &op;
        ASSERT_NE(digit, nullptr) << j;
    }
}

// Titration with distribution (ibord 4): no right pH ticks, the alpha rows
// at the canvas's right edge and the fraction scale beside the box.
TEST_F(Axes, TitrationWithDistributionHasTheFractionPanel)
{
    itype = 4;
    ibord = 4;
    nK(1) = 2;
    C(1) = 0.1f; // a titration to draw: its rows name its curves
    B(1) = 0.1f;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, 3, 0, 14, symbol_alpha);
    int rightTicks = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.x == xw(1) && op.x2 == xw(1) - 5)
            ++rightTicks;
    EXPECT_EQ(rightTicks, 11) << "only the fraction scale's";
    EXPECT_NE(findText(g, QStringLiteral(" 1.0")), nullptr);
    EXPECT_NE(findText(g, QStringLiteral(" 0.0")), nullptr);
    int alphas = 0;
    for (const DrawOp& op : g.ops())
        if (op.text == symbol_alpha && op.x > xw(1))
            ++alphas;
    EXPECT_EQ(alphas, 3);

    // Before any titration is filled in, no row names a curve.
    C(1) = 0;
    g.clear();
    axes(g, QStringLiteral("mL"), QStringLiteral("pH"), 0, 3, 0, 14, symbol_alpha);
    for (const DrawOp& op : g.ops())
        EXPECT_FALSE(op.text == symbol_alpha && op.x > xw(1));
}

// Potential, Frost and current axes: interval counts and label arithmetic.
TEST_F(Axes, PotentialFrostAndCurrentScales)
{
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    itype = 33;
    axes(g, symbol_phi, QStringLiteral("Volts"), 0, 2, -0.3f, 1.2f, QString());
    EXPECT_EQ(leftLabels(g),
              (QStringList{"1.2", "1.05", "0.9", "0.75", "0.6", "0.45", "0.3", "0.15", "0", "-0.15", "-0.3"}));

    const struct {
        Integer type;
        QString ylabel;
        Single lo, hi;
        int count;
        double size = 19;
    } cases[] = {{35, "nE", 0, 4, 9},
                 {39, "Volts", -1, 1.5f, 6},
                 {36, "i, mA", -10, 10, 21},
                 // Six parts of 0.005 where their labels fit beside the
                 // turned name; at the usual size "0.025" does not, and the
                 // ticks stand at 0.03, 0.02, 0.01 and 0 instead.
                 {36, "i, mA", 0, 0.03f, 7, 12},
                 {36, "i, mA", 0, 0.03f, 4},
                 // Four parts of 0.0675 need four decimals: round ticks,
                 // 0.05 apart at 12 px, 0.1 apart where "0.25" is too wide.
                 {36, "i, mA", 0, 0.27f, 6, 12},
                 {36, "i, mA", 0, 0.27f, 3},
                 {36, "Volts", 0, 1, 11}};
    for (const auto& c : cases) {
        g.clear();
        g.setTextSize(c.size);
        itype = c.type;
        axes(g, QStringLiteral("Volts"), c.ylabel, 0, 1, c.lo, c.hi, QString());
        EXPECT_EQ(leftLabels(g).size(), c.count) << c.type << " " << c.ylabel.toStdString() << " " << c.hi;
        for (const DrawOp& op : g.texts())
            EXPECT_GE(op.textSize, c.size) << op.text.toStdString();
    }
    g.setTextSize(19);

    // The current axis names its convention, turned upwards.
    g.clear();
    itype = 36;
    IUPAC = 0;
    axes(g, QStringLiteral("Volts"), QStringLiteral("i, mA"), 0, 1, -1, 1, QString());
    const DrawOp* name = findText(g, QStringLiteral("Reduction Current, mA"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->kind, DrawOp::TextUp);
    // Classical convention: the potential falls to the right.
    EXPECT_EQ(xLabels(g).first(), QStringLiteral("1"));
}

// The second y axis: name letter by letter in a column one "W" right of
// the box, "0.00" under the bottom edge, the top value over the top one;
// inside the box with offset -1.
TEST_F(Axes, SecondYAxis)
{
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes4(g, QStringLiteral("Buffer"), QStringLiteral("0.1"), 1);
    const double w = 0.5 * 17; // "W" at textfontsize - 2
    const DrawOp* b = findText(g, QStringLiteral("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->x, xw(1) + w - 0.5 * w, 1e-4);
    EXPECT_NEAR(b->y, yh(0.3f) + 1.25 * 17, 1e-4);
    const DrawOp* zero = findText(g, QStringLiteral("0.00"));
    ASSERT_NE(zero, nullptr);
    EXPECT_NEAR(zero->x, xw(1) + 0.5 * 15, 1e-4);
    EXPECT_NEAR(zero->y, yh(1) + 0.25 * 1.25 * 15, 1e-4);
    EXPECT_EQ(g.textSize(), 19) << "the text size is given back";

    g.clear();
    axes4(g, QString(), QStringLiteral("3.00"), -1);
    zero = findText(g, QStringLiteral("0.00"));
    ASSERT_NE(zero, nullptr);
    EXPECT_NEAR(zero->x + 0.5 * 15 * 4, xw(1) - 0.5 * 15, 1e-4) << "ends one '.' inside the box";
    EXPECT_EQ(g.texts().size(), 2u);
}

// The band: pH 4 to 6 for a centre of 5 on a 0..14 scale, 2 x 0.05916 V
// on redox titrations; state 2 clears the target instead.
TEST_F(Axes, IndicatorBand)
{
    RecordingGraphics g(1024, 768);
    itype = 3;
    ind = 1;
    miny = 0;
    maxy = 14;
    indicator(g);
    ASSERT_GE(g.ops().size(), 3u);
    const DrawOp& band = g.ops()[0];
    EXPECT_EQ(band.kind, DrawOp::FillRect);
    EXPECT_EQ(band.color, QColor(255, 255, 150));
    EXPECT_NEAR(band.y, yh(1 - 6.0f / 14), 1e-3);
    EXPECT_NEAR(band.y + band.y2 - 1, yh(1 - 4.0f / 14), 1e-3);
    EXPECT_NEAR(g.ops()[2].y, yh(1 - 4.0f / 14), 1e-3);
    EXPECT_EQ(g.penSize(), 2.0);

    // Redox: 0.11832 V in all.
    g.clear();
    itype = 33;
    miny = 0;
    maxy = 1;
    indicator(g);
    EXPECT_NEAR(g.ops()[1].y - g.ops()[2].y, yh(0) - yh(0.11832f), 1e-3);

    // A band reaching past the box is drawn only inside it, its outer edge
    // left out; one far off the scale draws nothing at all.
    itype = 3;
    miny = 0;
    maxy = 14;
    const Single centre = ndicator(0);
    ndicator(0) = 13.5f;
    g.clear();
    indicator(g);
    ASSERT_EQ(g.ops().size(), 2u);
    EXPECT_NEAR(g.ops()[0].y, yh(0), 1e-3);
    EXPECT_NEAR(g.ops()[1].y, yh(1 - 12.5f / 14), 1e-3);
    ndicator(0) = 3.4e38f;
    g.clear();
    indicator(g);
    EXPECT_TRUE(g.ops().empty());
    ndicator(0) = centre;

    g.clear();
    ind = 2;
    indicator(g);
    ASSERT_EQ(g.ops().size(), 1u);
    EXPECT_EQ(g.ops()[0].color, QColor(Qt::white));
    EXPECT_EQ(g.ops()[0].x2, 1024);
}

// Title of the plot type's slot and the cursor read-out over the box.
TEST_F(Axes, TitleAndCursor)
{
    itype = 5;
    mytitle(0) = QStringLiteral("CH3COOH");
    icursor = 1;
    cursor_pos = QStringLiteral("4.7568");
    minx = 0;
    maxx = 14;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
    const DrawOp* value = findText(g, QStringLiteral("4.757"));
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->x + 0.5 * value->textSize * 5 * 0.5, xw(4.7568f / 14), 1e-3);
    // The title ends at the box's right edge: its last letter is "H".
    const DrawOp* last = nullptr;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.y < yh(0) - 19 && op.text == QStringLiteral("H"))
            last = &op;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->x + 0.5 * 19, xw(1), 1e-3);

    icursor = 2;
    cursor_pos = QStringLiteral(" No answer found.");
    g.clear();
    axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
    const DrawOp* failure = findText(g, QStringLiteral(" No answer found."));
    ASSERT_NE(failure, nullptr);
    EXPECT_FLOAT_EQ(failure->x, xw(0));
}

// A title wider than the room over the box and a read-out: the read-out
// first, right of the box's left edge (where the vertical axis's top label
// reaches up), the title in the room after it, ending at the box's right
// edge; a failure text likewise at the box's left edge. Neither runs into
// the other (each letter 0.5 x size wide in the recording double).
TEST_F(Axes, ALongTitleLeavesTheReadOutItsPlace)
{
    itype = 7;
    QStringList words;
    for (int k = 1; k <= 40; ++k)
        words << QStringLiteral("word%1").arg(k, 2, 10, QChar(u'0'));
    mytitle(0) = QStringLiteral(":") + words.join(u' ');
    minx = 0;
    maxx = 14;
    const struct {
        Integer cursor;
        const char* typed;
        const char* shown;
    } cases[] = {{1, "4.7568", "4.757"}, {1, "0.25", "0.250"}, {2, " No answer found.", " No answer found."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        icursor = c.cursor;
        cursor_pos = QString::fromLatin1(c.typed);
        RecordingGraphics g(1024, 768);
        g.setTextSize(19);
        axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
        const DrawOp* value = findText(g, QString::fromLatin1(c.shown));
        ASSERT_NE(value, nullptr);
        const DrawOp* title = nullptr;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Text && op.text.startsWith(QStringLiteral("word01")))
                title = &op;
        ASSERT_NE(title, nullptr);
        const double valueEnd = value->x + 0.5 * 19 * static_cast<double>(value->text.size());
        EXPECT_GE(value->x + (c.cursor == 2 ? 0.5 * 19 : 0.0), xw(0));
        EXPECT_GE(title->x, valueEnd + 0.5 * 19) << "a blank between them";
        EXPECT_NEAR(title->x + 0.5 * title->textSize * static_cast<double>(title->text.size()), xw(1), 1e-3);
    }
    icursor = 0;
}

// Axis names that stand over the box at its top left: a distribution's
// turned name longer than a short box (a canvas 300 pixels high) reaches up
// past the box's top; a potential's name too wide for the margin is set
// above the box. A long title, left out in its middle and made smaller to
// fit, begins a blank right of the name's ink, not over it.
TEST_F(Axes, ALongTitleBeginsRightOfANameOverTheBox)
{
    const struct {
        Integer type, slot;
        double height;
        const char* name;
        bool turned;
    } cases[] = {{21, 2, 300, "Fraction of every species of the master ion", true},
                 {35, 3, 480, "Potential of the couple against hydrogen, volts", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setCanvas(640, static_cast<Integer>(c.height));
        itype = c.type;
        mytitle(c.slot) = QString(300, u'w');
        const QString name = QString::fromLatin1(c.name);
        RecordingGraphics g(640, c.height);
        g.setTextSize(19);
        {
            PlotDrawing drawing;
            axes(g, QStringLiteral("pH"), name, 0, 14, 0, 1, QString());
        }
        // The name's ink: a line from its letters' tops at the panel's
        // left edge, or a line of text there (a blank before the name).
        double nameEnd = 0;
        if (c.turned) {
            ASSERT_NE(findText(g, name), nullptr);
            ASSERT_LT(yh(0.5f) - 0.25 * 19 * static_cast<double>(name.size()), yh(0)) << "over the box";
            nameEnd = static_cast<double>(x0) + g.textHeight();
        } else {
            const DrawOp* op = findText(g, u' ' + name);
            ASSERT_NE(op, nullptr);
            ASSERT_LT(op->y, yh(0)) << "over the box";
            nameEnd = op->x + g.textWidth(op->text);
        }
        double titleLeft = std::numeric_limits<double>::infinity();
        for (const DrawOp& op : g.texts())
            if (op.kind == DrawOp::Text && op.text.startsWith(u'w'))
                titleLeft = std::min(titleLeft, op.x);
        ASSERT_TRUE(std::isfinite(titleLeft)) << "the title";
        EXPECT_GE(titleLeft, nameEnd + g.textWidth(QStringLiteral(" ")) - 1e-6);
    }
}

// A title typed thousands of characters long is drawn elided as a message
// line is (first 60 characters, an ellipsis, last 59), smaller where that
// is still wider than the canvas, and still ends at the box's right edge:
// it is placed by the text drawn, and starts on the canvas.
TEST_F(Axes, LongTitleIsElidedAndStillEndsAtTheBox)
{
    itype = 5;
    mytitle(0) = QStringLiteral("T") + QString(5000, u'i') + QStringLiteral("H");
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
    QString title;
    double start = 1e9, end = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.y < yh(0) - 19) {
            title += op.text;
            start = std::min(start, op.x);
            end = std::max(end, op.x + 0.5 * op.textSize * static_cast<double>(op.text.size()));
            EXPECT_GE(op.textSize, 16) << "at least four fifths of the text size";
        }
    EXPECT_EQ(title, QStringLiteral("T") + QString(59, u'i') + QChar(0x2026) + QString(58, u'i') + QStringLiteral("H"));
    EXPECT_NEAR(end, xw(1), 1e-3);
    EXPECT_GE(start, 0);
    EXPECT_EQ(g.textSize(), 19) << "the plot's text size again after the title";
}

// A title wider than the canvas even at four fifths of the text size keeps
// its start and its end, whole words of each, and lies inside the canvas
// (each letter 0.5 x size wide in the recording double): a 640 x 480
// window with a 19-pixel font.
TEST_F(Axes, TitleWiderThanTheCanvasLeavesOutItsMiddle)
{
    itype = 5;
    QStringList words;
    for (int k = 1; k <= 40; ++k)
        words << QStringLiteral("word%1").arg(k, 2, 10, QChar(u'0'));
    mytitle(0) = QStringLiteral(":") + words.join(u' '); // plain: one text
    setCanvas(640, 480);
    RecordingGraphics g(640, 480);
    g.setTextSize(19); // the largest font a user can choose there
    axes(g, QStringLiteral("pH"), symbol_alpha, 0, 14, 0, 0, QString());
    const DrawOp* drawn = nullptr;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.y < yh(0) - 5)
            drawn = &op;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->textSize, 16);
    const double width = 0.5 * 16 * static_cast<double>(drawn->text.size());
    EXPECT_NEAR(drawn->x + width, xw(1), 1e-3);
    EXPECT_GE(drawn->x, 0);
    const QStringList shown = drawn->text.split(u' ');
    const qsizetype gap = shown.indexOf(QString(QChar(0x2026)));
    ASSERT_GT(gap, 0) << drawn->text.toStdString();
    EXPECT_EQ(shown.mid(0, gap), words.mid(0, gap));
    EXPECT_EQ(shown.mid(gap + 1), words.mid(words.size() - (shown.size() - gap - 1)));
    // As many words as fit between a blank from the left edge and the box's
    // right edge: one more would not.
    EXPECT_GT(width + 0.5 * 16 * 7, xw(1) - 0.5 * 19);
    setCanvas(1024, 768);
}

// The horizontal axis's name holds a typed name (the master ion's): one
// longer than the canvas is wide lies inside it whole, centred where it
// fits; a short one stays centred on the box.
TEST_F(Axes, HorizontalNameStaysOnTheCanvas)
{
    itype = 21;
    RecordingGraphics g(1024, 768);
    g.setTextSize(19);
    for (const QString& name : {QStringLiteral(":pX"), QStringLiteral(":p") + QString(150, u'X')}) {
        g.clear();
        axes(g, name, QStringLiteral("Fraction"), 0, 14, 0, 1, QString());
        const DrawOp* drawn = nullptr;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Text && op.y > yh(1) + 19 && op.text.startsWith(u'p'))
                drawn = &op;
        ASSERT_NE(drawn, nullptr) << name.size();
        const double width = 0.5 * drawn->textSize * static_cast<double>(drawn->text.size());
        EXPECT_GE(drawn->x, 0);
        EXPECT_LE(drawn->x + width, 1024);
        if (name.size() < 10)
            EXPECT_NEAR(drawn->x + 0.5 * width, xw(0.5f), 1e-3);
        else
            EXPECT_TRUE(drawn->text.contains(QChar(0x2026)));
    }
}

// With corrections on, the y-axis name "-log[H+]" ends before the axis in
// the platform font, at every canvas size and font setting.
TEST_F(Axes, MinusLogNameEndsBeforeTheAxis)
{
    // Records like the double but measures text in the platform font.
    class Measured : public RecordingGraphics {
      public:
        using RecordingGraphics::RecordingGraphics;
        double textWidth(const QString& text) override { return widthAt(text, textSize()); }
        static double widthAt(const QString& text, double size)
        {
            QFont f;
            f.setPixelSize(static_cast<int>(size));
            return QFontMetricsF(f).horizontalAdvance(text);
        }
    };
    itype = 3;
    no = 2;
    iDavies(2) = 1;
    for (Integer extra : {0, 4, 8}) {
        ifont = extra;
        for (auto [w, h] : {std::pair{1024, 768}, std::pair{600, 450}}) {
            setCanvas(w, h);
            Measured g(w, h);
            g.setTextSize(static_cast<double>(textfontsize));
            axes(g, QStringLiteral("pH"), QStringLiteral("pH"), 0, 14, 0, 14, QString());
            for (const DrawOp& op : g.texts()) {
                if (op.x < xw(0) && !op.text.isEmpty() && !op.text.at(0).isDigit()) { // the name, not a tick
                    EXPECT_LE(op.x + Measured::widthAt(op.text, op.textSize), xw(0) + 0.5)
                        << op.text.toStdString() << " at font +" << extra << ", " << w;
                }
            }
        }
    }
}

// A tick label names its tick: n equal parts of a typed range, each label
// the tick's own value, with the decimals it needs (ranges from the
// voltammetry examples: Upper 1.2, Lower -0.3 in ten parts; a current range
// 0.2 to -0.09 in four).
TEST(TickText, LabelsNameTheirTicks)
{
    const struct {
        float top, bottom;
        int parts;
        std::vector<const char*> labels;
    } cases[] = {
        {1.2f, -0.3f, 10, {"1.2", "1.05", "0.9", "0.75", "0.6", "0.45", "0.3", "0.15", "0", "-0.15", "-0.3"}},
        {0.2f, -0.09f, 4, {"0.2", "0.1275", "0.055", "-0.0175", "-0.09"}},
        {0.015f, -0.015f, 6, {"0.015", "0.01", "0.005", "0", "-0.005", "-0.01", "-0.015"}},
        {10, -10, 20, {"10", "9",  "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1",  "0",
                       "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"}},
    };
    for (const auto& c : cases) {
        const double range = static_cast<double>(c.top) - static_cast<double>(c.bottom);
        const double step = range / c.parts;
        for (int j = 0; j <= c.parts; ++j)
            EXPECT_EQ(tickText(static_cast<double>(c.top) - j * step, step), QString::fromLatin1(c.labels[j]))
                << c.top << ' ' << j;
    }
}

// Equal parts whose labels need more decimals than round values over the
// same range give way to ticks at round values (1, 2 or 5 x 10^k), each at
// its value's place; parts whose labels say their ticks in few digits stay.
// Ranges: the potential example above, a current range of +-10, a Frost
// range of 4 V, and the voltammetry example's 0.2 to -0.09 mA in four
// parts, magnified by 0.75 into 21 parts, and 0 to 0.27 in four.
TEST(ValueTicks, RoundTicksWhereEqualPartsNeedLongLabels)
{
    const struct {
        float top, bottom;
        Integer parts;
        std::vector<const char*> labels;
    } cases[] = {
        {1.2f, -0.3f, 10, {"1.2", "1.05", "0.9", "0.75", "0.6", "0.45", "0.3", "0.15", "0", "-0.15", "-0.3"}},
        {10, -10, 20, {"10", "9",  "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1",  "0",
                       "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"}},
        {4, 0, 8, {"4", "3.5", "3", "2.5", "2", "1.5", "1", "0.5", "0"}},
        {0.2f, -0.09f, 4, {"0.2", "0.15", "0.1", "0.05", "0", "-0.05"}},
        {0.2f * 0.75f,
         -0.09f * 0.75f,
         21,
         {"0.14", "0.12", "0.1", "0.08", "0.06", "0.04", "0.02", "0", "-0.02", "-0.04", "-0.06"}},
        {0.27f, 0, 4, {"0.25", "0.2", "0.15", "0.1", "0.05", "0"}},
    };
    for (const auto& c : cases) {
        const double top = c.top, bottom = c.bottom;
        const std::vector<ValueTick> ticks = valueTicks(top, bottom, c.parts, 10, {});
        QStringList labels, expected;
        for (const ValueTick& t : ticks) {
            labels << t.label;
            // Every tick stands at its own value on the linear scale.
            EXPECT_NEAR(t.fraction, (top - t.label.toDouble()) / (top - bottom), 1e-6) << t.label.toStdString();
        }
        for (const char* l : c.labels)
            expected << QString::fromLatin1(l);
        EXPECT_EQ(labels, expected) << c.top << " to " << c.bottom;
    }
    // Labels too wide for the margin, or too close, give way as well.
    const auto refuse = [](const std::vector<ValueTick>&) { return false; };
    QStringList refused;
    for (const ValueTick& t : valueTicks(1.2, -0.3, 10, 5, refuse))
        refused << t.label;
    EXPECT_EQ(refused, (QStringList{"1", "0.5", "0"}));
}

// The one choice of round ticks: the finest 1, 2 or 5 x 10^k step within
// the interval count that the caller's measure takes, coarser while it
// refuses, and the coarsest that keeps `fewest` ticks where it refuses all.
TEST(RoundTicks, FinestStepTheLabelsHaveRoomFor)
{
    auto labels = [](const std::vector<ValueTick>& ticks) {
        QStringList out;
        for (const ValueTick& t : ticks)
            out << t.label;
        return out;
    };
    const auto atMostFour = [](const std::vector<ValueTick>& t) { return t.size() <= 4; };
    const auto none = [](const std::vector<ValueTick>&) { return false; };
    // 0 to 1: steps 0.1 (eleven ticks), 0.2 (six), 0.5 (three), 1 (two).
    EXPECT_EQ(labels(roundTicks(1, 0, 10)).size(), 11);
    EXPECT_EQ(labels(roundTicks(1, 0, 10, atMostFour)), (QStringList{"1", "0.5", "0"}));
    EXPECT_EQ(labels(roundTicks(1, 0, 10, none, 3)), (QStringList{"1", "0.5", "0"}));
    EXPECT_EQ(labels(roundTicks(1, 0, 10, none, 2)), (QStringList{"1", "0"}));
    // A range typed as 0.03 (0.029999999 in 32 bits) holds its end: 0.03,
    // 0.02, 0.01, 0 at four intervals or fewer.
    EXPECT_EQ(labels(roundTicks(static_cast<double>(0.03f), 0, 4)), (QStringList{"0.03", "0.02", "0.01", "0"}));
}

namespace {

class CurrentAxis : public WindowPlotTest {};

// The labels of the vertical axis: numbers right-aligned against the left
// edge of the box, top to bottom.
std::vector<InkText> leftScale(const MeasuredGraphics& g)
{
    std::vector<InkText> out;
    for (const InkText& t : g.inks()) {
        bool number = false;
        QString(t.text).replace(QChar(0x2212), u'-').toDouble(&number);
        if (number && t.box.right() <= xw(0) + 0.5 && t.box.right() > xw(0) - 0.5 * textfontsize)
            out.push_back(t);
    }
    std::sort(out.begin(), out.end(), [](const InkText& a, const InkText& b) { return a.baseline < b.baseline; });
    return out;
}

} // namespace

// Voltammetry example 1, i(V), as the user sees it and after a double-click
// on the canvas magnifies the current axis: the current labels are drawn at
// the axis's own text size, at round values one round step apart (so each
// says its tick in few digits), and no two touch.
TEST_F(CurrentAxis, CyclicExampleOneReadsRoundValuesAtTheAxisSize)
{
    command("CyclicVoltammetry");
    example(1);
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click == 0 ? "as opened" : "after a double-click");
        if (click == 1) {
            QTest::mouseDClick(main->Canvas1, Qt::LeftButton);
            QCoreApplication::processEvents();
            ASSERT_EQ(iscale, 1);
        }
        auto g = paint();
        g->keep(click == 0 ? QStringLiteral("cv_example1") : QStringLiteral("cv_example1_magnified"));
        const std::vector<InkText> labels = leftScale(*g);
        ASSERT_GE(labels.size(), 3u);
        std::vector<double> values;
        for (const InkText& t : labels) {
            EXPECT_EQ(t.size, static_cast<double>(textfontsize)) << t.text.toStdString();
            values.push_back(QString(t.text).replace(QChar(0x2212), u'-').toDouble());
        }
        const double step = values[0] - values[1];
        const double decade = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double mantissa = step / decade;
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
            << "step " << step;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_NEAR(values[i] / step, std::round(values[i] / step), 1e-6) << labels[i].text.toStdString();
            if (i > 0) {
                EXPECT_NEAR(values[i - 1] - values[i], step, 1e-9);
                EXPECT_FALSE(crossing(labels[i - 1].box, labels[i].box)) << labels[i].text.toStdString();
            }
        }
    }
}

namespace {

class AxisLabels : public WindowPlotTest {
  protected:
    void TearDown() override
    {
        for (const char* item :
             {"DistributionKa", "TitrateLogCONCacid", "LogConcE", "StackedTitrationpH", "StackedTitrateKf",
              "StackedTitrateKs", "StackedTitrateE", "TitrateE", "TitrateDistributionVolts", "Pourbaix", "Frost"})
            shell::menuItem(QString::fromLatin1(item))->setChecked(false);
        WindowPlotTest::TearDown();
    }
    void open(const char* item)
    {
        shell::menuItem(QString::fromLatin1(item))->setChecked(false);
        command(item);
    }
    // The plot chosen from the menu with example 1 and further series of
    // the examples in turn; the canvas double-clicked where asked.
    void openWithSeries(const char* item, int series, bool doubleClick)
    {
        open(item);
        example(1);
        for (int s = 2; s <= series; ++s)
            example((s - 1) % 5 + 1, true);
        if (doubleClick) {
            QTest::mouseDClick(main->Canvas1, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }
};

double numberOf(const QString& text, bool* ok = nullptr)
{
    return QString(text).replace(QChar(0x2212), u'-').toDouble(ok);
}

// The plot boxes as the axes draw them: the frame's four sides in a row,
// left, bottom, right, top.
std::vector<QRectF> framesOf(const RecordingGraphics& g)
{
    std::vector<QRectF> frames;
    const std::vector<DrawOp>& ops = g.ops();
    for (std::size_t i = 0; i + 3 < ops.size(); ++i) {
        const DrawOp &l = ops[i], &b = ops[i + 1], &r = ops[i + 2], &t = ops[i + 3];
        if (l.kind != DrawOp::Line || b.kind != DrawOp::Line || r.kind != DrawOp::Line || t.kind != DrawOp::Line)
            continue;
        if (l.x == l.x2 && l.y2 > l.y && b.x == l.x2 && b.y == l.y2 && b.y2 == b.y && r.x == b.x2 && r.y == b.y2 &&
            r.x2 == r.x && t.x == r.x2 && t.y == r.y2 && t.x2 == l.x && t.y2 == l.y)
            frames.emplace_back(QPointF(l.x, l.y), QPointF(b.x2, b.y));
    }
    return frames;
}

// The numbers under a box, left to right, with their values.
std::vector<std::pair<double, const InkText*>> labelsUnder(const MeasuredGraphics& g, const QRectF& box)
{
    std::vector<std::pair<double, const InkText*>> out;
    for (const InkText& t : g.inks()) {
        bool ok = false;
        const double v = numberOf(t.text, &ok);
        if (ok && t.box.top() > box.bottom() && t.box.top() < box.bottom() + 1.5 * textfontsize &&
            t.box.center().x() > box.left() - 1 && t.box.center().x() < box.right() + 1)
            out.emplace_back(v, &t);
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.second->box.left() < b.second->box.left(); });
    return out;
}

bool roundValueStep(double step)
{
    step = std::fabs(step);
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6;
}

// Labels under a box whose sides stand at `lo` and `hi` (values as the
// labels read them): each centred on its value's place, a round step apart.
// Without the ends (NaN), each at the place the first two labels give.
QStringList horizontalFaults(const MeasuredGraphics& g, const QRectF& box, double lo, double hi)
{
    QStringList faults;
    const auto labels = labelsUnder(g, box);
    if (labels.size() < 3)
        return {QStringLiteral("%1 labels").arg(labels.size())};
    const double step = labels[1].first - labels[0].first;
    if (!roundValueStep(step))
        faults << QStringLiteral("labels step by %1").arg(step);
    const double x0 = labels[0].second->box.center().x(), x1 = labels[1].second->box.center().x();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [v, t] = labels[i];
        if (i > 0 && std::fabs(v - labels[i - 1].first - step) > 1e-9 * std::fabs(step))
            faults << QStringLiteral("%1 after %2").arg(t->text, labels[i - 1].second->text);
        const double x = std::isnan(lo) ? x0 + (v - labels[0].first) / step * (x1 - x0)
                                        : box.left() + (v - lo) / (hi - lo) * box.width();
        if (std::fabs(t->box.center().x() - x) > 1.5)
            faults << QStringLiteral("%1 at x %2, its value at %3").arg(t->text).arg(t->box.center().x()).arg(x);
    }
    return faults;
}

} // namespace

// Under 500 pixels the horizontal scale is halved, and a range whose ends
// are not on its steps was labelled over the whole box: pH -1 to 14 (a
// double-click on the distribution) read -2, 0, ... 14 with 0 at pH 1.
// Every label stands at its value and the labels step by 1, 2 or 5 x 10^k:
// the split titration's log panel at 640 x 480 (320 pixels) names whole
// decades, 0 to -9, not 0, -1.6, -3.2 ...; the redox log plot with twenty
// series at font +2 (a narrow box beside the legend) reads 1 V steps, not
// -1.25, 0, 1.25.
TEST_F(AxisLabels, HorizontalLabelsStandAtTheirValuesInRoundSteps)
{
    const double unknown = std::nan("");
    const struct {
        const char* item;
        int series;        // example 1, the next overlaid
        bool doubleClick;  // pH from -1
        int width, height; // main window, or
        int row;           // the Settings size
        int font;
        std::size_t frame; // the box whose labels are read
        double lo, hi;     // its ends, as the labels read them
    } cases[] = {
        {"DistributionKa", 1, true, 480, 400, -1, 2, 0, -1, 14},
        {"DistributionKa", 1, true, 0, 0, 0, 2, 0, -1, 14},
        {"DistributionKa", 1, false, 480, 400, -1, 0, 0, 0, 14},
        {"TitrateLogCONCacid", 1, false, 0, 0, 0, 2, 1, 0, -9},
        {"TitrateLogCONCacid", 1, false, 0, 0, 0, 0, 1, 0, -9},
        {"TitrateLogCONCacid", 1, false, 480, 400, -1, 2, 1, 0, -9},
        {"TitrateLogCONCacid", 1, false, 0, 0, 2, 2, 1, 0, -9},
        {"LogConcE", 20, false, 0, 0, 2, 4, 0, unknown, unknown},
        {"LogConcE", 20, false, 0, 0, 0, 4, 0, unknown, unknown},
    };
    for (const auto& c : cases) {
        const std::string where =
            std::string(c.item) + " " + std::to_string(c.series) + " series, " +
            (c.row < 0 ? std::to_string(c.width) + "x" + std::to_string(c.height) : "row " + std::to_string(c.row)) +
            ", font " + std::to_string(c.font);
        SCOPED_TRACE(where);
        freshStart();
        chooseFont(c.font);
        if (c.row < 0)
            main->resize(c.width, c.height);
        else
            chooseWindowSize(c.row);
        openWithSeries(c.item, c.series, c.doubleClick);
        auto g = paint();
        g->keep(QStringLiteral("xlabels_%1_%2x%3_font%4").arg(c.item).arg(canvaswidth).arg(canvasheight).arg(c.font));
        const std::vector<QRectF> frames = framesOf(*g);
        ASSERT_GT(frames.size(), c.frame);
        for (const QString& f : horizontalFaults(*g, frames[c.frame], c.lo, c.hi))
            ADD_FAILURE() << f.toStdString();
    }
}

// The concentration (pH) labels of the stacked titrations stand a little
// smaller than the axis labels, never under four fifths of them: at 640 x
// 480 the axis labels are 12 pixels, the column at least 10 (and at
// least 7 under 8 at the smallest font).
TEST_F(AxisLabels, StackedLabelsKeepFourFifthsOfTheAxisLabels)
{
    for (const char* item : {"StackedTitrationpH", "StackedTitrateKf", "StackedTitrateKs", "StackedTitrateE"})
        for (int row : {0, 2})
            for (int font : {0, 2, 4}) {
                SCOPED_TRACE(std::string(item) + " row " + std::to_string(row) + " font " + std::to_string(font));
                freshStart();
                chooseFont(font);
                chooseWindowSize(row);
                open(item);
                // The solubility window has one example, captioned "example".
                if (QAbstractButton* only = shownButton(QStringLiteral("example"))) {
                    only->click();
                    QCoreApplication::processEvents();
                } else {
                    example(1);
                }
                auto g = paint();
                g->keep(QStringLiteral("stacked_%1_%2_font%3").arg(item).arg(canvaswidth).arg(font));
                const QRectF box = framesOf(*g).at(0);
                double axis = 0;
                std::vector<const InkText*> column;
                for (const InkText& t : g->inks()) {
                    bool ok = false;
                    numberOf(t.text, &ok);
                    if (ok && t.box.right() < box.left())
                        axis = std::max(axis, t.size);
                    if (box.contains(t.box) && (t.text.endsWith(QStringLiteral(" M")) || t.text.startsWith("pH =")))
                        column.push_back(&t);
                }
                ASSERT_GT(axis, 0);
                ASSERT_GE(column.size(), 3u);
                for (const InkText* t : column)
                    EXPECT_GE(t->size, 0.8 * axis) << t->text.toStdString() << " beside axis labels of " << axis;
            }
}

// The same at every window size of Settings and every font: pH from -1,
// the split titration's decades, and the redox log plot with ten series.
TEST_F(AxisLabels, HorizontalLabelsReadTrueAtEverySizeAndFont)
{
    const double unknown = std::nan("");
    const struct {
        const char* item;
        int series;
        bool doubleClick;
        std::size_t frame;
        double lo, hi;
    } cases[] = {
        {"DistributionKa", 1, true, 0, -1, 14},
        {"TitrateLogCONCacid", 1, false, 1, 0, -9},
        {"LogConcE", 10, false, 0, unknown, unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        freshStart();
        openWithSeries(c.item, c.series, c.doubleClick);
        for (int row = 0; row <= 7; ++row)
            for (int font = 0; font < 5; ++font) {
                chooseSettings(row, font);
                auto g = paint();
                const std::vector<QRectF> frames = framesOf(*g);
                ASSERT_GT(frames.size(), c.frame);
                for (const QString& f : horizontalFaults(*g, frames[c.frame], c.lo, c.hi))
                    ADD_FAILURE() << canvaswidth << "x" << canvasheight << " font " << font << ": " << f.toStdString();
            }
    }
}

// The name of a potential or Frost axis stands in the margin beside the
// labels, on a line of its own: "nE°" never reads "nE°2.5", "Volts" never
// runs into "0.5", at any window size or font, with one and two series.
TEST_F(AxisLabels, ValueAxisNameStandsClearOfItsLabels)
{
    const struct {
        const char* item;
        std::vector<int> examples;
    } cases[] = {{"Frost", {4, 3}},        {"Frost", {4, 2}}, {"TitrateE", {1, 2}}, {"TitrateDistributionVolts", {1}},
                 {"StackedTitrateE", {1}}, {"Pourbaix", {1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        freshStart();
        open(c.item);
        example(c.examples[0]);
        for (std::size_t i = 1; i < c.examples.size(); ++i)
            example(c.examples[i], true);
        for (int row = 0; row <= 7; ++row)
            for (int font = 0; font < 5; ++font) {
                chooseSettings(row, font);
                auto g = paint();
                if (row == 2 && (font == 2 || font == 4))
                    g->keep(QStringLiteral("name_%1_%2_font%3").arg(c.item).arg(c.examples.back()).arg(font));
                const QRectF box = framesOf(*g).at(0);
                const InkText* name = nullptr;
                std::vector<const InkText*> labels;
                for (const InkText& t : g->inks()) {
                    bool number = false;
                    numberOf(t.text, &number);
                    if (t.box.right() > box.left())
                        continue;
                    if (number)
                        labels.push_back(&t);
                    else if (t.text == QStringLiteral("Volts") || t.text.startsWith(QStringLiteral("nE")))
                        name = &t;
                }
                ASSERT_NE(name, nullptr) << canvaswidth << " font " << font;
                for (const InkText* t : labels)
                    EXPECT_FALSE(name->box.adjusted(-1, -1, 1, 1).intersects(t->box))
                        << canvaswidth << "x" << canvasheight << " font " << font << ": " << name->text.toStdString()
                        << " touches " << t->text.toStdString();
            }
    }
}

namespace {

// The numbers at the left of a box, lowest first, with their values.
std::vector<std::pair<double, const InkText*>> labelsLeftOf(const MeasuredGraphics& g, const QRectF& box)
{
    std::vector<std::pair<double, const InkText*>> out;
    for (const InkText& t : g.inks()) {
        bool ok = false;
        const double v = numberOf(t.text, &ok);
        if (ok && t.box.right() < box.left() && t.box.right() > box.left() - 2 * textfontsize &&
            t.box.center().y() > box.top() - textfontsize && t.box.center().y() < box.bottom() + textfontsize)
            out.emplace_back(v, &t);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// The heights of the ticks from the left side of a box into it.
std::vector<double> leftTicks(const RecordingGraphics& g, const QRectF& box)
{
    std::vector<double> out;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.y == op.y2 && op.x == box.left() && op.x2 > op.x &&
            op.x2 - op.x <= tickLength())
            out.push_back(op.y);
    return out;
}

} // namespace

// Every label of a value axis is centred on its tick, the lowest as well
// (Frost's "-2", iron: -2 to 1 V, at 640 x 480 "+2"; the redox titration's
// "0" at 1920 x 1080 "+2": a few pixels off would read about 0.02 V).
// Under the corner the first label of the axis under the box stands clear
// of it (at 640 x 480 "-2" the fraction axis's "0.0" and pH "0").
TEST_F(AxisLabels, ValueLabelsStandAtTheirTicksClearOfTheCorner)
{
    const struct {
        const char* item;
        int row, font;
        const char* lowest; // the label at the bottom edge
    } cases[] = {
        {"Frost", 0, 4, "-2"},         {"Frost", 6, 4, "-2"},
        {"TitrateE", 6, 4, "0"},       {"TitrateE", 0, 0, "0"},
        {"DistributionKa", 0, 0, "0"}, {"DistributionKa", 6, 4, "0"},
        {"TitrateAcid", 0, 0, "0"},    {"LogConcKa", 0, 0, "-9"},
        {"Pourbaix", 0, 4, "-2"},      {"TitrateDistributionVolts", 0, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " row " + std::to_string(c.row) + " font " + std::to_string(c.font));
        freshStart();
        chooseSettings(c.row, c.font);
        openWithSeries(c.item, 1, false);
        auto g = paint();
        g->keep(QStringLiteral("value_labels_%1_%2_font%3").arg(c.item).arg(canvaswidth).arg(c.font));
        const QRectF box = framesOf(*g).at(0);
        const auto labels = labelsLeftOf(*g, box);
        const std::vector<double> ticks = leftTicks(*g, box);
        ASSERT_GE(labels.size(), 3u);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(labels.front().first, numberOf(QString::fromLatin1(c.lowest)));
        EXPECT_NEAR(labels.front().second->box.center().y(), box.bottom(), 1.0)
            << labels.front().second->text.toStdString();
        for (const auto& [v, t] : labels) {
            const double y = t->box.center().y();
            double nearest = ticks.front();
            for (const double tick : ticks)
                if (std::fabs(tick - y) < std::fabs(nearest - y))
                    nearest = tick;
            EXPECT_NEAR(y, nearest, 1.0) << t->text.toStdString();
        }
        const InkText& corner = *labels.front().second;
        for (const auto& [v, t] : labelsUnder(*g, box)) {
            const double across = std::max(t->box.left() - corner.box.right(), corner.box.left() - t->box.right());
            const double upDown = std::max(t->box.top() - corner.box.bottom(), corner.box.top() - t->box.bottom());
            EXPECT_GE(std::max(across, upDown), 1.0) << corner.text.toStdString() << " and " << t->text.toStdString();
        }
    }
}

// A ladder written over several atoms spans less than one oxidation state:
// iron's first row typed with 5, 10, 30 or 100 atoms of the metal under it
// puts Fe+3 at 3/5, 3/10, 3/30 or 3/100 of a state, and the axis read only
// "0". Its ticks are the scale's (twice the step of its table: 0.1 for a
// range of 0.6, 0.05 for 0.3, 0.02 for 0.1, and 0.004 for 0.03, which is
// no 1, 2 or 5 step and goes up to 0.005), each label at its value.
TEST_F(AxisLabels, FrostStatesBelowOneStateReadRoundFractions)
{
    const struct {
        const char* atoms;
        double highest;
        QStringList labels;
    } cases[] = {
        {"5", 0.6, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {"10", 0.3, {"0", "0.05", "0.1", "0.15", "0.2", "0.25", "0.3"}},
        {"30", 0.1, {"0", "0.02", "0.04", "0.06", "0.08", "0.1"}},
        {"100", 0.03, {"0", "0.005", "0.01", "0.015", "0.02", "0.025", "0.03"}},
    };
    freshStart();
    chooseSettings(2, 2);
    open("Frost");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atoms);
        example(1);
        WindowEDialog& w = WindowE();
        typeOver(w.EditField10[1], QString::fromLatin1(c.atoms));
        QTest::keyClick(w.EditField10[1], Qt::Key_Return);
        QCoreApplication::processEvents();
        auto g = paint();
        g->keep(QStringLiteral("frost_states_over_%1_atoms").arg(c.atoms));
        const QRectF box = framesOf(*g).at(0);
        QStringList read;
        for (const auto& [v, t] : labelsUnder(*g, box))
            read << t->text;
        EXPECT_EQ(read, c.labels);
        for (const QString& f : horizontalFaults(*g, box, 0, c.highest))
            ADD_FAILURE() << f.toStdString();
    }
}
