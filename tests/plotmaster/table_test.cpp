// The species concentrations at a chosen pX and their caption.
#include <cmath>

#include "masterfixture.h"
#include "model/numtext.h"

using namespace Module1;
using namespace mastertest;

namespace {
class MasterTable : public MasterTest {};
} // namespace

// Closed form at pCl 2: [species] = K [Cl]^n, so Ag+ 10^-7.7, AgCl(aq)
// 10^-6.4, AgCl2- 10^-6.4, AgCl3-2 10^-7.4, AgCl4-3 10^-9.7, K+ 0.01 and the
// master ion itself 0.01 mol/L.
TEST_F(MasterTable, ConcentrationsAtTheChosenpX)
{
    silverChloride(1);
    const auto table = masterSpeciesTable(QStringLiteral("2"));
    ASSERT_EQ(table.size(), 7u);
    const double expected[] = {
        std::pow(10, -7.7), std::pow(10, -6.4), std::pow(10, -6.4), std::pow(10, -7.4), std::pow(10, -9.7), 0.01, 0.01};
    for (std::size_t r = 0; r < 7; ++r) {
        ASSERT_TRUE(table[r].shown) << r;
        EXPECT_NEAR(table[r].concentration / expected[r], 1, 1e-4) << r;
        EXPECT_NEAR(val(table[r].text) / expected[r], 1, 1e-4) << r;
    }
    // Formed from 32-bit constants, a value says no more than the seven
    // digits they hold: 10^-7.4 = 3.98107170e-08 reads "3.981072e-08".
    EXPECT_EQ(table[3].text, QStringLiteral("3.981072e-08"));
}

// With activity corrections the spectator ion keeps its typed 0.01 M (its
// row has no [Cl-], so there is no equilibrium to correct); Ag+ at pCl 2
// is 10^-9.7 / (f1^2 x 0.01), f1 = 0.7807 at I 0.1 (Davies).
TEST_F(MasterTable, FixedConcentrationStaysAsTypedWithCorrections)
{
    silverChloride(1);
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    recomputeMasterIon();
    const auto table = masterSpeciesTable(QStringLiteral("2"));
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[5].text, QStringLiteral("0.01"));
    EXPECT_NEAR(table[0].concentration / (std::pow(10, -7.7) / (0.7807 * 0.7807)), 1, 1e-3);
}

// A zero constant is no concentration at all ("0"); an absent row and a row
// without a number show nothing; no chosen pX, no values.
TEST_F(MasterTable, ZeroAbsentAndUnknownRows)
{
    typeSeries(
        1, "Cl-",
        {{"1", "A", "1e-3", "1"}, {"1", "Absent", "", "1"}, {"1", "Zero", "0", "1"}, {"1", "Nonumber", "1", "0", "-1"}},
        false, "C", "0");
    const auto table = masterSpeciesTable(QStringLiteral("3"));
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[0].text, QStringLiteral("1e-06"));
    EXPECT_FALSE(table[1].shown);
    EXPECT_TRUE(table[1].text.isEmpty());
    EXPECT_EQ(table[2].text, QStringLiteral("0"));
    EXPECT_FALSE(table[3].shown);
    EXPECT_EQ(table[4].text, QStringLiteral("0.001"));
    for (const char* none : {"", " No answer found."})
        for (const MasterTableRow& row : masterSpeciesTable(QString::fromUtf8(none)))
            EXPECT_FALSE(row.shown) << none;
}

TEST_F(MasterTable, CaptionFollowsTheMasterIonAndCorrections)
{
    const QString minus = symbol_minus;
    const struct {
        const char* ion;
        int corrected;
        QString caption;
    } cases[] = {
        {"Cl-", 0, QStringLiteral("Chosen pCl")},
        {"Cl-", 1, QStringLiteral("Chosen ") + minus + QStringLiteral("log[Cl]")},
        {"", 0, QStringLiteral("Chosen pX")},
        {"Fe+3", 0, QStringLiteral("Chosen pFe")},
    };
    for (const auto& c : cases) {
        masterion(1) = QString::fromUtf8(c.ion);
        iDavies(1) = c.corrected;
        EXPECT_EQ(masterChosenCaption(), c.caption) << c.ion;
    }
}
