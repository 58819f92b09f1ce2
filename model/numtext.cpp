/*
 * Reads and writes number text without the C library's locale-bound conversions. leadingNumber
 * copies the leading number of a field into plain ASCII, taking a lone comma between digits as a
 * decimal point, and parse hands that to std::from_chars, so val, valSingle and holdsNumber accept
 * exactly the same text. str writes the shortest text that reads back to the value; digitsText and
 * heldText round first and then pass the result back through str, so every number has one written
 * form. format splits a mask into sign, integer, decimal, exponent and suffix parts and builds the
 * text from fixedDigits or scientificDigits.
 */
#include "model/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Module1 {

namespace {

// A comma between digits that is the number's only separator is typed as
// a decimal point ("1,5", "-4,76"); "1,5.3" or "1,5,3" keep it a stop.
bool decimalComma(const QString& text, qsizetype i)
{
    const qsizetype n = text.size();
    auto digit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
    if (i >= n || text[i] != u',' || !digit(i + 1))
        return false;
    qsizetype j = i + 1;
    while (digit(j))
        ++j;
    // The comma's digits must end the text or be followed by something other than another
    // separator: in "1,5" j reaches the end, giving true; in "1,5.3" j stops on '.', giving false.
    return j >= n || (text[j] != u'.' && text[j] != u',');
}

// Extracts the leading number ([+-] digits [. digits] [e[+-]digits]) as
// plain ASCII, without a leading "+". Returns false when there is none.
bool leadingNumber(const QString& text, std::string& out)
{
    out.clear();
    qsizetype commaPoint = -1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only blanks and tabs are skipped; any other leading character means there is no number.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    // A '+' is consumed but not copied, because std::from_chars rejects a leading plus.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out.push_back('-');
        ++i;
    }
    bool digits = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        out.push_back(static_cast<char>(text[i].unicode()));
        digits = true;
        ++i;
    }
    // commaPoint is set only when decimalComma accepts this position, so the test below treats
    // that comma exactly like '.'.
    if (digits && decimalComma(text, i))
        commaPoint = i;
    if (i < n && (text[i] == u'.' || i == commaPoint)) {
        std::string frac;
        qsizetype j = i + 1;
        while (j < n && text[j] >= u'0' && text[j] <= u'9') {
            frac.push_back(static_cast<char>(text[j].unicode()));
            ++j;
        }
        // A point needs a digit on at least one side: ".5" and "5." are taken, while "." or "-."
        // leaves digits false, and the function then reports no number.
        if (!frac.empty() || digits) {
            out.push_back('.');
            out += frac;
            digits = digits || !frac.empty();
            i = j;
        }
    }
    if (!digits)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string ex = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            if (text[j] == u'-')
                ex.push_back('-');
            ++j;
        }
        bool expDigits = false;
        while (j < n && text[j] >= u'0' && text[j] <= u'9') {
            ex.push_back(static_cast<char>(text[j].unicode()));
            expDigits = true;
            ++j;
        }
        // An exponent without digits ("2e", "2e+") is left out, so "2e" reads as 2.
        if (expDigits)
            out += ex;
    }
    return true;
}

template <class T>
T parse(const QString& text)
{
    std::string s;
    // leadingNumber copies only decimal digits, so "0x1A" reads as 0, and "inf" or "nan" give no
    // number at all.
    if (!leadingNumber(text, s))
        return 0;
    T value{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0 like overflow does; both are out of reach.
        return 0;
    }
    // Catches any other failure; the finiteness test makes certain no infinity or NaN is ever
    // returned.
    if (r.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value == 0 ? T(0) : value; // no negative zero
}

template <class T>
QString shortest(T value)
{
    if (!std::isfinite(value))
        return QString();
    // Negative zero compares equal to 0, so it is written "0", not "-0".
    if (value == 0)
        return QStringLiteral("0");
    char buf[64];
    // to_chars without a format gives the shortest round-trip text, which can be in exponent form,
    // as in "1e-05".
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

// Digits of |value| rounded to `decimals` places, as plain fixed text; the
// empty text when they cannot be written.
std::string fixedDigits(double value, int decimals)
{
    // The largest double has 309 integer digits.
    std::string buf(static_cast<std::size_t>(decimals) + 330, '\0');
    // The magnitude is written here; format adds the sign itself.
    const auto r =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return std::string();
    return std::string(buf.data(), r.ptr);
}

// |value| as mantissa digits in [1, 10) rounded to `decimals` places, and
// its decimal exponent, correctly rounded also for subnormal values. When
// rounding up would give a text that reads back as infinity (the largest
// double), the digits are cut instead, so the text always reads back.
std::string scientificDigits(double value, int decimals, int& exponent)
{
    std::string buf(static_cast<std::size_t>(decimals) + 32, '\0');
    auto write = [&](double v, int places) {
        const auto r =
            std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific, places);
        return r.ec == std::errc() ? std::string(buf.data(), r.ptr) : std::string();
    };
    std::string text = write(value, decimals);
    double back = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
    // Rounding the largest double to two decimals gives "1.80e+308", which reads back out of
    // range. Writing it with 20 more places and keeping the first 2 + decimals characters cuts it
    // to "1.79e+308" instead; with 0 decimals, only the single mantissa digit is kept, since there
    // is no point.
    if (parsed.ec == std::errc::result_out_of_range) {
        const std::string longer = write(value, decimals + 20);
        const auto le = longer.find('e');
        if (le == std::string::npos)
            return std::string();
        text = longer.substr(0, decimals == 0 ? 1 : 2 + static_cast<std::size_t>(decimals)) + longer.substr(le);
    }
    const auto e = text.find('e');
    if (e == std::string::npos)
        return std::string();
    exponent = 0;
    // from_chars rejects a leading '+' on integers, so it is skipped before the exponent is read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    return text.substr(0, e);
}

bool allZero(const std::string& s)
{
    // Only the digits 1-9 count, so an empty string, a point or a minus all count as zero.
    for (char c : s)
        if (c >= '1' && c <= '9')
            return false;
    return true;
}

} // namespace

double val(const QString& text) { return parse<double>(text); }

float valSingle(const QString& text) { return parse<float>(text); }

bool holdsNumber(const QString& text)
{
    std::string s;
    return leadingNumber(text, s);
}

QString str(float value) { return shortest(value); }

QString str(double value) { return shortest(value); }

QString str(std::int64_t value) { return QString::number(value); }

QString digitsText(double value, int digits)
{
    if (!std::isfinite(value))
        return QString();
    char buf[64];
    // Requests are held to 1-17 digits; 17 significant digits identify any double.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, std::clamp(digits, 1, 17));
    if (r.ec != std::errc())
        return QString();
    // Back through the plain conversion, so that the text reads as every
    // other number text does.
    double rounded = value;
    // For example, 0.0316227749 with 7 digits gives "0.03162277"; that value read back, then
    // written by str, gives the same text.
    std::from_chars(buf, r.ptr, rounded);
    return str(rounded);
}

QString heldText(double value, int digits)
{
    const QString shortestText = str(value);
    const QString held = digitsText(value, digits);
    // When both texts have the same length, the shortest round-trip text wins.
    return held.size() < shortestText.size() ? held : shortestText;
}

QString heldText(float value)
{
    const QString shortestText = str(value);
    // Widening to double exposes digits the float does not hold (0.001f becomes
    // 0.001000000047...). The rounded text only wins when it is strictly shorter.
    const QString held = digitsText(static_cast<double>(value), kSingleDigits);
    return held.size() < shortestText.size() ? held : shortestText;
}

QString format(double value, const QString& mask)
{
    if (!std::isfinite(value))
        return QString();
    const std::string m = mask.toStdString();
    std::size_t i = 0;
    bool plus = false;
    if (i < m.size() && (m[i] == '+' || m[i] == '-')) {
        plus = m[i] == '+';
        ++i;
    }
    int minInt = 0;
    // Both '#' and '0' are integer positions, but only '0' raises the minimum number of integer
    // digits.
    while (i < m.size() && (m[i] == '#' || m[i] == '0')) {
        if (m[i] == '0')
            ++minInt;
        ++i;
    }
    int reqDec = 0, optDec = 0;
    bool point = false;
    if (i < m.size() && m[i] == '.') {
        point = true;
        ++i;
        while (i < m.size() && (m[i] == '0' || m[i] == '#')) {
            if (m[i] == '0')
                ++reqDec;
            else
                ++optDec;
            ++i;
        }
    }
    const bool sci = i < m.size() && (m[i] == 'e' || m[i] == 'E');
    // Any text after the digits is kept as a suffix ("0.0%" keeps the "%"). After an 'e', the rest
    // of the mask is dropped.
    const std::string suffix = sci ? std::string() : m.substr(i);
    const int decimals = reqDec + optDec;

    std::string body;
    std::string exponent;
    if (sci) {
        int e = 0;
        // Zero has no decimal exponent, so its digits are written fixed and the exponent stays 0:
        // "0.00e" gives "0.00e+0".
        if (value != 0)
            body = scientificDigits(value, decimals, e);
        else
            body = fixedDigits(0, decimals);
        exponent = e < 0 ? "e-" : "e+";
        exponent += std::to_string(std::abs(e));
    } else {
        body = fixedDigits(value, decimals);
    }
    if (body.empty())
        return QString();

    // Split into integer and fraction digits.
    std::string intPart = body, frac;
    if (auto dot = body.find('.'); dot != std::string::npos) {
        intPart = body.substr(0, dot);
        frac = body.substr(dot + 1);
    }
    // Zero is judged on the rounded digits, before any trimming: -0.0004 with "0.00" becomes
    // "0.00", with no minus sign.
    const bool zero = allZero(intPart) && allZero(frac);
    // Trim optional decimals.
    while (static_cast<int>(frac.size()) > reqDec && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    // Integer digits: "#" writes no leading zero.
    std::size_t lead = 0;
    while (lead + 1 < intPart.size() && intPart[lead] == '0')
        ++lead;
    intPart = intPart.substr(lead);
    // A lone zero integer part is dropped when the mask requires no integer digits: 0.25 with
    // "#.00" gives ".25". A scientific mantissa always keeps its digit.
    if (intPart == "0" && minInt == 0 && !sci)
        intPart.clear();
    // The integer part is padded to the '0' count: 7 with "000" gives "007".
    while (static_cast<int>(intPart.size()) < minInt)
        intPart.insert(intPart.begin(), '0');
    if (sci && intPart.empty())
        intPart.push_back('0');

    std::string out;
    if (!zero) {
        if (value < 0)
            out.push_back('-');
        else if (plus)
            out.push_back('+');
    }
    out += intPart;
    // A point is written only when fraction digits remain, or when the mask has a point with no
    // decimal places ("0." writes "3."). For "#.##", 3 gives "3".
    if (point && !frac.empty())
        out += "." + frac;
    else if (point && reqDec == 0 && optDec == 0)
        out += ".";
    out += exponent;
    out += suffix;
    return QString::fromStdString(out);
}

} // namespace Module1
