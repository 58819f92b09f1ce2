// The run settings the settings window changes, apart from its window: the
// main window size presets, the row that shows a given size, and the text
// size a font offset gives. Plain functions over Module1; no widgets.
#pragma once

#include <QSize>
#include <QString>
#include <array>

#include "model/module1.h"

namespace runsettings {

using Module1::Integer;

struct SizePreset {
    const char* caption;
    int width, height; // 0 x 0: "non-standard", no size of its own
};

// The rows of the window size menu, in menu order.
inline constexpr std::array<SizePreset, 9> kPresets = {{
    {"640x480 (16:12)", 640, 480},
    {"800x600 (16:12)", 800, 600},
    {"1024x768 (16:12)*", 1024, 768},
    {"1200x800 (16:10)", 1200, 800},
    {"1440x900 (16:10)", 1440, 900},
    {"1280x720 (16:9)", 1280, 720},
    {"1920x1080 (16:9)", 1920, 1080},
    {"1200x600 (16:8)", 1200, 600},
    {"non-standard", 0, 0},
}};
inline constexpr int kNonStandardRow = 8;

// The row that shows a main window of this size: chosen by the width, the
// height deciding only between the two 1200-wide rows.
int presetRow(int width, int height);

// The plot text size for the border unit, scale and font offset, rounded
// as the canvas geometry rounds it: round(bord / 2) + pf * ifont, truncated.
Integer textSize(Integer bord, Module1::Single pf, Integer ifont);

// Value of each radio set for a member index, and the member a value shows.
inline Integer lineThicknessOf(int index)
{
    return index + 1;
}
inline Integer fontOffsetOf(int index)
{
    return 2 * index - 4;
}
int fontOffsetIndex(Integer ifont);

} // namespace runsettings
