// The acid-base curves as data, checked against textbook chemistry.
#include <cmath>

#include "platform/testing/recordinggraphics.h"
#include "plot/acidbase.h"
#include "plotfixture.h"

using namespace Module1;
using namespace plottest;

namespace {

class AcidBase : public PlotTest {};

double pHof(double h)
{
    return -std::log10(h);
}

// The pH of a chain's point nearest to titrant x, interpolated linearly.
double curvepHAt(const TitrationCurve& curve, double x)
{
    for (const TitrationChain& chain : curve.chains)
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const TitrationPoint& a = chain[k - 1];
            const TitrationPoint& b = chain[k];
            if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x)
                return a.pH + (x - a.x) / (b.x - a.x) * (b.pH - a.pH);
        }
    return std::nan("");
}

} // namespace

// Acetic acid, 0.1 M in 50 mL, with 0.1 M NaOH (Harris, Quantitative
// Chemical Analysis): weak acid, buffer at pKa, acetate at equivalence,
// excess base after it; the same in both x units.
TEST_F(AcidBase, AceticAcidTitratedWithStrongBase)
{
    acetic(1);
    const struct {
        double phi, pH;
    } cases[] = {{0, 2.881}, {0.5, 4.757}, {1, 8.728}, {1.5, 12.301}, {2, 12.523}};
    for (const auto& c : cases) {
        imL = 0;
        EXPECT_NEAR(pHAtTitrant(c.phi, 1), c.pH, 0.002) << "fraction titrated " << c.phi;
        imL = 1;
        EXPECT_NEAR(pHAtTitrant(c.phi * 50, 1), c.pH, 0.002) << "mL " << c.phi * 50;
    }

    // The drawn curve passes through the same points.
    imL = 0;
    EXPECT_FLOAT_EQ(titrationRange(), 2.0f);
    const TitrationCurve curve = titrationCurve(1, titrationRange());
    ASSERT_FALSE(curve.chains.empty());
    EXPECT_NEAR(curvepHAt(curve, 0.5), 4.757, 0.01);
    EXPECT_NEAR(curvepHAt(curve, 1.5), 12.301, 0.01);
    for (const TitrationChain& chain : curve.chains)
        for (std::size_t k = 0; k < chain.size(); ++k) {
            EXPECT_GE(chain[k].x, 0.0);
            EXPECT_LE(chain[k].x, 2.0);
            if (k > 0) {
                EXPECT_GE(chain[k].x, chain[k - 1].x) << "titrant rises with pH";
            }
        }

    imL = 1;
    EXPECT_FLOAT_EQ(titrationRange(), 100.0f);
}

// Ethylenediamine (pKa 6.848, 9.928) titrated with 0.1 M HCl: the half
// points sit at the pKa values, the first equivalence at their mean, the
// second at the weak acid H2en2+ diluted to 1/30 M.
TEST_F(AcidBase, EthylenediamineTitratedWithStrongAcid)
{
    ethylenediamine(1);
    const struct {
        double phi, pH;
    } cases[] = {{0.5, 9.927}, {1, 8.388}, {2, 4.163}};
    for (const auto& c : cases)
        EXPECT_NEAR(pHAtTitrant(c.phi, 1), c.pH, 0.002) << "fraction titrated " << c.phi;
    EXPECT_FLOAT_EQ(titrationRange(), 3.0f);
    EXPECT_NEAR(curvepHAt(titrationCurve(1, 3), 1.0), 8.388, 0.02);
}

// A strong acid (pKa 1.0), 0.1 M, with 0.1 M NaOH: at equivalence 0.05 M
// A-, and the proton balance h + 0.05 h / (h + 0.1) = Kw / h gives
// h = 8.165e-8, pH 7.088 (PHREEQC 7.0883). Close to equivalence the
// protons lost differ from 1 by less than a 32-bit step.
TEST_F(AcidBase, StrongAcidEquivalencePointInSixtyFourBits)
{
    solution(1, {0.1f}, 0, 1);
    for (Integer mode : {0, 1}) {
        imL = mode;
        mL(1) = 50;
        EXPECT_NEAR(pHAtTitrant(mode == 1 ? 50.0 : 1.0, 1), 7.088, 0.0005) << mode;
    }
}

// beta = ln 10 (C Ka H/(Ka + H)^2 + H + Kw/H); at pH = pKa the acid term is
// C/4: 2.3026 x 0.025 = 0.0576 for 0.1 M acetic acid.
TEST_F(AcidBase, BufferCapacityPeaksAtThePKa)
{
    acetic(1);
    davies(1);
    EXPECT_NEAR(bufferCapacity(std::pow(10.0, -4.757), 0.1, 1), 0.0576, 0.0001);
    // Pure water at pH 7: ln 10 x 2e-7.
    EXPECT_NEAR(bufferCapacity(1e-7, 0.0, 1), 4.6052e-7, 1e-11);

    const Curve beta = bufferCapacityCurve(1);
    ASSERT_EQ(beta.size(), 113u);
    // Least buffering between the acid's region and the base's: near pH 8.9.
    double least = 1, leastpH = 0;
    for (const CurvePoint& p : beta)
        if (p.x > 5 && p.x < 12 && p.y < least) {
            least = p.y;
            leastpH = p.x;
        }
    EXPECT_NEAR(leastpH, 8.9, 0.3);
}

// Fractions from the closed form: equal at each pKa, one species alone far
// from them; 113 points from pH 0 to 14 at the default resolution.
TEST_F(AcidBase, DistributionFollowsTheClosedForm)
{
    phosphoric(1);
    itype = 1;
    const auto data = distributionCurves(0);
    ASSERT_EQ(data.size(), 1u);
    ASSERT_EQ(data[0].species.size(), 4u);
    const Curve& h3 = data[0].species[0];
    const Curve& h2 = data[0].species[1];
    ASSERT_EQ(h3.size(), 113u);
    EXPECT_DOUBLE_EQ(h3.front().x, 0.0);
    EXPECT_DOUBLE_EQ(h3[1].x, 0.125);
    EXPECT_DOUBLE_EQ(h3.back().x, 14.0);
    for (std::size_t k = 0; k < h3.size(); ++k) {
        const double h = std::pow(10.0, -h3[k].x);
        const double k1 = 7.1e-3, k2 = 6.3e-8, k3 = 4.5e-13;
        const double d = h * h * h + k1 * h * h + k1 * k2 * h + k1 * k2 * k3;
        EXPECT_NEAR(h3[k].y, h * h * h / d, 1e-6);
        EXPECT_NEAR(h2[k].y, k1 * h * h / d, 1e-6);
    }
    // After a double click the scale starts at pH -1: 121 points.
    EXPECT_EQ(distributionCurves(-1)[0].species[0].size(), 121u);
}

// log C of each species: log(C a_j); pKw in concentrations with the
// activity coefficients of the series.
TEST_F(AcidBase, LogConcentrationAndWaterLine)
{
    acetic(1);
    itype = 2;
    auto data = logConcentrationCurves();
    const Curve& acid = data[0].species[0];
    const Curve& base = data[0].species[1];
    // pH 2: acid nearly all undissociated; acetate 10^(2 - 4.757) of it.
    EXPECT_NEAR(acid[16].y, -1.0, 0.001);
    EXPECT_NEAR(base[16].y, -1.0 + (2 - 4.757), 0.002);
    EXPECT_NEAR(data[0].pKw, 14.0, 1e-9);

    // Davies at I = 0.1: f(1) = 0.7807, so pKw' = 14 + 2 log f(1) = 13.785.
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    data = logConcentrationCurves();
    EXPECT_NEAR(data[0].pKw, 13.785, 0.001);
}

// The stacked titration: fifteen copies of series 1 half a decade apart,
// 10^0.5 down to 10^-6.5 mol/L, titrant equal to analyte.
TEST_F(AcidBase, StackedTitrationWritesFifteenSeries)
{
    acetic(1);
    Ka(1, 1) = 1.75e-5f;
    ab(1) = -1;
    no = 3;
    stackSeries();
    EXPECT_EQ(no, 15);
    EXPECT_NEAR(C(1), std::sqrt(10.0), 1e-5);
    EXPECT_NEAR(C(15), std::pow(10.0, -6.5), 1e-12);
    for (Integer s = 1; s <= 15; ++s) {
        EXPECT_EQ(B(s), C(s));
        EXPECT_EQ(Ka(1, s), 1.75e-5f);
        EXPECT_EQ(ab(s), -1);
        EXPECT_EQ(mL(s), 50.0f);
        if (s > 1) {
            EXPECT_NEAR(std::log10(C(s - 1)) - std::log10(C(s)), 0.5, 1e-6) << s;
        }
    }

    // Drawn: fifteen legends, bottom right upwards for a base titrant.
    ab(1) = 1;
    itype = 9;
    no = 1;
    RecordingGraphics g(1024, 768);
    display(g);
    std::vector<double> ys;
    for (const DrawOp& op : g.texts())
        if (op.text.endsWith(QStringLiteral(" M   ")))
            ys.push_back(op.y);
    ASSERT_EQ(ys.size(), 15u);
    EXPECT_LT(ys.front(), ys.back()) << "series 1 highest";
    EXPECT_TRUE(g.allText().contains(QStringLiteral("3.16e+0 M   ")));
}

// A strong acid titrated with more strong acid only dilutes:
// [H+] = (C + B r)/(1 + r), r = titrant volume / initial volume.
TEST_F(AcidBase, StrongAnalyteWithTitrantOfItsOwnKind)
{
    // 0.1 M HCl, 50 mL, titrated with 0.01 M HCl.
    nK(1) = 0;
    counter(1) = -1;
    chargeH(1) = 0;
    ab(1) = -1;
    C(1) = 0.1f;
    B(1) = 0.01f;
    mL(1) = 50;
    Kw(1) = 1e-14;
    ASSERT_TRUE(sameKindStrong(1));
    for (Integer mode : {0, 1}) {
        imL = mode;
        // 50 mL added (r = 1): (0.1 + 0.01)/2 = 0.055 M.
        EXPECT_NEAR(pHAtTitrant(mode == 1 ? 50.0 : 0.1, 1), pHof(0.055), 0.001);
        // The range's end, two equivalents (r = 20): 0.3/21 M.
        const Single range = titrationRange();
        const TitrationCurve curve = titrationCurve(1, range);
        ASSERT_EQ(curve.chains.size(), 1u);
        EXPECT_NEAR(curve.chains[0].back().x, range, 1e-4);
        EXPECT_NEAR(curve.chains[0].front().pH, 1.0, 0.001);
        EXPECT_NEAR(curve.chains[0].back().pH, pHof(0.3 / 21), 0.001) << "mode " << mode;
    }
    // NaOH with NaOH: the same excess as hydroxide.
    counter(1) = 1;
    ab(1) = 1;
    imL = 0;
    ASSERT_TRUE(sameKindStrong(1));
    EXPECT_NEAR(pHAtTitrant(0.1, 1), 14 - pHof(0.055), 0.001);
}

// With activity corrections the water term uses Kw/f(1)^2, as the
// distribution and the pH solve do: excess base after HCl + NaOH at I = 0.1
// gives [OH-] = 1/30 M and [H+] = Kw/(f(1)^2 [OH-]).
TEST_F(AcidBase, TitrationUsesTheCorrectedWaterProduct)
{
    nK(1) = 0;
    counter(1) = -1;
    ab(1) = 1;
    C(1) = B(1) = 0.1f;
    mL(1) = 50;
    Kw(1) = 1e-14;
    EXPECT_NEAR(pHAtTitrant(2, 1), 14 - pHof(0.1 / 3), 0.002);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    const double f1 = std::pow(10.0, -(0.51 * std::sqrt(0.1) / (1 + std::sqrt(0.1)) - 0.15 * 0.1));
    EXPECT_NEAR(pHAtTitrant(2, 1), pHof(1e-14 / (f1 * f1) / (0.1 / 3)), 0.002);
}

// Along a titration in mL the buffer capacity is that of the diluted
// analyte, C mL/(mL + x), whatever the titrant's strength: with 0.2 M base
// half-way (12.5 mL) an acetate buffer of 5 mmol in 62.5 mL, 0.08 M, whose
// beta at pH = pKa is ln 10 x 0.08/4 = 0.0461.
TEST_F(AcidBase, BufferCapacityAlongATitrationIsDiluted)
{
    acetic(1);
    B(1) = 0.2f;
    imL = 1;
    EXPECT_NEAR(analyteInSolution(12.5, 1), 0.08, 1e-7);
    EXPECT_NEAR(analyteInSolution(0, 1), 0.1, 1e-7);
    const TitrationCurve curve = titrationCurve(1, titrationRange());
    bool found = false;
    for (const TitrationChain& chain : curve.chains)
        for (const TitrationPoint& p : chain)
            if (std::fabs(p.pH - 4.75) < 1e-9) {
                found = true;
                EXPECT_NEAR(p.x, 12.5, 0.2);
                EXPECT_NEAR(p.beta, 0.0461, 0.0004);
            }
    EXPECT_TRUE(found);
    // Without dilution (fraction titrated) the analyte stays at C.
    imL = 0;
    EXPECT_NEAR(analyteInSolution(0.5, 1), 0.1, 1e-7);
}

// A series that cannot be titrated (no titrant, or no volume in the mL
// mode) stays out of the range; with none left the plot is its frame.
TEST_F(AcidBase, UntitratableSeriesStayOutOfTheRange)
{
    acetic(1);
    phosphoric(2);
    no = 2;
    imL = 1;
    EXPECT_FLOAT_EQ(titrationRange(), 200.0f);
    B(2) = 0;
    EXPECT_FLOAT_EQ(titrationRange(), 100.0f);
    B(2) = -0.1f;
    EXPECT_FLOAT_EQ(titrationRange(), 100.0f);
    mL(1) = 0;
    EXPECT_FLOAT_EQ(titrationRange(), 0.0f);
    imL = 0;
    EXPECT_FLOAT_EQ(titrationRange(), 2.0f) << "the volume does not enter the fraction titrated";

    imL = 1;
    itype = 3;
    RecordingGraphics g(1024, 768);
    display(g);
    EXPECT_EQ(g.nonFinite(), 0);
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line) {
            EXPECT_DOUBLE_EQ(op.penSize, 1.0) << "only the frame and ticks, drawn with the half pen";
        }
}

// A zero (or underflowed) concentration lies below the log C box: it is
// clipped away, never drawn along log C = 0.
TEST_F(AcidBase, ZeroConcentrationIsDrawnBelowTheBox)
{
    acetic(1);
    C(1) = 0;
    itype = 2;
    iKw = 0;
    auto data = logConcentrationCurves();
    EXPECT_TRUE(std::isinf(data[0].species[0][40].y));
    RecordingGraphics g(1024, 768);
    display(g);
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line) {
            EXPECT_NE(op.color, kolor(0));
            EXPECT_NE(op.color, kolor(1));
        }

    // A species that falls below the scale part way (the acid, past pH
    // 12.2) meets the bottom edge where it crosses it.
    C(1) = 0.1f;
    g.clear();
    display(g);
    double lowest = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color == kolor(0))
            lowest = std::max({lowest, op.y, op.y2});
    EXPECT_DOUBLE_EQ(lowest, yh(1));
}

// No input makes a plot hand a non-finite coordinate to the drawing
// context, throw, or run without end.
TEST_F(AcidBase, HostileInputDrawsOnlyFinitePoints)
{
    const auto hostile = [](Integer variant) {
        plotDefaults();
        no = 2;
        acetic(1);
        phosphoric(2);
        switch (variant) {
        case 0:
            Ka(1, 1) = 0;
            Kw(1) = 0;
            break;
        case 1:
            C(1) = 3e38f;
            B(1) = 1e-38f;
            mL(1) = 3e38f;
            break;
        case 2:
            nK(1) = 99;
            no = 25;
            ires = 99;
            break;
        case 3:
            C(1) = -1;
            B(2) = -1;
            ab(1) = 0;
            break;
        default:
            iDavies(1) = 1;
            ionicstrength(1) = -5;
            chargeH(2) = 40;
            iDavies(2) = 1;
            break;
        }
    };
    for (Integer variant = 0; variant <= 4; ++variant) {
        for (Integer type = 1; type <= 10; ++type) {
            for (Integer options = 0; options < 2; ++options) {
                hostile(variant);
                itype = type;
                imL = options;
                ibuffercap = options;
                ind = 1 + options;
                RecordingGraphics g(1024, 768);
                EXPECT_NO_THROW(display(g)) << "variant " << variant << " type " << type;
                EXPECT_EQ(g.nonFinite(), 0) << "variant " << variant << " type " << type;
                EXPECT_EQ(canvaswidth, 1024);
                EXPECT_EQ(x0, 0.0f);
                EXPECT_EQ(ibord, 3);
            }
        }
    }
}

// Twenty overlay series: every per-series table has room for them.
TEST_F(AcidBase, TwentySeriesAreDrawnInTheirColours)
{
    EXPECT_NO_THROW(iMs(20) = 1);
    no = 20;
    for (Integer s = 1; s <= 20; ++s) {
        acetic(s);
        C(s) = 0.01f * static_cast<Single>(s);
    }
    for (Integer type : {3, 4}) {
        itype = type;
        RecordingGraphics g(1024, 768);
        EXPECT_NO_THROW(display(g));
        int last = 0;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && op.color == seriesColor(20) && op.penSize == 2.0)
                ++last;
        EXPECT_GT(last, 10) << "series 20's curve, type " << type;
    }
}
