// The precipitation titration curves, computed point by point: over the
// solid from the closed-form fraction titrated at each titrant
// concentration, elsewhere from the diluted totals.
#include "plot/precipitation.h"

#include <algorithm>
#include <cmath>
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
    // Ks (1 + r phi)^2 = C^2 phi, whose product is 1 / r^2; the smaller
    // one is taken from that product, free of cancellation.
    const double K = Ks(1, 1, s), c = C(s), b = B(s), r = c / b;
    if (!(c * b > 4 * K))
        return w;
    const double sum = c * c - 2 * r * K + c * std::sqrt(c * c - 4 * r * K);
    w.first = 2 * K / sum;
    w.last = sum / (2 * r * r * K);
    if (std::isnan(w.last))
        w.last = std::numeric_limits<double>::infinity();
    w.forms = std::isfinite(w.first) && w.first > 0 && w.first < w.last;
    return w;
}

namespace {

struct Point {
    double x = 0, pT = 0, logA = 0;
};

// Deeper than any concentration a double holds: the p grid stops here
// whatever range it is asked for.
constexpr double kDeepestP = 330;
// How far, in p units, a chord next to a corner may stray from the curve
// before the stretch is halved.
constexpr double kChordTolerance = 2e-4;
// At most this many halvings of one stretch.
constexpr int kDeepestHalving = 12;

// One series' titration in 64 bits, exact at any fraction titrated.
class Titration {
  public:
    explicit Titration(Integer s) : K_(Ks(1, 1, s)), c_(C(s)), b_(B(s)), r_(c_ / b_), solid_(precipitationWindow(s)) {}

    const PrecipitationWindow& solid() const { return solid_; }
    bool overSolid(double phi) const { return solid_.forms && phi > solid_.first && phi < solid_.last; }

    // Without solid the ions are only diluted: at fraction titrated phi
    // the volume has grown by the factor 1 + r phi, r = C / B. Over the
    // solid [A] - [T] = (C V0 - B V) / (V0 + V) with [A][T] = Ks; the
    // larger ion comes from the root and the smaller from Ks, so that
    // neither loses digits.
    Point at(double phi) const
    {
        const double grow = 1 + r_ * phi;
        double analyte = c_ / grow, titrant = c_ * phi / grow;
        if (overSolid(phi)) {
            const double d = c_ * (1 - phi) / grow;
            const double root = std::sqrt(d * d / 4 + K_);
            if (d >= 0) {
                analyte = d / 2 + root;
                titrant = K_ / analyte;
            } else {
                titrant = root - d / 2;
                analyte = K_ / titrant;
            }
        }
        return {phi, titrant > 0 ? -std::log10(titrant) : std::numeric_limits<double>::infinity(), std::log10(analyte)};
    }

    // The points where pTitrant is k / a on the curve, added to out when
    // their fraction titrated lies in 0..right. Over the solid the balance
    // solved for phi; without it the diluted titrant total.
    void titrantGrid(double a, double deepest, double right, std::vector<Point>& out) const
    {
        for (Integer k = 0; k <= deepest * a; ++k) {
            const double p = static_cast<double>(k) / a;
            const double x = k == 0 ? 1.0 : std::pow(10.0, -p);
            if (solid_.forms) {
                const double phi = (K_ - c_ * x - x * x) * (b_ / c_) / (x * x - b_ * x - K_);
                if (overSolid(phi) && phi <= right)
                    out.push_back({phi, p, std::log10(K_ / x)});
            }
            if (x < b_) {
                const double phi = x / (c_ - r_ * x);
                if (phi >= 0 && phi <= right && !overSolid(phi))
                    out.push_back({phi, p, std::log10(c_ / (1 + r_ * phi))});
            }
        }
    }

    // Adds to out, from p down to q, the points that bring every chord
    // between them within the tolerance of the curve.
    void refine(const Point& p, const Point& q, int depth, std::vector<Point>& out) const
    {
        const double mid = 0.5 * (p.x + q.x);
        if (depth == 0 || !(mid < p.x && mid > q.x))
            return;
        const Point m = at(mid);
        double stray = std::fabs(m.logA - 0.5 * (p.logA + q.logA));
        if (std::isfinite(p.pT) && std::isfinite(q.pT))
            stray = std::max(stray, std::fabs(m.pT - 0.5 * (p.pT + q.pT)));
        if (!(stray > kChordTolerance))
            return;
        refine(p, m, depth - 1, out);
        out.push_back(m);
        refine(m, q, depth - 1, out);
    }

  private:
    double K_, c_, b_, r_;
    PrecipitationWindow solid_;
};

} // namespace

std::vector<PrecipitationSegment> precipitationSegments(Integer s, Single maxx, Single maxy)
{
    std::vector<PrecipitationSegment> out;
    if (!precipitable(s) || !(maxx > 0))
        return out;
    const Titration titration(s);
    const PrecipitationWindow& solid = titration.solid();
    const double a = precipitationPointsPerUnit();
    const double right = maxx;
    const double phiRight = fractionAt(right, s);
    if (!(phiRight > 0) || !std::isfinite(phiRight))
        return out;

    // Every point exactly on the curve, in fraction titrated over the
    // axis: both ends and where the solid appears and dissolves; without
    // solid an even grid across the axis, and the titrant's p grid, which
    // follows the steep stretches, over the solid too.
    std::vector<Point> seeds;
    std::vector<double> corners;
    if (solid.forms && solid.first < phiRight)
        corners.push_back(solid.first);
    if (solid.forms && solid.last < phiRight)
        corners.push_back(solid.last);
    for (double phi : corners)
        seeds.push_back(titration.at(phi));
    seeds.push_back(titration.at(0));
    seeds.push_back(titration.at(phiRight));
    const auto steps = static_cast<Integer>(20 * a);
    for (Integer j = 1; j < steps; ++j) {
        const double phi = phiRight * static_cast<double>(j) / static_cast<double>(steps);
        if (!titration.overSolid(phi))
            seeds.push_back(titration.at(phi));
    }
    titration.titrantGrid(a, std::min(static_cast<double>(maxy), kDeepestP), phiRight, seeds);
    // From the right end of the axis down to 0, as the curve is drawn.
    std::sort(seeds.begin(), seeds.end(), [](const Point& l, const Point& r) { return l.x > r.x; });

    // Where the solid appears or dissolves the curve turns sharply, and a
    // grid step next to it would cut the corner: those stretches are
    // halved until their chords follow the curve.
    auto atCorner = [&](const Point& p) { return std::find(corners.begin(), corners.end(), p.x) != corners.end(); };
    std::vector<Point> points;
    points.reserve(seeds.size() + 64);
    for (const Point& p : seeds) {
        if (!points.empty()) {
            if (p.x == points.back().x)
                continue;
            const Point previous = points.back();
            if (atCorner(previous) || atCorner(p))
                titration.refine(previous, p, kDeepestHalving, points);
        }
        points.push_back(p);
    }

    const double toAxis =
        imL == 1 ? static_cast<double>(mL(s)) * static_cast<double>(C(s)) / static_cast<double>(B(s)) : 1;
    out.reserve(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point& p = points[i - 1];
        const Point& q = points[i];
        // The right end lies exactly on the axis's end.
        const double x1 = i == 1 ? right : p.x * toAxis, x2 = q.x * toAxis;
        if (!std::isfinite(x1) || !std::isfinite(x2))
            continue;
        out.push_back({x1, p.pT, p.logA, x2, q.pT, q.logA});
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
