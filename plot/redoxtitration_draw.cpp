// Drawing of the redox titrations, types 33, 34 and 40: the curves computed
// in redoxtitration.cpp laid onto the plot box, then the axes.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/numtext.h"
#include "model/trace.h"
#include "plot/legendlayout.h"
#include "plot/plot.h"
#include "plot/redoxtitration.h"

namespace Module1 {

namespace {

// The pH of one stacked curve, right-aligned in the box: upwards from the
// bottom edge when the reductant is in the flask (its curves rise), else
// downwards from the top edge. Rows stand over a pixel apart and clear of the
// ticks on the frame, so that no row touches another or a tick: a row ends
// two blanks short of the right side, or short of its ticks where they
// reach further in.
void stackedLabel(Graphics& g, Integer s, double blanks)
{
    const QString value = QStringLiteral("pH = ") + format(static_cast<double>(pH(s)), QStringLiteral("0.00"));
    const double th = g.textHeight();
    const double row = th + 1.5 * std::max(1.0, static_cast<double>(pf));
    const double tick = static_cast<double>(tickLength());
    const double y = ior(1) == 0 ? static_cast<double>(yh(1)) - tick - row * static_cast<double>(no - s) - 0.6 * th
                                 : static_cast<double>(yh(0)) + tick + row * static_cast<double>(s - 1) + 1.4 * th;
    const double width = g.textWidth(value);
    const double left = std::min(static_cast<double>(xw(1)) - blanks - width, tickFreeBox().right - width);
    g.drawText(value + QStringLiteral("  "), left, y);
}

// The fractions of both ladders along the kept points of a chain, each
// species in the colour its legend gives it: the reductant's from
// kolor(iMs) on (its solid, when there is one, has the first colour), the
// oxidant's following on after the reductant's last species. One colour
// change per species, not per segment: painting is most of the cost.
void drawFractions(Graphics& g, Integer s, const RedoxTitrationChain& chain, const std::vector<std::size_t>& kept,
                   double range)
{
    const Integer solid = firstDissolvedRow(s) - 1;
    const Integer rows = std::clamp<Integer>(nK(s), 0, 3);
    auto species = [&](Integer colour, std::size_t j) {
        g.setColor(paletteColor(colour));
        for (std::size_t k = 1; k < kept.size(); ++k) {
            const RedoxTitrationPoint& a = chain[kept[k - 1]];
            const RedoxTitrationPoint& b = chain[kept[k]];
            boxLine(g, a.x / range, 1 - a.fraction[j], b.x / range, 1 - b.fraction[j]);
        }
    };
    for (Integer k = 0; k <= rows - solid; ++k)
        species(k + solid, static_cast<std::size_t>(k));
    for (Integer k = 0; k <= std::clamp<Integer>(nK2(s), 0, 3); ++k)
        species(rows + k + 1, static_cast<std::size_t>(k + 4));
}

// The points of a chain that are drawn: its ends, and wherever a straight
// line from the last point kept would pass a quarter pixel or more from a
// point it leaves out, on the curve or (with the distribution) on any
// fraction. Each line keeps the cone of directions from the last point
// kept that pass close enough to every point left out since; a point
// outside the cone ends the line at the point before it. Where the curve
// is flat, steep or straight its points crowd onto one line; dropping them
// changes nothing visible.
std::vector<std::size_t> visibleSteps(const RedoxTitrationChain& chain, double range, double span, bool fractions)
{
    std::vector<std::size_t> kept;
    if (chain.empty())
        return kept;
    constexpr double kTolerance = 0.25; // pixels
    constexpr std::size_t kLines = 9;   // the curve, then the eight fractions
    const std::size_t lines = fractions ? kLines : 1;
    const double width = static_cast<double>(xw(1) - xw(0)) / range;
    const double height = static_cast<double>(yh(1) - yh(0));
    const double perVolt = height / span;
    const auto y = [&](const RedoxTitrationPoint& pt, std::size_t line) {
        return line == 0 ? pt.E * perVolt : pt.fraction[line - 1] * height;
    };
    std::array<double, kLines> lo{}, hi{};
    const auto restart = [&] {
        lo.fill(-4.0); // below -pi: no bound yet
        hi.fill(4.0);
    };
    // Whether the line from the anchor to pt stays within the cones; with
    // narrow, the cones then shrink to the directions that also pass pt.
    const auto fits = [&](const RedoxTitrationPoint& anchor, const RedoxTitrationPoint& pt, bool narrow) {
        const double dx = (pt.x - anchor.x) * width;
        for (std::size_t line = 0; line < lines; ++line) {
            const double dy = y(pt, line) - y(anchor, line);
            const double r = std::hypot(dx, dy);
            if (r <= kTolerance)
                continue;
            const double d = std::atan2(dy, dx);
            if (!narrow) {
                if (d < lo[line] || d > hi[line])
                    return false;
                continue;
            }
            const double half = std::asin(kTolerance / r);
            lo[line] = std::max(lo[line], d - half);
            hi[line] = std::min(hi[line], d + half);
        }
        return true;
    };
    kept.push_back(0);
    restart();
    for (std::size_t k = 1; k < chain.size(); ++k) {
        if (!fits(chain[kept.back()], chain[k], false)) {
            kept.push_back(k - 1);
            restart();
        }
        fits(chain[kept.back()], chain[k], true);
    }
    if (chain.size() > 1 && kept.back() != chain.size() - 1)
        kept.push_back(chain.size() - 1);
    return kept;
}

} // namespace

void displayRedoxTitration(Graphics& g)
{
    if (itype == 34) {
        ibord = 5;
        reserveLegendRoom(g, SpeciesLegend::Potential);
    }
    maxy = maxx = minx = miny = 0;
    if (itype == 40)
        stackRedoxSeries();
    const RedoxTitrationRanges ranges = redoxTitrationRanges();
    maxx = ranges.maxx;
    miny = ranges.miny;
    maxy = ranges.maxy;
    if (ind >= 1)
        indicator(g);
    g.setTextSize(labelColumnSize());

    const double range = static_cast<double>(maxx);
    const double span = static_cast<double>(maxy - miny);
    const double bottom = static_cast<double>(miny);
    // Two blanks end a stacked pH row (measured once a paint).
    const double blanks = itype == 40 ? g.textWidth(QStringLiteral("  ")) : 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const QColor curveColour = seriesColor(s);
        g.setColor(curveColour);
        // An empty x range draws the frame only.
        if (!(range > 0))
            continue;
        const RedoxTitrationCurve curve = redoxTitrationCurve(s, ranges);
        // A stacked curve's pH is named only when the curve is drawn.
        bool labelled = itype != 40;
        for (const RedoxTitrationChain& chain : curve.chains) {
            const std::vector<std::size_t> kept = visibleSteps(chain, range, span, itype == 34);
            if (!labelled && kept.size() > 1) {
                stackedLabel(g, s, blanks);
                labelled = true;
            }
            for (std::size_t k = 1; k < kept.size(); ++k) {
                const RedoxTitrationPoint& a = chain[kept[k - 1]];
                const RedoxTitrationPoint& b = chain[kept[k]];
                boxLine(g, a.x / range, 1 - (a.E - bottom) / span, b.x / range, 1 - (b.E - bottom) / span);
            }
            if (itype == 34) {
                drawFractions(g, s, chain, kept, range);
                g.setColor(curveColour);
            }
        }
    }

    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("Volts"), 0, maxx, miny, maxy,
         QStringLiteral("Fraction"));
}

} // namespace Module1
