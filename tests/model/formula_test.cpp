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

TEST(FormulaText, Charges)
{
    struct {
        const char* formula;
        Integer charge;
    } cases[] = {{"Fe+3", 3},       {"SO4-2", -2},     {"OH-", -1},  {"H2PO4-", -1}, {"Cu(NH3)4+2", 2},
                 {"NH4+", 1},       {"CO3-2(aq)", -2}, {"Fe", 0},    {"AgCl(aq)", 0}, {"X-2+", 1},
                 {"Fe+2.5", 2},     {"e-", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(formulacharge(QString::fromUtf8(c.formula)), c.charge) << c.formula;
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
    EXPECT_EQ(layout("a\\b"), (Layout{{"\\b", 0}}));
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
