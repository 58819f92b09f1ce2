// Texts the user types that a plot draws in its margins: the plot title
// over the box, with the cursor read-out beside it, and the horizontal
// axis's name under it (a master ion's name is typed). A text wider than
// its room stays whole on the canvas: drawn smaller, down to four fifths of
// the plot's text size, then with its middle left out, never cut at an
// edge, and never over another text.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "model/formula.h"
#include "model/numtext.h"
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

// Where the texts over the box may begin: a blank from the panel's left
// edge, or from the texts that stand there already (an axis's name).
double overBoxStart(Graphics& g)
{
    const double blank = g.textWidth(QStringLiteral(" "));
    double from = static_cast<double>(x0) + blank;
    if (const PlotDrawing* d = currentDrawing())
        from = std::max(from, d->overBoxEnd + blank);
    return from;
}

// The cursor read-out: its text, and where it stands by itself.
struct ReadOut {
    QString text;
    double left = 0, width = 0;
};

std::optional<ReadOut> readOut(Graphics& g)
{
    if (icursor == 1) {
        const std::optional<Single> p = cursorFraction();
        if (!p)
            return std::nullopt;
        const QString text = format(val(cursor_pos), QStringLiteral("-0.000"));
        const double width = g.textWidth(text);
        return ReadOut{text, static_cast<double>(xw(*p)) - 0.5 * width, width};
    }
    if (icursor == 2)
        return ReadOut{cursor_pos, static_cast<double>(xw(0)), g.textWidth(cursor_pos)};
    return std::nullopt;
}

// The title in the room from `from` to the box's right edge.
FittedFormula fitTitle(Graphics& g, Integer slot, double from)
{
    return fitAsOnScreen(g, mytitle(slot), static_cast<double>(xw(1)) - from, screenTitle);
}

void drawTitle(Graphics& g, const FittedFormula& title)
{
    const double size = g.textSize();
    g.setTextSize(title.size);
    const double th = g.textHeight();
    // A charge is raised a quarter line: low enough that it is not cut at
    // the top edge.
    double baseline = 0.95 * th;
    if (title.text.contains(u'+') || title.text.contains(u'-'))
        baseline = std::max(baseline, g.textAscent() + 0.25 * th);
    subscript(g, title.text, static_cast<Single>(static_cast<double>(xw(1)) - title.width),
              static_cast<Single>(baseline));
    g.setTextSize(size);
}

} // namespace

std::optional<Single> cursorFraction()
{
    if (icursor != 1 || !holdsNumber(cursor_pos))
        return std::nullopt;
    const double p = (val(cursor_pos) - static_cast<double>(minx)) / static_cast<double>(maxx - minx);
    if (!(std::isfinite(p) && p >= 0 && p <= 1))
        return std::nullopt;
    return static_cast<Single>(p);
}

void keepTitleClearOf(const QRectF& ink)
{
    PlotDrawing* d = currentDrawing();
    if (d == nullptr || ink.isEmpty() || !(ink.top() < static_cast<double>(yh(0))) ||
        !(ink.left() < static_cast<double>(xw(1))))
        return;
    d->overBoxEnd = std::max(d->overBoxEnd, ink.right());
}

void drawPlotTitle(Graphics& g)
{
    const double from = overBoxStart(g);
    if (PlotDrawing* d = currentDrawing())
        d->overBoxEnd = -std::numeric_limits<double>::infinity(); // the next panel's own
    const double blank = g.textWidth(QStringLiteral(" "));
    std::optional<ReadOut> r = readOut(g);
    // Right of the box's left edge, where the vertical axis's top label
    // reaches up past the box, and of the texts over the box.
    const double lowest = std::max(from, static_cast<double>(xw(0)));
    if (r)
        r->left = std::max(r->left, lowest);
    const Integer slot = titleSlot(itype);
    if (slot >= 0) {
        FittedFormula title = fitTitle(g, slot, from);
        const double right = static_cast<double>(xw(1));
        const bool seen = !title.text.trimmed().isEmpty();
        if (r && seen && r->left + r->width + blank > right - title.width && r->left < right) {
            // The read-out runs into the title (whose lowered digits reach
            // down to it): just left of it, or where there is no room for
            // both, first, and the title in the room after it.
            const double before = right - title.width - blank - r->width;
            if (before >= lowest) {
                r->left = std::min(r->left, before);
            } else {
                r->left = lowest;
                title = fitTitle(g, slot, r->left + r->width + blank);
            }
        }
        drawTitle(g, title);
    }
    if (r)
        g.drawText(r->text, r->left, static_cast<double>(yh(0)) - g.textHeight() / 5.0);
}

namespace {
// The stretch of the name's line that a time stamp takes, while one is to
// be drawn.
std::optional<std::pair<double, double>> stampStretch;
} // namespace

StampBeside::StampBeside(double left, double right)
{
    stampStretch = {left, right};
}

StampBeside::~StampBeside()
{
    stampStretch.reset();
}

namespace {
// How far below its baseline subscript sets the lowest part of a text: a
// quarter line where it lowers a figure, else 0.
double loweredDrop(Graphics& g, const String& text)
{
    class Lowest final : public MeasuringGraphics {
      public:
        using MeasuringGraphics::MeasuringGraphics;
        void drawText(const QString&, double, double y) override { lowest = std::max(lowest, y); }
        double lowest = 0;
    } probe(g);
    subscript(probe, text, 0, 0);
    return probe.lowest;
}
} // namespace

void drawCentredName(Graphics& g, const String& name, double centre)
{
    const double size = g.textSize();
    const double blank = g.textWidth(QStringLiteral(" "));
    double left = static_cast<double>(x0) + blank;
    double right = static_cast<double>(x0) + static_cast<double>(canvaswidth) - blank;
    // The stamp at one side of the centre: the room ends a blank from it.
    if (stampStretch && stampStretch->first > centre)
        right = std::min(right, stampStretch->first - blank);
    else if (stampStretch && stampStretch->second < centre)
        left = std::max(left, stampStretch->second + blank);
    const FittedFormula fitted = fitAsOnScreen(g, name, right - left, screenName);
    g.setTextSize(fitted.size);
    const double drop = loweredDrop(g, fitted.text);
    g.setTextSize(size);
    const double baseline = nameLineBaseline(g, drop);
    g.setTextSize(fitted.size);
    const double x = std::max(left, std::min(centre - 0.5 * fitted.width, right - fitted.width));
    subscript(g, fitted.text, static_cast<Single>(x), static_cast<Single>(baseline));
    g.setTextSize(size);
}

} // namespace Module1
