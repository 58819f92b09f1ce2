// The keep records of the master-ion plot types, line by line.
#include "keep/keep.h"
#include "masterfixture.h"
#include "model/numtext.h"

using namespace Module1;
using namespace mastertest;

namespace {

class MasterKeep : public MasterTest {
  protected:
    // The blocks on their own, with no table window to copy, whether or
    // not an earlier test built the main window.
    void SetUp() override
    {
        MasterTest::SetUp();
        windowTable_ = setSpeciesTableSource({});
        name(2) = QStringLiteral("Rain");
        mytitle(2) = QStringLiteral("Rain water");
        carbonatedWater(1);
    }
    void TearDown() override
    {
        setSpeciesTableSource(windowTable_);
        MasterTest::TearDown();
    }

  private:
    std::function<SpeciesTableText()> windowTable_;
};

const QStringList kCarbonateEquations = {
    QStringLiteral("[OH-] = 10^-14 x [H+]^-1 x [CO2(g)]^"),
    QStringLiteral("[HCO3-] = 10^-7.82 x [H+]^-1 x [CO2(g)]^1"),
    QStringLiteral("[CO3-2] = 10^-18.15 x [H+]^-2 x [CO2(g)]^1"),
};

} // namespace

TEST_F(MasterKeep, DistributionWithAConstantSpecies)
{
    QStringList expected = {QStringLiteral("Rain water"), QStringLiteral("Distribution diagram vs pH"),
                            QStringLiteral("Rain"), QStringLiteral("[CO2(g)] = 0.0003162")};
    for (const QString& line : kCarbonateEquations)
        expected << QStringLiteral("number in distribution: 1") << line;
    expected << QString();
    EXPECT_EQ(keepRecord(21), expected);
}

TEST_F(MasterKeep, LogConcentrationTwoSeriesWithCorrections)
{
    no = 2;
    carbonatedWater(2);
    iDavies(2) = 1;
    QStringList expected = {QStringLiteral("Rain water")};
    for (const QString& heading : {QStringLiteral("Logarithmic concentration vs pH, series 1"),
                                   QStringLiteral("Logarithmic concentration vs -log[H], series 2")}) {
        expected << heading << QStringLiteral("Rain") << QStringLiteral("[CO2(g)] = 0.0003162");
        expected << kCarbonateEquations << QString();
    }
    EXPECT_EQ(keepRecord(22), expected);
}

// Found: the pX with three decimals; failed: the failure text itself.
TEST_F(MasterKeep, SolveFoundAndFailed)
{
    itype = 25;
    recomputeMasterIon();
    QStringList expected = {QStringLiteral("Rain water"), QStringLiteral("Solve master ion, H+"),
                            QStringLiteral("Rain"), QStringLiteral("[CO2(g)] = 0.0003162")};
    // The grid pX next to the root 5.6595, with three decimals.
    ASSERT_EQ(icursor, 1);
    ASSERT_NEAR(val(cursor_pos), 5.6595, 0.001);
    expected << kCarbonateEquations << QStringLiteral("Found pH = ") + format(val(cursor_pos), QStringLiteral("0.000"))
             << QString();
    EXPECT_EQ(keepRecord(25), expected);

    cursor_pos = QStringLiteral(" No answer found.");
    expected[expected.size() - 2] = QStringLiteral("Found pH =  No answer found.");
    EXPECT_EQ(keepRecord(26), expected);
}

// Headless, with no table window to copy, the lines are those a freshly
// filled table shows, computed from the model.
TEST_F(MasterKeep, SpeciesConcentrationsWithoutTheTable)
{
    itype = 27;
    cursor_pos = QStringLiteral("7");
    ASSERT_FALSE(windowFractionisopen);
    const QStringList record = keepRecord(27);
    QStringList expected = {QStringLiteral("Rain water"), QStringLiteral("Solve species concentrations"),
                            QStringLiteral("Rain"), QStringLiteral("[CO2(g)] = 0.0003162")};
    expected << kCarbonateEquations << QString() << QStringLiteral("Chosen pH = 7");
    ASSERT_EQ(record.size(), expected.size() + 4);
    EXPECT_EQ(record.mid(0, expected.size()), expected);
    // [OH-] = Kw / [H+] = 1e-7 at pH 7; [H+] itself 1e-7.
    EXPECT_TRUE(record[expected.size()].startsWith(QStringLiteral("[OH-] = ")));
    EXPECT_NEAR(val(record[expected.size()].mid(8)), 1e-7, 1e-12);
    EXPECT_EQ(record.back(), QStringLiteral("[H+] = 1e-07"));
    EXPECT_FALSE(windowFractionisopen);
}
