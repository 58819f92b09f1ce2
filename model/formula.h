// Chemical formula text drawn with lowered numbers and raised charges, and
// the painted names beside the constant fields of the input windows.
#pragma once

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

void subscript(Graphics& g, const String& text, Single x, Single y);
void label(Graphics& g, const String& name, Integer count, const String& name2, Integer n, Integer logflag);

} // namespace Module1
