// The keep record of cyclic voltammetry, line by line.
#include "cyclicfixture.h"
#include "keep/keep.h"

namespace cyclictest {
namespace {

// Checks what keepRecord(36) writes for cyclic voltammetry: title lines, the sixteen typed
// parameters of a series, then a column header and one row per time step. Each test types series
// texts with put and sets the views before calling it, and the second test shows that a later call
// reflects texts edited since the first.
TEST_F(CyclicTest, KeepRecordOfExampleOneInTheCurrentView)
{
    put(1, example(1));
    Module1::cyclic(0, 1) = "V+2 as bulk solution, rising";
    mytitle(6) = "V+2 as bulk solution, rising";
    const QStringList lines = keepRecord(36);
    const QStringList head = {
        "V+2 as bulk solution, rising",
        "Cyclic voltammetry",
        "V+2 as bulk solution, rising",
        "Concentration, mol/L = 0.01",
        "Eo1, volts = .337",
        "n1 = 1",
        "Eo2, volts = -.255",
        "n2 = 1",
        "Scan rate, V/s = 0.1",
        "Initial volts = -0.7",
        "Upper volts = 1",
        "Lower volts = -1",
        "Scan direction = rising",
        "Electrode area, cm+2 = 0.0314",
        "Diffusion coefficient, cm+2/s = 0.00001",
        "ke1 electron transfer rate, cm/s = 1",
        "kc1 chemical decomposition rate, s-1 = 0",
        "ke2 electron transfer rate, cm/s = 1",
        "kc2 chemical decomposition rate, s-1 = 0",
        " ",
        "Index1\tSeconds\tApplied volts\tMilliamps",
        "0\t0\t-0.7\t",
    };
    // Row 0 is the last line of head, so 400 more rows (steps 1..400) follow, then one closing
    // blank line.
    ASSERT_EQ(lines.size(), head.size() + 400 + 1);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // Step 400 is at head.size() + 399. Two sweeps of 2 V at 0.1 V/s take 40 s and end back at
    // -0.7 V.
    EXPECT_TRUE(lines[head.size() + 399].startsWith("400\t40\t-0.7\t"));
    EXPECT_EQ(lines.last(), " ");
}

TEST_F(CyclicTest, KeepRightAfterANewConcentrationHoldsItsRows)
{
    put(1, oneCouple());
    const QStringList before = keepRecord(36);
    // Ten times the concentration, ten times the current (linear diffusion).
    Module1::cyclic(5, 1) = "0.1";
    const QStringList after = keepRecord(36);
    const int row = 21 + 105; // step 105: -0.025 V, at the reduction peak
    const double i0 = before[row].section('\t', 3).toDouble();
    const double i1 = after[row].section('\t', 3).toDouble();
    EXPECT_NE(i0, 0);
    EXPECT_NEAR(i1, 10 * i0, 1e-6 * std::fabs(i1));
}

TEST_F(CyclicTest, KeepInTheProfileViewWritesNoRows)
{
    put(1, example(1));
    icyclic = 2;
    const QStringList lines = keepRecord(36);
    // Three title lines, sixteen parameters and two blank lines, with no column header and no
    // rows.
    ASSERT_EQ(lines.size(), 1 + 1 + 1 + 16 + 1 + 1);
    EXPECT_EQ(lines.last(), " ");
    EXPECT_EQ(lines[lines.size() - 2], " ");
}

} // namespace
} // namespace cyclictest
