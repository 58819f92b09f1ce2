/*
 * Checks the text–number conversions. val and valSingle read a leading number, str and heldText
 * write shortest or digit-limited text, format applies a display mask, and chargeOf and constantOf
 * turn typed text into charges and constants. The tables fix the edge cases: empty or non-numeric
 * text, inf, nan, hex, overflow, a trailing comma, negative zero and rounding at a mask's last
 * digit. One test repeats some of them under a German C locale.
 */
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "model/numtext.h"

using namespace Module1;

namespace {

struct ValCase {
    const char* text;
    double expected;
};

// Only a leading decimal number is read. Hex, inf, nan and anything that overflows a double give
// 0, and a dangling exponent such as "1e" is dropped. A comma after a decimal point ends the
// number, so "1.11,0e-2" reads as 1.11.
const ValCase kValCases[] = {
    {"", 0},          {"abc", 0},         {".732", 0.732},  {"-.44", -0.44},   {"+2", 2},
    {"1.8e-10", 1.8e-10}, {"1.11,0e-2", 1.11}, {"  3.5 M", 3.5}, {"12abc", 12},  {"1e", 1},
    {"inf", 0},       {"nan", 0},         {"-inf", 0},      {"&hFF", 0},       {"0x10", 0},
    {"1e400", 0},     {"-0", 0},          {"5.", 5},        {"-", 0},          {".", 0},
    {"7.0e+3", 7000},
};

} // namespace

TEST(NumText, LenientConversionReadsTheLeadingNumber)
{
    for (const auto& c : kValCases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.expected);
    }
    // "-0" comes back as positive zero.
    EXPECT_FALSE(std::signbit(val("-0")));
}

TEST(NumText, SingleConversionOverflowsToZero)
{
    // Past the float range (about 3.4e38) the value becomes 0 rather than infinity.
    EXPECT_FLOAT_EQ(valSingle("1e39"), 0.0f);
    EXPECT_FLOAT_EQ(valSingle("3e38"), 3e38f);
    EXPECT_FLOAT_EQ(valSingle("0.1"), 0.1f);
}

TEST(NumText, PlainTextIsShortestRoundTrip)
{
    // Negative zero is written as "0", non-finite values as empty text, and exponents with at
    // least two digits.
    EXPECT_EQ(str(0.1f), "0.1");
    EXPECT_EQ(str(0.1), "0.1");
    EXPECT_EQ(str(1.75e-5f), "1.75e-05");
    EXPECT_EQ(str(-0.0f), "0");
    EXPECT_EQ(str(-0.0), "0");
    EXPECT_EQ(str(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(str(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(str(std::int64_t{-3}), "-3");
    for (float v : {0.1f, 1.0f / 3.0f, 6.02e23f, 1e-30f, 123456.7f})
        EXPECT_EQ(valSingle(str(v)), v);
}

// A value worked out from 32-bit inputs shows the seven digits they hold;
// a shorter text is kept as it is.
TEST(NumText, HeldTextSaysNoMoreThanTheValueHolds)
{
    // By default heldText writes a value with seven significant digits. A value whose shortest
    // text is shorter, such as 0.1, keeps that shorter text.
    EXPECT_EQ(heldText(static_cast<float>(std::pow(10.0, -1.5))), "0.03162277"); // 0.0316227749 in 32 bits
    EXPECT_EQ(heldText(3.1622777f), "3.162278");
    EXPECT_EQ(heldText(static_cast<double>(0.001f), kSingleDigits), "0.001");
    EXPECT_EQ(heldText(static_cast<double>(0.1f) * 0.9455871392121684, kSingleDigits), "0.09455872");
    EXPECT_EQ(heldText(0.1f), "0.1");
    EXPECT_EQ(heldText(1.75e-5f), "1.75e-05");
    EXPECT_EQ(heldText(1e-4f), "1e-04");
    EXPECT_EQ(heldText(-0.0f), "0");
    // With 16 digits, heldText matches str.
    EXPECT_EQ(heldText(1.0 / 3.0, 16), str(1.0 / 3.0));
    EXPECT_EQ(heldText(std::numeric_limits<double>::infinity(), kSingleDigits), "");
    EXPECT_EQ(heldText(std::numeric_limits<float>::quiet_NaN()), "");
    EXPECT_EQ(digitsText(0.123456789, 3), "0.123");
}

TEST(NumText, MaskedFormats)
{
    struct Case {
        double v;
        const char* mask;
        const char* out;
    } cases[] = {
        {3.7094, "-##.000", "3.709"},  {0.5, "-##.000", ".500"},   {0, "-##.000", ".000"},
        {-4.7566, "-##.000", "-4.757"}, {-0.0001, "-##.000", ".000"}, {12.3456, "-##.000", "12.346"},
        {0.5, "0.000", "0.500"},       {-0.0004, "0.000", "0.000"}, {2, "0.00", "2.00"},
        {0.25, "+0.000", "+0.250"},    {-0.25, "+0.000", "-0.250"}, {0, "+0.000", "0.000"},
        {2, "+#", "+2"},               {-3, "+#", "-3"},           {-1, "+#", "-1"},
        {0.01, "#.00e", "1.00e-2"},    {0.1, "#.00e", "1.00e-1"},  {1, "#.00e", "1.00e+0"},
        {3.16227766e-4, "#.00e", "3.16e-4"}, {9.999e-3, "#.00e", "1.00e-2"},
        {0, "#.00", ".00"},            {1, "#.00", "1.00"},        {5.049, "0.0", "5.0"},
        {-12.5, "+##.000", "-12.500"},
    };
    // "#" drops a leading zero and "0" keeps it. A value that rounds to zero shows no sign, and
    // "+" marks only positives. "e" writes an exponent with no padding, re-normalising after
    // rounding, so 9.999e-3 becomes "1.00e-2".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.v));
        EXPECT_EQ(format(c.v, QString::fromLatin1(c.mask)), QString::fromLatin1(c.out));
    }
    EXPECT_EQ(format(std::numeric_limits<double>::quiet_NaN(), "0.000"), "");
}

TEST(NumText, IgnoresAGermanLocale)
{
    // The locale is saved so it can be restored at the end. EXPECT failures do not return early,
    // so the restore still runs; a skip happens before the locale has changed.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    EXPECT_DOUBLE_EQ(val("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(val("1,5"), 1.5); // a decimal comma, read the same in every locale
    EXPECT_EQ(str(0.25f), "0.25");
    EXPECT_EQ(format(4.7566, "-##.000"), "4.757");
    EXPECT_EQ(format(0.01, "#.00e"), "1.00e-2");
    std::setlocale(LC_ALL, saved.c_str());
}

#include "model/typed.h"

TEST(TypedValues, ChargesAndConstantsAsTheWindowsReadThem)
{
    // A charge is truncated toward zero, "1e300" is held at 1000000000, and text that is not a
    // number gives 0.
    EXPECT_EQ(chargeOf("2.7"), 2);
    EXPECT_EQ(chargeOf("-1.9"), -1);
    EXPECT_EQ(chargeOf("1e300"), 1000000000);
    EXPECT_EQ(chargeOf("abc"), 0);
    // With true, the text is a base-10 logarithm (10^-4.76); with false, it is the constant
    // itself. Any result outside the double or float range gives 0.
    EXPECT_DOUBLE_EQ(constantOf("-4.76", true), std::pow(10.0, -4.76));
    EXPECT_DOUBLE_EQ(constantOf("1.75e-5", false), 1.75e-5);
    EXPECT_EQ(constantOf("309", true), 0.0);  // beyond a double: no constant
    EXPECT_EQ(constantOf("1e400", false), 0.0);
    EXPECT_EQ(constantOfSingle("39", true), 0.0f); // beyond a float
    EXPECT_EQ(constantOfSingle("1e39", false), 0.0f);
    EXPECT_FLOAT_EQ(constantOfSingle("-2", true), 0.01f);
}
