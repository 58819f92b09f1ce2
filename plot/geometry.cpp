// Plot geometry: the canvas as the plot routines see it, the border unit
// from which margins, ticks and text sizes follow, and the mapping of plot
// box fractions to pixels.
#include <algorithm>
#include <cmath>

#include "plot/plot.h"

namespace Module1 {

namespace {
std::function<void(Integer&, Integer&)> canvasSource;
PlotDrawing* drawing = nullptr;
} // namespace

PlotDrawing::PlotDrawing() : outer_(drawing)
{
    ibord = 3;
    drawing = this;
}

PlotDrawing::~PlotDrawing()
{
    drawing = outer_;
    ibord = 3;
}

PlotDrawing* currentDrawing()
{
    return drawing;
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

double marginUnit()
{
    // The margins hold the tick labels, axis names, legends and title in
    // the plot text, laid out for a text of half the border unit. A font
    // chosen larger than that widens them in proportion, so that every
    // text keeps its room; at most to twice the border unit, which leaves
    // the box at least half the target.
    const double unit = static_cast<double>(bord);
    // Half the unit rounded up, in integers: every xw and yh asks for it.
    const Integer laidOut = bord / 2 + bord % 2;
    if (laidOut <= 0 || textfontsize <= laidOut)
        return unit;
    return unit * std::min(static_cast<double>(textfontsize) / static_cast<double>(laidOut), 2.0);
}

BoxMapping boxMapping()
{
    const double u = marginUnit();
    const double right = drawing != nullptr && ibord >= 4 ? drawing->right : 0.0;
    const double left = drawing != nullptr ? drawing->left : 0.0;
    return {static_cast<double>(x0) + 2.0 * u + left,
            static_cast<double>(canvaswidth) - u * static_cast<double>(ibord) - right - left,
            static_cast<double>(y0) + 1.25 * u, static_cast<double>(canvasheight) - 3.0 * u};
}

Single xw(Single fraction)
{
    return boxMapping().x(fraction);
}

Single yh(Single fraction)
{
    return boxMapping().y(fraction);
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
