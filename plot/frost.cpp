// The Frost diagram (plot type 35): each species' nE, the free energy of
// its formation from the element in volt-equivalents, against its
// oxidation state, computed from the ladder and drawn as joined dots.
#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

std::vector<FrostPoint> frostPoints(Integer s)
{
    const Integer n = ladderRows(s);
    const Integer element = iel(s) >= 0 && iel(s) <= n ? iel(s) : 0;
    std::vector<double> electrons(static_cast<std::size_t>(n + 1), 0.0);
    std::vector<double> nE(static_cast<std::size_t>(n + 1), 0.0);
    const double ph = static_cast<double>(pH(s));
    for (Integer k = 1; k <= n; ++k) {
        const double z = static_cast<double>(EE(1, k, s));
        const double E0 = static_cast<double>(EE(0, k, s));
        const double m = static_cast<double>(EE(2, k, s));
        // A point is per atom of the element, however the row is written:
        // "Cl2 + 2 e- = 2 Cl-" moves two electrons over two atoms.
        double atoms = ladderCoefficient(4, k, s) * ladderAtoms(k + 1, s);
        if (!std::isfinite(atoms) || !(atoms > 0))
            atoms = 1; // absurd coefficients: counted as written
        const auto i = static_cast<std::size_t>(k);
        electrons[i] = electrons[i - 1] + z / atoms;
        nE[i] = nE[i - 1] + (z * E0 - kNernstSlope * m * ph) / atoms;
    }
    const auto e = static_cast<std::size_t>(element);
    std::vector<FrostPoint> out;
    for (std::size_t k = 0; k <= static_cast<std::size_t>(n); ++k)
        out.push_back({electrons[k] - electrons[e], nE[k] - nE[e]});
    return out;
}

FrostRange frostRange()
{
    double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        double lo = 0, hi = 0;
        for (const FrostPoint& pt : frostPoints(s)) {
            xlo = std::min(xlo, pt.x);
            xhi = std::max(xhi, pt.x);
            lo = std::min(lo, pt.y);
            hi = std::max(hi, pt.y);
        }
        ylo = std::min(ylo, std::floor(lo - 0.4));
        yhi = std::max(yhi, std::ceil(hi + 0.4));
    }
    // Absurd typed potentials still give finite 32-bit axes.
    constexpr double kLimit = 1e6;
    const auto held = [&](double v) { return static_cast<Single>(std::clamp(v, -kLimit, kLimit)); };
    FrostRange r;
    r.minx = held(xlo);
    r.maxx = held(xhi);
    if (r.maxx == r.minx) {
        r.minx = 0;
        r.maxx = 4;
    }
    r.miny = held(ylo);
    r.maxy = held(yhi);
    return r;
}

void drawFrost(Graphics& g)
{
    trace(QStringLiteral("Module1.display30, Frost"));
    ibord = 5;
    const FrostRange r = frostRange();
    minx = r.minx;
    maxx = r.maxx;
    miny = r.miny;
    maxy = r.maxy;
    const double pen = g.penSize();
    // The frame lies under the lines and dots.
    axes(g, QStringLiteral("Oxidation state"), QStringLiteral("nE") + symbol_degree, minx, maxx, miny, maxy, QString());
    g.setPenSize(pen);

    const double xspan = static_cast<double>(maxx - minx);
    const double yspan = static_cast<double>(maxy - miny);
    const double dot = 10.0 * static_cast<double>(pf);
    for (Integer s = 1; s <= seriesCount(); ++s) {
        // A ladder with no species typed has no point to show.
        if (ladderEmpty(s))
            continue;
        const std::vector<FrostPoint> points = frostPoints(s);
        const std::size_t last = points.size() - 1;
        double px0 = 0, py0 = 0;
        bool joined = false;
        g.setColor(nearBlack());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double px = xw(static_cast<Single>((points[k].x - static_cast<double>(minx)) / xspan));
            const double py = yh(static_cast<Single>(1 - (points[k].y - static_cast<double>(miny)) / yspan));
            if (!std::isfinite(px) || !std::isfinite(py))
                continue;
            if (joined)
                g.drawLine(px0, py0, px, py);
            px0 = px;
            py0 = py;
            joined = true;
            g.setColor(paletteColor(static_cast<Integer>(k)));
            g.fillOval(px - 0.5 * dot, py - 0.5 * dot, dot, dot);
            const QString label = format(points[k].y, QStringLiteral("+##.000"));
            const QString gap = QStringLiteral("  ");
            double left = px - 0.5 * g.textWidth(label);
            if (k == 0)
                left = px + g.textWidth(gap);
            else if (k == last)
                left = px - g.textWidth(label + gap);
            g.drawText(label, left, py + g.textHeight());
            g.setColor(nearBlack());
        }
    }
}

} // namespace Module1
