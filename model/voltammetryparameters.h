// What the parameter window of cyclic voltammetry needs besides its form:
// the warnings about impossible parameters and the built-in examples.
// Plain functions over the model; no widgets.
#pragma once

#include <QString>
#include <array>

#include "model/module1.h"

namespace voltammetry {

using Module1::Integer;

// The warning for the stored parameters of series s (two lines joined by
// Module1::CR), or the empty text when every check passes. Also sets
// Module1::maxx and minx to the series' upper and lower volts.
QString parameterWarning(Integer s);

// The scan rate of series s is a positive number the simulation can hold
// in 32 bits, and so are the duration and the time step of its sweep: a
// rate of 0 or less, a text that reads as 0, or a rate too small for 32
// bits is refused, and no voltammogram is drawn for it.
bool scanRateUsable(Integer s);
// Every drawn series' scan rate is usable: the canvas, the data list and
// the keep record show a simulation only then.
bool scanRatesUsable();

// A built-in example (1..4): the vanadium couples started from each of
// their oxidation states.
struct Example {
    std::array<QString, 16> fields; // EditField1 .. EditField15, then the direction ("rising"/"falling")
    QString name;
    int direction = 0; // member of the direction set: 0 rising, 1 falling
    int species = 0;   // member of the species set
};
Example example(int number, Integer iupac);

// The texts Clear puts into EditField1 .. EditField15.
std::array<QString, 15> clearedFields();

} // namespace voltammetry
