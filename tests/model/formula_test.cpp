#include <gtest/gtest.h>

#include "model/formula.h"
#include "platform/testing/recordinggraphics.h"

using namespace Module1;

TEST(FormulaText, Cpos)
{
    EXPECT_EQ(cpos("a-b+c", "+-", 1), 4);
    EXPECT_EQ(cpos("a-b", "+-", 1), 2);
    EXPECT_EQ(cpos("", "+-", 1), 0);
    EXPECT_EQ(cpos("abc", "", 1), 0);
    EXPECT_EQ(cpos("Fe", "+- ", 1), 0);
}

// The charge as a chemist writes it: after its sign, printed before it as
// textbooks do ("Fe3+", "SO42-", the last of two digits, "Cr6+" a lone
// symbol's digit), after a closing square bracket ("[Fe(CN)6]4-"), after a
// caret ("Ca^2+"), or as repeated signs ("Ba++"). A digit before the sign
// that ends a group, a 0, or one that counts an ion of one element
// (triiodide, azide, superoxide, ozonide) is a count. Digits and a sign
// written apart after a blank or in brackets of their own, or after a name
// of no formula, are the charge; a sign in an oxidation state naming the
// species ("S(-II)") is none. A formula in lower case or with the usual
// abbreviations of groups ("Me", "Ph") or D is no name: its digits are
// counts ("no3-", "NMe4+"), a lone symbol's its charge ("cu2+"); a name
// with capitals is read in its own case ("NTA3-", "Sal2-" are no N Ta, S Al).
TEST(FormulaText, Charges)
{
    struct {
        const char* formula;
        Integer charge;
    } cases[] = {
        {"Fe+3", 3},         {"SO4-2", -2},       {"OH-", -1},         {"H2PO4-", -1},      {"Cu(NH3)4+2", 2},
        {"NH4+", 1},         {"CO3-2(aq)", -2},   {"Fe", 0},           {"AgCl(aq)", 0},     {"X-2+", 1},
        {"Fe+2.5", 2},       {"e-", -1},          {"Fe3+", 3},         {"Fe2+", 2},         {"Cu2+", 2},
        {"Ce4+(aq)", 4},     {"S2-", -2},         {"SO42-", -2},       {"Hg22+", 2},        {"Hg2+2", 2},
        {"PO43-", -3},       {"Fe(CN)64-", -4},   {"[Fe3+]", 3},       {"NO3-", -1},        {"VO2+", 1},
        {"C60-", -1},        {"I3-", -1},         {"Br3-", -1},        {"N3-", -1},         {"H2+", 1},
        {"Cr6+", 6},         {"Mn7+", 7},         {"Ti4+", 4},         {"V5+", 5},          {"U6+", 6},
        {"Y4-", -4},         {"Cl3-", -1},        {"O2-", -1},         {"O3-", -1},         {"O22-", -2},
        {"[Fe(CN)6]4-", -4}, {"[Cu(NH3)4]2+", 2}, {"[Co(NH3)6]3+", 3}, {"[Hg2]2+", 2},      {"Ca^2+", 2},
        {"SO4^2-", -2},      {"VO^2+", 2},        {"VO2^+", 1},        {"O^2-", -2},        {"Ca^+2", 2},
        {"Ba++", 2},         {"Fe+++", 3},        {"SO4--", -2},       {"Hg2++", 2},        {"Fe+++(aq)", 3},
        {"Fe0+", 1},         {"Zn0+", 1},         {"Fe(OH)2+", 1},     {"[Fe(CN)6]-4", -4}, {"Ca 2+", 2},
        {"SO4 2-", -2},      {"Fe 3+", 3},        {"Cr2O7 2-", -2},    {"Hg2 2+", 2},       {"[Fe(CN)6] 4-", -4},
        {"Ca(2+)", 2},       {"EDTA4-", -4},      {"Ox2-", -2},        {"S(-II)", 0},       {"Br(-I)", 0},
        {"no3-", -1},        {"h2po4-", -1},      {"hso4-", -1},       {"mno4-", -1},       {"nh4+", 1},
        {"NMe4+", 1},        {"PPh4+", 1},        {"MeNH3+", 1},       {"PhNH3+", 1},       {"Me2NH2+", 1},
        {"BPh4-", -1},       {"ND4+", 1},         {"D2PO4-", -1},      {"EtNH3+", 1},       {"RNH3+", 1},
        {"edta4-", -4},      {"NTA3-", -3},       {"cu2+", 2},         {"fe3+", 3},         {"i3-", -1},
        {"Mg (2+)", 2},      {"NO3 -", -1},       {"Ca +2", 2},        {"Fe(+3)", 3},       {"Fe(-2)", -2},
        {"Fe 3+(aq)", 3},    {"SO4 2- (aq)", -2}, {"Ca(2+)(aq)", 2},   {"Sal2-", -2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formulacharge(QString::fromUtf8(c.formula)), c.charge) << c.formula;
}

// The stem every caption and axis names a master ion by: the formula cut
// before its charge, without the blanks before it.
TEST(FormulaText, StemBeforeTheCharge)
{
    const struct {
        const char *formula, *stem;
    } cases[] = {
        {"SO42-", "SO4"},   {"Ca 2+", "Ca"},   {"Mg (2+)", "Mg"},  {"NO3 -", "NO3"},     {"Ca +2", "Ca"},
        {"Fe(+3)", "Fe"},   {"Fe(-2)", "Fe"},  {"Ca(2+)", "Ca"},   {"Ca(2+)(aq)", "Ca"}, {"Fe 3+(aq)", "Fe"},
        {"Fe3+(aq)", "Fe"}, {"S(-II)", "S"},   {"Fe (III)", "Fe"}, {"no3-", "no3"},      {"nh4+", "nh4"},
        {"cu2+", "cu"},     {"NMe4+", "NMe4"}, {"edta4-", "edta"}, {"A B", "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formulaStem(QString::fromUtf8(c.formula)), QString::fromUtf8(c.stem)) << c.formula;
}

// The atoms of each element as a chemist reads the formula: counts after
// symbols and brackets, nested groups multiplied out, the charge and a
// state in brackets naming no atoms. Names and symbols of no element are
// no formula.
TEST(FormulaText, AtomsOfEachElement)
{
    using Counts = std::vector<std::pair<const char*, double>>;
    const struct {
        const char* formula;
        Counts atoms; // in order of first appearance; empty: no formula
    } cases[] = {
        {"SO4-2", {{"S", 1}, {"O", 4}}},
        {"S4O6-2", {{"S", 4}, {"O", 6}}},
        {"N2H5+", {{"N", 2}, {"H", 5}}},
        {"NH3OH+", {{"N", 1}, {"H", 4}, {"O", 1}}},
        {"Hg2+2", {{"Hg", 2}}},
        {"Cu(NH3)4+2", {{"Cu", 1}, {"N", 4}, {"H", 12}}},
        {"[Fe(CN)6]-3", {{"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"Ca3(PO4)2(s)", {{"Ca", 3}, {"P", 2}, {"O", 8}}},
        {"Fe(s)", {{"Fe", 1}}},
        {"Mn(S)", {{"Mn", 1}}},
        {"Hg(l)", {{"Hg", 1}}},
        {"CO3-2(aq)", {{"C", 1}, {"O", 3}}},
        {"H2O2", {{"H", 2}, {"O", 2}}},
        {"Cr2O7-2", {{"Cr", 2}, {"O", 7}}},
        // A charge written apart or in brackets counts no atoms.
        {"SO4 2-", {{"S", 1}, {"O", 4}}},
        {"Hg2 2+", {{"Hg", 2}}},
        {"[Fe(CN)6] 4-", {{"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"Ca(2+)", {{"Ca", 1}}},
        {"Fe(+3)", {{"Fe", 1}}},
        {"Fe 3+(aq)", {{"Fe", 1}}},
        {"Iron", {}},
        {"A", {}},
        {"Ox2", {}},
        {"e-", {}},
        {"2Fe", {}},
        {"Fe(CN", {}},
        {"Fe)", {}},
        {"Fe0", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::vector<ElementCount> atoms = formulaAtoms(QString::fromLatin1(c.formula));
        ASSERT_EQ(atoms.size(), c.atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            EXPECT_EQ(atoms[i].symbol, QLatin1String(c.atoms[i].first));
            EXPECT_EQ(atoms[i].count, c.atoms[i].second);
        }
    }
}

// The notations a teacher types for ions and oxidation states. A charge
// written before its sign, as textbooks print it, is no count: the last of
// two or more digits is the charge ("SO42-" is SO4 with charge 2-), and a
// single digit is the charge of a lone symbol ("Fe3+", "Cr6+") but the
// count of a group's last atom ("NO3-" is NO3 with charge 1-) and of an ion
// of one element (triiodide "I3-", superoxide "O2-"). Digits after a
// square bracket or a caret are the charge, digits before repeated signs
// counts. A Roman numeral in brackets names the oxidation state, not atoms
// of iodine and vanadium.
TEST(FormulaText, IonNotationsAndOxidationStateNames)
{
    using Counts = std::vector<std::pair<const char*, double>>;
    const struct {
        const char* formula;
        Counts atoms;
    } cases[] = {
        {"Fe3+", {{"Fe", 1}}},
        {"Cu2+", {{"Cu", 1}}},
        {"Sn4+", {{"Sn", 1}}},
        {"Cr6+", {{"Cr", 1}}},
        {"Mn7+", {{"Mn", 1}}},
        {"Ce4+(aq)", {{"Ce", 1}}},
        {"S2-", {{"S", 1}}},
        {"I3-", {{"I", 3}}},
        {"O2-", {{"O", 2}}},
        {"Fe+++", {{"Fe", 1}}},
        {"Fe+3", {{"Fe", 1}}},
        {"Hg2+2", {{"Hg", 2}}},
        {"Hg22+", {{"Hg", 2}}},
        {"Hg2++", {{"Hg", 2}}},
        {"[Hg2]2+", {{"Hg", 2}}},
        {"NO3-", {{"N", 1}, {"O", 3}}},
        {"NH4+", {{"N", 1}, {"H", 4}}},
        {"VO2+", {{"V", 1}, {"O", 2}}},
        {"VO2^+", {{"V", 1}, {"O", 2}}},
        {"VO^2+", {{"V", 1}, {"O", 1}}},
        {"Ca^2+", {{"Ca", 1}}},
        {"SO4^2-", {{"S", 1}, {"O", 4}}},
        {"SO42-", {{"S", 1}, {"O", 4}}},
        {"S4O62-", {{"S", 4}, {"O", 6}}},
        {"S4O6-2", {{"S", 4}, {"O", 6}}},
        {"Fe(CN)63-", {{"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"[Fe(CN)6]4-", {{"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"[Cu(NH3)4]2+", {{"Cu", 1}, {"N", 4}, {"H", 12}}},
        {"C60-", {{"C", 60}}},
        {"H2O2", {{"H", 2}, {"O", 2}}},
        {"Fe(III)", {{"Fe", 1}}},
        {"V(IV)", {{"V", 1}}},
        {"V(v)", {{"V", 1}}},
        {"I(VII)", {{"I", 1}}},
        {"S(-II)", {{"S", 1}}},
        {"Fe(0)", {{"Fe", 1}}},
        {"Cu(I)Cl", {{"Cu", 1}, {"Cl", 1}}},
        {"Fe(OH)2+", {{"Fe", 1}, {"O", 2}, {"H", 2}}},
        {"Fe0+", {}}, // no atoms: a count of 0
        {"Fe^x", {}}, // a caret that begins no charge
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::vector<ElementCount> atoms = formulaAtoms(QString::fromLatin1(c.formula));
        ASSERT_EQ(atoms.size(), c.atoms.size());
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            EXPECT_EQ(atoms[i].symbol, QLatin1String(c.atoms[i].first));
            EXPECT_EQ(atoms[i].count, c.atoms[i].second);
        }
    }
}

// Nested groups multiply their counts: a million atoms of one element is
// no formula (9999 to the 78th power would be infinite). Deep nesting is
// still read: ten thousand brackets round one atom hold one atom.
TEST(FormulaText, NestedCountsAreBounded)
{
    const auto nested = [](int levels, const QString& count) {
        return QString(levels, u'(') + QStringLiteral("H") + (QStringLiteral(")") + count).repeated(levels);
    };
    EXPECT_TRUE(formulaAtoms(nested(78, QStringLiteral("9999"))).empty());
    EXPECT_TRUE(formulaAtoms(nested(2, QStringLiteral("1000"))).empty());
    const std::vector<ElementCount> bounded = formulaAtoms(nested(2, QStringLiteral("999")));
    ASSERT_EQ(bounded.size(), 1u);
    EXPECT_EQ(bounded[0].count, 999.0 * 999.0);
    EXPECT_TRUE(formulaAtoms(QStringLiteral("H999999")).empty()); // more than four digits
    EXPECT_TRUE(formulaAtoms(QStringLiteral("(H9999)101")).empty());

    const std::vector<ElementCount> deep = formulaAtoms(nested(10000, QString()) + QStringLiteral("O-2"));
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(deep[0].count, 1.0);
    EXPECT_EQ(deep[1].symbol, QStringLiteral("O"));
    EXPECT_TRUE(formulaAtoms(QString(10000, u'(') + QStringLiteral("H")).empty()); // unclosed
}

namespace {

// Vertical offset of each drawn character against the baseline, by sign:
// 0 baseline, +1 lowered, -1 raised.
std::vector<std::pair<QString, int>> layout(const QString& text)
{
    RecordingGraphics g;
    g.setTextSize(12);
    subscript(g, text, 10, 100);
    std::vector<std::pair<QString, int>> out;
    for (const auto& op : g.texts())
        out.emplace_back(op.text, op.y > 100 ? 1 : (op.y < 100 ? -1 : 0));
    return out;
}

using Layout = std::vector<std::pair<QString, int>>;

} // namespace

TEST(FormulaText, SubscriptLowersNumbersAndRaisesCharges)
{
    EXPECT_EQ(layout("Fe+3"), (Layout{{"F", 0}, {"e", 0}, {"+", -1}, {"3", -1}}));
    EXPECT_EQ(layout("SO4-2"), (Layout{{"S", 0}, {"O", 0}, {"4", 1}, {"-", -1}, {"2", -1}}));
    EXPECT_EQ(layout("OH-"), (Layout{{"O", 0}, {"H", 0}, {"-", -1}}));
    EXPECT_EQ(layout("X-2+"), (Layout{{"X", 0}, {"-", 1}, {"2", 1}, {"+", -1}}));
    EXPECT_EQ(layout("0.1 M"), (Layout{{"0.1", 0}, {"M", 0}}));
    EXPECT_EQ(layout(":Total 0.1 M"), (Layout{{"Total 0.1 M", 0}}));
    EXPECT_EQ(layout("H3PO4: \\0,0").back(), (std::pair<QString, int>{"0,0", 0}));
    // Only a backslash that begins a word turns its formatting off; any
    // other is drawn, and the word keeps its formatting and every character.
    EXPECT_EQ(layout("\\Fe+3"), (Layout{{"Fe+3", 0}}));
    EXPECT_EQ(layout("a\\b"), (Layout{{"a", 0}, {"\\", 0}, {"b", 0}}));
    EXPECT_EQ(layout("SO4\\-2"), (Layout{{"S", 0}, {"O", 0}, {"4", 1}, {"\\", 0}, {"-", -1}, {"2", -1}}));
}

// Every formula is drawn as its charge is read: the charge raised whether
// written after its sign or before it, the counts lowered.
TEST(FormulaText, SubscriptDrawsTheChargeAsRead)
{
    const struct {
        const char* text;
        Layout drawn;
    } cases[] = {
        {"Fe2+", {{"F", 0}, {"e", 0}, {"2", -1}, {"+", -1}}},
        {"Fe+2", {{"F", 0}, {"e", 0}, {"+", -1}, {"2", -1}}},
        {"SO42-", {{"S", 0}, {"O", 0}, {"4", 1}, {"2", -1}, {"-", -1}}},
        {"Hg22+", {{"H", 0}, {"g", 0}, {"2", 1}, {"2", -1}, {"+", -1}}},
        {"Hg2+2", {{"H", 0}, {"g", 0}, {"2", 1}, {"+", -1}, {"2", -1}}},
        {"NO3-", {{"N", 0}, {"O", 0}, {"3", 1}, {"-", -1}}},
        {"I3-", {{"I", 0}, {"3", 1}, {"-", -1}}},
        {"[Cu2+]", {{"[", 0}, {"C", 0}, {"u", 0}, {"2", -1}, {"+", -1}, {"]", 0}}},
        {"pSO4", {{"p", 0}, {"S", 0}, {"O", 0}, {"4", 1}}},
        {"0.1 M Fe3+", {{"0.1", 0}, {"M", 0}, {"F", 0}, {"e", 0}, {"3", -1}, {"+", -1}}},
        {"Cr6+", {{"C", 0}, {"r", 0}, {"6", -1}, {"+", -1}}},
        {"[Fe(CN)6]4-",
         {{"[", 0},
          {"F", 0},
          {"e", 0},
          {"(", 0},
          {"C", 0},
          {"N", 0},
          {")", 0},
          {"6", 1},
          {"]", 0},
          {"4", -1},
          {"-", -1}}},
        {"Hg2++", {{"H", 0}, {"g", 0}, {"2", 1}, {"+", -1}, {"+", -1}}},
        {"Ba++", {{"B", 0}, {"a", 0}, {"+", -1}, {"+", -1}}},
        // The caret marks the charge and is not drawn.
        {"Ca^2+", {{"C", 0}, {"a", 0}, {"2", -1}, {"+", -1}}},
        {"VO2^+", {{"V", 0}, {"O", 0}, {"2", 1}, {"+", -1}}},
        {"SO4^2-", {{"S", 0}, {"O", 0}, {"4", 1}, {"2", -1}, {"-", -1}}},
        {"O^2-", {{"O", 0}, {"2", -1}, {"-", -1}}},
        {"O2-", {{"O", 0}, {"2", 1}, {"-", -1}}},
        {"Fe0+", {{"F", 0}, {"e", 0}, {"0", 1}, {"+", -1}}},
        {"Ca 2+", {{"C", 0}, {"a", 0}, {"2", -1}, {"+", -1}}},
        {"Ca(2+)", {{"C", 0}, {"a", 0}, {"(", 0}, {"2", -1}, {"+", -1}, {")", 0}}},
        {"EDTA4-", {{"E", 0}, {"D", 0}, {"T", 0}, {"A", 0}, {"4", -1}, {"-", -1}}},
        // Lower case and abbreviations: counts lowered, a lone symbol's
        // charge raised.
        {"no3-", {{"n", 0}, {"o", 0}, {"3", 1}, {"-", -1}}},
        {"NMe4+", {{"N", 0}, {"M", 0}, {"e", 0}, {"4", 1}, {"+", -1}}},
        {"cu2+", {{"c", 0}, {"u", 0}, {"2", -1}, {"+", -1}}},
        {"Fe 3+(aq)", {{"F", 0}, {"e", 0}, {"3", -1}, {"+", -1}, {"(", 0}, {"a", 0}, {"q", 0}, {")", 0}}},
        {"Fe(+3)", {{"F", 0}, {"e", 0}, {"(", 0}, {"+", -1}, {"3", -1}, {")", 0}}},
        // An oxidation state naming the species is drawn level.
        {"S(-II)", {{"S", 0}, {"(", 0}, {"-", 0}, {"I", 0}, {"I", 0}, {")", 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout(QString::fromLatin1(c.text)), c.drawn) << c.text;
}

TEST(FormulaText, SubscriptKeepsThePlainWidth)
{
    RecordingGraphics g;
    g.setTextSize(10);
    subscript(g, "Cu(NH3)4+2 M", 0, 50);
    const auto ops = g.texts();
    // "M" follows the formula and one blank: 11 characters of 5 px.
    EXPECT_DOUBLE_EQ(ops.back().x, 55.0);
    EXPECT_NEAR(ops[5].y, 50 + 0.25 * 12.5, 1e-9); // the 3 of NH3, lowered by a quarter height

    // A charge's caret takes no room: "Ca^2+ M" is as wide as "Ca2+ M".
    RecordingGraphics caret;
    caret.setTextSize(10);
    subscript(caret, "Ca^2+ M", 0, 50);
    EXPECT_DOUBLE_EQ(caret.texts().back().x, 25.0);
    EXPECT_DOUBLE_EQ(formulaWidth(caret, "Ca^2+ M"), 30.0);

    // The backslash that begins a word takes no room; one inside a word is
    // drawn: "\Fe C:\me" is as wide as "Fe C:\me", 8 characters.
    EXPECT_DOUBLE_EQ(formulaWidth(caret, "\\Fe C:\\me"), 40.0);
}

// Formula text past 120 characters (a name typed thousands of characters
// long) is drawn as a message line is elided: its first 60 characters, an
// ellipsis, its last 59. Each character is placed by measuring the text
// before it, so the elided text bounds that work.
TEST(FormulaText, LongTextIsDrawnElided)
{
    struct Case {
        qsizetype length;
        qsizetype drawn;
    };
    const Case cases[] = {{120, 120}, {121, 120}, {5000, 120}};
    for (const Case& c : cases) {
        const QString text = QStringLiteral("Fe") + QString(c.length - 4, u'x') + QStringLiteral("+3");
        RecordingGraphics g;
        subscript(g, text, 0, 100);
        QString drawn;
        for (const auto& op : g.texts())
            drawn += op.text;
        EXPECT_EQ(drawn.size(), c.drawn) << c.length;
        EXPECT_EQ(drawn.contains(QChar(0x2026)), c.length > 120) << c.length;
        EXPECT_TRUE(drawn.startsWith(QStringLiteral("Fex")) && drawn.endsWith(QStringLiteral("x+3"))) << c.length;
        EXPECT_LE(g.measured(), 120 * 120) << c.length;
    }
}

// A name with a character of two UTF-16 units (an emoji) keeps it whole
// wherever it is drawn or shortened: drawn as one character beside the
// lowered and raised ones, left out whole where a long text is elided or a
// title's middle is left out to fit, never halved into two boxes.
TEST(FormulaText, ACharacterOfTwoUnitsIsNeverHalved)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(layout(QStringLiteral("Fe") + emoji + QStringLiteral("+2")),
              (Layout{{"F", 0}, {"e", 0}, {emoji, 0}, {"+", -1}, {"2", -1}}));
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"pairs only", emoji.repeated(90)},
        {"a pair at each cut of a long name",
         QString(59, u'x') + emoji + QString(100, u'y') + emoji + QString(57, u'z')},
        {"a pair in the middle", QString(20, u'x') + emoji.repeated(3) + QString(21, u'y')},
        {"a pair at the middle of an odd length", QString(20, u'x') + emoji + QString(19, u'y')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingGraphics g;
        g.setTextSize(10);
        subscript(g, c.text, 0, 50);
        for (const auto& op : g.texts())
            EXPECT_TRUE(QStringView(op.text).isValidUtf16()) << op.text.toStdString();
        // Rooms that leave the middle out by characters, at every length.
        for (double room = 15; room <= 200; room += 5) {
            const FittedFormula fitted = fitFormula(g, c.text, room, 10);
            EXPECT_TRUE(QStringView(fitted.text).isValidUtf16()) << room << " " << fitted.text.toStdString();
            EXPECT_LE(fitted.width, room) << fitted.text.toStdString();
        }
    }
}

TEST(FormulaText, ConstantRowLabels)
{
    RecordingGraphics g;
    g.setTextSize(12); // height 15
    label(g, "Ka", 6, "Kw", 1, 1);
    const auto ops = g.texts();
    // Row 1: "Log K" at (15, 15 + 35), "a" three pixels lower, then "1" lowered.
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops[0].text, "L");
    EXPECT_DOUBLE_EQ(ops[0].y, 50);
    QString row7;
    bool bold7 = true;
    for (const auto& op : ops)
        if (op.y >= 15 + 35 * 7 - 5 && op.y <= 15 + 35 * 7 + 5) {
            row7 += op.text;
            bold7 = bold7 && op.bold;
        }
    EXPECT_EQ(row7, "LogKw"); // blanks are not drawn
    EXPECT_TRUE(bold7);
    EXPECT_FALSE(g.bold());

    RecordingGraphics g2;
    g2.setTextSize(12);
    label(g2, "", 1, "Kf", 6, 0);
    EXPECT_DOUBLE_EQ(g2.texts().front().y, 15 + 35 * 2);
    EXPECT_FALSE(g2.bold());
}
