// The Pourbaix rows as data: the half reactions as Module1::subscript
// draws them, store and retrieve through the series tables, and the keep
// record byte for byte.
#include <gtest/gtest.h>

#include "app/app.h"
#include "keep/keep.h"
#include "model/formula.h"
#include "platform/testing/recordinggraphics.h"
#include "tests/pourbaix/pourbaixfixture.h"

using namespace pourbaixtest;

namespace {

// The text as drawn: every character at the place its x gives it (the
// recording double's characters are all 0.5 x size wide), blanks between.
QString asDrawn(const QString& built)
{
    // Draws the text through subscript at x 0, y 100 and lays each drawn piece back into a string
    // at its column; a backslash left in any piece means markup in the built text was drawn
    // instead of being interpreted.
    RecordingGraphics g;
    subscript(g, built, 0, 100);
    const double w = 0.5 * g.textSize();
    QString out;
    for (const DrawOp& op : g.ops()) {
        EXPECT_FALSE(op.text.contains(u'\\')) << built.toStdString();
        // Column is x over one character width, rounded so float error cannot shift it: a piece
        // drawn at x = 3w lands at column 3.
        const auto at = static_cast<qsizetype>(std::lround(op.x / w));
        // Grows with blanks so gaps between pieces read as spaces; a later piece at the same
        // columns overwrites an earlier one.
        if (out.size() < at + op.text.size())
            out.resize(at + op.text.size(), u' ');
        out.replace(at, op.text.size(), op.text);
    }
    return out;
}

// A form with only row 1 filled, plus the master ion and water names in rows 8 and 9 that the half
// reaction writes beside the coefficients.
pourbaix::Form oneRow(const char* element, const char* species, const char* water, const char* master,
                      const char* electrons)
{
    pourbaix::Form f;
    f.names[0] = element;
    f.names[1] = species;
    f.water[1] = water;
    f.master[1] = master;
    f.electrons[1] = electrons;
    f.names[8] = "H+";
    f.names[9] = "H2O";
    return f;
}

// Joins the keep lines for plot type 39, each ending in a newline, as UTF-8 bytes so the
// comparison covers every character.
QByteArray record()
{
    QByteArray out;
    for (const QString& line : keepRecord(39))
        out += line.toUtf8() + '\n';
    return out;
}

} // namespace

TEST(PourbaixRows, ExamplesReadAsReductionHalfReactions)
{
    const char* sulfur[] = {"HSO4- + 7 H+ + 6 e- = S(s) + 4 H2O", "SO4-2 + 8 H+ + 6 e- = S(s) + 4 H2O",
                            "S(s) + 2 H+ + 2 e- = H2S", "S(s) + H+ + 2 e- = HS-", "S(s) + 2 e- = S-2"};
    const char* iron[] = {"Fe+2 + 2 e- = Fe(s)", "Fe+3 + 3 e- = Fe(s)", "Fe(OH)2(s) + 2 H+ + 2 e- = Fe(s) + 2 H2O",
                          "Fe(OH)3(s) + 3 H+ + 3 e- = Fe(s) + 3 H2O", "FeO4-2 + 8 H+ + 6 e- = Fe(s) + 4 H2O"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(asDrawn(pourbaix::halfReaction(pourbaix::example(1).form, r)).toStdString(), sulfur[r - 1]);
        EXPECT_EQ(asDrawn(pourbaix::halfReaction(pourbaix::example(2).form, r)).toStdString(), iron[r - 1]);
    }
}

// As the cases show, a coefficient is written exactly as typed ("02", "+2.5", "2.0"), one of
// magnitude 1 is written bare, a zero water term is left out, and the electron sign decides which
// side the element stands on.
TEST(PourbaixRows, CoefficientsBetweenMinusOneAndOneAreWritten)
{
    struct Case {
        pourbaix::Form form;
        const char* drawn;
    } cases[] = {
        {oneRow("Cu(s)", "CuO0.5", "0.5", "-1", "-1"), "CuO0.5 + H+ + e- = Cu(s) + 0.5 H2O"},
        {oneRow("X", "Y", "", "", "-0.5"), "Y + 0.5 e- = X"},
        {oneRow("S(s)", "H2S", "0", "02", "2"), "S(s) + 02 H+ + 2 e- = H2S"},
        {oneRow("S(s)", "H2S", "0", "-02", "-2"), "H2S + 2 H+ + 2 e- = S(s)"},
        {oneRow("A", "B", "1.5", "+2.5", "2.0"), "A + 1.5 H2O + +2.5 H+ + 2.0 e- = B"},
        {oneRow("Fe(s)", "", "", "", "2"), "Fe(s) + 2 e-"},
        {oneRow("", "Fe+2", "", "", "-2"), "Fe+2 + 2 e- ="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asDrawn(pourbaix::halfReaction(c.form, 1)).toStdString(), c.drawn);
}

TEST(PourbaixRows, StoreAndRetrieveGiveBackTheForm)
{
    // Empty series tables, so nothing from an earlier test leaks into formOf.
    resetModel();
    pourbaix::Form form = pourbaix::example(2).form;
    // With this blank name the highest named row is 7, which is why nK(2) is 7 rather than the
    // example's 5 species.
    form.names[7] = " "; // a blank name counts as named
    // Kept as text for formOf, while EH holds only the leading number -0.049.
    form.potential[3] = "-.049V";
    name(3) = "Iron";
    pourbaix::storeForm(form, 2);
    // Cleared so the check below shows the name came back from the series table, not from name(3).
    name(3).clear();
    const pourbaix::Form back = pourbaix::formOf(2);
    EXPECT_EQ(back.names, form.names);
    EXPECT_EQ(back.water, form.water);
    EXPECT_EQ(back.master, form.master);
    EXPECT_EQ(back.electrons, form.electrons);
    EXPECT_EQ(back.potential, form.potential);
    EXPECT_EQ(back.emax, form.emax);
    EXPECT_EQ(back.emin, form.emin);
    EXPECT_EQ(EHtext(0, 0, 2), "Iron");
    EXPECT_EQ(nK(2), 7);
    EXPECT_EQ(EH(0, 3, 2), -0.049f); // the leading number, as typed
    EXPECT_EQ(EH(0, 1, 2), -0.44f);
    // -8 and 4 match the H+ and H2O coefficients on the FeO4-2 line of the keep record.
    EXPECT_EQ(EH(2, 5, 2), -8.0f);
    EXPECT_EQ(EH(3, 5, 2), 4.0f);
    // Storing the form also sets the plotted potential range from emax and emin.
    EXPECT_EQ(maxy, 2.0f);
    EXPECT_EQ(miny, -2.0f);
    for (int kind = 0; kind <= 3; ++kind)
        EXPECT_EQ(EH(kind, 0, 2), 0.0f); // row 0 is the element
}

// Starts from reset tables and start values with a single series and plot type 39; the fake
// platform lives as long as each test.
class PourbaixKeep : public ::testing::Test {
  protected:
    void SetUp() override
    {
        resetModel();
        shell::setStartValues();
        no = no2 = 1;
        itype = 39;
    }
    FakePlatform fake;
};

TEST_F(PourbaixKeep, IronRecordByteForByte)
{
    storeExample(2);
    EXPECT_EQ(record(), "Iron\n"
                        "EH vs pH (Pourbaix diagrams)\n"
                        "Iron\n"
                        "Element = Fe(s)\n"
                        "Other species containing that element\n"
                        "Fe+2\nFe+3\nFe(OH)2(s)\nFe(OH)3(s)\nFeO4-2\n"
                        "Master ion = H+\n"
                        "Other = H2O\n"
                        "Balanced redox equations \n"
                        "Fe(s) + 0 H2O + 0 H+ + -2 e- = Fe+2, Reduction half reaction Eo = -0.44\n"
                        "Fe(s) + 0 H2O + 0 H+ + -3 e- = Fe+3, Reduction half reaction Eo = -0.0363\n"
                        "Fe(s) + 2 H2O + -2 H+ + -2 e- = Fe(OH)2(s), Reduction half reaction Eo = -0.049\n"
                        "Fe(s) + 3 H2O + -3 H+ + -3 e- = Fe(OH)3(s), Reduction half reaction Eo = 0.0547\n"
                        "Fe(s) + 4 H2O + -8 H+ + -6 e- = FeO4-2, Reduction half reaction Eo = 1.08\n"
                        "Emax, V = 2\n"
                        "Emin, V = -2\n");
    // Only series 1, whatever the number of series.
    no = 3;
    // The record above has 20 lines; raising no to 3 adds none, since only series 1 is written.
    EXPECT_EQ(keepRecord(39).size(), 20);
}

TEST_F(PourbaixKeep, ClearedFormAndEmptyRange)
{
    // As clear leaves it: no element or species, the range 2 / -2.
    pourbaix::Form cleared;
    // With no element or species the record keeps its headings but has empty name lines and no
    // species or equation lines.
    cleared.names[8] = "H+";
    cleared.names[9] = "H2O";
    cleared.emax = "2";
    cleared.emin = "-2";
    pourbaix::storeForm(cleared, 1);
    EXPECT_EQ(record(), "\nEH vs pH (Pourbaix diagrams)\n\nElement = \nOther species containing that element\n"
                        "Master ion = H+\nOther = H2O\nBalanced redox equations \nEmax, V = 2\nEmin, V = -2\n");

    // Empty range fields: the record gives the range drawn.
    storeExample(1, "", "");
    // Empty range fields fall back to the default range of 1.5 to -1.5, and the record writes that
    // range rather than the empty text.
    const QStringList lines = keepRecord(39);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], "Emax, V = 1.5");
    EXPECT_EQ(lines.last(), "Emin, V = -1.5");
}

TEST_F(PourbaixKeep, StartValuesHoldTheMasterIonAndWater)
{
    // The first opening refills the form from these texts.
    EXPECT_EQ(EHtext(1, 8, 1), "H+");
    EXPECT_EQ(EHtext(1, 9, 1), "H2O");
    EXPECT_EQ(pourbaix::formOf(1).names[8], "H+");
}
