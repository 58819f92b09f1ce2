// The precipitation titration curves, computed point by point: over the
// solid from the closed-form fraction titrated at each titrant
// concentration, elsewhere from the diluted totals.
#include "plot/precipitation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Module1 {

Integer precipitationPointsPerUnit()
{
    return ires * 4 + 4;
}

bool precipitable(Integer s)
{
    return Ks(1, 1, s) > 0 && C(s) > 0 && B(s) > 0 && (imL != 1 || mL(s) > 0);
}

Single stackedPrecipitationConcentration(Integer l)
{
    return l == 1 ? 1.0f : static_cast<Single>(std::pow(10.0, static_cast<double>(1 - l) / 2.0));
}

void stackPrecipitationSeries()
{
    no = kStackedPrecipitationSeries;
    for (Integer l = 1; l <= kStackedPrecipitationSeries; ++l) {
        B(l) = stackedPrecipitationConcentration(l);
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

namespace {

// Where series s is, in fraction titrated, at x on the plot's axis.
double fractionAt(double x, Integer s)
{
    if (imL != 1)
        return x;
    return x * static_cast<double>(B(s)) / (static_cast<double>(mL(s)) * static_cast<double>(C(s)));
}

// The solution without any solid: both ions only diluted. Titrant over
// analyte ratio r = C / B; at fraction titrated phi the volume grows by
// the factor 1 + r phi.
double dilutedAnalyte(double phi, double c, double r)
{
    return c / (1 + r * phi);
}

double dilutedTitrant(double phi, double c, double r)
{
    return phi * c / (1 + r * phi);
}

} // namespace

Single precipitationRangeY()
{
    const Single right = precipitationRangeX();
    double top = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!precipitable(s))
            continue;
        top = std::max(top, static_cast<double>(static_cast<Single>(-std::log10(static_cast<double>(Ks(1, 1, s))))));
        // Where no solid forms the ions are only diluted, and a dilute
        // analyte lies below pKs: the range holds the curve's far end too.
        const double c = C(s), r = c / static_cast<double>(B(s));
        const double phi = fractionAt(right, s);
        const double far = std::max(-std::log10(dilutedAnalyte(phi, c, r)), -std::log10(dilutedTitrant(phi, c, r)));
        if (std::isfinite(far))
            top = std::max(top, far);
    }
    const auto rounded = static_cast<Single>(std::ceil(static_cast<Single>(top)));
    return rounded > 0 ? rounded : 1;
}

PrecipitationWindow precipitationWindow(Integer s)
{
    PrecipitationWindow w;
    if (!precipitable(s))
        return w;
    // The ion product of the totals, C phi C / (1 + r phi)^2, is largest
    // at phi = 1 / r, where it is C B / 4: below Ks no solid ever forms.
    // Above it the solid is there between the two roots of
    // Ks (1 + r phi)^2 = C^2 phi, whose product is 1 / r^2.
    const double K = Ks(1, 1, s), c = C(s), b = B(s), r = c / b;
    if (!(c * b > 4 * K))
        return w;
    const double root = c * std::sqrt(c * c - 4 * r * K);
    w.last = (c * c - 2 * r * K + root) / (2 * r * r * K);
    w.first = 1 / (r * r * w.last);
    w.forms = std::isfinite(w.first) && std::isfinite(w.last) && w.first < w.last;
    return w;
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

// The points of series s without solid, fraction titrated from hi down
// to lo (both included): an even grid across the axis for the analyte
// and the titrant's p grid for the titrant, which is steep near phi = 0.
// x holds the fraction titrated. No titrant at all has pTitrant +inf.
void dilutedPoints(Integer s, double hi, double lo, double phiRight, Single maxy, std::vector<Point>& out)
{
    if (!(hi >= lo))
        return;
    const double c = C(s), b = B(s), r = c / b;
    const double a = precipitationPointsPerUnit();
    std::vector<double> phis{hi, lo};
    // Only the grid points between lo and hi: phi = right j / steps, and
    // the titrant's total rises with phi.
    const auto steps = static_cast<Integer>(20 * a);
    if (phiRight > 0) {
        const auto first = std::max<Integer>(1, static_cast<Integer>(std::floor(lo / phiRight * steps)));
        const auto last = std::min<Integer>(steps - 1, static_cast<Integer>(std::ceil(hi / phiRight * steps)));
        for (Integer j = first; j <= last; ++j)
            phis.push_back(phiRight * static_cast<double>(j) / static_cast<double>(steps));
    }
    const double fewest = dilutedTitrant(lo, c, r), most = dilutedTitrant(hi, c, r);
    const auto kFirst =
        most > 0 ? std::max<Integer>(0, static_cast<Integer>(std::floor(-std::log10(most) * a)) - 1) : 0;
    const auto kLast = fewest > 0 ? std::min<Integer>(static_cast<Integer>(maxy * a),
                                                      static_cast<Integer>(std::ceil(-std::log10(fewest) * a)) + 1)
                                  : static_cast<Integer>(maxy * a);
    for (Integer k = kFirst; k <= kLast; ++k) {
        const double t = std::pow(10.0, -static_cast<double>(k) / a);
        if (t < b)
            phis.push_back(t / (c - r * t));
    }
    std::sort(phis.begin(), phis.end(), std::greater<>());
    double last = std::numeric_limits<double>::infinity();
    for (double phi : phis) {
        if (phi > hi || phi < lo || phi == last)
            continue;
        last = phi;
        const double titrant = dilutedTitrant(phi, c, r);
        out.push_back({phi, titrant > 0 ? -std::log10(titrant) : std::numeric_limits<double>::infinity(),
                       std::log10(dilutedAnalyte(phi, c, r))});
    }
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
    const double phiRight = fractionAt(right, s);
    const PrecipitationWindow solid = precipitationWindow(s);

    // Every point of the curve in fraction titrated, from the right end of
    // the axis down to 0: titrant in excess, the solid, analyte in excess.
    std::vector<Point> points;
    if (!solid.forms) {
        dilutedPoints(s, phiRight, 0, phiRight, maxy, points);
    } else {
        if (solid.last < phiRight)
            dilutedPoints(s, phiRight, solid.last, phiRight, maxy, points);
        else
            dilutedPoints(s, solid.last, solid.last, phiRight, maxy, points);
        for (Integer k = 0; k <= maxy * a; ++k) {
            // Titrant ion concentration over the solid. The balance is
            // taken in 64 bits: near the equivalence point of a
            // concentrated titration its two sides differ by less than a
            // 32-bit value resolves, and the fraction titrated would
            // jitter about 1.
            const double x = k == 0 ? 1.0 : std::pow(10.0, -static_cast<double>(k) / a);
            const double Kd = K, cd = c, bd = b;
            const double phi = (Kd - cd * x - x * x) * (bd / cd) / (x * x - bd * x - Kd);
            // Only where the solid is really there: elsewhere the same
            // balance would dissolve solid that never formed.
            if (phi > solid.first && phi < solid.last)
                points.push_back({phi, static_cast<double>(k) / a, std::log10(Kd / x)});
        }
        dilutedPoints(s, solid.first, 0, phiRight, maxy, points);
    }

    Point previous;
    bool first = true;
    for (Point current : points) {
        if (imL == 1)
            current.x = static_cast<double>(mL(s)) * current.x * c / b;
        Point p = previous;
        previous = current;
        if (first) {
            first = false;
            continue;
        }
        if (!std::isfinite(current.x) || !std::isfinite(p.x))
            continue;
        // Only a segment that reaches into the range is drawn, cut at the
        // edge it crosses; one wholly beyond an edge is left out.
        if (!(std::max(p.x, current.x) > 0 && std::min(p.x, current.x) < right))
            continue;
        if (p.x > right)
            p = at(p, current, right);
        if (current.x > right)
            current = at(p, current, right);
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
