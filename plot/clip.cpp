// Curves cut at the edges of the plot box, so that no family draws over its
// frame, axis labels or title.
#include <algorithm>
#include <cmath>
#include <utility>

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

} // namespace Module1
