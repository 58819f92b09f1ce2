// Keep records of the reduction-equilibria plot types, line by line.
#include <QStringList>

#include "keep/keep.h"
#include "keep/redox.h"
#include "model/numtext.h"
#include "redoxfixture.h"

using namespace Module1;
using namespace redoxtest;

namespace {

class RedoxKeep : public RedoxTest {
  protected:
    // The blocks on their own, with no table window to copy, whether or
    // not an earlier test built the main window.
    void SetUp() override
    {
        RedoxTest::SetUp();
        windowTable_ = setSpeciesTableSource({});
        mytitle(3) = QStringLiteral("Iron");
    }
    void TearDown() override
    {
        setSpeciesTableSource(windowTable_);
        RedoxTest::TearDown();
    }

  private:
    std::function<SpeciesTableText()> windowTable_;
};

const QStringList kIronLadder = {
    QStringLiteral("Iron"),
    QStringLiteral("Lowest to highest oxidation state"),
    QStringLiteral("Fe(s)"),
    QStringLiteral("Fe+2"),
    QStringLiteral("Fe+3"),
    QStringLiteral("Fe+2 + 2 e- + 0 H+ = Fe(s) + 0 H2O, Eo = -0.44"),
    QStringLiteral("Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = 0.771"),
};

} // namespace

TEST(RedoxHalfReaction, EveryTermStandsEvenWhenEmpty)
{
    EXPECT_EQ(halfReactionLine("Fe+2", "2", "0", "Fe(s)", "0", "-0.44"),
              QStringLiteral("Fe+2 + 2 e- + 0 H+ = Fe(s) + 0 H2O, Eo = -0.44"));
    EXPECT_EQ(halfReactionLine("A", "", "-1", "B", "", ""), QStringLiteral("A +  e- + -1 H+ = B +  H2O, Eo = "));
}

// One and three series: the heading alone, or numbered; each series from
// its own tables; block 32 adds the concentration after the pH.
TEST_F(RedoxKeep, DistributionAndLogConcentrationWithOneAndThreeSeries)
{
    const struct {
        Integer code;
        const char* heading;
    } blocks[] = {{31, "Redox distribution"}, {32, "Redox Logarithmic Concentration Diagram"}};
    for (const auto& b : blocks) {
        for (Integer n : {1, 3}) {
            SCOPED_TRACE(b.code * 10 + n);
            no = n;
            QStringList expected{QStringLiteral("Iron")};
            for (Integer s = 1; s <= n; ++s) {
                example(s, Iron, static_cast<Single>(s - 1), 0.1f);
                const QString heading = QString::fromLatin1(b.heading);
                expected << (n == 1 ? heading : heading + QStringLiteral(", series ") + str(s));
                expected << kIronLadder << QStringLiteral(" ") << QStringLiteral("pH  = ") + str(s - 1);
                if (b.code == 32)
                    expected << QStringLiteral("Concentration  = 0.1");
                expected << QStringLiteral(" ");
            }
            EXPECT_EQ(keepRecord(b.code), expected);
        }
    }
}

// A ladder with a species of two atoms: its coefficients stand in the
// half-reaction lines where they are not 1, in the distribution and the
// Frost records alike; every record whose shares depend on the
// concentration writes it (31, 37 and 38 as 32 does); and the redox
// fractions are the shares of the atoms (0.5 Cl2 + e- = Cl- at E°, 0.1 M:
// y + 2 y^2 = 0.1, Cl- 0.8541).
TEST_F(RedoxKeep, CoefficientsAndConcentrationOfADimerLadder)
{
    example(1, Chlorine, 0, 0.1f);
    for (Integer code : {31, 35}) {
        SCOPED_TRACE(code);
        const QStringList lines = keepRecord(code);
        EXPECT_TRUE(lines.contains(QStringLiteral("0.5 Cl2 + 1 e- + 0 H+ = Cl- + 0 H2O, Eo = 1.396")));
        EXPECT_TRUE(lines.contains(QStringLiteral("HOCl + 1 e- + 1 H+ = 0.5 Cl2 + 1 H2O, Eo = 1.630")));
        EXPECT_TRUE(lines.contains(QStringLiteral("ClO4- + 2 e- + 2 H+ = ClO3- + 1 H2O, Eo = 1.226")));
        // The Frost diagram does not depend on the concentration.
        EXPECT_EQ(lines.contains(QStringLiteral("Concentration  = 0.1")), code == 31);
    }

    ladder(1, QStringLiteral("Cl-"), {{"0.5", "Cl2", "1", "0", "1", "0", "1.396"}}, 0, 0.1f);
    speciesname(0, 1) = QStringLiteral("Cl-");
    speciesname(1, 1) = QStringLiteral("Cl2");
    cursor_pos = QStringLiteral("1.396");
    for (Integer code : {37, 38}) {
        SCOPED_TRACE(code);
        const QStringList fractions = keepRecord(code);
        ASSERT_EQ(fractions.size(), 8);
        EXPECT_EQ(fractions.mid(3, 3), (QStringList{QStringLiteral("E = 1.396"), QStringLiteral("pH = 0"),
                                                    QStringLiteral("Concentration  = 0.1")}));
        ASSERT_TRUE(fractions[6].startsWith(QStringLiteral("Cl- = ")));
        EXPECT_NEAR(val(fractions[6].mid(6)), 0.8541, 1e-4);
        EXPECT_NEAR(val(fractions[7].mid(6)), 0.1459, 1e-4);
    }
}

// Frost: no blank line before the pH; the element as a 1-based species.
// A ladder of one species writes it alone, with no half-reaction line.
TEST_F(RedoxKeep, FrostWithOneAndThreeSeries)
{
    example(1, Iron);
    QStringList expected{QStringLiteral("Iron"), QStringLiteral("Frost Oxidation State Diagram")};
    expected << kIronLadder << QStringLiteral("pH  = 0") << QStringLiteral("Element is species 1")
             << QStringLiteral(" ");
    EXPECT_EQ(keepRecord(35), expected);

    no = 3;
    example(2, Nitrogen, 7);
    ladder(3, QStringLiteral("Zn(s)"), {});
    const QStringList three = keepRecord(35);
    EXPECT_EQ(three.count(QStringLiteral(" ")), 3);
    EXPECT_TRUE(three.contains(QStringLiteral("Frost Oxidation State Diagram, series 2")));
    EXPECT_TRUE(three.contains(QStringLiteral("HNO3 + 1 e- + 1 H+ = NO2 + 1 H2O, Eo = .798")));
    EXPECT_TRUE(three.contains(QStringLiteral("Element is species 4")));
    const QStringList tail = three.mid(three.indexOf(QStringLiteral("Frost Oxidation State Diagram, series 3")));
    EXPECT_EQ(tail,
              (QStringList{QStringLiteral("Frost Oxidation State Diagram, series 3"), QString(),
                           QStringLiteral("Lowest to highest oxidation state"), QStringLiteral("Zn(s)"),
                           QStringLiteral("pH  = 0"), QStringLiteral("Element is species 1"), QStringLiteral(" ")}));
}

// A series left through the navigator without Apply may hold an element
// past its ladder: the record names species 1, the element the plot takes.
// Iron: Fe(s) at (0, 0), Fe+2 at (2, 2 x -0.44 = -0.88).
TEST_F(RedoxKeep, FrostElementPastTheLadderIsSpeciesOne)
{
    example(1, Iron);
    iel(1) = 4;
    const QStringList lines = keepRecord(35);
    EXPECT_TRUE(lines.contains(QStringLiteral("Element is species 1")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Element is species 5")));
    const std::vector<FrostPoint> points = frostPoints(1);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].y, 0, 1e-6);
    EXPECT_NEAR(points[1].x, 2, 1e-6);
    EXPECT_NEAR(points[1].y, -0.88, 1e-6);
}

// The fractions of the last series at the chosen potential; headless, the
// rows a freshly filled species table shows (Nernst values at 0.5 V: see
// plots_test).
TEST_F(RedoxKeep, RedoxFractionsOfTheLastSeries)
{
    example(1, Iron);
    name(3) = QStringLiteral("Iron");
    cursor_pos = QStringLiteral(".5");
    const QStringList lines = keepRecord(37);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 6),
              (QStringList{QStringLiteral("Iron"), QStringLiteral("Solve redox fractions"), QStringLiteral("Iron"),
                           QStringLiteral("E = .5"), QStringLiteral("pH = 0"), QStringLiteral("Fe(s) = solid")}));
    ASSERT_TRUE(lines[6].startsWith(QStringLiteral("Fe+2 = ")));
    EXPECT_NEAR(val(lines[6].mid(7)), 0.999974, 1e-6);
    ASSERT_TRUE(lines[7].startsWith(QStringLiteral("Fe+3 = ")));
    EXPECT_NEAR(val(lines[7].mid(7)), 2.625e-5, 1e-8);
    EXPECT_FALSE(windowFractionisopen);

    // No chosen potential: the rows are empty.
    cursor_pos.clear();
    EXPECT_EQ(keepRecord(38).last(), QStringLiteral("Fe+3 = "));
}
