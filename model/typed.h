// Numbers typed into the input windows that every window reads the same way.
#pragma once

#include "model/module1.h"

namespace Module1 {

// Far beyond any charge the model's tables hold: a typed charge larger than
// this is held here, still read as too large, never converted blindly.
inline constexpr double kChargeBound = 1e9;

// A typed charge: truncated toward zero (2.7 gives 2, -1.9 gives -1); far
// outside any charge it is held at a bound instead of overflowing.
Integer chargeOf(const String& text);

// A constant typed as log K (logForm) or as K. A value its type cannot hold
// reads as 0 (no constant), like any number that overflows.
Double constantOf(const String& text, bool logForm);
Single constantOfSingle(const String& text, bool logForm);

} // namespace Module1
