// The redox titration curves (types 33, 34, 40) against closed forms:
// half-equivalence points at the standard potential of the titrated
// couple, equivalence points from the electron balance, excess titrant by
// the Nernst equation; their ranges; and input that must not break them.
#include <array>
#include <string>
#include <vector>

#include <QSet>

#include "platform/testing/recordinggraphics.h"
#include "redoxfixture.h"

using namespace Module1;
using namespace redoxtest;

namespace {

class RedoxCurve : public RedoxPlotTest {};

// RT ln 10 / F at 25 C, volts.
constexpr double s = 0.05916;

// Equivalence point of a one-step couple (n1, E1) by another (n2, E2),
// 1:1 in electrons: E = (n1 E1 + n2 E2) / (n1 + n2) (Harris, Quantitative
// Chemical Analysis, ch. 16).
double equivalence(double n1, double E1, double n2, double E2)
{
    return (n1 * E1 + n2 * E2) / (n1 + n2);
}

struct Reading {
    double x;
    double E;
};

void expectReadings(const char* what, std::initializer_list<Reading> readings)
{
    const RedoxTitrationCurve curve = redoxTitrationCurve(1, redoxTitrationRanges());
    for (const Reading& r : readings)
        EXPECT_NEAR(redoxPotentialAt(curve, r.x), r.E, scanStep()) << what << " at " << r.x;
}

} // namespace

// 50 mL of 0.1 M Sn+2 with 0.1 M Fe+3: half-way E = E°(Sn), at 100 mL
// (2 x 0.139 + 0.732)/3; past it Fe+3/Fe+2 sets E = 0.732 + s log(excess
// / Fe+2): 50/100 at 150 mL, 1 at 200 mL.
TEST_F(RedoxCurve, TinByIron)
{
    storeExample(1);
    const RedoxTitrationRanges r = redoxTitrationRanges();
    EXPECT_FLOAT_EQ(r.maxx, 200);
    EXPECT_FLOAT_EQ(r.miny, 0);
    EXPECT_FLOAT_EQ(r.maxy, 1);
    expectReadings(
        "Sn+2 by Fe+3",
        {{50, 0.139}, {100, equivalence(2, 0.139, 1, 0.732)}, {150, 0.732 + s * std::log10(0.5)}, {200, 0.732}});
    // The same equivalence point on the fraction-titrated axis.
    imL = 0;
    EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 2);
    expectReadings("fraction titrated", {{1, equivalence(2, 0.139, 1, 0.732)}});
}

// U+4 by Ce+4 at pH 0: E = (2 x 0.334 + 1.44)/3 at 100 mL. A stray
// electron count in an oxidant row that is not in use changes nothing.
TEST_F(RedoxCurve, UraniumByCeriumIgnoresRowsNotInUse)
{
    for (const QString& stray : {QString(), QStringLiteral("3")}) {
        RedoxForm f = redoxr::example(2).form;
        f.rows[5].electrons = stray;
        redoxr::storeSeries(f, 1);
        EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 200) << "row 5 electrons '" << stray.toStdString() << "'";
        expectReadings("U+4 by Ce+4", {{100, equivalence(2, 0.334, 1, 1.44)}});
    }
}

// 50 mL of 0.1 M V+2 with 0.1 M MnO4- (5 e-, 10 mL per vanadium step):
// each step half-way at its E°, each intermediate equivalence halfway
// between neighbouring E°; at 30 mL [VO+2] = 3 [MnO4-] gives
// 6E = 1.001 + 5 x 1.507 - s log 3; at 35 mL MnO4-/Mn+2 = 0.5/3.
TEST_F(RedoxCurve, VanadiumByPermanganate)
{
    storeExample(3);
    const RedoxTitrationRanges r = redoxTitrationRanges();
    EXPECT_FLOAT_EQ(r.maxx, 40);
    EXPECT_FLOAT_EQ(r.miny, -0.5f);
    EXPECT_FLOAT_EQ(r.maxy, 2.0f);
    expectReadings("V+2 by MnO4-", {{5, -0.255},
                                    {10, equivalence(1, -0.255, 1, 0.337)},
                                    {15, 0.337},
                                    {20, equivalence(1, 0.337, 1, 1.001)},
                                    {25, 1.001},
                                    {30, (1.001 + 5 * 1.507 - s * std::log10(3.0)) / 6},
                                    {35, 1.507 + s / 5 * std::log10(0.5 / 3)}});
}

// 1 mmol MnO4- takes 3 mmol Fe+2 to MnO2 (30 mL) and 2 more to Mn+2
// (50 mL): half-way through each step E is that step's E°. At 30 mL
// [Mn+2] = 1.5 [MnO4-]: 5E = 2 x 1.230 + 3 x 1.692 + s log(2/3); at 50 mL
// 2 [MnO2] = 5 [Fe+2] in mmol: 3E = 2 x 1.230 + 0.771 + s log 2.5.
TEST_F(RedoxCurve, TwoStepOxidantInTheFlask)
{
    ior(1) = 1;
    redoxr::storeSeries(permanganateByIron(), 1);
    EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 70);
    expectReadings("MnO4- by Fe+2", {{15, 1.692},
                                     {40, 1.230},
                                     {30, (2 * 1.230 + 3 * 1.692 + s * std::log10(2.0 / 3)) / 5},
                                     {50, (2 * 1.230 + 0.771 + s * std::log10(2.5)) / 3}});
}

// 50 mL of 0.1 M Fe+2 with 0.1 M MnO4- over MnO2 and Mn+2: MnO4- takes 5
// electrons down to Mn+2, so equivalence is at 10 mL and the MnO4- beyond
// turns the Mn+2 into MnO2 up to 16.67 mL. The fraction titrated counts
// every electron of the titrant: 1 at 10 mL, 1.667 at 16.67 mL, and
// half-way (0.5, 5 mL) Fe+3 = Fe+2, E = 0.771 V (Nernst).
TEST_F(RedoxCurve, FractionTitratedCountsEveryElectronOfTheTitrant)
{
    RedoxForm f = permanganateByIron();
    f.oxidantConcentration = "0.1";
    redoxr::storeSeries(f, 1);
    ior(1) = 0;
    EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 50);
    const RedoxTitrationCurve inmL = redoxTitrationCurve(1, redoxTitrationRanges());
    EXPECT_NEAR(redoxPotentialAt(inmL, 5), 0.771, scanStep());
    imL = 0;
    EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 5);
    const RedoxTitrationCurve inFraction = redoxTitrationCurve(1, redoxTitrationRanges());
    EXPECT_NEAR(redoxPotentialAt(inFraction, 0.5), 0.771, scanStep());
    // The two axes read alike, 10 mL to one equivalent, jumps included.
    for (double x : {0.25, 0.9, 0.999, 1.0, 1.001, 1.2, 1.5, 1.667, 1.8, 3.0})
        EXPECT_NEAR(redoxPotentialAt(inFraction, x), redoxPotentialAt(inmL, 10 * x), 2 * scanStep()) << x;
}

// The worked examples whose titrant has one couple keep their axis. MnO4-
// titrated with V+2 (three couples up to VO2+): the V+2 added first goes
// all the way to VO2+, so the MnO4- is used up at 5/3 V per Mn, 83.33 mL,
// now x = 1; half-way (41.67 mL, x = 0.5) E = E°(MnO4-/Mn+2) = 1.507 V.
TEST_F(RedoxCurve, WorkedExamplesOnTheFractionAxis)
{
    imL = 0;
    for (int n = 1; n <= 3; ++n)
        for (Integer role : {0, 1}) {
            storeExample(n);
            ior(1) = role;
            if (n == 3 && role == 1)
                continue;
            EXPECT_EQ(redoxVolumeScale(1), 1.0) << n << " " << role;
        }
    storeExample(3);
    ior(1) = 1;
    EXPECT_EQ(redoxVolumeScale(1), 3.0);
    expectReadings("MnO4- by V+2, fraction titrated", {{0.5, 1.507}});
    imL = 1;
    expectReadings("MnO4- by V+2, mL", {{41.667, 1.507}});
}

// One analyte ladder of 1 to 3 couples, 0.4 V apart with 1, 2 and 3
// electrons, in the flask, titrated with a one-electron couple far off;
// no H+, pH 0. On the fraction axis x = 1 is the first equivalence point:
// for an oxidant the top couple is used up first, for a reductant its
// lowest. Half-way through a step E is that step's E°, and on both axes
// the curve is the same, 1 x to mL1 (50 mL of 0.02 M, titrant 0.1 M:
// mL1 = 50 x 0.02 x z1 / 0.1 with z1 the electrons of the first step).
TEST_F(RedoxCurve, FractionAxisIsOneAtTheFirstEquivalenceOfEitherAnalyte)
{
    const std::array<const char*, 3> electrons = {"1", "2", "3"};
    for (Integer role : {0, 1})
        for (int couples = 1; couples <= 3; ++couples) {
            RedoxForm f;
            f.reference = "0";
            f.initialmL = "50";
            std::vector<double> E0, z; // the analyte's couples in the order they react
            if (role == 1) {
                f.species = {"", "R", "R+", "", "", "", "", "", ""};
                f.rows[1] = {"1", "0", "0", "-0.4"};
                const std::array<const char*, 4> names = {"A", "B", "C", "D"};
                for (int k = 0; k <= couples; ++k)
                    f.species[static_cast<std::size_t>(5 + k)] = names[static_cast<std::size_t>(couples - k)];
                for (int k = 0; k < couples; ++k)
                    f.rows[static_cast<std::size_t>(4 + k)] = {electrons[static_cast<std::size_t>(k)], "0", "0",
                                                               QString::number(0.4 * (k + 1))};
                for (int k = couples - 1; k >= 0; --k) {
                    E0.push_back(0.4 * (k + 1));
                    z.push_back(k + 1);
                }
                f.oxidantConcentration = "0.02";
                f.reductantConcentration = "0.1";
            } else {
                f.species = {"", "A", "B", "C", "D", "O", "O-", "", ""};
                for (int k = couples + 1; k <= 3; ++k)
                    f.species[static_cast<std::size_t>(k + 1)].clear();
                for (int k = 0; k < couples; ++k) {
                    f.rows[static_cast<std::size_t>(1 + k)] = {electrons[static_cast<std::size_t>(k)], "0", "0",
                                                               QString::number(0.4 * k)};
                    E0.push_back(0.4 * k);
                    z.push_back(k + 1);
                }
                f.rows[4] = {"1", "0", "0", "1.6"};
                f.reductantConcentration = "0.02";
                f.oxidantConcentration = "0.1";
            }
            redoxr::storeSeries(f, 1);
            ior(1) = role;
            const double mL1 = 50 * 0.02 * z[0] / 0.1;
            const std::string what = (role == 1 ? "oxidant of " : "reductant of ") + std::to_string(couples);
            imL = 1;
            const RedoxTitrationCurve inmL = redoxTitrationCurve(1, redoxTitrationRanges());
            imL = 0;
            const RedoxTitrationCurve inFraction = redoxTitrationCurve(1, redoxTitrationRanges());
            EXPECT_NEAR(redoxPotentialAt(inFraction, 0.5), E0[0], 0.01) << what;
            if (couples > 1) {
                EXPECT_NEAR(redoxPotentialAt(inFraction, 1 + 0.5 * z[1] / z[0]), E0[1], 0.01) << what;
            }
            // The jump of the first equivalence lies at x = 1.
            EXPECT_GT(std::fabs(redoxPotentialAt(inFraction, 1.02) - redoxPotentialAt(inFraction, 0.98)), 0.1) << what;
            for (double x : {0.25, 0.5, 0.98, 1.02, 1.3})
                EXPECT_NEAR(redoxPotentialAt(inFraction, x), redoxPotentialAt(inmL, mL1 * x), 2 * scanStep())
                    << what << " at " << x;
        }
}

// Iron metal takes no part in the solution: Fe+2 by Ce+4 is half-way at
// 25 mL (E = 0.771) and at equivalence at 50 mL, (0.771 + 1.44)/2.
TEST_F(RedoxCurve, SolidReductantCountsFromItsFirstDissolvedSpecies)
{
    redoxr::storeSeries(solidIronByCerium(), 1);
    ASSERT_EQ(iMs(1), 1);
    EXPECT_FLOAT_EQ(redoxTitrationRanges().maxx, 100);
    expectReadings("Fe+2 by Ce+4 over Fe(s)", {{25, 0.771}, {50, equivalence(1, 0.771, 1, 1.44)}});
}

// Stacked by pH: U+4 + 2 H2O = UO2+2 + 4 H+ + 2 e- has E' = 0.334 - 2 s pH,
// so equivalence is (2 E' + 1.44)/3.
TEST_F(RedoxCurve, StackedByPhCopiesSeriesOne)
{
    itype = 40;
    storeExample(2);
    RecordingGraphics g;
    display30(g);
    ASSERT_EQ(no, 9);
    EXPECT_FLOAT_EQ(miny, -1.0f);
    EXPECT_FLOAT_EQ(maxy, 2.0f);
    for (Integer l = 1; l <= 9; ++l) {
        EXPECT_FLOAT_EQ(pH(l), static_cast<Single>(l - 1));
        EXPECT_EQ(nK(l), 1);
        EXPECT_FLOAT_EQ(ER(0, 1, l), 0.334f);
    }
    const RedoxTitrationRanges r = redoxTitrationRanges();
    for (const Integer phValue : {1, 4, 8}) {
        const double formal = 0.334 - 2 * s * phValue;
        EXPECT_NEAR(redoxPotentialAt(redoxTitrationCurve(phValue + 1, r), 100), equivalence(2, formal, 1, 1.44),
                    scanStep())
            << "pH " << phValue;
    }
    // Labels: "#.00" writes pH 0 without its leading zero.
    const QString text = g.allText();
    EXPECT_TRUE(text.contains(QStringLiteral("pH = 0.00  "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("pH = 8.00  ")));
    EXPECT_EQ(g.nonFinite(), 0);

    // A solid reductant stays solid in every stacked series.
    redoxr::storeSeries(solidIronByCerium(), 1);
    no = 1;
    display30(g);
    for (Integer l = 1; l <= 9; ++l)
        EXPECT_EQ(iMs(l), 1) << "series " << l;
    EXPECT_NEAR(potentialAt(1, 25), 0.771, scanStep());
}

// An oxidant typed at 7 V stretches the stacked range to -1..7.5 V. At the
// finest resolution (600 points a volt) the nine curves would scan 45,900
// potentials in each paint (a range typed at 100 V, 540,000); they scan
// 36,000 in wider steps instead, and still pass the equivalence point
// (2 E' + 7)/3 within one such step. The ordinary example keeps the
// resolution's own step.
TEST_F(RedoxCurve, FarTypedPotentialsWidenTheStepNotThePaint)
{
    itype = 40;
    ires = 4;
    storeExample(2);
    stackRedoxSeries();
    auto scanned = [](const RedoxTitrationRanges& r) {
        std::size_t points = 0;
        double step = 0;
        for (Integer l = 1; l <= 9; ++l)
            for (const RedoxTitrationChain& chain : redoxTitrationCurve(l, r).chains) {
                points += chain.size();
                if (chain.size() > 2)
                    step = chain[2].E - chain[1].E;
            }
        return std::pair{points, step};
    };
    EXPECT_NEAR(scanned(redoxTitrationRanges()).second, 1.0 / 600, 1e-9);

    for (Integer l = 1; l <= 9; ++l)
        ER(0, 4, l) = 7;
    const RedoxTitrationRanges r = redoxTitrationRanges();
    ASSERT_FLOAT_EQ(r.miny, -1.0f);
    ASSERT_FLOAT_EQ(r.maxy, 7.5f);
    const auto [points, step] = scanned(r);
    EXPECT_LE(points, 36000u + 9 * 2); // and the cuts at the x range's ends
    EXPECT_NEAR(step, 8.5 * 9 / 36000, 1e-9);
    for (const Integer phValue : {0, 4, 8}) {
        const double formal = 0.334 - 2 * s * phValue;
        EXPECT_NEAR(redoxPotentialAt(redoxTitrationCurve(phValue + 1, r), 100), equivalence(2, formal, 1, 7), step)
            << "pH " << phValue;
    }
}

// Type 34: the fractions of each ladder add up to 1 along the curve.
TEST_F(RedoxCurve, DistributionFractionsSumToOne)
{
    itype = 34;
    for (int number : {1, 3}) {
        storeExample(number);
        const RedoxTitrationCurve curve = redoxTitrationCurve(1, redoxTitrationRanges());
        ASSERT_FALSE(curve.chains.empty());
        for (const RedoxTitrationChain& chain : curve.chains)
            for (const RedoxTitrationPoint& pt : chain) {
                double reductant = 0, oxidant = 0;
                for (Integer k = 0; k <= nK(1); ++k)
                    reductant += pt.fraction[static_cast<std::size_t>(k)];
                for (Integer k = 0; k <= nK2(1); ++k)
                    oxidant += pt.fraction[static_cast<std::size_t>(4 + k)];
                ASSERT_NEAR(reductant, 1, 1e-9) << "example " << number << " at " << pt.x;
                ASSERT_NEAR(oxidant, 1, 1e-9) << "example " << number << " at " << pt.x;
            }
    }
}

// Type 34 colours a species' curve as its legend entry: with Fe(s) the
// legend gives Fe(s) kolor(0), Fe+2 kolor(1), Fe+3 kolor(2), Ce+3
// kolor(3), Ce+4 kolor(4); the solid has no curve.
TEST_F(RedoxCurve, DistributionColoursFollowTheLegend)
{
    itype = 34;
    redoxr::storeSeries(solidIronByCerium(), 1);
    RecordingGraphics g;
    display30(g);
    EXPECT_EQ(ibord, 3);
    const QStringList legend = {"Fe(s)", "Fe+2", "Fe+3", "Ce+3", "Ce+4"};
    for (int k = 0; k < legend.size(); ++k) {
        QString drawn;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Text && op.color == kolor(k))
                drawn += op.text;
        EXPECT_EQ(drawn, legend[k]) << "legend colour " << k;
    }
    // The first line of each colour, at the lowest potential: the reduced
    // forms Fe+2 and Ce+3 start near 1 (top of the box), Fe+3 and Ce+4
    // near 0; nothing is drawn in the solid's colour.
    auto firstLineY = [&](const QColor& c) {
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && op.color == c)
                return op.y;
        return std::nan("");
    };
    const double top = yh(0), bottom = yh(1), half = 0.5 * (bottom - top);
    EXPECT_TRUE(std::isnan(firstLineY(kolor(0))));
    EXPECT_NEAR(firstLineY(kolor(1)), top, half * 0.1);
    EXPECT_NEAR(firstLineY(kolor(2)), bottom, half * 0.1);
    EXPECT_NEAR(firstLineY(kolor(3)), top, half * 0.1);
    EXPECT_NEAR(firstLineY(kolor(4)), bottom, half * 0.1);
}

// Series that give no finite value stay out of the ranges and draw
// nothing; the others draw as before; nothing non-finite reaches the
// drawing context and nothing hangs.
TEST_F(RedoxCurve, InputThatGivesNoCurve)
{
    const struct {
        const char* what;
        void (*spoil)(RedoxForm&);
    } cases[] = {
        {"no electrons in the reductant row", [](RedoxForm& f) { f.rows[1].electrons = "0"; }},
        {"no electrons in the oxidant row", [](RedoxForm& f) { f.rows[4].electrons = ""; }},
        {"an empty form", [](RedoxForm& f) { f = RedoxForm{}; }},
        {"a potential beyond any chemistry", [](RedoxForm& f) { f.rows[4].potential = "1e30"; }},
        {"a reference electrode beyond any chemistry", [](RedoxForm& f) { f.reference = "1e30"; }},
        {"no oxidant couple", [](RedoxForm& f) { f.species[6] = ""; }},
        {"no initial volume", [](RedoxForm& f) { f.initialmL = "0"; }},
        {"a volume scale beyond 32 bits",
         [](RedoxForm& f) {
             f.initialmL = "3e38";
             f.oxidantConcentration = "1e-30";
         }},
    };
    for (const auto& c : cases) {
        for (const Integer type : {33, 34, 40}) {
            plottest::plotDefaults();
            itype = type;
            imL = 1;
            no = 2;
            storeExample(1, 1);
            RedoxForm spoilt = redoxr::example(1).form;
            c.spoil(spoilt);
            redoxr::storeSeries(spoilt, 2);
            RecordingGraphics g;
            display30(g);
            EXPECT_EQ(g.nonFinite(), 0) << c.what << ", type " << type;
            if (type == 40)
                continue;
            EXPECT_FLOAT_EQ(maxx, 200) << c.what;
            EXPECT_NEAR(potentialAt(1, 100), equivalence(2, 0.139, 1, 0.732), scanStep()) << c.what;
        }
    }

    // With every series left out the x range is empty: the frame alone.
    plottest::plotDefaults();
    itype = 33;
    imL = 1;
    RedoxForm empty;
    redoxr::storeSeries(empty, 1);
    RecordingGraphics g;
    display30(g);
    EXPECT_FLOAT_EQ(maxx, 0);
    EXPECT_EQ(g.nonFinite(), 0);
    EXPECT_FALSE(g.ops().empty());
}

// Twenty overlay series each get their own volume scale and curve.
TEST_F(RedoxCurve, TwentySeries)
{
    no = 20;
    for (Integer k = 1; k <= 20; ++k) {
        RedoxForm f = redoxr::example(1).form;
        // 20 mL down to 1 mL of analyte: equivalence at 2 x the volume.
        f.initialmL = QString::number(21 - k);
        redoxr::storeSeries(f, k);
    }
    RecordingGraphics g;
    display30(g);
    EXPECT_FLOAT_EQ(maxx, 80);
    for (Integer k = 1; k <= 20; ++k)
        EXPECT_NEAR(potentialAt(k, 2.0 * static_cast<double>(21 - k)), equivalence(2, 0.139, 1, 0.732), scanStep())
            << "series " << k;
}
