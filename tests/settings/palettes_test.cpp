// The series palettes: the start colours, the selection's alternation of
// forward and reversed order, palette 1's reversed entries 12 and 13, the
// doubled palette 4 and the two mended reds.
#include <QColor>
#include <gtest/gtest.h>

#include "app/app.h"
#include "model/module1.h"
#include "model/palettes.h"

using namespace Module1;

namespace {

// QColor(r, g, b) is fully opaque, so these comparisons also check that palette entries carry
// alpha 255.
QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

class PaletteTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The model is reset before the start values are set, so every test begins with palette 0
        // loaded forward and icolor and iflip both at 0.
        resetModel();
        shell::setStartValues();
    }
};

} // namespace

TEST_F(PaletteTest, StartIsPaletteZeroForward)
{
    EXPECT_EQ(kolor(0), rgb(128, 128, 128));
    EXPECT_EQ(kolor(15), rgb(219, 195, 163));
    EXPECT_EQ(icolor, 0);
    EXPECT_EQ(iflip, 0);
    // At the start the working colours kolor equal palette 0's forward entries, one for one across
    // all 16.
    for (Integer i = 0; i < 16; ++i)
        EXPECT_EQ(kolor(i), paletteColor(0, i, true)) << i;
}

// Each selectPalette call toggles iflip, and the order follows it: 1 loads forward, 0 loads
// reversed. The order flips even when the palette number changes.
TEST_F(PaletteTest, SelectionAlternatesTheOrder)
{
    // The opening selects the current palette (iflip 0 -> 1: forward again),
    // then the user's clicks follow.
    selectPalette(0);
    EXPECT_EQ(kolor(0), rgb(128, 128, 128));
    EXPECT_EQ(iflip, 1);

    selectPalette(0); // button "1" again: reversed
    // The reversed order samples indices 0, 5, 10 and 15. Index 0 now holds forward entry 15, and
    // index 15 holds the grey that was forward entry 0.
    const QColor expected[] = {rgb(219, 195, 163), rgb(255, 225, 0), rgb(0, 77, 77), rgb(128, 128, 128)};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(kolor(5 * k), expected[k]) << 5 * k;
    EXPECT_EQ(iflip, 0);

    selectPalette(0);
    // The first call sets iflip to 1 (forward), so this call flips it to 0. Palette 3 is therefore
    // loaded reversed, with its forward last colour, pink, moved to the end.
    selectPalette(3); // "4" after palette 0 forward: reversed
    EXPECT_EQ(kolor(0), rgb(139, 0, 0));
    EXPECT_EQ(kolor(15), rgb(255, 102, 204));
    EXPECT_EQ(icolor, 3);
    selectPalette(3); // "4" again: forward
    EXPECT_EQ(kolor(0), rgb(255, 102, 204));
}

TEST_F(PaletteTest, ReversedOrderMirrorsExceptPaletteOneGreenAndTeal)
{
    for (Integer k = 0; k < kPaletteCount; ++k)
        for (Integer i = 0; i < kPaletteSize; ++i) {
            // Only palette 1's entries 12 and 13 break the mirror rule that reversed i equals
            // forward 15 - i.
            if (k == 1 && (i == 12 || i == 13))
                continue;
            EXPECT_EQ(paletteColor(k, i, false), paletteColor(k, 15 - i, true)) << k << " " << i;
        }
    // These two green and teal entries are pinned directly, because the mirror loop skips them.
    EXPECT_EQ(paletteColor(1, 12, false), rgb(17, 119, 51));
    EXPECT_EQ(paletteColor(1, 13, false), rgb(68, 170, 153));
}

TEST_F(PaletteTest, PaletteFourRepeatsItsEightColours)
{
    for (bool forward : {true, false}) {
        // Palette 4's first eight colours repeat as its last eight in both orders.
        loadPalette(4, forward);
        for (Integer i = 0; i < 8; ++i)
            EXPECT_EQ(kolor(i), kolor(i + 8)) << i;
    }
}

TEST_F(PaletteTest, EveryColourIsValidAndTheBadRedsAreMended)
{
    for (Integer k = 0; k < kPaletteCount; ++k)
        for (bool forward : {true, false})
            for (Integer i = 0; i < kPaletteSize; ++i) {
                const QColor c = paletteColor(k, i, forward);
                EXPECT_TRUE(c.isValid()) << k << " " << i;
                // Every entry of every palette, in both orders, must be a valid and opaque colour.
                EXPECT_EQ(c.alpha(), 255);
            }
    // These two reds are checked by value.
    EXPECT_EQ(paletteColor(1, 14, true), rgb(204, 51, 17));
    EXPECT_EQ(paletteColor(5, 1, true), rgb(255, 116, 175));
}

TEST_F(PaletteTest, ABadPaletteNumberChangesNothing)
{
    // Both out-of-range numbers, one below and one above the palettes, must throw before iflip or
    // icolor move from their start values.
    for (Integer k : {-1, 6}) {
        EXPECT_THROW(selectPalette(k), std::out_of_range);
        EXPECT_EQ(iflip, 0);
        EXPECT_EQ(icolor, 0);
    }
    // Index 16 is one past the last entry and throws as well.
    EXPECT_THROW(paletteColor(0, 16, true), std::out_of_range);
}
