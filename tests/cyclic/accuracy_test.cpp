// Accuracy of the simulation at the default resolution: peaks against the
// closed forms of linear-sweep voltammetry, and the kinetic cases converged
// (halving every grid spacing and every time step moves no peak by more
// than 0.1 % or 0.3 mV).
#include <cmath>

#include "cyclicfixture.h"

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

TEST_F(CyclicTest, ReversiblePeaksMatchRandlesSevcikAndTheirSeparation)
{
    for (int n : {1, 2}) {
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

TEST_F(CyclicTest, KineticCasesAreConvergedAtTheDefaultResolution)
{
    struct Case {
        const char* what;
        Texts texts;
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
    };
    for (const Case& c : cases) {
        const auto coarse = finePeaks(simulate(c.texts));
        const auto fine = finePeaks(simulate(c.texts, 2));
        ASSERT_EQ(coarse.size(), fine.size()) << c.what;
        ASSERT_FALSE(coarse.empty()) << c.what;
        for (std::size_t k = 0; k < coarse.size(); ++k) {
            EXPECT_NEAR(coarse[k].mA, fine[k].mA, 0.001 * std::fabs(fine[k].mA)) << c.what << " peak " << k;
            EXPECT_NEAR(coarse[k].volts, fine[k].volts, 0.0003) << c.what << " peak " << k;
        }
    }
}

} // namespace
} // namespace cyclictest
