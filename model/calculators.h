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

} // namespace Module1
