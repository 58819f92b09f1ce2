// The pMetal titrations (types 13, 14, 19): curves against known
// equivalence points and closed forms, their ranges, the stacked series,
// and input that must not break them.
#include <cmath>
#include <limits>

#include "metalfixture.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/metalligand.h"
#include "tests/plot/windowplot.h"

using namespace Module1;
using namespace metaltest;

namespace {

class MetalTitration : public MetalPlotTest {};

// pM of the drawn curve at x, interpolated between its points.
double curvepMAt(const MetalTitrationCurve& curve, double x)
{
    for (const MetalTitrationChain& chain : curve.chains)
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const MetalTitrationPoint& a = chain[k - 1];
            const MetalTitrationPoint& b = chain[k];
            if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x)
                return a.pM + (x - a.x) / (b.x - a.x) * (b.pM - a.pM);
        }
    return std::nan("");
}

int curveLines(const RecordingGraphics& g, const QColor& colour)
{
    int n = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == colour && op.penSize == 2.0)
            ++n;
    return n;
}

// How far across the canvas the lines of a curve in this colour reach.
double curveSpan(const RecordingGraphics& g, const QColor& colour)
{
    double lo = 1e9, hi = -1e9;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == colour && op.penSize == 2.0) {
            lo = std::min({lo, op.x, op.x2});
            hi = std::max({hi, op.x, op.x2});
        }
    return hi - lo;
}

} // namespace

// 50 mL of 0.1 M Co2+ with 0.1 M EDTA, log K 16.45: at equivalence
// [Co2+] = [Y4-] = sqrt(C/K) with C = 0.05 M after dilution, so
// pCo = (log K + pC)/2 = (16.45 + 1.301)/2 = 8.876. Half-way, half the
// cobalt is free in 75 mL: pCo = -log(0.05 x 50/75) = 1.477; at twice the
// equivalence volume [Y]/[CoY] = 1, so pCo = log K.
TEST_F(MetalTitration, CobaltWithEdtaAtTheEquivalencePoint)
{
    cobaltEdta(1);
    const struct {
        double phi, pCo;
    } cases[] = {{0.5, -std::log10(0.05 / 1.5)}, {1, 8.876}, {2, 16.45}};
    for (const auto& c : cases) {
        imL = 0;
        EXPECT_NEAR(pMetalAtTitrant(c.phi, 1), c.pCo, 0.001) << "fraction titrated " << c.phi;
        imL = 1;
        EXPECT_NEAR(pMetalAtTitrant(50 * c.phi, 1), c.pCo, 0.001) << "mL " << 50 * c.phi;
    }

    imL = 0;
    EXPECT_FLOAT_EQ(metalTitrationRange(), 2.0f);
    // End pM 16.45 + 2, in steps of 5.
    EXPECT_FLOAT_EQ(pMetalRange(), 20.0f);
    const MetalTitrationCurve curve = metalTitrationCurve(1, 2);
    ASSERT_FALSE(curve.chains.empty());
    EXPECT_NEAR(curvepMAt(curve, 0.5), 1.477, 0.01);
    EXPECT_NEAR(curvepMAt(curve, 1.9), 16.45 + std::log10(0.9), 0.01);
    imL = 1;
    EXPECT_FLOAT_EQ(metalTitrationRange(), 100.0f);
    EXPECT_FLOAT_EQ(pMetalRange(), 20.0f) << "estimated on the fraction-titrated scale";
}

// A 1:1 complex, Kf 1e8, CM = CL = 0.01 M: half-way [M] = 0.005/1.5 M
// (2.477); at equivalence [M]^2 = 0.005/1e8 (5.151); with twice the ligand
// [L] = [ML], so [M] = 1/Kf (8.000).
TEST_F(MetalTitration, OneToOneComplexAgainstTheClosedForm)
{
    oneToOne(1);
    const struct {
        double phi, pM;
    } cases[] = {{0.5, 2.477}, {1, 5.151}, {2, 8.000}};
    for (const auto& c : cases)
        EXPECT_NEAR(pMetalAtTitrant(c.phi, 1), c.pM, 0.001) << "fraction titrated " << c.phi;
    const MetalTitrationCurve curve = metalTitrationCurve(1, 2);
    EXPECT_NEAR(curvepMAt(curve, 0.5), 2.477, 0.01);
    EXPECT_NEAR(curvepMAt(curve, 1.0), 5.151, 0.15) << "the curve is steepest here";
}

// The drawn curve lies within the x range, enters exactly at its right
// edge and falls towards x = 0 (pM of the undiluted metal) as [L] falls.
TEST_F(MetalTitration, CurveEntersAtTheRightEdge)
{
    copperAmmonia(1);
    EXPECT_FLOAT_EQ(metalTitrationRange(), 5.0f);
    const MetalTitrationCurve curve = metalTitrationCurve(1, 5);
    ASSERT_EQ(curve.chains.size(), 1u);
    const MetalTitrationChain& chain = curve.chains[0];
    EXPECT_DOUBLE_EQ(chain.front().x, 5.0);
    EXPECT_NEAR(chain.front().pM, pMetalAtTitrant(5, 1), 0.05);
    EXPECT_NEAR(chain.back().pM, 2.0, 1e-3) << "0.01 M metal, no ligand";
    EXPECT_NEAR(chain.back().x, 0.0, 1e-6);
    for (std::size_t k = 1; k < chain.size(); ++k) {
        EXPECT_LE(chain[k].x, chain[k - 1].x);
        EXPECT_GE(chain[k].x, 0.0);
        double sum = 0;
        for (double f : chain[k].fraction)
            sum += f;
        EXPECT_NEAR(sum, 1.0, 1e-9);
    }

    // A step just past the asymptote that already lands inside the range
    // (much less ligand than metal, weak complex): the curve still starts
    // at the right edge, from the point solved there.
    complexes(1, {1.0}, 1.0f, 0.001f);
    const MetalTitrationCurve weak = metalTitrationCurve(1, 2);
    ASSERT_FALSE(weak.chains.empty());
    EXPECT_DOUBLE_EQ(weak.chains[0].front().x, 2.0);
    EXPECT_NEAR(weak.chains[0].front().pM, pMetalAtTitrant(2, 1), 1e-9);
}

// Ranges: two steps give a fraction-titrated axis of 0 to 3; in mL, 50 mL
// of 0.01 M metal with 0.1 M ligand and two steps, 0 to 15 mL.
TEST_F(MetalTitration, RangesInBothUnits)
{
    complexes(1, {5, 4}, 0.01f, 0.1f);
    itype = 13;
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_FLOAT_EQ(maxx, 3.0f);
    EXPECT_FLOAT_EQ(minx, 0.0f);
    EXPECT_FLOAT_EQ(miny, 0.0f);
    EXPECT_TRUE(g.allText().contains(QStringLiteral("pM")));
    imL = 1;
    g.clear();
    display10(g);
    EXPECT_FLOAT_EQ(maxx, 15.0f);
    EXPECT_TRUE(g.allText().contains(QStringLiteral("mL")));
    iscale = 1;
    complexes(1, {1}, 0.01f, 0.1f);
    EXPECT_FLOAT_EQ(pMetalRange(), 5.0f) << "the smallest range after a double click";
}

// The y range comes from the data being drawn, not from a formation
// function left in the model by an earlier computation: two paints of the
// same data are the same, whatever was computed in between.
TEST_F(MetalTitration, RangeComesFromTheCurrentData)
{
    cobaltEdta(1);
    itype = 13;
    RecordingGraphics first(1024, 768);
    display10(first);
    const Single firstTop = maxy;
    for (Single leftover : {0.0f, 1.0f, 99.0f}) {
        nL(1) = leftover;
        delta(1e-30f, 1);
        nL(1) = leftover;
        RecordingGraphics again(1024, 768);
        display10(again);
        EXPECT_FLOAT_EQ(maxy, firstTop) << leftover;
        ASSERT_EQ(again.ops().size(), first.ops().size());
        for (std::size_t k = 0; k < first.ops().size(); ++k)
            ASSERT_EQ(again.ops()[k].y, first.ops()[k].y) << "op " << k;
    }
    EXPECT_FLOAT_EQ(firstTop, 20.0f);
}

// A series with no metal, no ligand titrant, no free ligand (aN 0) or, in
// mL, no initial volume cannot be titrated: it stays out of both ranges
// and draws nothing; with none left only the frame is drawn.
TEST_F(MetalTitration, UntitratableSeriesStayOutOfTheRanges)
{
    no = 2;
    cobaltEdta(1);
    complexes(2, {5, 4}, 0.01f, 0.1f);
    imL = 1;
    EXPECT_FLOAT_EQ(metalTitrationRange(), 100.0f);
    const struct {
        Single* value;
        Single bad;
    } spoilers[] = {{&CL(1), 0}, {&CM(1), 0}, {&aN(1), 0}, {&mL(1), 0}, {&CL(1), -0.1f}};
    for (const auto& sp : spoilers) {
        cobaltEdta(1);
        *sp.value = sp.bad;
        EXPECT_FALSE(metalTitratable(1));
        EXPECT_FLOAT_EQ(metalTitrationRange(), 15.0f);
        EXPECT_FLOAT_EQ(metalFractionRange(), 3.0f);
    }
    imL = 0;
    mL(1) = 0;
    cobaltEdta(1);
    mL(1) = 0;
    EXPECT_TRUE(metalTitratable(1)) << "the volume does not enter the fraction titrated";

    CL(1) = 0;
    CL(2) = 0;
    imL = 1;
    for (Integer type : {13, 14, 19}) {
        itype = type;
        no = 2;
        RecordingGraphics g(1024, 768);
        EXPECT_NO_THROW(display10(g));
        EXPECT_EQ(g.nonFinite(), 0);
        if (type == 19)
            continue; // the stacked series bring their own concentrations
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line) {
                EXPECT_DOUBLE_EQ(op.penSize, 1.0) << "only the frame and ticks, type " << type;
            }
    }
}

// Type 19: fifteen copies of series 1, metal and ligand stepped down by
// half decades from 1 M to 1e-7 M, each labelled with its concentration,
// labels stacking upwards from the bottom right corner.
TEST_F(MetalTitration, StackedTitrationWritesFifteenSeries)
{
    copperAmmonia(1);
    F0prime(1) = 2;
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    chargeL(1) = -1;
    mL(1) = 25;
    no = 3;
    stackMetalSeries();
    EXPECT_EQ(no, 15);
    EXPECT_EQ(CL(1), 1.0f);
    EXPECT_NEAR(CL(15), 1e-7, 1e-13);
    for (Integer l = 1; l <= 15; ++l) {
        EXPECT_EQ(CM(l), CL(l));
        EXPECT_NEAR(static_cast<double>(CL(l)), std::pow(10.0, (1.0 - static_cast<double>(l)) / 2.0),
                    1e-6 * static_cast<double>(CL(l)));
        EXPECT_EQ(nK(l), 4);
        EXPECT_EQ(Kf(3, l), std::pow(10.0, 2.80));
        EXPECT_EQ(F0prime(l), 2.0);
        EXPECT_EQ(iDavies(l), 1);
        EXPECT_EQ(ionicstrength(l), 0.1f);
        EXPECT_EQ(chargeL(l), -1);
        EXPECT_EQ(mL(l), 25.0f);
        if (l > 1) {
            EXPECT_NEAR(std::log10(CL(l - 1)) - std::log10(CL(l)), 0.5, 1e-6) << l;
        }
    }

    plotDefaults();
    copperAmmonia(1);
    itype = 19;
    no = 1;
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_EQ(no, 15);
    std::vector<DrawOp> labels;
    for (const DrawOp& op : g.texts())
        if (op.text.endsWith(QStringLiteral(" M   ")))
            labels.push_back(op);
    ASSERT_EQ(labels.size(), 15u);
    EXPECT_EQ(labels.front().text, QStringLiteral("1.00e+0 M   "));
    EXPECT_EQ(labels[1].text, QStringLiteral("3.16e-1 M   "));
    EXPECT_EQ(labels.back().text, QStringLiteral("1.00e-7 M   "));
    for (std::size_t k = 1; k < labels.size(); ++k)
        EXPECT_LT(labels[k].y, labels[k - 1].y) << "series 1 lowest";
    // Every series draws its whole curve across the box (a straight run
    // of points is one segment: a handful of segments may be all of it).
    for (Integer s = 1; s <= 15; ++s) {
        EXPECT_GT(curveLines(g, kolor(s - 1)), 5) << "series " << s;
        EXPECT_GT(curveSpan(g, kolor(s - 1)), 0.9 * static_cast<double>(xw(1) - xw(0))) << "series " << s;
    }
}

// Type 14: the titration curve in its series colour, the species of every
// series over the same points in kolor(0..n) on the full box height, the
// right-hand reserve widened while it draws and put back after.
TEST_F(MetalTitration, TitrationWithItsDistribution)
{
    no = 2;
    copperAmmonia(1);
    oneToOne(2);
    F0prime(2) = 3;
    itype = 14;
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_EQ(ibord, 3);
    EXPECT_GT(curveLines(g, kolor(0)), 100);
    EXPECT_GT(curveLines(g, kolor(4)), 50) << "Cu(NH3)4 of series 1";
    // Both series' titration curves, in their series colours kolor(0), kolor(1);
    // series 2 draws its other-ligand curve in near-black.
    EXPECT_GT(curveLines(g, nearBlack()), 50);
    // The fraction scale of the widened border, at the right.
    EXPECT_TRUE(g.allText().contains(QStringLiteral(" 0.5")));
    // The species curves lie on the box, 0 to 1.
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == kolor(4)) {
            EXPECT_GE(op.y, yh(0) - 1e-3);
            EXPECT_LE(op.y, yh(1) + 1e-3);
        }
}

// The indicator band lies under the curves when it is on; the curve stays
// inside the box: pM above the y range leaves through the top edge.
TEST_F(MetalTitration, BandUnderTheCurveAndCurveInsideTheBox)
{
    cobaltEdta(1);
    itype = 13;
    ind = 1;
    RecordingGraphics g(1024, 768);
    display10(g);
    ASSERT_FALSE(g.ops().empty());
    std::size_t band = g.ops().size(), firstCurve = g.ops().size();
    for (std::size_t k = 0; k < g.ops().size(); ++k) {
        const DrawOp& op = g.ops()[k];
        if (op.kind == DrawOp::FillRect && band == g.ops().size())
            band = k;
        if (op.kind == DrawOp::Line && op.penSize == 2.0 && firstCurve == g.ops().size())
            firstCurve = k;
    }
    EXPECT_LT(band, firstCurve);

    // A complex whose end pM (30.2) lies above a range that rounds down
    // (30): nothing is drawn above the box.
    plotDefaults();
    complexes(1, {30.2}, 0.1f, 0.1f);
    itype = 13;
    g.clear();
    display10(g);
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.penSize == 2.0) {
            EXPECT_GE(op.y, yh(0) - 1e-3);
            EXPECT_GE(op.y2, yh(0) - 1e-3);
            EXPECT_LE(op.y, yh(1) + 1e-3);
        }
}

// No input makes a metal-ligand plot hand a non-finite coordinate to the
// drawing context, throw, or run without end.
TEST_F(MetalTitration, HostileInputDrawsOnlyFinitePoints)
{
    const auto hostile = [](Integer variant) {
        plotDefaults();
        no = 2;
        copperAmmonia(1);
        cobaltEdta(2);
        switch (variant) {
        case 0:
            Kf(1, 1) = std::numeric_limits<double>::infinity();
            Kf(2, 2) = std::numeric_limits<double>::quiet_NaN();
            break;
        case 1:
            CM(1) = 3e38f;
            CL(1) = 1e-38f;
            mL(1) = 3e38f;
            aN(2) = 1e-38f;
            break;
        case 2:
            nK(1) = 99;
            no = 25;
            ires = 99;
            break;
        case 3:
            CM(1) = -1;
            CL(2) = -1;
            aN(1) = -2;
            F0prime(2) = -5;
            break;
        case 4:
            Kf(1, 1) = 1e300;
            Kf(2, 1) = 1e300;
            F0prime(2) = 1e300;
            break;
        default:
            iDavies(1) = 1;
            ionicstrength(1) = -5;
            chargeM(2) = 40;
            iDavies(2) = 1;
            break;
        }
    };
    for (Integer variant = 0; variant <= 5; ++variant) {
        for (Integer type = 11; type <= 19; ++type) {
            for (Integer options = 0; options < 2; ++options) {
                hostile(variant);
                itype = type;
                imL = options;
                iscale = options;
                ind = 1 + options;
                RecordingGraphics g(1024, 768);
                EXPECT_NO_THROW(display10(g)) << "variant " << variant << " type " << type;
                EXPECT_EQ(g.nonFinite(), 0) << "variant " << variant << " type " << type;
                EXPECT_TRUE(std::isfinite(maxx) && std::isfinite(maxy)) << "variant " << variant << " type " << type;
                EXPECT_EQ(ibord, 3);
            }
        }
    }
}

namespace {

class StackedLabels : public plottest::WindowPlotTest {};

} // namespace

// The stacked pMetal titration of example 3, as the user opens it: every
// concentration label is there, in its curve's colour, and no curve runs
// through any of them.
TEST_F(StackedLabels, NoCurveCrossesAConcentrationLabel)
{
    command("StackedTitrateKf");
    example(3);
    ASSERT_EQ(itype, 19);
    auto g = paint();
    g->keep(QStringLiteral("stacked_pmetal_example3"));
    std::vector<plottest::InkText> labels;
    for (const plottest::InkText& t : g->inks())
        if (t.text.endsWith(QStringLiteral(" M")))
            labels.push_back(t);
    EXPECT_EQ(labels.size(), 15u);
    for (const plottest::InkText& t : labels)
        for (const DrawOp& op : g->ops()) {
            if (op.kind != DrawOp::Line || op.color == nearBlack() || op.color == QColor(Qt::black))
                continue;
            double x1 = op.x, y1 = op.y, x2 = op.x2, y2 = op.y2;
            EXPECT_FALSE(clipSegment(x1, y1, x2, y2, t.box.left(), t.box.top(), t.box.right(), t.box.bottom()))
                << t.text.toStdString() << " crossed by a line from (" << op.x << ", " << op.y << ")";
        }
}
