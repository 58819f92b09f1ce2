// The redox titration curves as data: ranges, the electron balance and the
// inverse scan over the potential, series by series, from the fractions
// of both ladders (rhoR).
#include "plot/redoxtitration.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The y range's pH slope, volts per pH unit (the curves use the Nernst
// slope; the range only needs a margin).
constexpr double kRangepHSlope = 0.06;
// No half-reaction lies anywhere near this far from 0 V: a typed potential
// beyond it is held here, so that the scan stays a few thousand points.
constexpr double kPotentialLimit = 100;
// A potential grid longer than this (a reference electrode typed far
// beyond any chemistry) is not scanned at all.
constexpr double kMaxGridPoints = 1e7;
// Potentials one paint scans over all its series at most. Typed potentials
// far from any chemistry widen the range up to 200 V, 120,000 points a
// curve at the finest resolution, hundreds to a pixel of the plot's
// height; past this budget the step widens instead, so that no input
// makes a paint slow. Ranges of a few volts keep their resolution.
constexpr double kMostScanPoints = 36000;

// A 32-bit value of a double, NaN beyond the 32-bit range (a plain cast
// of such a value is undefined).
Single held32(double v)
{
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<Single>::max())))
        return std::numeric_limits<Single>::quiet_NaN();
    return static_cast<Single>(v);
}

Integer reductantRows(Integer s)
{
    return std::clamp<Integer>(nK(s), 0, 3);
}

Integer oxidantRows(Integer s)
{
    return std::clamp<Integer>(nK2(s), 0, 3);
}

double electrons(Integer row, Integer s)
{
    return static_cast<double>(ER(1, row, s));
}

// The analyte's electrons, all its steps, in units of its first step: the
// reductant's from its first dissolved species, the oxidant's from its
// lowest couple. An empty sum needs no unit.
double analyteSteps(Integer s)
{
    if (ior(s) != 0) {
        double t = 0;
        for (Integer r = 4; r <= 3 + oxidantRows(s); ++r)
            t += electrons(r, s) / electrons(4, s);
        return t;
    }
    double t = 0;
    const Integer lo = firstDissolvedRow(s);
    for (Integer r = lo; r <= reductantRows(s); ++r)
        t += electrons(r, s) / electrons(lo, s);
    return t;
}

// The titrant's electrons, from its top species down to its lowest, in
// units of the couple its side of the balance counts in: the oxidant's
// lowest couple, or the reductant's first dissolved one.
double titrantSteps(Integer s)
{
    double t = 0;
    if (ior(s) == 0) {
        for (Integer r = 4; r <= 3 + oxidantRows(s); ++r)
            t += electrons(r, s) / electrons(4, s);
        return t;
    }
    const Integer lo = firstDissolvedRow(s);
    for (Integer r = lo; r <= reductantRows(s); ++r)
        t += electrons(r, s) / electrons(lo, s);
    return t;
}

// The electrons each species of series s holds, in units of its ladder's
// first step, worked out once per curve.
struct Balance {
    // Reductant: species i above the lowest dissolved one has given up the
    // electrons of the i couples below it.
    std::array<double, 4> given{};
    Integer reductantSteps = 0;
    // Oxidant: species 4 + j (j = 0 the lowest) has taken up the electrons
    // of every couple above it.
    std::array<double, 4> taken{};
    Integer oxidantSteps = 0;
    bool reductantInFlask = true;
};

Balance balanceOf(Integer s)
{
    Balance b;
    const Integer lo = firstDissolvedRow(s);
    b.reductantSteps = reductantRows(s) - (lo - 1);
    for (Integer i = 1; i <= b.reductantSteps; ++i)
        b.given[static_cast<std::size_t>(i)] =
            b.given[static_cast<std::size_t>(i - 1)] + electrons(lo + i - 1, s) / electrons(lo, s);
    b.oxidantSteps = oxidantRows(s);
    for (Integer j = b.oxidantSteps - 1; j >= 0; --j)
        b.taken[static_cast<std::size_t>(j)] =
            b.taken[static_cast<std::size_t>(j + 1)] + electrons(4 + j, s) / electrons(4, s);
    b.reductantInFlask = ior(s) == 0;
    return b;
}

// The electrons of a ladder as the units held by its dominant species
// less what the other species lack of them (the fractions sum to 1): the
// small fractions keep their own precision.
struct Split {
    double whole = 0;
    double lacking = 0;
};

Split split(const std::array<double, 4>& units, const double* fraction, Integer steps)
{
    Integer top = 0;
    for (Integer k = 1; k <= steps; ++k)
        if (fraction[k] > fraction[top])
            top = k;
    Split out;
    out.whole = units[static_cast<std::size_t>(top)];
    for (Integer k = 0; k <= steps; ++k)
        if (k != top)
            out.lacking += fraction[k] * (out.whole - units[static_cast<std::size_t>(k)]);
    return out;
}

RedoxTitrant titrantOf(const Balance& b, double v)
{
    const double* fraction = p.data();
    const Split N = split(b.given, fraction, b.reductantSteps);
    // An oxidant without couples has no fractions and takes up nothing.
    const Split D = b.oxidantSteps >= 1 ? split(b.taken, fraction + 4, b.oxidantSteps) : Split{};
    const Split& num = b.reductantInFlask ? N : D;
    const Split& den = b.reductantInFlask ? D : N;
    RedoxTitrant t;
    if (den.whole != 0 && std::isfinite(num.whole) && std::isfinite(den.whole)) {
        // (a - da) / (b - db) = a / b + (a db - b da) / (b (b - db)).
        t.whole = v * num.whole / den.whole;
        t.excess = v * (num.whole * den.lacking - den.whole * num.lacking) / (den.whole * (den.whole - den.lacking));
    } else {
        t.whole = v * ((num.whole - num.lacking) / (den.whole - den.lacking));
    }
    return t;
}

struct ScanPoint {
    double x = 0;
    RedoxTitrant titrant;
    // Against the standard hydrogen electrode, volts.
    double E = 0;
    std::array<double, 8> fraction{};
};

ScanPoint evaluate(double E, Integer s, double v, const Balance& balance)
{
    rhoR(static_cast<Single>(E), s);
    ScanPoint pt;
    pt.E = E;
    pt.titrant = titrantOf(balance, v);
    pt.x = pt.titrant.value();
    for (Integer k = 0; k < 8; ++k)
        pt.fraction[static_cast<std::size_t>(k)] = p(k);
    return pt;
}

// The point where the segment from a to b meets x = xc, with the
// fractions at that potential.
ScanPoint cutAt(const ScanPoint& a, const ScanPoint& b, double xc, Integer s, double v, const Balance& balance)
{
    const double E = a.E + (xc - a.x) * (b.E - a.E) / (b.x - a.x);
    ScanPoint pt = evaluate(E, s, v, balance);
    pt.x = xc;
    pt.titrant = RedoxTitrant{xc, 0};
    return pt;
}

RedoxTitrationPoint shown(const ScanPoint& pt, Integer s)
{
    RedoxTitrationPoint out;
    out.x = pt.x;
    out.titrant = pt.titrant;
    out.E = pt.E - static_cast<double>(ref(s));
    out.fraction = pt.fraction;
    return out;
}

} // namespace

Integer redoxTitrationPointsPerVolt()
{
    return 100 * std::clamp<Integer>(ires, 0, 4) + 200;
}

Integer firstDissolvedRow(Integer s)
{
    return iMs(s) != 0 ? 2 : 1;
}

double redoxVolumeScale(Integer s)
{
    // Fraction titrated: 1 at the first equivalence point, every electron
    // of the titrant counted (MnO4- to Mn+2 is 5 where its lowest couple
    // is 2), so the axis reads the mL axis in equivalents of the analyte's
    // first step.
    if (imL != 1) {
        double steps = titrantSteps(s);
        // The balance counts an oxidant in its lowest couple, yet in the
        // flask its top couple is the one used up first: x = 1 there.
        if (ior(s) != 0 && oxidantRows(s) >= 1)
            steps *= electrons(4, s) / electrons(3 + oxidantRows(s), s);
        return std::isfinite(steps) && steps > 0 ? steps : 1.0;
    }
    if (!(B(s) > 0 && C(s) > 0))
        return 0;
    const double zU = electrons(firstDissolvedRow(s), s);
    const double z4 = electrons(4, s);
    const double volume = static_cast<double>(mL(s));
    const double c = static_cast<double>(C(s));
    const double b = static_cast<double>(B(s));
    const double v = ior(s) != 0 ? volume * z4 * b / c / zU : volume * zU * c / b / z4;
    // Held at 32 bits, as the scale table is.
    const Single held = held32(v);
    return std::isfinite(held) ? static_cast<double>(held) : kNaN;
}

double redoxSeriesExtent(Integer s)
{
    const double v = redoxVolumeScale(s);
    const Single extent = held32((1.0 + analyteSteps(s)) * v);
    return std::isfinite(extent) ? static_cast<double>(extent) : kNaN;
}

RedoxTitrationRanges redoxTitrationRanges()
{
    RedoxTitrationRanges r;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const double extent = redoxSeriesExtent(s);
        if (std::isfinite(extent))
            r.maxx = std::max(r.maxx, static_cast<Single>(extent));

        auto widen = [&](Integer row) {
            const double n = electrons(row, s);
            if (n == 0)
                return;
            const double e = static_cast<double>(ER(0, row, s)) - static_cast<double>(ref(s)) -
                             static_cast<double>(pH(s)) * static_cast<double>(ER(2, row, s)) * kRangepHSlope / n;
            if (!std::isfinite(e))
                return;
            const Single top =
                static_cast<Single>(std::clamp(std::ceil(10.0 * e + 1.0) / 10.0, -kPotentialLimit, kPotentialLimit));
            const Single bottom =
                static_cast<Single>(std::clamp(std::floor(10.0 * e - 1.0) / 10.0, -kPotentialLimit, kPotentialLimit));
            r.maxy = std::max(r.maxy, top);
            r.miny = std::min(r.miny, bottom);
        };
        for (Integer row = 1; row <= reductantRows(s); ++row)
            widen(row);
        for (Integer row = 4; row <= 3 + oxidantRows(s); ++row)
            widen(row);
    }
    r.maxy = static_cast<Single>(std::ceil(2.0 * static_cast<double>(r.maxy)) * 0.5);
    r.miny = static_cast<Single>(std::floor(2.0 * static_cast<double>(r.miny)) * 0.5);
    if (r.maxy == r.miny) {
        r.maxy = 1.5f;
        r.miny = -1.5f;
    }
    return r;
}

double redoxPotentialAt(const RedoxTitrationCurve& curve, double x)
{
    // Each point's distance from x, its whole part taken first: at an
    // equivalence point the whole parts equal x exactly and the sign is
    // the excess's.
    auto offset = [x](const RedoxTitrationPoint& pt) { return (pt.titrant.whole - x) + pt.titrant.excess; };
    for (const RedoxTitrationChain& chain : curve.chains)
        for (std::size_t k = 1; k < chain.size(); ++k) {
            const double oa = offset(chain[k - 1]);
            const double ob = offset(chain[k]);
            if (oa == 0)
                return chain[k - 1].E;
            if ((oa < 0) != (ob < 0) || ob == 0)
                return chain[k - 1].E + (0 - oa) / (ob - oa) * (chain[k].E - chain[k - 1].E);
        }
    return kNaN;
}

RedoxTitrationCurve redoxTitrationCurve(Integer s, const RedoxTitrationRanges& ranges)
{
    RedoxTitrationCurve curve;
    curve.series = s;
    const double maxxd = static_cast<double>(ranges.maxx);
    const double v = redoxVolumeScale(s);
    if (!(maxxd > 0) || !std::isfinite(v))
        return curve;

    const double span = static_cast<double>(ranges.maxy) - static_cast<double>(ranges.miny);
    const double budget = kMostScanPoints / static_cast<double>(std::max<Integer>(seriesCount(), 1));
    double S = static_cast<double>(redoxTitrationPointsPerVolt());
    if (span * S > budget)
        S = budget / span;
    const double reference = static_cast<double>(ref(s));
    const double bottom = static_cast<double>(ranges.miny) + reference;
    const double lo = bottom * S;
    const double hi = (static_cast<double>(ranges.maxy) + reference) * S;
    if (!std::isfinite(lo) || !std::isfinite(hi) || std::fabs(lo) > 1e15 || hi - lo > kMaxGridPoints)
        return curve;

    const Balance balance = balanceOf(s);
    for (Integer k = 1; k <= 7; ++k)
        p(k) = 0;
    bool havePrevious = false;
    bool chainOpen = false;
    ScanPoint previous;
    for (Integer j = static_cast<Integer>(std::trunc(lo)); static_cast<double>(j) <= hi; ++j) {
        const ScanPoint current = evaluate(static_cast<double>(j) / S, s, v, balance);
        if (!havePrevious) {
            previous = current;
            havePrevious = true;
            continue;
        }
        ScanPoint a = previous;
        ScanPoint b = current;
        previous = current;
        bool drawn = false;
        bool cutEnd = false;
        bool cutStart = false;
        const bool finite = std::isfinite(a.x) && std::isfinite(b.x);
        const bool startOutside = a.x <= 0 || a.x >= maxxd;
        const bool endInside = b.x > 0 && b.x < maxxd;
        if (finite && (!startOutside || endInside)) {
            if (a.x < 0 || a.x > maxxd) {
                a = cutAt(a, b, a.x < 0 ? 0.0 : maxxd, s, v, balance);
                cutStart = true;
            }
            if (b.x < 0 || b.x > maxxd) {
                b = cutAt(a, b, b.x < 0 ? 0.0 : maxxd, s, v, balance);
                cutEnd = true;
            }
            // Only segments whose first point lies above the box's bottom.
            drawn = a.E - bottom > 0;
        }
        if (drawn) {
            if (!chainOpen || cutStart)
                curve.chains.push_back({shown(a, s)});
            curve.chains.back().push_back(shown(b, s));
        }
        chainOpen = drawn && !cutEnd;
    }
    return curve;
}

void stackRedoxSeries()
{
    no = 9;
    for (Integer l = 1; l <= 9; ++l) {
        pH(l) = static_cast<Single>(l - 1);
        ior(l) = ior(1);
        ref(l) = ref(1);
        C(l) = C(1);
        B(l) = B(1);
        mL(l) = mL(1);
        nK(l) = nK(1);
        nK2(l) = nK2(1);
        // The solid flag too: without it a solid reductant's curves would
        // count its solid species as dissolved.
        iMs(l) = iMs(1);
        for (Integer k = 0; k <= 3; ++k)
            for (Integer r = 1; r <= 6; ++r)
                ER(k, r, l) = ER(k, r, 1);
    }
}

} // namespace Module1
