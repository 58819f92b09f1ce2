// The keep block of the redox titrations (33, 34, 40), line by line.
#include "keep/keep.h"
#include "platform/testing/recordinggraphics.h"
#include "redoxfixture.h"

using namespace Module1;
using namespace redoxtest;

namespace {

// Adds nothing to RedoxPlotTest, so each test starts from its SetUp: plot type 33 and imL 1 (the
// volume axis).
class RedoxKeep : public RedoxPlotTest {};

// The single-space line that closes each species block and the record. It is compared as a line of
// its own, so it is not the same as an empty line.
const QString kBlank = QStringLiteral(" ");

// The lines of series block s (heading to the closing separator) of a
// record whose headings carry series numbers.
QStringList blockOf(const QStringList& record, Integer s)
{
    // The heading is matched as a whole line, so "series 1" never matches "series 10". A number
    // with no heading gives an empty list.
    const QString heading = QStringLiteral("Redox titration, series ") + QString::number(s);
    const qsizetype from = record.indexOf(heading);
    if (from < 0)
        return {};
    // Scans forward to the next heading or to the end. The last series' block therefore keeps the
    // record's trailing blank lines.
    qsizetype to = from + 1;
    while (to < record.size() && !record[to].startsWith(QStringLiteral("Redox titration, series ")))
        ++to;
    // The heading is included and the next heading is left out. For example, headings at 1 and 21
    // give 20 lines.
    return record.mid(from, to - from);
}

} // namespace

TEST_F(RedoxKeep, OneSeriesOnTheVolumeAxis)
{
    storeExample(1);
    // storeExample has just set name(3), so the title line is the example's own name, the first
    // line of expected.
    mytitle(5) = name(3);
    const QStringList expected = {
        "Titration of Sn+2 with Fe+3",
        "Redox titration",
        "Titration of Sn+2 with Fe+3",
        "Reductant (gets oxidized)",
        "Sn+2",
        "Sn+4",
        "Concentration  = 0.1",
        "Sn+4 + 2 e- + 0 H+ = Sn+2 + 0 H2O, Eo = 0.139",
        kBlank,
        "Oxidant (gets reduced)",
        "Fe+3",
        "Fe+2",
        "Concentration  = 0.1",
        "Fe+3 + 1 e- + 0 H+ = Fe+2 + 0 H2O, Eo = .732",
        kBlank,
        "pH  = 0",
        "reference voltage  = 0",
        "initial mL  = 50",
        kBlank,
        kBlank,
    };
    // With a single series the record has no "series" heading. With imL 1 it writes "initial mL",
    // and it is the same for all three plot types.
    for (const Integer type : {33, 34, 40})
        EXPECT_EQ(keepRecord(type), expected) << "type " << type;
}

// Three series, each from its own tables; the fraction axis writes no
// initial volume.
TEST_F(RedoxKeep, ThreeSeries)
{
    imL = 0;
    // storeExample(k, k) stores example k as series k, so the three blocks come from three
    // different tables.
    no = 3;
    mytitle(5) = "three titrations";
    for (int k = 1; k <= 3; ++k)
        storeExample(k, k);
    const QStringList record = keepRecord(33);
    EXPECT_EQ(record.first(), "three titrations");
    // The title is written once, at the head of the record, and not repeated per series.
    EXPECT_EQ(record.count("three titrations"), 1);
    EXPECT_EQ(record.filter(QStringLiteral("initial mL")).size(), 0);
    // mid(1, 2) skips the heading. After the loop, name(3) holds example 3's name, yet block 2
    // still carries its own series' name.
    EXPECT_EQ(blockOf(record, 2).mid(1, 2), QStringList({"Titration of U+4 with Ce+4", "Reductant (gets oxidized)"}));
    const QStringList expected = {
        "Redox titration, series 3",
        "Titration of V+2 with MnO4-",
        "Reductant (gets oxidized)",
        "V+2",
        "V+3",
        "VO+2",
        "VO2+",
        "Concentration  = 0.1",
        "V+3 + 1 e- + 0 H+ = V+2 + 0 H2O, Eo = -0.255",
        "VO+2 + 1 e- + 2 H+ = V+3 + 1 H2O, Eo = 0.337",
        "VO2+ + 1 e- + 2 H+ = VO+2 + 1 H2O, Eo = 1.001",
        kBlank,
        "Oxidant (gets reduced)",
        "MnO4-",
        "Mn+2",
        "Concentration  = 0.1",
        "MnO4- + 5 e- + 8 H+ = Mn+2 + 4 H2O, Eo = 1.507",
        kBlank,
        "pH  = 0",
        "reference voltage  = 0",
        kBlank,
        kBlank,
    };
    // Block 3 is the last one, so it runs to the record's end, and its two trailing blanks belong
    // to it.
    EXPECT_EQ(blockOf(record, 3), expected);
}

// The oxidant's half-reactions run from its lowest couple up, by which
// species are typed; a gap leaves an empty species in its place.
TEST_F(RedoxKeep, OxidantLinesFollowTheTypedSpecies)
{
    // species fills oxidant fields 5 to 8, and lines are the expected lines after the "Oxidant"
    // heading.
    const struct {
        std::array<QString, 4> species; // 5 to 8
        QStringList lines;
    } cases[] = {
        {{"A+4", "A+3", "A+2", "A+"},
         {"A+4", "A+3", "A+2", "A+", "Concentration  = 0.1", "A+2 + 1 e- + 0 H+ = A+ + 0 H2O, Eo = 0.4",
          "A+3 + 2 e- + 0 H+ = A+2 + 0 H2O, Eo = 0.5", "A+4 + 3 e- + 0 H+ = A+3 + 0 H2O, Eo = 0.6"}},
        {{"A+4", "", "A+2", ""},
         {"A+4", "", "A+2", "Concentration  = 0.1", " + 1 e- + 0 H+ = A+2 + 0 H2O, Eo = 0.4",
          "A+4 + 2 e- + 0 H+ =  + 0 H2O, Eo = 0.5"}},
    };
    for (const auto& c : cases) {
        RedoxForm f = redoxr::example(1).form;
        for (int k = 0; k < 4; ++k)
            f.species[static_cast<std::size_t>(5 + k)] = c.species[static_cast<std::size_t>(k)];
        // Each row reads e-, H+, H2O, E°. In the first case, row 4 pairs A+2 with A+ (0.4), and
        // rows 5 and 6 climb the ladder.
        f.rows[4] = {"1", "0", "0", "0.4"};
        f.rows[5] = {"2", "0", "0", "0.5"};
        f.rows[6] = {"3", "0", "0", "0.6"};
        // Stored straight into series 1 without the window, then read back through keepRecord.
        redoxr::storeSeries(f, 1);
        const QStringList record = keepRecord(33);
        // If the heading were missing, indexOf's -1 plus one would start at 0, and the comparison
        // would fail.
        const qsizetype from = record.indexOf("Oxidant (gets reduced)") + 1;
        EXPECT_EQ(record.mid(from, c.lines.size()), c.lines) << c.species[2].toStdString();
        // The blank right after the expected lines shows no further half-reaction is written. In
        // the second case, row 6's 0.6 is never printed.
        EXPECT_EQ(record[from + c.lines.size()], kBlank);
    }
}

// After the stacked plot, nine series: their numbers from series 1 at pH
// 0 to 8, their texts whatever the tables hold (here nothing).
TEST_F(RedoxKeep, StackedAfterItsPlot)
{
    // Plot type 40 has to be set before display30 draws the stacked plot, which is run before the
    // record is taken.
    itype = 40;
    storeExample(2);
    mytitle(5) = name(3);
    RecordingGraphics g;
    display30(g);
    const QStringList record = keepRecord(40);
    for (Integer s = 1; s <= 9; ++s) {
        const QStringList block = blockOf(record, s);
        ASSERT_FALSE(block.isEmpty()) << "series " << s;
        // Series s sits at pH s - 1, so series 1 is at pH 0 and series 9 at pH 8.
        EXPECT_TRUE(block.contains(QStringLiteral("pH  = ") + QString::number(s - 1))) << "series " << s;
        EXPECT_TRUE(block.contains(QStringLiteral("Concentration  = 0.1")));
        EXPECT_TRUE(block.contains(QStringLiteral("initial mL  = 50")));
        // Series 1 holds example 2's tables, so only its pH, concentration and volume are checked.
        if (s == 1)
            continue;
        // The other series have empty texts. Their species lines are empty and their one
        // half-reaction line has every field blank, while the concentration still reads 0.1.
        const QStringList expected = {
            QStringLiteral("Redox titration, series ") + QString::number(s),
            "",
            "Reductant (gets oxidized)",
            "",
            "",
            "Concentration  = 0.1",
            " +  e- +  H+ =  +  H2O, Eo = ",
            kBlank,
            "Oxidant (gets reduced)",
            "",
            "",
            "Concentration  = 0.1",
            kBlank,
        };
        // Only the leading lines are compared. The pH and volume lines that follow were checked
        // above.
        EXPECT_EQ(block.mid(0, expected.size()), expected) << "series " << s;
    }
}
