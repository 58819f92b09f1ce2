// The distribution and log-concentration diagrams against pX: shares and
// lines against closed forms, what is drawn, and what has nothing to draw.
#include <cmath>

#include "masterfixture.h"
#include "platform/testing/recordinggraphics.h"

using namespace Module1;
using namespace mastertest;

namespace {

class MasterPlots : public MasterTest {};

// The share of row r at pX in series 1's curves (default resolution: 8
// points per unit, the first at pX 0).
double shareAt(const std::vector<MasterSeriesCurves>& curves, std::size_t r, double pX)
{
    for (const CurvePoint& p : curves[0].species[r])
        if (std::fabs(p.x - pX) < 1e-6)
            return p.y;
    return -1;
}

std::vector<const DrawOp*> linesIn(const RecordingGraphics& g, const QColor& colour)
{
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == colour)
            out.push_back(&op);
    return out;
}

} // namespace

// Closed form: the amount of each silver species is K [Cl]^-n, so at
// pCl 2 the amounts are 10^-7.7, 10^-6.4, 10^-6.4, 10^-7.4, 10^-9.7 (sum
// 8.56e-7); K+ counts 0 in the distribution.
TEST_F(MasterPlots, DistributionSharesAtpCl2And3)
{
    silverChloride(1);
    const auto curves = masterDistributionCurves(0);
    ASSERT_EQ(curves.size(), 1u);
    ASSERT_EQ(curves[0].species.size(), 6u);
    EXPECT_EQ(curves[0].species[0].size(), 14u * 8 + 1);
    const double at2[] = {0.02330, 0.4650, 0.4650, 0.04650, 0.00023, 0};
    const double at3[] = {0.3128, 0.6242, 0.06241, 0.00062};
    for (std::size_t r = 0; r < 6; ++r)
        EXPECT_NEAR(shareAt(curves, r, 2), at2[r], 0.00005) << r;
    for (std::size_t r = 0; r < 4; ++r)
        EXPECT_NEAR(shareAt(curves, r, 3), at3[r], 0.0001) << r;
    // A double click starts the axis at pX -1.
    EXPECT_EQ(masterDistributionCurves(-1)[0].species[0].front().x, -1);
}

// Lines log C = log K - n pX cut at the box: Ag+ (n = -1) rises from
// log C -9 at pCl 0.7 to 0 at 9.7; AgCl4-3 (n = 3) falls from -3.7 at 0 to
// -9 at (9 - 3.7)/3 = 1.767; K+ lies flat at -2.
TEST_F(MasterPlots, LogLinesCutAtTheBox)
{
    silverChloride(1);
    const auto lines = masterLogLines(9);
    ASSERT_EQ(lines.size(), 1u);
    const auto& rows = lines[0].species;
    ASSERT_TRUE(rows[0] && rows[4] && rows[5]);
    const struct {
        std::size_t row;
        LogLine expected;
    } cases[] = {
        {0, {0.7, -9, 9.7, 0}},
        {4, {0, -3.7, 5.3 / 3, -9}},
        {5, {0, -2, 14, -2}},
    };
    for (const auto& c : cases) {
        const LogLine& l = *rows[c.row];
        EXPECT_NEAR(l.x1, c.expected.x1, 1e-5) << c.row;
        EXPECT_NEAR(l.y1, c.expected.y1, 1e-5) << c.row;
        EXPECT_NEAR(l.x2, c.expected.x2, 1e-5) << c.row;
        EXPECT_NEAR(l.y2, c.expected.y2, 1e-5) << c.row;
    }
    // Every drawn line lies inside the box.
    itype = 22;
    RecordingGraphics g(1024, 768);
    display20(g);
    EXPECT_EQ(ibord, 3);
    for (std::size_t r = 0; r < 6; ++r) {
        const auto drawn = linesIn(g, paletteColor(static_cast<Integer>(r)));
        ASSERT_FALSE(drawn.empty()) << r;
        const DrawOp& op = *drawn.front();
        for (double x : {op.x, op.x2})
            EXPECT_TRUE(x >= xw(0) - 1e-3 && x <= xw(1) + 1e-3) << r;
        for (double y : {op.y, op.y2})
            EXPECT_TRUE(y >= yh(0) - 1e-3 && y <= yh(1) + 1e-3) << r;
    }
}

// The constant species stands flat at log C; the carbonate lines carry
// its concentration: log [HCO3-] = -7.82 + log 3.162e-4 + pH.
TEST_F(MasterPlots, ConstantSpeciesFoldsIntoTheLines)
{
    carbonatedWater(1);
    const auto lines = masterLogLines(9);
    ASSERT_TRUE(lines[0].constant);
    EXPECT_NEAR(lines[0].constant->y1, std::log10(3.162e-4), 1e-5);
    ASSERT_TRUE(lines[0].species[1]);
    const LogLine& hco3 = *lines[0].species[1];
    EXPECT_NEAR(hco3.y1 - hco3.x1, -7.82 + std::log10(3.162e-4), 1e-4);
}

// What has no number or lies outside the box is not drawn: a zero
// constant (no concentration), C = 0 with m < 0 (no number), a flat line
// above or below the box, a constant species below it, a distribution
// whose weights are all 0.
TEST_F(MasterPlots, NothingOutsideOrWithoutANumber)
{
    typeSeries(1, "Cl-",
               {{"1", "Zero", "0", "1"},
                {"1", "Nonumber", "-2", "1", "-1"},
                {"1", "Above", "3", "0"},
                {"1", "Below", "-12", "0"},
                {"1", "Inside", "-1", "0"}},
               true, "C", "0");
    Ks(1, 0, 1) = 0;
    Ksparsed(0, 1) = 0;
    auto lines = masterLogLines(9);
    EXPECT_FALSE(lines[0].species[0]);
    EXPECT_FALSE(lines[0].species[1]);
    EXPECT_FALSE(lines[0].species[2]);
    EXPECT_FALSE(lines[0].species[3]);
    EXPECT_TRUE(lines[0].species[4]);
    EXPECT_FALSE(lines[0].constant);
    // The row without a number is left out of the distribution too.
    EXPECT_TRUE(masterDistributionCurves(0)[0].species[1].empty());
    constantspeciesvalue(1) = 1e-12f;
    EXPECT_FALSE(masterLogLines(9)[0].constant);

    // Every number in distribution 0: no shares, nothing drawn.
    typeSeries(1, "Cl-", {{"0", "A", "-1", "1"}, {"0", "B", "-2", "0"}});
    itype = 21;
    RecordingGraphics g(1024, 768);
    display20(g);
    EXPECT_TRUE(linesIn(g, paletteColor(0)).empty());
    EXPECT_TRUE(linesIn(g, paletteColor(1)).empty());
}

// The axis is named by the master ion's stem: the formula cut before its
// charge as it is read (its first "+", else its first "-", the caret or the
// digits written before it), else its first blank.
TEST_F(MasterPlots, AxisNamedByTheStem)
{
    const struct {
        const char* ion;
        const char* axis;
    } cases[] = {{"Cl-", "pCl"},    {"H+", "pH"},         {"OH-", "pOH"},
                 {"SO4-2", "pSO4"}, {"CO2", "pCO2"},      {"", "pX"},
                 {"A B", "pA"},     {"A-B+", "pA-B"},     {"[Fe(CN)6]4-", "p[Fe(CN)6]"},
                 {"Ca^2+", "pCa"},  {"Ba++", "pBa"},      {"Hg2++", "pHg2"},
                 {"VO2^+", "pVO2"}, {"Cr6+", "pCr"},      {"Ca 2+", "pCa"},
                 {"S(-II)", "pS"},  {"Mg (2+)", "pMg"},   {"NO3 -", "pNO3"},
                 {"Fe(+3)", "pFe"}, {"Fe 3+(aq)", "pFe"}, {"NMe4+", "pNMe4"},
                 {"no3-", "pno3"}};
    for (const auto& c : cases)
        EXPECT_EQ(masterAxisName(QString::fromUtf8(c.ion)), QString::fromUtf8(c.axis)) << c.ion;
    masterion(1) = QStringLiteral("Cl-");
    silverChloride(1);
    itype = 21;
    RecordingGraphics g(1024, 768);
    display20(g);
    EXPECT_TRUE(g.allText().contains(QStringLiteral("pCl")));
}

// The cursor read-out draws its line only for a text that holds a number:
// an empty chosen pX or a failure text handed over as a chosen value draw
// no line at 0.000.
TEST_F(MasterPlots, CursorOnlyForANumber)
{
    silverChloride(1);
    itype = 27;
    icursor = 1;
    const struct {
        const char* text;
        bool line;
    } cases[] = {{"2", true}, {"", false}, {" No answer found.", false}};
    for (const auto& c : cases) {
        cursor_pos = QString::fromUtf8(c.text);
        RecordingGraphics g(1024, 768);
        display20(g);
        bool cursorLine = false;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && op.x == op.x2 && op.y == yh(0) && op.y2 == yh(1) && op.x > xw(0) + 1)
                cursorLine = true;
        EXPECT_EQ(cursorLine, c.line) << c.text;
        EXPECT_EQ(g.allText().contains(QStringLiteral("0.000")), false) << c.text;
    }
}
