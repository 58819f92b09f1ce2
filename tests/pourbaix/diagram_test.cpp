// The Pourbaix diagram as data and as drawn: the raster of winning species
// against closed-form boundaries, the range rules, the water lines and the
// axis name.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/testing/recordinggraphics.h"
#include "plot/pourbaix.h"
#include "tests/pourbaix/pourbaixfixture.h"

using namespace pourbaixtest;

namespace {

// Row of the stored example whose species is `species` (0: the element).
int rowOf(const QString& species)
{
    for (int k = 0; k <= 7; ++k)
        if (speciesname(k, 1) == species)
            return k;
    ADD_FAILURE() << "no row " << species.toStdString();
    return -1;
}

QString winnerName(const PourbaixRaster& r, double pH, double E)
{
    const auto i = static_cast<Integer>(std::lround((pH * static_cast<double>(r.nx)) - 0.5));
    const auto n = static_cast<Integer>(std::lround((E - static_cast<double>(r.range.emin)) * r.ny - 0.5));
    EXPECT_NEAR(r.pHAt(i), pH, 1e-9);
    EXPECT_NEAR(r.potentialAt(n), E, 1e-9);
    return speciesname(r.at(i, n), 1);
}

// A change of winner between two neighbouring cells, and the boundary the
// Nernst equation puts between them. Along a column the cells differ in
// potential (pH fixed); along a row in pH (potential fixed).
struct Change {
    bool column;
    double fixed;        // pH of a column, volts of a row
    double below, above; // centres of the two cells
    const char* lower;   // winner of the cell at `below`
    const char* upper;   // winner of the cell at `above`
    double boundary;     // closed form, see the source below
};

void checkChanges(const std::vector<Change>& changes)
{
    const PourbaixRaster r = pourbaixRaster();
    for (const Change& c : changes) {
        SCOPED_TRACE(std::string(c.lower) + " | " + c.upper);
        const double pHLo = c.column ? c.fixed : c.below, pHHi = c.column ? c.fixed : c.above;
        const double eLo = c.column ? c.below : c.fixed, eHi = c.column ? c.above : c.fixed;
        EXPECT_EQ(winnerName(r, pHLo, eLo), QString::fromLatin1(c.lower));
        EXPECT_EQ(winnerName(r, pHHi, eHi), QString::fromLatin1(c.upper));
        // Just either side of the boundary itself (1 mV, 0.01 pH).
        const double d = c.column ? 0.001 : 0.01;
        const double b = c.boundary;
        EXPECT_EQ(pourbaixWinner(c.column ? c.fixed : b - d, c.column ? b - d : c.fixed), rowOf(c.lower));
        EXPECT_EQ(pourbaixWinner(c.column ? c.fixed : b + d, c.column ? b + d : c.fixed), rowOf(c.upper));
    }
}

} // namespace

TEST_F(PourbaixTest, IronRasterHasTheCellsOfItsResolution)
{
    storeExample(2);
    const PourbaixRaster r = pourbaixRaster();
    EXPECT_EQ(r.nx, 5);
    EXPECT_EQ(r.ny, 20);
    EXPECT_EQ(r.columns, 70);
    EXPECT_EQ(r.rows, 80);
    EXPECT_NEAR(r.pHAt(0), 0.1, 1e-12);
    EXPECT_NEAR(r.pHAt(69), 13.9, 1e-12);
    EXPECT_NEAR(r.potentialAt(0), -1.975, 1e-12);
    EXPECT_NEAR(r.potentialAt(79), 1.975, 1e-12);

    ires = 4;
    const PourbaixRaster fine = pourbaixRaster();
    EXPECT_EQ(fine.columns, 196);
    EXPECT_EQ(fine.rows, 200);
}

// Boundaries from the Nernst equation of the rows' half reactions, slope
// 0.05916 V per decade at 25 C, and E° combined through Gibbs energies:
// Fe+3/Fe+2 = 3(-0.0363) - 2(-0.440) = 0.7711 V (textbook 0.771 V, Bard,
// Parsons and Jordan 1985); Fe(OH)3/Fe+2 at pH 3.1 = 3(0.0547) - 2(-0.440)
// - 3(0.05916)(3.1) = 0.4939 V; Fe(OH)2/Fe = -0.049 - 0.05916 pH;
// Fe(OH)3/Fe(OH)2 = 3(0.0547) - 2(-0.049) - 0.05916 pH; FeO4-2/Fe(OH)3 =
// (6(1.08) - 3(0.0547))/3 - (5/3)(0.05916) pH; Fe+2/Fe(OH)2 at -0.425 V:
// pH = (-0.049 + 0.440)/0.05916 = 6.609; Fe+3/Fe(OH)3: pH = 3(0.0547 +
// 0.0363)/(3(0.05916)) = 1.538.
TEST_F(PourbaixTest, IronWinnersChangeAtTheNernstBoundaries)
{
    storeExample(2);
    checkChanges({
        {true, 0.1, -0.475, -0.425, "Fe(s)", "Fe+2", -0.440},
        {true, 0.1, 0.725, 0.775, "Fe+2", "Fe+3", 0.7711},
        {true, 3.1, 0.475, 0.525, "Fe+2", "Fe(OH)3(s)", 0.4939},
        {true, 3.1, 1.775, 1.825, "Fe(OH)3(s)", "FeO4-2", 1.7996},
        {true, 9.9, -0.675, -0.625, "Fe(s)", "Fe(OH)2(s)", -0.6347},
        {true, 9.9, -0.325, -0.275, "Fe(OH)2(s)", "Fe(OH)3(s)", -0.3236},
        {true, 9.9, 1.125, 1.175, "Fe(OH)3(s)", "FeO4-2", 1.1292},
        {false, -0.425, 6.5, 6.7, "Fe+2", "Fe(OH)2(s)", 6.609},
        {false, 1.025, 1.5, 1.7, "Fe+3", "Fe(OH)3(s)", 1.538},
        // FeO4-2/Fe+3 at 1.975 V: pH = (6(1.08) + 3(0.0363) - 3(1.975))
        // / (8 (0.05916)) = 1.4028.
        {false, 1.975, 1.3, 1.5, "Fe+3", "FeO4-2", 1.4028},
    });
}

// Sulfur: S(s)/H2S = 0.144 - 0.05916 pH; HSO4-/S(s) = 0.333 -
// (7/6)(0.05916) pH; HSO4-/SO4-2: pH = 6(0.353 - 0.333)/0.05916 = 2.028
// (pKa2 of sulfuric acid near 2, Harris, Quantitative Chemical Analysis);
// H2S/HS-: pH = 2(0.144 + 0.062)/0.05916 = 6.964 (pKa1 of H2S 7.0);
// HS-/S-2: pH = 2(-0.062 + 0.444)/0.05916 = 12.914; HS-/SO4-2 at -0.475 V:
// pH = (2(-0.062 + 0.475) + 6(0.353 + 0.475))/(9 (0.05916)) = 10.882.
TEST_F(PourbaixTest, SulfurWinnersChangeAtTheNernstBoundaries)
{
    storeExample(1);
    checkChanges({
        {true, 1.1, 0.075, 0.125, "H2S", "S(s)", 0.0789},
        {true, 1.1, 0.225, 0.275, "S(s)", "HSO4-", 0.2571},
        {false, 1.025, 1.9, 2.1, "HSO4-", "SO4-2", 2.028},
        {false, -0.475, 6.9, 7.1, "H2S", "HS-", 6.964},
        {false, -0.475, 10.7, 10.9, "HS-", "SO4-2", 10.882},
        {false, -0.975, 12.9, 13.1, "HS-", "S-2", 12.914},
    });
}

TEST_F(PourbaixTest, UnnamedRowsTakeNoCell)
{
    // Only row 5 is named: rows 1-4 hold zeros, which would tie with the
    // element everywhere and take its cells.
    pourbaix::Form form;
    form.names[0] = "Zn(s)";
    form.names[5] = "Zn+2";
    form.electrons[5] = "-2";
    form.potential[5] = "-0.762"; // Zn+2/Zn, CRC Handbook electrochemical series
    form.names[8] = "H+";
    form.names[9] = "H2O";
    pourbaix::storeForm(form, 1);
    ASSERT_EQ(nK(1), 5);
    const PourbaixRaster r = pourbaixRaster();
    bool zinc = false, metal = false;
    for (const auto w : r.winner) {
        EXPECT_TRUE(w == 0 || w == 5) << int(w);
        zinc = zinc || w == 5;
        metal = metal || w == 0;
    }
    EXPECT_TRUE(zinc && metal);
    EXPECT_EQ(pourbaixWinner(7, -0.772), 0);
    EXPECT_EQ(pourbaixWinner(7, -0.752), 5);

    // The legend names row 5 in the colour of its cells (the element's
    // name above it in kolor(0)).
    RecordingGraphics g;
    display30(g);
    std::vector<DrawOp> initials;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.text == "Z" && op.x > 0.5 * static_cast<double>(canvaswidth))
            initials.push_back(op);
    ASSERT_EQ(initials.size(), 2u);
    std::sort(initials.begin(), initials.end(), [](const DrawOp& a, const DrawOp& b) { return a.y < b.y; });
    EXPECT_EQ(initials[0].color, kolor(0));
    EXPECT_EQ(initials[1].color, kolor(5));
}

TEST_F(PourbaixTest, RangeFallsBackToTheDefaultWhenUnusable)
{
    struct Case {
        const char* emax;
        const char* emin;
        float lo, hi;
    } cases[] = {
        {"", "", -1.5f, 1.5f},          {"-2", "2", -1.5f, 1.5f},     {"50", "-50", -1.5f, 1.5f},
        {"1e38", "-1e38", -1.5f, 1.5f}, {"1.1", "-1.1", -1.1f, 1.1f}, {"10000.001", "10000", 10000.0f, 10000.001f},
        {"0.5", "0.2", 0.2f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emax) + " / " + c.emin);
        storeExample(2, QString::fromLatin1(c.emax), QString::fromLatin1(c.emin));
        const PourbaixRange range = pourbaixRange();
        EXPECT_EQ(range.emin, c.lo);
        EXPECT_EQ(range.emax, c.hi);
        const PourbaixRaster r = pourbaixRaster();
        EXPECT_GE(r.ny, 1);
        // Whole rows and at most one partial row fill the range exactly.
        EXPECT_NEAR(r.rowTop(r.rows - 1), static_cast<double>(c.hi), 1e-9);
        EXPECT_LT(r.rowBottom(r.rows - 1), static_cast<double>(c.hi));

        RecordingGraphics g;
        display30(g);
        EXPECT_EQ(g.nonFinite(), 0);
        EXPECT_EQ(miny, c.lo);
        EXPECT_EQ(maxy, c.hi);
        EXPECT_EQ(ibord, 3);
    }
}

TEST_F(PourbaixTest, NarrowAndOddRangesCountTheirCellsExactly)
{
    // 10000..10000.001 V: the 32-bit span is 2^-10 V, 81920 cells per volt.
    storeExample(2, "10000.001", "10000");
    EXPECT_EQ(pourbaixRaster().rows, 80);

    // 2.2 V: ny = trunc(80 / 2.2) = 36; 79.2 rows, the last one partial.
    storeExample(2, "1.1", "-1.1");
    const PourbaixRaster r = pourbaixRaster();
    EXPECT_EQ(r.ny, 36);
    EXPECT_EQ(r.rows, 80);
    RecordingGraphics g;
    display30(g);
    double top = 1e9;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::FillRect)
            top = std::min(top, op.y);
    EXPECT_NEAR(top, yh(0), 1e-3); // raster up to the box top, no blank band
}

TEST_F(PourbaixTest, EachCellIsFilledOnceInsideTheBox)
{
    storeExample(2);
    RecordingGraphics g;
    display30(g);
    ibord = 5; // the box as the diagram drew it
    double area = 0;
    int fills = 0;
    for (const DrawOp& op : g.ops()) {
        if (op.kind != DrawOp::FillRect)
            continue;
        ++fills;
        EXPECT_GE(op.x, xw(0) - 1e-3);
        EXPECT_LE(op.x + op.x2, xw(1) + 1e-3);
        EXPECT_GE(op.y, yh(0) - 1e-3);
        EXPECT_LE(op.y + op.y2, yh(1) + 1e-3);
        area += op.x2 * op.y2;
    }
    // Runs of one winner: far fewer fills than the 5600 cells, and the box
    // covered, each row and run reaching at most a pixel into the next.
    EXPECT_LT(fills, 5600 / 4);
    const double box = (xw(1) - xw(0)) * (yh(1) - yh(0));
    EXPECT_GE(area, box);
    EXPECT_LE(area, box + 80 * (xw(1) - xw(0)) + fills * (yh(1) - yh(0)) / 80.0 * 2);
}

// Water: 2 H+ + 2 e- = H2, E = -0.05916 pH; O2 + 4 H+ + 4 e- = 2 H2O,
// E = 1.229 - 0.05916 pH (Bard, Parsons and Jordan 1985).
TEST_F(PourbaixTest, WaterLinesRunBetweenTheirTextbookEnds)
{
    storeExample(2);
    const std::vector<DiagramLine> lines = waterLines(pourbaixRange());
    ASSERT_EQ(lines.size(), 2u);
    const double ends[2][4] = {{0, 0, 14, -0.82824}, {0, 1.229, 14, 0.40076}};
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(lines[k].pH1, ends[k][0], 1e-9);
        EXPECT_NEAR(lines[k].E1, ends[k][1], 1e-9);
        EXPECT_NEAR(lines[k].pH2, ends[k][2], 1e-9);
        EXPECT_NEAR(lines[k].E2, ends[k][3], 1e-9);
    }
    RecordingGraphics g;
    display30(g);
    ibord = 5;
    auto yOf = [](double E) { return yh(static_cast<Single>((2.0 - E) / 4.0)); };
    int found = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.x == xw(0) && op.x2 == xw(1) &&
            ((std::abs(op.y - yOf(0)) < 0.01 && std::abs(op.y2 - yOf(-0.82824)) < 0.01) ||
             (std::abs(op.y - yOf(1.229)) < 0.01 && std::abs(op.y2 - yOf(0.40076)) < 0.01)))
            ++found;
    EXPECT_EQ(found, 2);
}

TEST_F(PourbaixTest, WaterLinesAreCutAtTheBoxEdges)
{
    // -0.3..0.3 V: the hydrogen line leaves through the bottom at pH
    // 0.3/0.05916 = 5.071; the oxygen line enters through the top at pH
    // (1.229 - 0.3)/0.05916 = 15.7, beyond 14, so it is not drawn.
    storeExample(2, "0.3", "-0.3");
    const std::vector<DiagramLine> lines = waterLines(pourbaixRange());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].pH1, 0, 1e-9);
    EXPECT_NEAR(lines[0].pH2, 0.3 / 0.05916, 1e-6);
    EXPECT_NEAR(lines[0].E2, -0.3, 1e-6);

    RecordingGraphics g;
    display30(g);
    ibord = 5;
    // Frame, ticks and water lines: every line inside the box.
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line) {
            EXPECT_GE(std::min(op.x, op.x2), xw(0) - 1e-3);
            EXPECT_LE(std::max(op.x, op.x2), xw(1) + 1e-3);
            EXPECT_GE(std::min(op.y, op.y2), yh(0) - 1e-3);
            EXPECT_LE(std::max(op.y, op.y2), yh(1) + 1e-3);
        }
}

TEST_F(PourbaixTest, MasterIonNamesTheAxisAndDecidesTheWaterLines)
{
    struct Case {
        const char* ion;
        const char* axis;
        size_t lines;
    } cases[] = {{"H+", "pH", 2},      {"OH-", "pOH", 0},     {"Cl-", "pCl", 0},
                 {"", "pX", 0},        {"NH3", "pNH3", 0},    {"Ca^2+", "pCa", 0},
                 {"Hg2++", "pHg2", 0}, {"SO42-", "pSO4", 0},  {"[Fe(CN)6]4-", "p[Fe(CN)6]", 0},
                 {"S(-II)", "pS", 0},  {"SO4 2-", "pSO4", 0}, {"Ca(2+)", "pCa", 0},
                 {"Fe(+3)", "pFe", 0}, {"Mg (2+)", "pMg", 0}, {"Fe 3+(aq)", "pFe", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ion);
        storeExample(2);
        speciesname(8, 1) = QString::fromLatin1(c.ion);
        EXPECT_EQ(pourbaixAxisName(), QString::fromLatin1(c.axis));
        EXPECT_EQ(waterLines(pourbaixRange()).size(), c.lines);
    }
}

TEST_F(PourbaixTest, OtherPlotTypesOfTheFamilyDrawNothingYet)
{
    storeExample(2);
    itype = 30;
    RecordingGraphics g;
    display30(g);
    EXPECT_TRUE(g.ops().empty());
    EXPECT_EQ(ibord, 3);
}
