// The solve for the master ion against charge balances worked by hand, the
// activity correction applied exactly once, and the rows that take part.
#include <cmath>

#include "masterfixture.h"
#include "model/numtext.h"

using namespace Module1;
using namespace mastertest;

namespace {

class MasterSolve : public MasterTest {
  protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        itype = 25;
    }
    // Apply as the window does once the series is stored.
    MasterIonSolve apply()
    {
        recomputeMasterIon();
        return solveMasterIon(no2);
    }
};

} // namespace

// Reference values:
// - silver chloride with 0.01 M K+: [K+] = [Cl-] balances when the silver
//   species are negligible, pCl 2 (Ag+ 2e-8 M);
// - the same with Davies coefficients at I = 0.01, 0.1 and 0.5: K+ is a
//   fixed 0.01 M (its row has no [Cl-]) and is not corrected, so [Cl-] is
//   still 0.01 M, -log[Cl] 2.000 (PHREEQC: 2.00002 at I 0.1 and 0.5);
// - 0.002 M Na+ over BaSO4 (log K -9.96) at I 0.1: [SO4-2] = [Na+] / 2
//   less the barium, pSO4 3.000;
// - carbonated water at I 0.1: the same balance with Davies coefficients,
//   pH 5.552;
// - carbonated water: [H+]^2 = Kw + K1 KH P(CO2), 10^-14 + 10^-7.82 x
//   3.162e-4, pH 5.6595 (the textbook pH of rain water, 5.66);
// - pure water: [H+] = [OH-] = 1e-7.
TEST_F(MasterSolve, FindsTheBalancingpX)
{
    const struct {
        const char* what;
        void (*system)();
        bool corrected;
        double pX;
    } cases[] = {
        {"silver, log K texts", [] { silverChloride(1); }, false, 2.0},
        {"silver, K texts", [] { silverChloride(1, false); }, false, 2.0},
        {"silver at I 0.01",
         [] {
             silverChloride(1);
             ionicstrength(1) = 0.01f;
         },
         true, 2.0},
        {"silver at I 0.1", [] { silverChloride(1); }, true, 2.0},
        {"silver at I 0.5",
         [] {
             silverChloride(1);
             ionicstrength(1) = 0.5f;
         },
         true, 2.0},
        {"barium sulfate with Na+ at I 0.1",
         [] {
             typeSeries(1, "SO4-2", {{"1", "Ba+2", "-9.96", "-1"}, {"0", "Na+", "-2.699", "0"}});
         },
         true, 3.0},
        {"carbonated water at I 0.1", [] { carbonatedWater(1); }, true, 5.552},
        {"carbonated water", [] { carbonatedWater(1); }, false, 5.6595},
        {"pure water",
         [] {
             typeSeries(1, "H+", {{"1", "OH-", "-14", "-1"}});
         },
         false, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        iDavies(1) = c.corrected ? 1 : 0;
        c.system();
        const MasterIonSolve solved = apply();
        ASSERT_TRUE(solved.found);
        EXPECT_NEAR(solved.pX, c.pX, 0.001);
        EXPECT_EQ(icursor, 1);
        EXPECT_NEAR(val(cursor_pos), c.pX, 0.001);
        EXPECT_EQ(maxx, 14);
    }
}

// No balance inside pX 0..14: every charge zero (nothing beats pX 0), only
// the master ion charged (the sum shrinks to pX 14), a constant without a
// number (C = 0 with m < 0).
TEST_F(MasterSolve, NoAnswerOutsideTheRange)
{
    const struct {
        const char* what;
        void (*system)();
    } cases[] = {
        {"all neutral",
         [] {
             typeSeries(1, "X", {{"1", "AX", "-3", "1"}});
         }},
        {"only the master ion charged",
         [] {
             typeSeries(1, "Cl-", {{"1", "AgCl(aq)", "-6.4", "0"}});
         }},
        {"no finite constant",
         [] {
             typeSeries(1, "H+", {{"1", "OH-", "-14", "-1"}, {"1", "HCO3-", "-7.82", "-1", "-1"}}, true, "CO2(g)", "0");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.system();
        EXPECT_FALSE(apply().found);
        EXPECT_EQ(icursor, 2);
        EXPECT_EQ(cursor_pos, QStringLiteral(" No answer found."));
    }
}

// A row whose constant is emptied is absent: it no longer counts in the
// solve. Without K+ the silver species balance alone: pCl 4.850 (worked
// by hand: -x + [Ag+] - [AgCl2-] - 2[AgCl3-2] - 3[AgCl4-3] = 0).
TEST_F(MasterSolve, EmptiedRowNoLongerCounts)
{
    MasterForm form = typeSeries(1, "Cl-",
                                 {{"0", "K+", "-2", "0"},
                                  {"1", "Ag+", "-9.7", "-1"},
                                  {"1", "AgCl(aq)", "-6.4", "0"},
                                  {"1", "AgCl2-", "-4.4", "1"},
                                  {"1", "AgCl3-2", "-3.4", "2"},
                                  {"1", "AgCl4-3", "-3.7", "3"}});
    EXPECT_NEAR(apply().pX, 2.0, 0.001);
    form.rows[0][2].clear();
    storeMasterSeries(1, form);
    EXPECT_FALSE(masterRowPresent(0, 1));
    EXPECT_EQ(Ks(1, 0, 1), 0);
    EXPECT_TRUE(speciesname(0, 1).isEmpty());
    EXPECT_NEAR(apply().pX, 4.850, 0.001);
}

// Davies at I 0.1 and 0.5 (f1 0.7807 and 0.7307): the silver ion's
// constant 10^-9.7 / f1^2 is 3.274e-10 and 3.737e-10, however often the
// series are recomputed.
TEST_F(MasterSolve, CorrectsEachConstantOnce)
{
    itype = 21;
    no = 2;
    silverChloride(1);
    silverChloride(2);
    iDavies(1) = iDavies(2) = 1;
    ionicstrength(1) = 0.1f;
    ionicstrength(2) = 0.5f;
    for (int run = 0; run < 2; ++run) {
        recomputeMasterIon();
        EXPECT_NEAR(Ks(1, 0, 1), 3.274e-10, 0.001e-10);
        EXPECT_NEAR(Ks(1, 0, 2), 3.737e-10, 0.001e-10);
        // Neutral species with n = 0 keep their constant.
        EXPECT_FLOAT_EQ(Ks(1, 1, 2), Ksparsed(1, 2));
    }
    // Corrections off again: the constant as typed.
    iDavies(1) = 0;
    recomputeMasterIon();
    EXPECT_FLOAT_EQ(Ks(1, 0, 1), Ksparsed(0, 1));
}

// Charges beyond those of the activity coefficients: one message for all
// series, the series computed uncorrected, no fault; the ticks stay the
// user's, so the corrections act again once the charge is mended.
TEST_F(MasterSolve, ChargesTooLargeAreComputedUncorrected)
{
    no = 2;
    for (Integer s = 1; s <= 2; ++s) {
        typeSeries(s, "Fe+12", {{"1", "FeOH+11", "-3", "1"}});
        iDavies(s) = 1;
    }
    EXPECT_NO_THROW(recomputeMasterIon());
    platform::flushMessages();
    EXPECT_EQ(platform.dialogs.messages,
              QStringList{QStringLiteral("Ion charges are too large for activity corrections!")});
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_FALSE(masterCorrected(1));
    EXPECT_FLOAT_EQ(Ks(1, 0, 1), 1e-3f);

    // Only series 1 too charged: one plot is drawn with one choice, so
    // series 2 goes uncorrected as well.
    platform.dialogs.messages.clear();
    itype = 21;
    silverChloride(2);
    iDavies(1) = iDavies(2) = 1;
    recomputeMasterIon();
    platform::flushMessages();
    EXPECT_EQ(platform.dialogs.messages.size(), 1);
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_EQ(iDavies(2), 1);
    EXPECT_FLOAT_EQ(Ks(1, 0, 2), Ksparsed(0, 2));

    // Series 1 mended: both series corrected again, with no message.
    platform.dialogs.messages.clear();
    silverChloride(1);
    recomputeMasterIon();
    platform::flushMessages();
    EXPECT_TRUE(platform.dialogs.messages.isEmpty());
    EXPECT_TRUE(masterCorrected(1) && masterCorrected(2));
    EXPECT_NE(Ks(1, 0, 2), Ksparsed(0, 2));
}

// The store: rows with a constant are numbered, named and parsed; nK is the
// last of them.
TEST_F(MasterSolve, StoreParsesTheRows)
{
    itype = 22;
    MasterForm form = typeSeries(1, "Cl-", {{"1", "Ag+", "2", "1"}, {"", "", "", ""}, {"", "", "1.8e-10", "-1", "2"}});
    EXPECT_EQ(nK(1), 2);
    EXPECT_FLOAT_EQ(Ks(1, 0, 1), 100);
    EXPECT_FLOAT_EQ(Ks(3, 0, 1), 0);
    EXPECT_EQ(form.rows[2][0], QStringLiteral("1"));
    EXPECT_EQ(Ktext(1, 2, 1), QStringLiteral("1"));
    EXPECT_EQ(Ktext(2, 2, 1), QStringLiteral("Eqn \\3"));
    EXPECT_TRUE(form.rows[2][1].isEmpty());
    EXPECT_NEAR(Ks(1, 2, 1), 1.0f, 1e-6); // 10^1.8e-10 in log K mode
    EXPECT_FLOAT_EQ(Ks(3, 2, 1), 2);
    // K mode reads the text as K; a log K beyond 32 bits has no number.
    Kslog(1) = 0;
    storeMasterSeries(1, form);
    EXPECT_FLOAT_EQ(Ks(1, 2, 1), 1.8e-10f);
    form.rows[0][2] = QStringLiteral("50");
    Kslog(1) = 1;
    storeMasterSeries(1, form);
    EXPECT_TRUE(std::isinf(Ks(1, 0, 1)));
    // Number 0 in a distribution type keeps the species out of the legend.
    itype = 21;
    form.rows[0][0] = QStringLiteral("0");
    storeMasterSeries(1, form);
    EXPECT_TRUE(speciesname(0, 1).isEmpty());
}

// Only a number goes back into the chosen pX field: the failure text of a
// solve is no pX.
TEST_F(MasterSolve, FormShowsOnlyANumberAsChosenpX)
{
    cursor_pos = QStringLiteral(" No answer found.");
    EXPECT_TRUE(masterFormOf(1).chosen.isEmpty());
    cursor_pos = QStringLiteral("2.5");
    EXPECT_EQ(masterFormOf(1).chosen, QStringLiteral("2.5"));
}
