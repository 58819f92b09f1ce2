/*
 * Screen presets and font sizing for the run settings: a width, and for 1200 wide also the height,
 * picks a preset row, and the font number sets a text size and a font button index.
 */
#include "windows/settings/runsettings.h"

#include <cmath>

namespace runsettings {

int presetRow(int width, int height)
{
    switch (width) {
    case 640:
        return 0;
    case 800:
        return 1;
    case 1024:
        return 2;
    case 1200:
        // 1200 by 600 gets its own row, 7; any other 1200-wide height gets row 3.
        return height == 600 ? 7 : 3;
    case 1280:
        return 5;
    case 1440:
        return 4;
    case 1920:
        return 6;
    default:
        return kNonStandardRow;
    }
}

Integer textSize(Integer bord, Module1::Single pf, Integer ifont)
{
    // Half the border is rounded first, then the sum is truncated: bord 5, pf 1.5, ifont 4 gives 3
    // + 6 = 9.
    return static_cast<Integer>(static_cast<double>(std::lround(static_cast<double>(bord) * 0.5)) +
                                static_cast<double>(pf) * static_cast<double>(ifont));
}

int fontOffsetIndex(Integer ifont)
{
    // ifont * 0.5 + 2, truncated; held to the five buttons.
    const auto index = static_cast<int>(static_cast<double>(ifont) * 0.5 + 2.0);
    return index < 0 ? 0 : (index > 4 ? 4 : index);
}

} // namespace runsettings
