// The chemistry of the Options calculators (activity corrections and soil
// base saturation), as plain functions over the model, shared by their
// windows and their keep records.
#pragma once

#include "model/module1.h"

namespace Module1 {

// The water product at the activity coefficient f1 of a singly charged ion:
// 1e-14 / f1², in 64-bit (1e-14 is Kw at zero ionic strength).
double waterProductAt(Single f1);
// Module1::f from the ionic strength of series s by the Davies equation,
// whatever the series' correction switch says.
void daviesAnyway(Integer s);

// Whether the base-saturation calculator reads its constants as log K (1)
// or as K (any other value); 1 at start. Its own flag, so that its box never
// changes how a metal-ligand window reads its texts, nor the reverse.
inline Integer KBSlog = 1;

// The base-saturation calculator from its four texts (base saturation as a
// decimal fraction; K or log K of the exchange pairs H/Al, Al/Ca, H/Ca):
// KBS(1..3) as K values, 0 for a field left empty (no constant); CaX(0) the
// base saturation (CaX2), CaX(1) HX, CaX(2) AlX3 and CaX(3) the exponent x
// of [Ca+2] = 10^x [H+]^2. A result that needs a missing constant, or has no
// finite value, is NaN. An empty H/Ca field gives HX = 0.
void baseSaturation(const String& saturation, const String& hAl, const String& alCa, const String& hCa, bool logK);
// A result of the calculator in the mask, or "—" when it has no value.
String calculatorText(double value, const String& mask);
// log10 of an exchange constant in "0.000", or "—" for a missing one.
String constantLogText(Single K);

} // namespace Module1
