// Peak currents and potentials of the simulation at the default resolution
// against closed forms and the published dimensionless currents.
#include <cmath>

#include "cyclicfixture.h"

namespace cyclictest {
namespace {

constexpr double kF = 96485, kR = 8.31451, kT = 293;
constexpr double kRT_F = kR * kT / kF; // V

// Randles-Sevcik, reversible peak: ip = 0.4463 nFAC sqrt(nFvD/RT) (Bard &
// Faulkner, Electrochemical Methods, 2nd ed., eq. 6.2.18); A 0.0314 cm2,
// C 0.01 mol/L (1e-5 mol/cm3), v 0.1 V/s, D 1e-5 cm2/s; in mA.
double randlesSevcik(double n)
{
    return 0.4463 * n * kF * 0.0314 * 1e-5 * std::sqrt(n * kF * 0.1 * 1e-5 / (kR * kT)) * 1000;
}

struct PeakCase {
    const char* what;
    Texts texts;
    std::vector<Peak> expected; // in sweep order
};

Texts with(Texts t, QString Texts::*field, const char* value)
{
    t.*field = value;
    return t;
}

TEST_F(CyclicTest, ReversibleCoupleMatchesRandlesSevcik)
{
    for (double n : {1.0, 2.0}) {
        const auto run = simulate(with(oneCouple(), &Texts::n1, n == 1 ? "1" : "2"));
        const auto p = peaks(run);
        ASSERT_EQ(p.size(), 2u) << "n = " << n;
        // Reversible peak: Ep = E0 - 1.109 RT/nF, separation 2.218 RT/nF
        // (Nicholson & Shain, Anal. Chem. 36 (1964) 706), 56.0 mV at n = 1, 293 K.
        EXPECT_NEAR(p[0].mA, randlesSevcik(n), 0.01 * randlesSevcik(n)) << "n = " << n;
        EXPECT_NEAR(p[0].volts, -1.109 * kRT_F / n, 0.002) << "n = " << n;
        EXPECT_NEAR(p[1].volts - p[0].volts, 2.218 * kRT_F / n, 0.002) << "n = " << n;
    }
}

TEST_F(CyclicTest, PeaksOfKineticCasesAndExamples)
{
    const std::vector<PeakCase> cases = {
        // Quasi-reversible, psi = k0 / sqrt(pi D nFv/RT) = 0.90: Nicholson,
        // Anal. Chem. 37 (1965) 1351, working curve (about 84 mV apart).
        {"ke1 0.01", with(oneCouple(), &Texts::ke1, "0.01"), {{0.07979, -0.0426}, {-0.06310, 0.0411}}},
        // Fast following reaction (EC, kinetic zone): Ep = E1/2 - 0.78 RT/F
        // + RT/2F ln(k RT/Fv), ip 0.4958/0.4463 of Randles-Sevcik
        // (Nicholson & Shain 1964, case VI).
        {"kc1 10000", with(with(oneCouple(), &Texts::kc1, "10000"), &Texts::ke1, "1000000"), {{0.09452, 0.0792}}},
        {"kc1 1", with(oneCouple(), &Texts::kc1, "1"), {{0.08686, -0.0241}}},
        {"example 1", example(1), {{-0.08506, -0.2265}, {-0.10683, 0.3647}, {0.05810, 0.3081}, {0.08383, -0.2830}}},
        {"example 2", example(2), {{0.08505, 0.3084}, {0.10682, -0.2829}, {-0.05942, -0.2263}, {-0.08466, 0.3648}}},
        {"example 3", example(3), {{-0.08498, 0.3653}, {0.07036, 0.3082}, {0.09456, -0.2830}, {-0.06865, -0.2264}}},
        {"example 4", example(4), {{0.08506, -0.2835}, {-0.07119, -0.2264}, {-0.09506, 0.3648}, {0.06733, 0.3082}}},
    };
    for (const PeakCase& c : cases) {
        const auto p = peaks(simulate(c.texts));
        ASSERT_EQ(p.size(), c.expected.size()) << c.what;
        // Within 0.2 % and 1 mV: a +0.3 % bias of every peak current, as a
        // coarse grid gave, fails here.
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_NEAR(p[k].mA, c.expected[k].mA, 0.002 * std::fabs(c.expected[k].mA)) << c.what << " peak " << k;
            EXPECT_NEAR(p[k].volts, c.expected[k].volts, 0.001) << c.what << " peak " << k;
        }
    }
}

} // namespace
} // namespace cyclictest
