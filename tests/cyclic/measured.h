// The shared measuring recorder for the canvas tests: what they check
// (texts crossing each other or the plot box's edges, text sizes) is the
// geometry a user sees, and the picture can be saved to look at.
#pragma once

#include "tests/support/measuredrecorder.h"

namespace cyclictest {

using InkText = MeasuredText;
using MeasuredGraphics = MeasuredRecorder;

} // namespace cyclictest
