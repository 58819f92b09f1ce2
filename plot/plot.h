// The plot engine's entry points: screen geometry and the drawing of each
// plot family into a Graphics, from the model.
#pragma once

#include <functional>

#include "model/graphics.h"
#include "model/module1.h"

namespace Module1 {

// Where screen() reads the canvas size from: set by the main window.
void setCanvasSizeSource(std::function<void(Integer& width, Integer& height)> source);

// Sets the canvas size from the main canvas, bord and textfontsize.
void screen();

// Plot box mapping: fractions of the box to canvas pixels (y 0 at the top).
Single xw(Single fraction);
Single yh(Single fraction);

// Plot families: acid-base 1-10, metal-ligand 11-19, master ion and
// precipitation 20-28, redox, Frost, cyclic voltammetry, Pourbaix 31-40.
void display(Graphics& g);
void display10(Graphics& g);
void display20(Graphics& g);
void display30(Graphics& g);

} // namespace Module1
