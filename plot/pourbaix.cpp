// The Pourbaix diagram of plot type 39: the range, the raster of winning
// species, the water lines and their drawing.
#include "plot/pourbaix.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/formula.h"
#include "model/trace.h"
#include "plot/legendlayout.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// O2 + 4 H+ + 4 e- = 2 H2O, E° = 1.229 V at 25 C (Bard, Parsons and
// Jordan, Standard Potentials in Aqueous Solution, 1985).
constexpr double kOxygenPotential = 1.229;
// Past this many cells per volt a range is too narrow to split further:
// the raster then has a single, partial row instead of an overflow.
constexpr double kMostCellsPerVolt = 1e12;

// The rows of series 1 in use, held to the table's rows.
Integer lastRow()
{
    return std::clamp<Integer>(nK(1), 0, EH.bound(1));
}

} // namespace

PourbaixRange pourbaixRange()
{
    const double lo = miny;
    const double hi = maxy;
    const double span = hi - lo;
    PourbaixRange r;
    if (std::isfinite(span) && span > 0 && span <= kPourbaixWidestRange) {
        r.emin = miny;
        r.emax = maxy;
    }
    return r;
}

double PourbaixRaster::rowTop(Integer n) const
{
    return std::min(rowBottom(n + 1), static_cast<double>(range.emax));
}

int pourbaixWinner(double pH, double E)
{
    int best = 0;
    Single bestScore = 0; // the element's own score
    const Integer last = lastRow();
    for (Integer k = 1; k <= last; ++k) {
        if (speciesname(k, 1).isEmpty())
            continue;
        const double e0 = EH(0, k, 1), z = EH(1, k, 1), m = EH(2, k, 1);
        const Single score = static_cast<Single>((e0 - E) * z / kNernstSlope - pH * m);
        if (score >= bestScore) {
            bestScore = score;
            best = static_cast<int>(k);
        }
    }
    return best;
}

PourbaixRaster pourbaixRaster()
{
    PourbaixRaster r;
    r.range = pourbaixRange();
    const Integer g = 4 * std::clamp<Integer>(ires, 0, 4) + 4;
    const double span = static_cast<double>(r.range.emax) - static_cast<double>(r.range.emin);
    r.nx = 10 * g / 14;
    r.ny = std::min(std::trunc(10.0 * static_cast<double>(g) / span), kMostCellsPerVolt);
    r.columns = 14 * r.nx;
    // Whole rows, plus the partial one under the top edge; a product that
    // misses a whole number by rounding alone adds no sliver of a row.
    const double cells = span * r.ny;
    r.rows = static_cast<Integer>(std::floor(cells));
    if (cells - static_cast<double>(r.rows) > 1e-6)
        r.rows += 1;
    r.rows = std::max<Integer>(r.rows, 1);
    r.winner.resize(static_cast<std::size_t>(r.rows * r.columns));
    for (Integer n = 0; n < r.rows; ++n) {
        const double E = r.potentialAt(n);
        for (Integer i = 0; i < r.columns; ++i)
            r.winner[static_cast<std::size_t>(n * r.columns + i)] =
                static_cast<std::int8_t>(pourbaixWinner(r.pHAt(i), E));
    }
    return r;
}

std::vector<DiagramLine> waterLines(const PourbaixRange& range)
{
    std::vector<DiagramLine> lines;
    if (speciesname(8, 1) != QStringLiteral("H+"))
        return lines;
    const double lo = range.emin, hi = range.emax;
    // Hydrogen: 2 H+ + 2 e- = H2, E° = 0 V by definition; oxygen above.
    for (const double e0 : {0.0, kOxygenPotential}) {
        auto potential = [&](double pH) { return e0 - kNernstSlope * pH; };
        const double from = std::max(0.0, (e0 - hi) / kNernstSlope);
        const double to = std::min(14.0, (e0 - lo) / kNernstSlope);
        if (from < to)
            lines.push_back({from, potential(from), to, potential(to)});
    }
    return lines;
}

String pourbaixAxisName()
{
    // The stem as every other axis of a master ion reads it: "S(-II)" gives pS.
    String t = formulaStem(speciesname(8, 1));
    if (t.isEmpty())
        t = QStringLiteral("X");
    return QStringLiteral("p") + t;
}

namespace {

// Box fractions of a pH and a potential (y downwards from the top).
Single across(double pH)
{
    return static_cast<Single>(pH / 14.0);
}
Single down(double E, const PourbaixRange& r)
{
    return static_cast<Single>(1.0 - (E - static_cast<double>(r.emin)) /
                                         (static_cast<double>(r.emax) - static_cast<double>(r.emin)));
}

// Each row of cells as runs of one winner, one fill per run. A run reaches
// one pixel into its neighbours (never past the box) so that anti-aliased
// edges leave no seam.
void drawRaster(Graphics& g, const PourbaixRaster& r)
{
    const double right = xw(1), bottom = yh(1);
    for (Integer n = 0; n < r.rows; ++n) {
        const double top = yh(down(r.rowTop(n), r.range));
        const double low = std::min(static_cast<double>(yh(down(r.rowBottom(n), r.range))) + 1.0, bottom);
        Integer i = 0;
        while (i < r.columns) {
            const int k = r.at(i, n);
            Integer end = i + 1;
            while (end < r.columns && r.at(end, n) == k)
                ++end;
            const double left = xw(across(static_cast<double>(i) / static_cast<double>(r.nx)));
            const double edge = std::min(
                static_cast<double>(xw(across(static_cast<double>(end) / static_cast<double>(r.nx)))) + 1.0, right);
            g.setColor(paletteColor(k));
            g.fillRect(left, top, edge - left, low - top);
            i = end;
        }
    }
}

void drawWaterLines(Graphics& g, const PourbaixRange& range)
{
    g.setColor(nearBlack());
    for (const DiagramLine& l : waterLines(range))
        g.drawLine(xw(across(l.pH1)), yh(down(l.E1, range)), xw(across(l.pH2)), yh(down(l.E2, range)));
}

} // namespace

void drawPourbaix(Graphics& g)
{
    trace(QStringLiteral("Module1.display30, Pourbaix"));
    ibord = 5;
    reserveLegendRoom(g, SpeciesLegend::Potential);
    const PourbaixRaster raster = pourbaixRaster();
    minx = 0;
    maxx = 14;
    miny = raster.range.emin;
    maxy = raster.range.emax;
    drawRaster(g, raster);
    drawWaterLines(g, raster.range);
    axes(g, pourbaixAxisName(), QStringLiteral("Volts"), minx, maxx, miny, maxy, QString());
}

} // namespace Module1
