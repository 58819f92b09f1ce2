// The size menu's row for a main window size and the text size a font
// offset gives.
#include <gtest/gtest.h>

#include "windows/settings/runsettings.h"

using namespace runsettings;

TEST(RunSettings, SizeRowFollowsTheWidthAndOnlyFor1200TheHeight)
{
    const struct {
        int w, h, row;
    } cases[] = {{640, 480, 0},  {800, 100, 1},  {1024, 768, 2}, {1024, 700, 2}, {1200, 800, 3},
                 {1200, 700, 3}, {1200, 600, 7}, {1440, 900, 4}, {1280, 720, 5}, {1920, 1080, 6},
                 {880, 660, 8},  {0, 0, 8},      {1023, 768, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(presetRow(c.w, c.h), c.row) << c.w << "x" << c.h;
    // Every preset is shown by its own row.
    for (int row = 0; row < kNonStandardRow; ++row)
        EXPECT_EQ(presetRow(kPresets[row].width, kPresets[row].height), row);
}

TEST(RunSettings, TextSizeAddsTheScaledOffsetToHalfTheBorder)
{
    // bord 38: half is 19; offsets +-4 give 23 and 15.
    EXPECT_EQ(textSize(38, 1.0f, 4), 23);
    EXPECT_EQ(textSize(38, 1.0f, -4), 15);
    EXPECT_EQ(textSize(37, 1.0f, 0), 19); // 18.5 rounds up
    EXPECT_EQ(textSize(38, 0.5f, -2), 18);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(fontOffsetIndex(fontOffsetOf(index)), index);
}
