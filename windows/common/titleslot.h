// Who wrote a plot title last. A title the user typed in the title editor
// stays until the editor, an example or clear writes its slot again; a
// title the program wrote (an example's name, a titration's name) follows
// the series a window opens on, so that it never names another series.
#pragma once

#include <QString>

#include "model/module1.h"

namespace titleslot {

// The title editor has just written the slot: the user's title, kept.
void typed(Module1::Integer slot);

// An example, clear or another step of the program writes the slot.
void write(Module1::Integer slot, const QString& text);

// A window opens on a series whose name is seriesName: a title the program
// wrote becomes that name, one the user typed stays.
void follow(Module1::Integer slot, const QString& seriesName);

} // namespace titleslot
