// The metal-ligand distribution and log-concentration curves against pL,
// and the pL range rule they share with the free-ligand solve.
#include <cmath>
#include <limits>

#include "metalfixture.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/metalligand.h"

using namespace Module1;
using namespace metaltest;

namespace {

class LigandPlots : public MetalPlotTest {};

// Closed-form fractions of M ... MLn at free ligand L from the stepwise
// constants: beta_i L^i over the sum, the free metal's term 1 + (F0' - 1).
std::vector<double> closedForm(std::initializer_list<double> logK, double L, double F0p = 1)
{
    std::vector<double> terms{1};
    double beta = 1;
    for (double k : logK) {
        beta *= std::pow(10.0, k);
        terms.push_back(beta * std::pow(L, static_cast<double>(terms.size())));
    }
    double sum = F0p - 1;
    for (double t : terms)
        sum += t;
    for (double& t : terms)
        t /= sum;
    return terms;
}

int linesIn(const RecordingGraphics& g, const QColor& colour)
{
    int n = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == colour)
            ++n;
    return n;
}

} // namespace

// The upper end: 5 x round((log Kf1 + 4)/5), at least 10 for the solve and
// the log C axis, at least 5 for the distribution axis; every series
// counts. Worked values: 8.6 -> 15, 2 -> 10 (solve) or 5 (distribution).
TEST_F(LigandPlots, UpperEndFollowsTheFirstConstant)
{
    const struct {
        double kf1;
        Single upper, distribution;
    } cases[] = {
        {std::pow(10.0, 8.6), 15, 15},
        {100, 10, 5},
        {10, 10, 5},
        {0, 10, 5},     // empty constant: log taken as 0
        {-5, 10, 5},    // no logarithm at all
        {1e-30, 10, 5}, // far below 1
        {1e10, 15, 15}, // 14/5 rounds to 3
        {std::pow(10.0, 18.8), 25, 25},
        {1e36, 40, 40},
    };
    for (const auto& c : cases) {
        Kf(1, 1) = c.kf1;
        EXPECT_FLOAT_EQ(pLupper(1), c.upper) << c.kf1;
        EXPECT_FLOAT_EQ(pLupper(), c.upper) << c.kf1;
        EXPECT_FLOAT_EQ(distributionpLEnd(), c.distribution) << c.kf1;
    }

    // Two series: the larger end wins, though the solve reads only the last.
    no = 2;
    Kf(1, 1) = std::pow(10.0, 8.6);
    Kf(1, 2) = std::pow(10.0, 18.8);
    EXPECT_FLOAT_EQ(pLupper(1), 15.0f);
    EXPECT_FLOAT_EQ(pLupper(), 25.0f);
    Kf(1, 1) = 1e10;
    Kf(1, 2) = 1e4;
    EXPECT_FLOAT_EQ(distributionpLEnd(), 15.0f);
    EXPECT_FLOAT_EQ(pLupper(), 15.0f);
}

// A constant of 1e400 (infinite as a double), log Kf1 = 308 or not a number
// must never make the pL range, and so a scan over it, endless: the end is
// capped, each plot draws a bounded number of finite lines and returns.
TEST_F(LigandPlots, HugeOrNonFiniteConstantCapsTheScan)
{
    const double constants[] = {std::numeric_limits<double>::infinity(), 1e308,
                                std::numeric_limits<double>::quiet_NaN(), std::pow(10.0, 309.0)};
    for (double kf1 : constants) {
        copperAmmonia(1);
        Kf(1, 1) = kf1;
        EXPECT_TRUE(std::isfinite(pLupper()));
        EXPECT_LE(pLupper(), kpLCeiling);
        EXPECT_LE(distributionpLEnd(), kpLCeiling);
        for (Integer type = 11; type <= 19; ++type) {
            plotDefaults();
            copperAmmonia(1);
            Kf(1, 1) = kf1;
            itype = type;
            ires = 4;
            RecordingGraphics g(1024, 768);
            EXPECT_NO_THROW(display10(g)) << kf1 << " type " << type;
            EXPECT_EQ(g.nonFinite(), 0) << kf1 << " type " << type;
            EXPECT_LT(g.ops().size(), 100000u) << kf1 << " type " << type;
            EXPECT_TRUE(std::isfinite(maxx) && std::isfinite(maxy)) << kf1 << " type " << type;
        }
    }
    // log Kf1 = 308 alone: the cap, not 5 x 62.
    plotDefaults();
    Kf(1, 1) = 1e308;
    EXPECT_FLOAT_EQ(pLupper(), 40.0f);
}

// Cu2+/NH3: each fraction is beta_i [NH3]^i over the sum, at every point
// from pL 0 to 10 (log K1 4.04 ends the axis at 10), 12 points per unit at
// the default resolution, from pL -1 after a double click.
TEST_F(LigandPlots, DistributionFollowsTheClosedForm)
{
    copperAmmonia(1);
    itype = 11;
    ASSERT_FLOAT_EQ(distributionpLEnd(), 10.0f);
    const auto data = metalDistributionCurves(0, 10);
    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].species.size(), 5u);
    EXPECT_TRUE(data[0].other.empty());
    const Curve& free = data[0].species[0];
    ASSERT_EQ(free.size(), 121u);
    EXPECT_DOUBLE_EQ(free[1].x, 1.0 / 12.0);
    EXPECT_DOUBLE_EQ(free.back().x, 10.0);
    for (std::size_t p = 0; p < free.size(); ++p) {
        const auto expected = closedForm({4.04, 3.43, 2.80, 1.48}, std::pow(10.0, -free[p].x));
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_NEAR(data[0].species[k][p].y, expected[k], 1e-6) << "pL " << free[p].x << " ML" << k;
    }
    // Between log K2 and log K3 the 1:2 and 1:3 complexes are equal where
    // [NH3] = 1/K3: pL 2.80.
    const auto at280 = closedForm({4.04, 3.43, 2.80, 1.48}, std::pow(10.0, -2.80));
    EXPECT_NEAR(at280[2], at280[3], 1e-12);

    EXPECT_EQ(metalDistributionCurves(-1, 10)[0].species[0].size(), 133u);
    ires = 4;
    EXPECT_EQ(metalDistributionCurves(0, 10)[0].species[0].size(), 241u);
}

// With an other ligand or buffer (F0' = 4: three times the free metal held
// by it) every fraction shrinks by its share and the share is drawn as its
// own near-black curve, (F0' - 1)/F0.
TEST_F(LigandPlots, OtherLigandTakesItsShare)
{
    oneToOne(1);
    F0prime(1) = 4;
    itype = 11;
    const auto data = metalDistributionCurves(0, 15);
    ASSERT_FALSE(data[0].other.empty());
    for (std::size_t p = 0; p < data[0].other.size(); p += 10) {
        const double L = std::pow(10.0, -data[0].other[p].x);
        const double F0 = 4 + 1e8 * L;
        EXPECT_NEAR(data[0].species[0][p].y, 1 / F0, 1e-6);
        EXPECT_NEAR(data[0].species[1][p].y, 1e8 * L / F0, 1e-6);
        EXPECT_NEAR(data[0].other[p].y, 3 / F0, 1e-6);
    }
    RecordingGraphics g(1024, 768);
    display10(g);
    // The curve runs across the box, beyond the frame's few near-black lines.
    int curveLines = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == nearBlack() && op.penSize == 2.0)
            ++curveLines;
    EXPECT_EQ(curveLines, 10 * 12);
}

// log C = log(CM delta_i): at pL = log K of a 1:1 complex both species hold
// half the metal, log(CM/2); the axis spans 9 decades, 5 after a double
// click.
TEST_F(LigandPlots, LogConcentrationIsTheTotalTimesTheFraction)
{
    oneToOne(1);
    itype = 12;
    const auto data = metalLogConcentrationCurves(pLupper());
    ASSERT_EQ(data[0].species[0].size(), 12u * 10 + 1);
    const std::size_t at8 = 8 * 12;
    EXPECT_DOUBLE_EQ(data[0].species[0][at8].x, 8.0);
    EXPECT_NEAR(data[0].species[0][at8].y, std::log10(0.005), 1e-6);
    EXPECT_NEAR(data[0].species[1][at8].y, std::log10(0.005), 1e-6);
    // Far from log K the minor species falls a decade per pL unit.
    EXPECT_NEAR(data[0].species[0][2 * 12].y - data[0].species[0][3 * 12].y, -1.0, 1e-4);

    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_FLOAT_EQ(maxx, 10.0f);
    EXPECT_FLOAT_EQ(maxy, 9.0f);
    iscale = 1;
    display10(g);
    EXPECT_FLOAT_EQ(maxy, 5.0f);
}

// A zero (or underflowed) concentration lies below the log C box: never
// drawn along log C = 0 at the top. A curve that leaves the bottom of the
// box is cut exactly at the bottom edge.
TEST_F(LigandPlots, ZeroConcentrationIsDrawnBelowTheBox)
{
    oneToOne(1);
    CM(1) = 0;
    itype = 12;
    const auto data = metalLogConcentrationCurves(10);
    EXPECT_TRUE(std::isinf(data[0].species[0][40].y) && data[0].species[0][40].y < 0);
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_EQ(linesIn(g, kolor(0)), 0);
    EXPECT_EQ(linesIn(g, kolor(1)), 0);

    // 1 mM: the free metal, 1e-3/(1 + 1e8 [L]) M, lies below 1e-9 M up to
    // pL 2 and enters at the bottom edge there; nothing is drawn below it.
    CM(1) = 0.001f;
    g.clear();
    display10(g);
    double lowest = 0, leftmost = 1e9;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == kolor(0)) {
            lowest = std::max({lowest, op.y, op.y2});
            leftmost = std::min({leftmost, op.x, op.x2});
        }
    EXPECT_NEAR(lowest, yh(1), 1e-3);
    EXPECT_NEAR(leftmost, xw(0.2f), 0.5) << "pL 2 of 10";
}

// The solve pair 15/16 draws every series with the last series' activity
// coefficients; 17/18 give each series its own.
TEST_F(LigandPlots, SolvePairUsesTheLastSeriesCoefficients)
{
    no = 2;
    for (Integer s = 1; s <= 2; ++s) {
        copperAmmonia(s);
        iDavies(s) = 1;
        chargeM(s) = 2;
        chargeL(s) = -1;
    }
    ionicstrength(1) = 0.01f;
    ionicstrength(2) = 0.5f;
    itype = 17;
    const auto own = metalDistributionCurves(0, 10);
    itype = 15;
    const auto last = metalDistributionCurves(0, 10);
    const std::size_t p = 4 * 12;
    EXPECT_NE(own[0].species[1][p].y, last[0].species[1][p].y) << "series 1 with series 2's coefficients";
    EXPECT_DOUBLE_EQ(own[1].species[1][p].y, last[1].species[1][p].y);
}

// Several series share the species colours; each series' other-ligand
// curve comes from its own formation function.
TEST_F(LigandPlots, OverlaidSeriesShareTheSpeciesColours)
{
    no = 3;
    copperAmmonia(1);
    copperAmmonia(2);
    oneToOne(3);
    F0prime(2) = 10;
    itype = 11;
    RecordingGraphics g(1024, 768);
    display10(g);
    const int perCurve = 10 * 12;
    EXPECT_EQ(linesIn(g, kolor(0)), 3 * perCurve);
    EXPECT_EQ(linesIn(g, kolor(1)), 3 * perCurve);
    EXPECT_EQ(linesIn(g, kolor(4)), 2 * perCurve);
    const auto data = metalDistributionCurves(0, 10);
    EXPECT_TRUE(data[0].other.empty());
    EXPECT_FALSE(data[1].other.empty());
    EXPECT_TRUE(data[2].other.empty());
    EXPECT_EQ(ibord, 3);
}
