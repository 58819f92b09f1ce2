// The metal-ligand curves as data: distribution and log-concentration
// curves against pL and pMetal titration curves of every overlay series,
// computed point by point from the metal-ligand fractions, in chemistry
// units.
#include "plot/metalligand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Beyond pL 60 a 32-bit [L] is exactly 0: no ligand at all.
constexpr double kNoLigandpL = 60;


// [L] of the k-th step of a scan with g points per unit: exactly 1 at pL 0,
// the model's 32-bit value elsewhere.
Single stepL(Integer k, Integer g)
{
    if (k == 0)
        return 1.0f;
    return static_cast<Single>(std::pow(10.0, -static_cast<double>(k) / static_cast<double>(g)));
}

// Fraction of the metal held by the other ligand or buffer, from the last
// delta call.
double otherFraction(Integer s)
{
    return (F0prime(s) - 1.0) / F0;
}

// log10 of a concentration: below any scale when it is zero, underflowed
// or a meaningless negative; NaN stays NaN (skipped when drawn).
double logConcentration(double c)
{
    if (std::isnan(c))
        return kNaN;
    return c > 0 ? std::log10(c) : -std::numeric_limits<double>::infinity();
}

// One titration point at free ligand L (mol/L), from the ligand balance
// with dilution: total ligand = nbar x total metal + L / aN, the metal
// diluted by the titrant. The second member says whether L lies below the
// titrant's own free ligand (aN CL), where a fraction titrated exists.
struct Evaluated {
    MetalTitrationPoint point;
    bool physical = false;
};

Evaluated evaluate(Single L, Integer s)
{
    delta(L, s);
    const Integer n = constantsOf(s);
    // The bound ligand per metal in 64 bits: close to an equivalence point
    // 1 - nbar is far below a 32-bit step, and the curve is steepest there.
    double nbar = 0;
    for (Integer j = 1; j <= n; ++j)
        nbar += static_cast<double>(j) * d(j);
    const double cm = static_cast<double>(CM(s));
    const double cl = static_cast<double>(CL(s));
    const double freeTotal = static_cast<double>(L) / static_cast<double>(aN(s));
    const double den = 1.0 - freeTotal / cl;

    Evaluated e;
    e.physical = den > 0;
    MetalTitrationPoint& pt = e.point;
    pt.phi = (nbar + freeTotal / cm) / den;
    const double metal = d(0) * cm * cl / (cl + cm * pt.phi);
    pt.pM = metal > 0 ? -std::log10(metal) : kNaN;
    pt.x = imL == 1 ? static_cast<double>(mL(s)) * pt.phi * cm / cl : pt.phi;
    pt.fraction.fill(0);
    for (Integer j = 0; j <= n; ++j)
        pt.fraction[static_cast<std::size_t>(j)] = d(j);
    pt.other = F0prime(s) > 1 ? otherFraction(s) : 0.0;
    return e;
}

bool usable(const Evaluated& e)
{
    return e.physical && std::isfinite(e.point.x) && std::isfinite(e.point.pM);
}

// The titration point of series s at fraction titrated phi: the fraction
// titrated falls steadily with pL along the physical branch, from no end
// at the titrant's own free ligand to 0 without ligand, so bisection on pL
// finds it. Not usable when no pL gives phi.
Evaluated solveFraction(double phi, Integer s)
{
    Evaluated none;
    if (!metalTitratable(s) || !std::isfinite(phi) || phi < 0)
        return none;
    davies(s);
    // The asymptote: [L] = aN CL (kept within what a 32-bit [L] can hold).
    const double asymptote = static_cast<double>(aN(s)) * static_cast<double>(CL(s));
    double lo = std::max(-std::log10(asymptote), -38.0);
    double hi = kNoLigandpL;
    for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
        const double mid = 0.5 * (lo + hi);
        const Evaluated e = evaluate(static_cast<Single>(std::pow(10.0, -mid)), s);
        const bool beyond = !e.physical || !(e.point.phi < phi);
        (beyond ? lo : hi) = mid;
    }
    // A 32-bit [L] moves in steps: the answer is the nearer of the two
    // ends of the bracket, which must hold phi between them.
    const Evaluated atLo = evaluate(static_cast<Single>(std::pow(10.0, -lo)), s);
    const Evaluated atHi = evaluate(static_cast<Single>(std::pow(10.0, -hi)), s);
    const bool bracketed = (!atLo.physical || !(atLo.point.phi < phi)) && usable(atHi) && atHi.point.phi < phi;
    if (!bracketed)
        return none;
    const bool loNearer = usable(atLo) && std::fabs(atLo.point.phi - phi) < std::fabs(atHi.point.phi - phi);
    const Evaluated& e = loNearer ? atLo : atHi;
    // Far off means the bracket closed on a break, not on phi.
    if (std::fabs(e.point.phi - phi) > 1e-3 * std::max(1.0, phi))
        return none;
    return e;
}

// The point where the segment from `from` to `to` meets x = xcut.
MetalTitrationPoint cutAt(const MetalTitrationPoint& from, const MetalTitrationPoint& to, double xcut)
{
    MetalTitrationPoint p = from;
    const double t = (xcut - from.x) / (to.x - from.x);
    p.x = xcut;
    p.phi = from.phi + t * (to.phi - from.phi);
    p.pM = from.pM + t * (to.pM - from.pM);
    p.other = from.other + t * (to.other - from.other);
    for (std::size_t j = 0; j < p.fraction.size(); ++j)
        p.fraction[j] = from.fraction[j] + t * (to.fraction[j] - from.fraction[j]);
    return p;
}

} // namespace

Integer pLPointsPerUnit()
{
    return 4 * std::clamp<Integer>(ires, 0, 4) + 8;
}

Single pLend(Integer s)
{
    const double lg = static_cast<double>(log10(Kf(1, s)));
    if (std::isnan(lg))
        return 0;
    const double end = 5.0 * std::round((lg + 4.0) / 5.0);
    return static_cast<Single>(std::clamp(end, 0.0, static_cast<double>(kpLCeiling)));
}

Single pLupper(Integer s)
{
    return std::max(10.0f, pLend(s));
}

Single pLupper()
{
    Single end = 10;
    for (Integer s = 1; s <= seriesCount(); ++s)
        end = std::max(end, pLupper(s));
    return end;
}

Single distributionpLEnd()
{
    Single end = 5;
    for (Integer s = 1; s <= seriesCount(); ++s)
        end = std::max(end, pLend(s));
    return end;
}

std::vector<LigandSeriesCurves> metalDistributionCurves(Single startpL, Single endpL)
{
    std::vector<LigandSeriesCurves> out;
    if (!std::isfinite(startpL) || !std::isfinite(endpL))
        return out;
    const Integer g = pLPointsPerUnit();
    const Integer first = static_cast<Integer>(std::max(startpL, -kpLCeiling) * static_cast<Single>(g));
    const Integer last = static_cast<Integer>(std::min(endpL, kpLCeiling) * static_cast<Single>(g));
    // The solve type 15 draws every series with the last series' coefficients.
    if (itype == 15)
        davies(seriesCount());
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (itype != 15)
            davies(s);
        const Integer n = constantsOf(s);
        const bool other = F0prime(s) > 1;
        LigandSeriesCurves sc;
        sc.series = s;
        sc.species.assign(static_cast<std::size_t>(n + 1), Curve{});
        for (Integer w = first; w <= last; ++w) {
            const double pL = static_cast<double>(w) / static_cast<double>(g);
            delta(static_cast<Single>(std::pow(10.0, -pL)), s);
            for (Integer k = 0; k <= n; ++k)
                sc.species[static_cast<std::size_t>(k)].push_back({pL, d(k)});
            if (other)
                sc.other.push_back({pL, otherFraction(s)});
        }
        out.push_back(std::move(sc));
    }
    return out;
}

std::vector<LigandSeriesCurves> metalLogConcentrationCurves(Single endpL)
{
    std::vector<LigandSeriesCurves> out;
    if (!std::isfinite(endpL))
        return out;
    const Integer g = pLPointsPerUnit();
    const Integer last = static_cast<Integer>(std::min(endpL, kpLCeiling) * static_cast<Single>(g));
    if (itype == 16)
        davies(seriesCount());
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (itype != 16)
            davies(s);
        const Integer n = constantsOf(s);
        const bool other = F0prime(s) > 1;
        const double total = static_cast<double>(CM(s));
        LigandSeriesCurves sc;
        sc.series = s;
        sc.species.assign(static_cast<std::size_t>(n + 1), Curve{});
        for (Integer m = 0; m <= last; ++m) {
            const double pL = static_cast<double>(m) / static_cast<double>(g);
            delta(stepL(m, g), s);
            for (Integer k = 0; k <= n; ++k)
                sc.species[static_cast<std::size_t>(k)].push_back({pL, logConcentration(total * d(k))});
            if (other)
                sc.other.push_back({pL, logConcentration(total * otherFraction(s))});
        }
        out.push_back(std::move(sc));
    }
    return out;
}

bool metalTitratable(Integer s)
{
    const auto positive = [](Single v) { return v > 0 && std::isfinite(v); };
    return positive(CM(s)) && positive(CL(s)) && positive(aN(s)) && (imL != 1 || positive(mL(s)));
}

Single metalFractionRange()
{
    Integer range = 0;
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (metalTitratable(s))
            range = std::max(range, constantsOf(s) + 1);
    return static_cast<Single>(range);
}

Single metalTitrationRange()
{
    if (imL != 1)
        return metalFractionRange();
    double range = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!metalTitratable(s))
            continue;
        const double r = static_cast<double>(constantsOf(s) + 1) * static_cast<double>(mL(s)) * static_cast<double>(CM(s)) /
                         static_cast<double>(CL(s));
        if (std::isfinite(r))
            range = std::max(range, r);
    }
    const Single out = static_cast<Single>(range);
    return std::isfinite(out) ? out : 0.0f;
}

Single pMetalRange()
{
    Single top = iscale >= 1 ? 5.0f : 10.0f;
    const double end = static_cast<double>(metalFractionRange());
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const double pM = pMetalAtFraction(end, s);
        if (!std::isfinite(pM) || !(pM > 0))
            continue;
        // The end pM plus 2, in steps of 5.
        top = std::max(top, static_cast<Single>(5.0 * std::round((2.0 + pM) / 5.0)));
    }
    return top;
}

double pMetalAtFraction(double phi, Integer s)
{
    const Evaluated e = solveFraction(phi, s);
    return usable(e) ? e.point.pM : kNaN;
}

double pMetalAtTitrant(double x, Integer s)
{
    if (!metalTitratable(s))
        return kNaN;
    double phi = x;
    if (imL == 1)
        phi = x * static_cast<double>(CL(s)) / (static_cast<double>(mL(s)) * static_cast<double>(CM(s)));
    return pMetalAtFraction(phi, s);
}

std::vector<MetalTitrationPoint> metalTitrationScan(Integer s)
{
    std::vector<MetalTitrationPoint> out;
    if (!metalTitratable(s))
        return out;
    const Integer g = pLPointsPerUnit();
    const Integer last = static_cast<Integer>(kpLCeiling) * g;
    davies(s);
    out.reserve(static_cast<std::size_t>(last + 1));
    for (Integer u = 0; u <= last; ++u) {
        Evaluated e = evaluate(stepL(u, g), s);
        if (!e.physical) {
            // Ahead of the asymptote: no volume of titrant gets there.
            e.point.x = kNaN;
        }
        out.push_back(e.point);
    }
    return out;
}

MetalTitrationCurve metalTitrationCurve(Integer s, Single rangeSingle)
{
    MetalTitrationCurve out;
    out.series = s;
    const double range = static_cast<double>(rangeSingle);
    if (!metalTitratable(s) || !(range > 0) || !std::isfinite(range))
        return out;

    const std::vector<MetalTitrationPoint> scan = metalTitrationScan(s);
    const auto finitePoint = [](const MetalTitrationPoint& p) { return std::isfinite(p.x) && std::isfinite(p.pM); };
    const auto inside = [&](double x) { return x > 0 && x < range; };

    MetalTitrationChain cur;
    auto flush = [&] {
        if (cur.size() >= 2)
            out.chains.push_back(cur);
        cur.clear();
    };

    // Just past the asymptote the fraction titrated has no end; when the
    // scan's first step there lands inside the range already, the curve
    // still enters at the right edge, from the point solved there.
    const auto edgePoint = [&](MetalTitrationPoint& edge) {
        double phiEdge = range;
        if (imL == 1)
            phiEdge = range * static_cast<double>(CL(s)) / (static_cast<double>(mL(s)) * static_cast<double>(CM(s)));
        const Evaluated e = solveFraction(phiEdge, s);
        edge = e.point;
        // Exactly on the edge; the solved [L] is within a 32-bit step of it.
        edge.x = range;
        edge.phi = phiEdge;
        return usable(e);
    };

    bool seenPhysical = false;
    const MetalTitrationPoint* prev = nullptr;
    for (const MetalTitrationPoint& pt : scan) {
        if (!finitePoint(pt)) {
            flush();
            prev = nullptr;
            continue;
        }
        if (!seenPhysical) {
            seenPhysical = true;
            MetalTitrationPoint edge;
            if (inside(pt.x) && edgePoint(edge) && edge.x > pt.x) {
                cur.push_back(edge);
                cur.push_back(pt);
            }
            prev = &pt;
            continue;
        }
        if (prev == nullptr) {
            prev = &pt;
            continue;
        }
        const MetalTitrationPoint& a = *prev;
        prev = &pt;
        if (!inside(a.x) && !inside(pt.x)) {
            flush();
            continue;
        }
        MetalTitrationPoint from = a, to = pt;
        if (a.x < 0)
            from = cutAt(a, pt, 0);
        else if (a.x > range)
            from = cutAt(a, pt, range);
        if (pt.x < 0)
            to = cutAt(a, pt, 0);
        else if (pt.x > range)
            to = cutAt(a, pt, range);
        if (cur.empty() || cur.back().x != from.x || cur.back().pM != from.pM) {
            flush();
            cur.push_back(from);
        }
        cur.push_back(to);
        if (to.x != pt.x)
            flush(); // the curve left the range here
    }
    flush();
    return out;
}

void stackMetalSeries()
{
    no = 15;
    for (Integer l = 1; l <= 15; ++l) {
        if (l > 1) {
            nK(l) = nK(1);
            aN(l) = aN(1);
            F0prime(l) = F0prime(1);
            chargeM(l) = chargeM(1);
            chargeL(l) = chargeL(1);
            mL(l) = mL(1);
            ionicstrength(l) = ionicstrength(1);
            iDavies(l) = iDavies(1);
            for (Integer j = 1; j <= 6; ++j)
                Kf(j, l) = Kf(j, 1);
        }
        CL(l) = l == 1 ? 1.0f : static_cast<Single>(std::pow(10.0, static_cast<double>(1 - l) / 2.0));
        CM(l) = CL(l);
    }
}

} // namespace Module1
