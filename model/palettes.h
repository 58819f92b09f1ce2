// The six 16-colour series palettes and the selection that loads one of
// them into Module1::kolor, in forward or reversed order.
#pragma once

#include <array>
#include <cstdint>

#include "model/module1.h"

namespace Module1 {

struct Rgb {
    std::uint8_t r, g, b;
};

inline constexpr int kPaletteCount = 6;
inline constexpr int kPaletteSize = 16;

using Palette = std::array<Rgb, kPaletteSize>;

// Palettes 0-5 in forward order, as the colour window numbers its buttons.
const std::array<Palette, kPaletteCount>& palettes();

// Entry i of palette k in forward or reversed order. Out-of-range k or i
// throws std::out_of_range.
Color paletteColor(Integer k, Integer i, bool forward);

// Writes all 16 entries of palette k into kolor.
void loadPalette(Integer k, bool forward);

// The palette selection of the colour window's buttons: toggles iflip,
// makes k the chosen palette and loads it forward when iflip is now 1,
// reversed when it is 0. Repaints are the caller's.
void selectPalette(Integer k);

} // namespace Module1
