// Accuracy of the simulation: peaks against the closed forms of
// linear-sweep voltammetry at the default resolution, and every kinetic
// case within 0.1 % and 0.05 mV of its converged peaks at every resolution
// from the default up (0.3 % at the coarsest), every sample within 0.1 % of
// the largest current of its converged curve from the default up (0.5 % at
// the coarsest), the first ones after a start and after a turn on a wave
// included, and no concentration below 0. The converged value is
// extrapolated from runs with every grid spacing and time step divided by
// 2 and by 4, (4 fine - coarse) / 3 for a second-order scheme: a check that
// only halving moves no peak by 0.1 % would let a true error of 0.13 %
// through.
#include <cmath>
#include <vector>

#include "cyclicfixture.h"
#include "reference.h"

namespace cyclictest {
namespace {

constexpr double kF = 96485, kR = 8.31451, kT = 293;
constexpr double kRT_F = kR * kT / kF; // V
// The fixture's cell: A 0.0314 cm2, C 0.01 mol/L (1e-5 mol/cm3), D 1e-5
// cm2/s, v 0.1 V/s. F A C times 1000, so that currents come out in mA.
constexpr double kFAC = kF * 0.0314 * 1e-5 * 1000;
constexpr double kD = 1e-5, kScan = 0.1;

Texts with(Texts t, std::initializer_list<std::pair<QString Texts::*, const char*>> fields)
{
    for (auto [field, value] : fields)
        t.*field = value;
    return t;
}

// One couple, E0 0 V, swept from 0.5 V down to 1 V below E0 and back: far
// enough past the wave that the switching potential no longer moves the
// return peak (Bard & Faulkner, Electrochemical Methods, 2nd ed., section
// 6.5, dEp against the switching potential).
Texts farCouple(const char* n, const char* ke)
{
    return with(oneCouple(), {{&Texts::n1, n}, {&Texts::ke1, ke}, {&Texts::lower, "-1"}});
}

// Two couples, n1 3 at 0.5 V and n2 1 at -1.5 V, slow transfers (ke 0.001
// cm/s) with fast decays (kc 1e4 /s) at 0.1 mV/s over the widest span
// (2 to -2.5 V): the costliest input of a sweep over the window's range.
// Started at the lower end "falling", so the sweep turns upwards at once.
Texts slowTwoStep()
{
    Texts t = defaults();
    t.E1 = "0.5";
    t.n1 = "3";
    t.E2 = "-1.5";
    t.n2 = "1";
    t.ke1 = t.ke2 = "0.001";
    t.kc1 = t.kc2 = "10000";
    t.scan = "0.0001";
    t.initial = t.lower = "-2.5";
    t.upper = "2";
    t.direction = "falling";
    return t;
}

// Two couples swept from 1 V down to -1 V and back, E0 and electrons as
// given, the rest as the window starts.
Texts twoCouples(const char* E1, const char* n1, const char* E2, const char* n2)
{
    return with(defaults(), {{&Texts::E1, E1},
                             {&Texts::n1, n1},
                             {&Texts::E2, E2},
                             {&Texts::n2, n2},
                             {&Texts::initial, "1"},
                             {&Texts::upper, "1"},
                             {&Texts::lower, "-1"},
                             {&Texts::direction, "falling"}});
}

// One slow couple (ke 0.001 cm/s) whose product decays slowly (kc 0.1 /s),
// swept from 1 V down to -1.5 V and back: the decay takes the product
// while it diffuses out over the long sweep, so the return peak is small.
Texts slowDecay(const char* n)
{
    return with(oneCouple(), {{&Texts::n1, n},
                              {&Texts::ke1, "0.001"},
                              {&Texts::kc1, "0.1"},
                              {&Texts::initial, "1"},
                              {&Texts::upper, "1"},
                              {&Texts::lower, "-1.5"}});
}

// Two three-electron couples 17 mV apart (the first at -0.137 V), both
// fast (ke 1e6 cm/s), the product of the first decaying at once (kc1 1e9
// /s), swept up from -0.678 V between -0.978 and 1.024 V: the oxidation of
// the intermediate, pulled below the second couple by the decay, merges
// with it into one wave of six electrons.
Texts mergedRising(const char* E2, const char* scan)
{
    return with(defaults(), {{&Texts::E1, "-0.137"},
                             {&Texts::n1, "3"},
                             {&Texts::E2, E2},
                             {&Texts::n2, "3"},
                             {&Texts::ke1, "1e6"},
                             {&Texts::ke2, "1e6"},
                             {&Texts::kc1, "1e9"},
                             {&Texts::scan, scan},
                             {&Texts::initial, "-0.678"},
                             {&Texts::upper, "1.024"},
                             {&Texts::lower, "-0.978"}});
}

// The lowest concentration of any species at any step and point of the
// model's work arrays, as a share of the bulk concentration C.
double lowestShare(double C)
{
    double lowest = 0;
    for (Integer f = 0; f <= dco.ubound(0); ++f)
        for (Integer x = 0; x <= dco.ubound(1); ++x)
            for (auto* grid : {&dco, &dcr, &dco2, &dcr2})
                lowest = std::min(lowest, static_cast<double>((*grid)(f, x)) / C);
    return lowest;
}

// One couple swept down from 0.5 V and turned at `lower`, on its wave (the
// cathodic peak lies 28.5/n mV below E0) or just past it: there the
// current bends like the root of the time since the turn.
Texts turnAt(const char* lower, const char* n)
{
    return with(oneCouple(), {{&Texts::lower, lower}, {&Texts::n1, n}});
}

// Three electrons in both couples of example 1, fast decays of both
// products (kc 7.4e5 /s) at 1.86 mV/s.
Texts threeAndThree(const char* kc1, const char* kc2)
{
    return with(
        example(1),
        {{&Texts::n1, "3"}, {&Texts::n2, "3"}, {&Texts::kc1, kc1}, {&Texts::kc2, kc2}, {&Texts::scan, "0.00186"}});
}

TEST_F(CyclicTest, ReversiblePeaksMatchRandlesSevcikAndTheirSeparation)
{
    for (int n : {1, 2, 3}) {
        const QByteArray electrons = QByteArray::number(n);
        const auto p = finePeaks(simulate(farCouple(electrons.constData(), "1e6")));
        ASSERT_EQ(p.size(), 2u) << "n = " << n;
        // Randles-Sevcik: ip = 0.4463 nFAC sqrt(nFvD/RT) (Nicholson & Shain,
        // Anal. Chem. 36 (1964) 706; Bard & Faulkner, Electrochemical
        // Methods, 2nd ed., eq. 6.2.18).
        const double ip = 0.4463 * n * kFAC * std::sqrt(n * kScan * kD / kRT_F);
        EXPECT_NEAR(p[0].mA, ip, 0.001 * ip) << "n = " << n;
        // Ep = E1/2 - 1.109 RT/nF (Nicholson & Shain 1964); the return peak
        // 2.218 RT/nF above it (Bard & Faulkner, section 6.5); E1/2 = E0 with
        // one D for all species.
        EXPECT_NEAR(p[0].volts, -1.109 * kRT_F / n, 0.0005) << "n = " << n;
        EXPECT_NEAR(p[1].volts - p[0].volts, 2.218 * kRT_F / n, 0.0005) << "n = " << n;
    }
}

TEST_F(CyclicTest, IrreversibleAndFollowingReactionPeaksMatchTheirClosedForms)
{
    // Totally irreversible, alpha 0.5, k0 1e-6 cm/s (Lambda = 5e-4):
    // ip = 0.4958 nFAC sqrt(alpha nFvD/RT), Ep = E0 - RT/(alpha F) (0.780 +
    // ln(sqrt(D b)/k0)) with b = alpha F v/RT (Bard & Faulkner, section
    // 6.3; Nicholson & Shain 1964, case I irreversible).
    {
        const auto p = finePeaks(simulate(farCouple("1", "1e-6")));
        ASSERT_GE(p.size(), 1u);
        const double b = 0.5 * kScan / kRT_F;
        const double ip = 0.4958 * kFAC * std::sqrt(0.5 * kScan * kD / kRT_F);
        const double Ep = -kRT_F / 0.5 * (0.780 + std::log(std::sqrt(kD * b) / 1e-6));
        EXPECT_NEAR(p[0].mA, ip, 0.003 * ip);
        EXPECT_NEAR(p[0].volts, Ep, 0.001);
    }
    // Fast following reaction (EC, kinetic zone, lambda = kRT/Fv = 2525):
    // Ep = E1/2 - 0.780 RT/F + RT/2F ln(lambda), ip 0.4958 FAC
    // sqrt(FvD/RT) (Nicholson & Shain 1964, case VI).
    {
        const auto p = finePeaks(simulate(with(oneCouple(), {{&Texts::kc1, "10000"}, {&Texts::ke1, "1e6"}})));
        ASSERT_EQ(p.size(), 1u);
        const double ip = 0.4958 * kFAC * std::sqrt(kScan * kD / kRT_F);
        const double Ep = -0.780 * kRT_F + 0.5 * kRT_F * std::log(1e4 * kRT_F / kScan);
        EXPECT_NEAR(p[0].mA, ip, 0.003 * ip);
        EXPECT_NEAR(p[0].volts, Ep, 0.001);
    }
}

TEST_F(CyclicTest, FastFollowingDecayAtSeveralElectronsMatchesTheKineticLimit)
{
    // EC in the kinetic zone (lambda = kc RT/(nFv) of 840 and 8400 at n 3,
    // 1260 and 12600 at n 2): ip = 0.4958 nFAC sqrt(nFvD/RT), Ep = E0 -
    // 0.780 RT/nF + RT/2nF ln(lambda), so Ep moves 29/n mV positive per
    // decade of kc (Nicholson & Shain 1964, case VI, with n electrons). The
    // sweep spans 0.3 V, so that samples 1.5 mV apart read a wave only
    // RT/nF wide to the four figures of the closed form.
    for (int n : {2, 3}) {
        const QByteArray electrons = QByteArray::number(n);
        std::vector<Peak> p[2];
        for (int k = 0; k < 2; ++k) {
            const char* kc = k == 0 ? "10000" : "100000";
            p[k] = finePeaks(simulate(with(oneCouple(), {{&Texts::n1, electrons.constData()},
                                                         {&Texts::ke1, "1e6"},
                                                         {&Texts::kc1, kc},
                                                         {&Texts::initial, "0.25"},
                                                         {&Texts::upper, "0.25"},
                                                         {&Texts::lower, "-0.05"}})));
            ASSERT_EQ(p[k].size(), 1u) << "n = " << n << ", kc " << kc;
            const double ip = 0.4958 * n * kFAC * std::sqrt(n * kScan * kD / kRT_F);
            const double lambda = (k == 0 ? 1e4 : 1e5) * kRT_F / (n * kScan);
            EXPECT_NEAR(p[k][0].mA, ip, 0.001 * ip) << "n = " << n << ", kc " << kc;
            EXPECT_NEAR(p[k][0].volts, (-0.780 + 0.5 * std::log(lambda)) * kRT_F / n, 0.0001)
                << "n = " << n << ", kc " << kc;
        }
        EXPECT_NEAR(p[1][0].volts - p[0][0].volts, 0.5 * kRT_F / n * std::log(10.0), 0.0001) << "n = " << n;
    }
    // Over a 1.5 V span the samples lie 7.5 mV apart, wider than the wave
    // at three electrons, and the closed form can no longer be read to a
    // tenth of a percent; there the peak is held to the converged one
    // within 0.05 %. Sub-steps that followed only the share converted at
    // the electrode would leave it 0.1 % low: the current grows several-fold
    // per step at the foot of so sharp a wave while that share is still small.
    for (const char* kc : {"10000", "1000000"}) {
        const Texts texts = with(farCouple("3", "1e6"), {{&Texts::kc1, kc}});
        const auto coarse = finePeaks(simulate(texts));
        const auto fine = finePeaks(simulate(texts, 2));
        const auto finer = finePeaks(simulate(texts, 4));
        ASSERT_EQ(coarse.size(), 1u) << "kc " << kc;
        ASSERT_EQ(fine.size(), 1u) << "kc " << kc;
        ASSERT_EQ(finer.size(), 1u) << "kc " << kc;
        const double mA = (4 * finer[0].mA - fine[0].mA) / 3;
        EXPECT_NEAR(coarse[0].mA, mA, 0.0005 * mA) << "kc " << kc;
    }
}

TEST_F(CyclicTest, KineticCasesMatchTheirConvergedCurvesAtEveryResolutionAndStayAboveZero)
{
    struct Case {
        const char* what;
        Texts texts;
        bool peaked = true; // false: a sweep too narrow to have a peak
        // Every sample from the default resolution up within this share of
        // the largest current of the converged curve (0.5 % at the coarsest).
        double samples = 0.001;
    };
    const Case cases[] = {
        {"reversible", farCouple("1", "1e6")},
        {"ke 1", with(oneCouple(), {{&Texts::ke1, "1"}})},
        {"ke 0.01", with(oneCouple(), {{&Texts::ke1, "0.01"}})},
        {"ke 0.001", with(oneCouple(), {{&Texts::ke1, "0.001"}})},
        {"kc 1", with(oneCouple(), {{&Texts::kc1, "1"}})},
        {"kc 10", with(oneCouple(), {{&Texts::kc1, "10"}})},
        {"kc 10000", with(oneCouple(), {{&Texts::kc1, "10000"}})},
        {"n 3", farCouple("3", "1")},
        {"example 1", example(1)},
        {"example 4", example(4)},
        // Fast following decays (lambda >= 10) at two and three electrons.
        {"EC n 2, kc 1e4", with(farCouple("2", "1e6"), {{&Texts::kc1, "10000"}})},
        {"EC n 3, kc 1e4", with(farCouple("3", "1e6"), {{&Texts::kc1, "10000"}})},
        {"EC n 3, kc 1e6", with(farCouple("3", "1e6"), {{&Texts::kc1, "1000000"}})},
        {"EC n 3, kc 100", with(farCouple("3", "1e6"), {{&Texts::kc1, "100"}})},
        // Slow scans with fast decays.
        {"EC n 2, kc 1e4, 1 mV/s", with(farCouple("2", "1e6"), {{&Texts::kc1, "10000"}, {&Texts::scan, "0.001"}})},
        {"n 3 and 1, kc 1e4, 0.1 mV/s, from the lower end", slowTwoStep()},
        {"n 3 and 1, kc 1e4, 0.1 mV/s, from the upper end", with(slowTwoStep(), {{&Texts::initial, "2"}})},
        {"n 3 and 3, ke 1, kc 7.4e5, 1.86 mV/s, widest span", with(slowTwoStep(), {{&Texts::n2, "3"},
                                                                                   {&Texts::ke1, "1"},
                                                                                   {&Texts::ke2, "1"},
                                                                                   {&Texts::kc1, "740000"},
                                                                                   {&Texts::kc2, "740000"},
                                                                                   {&Texts::scan, "0.00186"}})},
        {"n 3 and 3, both kc 7.4e5, 1.86 mV/s", threeAndThree("740000", "740000")},
        {"n 3 and 3, second kc 7.4e5, 1.86 mV/s", threeAndThree("0", "740000")},
        // Decays too fast to hold: the grid must still resolve diffusion.
        {"example 1, kc 1e39", with(example(1), {{&Texts::kc1, "1e39"}, {&Texts::kc2, "1e39"}})},
        // A fast decay after the second couple shifts its wave into the
        // first one's: the two merge into one wave of n1 + n2 electrons,
        // steeper than either couple's alone.
        {"n 3 and 1, 30 mV apart, second kc 1e9", with(twoCouples("0.3", "3", "0.27", "1"), {{&Texts::kc2, "1e9"}})},
        {"n 3 and 3 at one E0, ke 1e6, second kc 1e9, 0.129 V/s",
         with(twoCouples("0.154", "3", "0.154", "3"), {{&Texts::ke1, "1e6"},
                                                       {&Texts::ke2, "1e6"},
                                                       {&Texts::kc2, "1e9"},
                                                       {&Texts::scan, "0.129"},
                                                       {&Texts::initial, "0.978"},
                                                       {&Texts::upper, "0.978"},
                                                       {&Texts::lower, "-1.024"}})},
        // Decays on either couple, merged and apart.
        {"n 3 and 1, 30 mV apart, first kc 1e9", with(twoCouples("0.3", "3", "0.27", "1"), {{&Texts::kc1, "1e9"}})},
        {"n 1 and 1, 50 mV apart, first kc 10", with(twoCouples("0.3", "1", "0.25", "1"), {{&Texts::kc1, "10"}})},
        {"n 2 and 1, 20 mV apart, second kc 100", with(twoCouples("0.3", "2", "0.28", "1"), {{&Texts::kc2, "100"}})},
        {"example 2, first kc 1e4", with(example(2), {{&Texts::kc1, "10000"}})},
        {"example 2, second kc 1e4", with(example(2), {{&Texts::kc2, "10000"}})},
        {"example 2, both kc 1", with(example(2), {{&Texts::kc1, "1"}, {&Texts::kc2, "1"}})},
        {"example 3, both kc 10", with(example(3), {{&Texts::kc1, "10"}, {&Texts::kc2, "10"}})},
        {"example 4, both kc 10", with(example(4), {{&Texts::kc1, "10"}, {&Texts::kc2, "10"}})},
        {"example 1, both kc 1e9", with(example(1), {{&Texts::kc1, "1e9"}, {&Texts::kc2, "1e9"}})},
        // A slow decay: the return peak of what is left of the product.
        {"ke 0.001, kc 0.1, n 1", slowDecay("1")},
        {"ke 0.001, kc 0.1, n 2", slowDecay("2")},
        {"ke 0.001, kc 0.1, n 3", slowDecay("3")},
        // Merged waves swept upwards, and two three-electron couples with
        // a fast decay swept down from between them.
        {"n 3 and 3, 17 mV apart, first kc 1e9, 0.129 V/s, rising", mergedRising("-0.154", "0.129")},
        {"n 3 and 3, 10 mV apart, first kc 1e9, 0.05 V/s, rising", mergedRising("-0.147", "0.05")},
        {"n 3 and 3, ke 39.4 and 4.15, first kc 7.06e7, 10.5 mV/s, falling",
         with(defaults(), {{&Texts::E1, "0.312"},
                           {&Texts::n1, "3"},
                           {&Texts::E2, "0.414"},
                           {&Texts::n2, "3"},
                           {&Texts::ke1, "39.4"},
                           {&Texts::ke2, "4.15"},
                           {&Texts::kc1, "7.06e7"},
                           {&Texts::scan, "0.0105"},
                           {&Texts::initial, "0.363"},
                           {&Texts::upper, "1.24"},
                           {&Texts::lower, "-0.047"},
                           {&Texts::direction, "falling"}})},
        // A start 0.1 V above E0 on a slow couple: a fiftieth of the bulk is
        // converted at once, a Cottrell-like start the first sample must
        // follow.
        {"start on the wave, ke 1, rising from 0.1 V",
         with(oneCouple(), {{&Texts::initial, "0.1"}, {&Texts::direction, "rising"}})},
        // Turns on the wave and past it. At 0.1 V/s a step of the
        // programme ends in half of its 0.00001 V rounding at some
        // resolutions (0.55 V swept in 800 steps), so that its steps
        // differ unevenly there.
        {"turn at -0.03 V, n 1", turnAt("-0.03", "1")},
        {"turn at -0.03 V, n 2", turnAt("-0.03", "2")},
        {"turn at -0.05 V, n 1", turnAt("-0.05", "1")},
        {"turn at -0.05 V, n 2", turnAt("-0.05", "2")},
        {"turn at -0.1 V, n 1", turnAt("-0.1", "1")},
        {"turn at -0.1 V, n 2", turnAt("-0.1", "2")},
        // A sweep of 0.06 mV about E0: the start converts half the bulk
        // at once, a front on grid spacings wide against its diffusion
        // length; its first sample, the spike's, is followed to 0.2 %.
        {"0.06 mV about E0",
         with(oneCouple(), {{&Texts::initial, "0.00003"}, {&Texts::upper, "0.00003"}, {&Texts::lower, "-0.00003"}}),
         false, 0.005},
    };
    // Resolution 0 (200 steps) and the default 1 (400 steps) up to 4.
    for (Integer resolution = 0; resolution <= 4; ++resolution) {
        ires = resolution;
        const double within = resolution == 0 ? 0.003 : 0.001;
        for (const Case& c : cases) {
            const voltammetry::Run run = simulate(c.texts);
            // No concentration below 0 anywhere: every sub-step's matrix
            // is an M-matrix, so what is left below 0 is the rounding of the
            // time differences, far within the 1e-6 of the bulk that
            // rounding may take (a time term that turns a coupling negative
            // leaves 1e-8 to 1e-7 of the bulk below 0 in these rows).
            EXPECT_GE(lowestShare(c.texts.C.toDouble()), -1e-9) << c.what << ", resolution " << resolution;
            const voltammetry::Run runFine = simulate(c.texts, 2), runFiner = simulate(c.texts, 4);
            // Every sample, the first ones after the start and after a turn
            // included, near the converged curve.
            std::vector<double> converged(run.vi.size());
            double largest = 0;
            for (std::size_t f = 1; f < run.vi.size(); ++f) {
                converged[f] = (4.0 * runFiner.vi[f] - runFine.vi[f]) / 3;
                largest = std::max(largest, std::fabs(converged[f]));
            }
            std::size_t worst = 1;
            for (std::size_t f = 1; f < run.vi.size(); ++f)
                if (std::fabs(run.vi[f] - converged[f]) > std::fabs(run.vi[worst] - converged[worst]))
                    worst = f;
            EXPECT_NEAR(run.vi[worst], converged[worst], (resolution == 0 ? 0.005 : c.samples) * largest)
                << c.what << ", resolution " << resolution << ", step " << worst;
            if (!c.peaked)
                continue;
            const auto coarse = finePeaks(run);
            const auto fine = finePeaks(runFine);
            const auto finer = finePeaks(runFiner);
            ASSERT_FALSE(coarse.empty()) << c.what << ", resolution " << resolution;
            ASSERT_EQ(coarse.size(), fine.size()) << c.what << ", resolution " << resolution;
            ASSERT_EQ(coarse.size(), finer.size()) << c.what << ", resolution " << resolution;
            for (std::size_t k = 0; k < coarse.size(); ++k) {
                const double mA = (4 * finer[k].mA - fine[k].mA) / 3;
                const double volts = (4 * finer[k].volts - fine[k].volts) / 3;
                // The finest run is within a sixteenth of the default's
                // error of the extrapolation: the scheme converges at second
                // order, so the extrapolation is the converged peak.
                EXPECT_NEAR(finer[k].mA, mA, 0.0001 * std::fabs(mA))
                    << c.what << ", resolution " << resolution << ", peak " << k;
                EXPECT_NEAR(coarse[k].mA, mA, within * std::fabs(mA))
                    << c.what << ", resolution " << resolution << ", peak " << k;
                EXPECT_NEAR(coarse[k].volts, volts, 0.00005)
                    << c.what << ", resolution " << resolution << ", peak " << k;
            }
        }
    }
}

TEST_F(CyclicTest, OneCoupleMatchesTheIntegralEquationAtEverySampleAndResolution)
{
    // One couple without a following step against the integral equation of
    // reference.h, which shares nothing with the simulation but the
    // potential programme: every sample within 0.1 % of the largest current
    // from the default resolution up (0.5 % at the coarsest), and every
    // peak within 0.05 mV.
    struct Case {
        const char* what;
        Texts texts;
        std::vector<Integer> resolutions{0, 1, 2, 3, 4};
    };
    // A steep three-electron wave (E0 0.191 V, ke 0.119 cm/s) swept up
    // from -0.7938 V at 0.135 V/s and turned on its rising foot, where the
    // current grows several-fold per step: the largest current is the one
    // at the turn.
    auto foot = [](const char* upper) {
        return with(defaults(), {{&Texts::E1, "0.191"},
                                 {&Texts::n1, "3"},
                                 {&Texts::ke1, "0.119"},
                                 {&Texts::scan, "0.135"},
                                 {&Texts::initial, "-0.7938"},
                                 {&Texts::upper, upper},
                                 {&Texts::lower, "-0.7938"}});
    };
    // A narrow sweep started on E0 (ke 1 cm/s), falling: the first sample
    // lies on the decay of the start's spike and is the largest current.
    auto onE0 = [](const char* upper, const char* lower) {
        return with(oneCouple(), {{&Texts::initial, "0"}, {&Texts::upper, upper}, {&Texts::lower, lower}});
    };
    // A sweep of one couple (E0 0 V, ke 1 cm/s) from `initial` between
    // `upper` and `lower`. Started before the wave, the start converts a
    // few parts in ten thousand of the bulk at once: a spike small against
    // the bulk but not against the sweep's own current, 2 to 20 % of the
    // transport-limited one when the sweep turns before the wave.
    auto sweep = [](const char* n, const char* initial, const char* upper, const char* lower, const char* direction) {
        return with(oneCouple(), {{&Texts::n1, n},
                                  {&Texts::initial, initial},
                                  {&Texts::upper, upper},
                                  {&Texts::lower, lower},
                                  {&Texts::direction, direction}});
    };
    const Case cases[] = {
        {"turn 28.5 mV before E0, n 3", foot("0.1625")},
        {"turn 40 mV before E0, n 3", foot("0.151")},
        {"30 mV about E0, started on it", onE0("0.03", "-0.03")},
        {"4 mV about E0, started on it", onE0("0.004", "-0.004")},
        // Starts before the wave, and one beside it that sweeps away first,
        // at the coarsest, the default and 800 steps, where the first three
        // programmes' steps end in half of their 0.00001 V rounding and
        // differ unevenly.
        {"from -0.25 V up, turned at -0.1 V before the wave",
         sweep("1", "-0.25", "-0.1", "-0.25", "rising"),
         {0, 1, 3}},
        {"n 2, from 0.15 V down, turned at 0.06 V before the wave",
         sweep("2", "0.15", "0.15", "0.06", "falling"),
         {0, 1, 3}},
        {"n 3, from -0.12 V up, turned at -0.03 V on the foot",
         sweep("3", "-0.12", "-0.03", "-0.12", "rising"),
         {0, 1, 3}},
        {"ke 33, 0.157 V/s, from 0.2418 V up, away from the wave, back to 0.1907 V",
         with(sweep("1", "0.2418", "0.5361", "0.1907", "rising"), {{&Texts::ke1, "33"}, {&Texts::scan, "0.157"}}),
         {0, 1, 3}},
        // A slow three-electron couple (its peak some 30 mV below E0) turned
        // 80 mV before the peak: after the turn the current turns over
        // within a few steps, at under 1 % of the reversible peak.
        {"n 3, ke 0.005, 0.4 V/s, from 0.15 V down, turned at 0.05 V before the wave",
         with(sweep("3", "0.15", "0.38", "0.05", "falling"), {{&Texts::ke1, "0.005"}, {&Texts::scan, "0.4"}}),
         {0, 1, 3}},
    };
    for (const Case& c : cases) {
        ReferenceCouple couple;
        couple.E0 = c.texts.E1.toDouble();
        couple.n = c.texts.n1.toDouble();
        couple.ke = c.texts.ke1.toDouble();
        couple.D = kD;
        couple.FA = kF * 0.0314;
        couple.RT_F = kRT_F;
        for (Integer resolution : c.resolutions) {
            ires = resolution;
            const voltammetry::Run run = simulate(c.texts);
            ASSERT_TRUE(run.stepped) << c.what;
            // The bulk holds the oxidised form at or above E0, else the reduced.
            couple.O = run.initialCase == 0 ? 0.01 : 0;
            couple.R = 0.01 - couple.O;
            const std::size_t n = run.vi.size() - 1;
            const double dt = static_cast<float>(static_cast<double>(run.t) / static_cast<double>(n));
            const std::vector<double> reference = referenceCurrents(couple, run.vv, dt);
            double largest = 0;
            for (std::size_t f = 1; f <= n; ++f)
                largest = std::max(largest, std::fabs(reference[f]));
            std::size_t worst = 1;
            for (std::size_t f = 1; f <= n; ++f)
                if (std::fabs(run.vi[f] - reference[f]) > std::fabs(run.vi[worst] - reference[worst]))
                    worst = f;
            EXPECT_NEAR(run.vi[worst], reference[worst], (resolution == 0 ? 0.005 : 0.001) * largest)
                << c.what << ", resolution " << resolution << ", step " << worst;
            voltammetry::Run converged = run;
            for (std::size_t f = 1; f <= n; ++f)
                converged.vi[f] = static_cast<float>(reference[f]);
            const auto peaks = finePeaks(run), expected = finePeaks(converged);
            ASSERT_EQ(peaks.size(), expected.size()) << c.what << ", resolution " << resolution;
            for (std::size_t k = 0; k < peaks.size(); ++k)
                EXPECT_NEAR(peaks[k].volts, expected[k].volts, 0.00005)
                    << c.what << ", resolution " << resolution << ", peak " << k;
        }
    }
}

} // namespace
} // namespace cyclictest
