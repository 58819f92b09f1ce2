// The acid-base curves as data: distribution, log-concentration, buffer
// capacity and titration curves of every overlay series, computed point by
// point from the acid fractions, in chemistry units.
#include "plot/acidbase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/constants.h"

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double titrantSign(Integer s)
{
    return ab(s) < 0 ? -1.0 : 1.0;
}

// [H+] of the k-th step of a scan with ppu points per unit: exactly 1 at
// pH 0, the model's 32-bit value elsewhere.
Single stepH(Integer k, Integer ppu)
{
    if (k == 0)
        return 1.0f;
    return static_cast<Single>(std::pow(10.0, -static_cast<double>(k) / static_cast<double>(ppu)));
}

// The water product in concentrations: Kw over the activity coefficients
// of H+ and OH- from the last davies call.
double waterProduct(Integer s)
{
    const double f1 = static_cast<double>(f(1));
    return Kw(s) / (f1 * f1);
}

double activity(Integer charge)
{
    return static_cast<double>(f(std::min<Integer>(std::llabs(charge), 10)));
}

// The protons lost per acid (nH) from the fractions of the last alpha
// call, in 64 bits: near an equivalence point it differs from a whole
// number by less than a 32-bit step.
double protonNumber(Integer s)
{
    const Integer zH = chargeH(s);
    double n = -static_cast<double>(counter(s));
    for (Integer j = 0; j <= constantsOf(s); ++j)
        n += a(j) * static_cast<double>(j - zH);
    return n;
}

// Titrant that gives [H+] = h, with the fractions of the last alpha call
// (nH, or protons when given) and the water product kw. NaN past the
// titrant's own pH.
double titrantFor(double h, Integer s, double kw, double protons = std::numeric_limits<double>::quiet_NaN())
{
    const double sign = titrantSign(s);
    const double c = static_cast<double>(C(s));
    const double b = static_cast<double>(B(s));
    const double d = h - kw / h;
    const double den = d / b + sign;
    if (!(sign * den > 0))
        return kNaN;
    const double n = std::isnan(protons) ? static_cast<double>(nH(s)) : protons;
    const double phi = (n - d / c) / den;
    if (imL == 1)
        return static_cast<double>(mL(s)) * phi * c / b;
    return phi;
}

// The pH at which the titrant needed grows without bound: that of the
// titrant itself (in the titrated solution's activity scale).
double titrantOwnpH(Integer s, double kw)
{
    const double b = static_cast<double>(B(s));
    const double root = std::sqrt(b * b + 4.0 * kw);
    // Both forms avoid the cancellation of -b + root.
    const double h = titrantSign(s) > 0 ? 2.0 * kw / (b + root) : 0.5 * (b + root);
    return -std::log10(h);
}

// Strong acid with strong acid, or strong base with strong base: the
// excess of acid (or base) after dilution, r = titrant volume / initial volume.
double sameKindpH(double x, Integer s, double kw)
{
    const double c = static_cast<double>(C(s));
    const double b = static_cast<double>(B(s));
    const double r = imL == 1 ? x / static_cast<double>(mL(s)) : x * c / b;
    const double excess = (static_cast<double>(std::llabs(counter(s))) * c + b * r) / (1.0 + r);
    // Water's own ions included: [H+] - [OH-] (or the reverse) = excess.
    const double major = 0.5 * (excess + std::sqrt(excess * excess + 4.0 * kw));
    const double h = titrantSign(s) < 0 ? major : kw / major;
    return -std::log10(h);
}

void setFractions(TitrationPoint& pt, Integer n)
{
    pt.fraction.fill(0);
    for (Integer j = 0; j <= n; ++j)
        pt.fraction[static_cast<std::size_t>(j)] = a(j);
}

// The point where the segment from `from` to `to` meets titrant xcut.
TitrationPoint cutAt(const TitrationPoint& from, const TitrationPoint& to, double xcut)
{
    TitrationPoint p = from;
    const double t = (xcut - from.x) / (to.x - from.x);
    p.x = xcut;
    p.pH = from.pH + t * (to.pH - from.pH);
    for (std::size_t j = 0; j < p.fraction.size(); ++j)
        p.fraction[j] = from.fraction[j] + t * (to.fraction[j] - from.fraction[j]);
    return p;
}

} // namespace

Integer pointsPerUnit()
{
    return 4 * std::clamp<Integer>(ires, 0, 4) + 4;
}

std::vector<SeriesCurves> distributionCurves(Single startpH)
{
    const Integer ppu = pointsPerUnit();
    // The solve type 5 draws every series with the last series' coefficients.
    if (itype == 5)
        davies(seriesCount());
    std::vector<SeriesCurves> out;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (itype != 5)
            davies(s);
        const Integer n = constantsOf(s);
        SeriesCurves sc;
        sc.series = s;
        sc.species.assign(static_cast<std::size_t>(n + 1), Curve{});
        const Integer first = static_cast<Integer>(startpH * static_cast<Single>(ppu));
        for (Integer k = first; k <= 14 * ppu; ++k) {
            const double pHk = static_cast<double>(k) / static_cast<double>(ppu);
            alpha(static_cast<Single>(std::pow(10.0, -pHk)), s);
            for (Integer j = 0; j <= n; ++j)
                sc.species[static_cast<std::size_t>(j)].push_back({pHk, a(j)});
        }
        out.push_back(std::move(sc));
    }
    return out;
}

std::vector<SeriesCurves> logConcentrationCurves()
{
    const Integer ppu = pointsPerUnit();
    if (itype == 6)
        davies(seriesCount());
    std::vector<SeriesCurves> out;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (itype != 6)
            davies(s);
        const Integer n = constantsOf(s);
        SeriesCurves sc;
        sc.series = s;
        sc.pKw = -std::log10(waterProduct(s));
        sc.species.assign(static_cast<std::size_t>(n + 1), Curve{});
        const double total = static_cast<double>(C(s));
        for (Integer k = 0; k <= 14 * ppu; ++k) {
            alpha(stepH(k, ppu), s);
            const double pHk = static_cast<double>(k) / static_cast<double>(ppu);
            for (Integer j = 0; j <= n; ++j) {
                const double conc = total * a(j);
                // Zero (or underflowed, or meaningless negative) lies below
                // any scale, never at log C = 0.
                const double y = conc > 0 ? std::log10(conc) : -std::numeric_limits<double>::infinity();
                sc.species[static_cast<std::size_t>(j)].push_back({pHk, y});
            }
        }
        out.push_back(std::move(sc));
    }
    return out;
}

double bufferCapacity(double H, double c, Integer s)
{
    const double kw = waterProduct(s);
    const double f1 = static_cast<double>(f(1));
    const Integer zH = chargeH(s);
    const Integer n = constantsOf(s);
    // The acid's part is c times the variance of the number of protons lost,
    // from the species fractions at H (exact for overlapping steps; for one
    // step it is c Ka H / (Ka + H)^2). Fractions from logarithms so that no
    // product of constants overflows.
    std::array<double, 7> logWeight{};
    Integer last = 0;
    for (Integer j = 1; j <= n; ++j) {
        double ka = static_cast<double>(Ka(j, s));
        if (iDavies(s) == 1)
            ka = ka * activity(zH - j + 1) / (f1 * activity(zH - j));
        if (!(ka > 0) || !std::isfinite(ka))
            break;
        logWeight[static_cast<std::size_t>(j)] = logWeight[static_cast<std::size_t>(j - 1)] + std::log(ka / H);
        last = j;
    }
    const double top = *std::max_element(logWeight.begin(), logWeight.begin() + last + 1);
    std::array<double, 7> weight{};
    double sum = 0, mean = 0;
    for (Integer j = 0; j <= last; ++j) {
        const auto i = static_cast<std::size_t>(j);
        weight[i] = std::exp(logWeight[i] - top);
        sum += weight[i];
        mean += static_cast<double>(j) * weight[i];
    }
    mean /= sum;
    // Two passes: the variance of well separated steps is far below mean^2.
    double variance = 0;
    for (Integer j = 0; j <= last; ++j) {
        const double k = static_cast<double>(j) - mean;
        variance += k * k * weight[static_cast<std::size_t>(j)] / sum;
    }
    return kLn10 * (H + kw / H + c * variance);
}

Curve bufferCapacityCurve(Integer s)
{
    const Integer ppu = pointsPerUnit();
    davies(s);
    Curve out;
    out.reserve(static_cast<std::size_t>(14 * ppu + 1));
    const double total = static_cast<double>(C(s));
    for (Integer k = 0; k <= 14 * ppu; ++k) {
        const double h = static_cast<double>(stepH(k, ppu));
        out.push_back({static_cast<double>(k) / static_cast<double>(ppu), bufferCapacity(h, total, s)});
    }
    return out;
}

Integer equivalents(Integer s)
{
    if (nK(s) > 0)
        return constantsOf(s) + 1;
    return std::llabs(counter(s)) + 1;
}

bool titratable(Integer s)
{
    return C(s) > 0 && B(s) > 0 && (imL != 1 || mL(s) > 0);
}

Single titrationRange()
{
    double range = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!titratable(s))
            continue;
        double r = static_cast<double>(equivalents(s));
        if (imL == 1)
            r = static_cast<double>(mL(s)) * r * static_cast<double>(C(s)) / static_cast<double>(B(s));
        if (std::isfinite(r))
            range = std::max(range, r);
    }
    const Single out = static_cast<Single>(range);
    return std::isfinite(out) ? out : 0.0f;
}

bool sameKindStrong(Integer s)
{
    if (nK(s) != 0)
        return false;
    return titrantSign(s) > 0 ? counter(s) >= 1 : counter(s) <= -1;
}

double analyteInSolution(double x, Integer s)
{
    const double c = static_cast<double>(C(s));
    if (imL != 1)
        return c;
    const double v = static_cast<double>(mL(s));
    return c * v / (v + x);
}

double titrantAt(Single H, Integer s)
{
    if (!titratable(s) || !(H > 0))
        return kNaN;
    davies(s);
    alpha(H, s);
    return titrantFor(static_cast<double>(H), s, waterProduct(s));
}

double pHAtTitrant(double x, Integer s)
{
    if (!titratable(s) || !std::isfinite(x))
        return kNaN;
    davies(s);
    const double kw = waterProduct(s);
    if (sameKindStrong(s))
        return x >= 0 ? sameKindpH(x, s, kw) : kNaN;
    // The titrant needed rises with pH for a base titrant and falls for an
    // acid one; past the titrant's own pH there is no answer (NaN).
    const bool rising = titrantSign(s) > 0;
    double lo = -3, hi = 17;
    for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
        const double mid = 0.5 * (lo + hi);
        const Single h = static_cast<Single>(std::pow(10.0, -mid));
        alpha(h, s);
        const double v = titrantFor(static_cast<double>(h), s, kw, protonNumber(s));
        const bool tooFar = std::isnan(v) ? rising : (rising ? v > x : v < x);
        (tooFar ? hi : lo) = mid;
    }
    const double pHx = 0.5 * (lo + hi);
    // A bracket that never moved off an end found no pH.
    if (pHx < -2.999 || pHx > 16.999)
        return kNaN;
    const Single h = static_cast<Single>(std::pow(10.0, -pHx));
    alpha(h, s);
    const double back = titrantFor(static_cast<double>(h), s, kw, protonNumber(s));
    if (!std::isfinite(back) || std::fabs(back - x) > 1e-3 * std::max(1.0, std::fabs(x)))
        return kNaN;
    return pHx;
}

std::vector<TitrationPoint> titrationScan(Integer s)
{
    std::vector<TitrationPoint> out;
    if (!titratable(s))
        return out;
    const Integer ppu = pointsPerUnit();
    const Integer n = constantsOf(s);
    davies(s);
    const double kw = waterProduct(s);
    out.reserve(static_cast<std::size_t>(14 * ppu + 1));
    for (Integer k = 0; k <= 14 * ppu; ++k) {
        const Single h = stepH(k, ppu);
        alpha(h, s);
        TitrationPoint pt;
        pt.pH = static_cast<double>(k) / static_cast<double>(ppu);
        pt.x = titrantFor(static_cast<double>(h), s, kw);
        pt.physical = !std::isnan(pt.x);
        setFractions(pt, n);
        out.push_back(pt);
    }
    return out;
}

TitrationCurve titrationCurve(Integer s, Single rangeSingle)
{
    TitrationCurve out;
    out.series = s;
    const double range = static_cast<double>(rangeSingle);
    if (!titratable(s) || !(range > 0) || !std::isfinite(range))
        return out;

    if (sameKindStrong(s)) {
        // No reaction: the pH only follows the dilution.
        davies(s);
        const double kw = waterProduct(s);
        const Integer steps = 14 * pointsPerUnit();
        TitrationChain chain;
        for (Integer k = 0; k <= steps; ++k) {
            TitrationPoint pt;
            pt.x = range * static_cast<double>(k) / static_cast<double>(steps);
            pt.pH = sameKindpH(pt.x, s, kw);
            pt.fraction[0] = 1;
            if (std::isfinite(pt.pH))
                chain.push_back(pt);
        }
        if (chain.size() >= 2)
            out.chains.push_back(std::move(chain));
    } else {
        const std::vector<TitrationPoint> scan = titrationScan(s);
        const double ownpH = titrantOwnpH(s, waterProduct(s));
        TitrationChain cur;
        auto flush = [&] {
            if (cur.size() >= 2)
                out.chains.push_back(cur);
            cur.clear();
        };
        auto inRange = [&](double x) { return x >= 0 && x < range; };
        const TitrationPoint* prev = nullptr;
        for (const TitrationPoint& pt : scan) {
            if (!pt.physical) {
                // Approaching the titrant's own pH the titrant needed grows
                // without bound: the curve runs on to the right edge there.
                if (prev != nullptr && prev->physical && inRange(prev->x) && std::isfinite(ownpH)) {
                    if (cur.empty())
                        cur.push_back(*prev);
                    TitrationPoint edge = *prev;
                    edge.x = range;
                    edge.pH = ownpH;
                    cur.push_back(edge);
                }
                flush();
                prev = &pt;
                continue;
            }
            if (!std::isfinite(pt.x) || !std::isfinite(pt.pH)) {
                flush();
                prev = nullptr;
                continue;
            }
            if (prev == nullptr) {
                prev = &pt;
                continue;
            }
            if (!prev->physical) {
                // Coming back from beyond the titrant's pH (an acid
                // titrant): the curve enters from the right edge.
                if (inRange(pt.x) && std::isfinite(ownpH)) {
                    TitrationPoint edge = pt;
                    edge.x = range;
                    edge.pH = ownpH;
                    cur.push_back(edge);
                    cur.push_back(pt);
                }
                prev = &pt;
                continue;
            }
            const double xa = prev->x, xb = pt.x;
            if ((xa < 0 && xb < 0) || (xa > range && xb > range)) {
                flush();
                prev = &pt;
                continue;
            }
            TitrationPoint from = *prev, to = pt;
            if (xa < 0)
                from = cutAt(*prev, pt, 0);
            else if (xa > range)
                from = cutAt(*prev, pt, range);
            if (xb < 0)
                to = cutAt(*prev, pt, 0);
            else if (xb > range)
                to = cutAt(*prev, pt, range);
            if (cur.empty() || cur.back().x != from.x || cur.back().pH != from.pH) {
                flush();
                cur.push_back(from);
            }
            cur.push_back(to);
            if (to.x != pt.x)
                flush(); // the curve left the range here
            prev = &pt;
        }
        flush();
    }

    // Buffer capacity of the titrated solution, diluted by the titrant in
    // the mL mode.
    davies(s);
    for (TitrationChain& chain : out.chains)
        for (TitrationPoint& pt : chain)
            pt.beta = bufferCapacity(std::pow(10.0, -pt.pH), analyteInSolution(pt.x, s), s);
    return out;
}

void stackSeries()
{
    no = 15;
    for (Integer s = 1; s <= 15; ++s) {
        C(s) = static_cast<Single>(std::pow(10.0, static_cast<double>(2 - s) / 2.0));
        B(s) = C(s);
        if (s == 1)
            continue;
        ab(s) = ab(1);
        Kw(s) = Kw(1);
        chargeH(s) = chargeH(1);
        counter(s) = counter(1);
        H(s) = H(1);
        mL(s) = mL(1);
        ionicstrength(s) = ionicstrength(1);
        iDavies(s) = iDavies(1);
        nK(s) = nK(1);
        for (Integer j = 1; j <= 6; ++j)
            Ka(j, s) = Ka(j, 1);
    }
}

} // namespace Module1
