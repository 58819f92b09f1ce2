// Physical and empirical constants of the model, in one place.
#pragma once

namespace Module1 {

// Davies equation: log f = -z^2 (A sqrt(I)/(1 + sqrt(I)) - B I), 25 C.
inline constexpr double kDaviesA = 0.51;
inline constexpr double kDaviesB = 0.15;

// ln 10: the buffer capacity is a change per pH unit, and
// d/dpH = -ln 10 x [H+] d/d[H+].
inline constexpr double kLn10 = 2.302585092994046;

// RT ln(10)/F at 25 C, volts: the Nernst slope.
inline constexpr double kNernstSlope = 0.05916;

} // namespace Module1
