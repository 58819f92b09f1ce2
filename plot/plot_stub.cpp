// Placeholder until the plot engine lands: geometry only, nothing drawn.
#include <algorithm>
#include <cmath>

#include "plot/plot.h"

namespace Module1 {

namespace {
std::function<void(Integer&, Integer&)> canvasSource;
}

void setCanvasSizeSource(std::function<void(Integer&, Integer&)> source) { canvasSource = std::move(source); }

void screen()
{
    // Without a source, canvaswidth and canvasheight keep their previous values.
    if (canvasSource)
        canvasSource(canvaswidth, canvasheight);
    // Integer division gives a twentieth of the shorter side: an 800 by 600 canvas gives bord 30.
    bord = std::min(canvaswidth, canvasheight) / 20;
    textfontsize = static_cast<Integer>(std::lround(static_cast<double>(bord) * 0.5) + pf * static_cast<double>(ifont));
}

Single xw(Single fraction)
{
    // Fraction 0 lands at x0 + 2·bord, so screen must have set bord first.
    return static_cast<Single>(x0 + 2.0 * bord + fraction * static_cast<double>(canvaswidth - bord * ibord));
}

Single yh(Single fraction)
{
    return static_cast<Single>(y0 + 1.25 * bord + fraction * static_cast<double>(canvasheight - 3 * bord));
}

// Draws nothing; the Graphics argument is ignored.
void display(Graphics&) {}
void display10(Graphics&) {}
void display20(Graphics&) {}
void display30(Graphics&) {}

} // namespace Module1
