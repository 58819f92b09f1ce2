// Texts the user types that a plot draws in its margins: the plot title
// over the box and the horizontal axis's name under it (a master ion's name
// is typed). A text wider than its room stays whole on the canvas: drawn
// smaller, down to four fifths of the plot's text size, then with its middle
// left out, never cut at an edge.
#include <algorithm>

#include "model/formula.h"
#include "plot/plot.h"

namespace Module1 {

double drawPlotTitle(Graphics& g)
{
    const Integer slot = titleSlot(itype);
    if (slot < 0)
        return static_cast<double>(canvaswidth);
    const double size = g.textSize();
    const double right = static_cast<double>(xw(1));
    // From the left edge of the panel, a blank's width in, to the box's
    // right edge, where the title ends.
    const double room = right - static_cast<double>(x0) - g.textWidth(QStringLiteral(" "));
    const FittedFormula title = fitFormula(g, mytitle(slot), room, fourFifthsOf(size));
    g.setTextSize(title.size);
    const double th = g.textHeight();
    // A charge is raised a quarter line: low enough that it is not cut at
    // the top edge.
    double baseline = 0.95 * th;
    if (title.text.contains(u'+') || title.text.contains(u'-'))
        baseline = std::max(baseline, g.textAscent() + 0.25 * th);
    const double left = right - title.width;
    subscript(g, title.text, static_cast<Single>(left), static_cast<Single>(baseline));
    g.setTextSize(size);
    return title.text.trimmed().isEmpty() ? static_cast<double>(canvaswidth) : left;
}

void drawCentredName(Graphics& g, const String& name, double centre, double baseline)
{
    const double size = g.textSize();
    const double blank = g.textWidth(QStringLiteral(" "));
    const double left = static_cast<double>(x0) + blank;
    const double right = static_cast<double>(x0) + static_cast<double>(canvaswidth) - blank;
    const FittedFormula fitted = fitFormula(g, name, right - left, fourFifthsOf(size));
    g.setTextSize(fitted.size);
    const double x = std::max(left, std::min(centre - 0.5 * fitted.width, right - fitted.width));
    subscript(g, fitted.text, static_cast<Single>(x), static_cast<Single>(baseline));
    g.setTextSize(size);
}

} // namespace Module1
