// The indicator band is drawn exactly while "Show indicator range" is
// checked: a plot command that clears the mark turns the band off.
#include "shellfixture.h"

TEST_F(ShellTest, IndicatorBandFollowsItsMenuMark)
{
    choose("TitrateAcid");
    ASSERT_EQ(Module1::itype, 3);
    item("OptionIndicatorRange")->setEnabled(true);
    choose("OptionIndicatorRange");
    ASSERT_TRUE(item("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(Module1::ind, 1);

    for (const char* next : {"TitrateKf", "TitrateAcid"}) {
        SCOPED_TRACE(next);
        choose(next);
        EXPECT_FALSE(item("OptionIndicatorRange")->isChecked());
        EXPECT_EQ(Module1::ind, 0) << "no band without the mark";
    }
    choose("OptionIndicatorRange");
    EXPECT_TRUE(item("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(Module1::ind, 1);
}
