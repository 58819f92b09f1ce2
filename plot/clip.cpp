// Curves cut at the edges of the plot box, so that no family draws over its
// frame, axis labels or title.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plot/plot.h"

namespace Module1 {

bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom)
{
    if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2)))
        return false;
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // Liang-Barsky: the segment is x1 + t dx, y1 + t dy for t in [0, 1].
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false; // parallel to this edge and outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

void clippedLine(Graphics& g, double x1, double y1, double x2, double y2, double left, double top, double right,
                 double bottom)
{
    if (clipSegment(x1, y1, x2, y2, left, top, right, bottom))
        g.drawLine(x1, y1, x2, y2);
}

void plotBoxLine(Graphics& g, double x1, double y1, double x2, double y2)
{
    const BoxMapping m = boxMapping();
    clippedLine(g, x1, y1, x2, y2, m.x(0), m.y(0), m.x(1), m.y(1));
}

void boxLine(Graphics& g, double x1, double y1, double x2, double y2)
{
    // The box worked out once for the segment's eight positions, as xw
    // and yh give them: a curve draws thousands of segments.
    const BoxMapping m = boxMapping();
    clippedLine(g, m.x(static_cast<Single>(x1)), m.y(static_cast<Single>(y1)), m.x(static_cast<Single>(x2)),
                m.y(static_cast<Single>(y2)), m.x(0), m.y(0), m.x(1), m.y(1));
}

std::vector<std::size_t> keptPoints(const std::vector<QPointF>& run, double tolerance)
{
    std::vector<char> keep(run.size(), 1);
    if (run.size() >= 3) {
        std::fill(keep.begin() + 1, keep.end() - 1, 0);
        std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, run.size() - 1}};
        while (!stretches.empty()) {
            const auto [from, to] = stretches.back();
            stretches.pop_back();
            const QPointF a = run[from], b = run[to];
            const double dx = b.x() - a.x(), dy = b.y() - a.y();
            const double length2 = dx * dx + dy * dy;
            const double scale = length2 > 0 ? length2 : 1;
            // Off the segment, squared and times its squared length (no
            // division per point): across it beside it, off its nearer end
            // beyond, so that a run turning back on itself keeps its turn.
            double farthest = 0;
            std::size_t at = from;
            for (std::size_t i = from + 1; i < to; ++i) {
                const double ux = run[i].x() - a.x(), uy = run[i].y() - a.y();
                const double along = ux * dx + uy * dy;
                double off;
                if (along > 0 && along < length2) {
                    const double across = ux * dy - uy * dx;
                    off = across * across;
                } else if (along <= 0) {
                    off = (ux * ux + uy * uy) * scale;
                } else {
                    const double vx = ux - dx, vy = uy - dy;
                    off = (vx * vx + vy * vy) * scale;
                }
                // A point or an end not finite is kept: nothing says it is close.
                if (!(off <= farthest)) {
                    farthest = off == off ? off : HUGE_VAL;
                    at = i;
                }
            }
            if (at != from && !(farthest <= tolerance * tolerance * scale)) {
                keep[at] = 1;
                if (at - from > 1)
                    stretches.emplace_back(from, at);
                if (to - at > 1)
                    stretches.emplace_back(at, to);
            }
        }
    }
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < run.size(); ++i)
        if (keep[i])
            kept.push_back(i);
    return kept;
}

} // namespace Module1
