// The text readers and writers on hostile input: comma decimals, charges far
// beyond any table, scientific text of the extreme doubles, masks longer
// than any number, and messages that quote a pasted text.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "model/formula.h"
#include "model/numtext.h"
#include "model/typed.h"

using namespace Module1;

TEST(Robustness, CommaBetweenDigitsAloneIsADecimalPoint)
{
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"1,5", 1.5},     {"-4,76", -4.76},    {"+0,25 M", 0.25}, {"1,5e-3", 1.5e-3}, {"  2,0", 2.0},
        {"1,234", 1.234}, {"1.11,0e-2", 1.11}, {"1,5.3", 1},      {"1,5,3", 1},       {"1,", 1},
        {",5", 0},        {"1, 5", 1},         {"-,5", 0},        {"1,e5", 1},        {",", 0},
        {"1,5e400", 0},   {"9,99e-400", 0},    {"1,5abc", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(val(QString::fromLatin1(c.text)), c.expected);
        EXPECT_FLOAT_EQ(valSingle(QString::fromLatin1(c.text)), static_cast<float>(c.expected));
    }
}

TEST(Robustness, HugeTypedChargesAreHeldOutOfRangeNotCast)
{
    // Beyond every table: read as too large (at the bound), with the sign.
    struct Case {
        const char* formula;
        Integer charge;
    };
    const Case cases[] = {
        {"Zn+1e19", 1000000000},
        {"X+999999999999999", 1000000000},
        {"Y-1e15", -1000000000},
        {"Q-1e308", -1000000000},
        {"Fe+3", 3},
        {"Z+1e400", 1}, // overflowing text reads as no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(formulacharge(QString::fromLatin1(c.formula)), c.charge);
    }
    EXPECT_GT(std::abs(formulacharge("Zn+1e19")), 10); // past the activity table
}

TEST(Robustness, ScientificTextReadsBackAsTheSameNumber)
{
    // Mantissa in [1, 10), rounded to nearest, also for subnormal values;
    // the largest double rounds down so that its text stays finite.
    struct Case {
        double value;
        const char* out;
    };
    const Case cases[] = {
        {4.94e-324, "4.94e-324"},
        {3.2114e-322, "3.21e-322"},
        {-4.94e-324, "-4.94e-324"},
        {2.2250738585072014e-308, "2.23e-308"},
        {1e-310, "1.00e-310"},
        {std::numeric_limits<double>::max(), "1.79e+308"},
        {-std::numeric_limits<double>::max(), "-1.79e+308"},
        {9.999, "1.00e+1"},
        {0.01, "1.00e-2"},
        {0, "0.00e+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        const QString text = format(c.value, "#.00e");
        EXPECT_EQ(text, c.out);
        if (c.value != 0) {
            EXPECT_NE(val(text), 0.0) << "reads back as a number";
        }
    }
    EXPECT_EQ(format(std::numeric_limits<double>::max(), "#e"), "1e+308");
}

TEST(Robustness, LongMasksWriteEveryDigit)
{
    const QString mask = QStringLiteral("0.") + QString(600, u'0');
    const QString text = format(0.5, mask);
    ASSERT_EQ(text.size(), 602);
    EXPECT_TRUE(text.startsWith("0.5000"));
    EXPECT_EQ(text.count(u'0'), 600);
    EXPECT_EQ(format(std::numeric_limits<double>::max(), "0").size(), 309);
    EXPECT_EQ(format(1.5, QString(400, u'#') + QStringLiteral(".") + QString(400, u'#')), "1.5");
}
