// Whole-series copies of the per-series tables.
#pragma once

#include "model/module1.h"

namespace shell {

// Copies every per-series number and typed text of series from into series
// to (both 1..20): constants, concentrations, switches, names and texts.
void copySeries(Module1::Integer from, Module1::Integer to);

} // namespace shell
