// The species fraction table as data: acid and metal-ligand rows against
// closed forms, the ligand balance, the species names and the captions.
#include <cmath>
#include <gtest/gtest.h>

#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "plot/fractiontable.h"

using namespace Module1;

namespace {

class SpeciesTableTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        resetModel();
        no = no2 = 1;
        symbol_minus = QString(QChar(0x2212));
        for (Integer s = 0; s <= 20; ++s) {
            F0prime(s) = 1;
            aN(s) = 1;
        }
    }
    // Davies at I = 0.1, 25 C: log f1 = -(0.51 sqrt(I)/(1 + sqrt(I)) - 0.15 I).
    static double logf1() { return -(0.51 * std::sqrt(0.1) / (1 + std::sqrt(0.1)) - 0.015); }
    FakePlatform platform;
};

} // namespace

TEST_F(SpeciesTableTest, ModeFollowsThePlotType)
{
    for (Integer t : {7, 8})
        EXPECT_EQ(speciesTableMode(t), TableMode::Acid);
    for (Integer t : {17, 18})
        EXPECT_EQ(speciesTableMode(t), TableMode::Metal);
    for (Integer t : {0, 5, 6, 9, 15, 16, 19, 29})
        EXPECT_EQ(speciesTableMode(t), TableMode::None);
}

// A monoprotic acid at pH = pKa is half dissociated (Henderson-Hasselbalch):
// D0 = 1 + Ka/[H+] = 2 and half a proton lost.
TEST_F(SpeciesTableTest, AcidAtItsPKaIsHalfDissociated)
{
    itype = 7;
    Ka(1, 1) = 1e-5F;
    nK(1) = 1;
    C(1) = 0.1F;
    const SpeciesTable t = speciesTable("5");
    ASSERT_EQ(t.mode, TableMode::Acid);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_NEAR(t.rows[0].fraction, 0.5, 1e-6);
    EXPECT_NEAR(t.rows[1].fraction, 0.5, 1e-6);
    EXPECT_NEAR(t.rows[0].concentration, 0.05, 1e-7);
    EXPECT_NEAR(t.rows[1].concentration, 0.05, 1e-7);
    EXPECT_NEAR(t.function, 2.0, 1e-5);
    EXPECT_NEAR(t.gained, 0.5, 1e-6);
    EXPECT_NEAR(H(1), 1e-5, 1e-15) << "the model holds the table's point";
    EXPECT_FALSE(t.activitypH) << "corrections off: no activity pH";
}

// With Davies corrections at I = 0.1 the hydrogen-ion activity is f1 [H+]:
// pH = 5 - log f1 = 5.1075 at -log[H+] = 5.
TEST_F(SpeciesTableTest, ActivitypHWithCorrections)
{
    itype = 8;
    Ka(1, 1) = 1e-5F;
    nK(1) = 1;
    iDavies(1) = 1;
    ionicstrength(1) = 0.1F;
    const SpeciesTable t = speciesTable("5");
    ASSERT_TRUE(t.activitypH);
    EXPECT_NEAR(t.pHactivity, 5.0 - logf1(), 1e-4);
    EXPECT_NEAR(t.pHactivity, 5.1075, 1e-4);
}

TEST_F(SpeciesTableTest, EmptyOrNonNumericChosenValueIsZero)
{
    itype = 7;
    Ka(1, 1) = 1e-5F;
    nK(1) = 1;
    for (const char* chosen : {"", "abc"}) {
        SCOPED_TRACE(chosen);
        const SpeciesTable t = speciesTable(QString::fromLatin1(chosen));
        EXPECT_DOUBLE_EQ(H(1), 1.0);
        EXPECT_NEAR(t.rows[0].fraction, 1 / (1 + 1e-5), 1e-9);
    }
    itype = 17;
    Kf(1, 1) = 1000;
    nK(1) = 1;
    speciesTable("");
    EXPECT_FLOAT_EQ(L(1), 1.0F);
}

// One complex with K1 = 1000 at [L] = 1e-3: [ML]/[M] = 1, so each is half
// of CM, and the total ligand is free L + bound L = 0.001 + 0.01 x 0.5.
// The unbound ligand is L/aN (aN the fully deprotonated fraction).
TEST_F(SpeciesTableTest, MetalLigandRowsAndLigandBalance)
{
    itype = 17;
    Kf(1, 1) = 1000;
    nK(1) = 1;
    CM(1) = 0.01F;
    struct Case {
        Single aN;
        double totalL, unbound;
        bool note;
    };
    for (const Case c : {Case{1.0F, 0.006, 0.001, true}, Case{0.5F, 0.007, 0.002, false}}) {
        SCOPED_TRACE(c.aN);
        aN(1) = c.aN;
        const SpeciesTable t = speciesTable("3");
        ASSERT_EQ(t.mode, TableMode::Metal);
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_NEAR(t.rows[0].fraction, 0.5, 1e-6);
        EXPECT_NEAR(t.rows[1].fraction, 0.5, 1e-6);
        EXPECT_NEAR(t.rows[1].concentration, 0.005, 1e-8);
        EXPECT_NEAR(t.function, 2.0, 1e-5);
        EXPECT_NEAR(t.gained, 0.5, 1e-6);
        EXPECT_NEAR(t.totalL, c.totalL, 1e-9);
        EXPECT_NEAR(t.uncomplexedL, c.unbound, 1e-9);
        EXPECT_NEAR(t.freeL, 0.001, 1e-9);
        EXPECT_EQ(t.fullyDeprotonatedNote, c.note);
        EXPECT_FALSE(t.otherLigandRow);
    }
}

// A side reaction with F0' = 1.5 adds 0.5 to the formation function
// (1 + 1 + 0.5 = 2.5): M and ML are 1/2.5 each, the other-ligand row 0.5/2.5.
TEST_F(SpeciesTableTest, OtherLigandRowFromTheSideReaction)
{
    itype = 18;
    Kf(1, 1) = 1000;
    nK(1) = 1;
    CM(1) = 0.01F;
    F0prime(1) = 1.5;
    const SpeciesTable t = speciesTable("3");
    ASSERT_TRUE(t.otherLigandRow);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_NEAR(t.function, 2.5, 1e-5);
    EXPECT_NEAR(t.rows[0].fraction, 0.4, 1e-6);
    EXPECT_NEAR(t.rows[1].fraction, 0.4, 1e-6);
    EXPECT_NEAR(t.rows[2].fraction, 0.2, 1e-6);
    EXPECT_NEAR(t.rows[2].concentration, 0.002, 1e-8);
    EXPECT_NEAR(t.rows[0].fraction + t.rows[1].fraction + t.rows[2].fraction, 1.0, 1e-12);

    F0prime(1) = 1.0;
    EXPECT_FALSE(speciesTable("3").otherLigandRow) << "F0' = 1 is no side reaction";
}

TEST_F(SpeciesTableTest, NoConstantsFillsRowZeroWithTheTotal)
{
    itype = 17;
    nK(1) = 0;
    CM(1) = 0.02F;
    const SpeciesTable t = speciesTable("4");
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_DOUBLE_EQ(t.rows[0].fraction, 1.0);
    EXPECT_NEAR(t.rows[0].concentration, 0.02, 1e-9);
}

TEST_F(SpeciesTableTest, OtherPlotTypesComputeNoRowsButTheCoefficients)
{
    itype = 15;
    iDavies(1) = 1;
    ionicstrength(1) = 0.1F;
    f(1) = 1;
    const SpeciesTable t = speciesTable("3");
    EXPECT_EQ(t.mode, TableMode::None);
    EXPECT_TRUE(t.rows.empty());
    EXPECT_NEAR(std::log10(f(1)), logf1(), 1e-6) << "davies runs for the edited series in every type";
}

// Species of an acid by protons held: with three constants and a neutral
// fully protonated form, H3A, H2A-, HA-2 and A-3.
TEST_F(SpeciesTableTest, AcidSpeciesNames)
{
    struct Case {
        Integer nK, chargeH;
        std::vector<const char*> names; // n = 0 .. nK protons held
    };
    const Case cases[] = {
        {3, 0, {"A-3", "HA-2", "H2A-", "H3A"}},
        {1, 1, {"A", "HA+"}},
        {0, 0, {"A"}},
        {2, 2, {"A", "HA+", "H2A+2"}},
        {6, 0, {"A-6", "HA-5", "H2A-4", "H3A-3", "H4A-2", "H5A-", "H6A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nK);
        nK(2) = c.nK;
        chargeH(2) = c.chargeH;
        storeAcidSpeciesNames(2);
        for (Integer n = 0; n <= c.nK; ++n) {
            EXPECT_EQ(acidSpeciesName(n, 2), QString::fromLatin1(c.names[static_cast<std::size_t>(n)]));
            EXPECT_EQ(HA(n, 2), QString::fromLatin1(c.names[static_cast<std::size_t>(n)]));
        }
    }
    EXPECT_EQ(acidChargeText(0, 0), "");
    EXPECT_EQ(acidChargeText(0, 1), "-");
    EXPECT_EQ(acidChargeText(2, 1), "+");
    EXPECT_EQ(acidChargeText(1, 4), "-3");
}

TEST_F(SpeciesTableTest, MetalLabelsAndCaptions)
{
    EXPECT_EQ(metalSpeciesLabel(0), "[M]");
    EXPECT_EQ(metalSpeciesLabel(1), "[ML]");
    EXPECT_EQ(metalSpeciesLabel(4), "[ML4]");
    const QString minus = QString(QChar(0x2212));
    EXPECT_EQ(chosenValueCaption(7, 0), "Chosen pH");
    EXPECT_EQ(chosenValueCaption(8, 1), "Chosen " + minus + "log[H+]");
    EXPECT_EQ(chosenValueCaption(17, 0), "Chosen pL");
    EXPECT_EQ(chosenValueCaption(18, 1), "Chosen " + minus + "log[L]");
    EXPECT_EQ(chosenValueCaption(15, 1), "Chosen pH") << "no table: the form's caption";
}
