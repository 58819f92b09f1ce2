// Plot geometry: the canvas as the plot routines see it, the border unit
// from which margins, ticks and text sizes follow, and the mapping of plot
// box fractions to pixels.
#include <algorithm>
#include <cmath>

#include "plot/plot.h"

namespace Module1 {

namespace {
std::function<void(Integer&, Integer&)> canvasSource;
}

void setCanvasSizeSource(std::function<void(Integer&, Integer&)> source)
{
    canvasSource = std::move(source);
}

void targetGeometry(Integer width, Integer height)
{
    canvaswidth = std::max<Integer>(0, width);
    canvasheight = std::max<Integer>(0, height);
    bord = static_cast<Integer>(static_cast<double>(std::min(canvaswidth, canvasheight)) / 20.0);
    // Rounded half of bord, plus the font offset scaled for the output,
    // truncated: a small window may give a size of 0 or below (drawn at 1).
    textfontsize = static_cast<Integer>(static_cast<double>(std::lround(static_cast<double>(bord) * 0.5)) +
                                        static_cast<double>(pf) * static_cast<double>(ifont));
}

void screen()
{
    Integer w = canvaswidth;
    Integer h = canvasheight;
    if (canvasSource)
        canvasSource(w, h);
    targetGeometry(w, h);
}

Single xw(Single fraction)
{
    return static_cast<Single>(static_cast<double>(x0) + 2.0 * static_cast<double>(bord) +
                               static_cast<double>(fraction) * static_cast<double>(canvaswidth - bord * ibord));
}

Single yh(Single fraction)
{
    return static_cast<Single>(static_cast<double>(y0) + 1.25 * static_cast<double>(bord) +
                               static_cast<double>(fraction) * static_cast<double>(canvasheight - 3 * bord));
}

Color nearBlack()
{
    return QColor(1, 1, 1);
}

Color paletteColor(Integer k)
{
    return kolor(((k % 16) + 16) % 16);
}

} // namespace Module1
