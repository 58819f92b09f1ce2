// Number <-> text, the same everywhere (fields, plots, read-outs, records).
// Locale-independent: Qt sets the C locale from the environment, so the C
// library's conversions must never be used for model text.
#pragma once

#include <QString>
#include <cstdint>

namespace Module1 {

// Lenient conversion: the leading number of the text, the rest ignored.
// Empty or non-numeric text, "inf", "nan", hexadecimal forms and values that
// overflow the type give 0. Never returns a non-finite value.
double val(const QString& text);
float valSingle(const QString& text);
// Whether the text begins with a number that the lenient conversion reads
// (a read-out text such as " No answer found." holds none).
bool holdsNumber(const QString& text);

// Shortest text that reads back to the same value; never "-0", "inf", "nan"
// (a non-finite value gives the empty text: callers report "no answer").
QString str(float value);
QString str(double value);
QString str(std::int64_t value);
inline QString str(int value) { return str(static_cast<std::int64_t>(value)); }

// Significant digits a 32-bit value holds.
constexpr int kSingleDigits = 7;

// The value rounded to at most `digits` significant digits, as plain text
// ("1e-05", as str writes it). Empty for a value that is not finite.
QString digitsText(double value, int digits);
// The text of a value that holds only `digits` significant digits (one
// worked out from 32-bit inputs holds kSingleDigits): its shortest text, or
// the value rounded to those digits when that is shorter, so that no digit
// says more than the value knows (10^-1.5 in 32 bits is 0.0316227749:
// "0.03162277", not "0.031622775"; 0.001f widened: "0.001", not
// "0.001000000047").
QString heldText(double value, int digits);
// A 32-bit value with the seven digits it holds.
QString heldText(float value);

// Masked format: "-##.000", "0.000", "+0.000", "+#", "#.00e", "0.00", ...
//   leading "+"  sign always written; otherwise a minus only when negative
//   "0"          a digit always written; "#" a digit written only when needed
//   trailing "e" scientific notation, one integer digit ("1.00e-2")
// A value that rounds to zero is written without a sign.
QString format(double value, const QString& mask);

} // namespace Module1
