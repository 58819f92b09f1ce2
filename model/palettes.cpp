#include "model/palettes.h"

#include <stdexcept>
#include <string>

namespace Module1 {

namespace {

// Components are held as int here so that the range check below sees the
// values as written, before any narrowing to 8 bits.
struct Triple {
    int r, g, b;
};

// Forward order, entry 0 first. Palette 0 is the program's start palette
// (named web colours and mixes of them); palettes 1 and 2 ("Quellan")
// follow Paul Tol's qualitative and discrete rainbow schemes (SRON
// technical note SRON/EPS/TN/09-002); 3 a rainbow from pink to dark red;
// 4 eight colours given twice; 5 an office-theme set. Palette 1's entry 14
// is (204, 51, 17) and palette 5's entry 1 has red 255: the design table
// held 6204 and 266 there, which no colour can hold.
constexpr Triple kTable[kPaletteCount][kPaletteSize] = {
    {{128, 128, 128},
     {0, 128, 0},
     {0, 0, 255},
     {255, 0, 0},
     {128, 0, 128},
     {0, 77, 77},
     {0, 230, 0},
     {102, 102, 0},
     {0, 0, 128},
     {128, 0, 0},
     {255, 225, 0},
     {255, 165, 0},
     {255, 128, 80},
     {128, 128, 255},
     {255, 0, 255},
     {219, 195, 163}},
    {{51, 34, 136},
     {136, 204, 238},
     {17, 119, 51},
     {68, 170, 153},
     {153, 153, 51},
     {221, 204, 119},
     {204, 102, 119},
     {136, 34, 85},
     {170, 68, 153},
     {221, 221, 221},
     {20, 119, 187},
     {51, 187, 238},
     {0, 153, 136},
     {238, 119, 51},
     {204, 51, 17},
     {238, 51, 119}},
    {{114, 25, 14},
     {220, 5, 12},
     {232, 96, 28},
     {241, 147, 45},
     {246, 193, 65},
     {247, 240, 86},
     {202, 224, 171},
     {144, 201, 135},
     {78, 178, 101},
     {123, 175, 222},
     {82, 137, 199},
     {25, 101, 176},
     {136, 46, 114},
     {170, 111, 158},
     {186, 141, 180},
     {209, 187, 215}},
    {{255, 102, 204},
     {254, 58, 129},
     {210, 0, 130},
     {117, 0, 160},
     {0, 52, 240},
     {0, 163, 245},
     {0, 210, 255},
     {30, 180, 30},
     {38, 225, 0},
     {142, 255, 0},
     {255, 255, 0},
     {255, 216, 0},
     {255, 108, 32},
     {255, 0, 0},
     {204, 0, 0},
     {139, 0, 0}},
    {{201, 90, 163},
     {124, 70, 191},
     {111, 126, 181},
     {86, 138, 101},
     {113, 180, 71},
     {188, 144, 72},
     {209, 81, 69},
     {128, 66, 72},
     {201, 90, 163},
     {124, 70, 191},
     {111, 126, 181},
     {86, 138, 101},
     {113, 180, 71},
     {188, 144, 72},
     {209, 81, 69},
     {128, 66, 72}},
    {{93, 129, 63},
     {255, 116, 175},
     {184, 146, 48},
     {123, 122, 123},
     {184, 95, 40},
     {56, 83, 145},
     {104, 52, 154},
     {9, 31, 92},
     {46, 110, 186},
     {79, 173, 234},
     {79, 173, 90},
     {159, 207, 98},
     {255, 255, 83},
     {245, 195, 66},
     {234, 50, 35},
     {176, 36, 24}},
};

constexpr bool componentsInRange()
{
    for (const auto& palette : kTable)
        for (const Triple& c : palette)
            for (int v : {c.r, c.g, c.b})
                if (v < 0 || v > 255)
                    return false;
    return true;
}
static_assert(componentsInRange(), "every palette component must lie within 0-255");

constexpr std::array<Palette, kPaletteCount> narrowed()
{
    std::array<Palette, kPaletteCount> out{};
    for (int k = 0; k < kPaletteCount; ++k)
        for (int i = 0; i < kPaletteSize; ++i)
            out[k][i] = {static_cast<std::uint8_t>(kTable[k][i].r), static_cast<std::uint8_t>(kTable[k][i].g),
                         static_cast<std::uint8_t>(kTable[k][i].b)};
    return out;
}

constexpr std::array<Palette, kPaletteCount> kPalettes = narrowed();

// Reversed order mirrors the palette, except that palette 1 shows its
// green (17, 119, 51) before its teal (68, 170, 153) at entries 12 and 13
// in both orders.
Integer reversedSource(Integer k, Integer i)
{
    if (k == 1 && i == 12)
        return 2;
    if (k == 1 && i == 13)
        return 3;
    return kPaletteSize - 1 - i;
}

} // namespace

const std::array<Palette, kPaletteCount>& palettes()
{
    return kPalettes;
}

Color paletteColor(Integer k, Integer i, bool forward)
{
    if (k < 0 || k >= kPaletteCount || i < 0 || i >= kPaletteSize)
        throw std::out_of_range("palette " + std::to_string(k) + " entry " + std::to_string(i) + " does not exist");
    const Rgb& c = kPalettes[k][forward ? i : reversedSource(k, i)];
    return QColor(c.r, c.g, c.b);
}

void loadPalette(Integer k, bool forward)
{
    for (Integer i = 0; i < kPaletteSize; ++i)
        kolor(i) = paletteColor(k, i, forward);
}

void selectPalette(Integer k)
{
    // Check before changing anything: a bad index leaves the model as it was.
    (void)paletteColor(k, 0, true);
    iflip = 1 - iflip;
    icolor = k;
    loadPalette(k, iflip == 1);
}

} // namespace Module1
