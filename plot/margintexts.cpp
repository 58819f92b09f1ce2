// Texts the user types that a plot draws in its margins: the plot title
// over the box and the horizontal axis's name under it (a master ion's name
// is typed). A text wider than its room stays whole on the canvas: drawn
// smaller, down to four fifths of the plot's text size, then with its middle
// left out, never cut at an edge.
#include <algorithm>
#include <cmath>

#include "model/formula.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// A margin text as the screen last drew it: the words it kept and its
// size, in the room and plot text size it had.
struct ScreenFit {
    String typed;
    String text;
    double size = 0, shownSize = 0, room = 0;
};
ScreenFit screenTitle, screenName;

// The text fitted to room, as the screen shows it at every target: the
// screen fits it afresh; a saved or printed plot, and the screen again in
// the same room, keep the words the screen kept, at the share of the plot
// text size the screen gave them, smaller where the target's measures
// need it. The words chosen anew for another scale would differ with its
// rounding of sizes and measures.
FittedFormula fitAsOnScreen(Graphics& g, const String& typed, double room, ScreenFit& screenFit)
{
    const double size = g.textSize();
    const bool screenScale = pf == 1 && iprint == 0;
    const bool sameRoom = screenFit.room == room && screenFit.size == size;
    if (screenFit.typed == typed && screenFit.size > 0 && (sameRoom || !screenScale)) {
        double s = std::min(size, std::round(size * screenFit.shownSize / screenFit.size));
        for (; s >= 1; --s) {
            g.setTextSize(s);
            const double width = formulaWidth(g, screenFit.text);
            if (width <= room) {
                g.setTextSize(size);
                return {screenFit.text, s, width};
            }
        }
        g.setTextSize(size);
    }
    const FittedFormula fitted = fitFormula(g, typed, room, fourFifthsOf(size));
    if (screenScale)
        screenFit = {typed, fitted.text, size, fitted.size, room};
    return fitted;
}

} // namespace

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
    const FittedFormula title = fitAsOnScreen(g, mytitle(slot), room, screenTitle);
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
    const FittedFormula fitted = fitAsOnScreen(g, name, right - left, screenName);
    g.setTextSize(fitted.size);
    const double x = std::max(left, std::min(centre - 0.5 * fitted.width, right - fitted.width));
    subscript(g, fitted.text, static_cast<Single>(x), static_cast<Single>(baseline));
    g.setTextSize(size);
}

} // namespace Module1
