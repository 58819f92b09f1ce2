#include "windows/common/titleslot.h"

#include <array>
#include <optional>

namespace titleslot {

using Module1::Integer;
using Module1::mytitle;

namespace {

constexpr Integer kSlots = 8;

// The text the editor last wrote into each slot. The slot is the user's
// while it still holds that text: a write that passes by write() (a reset
// of the model) ends it as well.
std::array<std::optional<QString>, kSlots> typedText;

bool inRange(Integer slot)
{
    return slot >= 0 && slot < kSlots;
}

} // namespace

void typed(Integer slot)
{
    if (inRange(slot))
        typedText[static_cast<std::size_t>(slot)] = mytitle(slot);
}

void write(Integer slot, const QString& text)
{
    if (!inRange(slot))
        return;
    typedText[static_cast<std::size_t>(slot)].reset();
    mytitle(slot) = text;
}

namespace {

// Whether the slot holds the title the user typed last.
bool isTyped(Integer slot)
{
    if (!inRange(slot))
        return false;
    const std::optional<QString>& text = typedText[static_cast<std::size_t>(slot)];
    return text.has_value() && *text == mytitle(slot);
}

} // namespace

void follow(Integer slot, const QString& seriesName)
{
    if (inRange(slot) && !isTyped(slot))
        write(slot, seriesName);
}

} // namespace titleslot
