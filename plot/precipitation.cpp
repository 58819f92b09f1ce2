// The precipitation titration curves, computed point by point from the
// closed-form fraction titrated at each titrant concentration.
#include "plot/precipitation.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

Integer precipitationPointsPerUnit()
{
    return ires * 4 + 4;
}

bool precipitable(Integer s)
{
    return Ks(1, 1, s) > 0 && C(s) > 0 && B(s) > 0 && (imL != 1 || mL(s) > 0);
}

void stackPrecipitationSeries()
{
    no = 15;
    for (Integer l = 1; l <= 15; ++l) {
        B(l) = l == 1 ? 1.0f : static_cast<Single>(std::pow(10.0, static_cast<double>(1 - l) / 2.0));
        C(l) = B(l);
        Ks(1, 1, l) = Ks(1, 1, 1);
        mL(l) = mL(1);
    }
}

Single precipitationRangeX()
{
    Single range = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!precipitable(s))
            continue;
        const Single x = imL == 1 ? mL(s) * 2 * C(s) / B(s) : 2.0f;
        if (std::isfinite(x))
            range = std::max(range, x);
    }
    return range;
}

Single precipitationRangeY()
{
    Single top = 0;
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (precipitable(s))
            top = std::max(top, static_cast<Single>(-std::log10(static_cast<double>(Ks(1, 1, s)))));
    top = std::ceil(top);
    return top > 0 ? top : 1;
}

namespace {

struct Point {
    double x = 0, pT = 0, logA = 0;
};

// The point where the segment from p to c reaches x = e.
Point at(const Point& p, const Point& c, double e)
{
    const double t = (e - p.x) / (c.x - p.x);
    return {e, p.pT + (c.pT - p.pT) * t, p.logA + (c.logA - p.logA) * t};
}

} // namespace

std::vector<PrecipitationSegment> precipitationSegments(Integer s, Single maxx, Single maxy)
{
    std::vector<PrecipitationSegment> out;
    if (!precipitable(s) || !(maxx > 0))
        return out;
    const Single K = Ks(1, 1, s), c = C(s), b = B(s);
    const double a = precipitationPointsPerUnit();
    const double right = maxx;
    Point previous;
    for (Integer k = 0; k <= maxy * a; ++k) {
        // Titrant ion concentration. The balance is taken in 64 bits: near
        // the equivalence point of a concentrated titration its two sides
        // differ by less than a 32-bit value resolves, and the fraction
        // titrated would jitter about 1.
        const double x = k == 0 ? 1.0 : std::pow(10.0, -static_cast<double>(k) / a);
        const double Kd = K, cd = c, bd = b;
        const double phi = (Kd - cd * x - x * x) * (bd / cd) / (x * x - bd * x - Kd);
        Point current{imL == 1 ? static_cast<double>(mL(s)) * phi * c / b : phi, static_cast<double>(k) / a,
                      std::log10(Kd / x)};
        Point p = previous;
        previous = current;
        if (!std::isfinite(current.x) || !std::isfinite(p.x))
            continue;
        // Only a segment with an end inside the range is drawn, cut at the
        // edge it crosses. A segment wholly beyond an edge is not cut:
        // cutting it would leave a made-up point at the edge for the next.
        if (!((p.x > 0 && p.x < right) || (current.x > 0 && current.x < right)))
            continue;
        if (p.x < 0 && current.x < right)
            p = at(p, current, 0);
        else if (p.x > 0 && current.x > right)
            current = at(p, current, right);
        else if (current.x < 0 && p.x < right)
            current = at(p, current, 0);
        else if (current.x > 0 && p.x > right)
            p = at(p, current, right);
        out.push_back({p.x, p.pT, p.logA, current.x, current.pT, current.logA});
    }
    return out;
}

double pAnalyteAt(const std::vector<PrecipitationSegment>& segments, double x)
{
    for (const PrecipitationSegment& g : segments) {
        const double lo = std::min(g.x1, g.x2), hi = std::max(g.x1, g.x2);
        if (x < lo || x > hi)
            continue;
        const double t = g.x2 == g.x1 ? 0 : (x - g.x1) / (g.x2 - g.x1);
        return -(g.logA1 + (g.logA2 - g.logA1) * t);
    }
    return std::nan("");
}

} // namespace Module1
