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
void label(Graphics& g, const String& name, Integer count, const String& name2, Integer n, Integer logflag);

} // namespace Module1
