// The reduction-ladder plots as data: fractions and log concentrations
// against potential, the saturation of a solid, the Frost diagram and the
// redox fractions at a chosen potential, against the Nernst equation.
#include <algorithm>
#include <cmath>
#include <functional>

#include "keep/redox.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "redoxfixture.h"

using namespace Module1;
using namespace redoxtest;

namespace {

class RedoxPlots : public RedoxTest {};

// Where curves a and b of a series cross, by linear interpolation between
// the grid points around the change of sign; NaN when they never cross.
double crossing(const Curve& a, const Curve& b)
{
    for (std::size_t i = 1; i < a.size(); ++i) {
        const double d0 = a[i - 1].y - b[i - 1].y, d1 = a[i].y - b[i].y;
        if ((d0 > 0) != (d1 > 0))
            return a[i - 1].x + d0 * (a[i].x - a[i - 1].x) / (d0 - d1);
    }
    return std::nan("");
}

double valueAt(const Curve& c, double E)
{
    for (const CurvePoint& pt : c)
        if (std::fabs(pt.x - E) < 1e-9)
            return pt.y;
    return std::nan("");
}

} // namespace

// Nernst: the fractions of an upper and lower species are equal where
// E = E° - 0.05916 (m/n) pH. Vanadium at pH 2 (m = 2 for the oxo rows):
// -0.255, 0.337 - 0.2366 = 0.100 and 1.001 - 0.2366 = 0.764 V.
TEST_F(RedoxPlots, FractionCurvesCrossAtTheFormalPotentials)
{
    example(1, Iron);
    const PotentialRange range = redoxPotentialRange();
    EXPECT_EQ(range.minx, -1.0f);
    EXPECT_EQ(range.maxx, 2.0f);
    auto iron = redoxFractionCurves(range);
    ASSERT_EQ(iron.size(), 1u);
    ASSERT_EQ(iron[0].species.size(), 2u); // the solid has no curve
    EXPECT_EQ(iron[0].species[0].size(), 601u);
    EXPECT_NEAR(crossing(iron[0].species[0], iron[0].species[1]), 0.771, 1e-3);

    example(1, Vanadium, 2);
    auto v = redoxFractionCurves(redoxPotentialRange());
    ASSERT_EQ(v[0].species.size(), 4u);
    const double expected[] = {-0.255, 0.100, 0.764};
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(crossing(v[0].species[k], v[0].species[k + 1]), expected[k], 1e-3) << k;

    example(1, Nitrogen);
    EXPECT_EQ(redoxFractionCurves(redoxPotentialRange())[0].species.size(), 9u);
}

// Finest resolution: 500 points per volt, 1501 points over 3 V.
TEST_F(RedoxPlots, ResolutionSetsTheGrid)
{
    example(1, Iron);
    ires = 4;
    EXPECT_EQ(redoxFractionCurves(redoxPotentialRange())[0].species[0].size(), 1501u);
}

// Below saturation every dissolved species is in equilibrium with the
// solid: log[M(n+)] = n (E - E°1)/0.05916, each higher species adding its
// row's exponent. Iron, 0.1 M: -0.44 - 0.02958 = -0.4696 V, and
// 2 (-0.16)/0.05916 = -5.409 at -0.60 V. Copper: log[Cu+] = (E - 0.521)/
// 0.05916, log[Cu+2] = that + (E - 0.153)/0.05916; their sum reaches 0.1 M
// at 0.3074 V; above it Cu+ = 0.1 / (1 + 10^((E - 0.153)/0.05916)).
TEST_F(RedoxPlots, LogConcentrationFollowsTheSolidUpToSaturation)
{
    example(1, Iron);
    EXPECT_NEAR(saturationPotential(1), -0.4696, 1e-4);
    auto iron = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(valueAt(iron[0].species[0], -0.60), -5.409, 2e-3);
    EXPECT_NEAR(iron[0].saturation, -0.4696, 1e-4);

    copper(1);
    EXPECT_NEAR(saturationPotential(1), 0.3074, 1e-4);
    auto cu = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(valueAt(cu[0].species[0], 0.40), -5.175, 2e-3);
    EXPECT_NEAR(valueAt(cu[0].species[1], 0.25), -2.941, 2e-3);

    // Where the first dissolved species alone decides, the single-row
    // closed form holds: E°1 + (0.05916/n1)(log C - m1 pH).
    for (int n : {Vanadium, Manganese}) {
        example(1, n);
        const double closed = static_cast<double>(EE(0, 1, 1)) + 0.05916 / static_cast<double>(EE(1, 1, 1)) * -1.0;
        EXPECT_NEAR(saturationPotential(1), closed, 1e-4) << n;
    }
}

// A solid whose row moves no electrons never saturates: no line, no NaN.
// A zero or underflowed concentration is drawn below the box, never at
// log C = 0 (the top edge).
TEST_F(RedoxPlots, LogPlotDrawsNothingFalse)
{
    ladder(1, QStringLiteral("X(s)"), {{"1", "X+", "0", "0", "1", "0", "0.2"}});
    EXPECT_TRUE(std::isnan(saturationPotential(1)));
    itype = 32;
    RecordingGraphics g(1024, 768);
    display30(g);
    EXPECT_EQ(g.nonFinite(), 0);

    example(1, Nitrogen);
    g.clear();
    display30(g);
    EXPECT_EQ(g.nonFinite(), 0);
    // 0.1 M: no species lies above log C = -1, a ninth of the box down.
    const double limit = yh(1.0f / 9.0f) - 0.5;
    int species = 0;
    for (const DrawOp& op : g.ops()) {
        if (op.kind != DrawOp::Line || op.color == nearBlack())
            continue;
        ++species;
        EXPECT_GE(std::min(op.y, op.y2), limit);
    }
    EXPECT_GT(species, 100);
}

// Frost points: nE(k) = nE(k-1) + z E° - 0.05916 m pH, relative to the
// element. Worked values from the Nernst equation and the E° of Bard,
// Parsons and Jordan (the examples' table).
TEST_F(RedoxPlots, FrostPointsAreSumsOfnE)
{
    struct Case {
        int example;
        Single ph;
        Integer element;
        std::vector<std::pair<double, double>> points; // (x, y) of the species below
        std::vector<int> index;
    };
    const Case cases[] = {
        {Iron, 0, 0, {{0, 0}, {2, -0.880}, {3, -0.109}}, {0, 1, 2}},
        {Iron, 0, 1, {{-2, 0.880}, {0, 0}, {1, 0.771}}, {0, 1, 2}},
        {Manganese, 0, 0, {{0, 0}, {2, -2.364}, {3, -0.804}, {4, 0.096}, {6, 4.612}, {7, 5.172}}, {0, 1, 2, 3, 4, 5}},
        {Manganese, 7, 0, {{4, -1.560}, {6, 1.299}, {7, 1.859}}, {3, 4, 5}},
        {Chlorine, 7, 1, {{3, 3.322}, {7, 6.315}}, {3, 6}},
        {Nitrogen, 0, 3, {{-3, -0.900}, {5, 6.208}}, {0, 8}},
        {Iron, 0, 7, {{0, 0}, {2, -0.880}}, {0, 1}}, // beyond the ladder: species 0
    };
    for (const Case& c : cases) {
        example(1, c.example, c.ph);
        iel(1) = c.element;
        const std::vector<FrostPoint> pts = frostPoints(1);
        for (std::size_t j = 0; j < c.index.size(); ++j) {
            const FrostPoint& pt = pts.at(static_cast<std::size_t>(c.index[j]));
            EXPECT_NEAR(pt.x, c.points[j].first, 1e-6) << c.example << " pH " << c.ph << " #" << c.index[j];
            EXPECT_NEAR(pt.y, c.points[j].second, 1.5e-3) << c.example << " pH " << c.ph << " #" << c.index[j];
        }
    }
}

TEST_F(RedoxPlots, FrostRangesAreWholeVoltsBeyondThePoints)
{
    const struct {
        int example;
        Single ph;
        Single minx, maxx, miny, maxy;
    } cases[] = {
        {Iron, 0, 0, 3, -2, 1},
        {Manganese, 0, 0, 7, -3, 6},
        {Manganese, 7, 0, 7, -3, 3},
    };
    itype = 35;
    for (const auto& c : cases) {
        example(1, c.example, c.ph);
        RecordingGraphics g(1024, 768);
        display30(g);
        EXPECT_EQ(minx, c.minx) << c.example;
        EXPECT_EQ(maxx, c.maxx) << c.example;
        EXPECT_EQ(miny, c.miny) << c.example;
        EXPECT_EQ(maxy, c.maxy) << c.example;
    }
    // No electrons anywhere: x 0 to 4, and still a finite drawing.
    ladder(1, QStringLiteral("A"), {{"1", "B", "0", "0", "1", "0", "0"}});
    RecordingGraphics g(1024, 768);
    display30(g);
    EXPECT_EQ(minx, 0.0f);
    EXPECT_EQ(maxx, 4.0f);
    EXPECT_EQ(g.nonFinite(), 0);
}

// The Frost drawing: one dot per species in its colour, labels in
// "+##.000", joined by near-black lines, the box restored after.
TEST_F(RedoxPlots, FrostDrawsDotsLabelsAndJoins)
{
    example(1, Iron);
    itype = 35;
    RecordingGraphics g(1024, 768);
    display30(g);
    int dots = 0;
    for (const DrawOp& op : g.ops()) {
        if (op.kind == DrawOp::FillOval) {
            EXPECT_EQ(op.color, paletteColor(dots));
            ++dots;
        }
    }
    EXPECT_EQ(dots, 3);
    const QString text = g.allText();
    EXPECT_TRUE(text.contains(QStringLiteral("-.880")) || text.contains(QStringLiteral("-0.880")))
        << text.toStdString();
    EXPECT_EQ(ibord, 3);
}

// Nernst at 0.5 V, pH 0: Fe+3/Fe+2 = 10^((0.5 - 0.771)/0.05916) = 2.626e-5;
// V: V+3/V+2 = 10^12.76, VO+2/V+3 = 10^2.755, VO2+/VO+2 = 10^-8.47.
TEST_F(RedoxPlots, RedoxFractionRowsAtAChosenPotential)
{
    example(1, Iron);
    auto rows = redoxFractionRows(1, QStringLiteral(".5"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], QStringLiteral("solid"));
    EXPECT_NEAR(val(rows[1]), 0.999974, 1e-6);
    EXPECT_NEAR(val(rows[2]), 2.625e-5, 2e-8);

    example(1, Vanadium);
    rows = redoxFractionRows(1, QStringLiteral(".5"));
    EXPECT_NEAR(val(rows[2]), 1.754e-3, 1e-6);
    EXPECT_NEAR(val(rows[3]), 0.99825, 1e-5);

    // Equal shares at E = E° (Nernst).
    example(1, Iron);
    rows = redoxFractionRows(1, QStringLiteral("0.771"));
    EXPECT_NEAR(val(rows[1]), 0.5, 1e-4);
    EXPECT_NEAR(val(rows[2]), 0.5, 1e-4);

    for (const QString& r : redoxFractionRows(1, QString()))
        EXPECT_TRUE(r.isEmpty());
}

// A couple with a species of two atoms, 0.5 Cl2 + e- = Cl- (E° 1.396 V,
// pH 0): [Cl2]^0.5 / [Cl-] = 10^((E - E°)/0.05916) = r, and the atoms add
// up to C: y + 2 r^2 y^2 = C for y = [Cl-], so y = (sqrt(1 + 8 r^2 C) - 1)
// / (4 r^2). The shares of the atoms depend on C.
TEST_F(RedoxPlots, DimerSharesTheElementsAtoms)
{
    struct Case {
        double c, E;
        double chloride, chlorine; // shares of the atoms
    };
    const Case cases[] = {{0.1, 1.396, 0.8541, 0.1459}, {0.1, 1.45, 0.2385, 0.7615}, {1e-3, 1.45, 0.8932, 0.1068}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c * 1000 + c.E);
        ladder(1, QStringLiteral("Cl-"), {{"0.5", "Cl2", "1", "0", "1", "0", "1.396"}}, 0, static_cast<Single>(c.c));
        EXPECT_FALSE(ladderUnitCoefficients(1));
        EXPECT_EQ(ladderAtoms(1, 1), 1);
        EXPECT_EQ(ladderAtoms(2, 1), 2);
        const auto rows = redoxFractionRows(1, QString::number(c.E));
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(val(rows[0]), c.chloride, 1e-4);
        EXPECT_NEAR(val(rows[1]), c.chlorine, 1e-4);
        // The closed form above, to more digits.
        const double r = std::pow(10.0, (static_cast<double>(static_cast<Single>(c.E)) - 1.396) / 0.05916);
        const double y = (std::sqrt(1 + 8 * r * r * c.c) - 1) / (4 * r * r);
        EXPECT_NEAR(val(rows[0]), y / c.c, 1e-5);
    }
    // The log plot shows each species' own concentration, not its atoms':
    // at 1.45 V and 0.1 M, log[Cl-] = log 0.02385 and log[Cl2] =
    // log(0.1 x 0.7615 / 2).
    ladder(1, QStringLiteral("Cl-"), {{"0.5", "Cl2", "1", "0", "1", "0", "1.396"}}, 0, 0.1f);
    const auto logs = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(valueAt(logs[0].species[0], 1.45), std::log10(0.02385), 2e-3);
    EXPECT_NEAR(valueAt(logs[0].species[1], 1.45), std::log10(0.1 * 0.7615 / 2), 2e-3);
}

namespace {

// Chlorine's first two couples written per atom (as the example) and
// written whole: Cl2 + 2 e- = 2 Cl- and 2 HOCl + 2 e- + 2 H+ = Cl2 + 2 H2O.
// Both are the same equilibria.
void chlorineLadder(Integer s, bool whole, Single ph, Single conc)
{
    if (whole)
        ladder(s, QStringLiteral("Cl-"),
               {{"1", "Cl2", "2", "0", "2", "0", "1.396"}, {"2", "HOCl", "2", "2", "1", "2", "1.630"}}, ph, conc);
    else
        ladder(s, QStringLiteral("Cl-"),
               {{"0.5", "Cl2", "1", "0", "1", "0", "1.396"}, {"1", "HOCl", "1", "1", "0.5", "1", "1.630"}}, ph, conc);
}

// Series 1's Frost points with species `element` at (0, 0), against
// (oxidation state, nE) pairs worked by hand.
void expectFrostPoints(Integer element, const std::vector<std::pair<double, double>>& points)
{
    iel(1) = element;
    const std::vector<FrostPoint> pts = frostPoints(1);
    ASSERT_EQ(pts.size(), points.size());
    for (std::size_t k = 0; k < pts.size(); ++k) {
        EXPECT_NEAR(pts[k].x, points[k].first, 1e-6) << k;
        EXPECT_NEAR(pts[k].y, points[k].second, 1e-4) << k;
    }
}

// Hg(s), Hg2+2, Hg+2: 0.5 Hg2+2 + e- = Hg(s), 0.7973 V, and
// Hg+2 + e- = 0.5 Hg2+2, 0.920 V (Bard, Parsons and Jordan).
void mercuryLadder(Integer s, Single conc)
{
    ladder(s, QStringLiteral("Hg(s)"),
           {{"0.5", "Hg2+2", "1", "0", "1", "0", "0.7973"}, {"1", "Hg+2", "1", "0", "0.5", "0", "0.920"}}, 0, conc);
}

} // namespace

// A Frost point is per atom of the element, however the couple is written:
// x moves by n / atoms and nE by (n E° - 0.05916 m pH) / atoms, the atoms
// of the couple's species as balanced. Chlorine (element Cl2): Cl- at
// -2 x 1.396 / 2 = -1.396, HOCl at 2 x 1.630 / 2 = 1.630, at pH 7
// (2 x 1.630 - 0.05916 x 2 x 7) / 2 = 1.2159. Mercury (element Hg):
// Hg2+2 at (1, 0.7973), Hg+2 at (2, 0.7973 + 0.920). Iron's second couple
// written 2 Fe+3 + 2 e- = 2 Fe+2 still moves one electron per atom.
TEST_F(RedoxPlots, FrostPointsArePerAtomOfTheElement)
{
    using Points = std::vector<std::pair<double, double>>;
    const auto chlorine = [](bool whole, Single ph) { return [=] { chlorineLadder(1, whole, ph, 0.1f); }; };
    const struct {
        const char* name;
        std::function<void()> type;
        Integer element;
        Points points;
    } cases[] = {
        {"Cl per atom, pH 0", chlorine(false, 0), 1, {{-1, -1.396}, {0, 0}, {1, 1.630}}},
        {"Cl whole, pH 0", chlorine(true, 0), 1, {{-1, -1.396}, {0, 0}, {1, 1.630}}},
        {"Cl whole, pH 7", chlorine(true, 7), 1, {{-1, -1.396}, {0, 0}, {1, 1.21588}}},
        {"Cl whole, element Cl-", chlorine(true, 0), 0, {{0, 0}, {1, 1.396}, {2, 3.026}}},
        {"Hg", [] { mercuryLadder(1, 0.01f); }, 0, {{0, 0}, {1, 0.7973}, {2, 1.7173}}},
        {"Fe, 2 Fe+3",
         [] {
             ladder(1, QStringLiteral("Fe(s)"),
                    {{"1", "Fe+2", "2", "0", "1", "0", "-0.44"}, {"2", "Fe+3", "2", "0", "2", "0", "0.771"}});
         },
         0,
         {{0, 0}, {2, -0.880}, {3, -0.109}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.type();
        expectFrostPoints(c.element, c.points);
    }

    // The diagram drawn from the whole-written couples: the labels and the
    // axes of the per-atom points (x -1 to 1, y -2 to 3).
    chlorineLadder(1, true, 0, 0.1f);
    iel(1) = 1;
    itype = 35;
    RecordingGraphics g(1024, 768);
    display30(g);
    const QString text = g.allText();
    EXPECT_TRUE(text.contains(QStringLiteral("-1.396"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("+1.630"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("2.792")));
    EXPECT_EQ(minx, -1.0f);
    EXPECT_EQ(maxx, 1.0f);
    EXPECT_EQ(miny, -2.0f);
    EXPECT_EQ(maxy, 3.0f);
}

namespace {

// N2H5+, N2, N2O (E° -0.23 and 1.77 V) and S2O3-2, S4O6-2 (0.08 V), with
// S(s) below them (0.60 V), from the same table as the examples. No
// species of the first two holds a single atom of the element.
void nitrogenLadder(Integer s, Single ph)
{
    ladder(s, QStringLiteral("N2H5+"),
           {{"1", "N2", "4", "5", "1", "0", "-0.23"}, {"1", "N2O", "2", "2", "1", "1", "1.77"}}, ph);
}

void thiosulfateLadder(Integer s, bool sulphur, Single conc)
{
    if (sulphur)
        ladder(s, QStringLiteral("S(s)"),
               {{"1", "S2O3-2", "4", "6", "2", "3", "0.60"}, {"1", "S4O6-2", "2", "0", "2", "0", "0.08"}}, 0, conc);
    else
        ladder(s, QStringLiteral("S2O3-2"), {{"1", "S4O6-2", "2", "0", "2", "0", "0.08"}}, 0, conc);
}

} // namespace

// A Frost point is the species' oxidation state and nE = the state times
// the volt-equivalent per atom from the element, the atoms of the element
// read from each species' formula. Worked from the oxidation states:
//  N2H5+, N2, N2O (element N2): N in N2H5+ is -2 (2x + 5 = +1), in N2O +1.
//   pH 0: N2O 1 x 1.77 = 1.77; N2H5+ (-2) x (-0.23) = +0.46. pH 7, each
//   row's nE less 0.05916 m pH / atoms: N2O
//   1.77 - 0.05916 x 2 x 7 / 2 = 1.35588; N2H5+ 0.46 + 0.05916 x 5 x 7 / 2
//   = 1.4953.
//  S2O3-2, S4O6-2 (element S2O3-2): S +2 and +2.5, half a unit apart;
//   S4O6-2 at 0.5 x 0.08 = 0.04. With S(s) as the element: S2O3-2 at
//   2 x 0.60 = 1.20, S4O6-2 at 1.20 + 0.5 x 0.08 = 1.24.
//  H2O, H2O2, O2 (E° 1.776, 0.695; element O2): O -2, -1, 0; H2O2 at
//   -1 x 0.695 = -0.695, H2O at -0.695 - 1 x 1.776 = -2.471.
//  I-, I2, IO3- (E° 0.5355, 1.195; element I2): I- at -1 x 0.5355, IO3- at
//   5 x 1.195 = 5.975. 3 I2 + 2 e- = 2 I3- (E° typed 0.789; element I2):
//   I -1/3 in triiodide, I3- at -(2 x 0.789) / 6 = -0.263.
//  The examples at pH 0, each state times the E° of the couples between it
//  and the element: iron Fe+2 2 x -0.44, Fe+3 -0.88 + 0.771; vanadium
//  2 x -1.125 = -2.25, -2.505, -2.168, -1.167; manganese -2.364, -0.804,
//  0.096, 0.096 + 2 x 2.258 = 4.612, 5.172; nitrogen (element N2) NH3OH+
//  -(-1.83), N2H5+ 1.83 - 1.40, NH4+ 0.43 - 1.33, N2O 1.769, NO 3.356,
//  HNO2 4.340, NO2 5.410, HNO3 6.208; chlorine (element Cl2) Cl- -1.396,
//  HOCl 1.630, ClO2- 1.630 + 2 x 1.674 = 4.978, ClO2 6.046, ClO3- 7.176,
//  ClO4- 7.176 + 2 x 1.226 = 9.628.
//  Names that are no formula keep the coefficients' count: A2 + 2 e- =
//   2 A, A2 two atoms, A at -1 x 0.5.
TEST_F(RedoxPlots, FrostPointsFollowTheOxidationStatesOfTheFormulas)
{
    const struct {
        const char* name;
        std::function<void()> type;
        Integer element;
        std::vector<std::pair<double, double>> points; // oxidation state, nE in volts
    } cases[] = {
        {"N2H5+, N2, N2O, pH 0", [] { nitrogenLadder(1, 0); }, 1, {{-2, 0.46}, {0, 0}, {1, 1.77}}},
        {"N2H5+, N2, N2O, pH 7", [] { nitrogenLadder(1, 7); }, 1, {{-2, 1.4953}, {0, 0}, {1, 1.35588}}},
        {"S2O3-2, S4O6-2", [] { thiosulfateLadder(1, false, 0.1f); }, 0, {{0, 0}, {0.5, 0.04}}},
        {"S(s), S2O3-2, S4O6-2", [] { thiosulfateLadder(1, true, 0.1f); }, 0, {{0, 0}, {2, 1.20}, {2.5, 1.24}}},
        {"H2O2, O2",
         [] {
             ladder(1, QStringLiteral("H2O2"), {{"1", "O2", "2", "2", "1", "0", "0.695"}});
         },
         1,
         {{-1, -0.695}, {0, 0}}},
        {"H2O, H2O2, O2",
         [] {
             ladder(1, QStringLiteral("H2O"),
                    {{"1", "H2O2", "2", "2", "2", "0", "1.776"}, {"1", "O2", "2", "2", "1", "0", "0.695"}});
         },
         2,
         {{-2, -2.471}, {-1, -0.695}, {0, 0}}},
        {"I-, I2, IO3-",
         [] {
             ladder(1, QStringLiteral("I-"),
                    {{"1", "I2", "2", "0", "2", "0", "0.5355"}, {"2", "IO3-", "10", "12", "1", "6", "1.195"}});
         },
         1,
         {{-1, -0.5355}, {0, 0}, {5, 5.975}}},
        {"I3-, I2",
         [] {
             ladder(1, QStringLiteral("I3-"), {{"3", "I2", "2", "0", "2", "0", "0.789"}});
         },
         1,
         {{-1.0 / 3, -0.263}, {0, 0}}},
        {"iron", [] { example(1, Iron); }, 0, {{0, 0}, {2, -0.88}, {3, -0.109}}},
        {"vanadium", [] { example(1, Vanadium); }, 0, {{0, 0}, {2, -2.25}, {3, -2.505}, {4, -2.168}, {5, -1.167}}},
        {"manganese",
         [] { example(1, Manganese); },
         0,
         {{0, 0}, {2, -2.364}, {3, -0.804}, {4, 0.096}, {6, 4.612}, {7, 5.172}}},
        {"nitrogen",
         [] { example(1, Nitrogen); },
         3,
         {{-3, -0.90}, {-2, 0.43}, {-1, 1.83}, {0, 0}, {1, 1.769}, {2, 3.356}, {3, 4.340}, {4, 5.410}, {5, 6.208}}},
        {"chlorine",
         [] { example(1, Chlorine); },
         1,
         {{-1, -1.396}, {0, 0}, {1, 1.630}, {3, 4.978}, {4, 6.046}, {5, 7.176}, {7, 9.628}}},
        {"no formula",
         [] {
             ladder(1, QStringLiteral("A"), {{"1", "A2", "2", "0", "2", "0", "0.5"}});
         },
         1,
         {{-1, -0.5}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.type();
        expectFrostPoints(c.element, c.points);
    }
}

// C is the total concentration of the element: the log C curves hold
// every atom once. S4O6-2 + 2 e- = 2 S2O3-2 (0.08 V): with y = [S2O3-2]
// and K = 10^(2 (E - 0.08) / 0.05916) = [S4O6-2] / y^2, the sulphur adds up
// to 2 y + 4 K y^2 = C, so y = (sqrt(1 + 4 K C) - 1) / (4 K): C / 2 far
// below E°, [S4O6-2] = C / 4 far above. N2O + 2 H+ + 2 e- = N2 + H2O
// (1.77 V, pH 0): K = 10^(2 (E - 1.77) / 0.05916) = [N2O] / [N2], and
// 2 [N2] (1 + K) = C.
TEST_F(RedoxPlots, LogConcentrationsHoldTheTypedTotalOfTheElement)
{
    constexpr double c = 0.1;
    const struct {
        const char* name;
        std::function<void()> type;
        std::pair<double, double> atoms;                         // of the lower and upper species
        std::function<std::pair<double, double>(double)> closed; // [lower], [upper] at E
        std::vector<double> potentials;
    } cases[] = {
        {"S4O6-2, S2O3-2",
         [] { thiosulfateLadder(1, false, static_cast<Single>(c)); },
         {2, 4},
         [](double E) {
             const double K = std::pow(10.0, 2 * (E - 0.08) / 0.05916);
             const double y = K * c < 1e-12 ? c / 2 : (std::sqrt(1 + 4 * K * c) - 1) / (4 * K);
             return std::make_pair(y, K * y * y);
         },
         {-0.5, 0.0, 0.05, 0.08, 0.1, 0.2}},
        {"N2, N2O",
         [] {
             ladder(1, QStringLiteral("N2"), {{"1", "N2O", "2", "2", "1", "1", "1.77"}}, 0, static_cast<Single>(c));
         },
         {2, 2},
         [](double E) {
             const double K = std::pow(10.0, 2 * (E - 1.77) / 0.05916);
             const double lower = c / (2 * (1 + K));
             return std::make_pair(lower, K * lower);
         },
         {1.0, 1.75, 1.77, 1.8, 2.5}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        t.type();
        const auto logs = redoxLogConcentrationCurves(redoxPotentialRange());
        ASSERT_EQ(logs[0].species.size(), 2u);
        for (double E : t.potentials) {
            SCOPED_TRACE(E);
            const auto [lower, upper] = t.closed(E);
            const double L0 = valueAt(logs[0].species[0], E), L1 = valueAt(logs[0].species[1], E);
            EXPECT_NEAR(L0, std::log10(lower), 1e-4);
            EXPECT_NEAR(L1, std::log10(upper), 1e-4);
            EXPECT_NEAR(t.atoms.first * std::pow(10.0, L0) + t.atoms.second * std::pow(10.0, L1), c, 1e-5 * c);
        }
    }
    // Far below E° the sulphur is all thiosulfate: 0.05 M, not the 0.1 M of
    // two atoms counted as one.
    thiosulfateLadder(1, false, static_cast<Single>(c));
    const auto logs = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(valueAt(logs[0].species[0], -0.5), std::log10(0.05), 1e-6);
}

// Below its saturation the solid fixes the dissolved total, and the shares
// are of the dissolved atoms. Closed forms for mercury: with
// r = 10^((E - 0.920)/0.05916) = [Hg+2] / [Hg2+2]^0.5, below saturation
// [Hg2+2]^0.5 = 10^((E - 0.7973)/0.05916), so Hg+2's share of the atoms,
// [Hg+2] / ([Hg+2] + 2 [Hg2+2]) = 1 / (1 + 2 x 10^(0.1227/0.05916)) =
// 0.004198 at every E; above it y = [Hg2+2]^0.5 solves 2 y^2 + r y = C and
// the share is r y / C. Saturation where [Hg2+2] (2 + K) = C, K =
// 10^(-0.1227/0.05916): 0.7292 V at C = 0.01.
TEST_F(RedoxPlots, SolidBoundSharesAreOfTheDissolvedElement)
{
    const double K = std::pow(10.0, -(0.920 - 0.7973) / 0.05916);
    const double c = 0.01;
    const double saturation = 0.7973 + 0.05916 * std::log10(std::sqrt(c / (2 + K)));
    EXPECT_NEAR(saturation, 0.7292, 1e-4);
    const auto mercuricShare = [&](double E) {
        if (E < saturation)
            return K / (2 + K);
        const double r = std::pow(10.0, (E - 0.920) / 0.05916);
        const double y = (std::sqrt(r * r + 8 * c) - r) / 4;
        return r * y / c;
    };
    EXPECT_NEAR(mercuricShare(0.2), 0.004198, 1e-6);

    mercuryLadder(1, static_cast<Single>(c));
    EXPECT_NEAR(saturationPotential(1), saturation, 1e-5);
    const PotentialRange range = redoxPotentialRange();
    const auto fractions = redoxFractionCurves(range);
    const auto logs = redoxLogConcentrationCurves(range);
    for (double E : {0.2, 0.6, 0.7, 0.725, 0.735, 0.8, 0.9, 1.2}) {
        SCOPED_TRACE(E);
        const double expected = mercuricShare(E);
        const auto rows = redoxFractionRows(1, QString::number(E));
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0], QStringLiteral("solid"));
        EXPECT_NEAR(val(rows[2]), expected, 1e-4 * expected);
        EXPECT_NEAR(val(rows[1]) + val(rows[2]), 1, 1e-6);
        EXPECT_NEAR(valueAt(fractions[0].species[1], E), expected, 1e-4 * expected);
        // The log C curves: Hg+2 over the dissolved atoms.
        const double mercurous = 2 * std::pow(10.0, valueAt(logs[0].species[0], E));
        const double mercuric = std::pow(10.0, valueAt(logs[0].species[1], E));
        EXPECT_NEAR(mercuric / (mercuric + mercurous), expected, 1e-4 * expected);
    }
}

// Every view of one ladder tells the same shares: the distribution curves
// (31), the log C curves (32) weighed by each species' atoms, and the rows
// of the redox-fraction table and record (37, 38); a couple written whole
// gives what the same couple written per atom gives.
TEST_F(RedoxPlots, EveryViewOfALadderTellsTheSameShares)
{
    const struct {
        const char* name;
        std::function<void()> type;
        std::vector<double> atoms; // of the dissolved species, lowest first
        std::vector<double> potentials;
    } cases[] = {
        {"Cl per atom, 0.1 M", [] { chlorineLadder(1, false, 0, 0.1f); }, {1, 2, 1}, {1.30, 1.38, 1.45, 1.6}},
        {"Cl whole, 0.1 M", [] { chlorineLadder(1, true, 0, 0.1f); }, {1, 2, 1}, {1.30, 1.38, 1.45, 1.6}},
        {"Cl whole, 0.001 M", [] { chlorineLadder(1, true, 0, 0.001f); }, {1, 2, 1}, {1.30, 1.38, 1.45, 1.6}},
        {"Cl example, pH 2", [] { example(1, Chlorine, 2, 0.1f); }, {1, 2, 1, 1, 1, 1, 1}, {1.2, 1.38, 1.5}},
        {"Hg, 0.01 M", [] { mercuryLadder(1, 0.01f); }, {2, 1}, {0.2, 0.6, 0.7, 0.8, 0.9}},
        {"Fe", [] { example(1, Iron); }, {1, 1}, {-0.6, 0.5, 0.8}},
        {"S2O3-2, S4O6-2", [] { thiosulfateLadder(1, false, 0.1f); }, {2, 4}, {-0.1, 0.05, 0.08, 0.2}},
        {"N2H5+, N2, N2O", [] { nitrogenLadder(1, 0); }, {2, 2, 2}, {-0.5, 0, 1.7, 1.8}},
        // Without coefficients the rows are balanced as a chemist balances
        // them: 0.5 N2H5+ + 1.5 H+ + e- = NH4+, N2H5+ two atoms.
        {"N, no coefficients typed",
         [] {
             ladder(1, QStringLiteral("NH4+"),
                    {{"", "N2H5+", "1", "1.5", "", "0", "1.33"}, {"", "NH3OH+", "1", "0.5", "", "1", "1.40"}});
         },
         {1, 2, 1},
         {1.2, 1.33, 1.37, 1.40, 1.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.type();
        const PotentialRange range = redoxPotentialRange();
        const auto fractions = redoxFractionCurves(range);
        const auto logs = redoxLogConcentrationCurves(range);
        const std::size_t first = ladderHasSolid(1) ? 1 : 0;
        ASSERT_EQ(fractions[0].species.size(), c.atoms.size());
        for (double E : c.potentials) {
            SCOPED_TRACE(E);
            const auto rows = redoxFractionRows(1, QString::number(E));
            double total = 0;
            for (std::size_t k = 0; k < c.atoms.size(); ++k)
                total += c.atoms[k] * std::pow(10.0, valueAt(logs[0].species[k], E));
            for (std::size_t k = 0; k < c.atoms.size(); ++k) {
                const double share = valueAt(fractions[0].species[k], E);
                const double fromLogs = c.atoms[k] * std::pow(10.0, valueAt(logs[0].species[k], E)) / total;
                EXPECT_NEAR(share, fromLogs, 1e-5 * std::max(share, 1e-3)) << k;
                EXPECT_NEAR(val(rows[first + k]), share, 1e-5 * std::max(share, 1e-3)) << k;
            }
        }
    }
    // Written whole or per atom, the same curves.
    chlorineLadder(1, false, 0, 0.1f);
    const auto perAtom = redoxFractionCurves(redoxPotentialRange());
    chlorineLadder(1, true, 0, 0.1f);
    const auto whole = redoxFractionCurves(redoxPotentialRange());
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < whole[0].species[k].size(); ++i)
            ASSERT_NEAR(whole[0].species[k][i].y, perAtom[0].species[k][i].y, 1e-6) << k << " " << i;
}

namespace {

// Every view of series 1's ladder: the curves, the saturation, the table
// rows at `E`, the keep records of types 31 and 32 and the Frost points.
struct Views {
    std::vector<RedoxSeriesCurves> fractions, logs;
    double saturation;
    std::vector<String> rows;
    QStringList record;
    std::vector<FrostPoint> frost;
};

Views viewsOf(const QString& E)
{
    Views v;
    const PotentialRange range = redoxPotentialRange();
    v.fractions = redoxFractionCurves(range);
    v.logs = redoxLogConcentrationCurves(range);
    v.saturation = saturationPotential(1);
    v.rows = redoxFractionRows(1, E);
    keepRedox(31, v.record);
    keepRedox(32, v.record);
    v.frost = frostPoints(1);
    return v;
}

void expectSameCurves(const std::vector<RedoxSeriesCurves>& a, const std::vector<RedoxSeriesCurves>& b)
{
    ASSERT_EQ(a[0].species.size(), b[0].species.size());
    for (std::size_t k = 0; k < a[0].species.size(); ++k) {
        ASSERT_EQ(a[0].species[k].size(), b[0].species[k].size());
        for (std::size_t i = 0; i < a[0].species[k].size(); ++i)
            ASSERT_EQ(a[0].species[k][i].y, b[0].species[k][i].y) << k << " " << a[0].species[k][i].x;
    }
}

} // namespace

// A row whose coefficients are left blank is read in every view as the
// chemist balances it, exactly as the same row with those coefficients
// typed: 3 Fe3+ + 4 H2O + e- = Fe3O4 + 8 H+ (1.362 V), 2 Hg+2 + 2 e- =
// Hg2+2 (0.920 V), Cr2O7-2 + 14 H+ + 6 e- = 2 Cr+3 (1.33 V), 2 Cu+2 + H2O
// + 2 e- = Cu2O + 2 H+ (0.203 V), I3- + 2 e- = 3 I- (0.536 V), Cl2 + 2 e-
// = 2 Cl- (1.358 V), S4O6-2 + 2 e- = 2 S2O3-2 (0.08 V); pH 0, 0.1 M.
// Where only the element settles a row (the chloride or sulfate stands in
// no other species), as its atoms balance in the smallest whole numbers,
// or one atom where that moves a fraction of an electron per atom:
// Hg2Cl2 + 2 e- = 2 Hg + 2 Cl- (0.268 V), 2 HgCl4-2 + 2 e- = Hg2+2 +
// 8 Cl-, Hg2SO4 + 2 e- = 2 Hg + SO4-2 (0.615 V), 0.5 Hg2Cl2 + e- = Hg +
// Cl-. By hand: magnetite saturates where [Fe3+] = C, 3 log[Fe3+] =
// (E - 1.362) / 0.05916, E = 1.362 - 3 x 0.05916 = 1.1845 V; far below
// 0.92 V all mercury is Hg2+2, C / 2 = 0.05 M of the dimer, and far above
// 0.268 V all is calomel, 0.05 M.
TEST_F(RedoxPlots, BlankRowsReadAsTheirBalancingCoefficientsTyped)
{
    const struct {
        const char *lower, *upper, *electrons, *hydrogen, *potential, *a, *b, *E;
    } cases[] = {
        {"Fe3O4(s)", "Fe3+", "1", "-8", "1.362", "3", "1", "1.3"},
        {"Hg22+", "Hg2+", "2", "0", "0.92", "2", "1", "0.92"},
        {"Cr3+", "Cr2O72-", "6", "14", "1.33", "1", "2", "1.33"},
        {"Cu2O(s)", "Cu2+", "2", "-2", "0.203", "2", "1", "0.3"},
        {"I-", "I3-", "2", "0", "0.536", "1", "3", "0.536"},
        {"Cl-", "Cl2", "2", "0", "1.358", "1", "2", "1.36"},
        {"S2O32-", "S4O62-", "2", "0", "0.08", "1", "2", "0.08"},
        {"Hg(l)", "Hg2Cl2(s)", "2", "0", "0.268", "1", "2", "0.25"},
        {"Hg22+", "HgCl42-", "2", "0", "0.5", "2", "1", "0.5"},
        {"Hg(l)", "Hg2SO4(s)", "2", "0", "0.615", "1", "2", "0.6"},
        {"Hg(l)", "Hg2Cl2(s)", "1", "0", "0.268", "0.5", "1", "0.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        const auto type = [&](const char* a, const char* b) {
            ladder(1, QString::fromLatin1(c.lower), {{a, c.upper, c.electrons, c.hydrogen, b, "", c.potential}});
            return viewsOf(QString::fromLatin1(c.E));
        };
        const Views typed = type(c.a, c.b);
        const Views blank = type("", "");
        EXPECT_EQ(ladderCoefficient(ee::UpperCoefficient, 1, 1), val(QString::fromLatin1(c.a)));
        EXPECT_EQ(ladderCoefficient(ee::LowerCoefficient, 1, 1), val(QString::fromLatin1(c.b)));
        expectSameCurves(blank.fractions, typed.fractions);
        expectSameCurves(blank.logs, typed.logs);
        EXPECT_EQ(std::isnan(blank.saturation), std::isnan(typed.saturation));
        if (!std::isnan(typed.saturation)) {
            EXPECT_EQ(blank.saturation, typed.saturation);
        }
        EXPECT_EQ(blank.rows, typed.rows);
        EXPECT_EQ(blank.record, typed.record);
        ASSERT_EQ(blank.frost.size(), typed.frost.size());
        for (std::size_t k = 0; k < blank.frost.size(); ++k) {
            EXPECT_NEAR(blank.frost[k].x, typed.frost[k].x, 1e-12);
            EXPECT_NEAR(blank.frost[k].y, typed.frost[k].y, 1e-12);
        }
    }
    ladder(1, QStringLiteral("Fe3O4(s)"), {{"", "Fe3+", "1", "-8", "", "", "1.362"}});
    EXPECT_NEAR(saturationPotential(1), 1.362 - 3 * 0.05916, 1e-4);
    ladder(1, QStringLiteral("Hg22+"), {{"", "Hg2+", "2", "0", "", "", "0.92"}});
    const auto logs = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(logs[0].species[0].front().y, std::log10(0.05), 1e-6);
    ladder(1, QStringLiteral("Hg(l)"), {{"", "Hg2Cl2(s)", "2", "0", "", "", "0.268"}});
    const auto calomel = redoxLogConcentrationCurves(redoxPotentialRange());
    EXPECT_NEAR(calomel[0].species[0].front().y, std::log10(0.1), 1e-6);
    EXPECT_NEAR(calomel[0].species[1].back().y, std::log10(0.05), 1e-6);
}

// A species named by its oxidation state carries it: where both species of
// a row have a known state per atom (named, or from the formula's charge
// with O -2 and H +1: Br3- -1/3), the row moves n / (difference) atoms.
// Worked by hand at pH 0, the lower species at (0, 0): Br(-I) to Br3-,
// 2 e- over 3 atoms, (2/3, 2 x 1.05 / 3); N(-III) to N(0), 6 e- over 2,
// (3, 6 x 0.275 / 2); Cr(III) to Cr(VI), 6 e- over 2, (3, 6 x 1.33 / 2).
TEST_F(RedoxPlots, NamedOxidationStatesSetTheAtomsARowMoves)
{
    const struct {
        const char *lower, *upper, *electrons, *hydrogen, *water, *potential;
        double x, y;
    } cases[] = {
        {"Br(-I)", "Br3-", "2", "0", "", "1.05", 2.0 / 3, 0.700},
        {"I(-I)", "I3-", "2", "0", "", "0.536", 2.0 / 3, 2 * 0.536 / 3},
        {"N(-III)", "N(0)", "6", "8", "", "0.275", 3, 0.825},
        {"Cr(III)", "Cr(VI)", "6", "14", "7", "1.33", 3, 3.99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upper);
        ladder(1, QString::fromLatin1(c.lower), {{"", c.upper, c.electrons, c.hydrogen, "", c.water, c.potential}});
        expectFrostPoints(0, {{0, 0}, {c.x, c.y}});
    }
}

// A species named by its state has no H or O written, so neither balance
// can tell the row's scale beside it: the states and the electrons do,
// whatever H+ was typed. Each row balanced by hand, a Upper + n e- + m H+
// = b Lower + w H2O, at pH 0 and C = 0.1 M with coefficients and water
// blank, and the same with the formula written in place of the name:
// S4O6-2 + 20 H+ + 18 e- = 4 H2S + 6 H2O (S +2.5 to -2, 4 atoms);
// N2O + 10 H+ + 8 e- = 2 NH4+ + H2O (N +1 to -3, 2 atoms);
// 3 PbO2 + 4 H+ + 4 e- = Pb3O4 + 2 H2O (Pb +4 to +8/3, 3 atoms);
// Cl2O7 + 6 H+ + 6 e- = 2 ClO2 + 3 H2O (Cl +7 to +4, 2 atoms).
// The Frost step of the upper species is (n / atoms, n E° / atoms). The
// log C ends: all the element in the lower species at the lowest
// potential, log(C / its atoms), and in the upper at the highest; the
// upper's log a tenth of a volt below E° from the row, a log[Upper] = b
// log(C / atoms of the lower) + n (E - E°) / 0.05916. With Pb3O4(s) the
// lowest species, PbO2 saturates where 3 log[PbO2] = 4 (E - E°) / 0.05916
// reaches 3 log C: E = 0.423 - 3 x 0.05916 / 4 = 0.37863 V.
TEST_F(RedoxPlots, NamedOxidationStatesStandWithoutHydrogenOrOxygen)
{
    const struct {
        const char *lower, *upper, *hydrogen, *electrons, *potential;
        double a, b, lowerAtoms, upperAtoms;
    } cases[] = {
        {"S(-II)", "S4O62-", "0", "18", "0.1", 1, 4, 1, 4},  {"S(-II)", "S4O62-", "20", "18", "0.1", 1, 4, 1, 4},
        {"H2S", "S4O62-", "20", "18", "0.1", 1, 4, 1, 4},    {"N(-III)", "N2O", "10", "8", "0.647", 1, 2, 1, 2},
        {"NH4+", "N2O", "10", "8", "0.647", 1, 2, 1, 2},     {"Pb3O4(s)", "Pb(IV)", "4", "4", "0.423", 3, 1, 3, 1},
        {"Pb3O4(s)", "PbO2", "4", "4", "0.423", 3, 1, 3, 1}, {"Cl(IV)", "Cl2O7", "6", "6", "1.0", 1, 2, 1, 2},
        {"ClO2", "Cl2O7", "6", "6", "1.0", 1, 2, 1, 2},
    };
    constexpr double C = 0.1;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lower) + " " + c.upper + " " + c.hydrogen + " H+");
        ladder(1, QString::fromLatin1(c.lower), {{"", c.upper, c.electrons, c.hydrogen, "", "", c.potential}});
        const double n = val(QString::fromLatin1(c.electrons)), E0 = val(QString::fromLatin1(c.potential));
        const double atoms = c.a * c.upperAtoms;
        expectFrostPoints(0, {{0, 0}, {n / atoms, n * E0 / atoms}});
        const auto logs = redoxLogConcentrationCurves(redoxPotentialRange());
        const std::vector<Curve>& species = logs[0].species;
        if (ladderHasSolid(1)) {
            EXPECT_NEAR(saturationPotential(1), E0 + c.a * 0.05916 * std::log10(C) / n, 1e-5);
        } else {
            EXPECT_NEAR(species[0].front().y, std::log10(C / c.lowerAtoms), 1e-4);
            // A tenth of a volt below E°, where the lower species holds
            // all but a trace of the element.
            const auto below = std::find_if(species[1].begin(), species[1].end(),
                                            [&](const CurvePoint& pt) { return pt.x >= E0 - 0.1; });
            ASSERT_NE(below, species[1].end());
            const double upper = (c.b * std::log10(C / c.lowerAtoms) + n * (below->x - E0) / 0.05916) / c.a;
            EXPECT_NEAR(below->y, upper, 1e-4 * std::fabs(upper));
        }
        EXPECT_NEAR(species.back().back().y, std::log10(C / c.upperAtoms), 1e-4);
    }
}

// Ladders whose coefficients are all 1 share out the element whatever its
// concentration; empty coefficient fields read as 1.
TEST_F(RedoxPlots, UnitCoefficientsDoNotDependOnTheConcentration)
{
    for (int n : {Iron, Vanadium, Manganese}) {
        SCOPED_TRACE(n);
        example(1, n, 0, 0.1f);
        EXPECT_TRUE(ladderUnitCoefficients(1));
        const auto dilute = [&] {
            C(1) = 1e-6f;
            return redoxFractionRows(1, QStringLiteral(".5"));
        }();
        C(1) = 0.1f;
        EXPECT_EQ(redoxFractionRows(1, QStringLiteral(".5")), dilute);
    }
    ladder(1, QStringLiteral("Fe+2"), {{"", "Fe+3", "1", "0", "", "0", "0.771"}});
    EXPECT_TRUE(ladderUnitCoefficients(1));
}

// Every example row balances in charge: z(upper) c(upper) + H+ - e- =
// z(lower) c(lower), water being neutral.
TEST(RedoxExamples, EveryRowBalancesInCharge)
{
    for (int n = 1; n <= 5; ++n) {
        const eexamples::Example& e = eexamples::example(n);
        QString lower = e.lowest;
        for (std::size_t i = 0; i < e.rows.size(); ++i) {
            const eexamples::Row& r = e.rows[i];
            const double left = static_cast<double>(formulacharge(r.upper)) * val(r.upperCoefficient) +
                                val(r.hydrogen) - val(r.electrons);
            const double right = static_cast<double>(formulacharge(lower)) * val(r.lowerCoefficient);
            EXPECT_NEAR(left, right, 1e-9) << e.name.toStdString() << " row " << i + 1;
            lower = r.upper;
        }
    }
}

// Storing a ladder: nine species and eight rows all count; the solid flag
// and the row count follow the typed texts.
TEST_F(RedoxPlots, LadderNumbersFollowTheTypedTexts)
{
    example(1, Nitrogen);
    EXPECT_EQ(nK(1), 8);
    EXPECT_EQ(iMs(1), 0);
    EXPECT_EQ(speciesname(8, 1), QStringLiteral("HNO3"));
    EXPECT_FLOAT_EQ(EE(0, 8, 1), 0.798f);
    EXPECT_FLOAT_EQ(EE(4, 1, 1), 0.5f);

    const struct {
        const char* lowest;
        Integer solid;
    } solids[] = {{"Fe(s)", 1}, {"Mn(S)", 1}, {"(s)", 0}, {"Fe", 0}};
    for (const auto& c : solids) {
        ladder(1, QString::fromLatin1(c.lowest), {});
        EXPECT_EQ(iMs(1), c.solid) << c.lowest;
        EXPECT_EQ(nK(1), 0);
    }

    // Species 1, 2 and 4: the gap counts, nK = 3.
    ladder(1, QStringLiteral("A"),
           {{"1", "B", "1.5 V", "x", "1", "", "0.1"}, {"1", "", "1", "", "1", "", ""}, {"1", "D", "", "", "", "", ""}});
    EXPECT_EQ(nK(1), 3);
    EXPECT_FLOAT_EQ(EE(1, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(EE(2, 1, 1), 0.0f);
}

// Whatever is typed, every plot draws finite coordinates and returns: huge
// or negative potentials, negative electrons, a solid alone, no ladder, a
// negative concentration, an element index beyond the ladder.
TEST_F(RedoxPlots, AnyLadderDrawsFiniteAndReturns)
{
    using R = eexamples::Row;
    const struct {
        const char* lowest;
        std::vector<R> rows;
        Single conc;
    } cases[] = {
        {"A", {}, 0.1f},
        {"A(s)", {}, 0.1f},
        {"A(s)", {R{"1", "B+", "-1", "0", "1", "0", "1e30"}}, 0.1f},
        {"A(s)", {R{"1", "B+", "2", "3", "1", "0", "-3e38"}, R{"1", "C+2", "1", "0", "1", "0", "3e38"}}, -1},
        {"A", {R{"1", "B", "1e9", "1e9", "1", "0", "5"}}, 1e30f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowest);
        ladder(1, QString::fromLatin1(c.lowest), {}, 7, c.conc);
        Integer i = 0;
        for (const R& r : c.rows)
            typeRow(1, ++i, r);
        readLadder(1);
        iel(1) = 8;
        for (Integer t : {31, 32, 35, 37, 38}) {
            itype = t;
            RecordingGraphics g(1024, 768);
            display30(g);
            EXPECT_EQ(g.nonFinite(), 0) << t;
            EXPECT_EQ(ibord, 3);
        }
        for (const String& row : redoxFractionRows(1, QStringLiteral("1e38")))
            EXPECT_TRUE(row == QStringLiteral("solid") || row == QStringLiteral("no answer") || val(row) >= 0)
                << row.toStdString();
    }
}

namespace {

// The species legend at the right of the plot box, row by row as drawn:
// each row's characters joined in drawing order, with the row's colour. A
// row ends where the colour changes or the text moves down a line.
struct LegendRow {
    QString name;
    QColor color;
};

std::vector<LegendRow> rightLegend(RecordingGraphics& g)
{
    // The box's right edge while these plots draw: they widen the border.
    const Integer border = ibord;
    ibord = 4;
    const double right = xw(1);
    ibord = border;
    std::vector<LegendRow> rows;
    const double th = g.textHeight();
    double lastY = 0;
    for (const DrawOp& op : g.texts()) {
        if (op.x < right || op.color == nearBlack() || op.text.trimmed().isEmpty())
            continue;
        if (rows.empty() || op.color != rows.back().color || std::fabs(op.y - lastY) > 0.6 * th)
            rows.push_back({QString(), op.color});
        rows.back().name += op.text;
        lastY = op.y;
    }
    return rows;
}

// The names typed into series s's ladder, lowest first, each in the colour
// of its place on the ladder.
std::vector<LegendRow> typedSpecies(Integer s)
{
    std::vector<LegendRow> rows;
    for (Integer k = 0; k <= 8; ++k)
        if (!EEtext(1, k + 1, s).isEmpty())
            rows.push_back({EEtext(1, k + 1, s), paletteColor(k)});
    return rows;
}

void expectRows(const std::vector<LegendRow>& drawn, const std::vector<LegendRow>& expected)
{
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        EXPECT_EQ(drawn[k].name, expected[k].name) << k;
        EXPECT_EQ(drawn[k].color, expected[k].color) << drawn[k].name.toStdString();
    }
}

int colouredLines(const RecordingGraphics& g)
{
    int n = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color != nearBlack())
            ++n;
    return n;
}

} // namespace

// The legend of a potential plot names every species of the ladder, in
// ladder order and colour, whether or not its curve reaches the box: the
// nitrogen ladder's nine species at 0.1 M, chlorine's ClO2- and ClO2 and
// manganese's MnO4-2, on both log C scales and in both solve styles.
TEST_F(RedoxPlots, LegendNamesEverySpeciesOfTheLadder)
{
    for (int n : {Iron, Vanadium, Manganese, Nitrogen, Chlorine}) {
        example(1, n);
        for (Integer t : {31, 32, 37, 38}) {
            for (Integer scale : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "example " << n << ", type " << t << ", scale " << scale);
                itype = t;
                iscale = scale;
                RecordingGraphics g(1024, 768);
                display30(g);
                expectRows(rightLegend(g), typedSpecies(1));
            }
        }
    }
    example(1, Nitrogen);
    EXPECT_EQ(typedSpecies(1).size(), 9u);
}

// A solid has no solution fraction, but it is a species of its series:
// Cu(s) keeps its row on the fraction plot. A ladder of a solid alone has
// nothing dissolved to draw, and no rows.
TEST_F(RedoxPlots, LegendKeepsTheSolidOfADrawnSeries)
{
    copper(1);
    itype = 31;
    RecordingGraphics g(1024, 768);
    display30(g);
    expectRows(rightLegend(g), typedSpecies(1));

    ladder(1, QStringLiteral("A(s)"), {});
    g.clear();
    display30(g);
    EXPECT_TRUE(rightLegend(g).empty());
    EXPECT_EQ(colouredLines(g), 0);
}

// A ladder with no species typed draws no curve and no Frost point,
// whatever concentration another family left in C(s), has no legend rows
// and no fractions at a chosen potential; beside a drawn series it leaves
// no gap in the legend.
TEST_F(RedoxPlots, EmptyLadderDrawsNothingAndHasNoRows)
{
    ladder(1, QString(), {}, 0, 0.1f);
    for (Integer t : {31, 32, 35, 37, 38}) {
        SCOPED_TRACE(t);
        itype = t;
        RecordingGraphics g(1024, 768);
        display30(g);
        EXPECT_EQ(colouredLines(g), 0);
        EXPECT_TRUE(rightLegend(g).empty());
        for (const DrawOp& op : g.ops())
            EXPECT_NE(op.kind, DrawOp::FillOval) << "a Frost point of no species";
    }
    for (const String& row : redoxFractionRows(1, QStringLiteral(".5")))
        EXPECT_TRUE(row.isEmpty()) << row.toStdString();

    // Series 1 empty, series 2 iron: iron's rows from the top row down.
    example(2, Iron);
    no = 2;
    for (Integer t : {31, 32}) {
        SCOPED_TRACE(t);
        itype = t;
        RecordingGraphics g(1024, 768);
        display30(g);
        expectRows(rightLegend(g), typedSpecies(2));
        ASSERT_FALSE(g.texts().empty());
        double top = 1e9;
        ibord = 4;
        for (const DrawOp& op : g.texts())
            if (op.x >= xw(1) && op.color != nearBlack())
                top = std::min(top, op.y);
        EXPECT_LT(top, yh(0) + 1.5 * g.textHeight());
    }
}
