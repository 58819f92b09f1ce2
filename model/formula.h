// Chemical formula text drawn with lowered numbers and raised charges, and
// the painted names beside the constant fields of the input windows.
#pragma once

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// Formula text with its left end at x and baseline at y. A text past 120
// characters is drawn elided as a message line is (platform::elideLongText):
// measure that text, not the whole, to place it.
void subscript(Graphics& g, const String& text, Single x, Single y);

// Width that subscript draws the text over at g's text size (the leading
// ":" and the "\" that begins a word take no room; a text past 120
// characters is measured as drawn, elided).
double formulaWidth(Graphics& g, const String& text);

// A formula text made to fit `room` pixels: the text as it is at g's text
// size when it fits; else drawn smaller, by whole pixels down to
// `smallest`; else at `smallest` with its middle left out ("…"), by
// whole words where a word at each end fits, so that it keeps its start
// and its end. g's text size is left as it was.
struct FittedFormula {
    String text;
    double size = 0;
    double width = 0;
};
FittedFormula fitFormula(Graphics& g, const String& text, double room, double smallest);
void label(Graphics& g, const String& name, Integer count, const String& name2, Integer n, Integer logflag);

} // namespace Module1
