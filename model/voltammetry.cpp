// The simulation: implicit finite volumes on a grid that widens away from
// the electrode, BDF2 in time (backward Euler for the first step), with the
// chemical decays implicit in the same solve and both couples' surface
// rates solved together. An explicit scheme at the plotting resolution is
// far off (peaks a quarter low, tens of mV late) and blows up for fast
// decays; this one is within a few tenths of a percent of Randles-Sevcik.
#include "model/voltammetry.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "model/numtext.h"
#include "model/trace.h"

namespace voltammetry {

using namespace Module1;

namespace {

// Grid: first spacing as a share of the diffusion length of one thermal
// voltage of sweep, ratio of neighbouring spacings, far edge in diffusion
// lengths of the whole sweep.
constexpr double kFirstSpacing = 0.1;
constexpr double kReactionLayerShare = 0.5;
constexpr double kGridRatio = 1.2;
constexpr double kGridReach = 6;
constexpr std::size_t kMaxNodes = 600;
// Sub-steps move the potential at most this share of RT/nF.
constexpr double kSubStepVolts = 0.1;
constexpr int kMaxSubSteps = 64;
// Concentrations this small against the bulk are written as 0 (no denormals).
constexpr double kNegligible = 1e-30;
// A couple slower than this (1/k in s/cm) carries no current at all.
constexpr double kSlowest = 1e30;

double thermalVolts()
{
    return kGasConstant * kTemperature / kFaraday;
}

// A finite Single from a double: NaN gives 0, overflow the largest Single.
Single toSingle(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<Single>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

double round5(double v)
{
    return std::nearbyint(v * 100000.0) / 100000.0;
}

// A rate constant as typed: negative or non-finite means none.
double rateOf(Single k)
{
    return std::isfinite(k) && k > 0 ? static_cast<double>(k) : 0.0;
}

struct Couple {
    bool active = false;
    Single E = 0; // V
    Single n = 0; // electrons
};

struct Inputs {
    Couple first, second; // first: the more positive standard potential
    double ke1 = 0, kc1 = 0, ke2 = 0, kc2 = 0;
    Single C = 0, A = 0, D = 0, scan = 0, initial = 0, upper = 0, lower = 0;
    bool sameTexts = false; // upper and lower typed alike: no sweep
    bool falling = false;
};

Inputs readInputs(Integer s)
{
    Inputs in;
    auto text = [s](int k) { return Module1::cyclic(k, s); };
    auto num = [&](int k) { return valSingle(text(k)); };
    // A couple carries current only when its potential and electrons are
    // both typed; an empty potential sorts it to the far end (+12 or -12 V).
    Couple a{!text(1).isEmpty() && !text(2).isEmpty(), text(1).isEmpty() ? 12.0f : num(1), num(2)};
    Couple b{!text(3).isEmpty() && !text(4).isEmpty(), text(3).isEmpty() ? -12.0f : num(3), num(4)};
    if (a.n <= 0 || !std::isfinite(a.n))
        a.active = false;
    if (b.n <= 0 || !std::isfinite(b.n))
        b.active = false;
    // The couples are ordered by potential, each with its own texts; the
    // rate constants stay with the position.
    if (b.E > a.E)
        std::swap(a, b);
    in.first = a;
    in.second = b;
    in.C = num(5);
    in.A = num(6);
    in.D = num(7);
    in.ke1 = rateOf(num(8));
    in.kc1 = rateOf(num(9));
    in.ke2 = rateOf(num(10));
    in.kc2 = rateOf(num(11));
    in.scan = num(12);
    in.initial = num(13);
    in.upper = num(14);
    in.lower = num(15);
    in.sameTexts = text(14) == text(15);
    in.falling = text(16) == QStringLiteral("falling");
    return in;
}

// Which species fills the bulk, from the start potential.
Integer initialCase(Single v0, const Inputs& in, bool falling)
{
    const Single E1 = in.first.E, E2 = in.second.E;
    if (v0 >= E1 && v0 >= E2)
        return 0;
    if (E1 >= v0 && v0 >= E2)
        return falling ? 1 : 2;
    return 3;
}

// A tridiagonal system of one species on the grid, factored once per
// time-step scheme: unknowns 0..N-1, node N held at the bulk value.
struct Species {
    std::vector<double> lower, diag, upper; // factored (Thomas) coefficients
    std::vector<double> unit;               // response of the profile to a unit surface source
    double farCoupling = 0;                 // D / last spacing
    void factor(const std::vector<double>& vol, const std::vector<double>& hs, double D, double a, double k)
    {
        const std::size_t N = vol.size();
        lower.assign(N, 0);
        diag.assign(N, 0);
        upper.assign(N, 0);
        for (std::size_t j = 0; j < N; ++j) {
            const double left = j > 0 ? D / hs[j - 1] : 0.0;
            const double right = D / hs[j];
            diag[j] = (a + k) * vol[j] + left + right;
            lower[j] = -left;
            upper[j] = j + 1 < N ? -right : 0.0;
        }
        farCoupling = D / hs[N - 1];
        // Forward elimination, kept for every later solve.
        for (std::size_t j = 1; j < N; ++j) {
            const double w = lower[j] / diag[j - 1];
            lower[j] = w;
            diag[j] -= w * upper[j - 1];
        }
        for (double& d : diag) // kept as reciprocals: solves only multiply
            d = 1.0 / d;
        std::vector<double> e(N, 0.0);
        e[0] = 1;
        solve(e);
        unit = e;
    }
    void solve(std::vector<double>& b) const
    {
        const std::size_t N = b.size();
        for (std::size_t j = 1; j < N; ++j)
            b[j] -= lower[j] * b[j - 1];
        b[N - 1] *= diag[N - 1];
        for (std::size_t j = N - 1; j-- > 0;)
            b[j] = (b[j] - upper[j] * b[j + 1]) * diag[j];
    }
};

// Butler-Volmer rate constants of one couple divided by the larger of the
// two, so that they stay finite however far the potential is from E0.
struct Scaled {
    double forward = 0;  // kf / max(kf, kb)
    double backward = 0; // kb / max(kf, kb)
    double inverse = 0;  // 1 / max(kf, kb), s/cm
    bool active = false;
};

double exponentOf(const Couple& c, double E)
{
    double x = static_cast<double>(c.n) * (E - static_cast<double>(c.E)) / thermalVolts();
    if (std::isnan(x))
        x = 0;
    return std::clamp(x, -1e6, 1e6);
}

Scaled scaledRates(const Couple& c, double ke, double E)
{
    Scaled s;
    if (!c.active || ke <= 0)
        return s;
    const double x = exponentOf(c, E);
    const double f = -kAlpha * x, b = (1 - kAlpha) * x;
    const double top = std::max(f, b);
    s.forward = std::exp(f - top);
    s.backward = std::exp(b - top);
    s.inverse = std::exp(-top) / ke;
    s.active = s.inverse < kSlowest;
    return s;
}

// The stored rate constants, capped at the largest Single.
Single cappedRate(const Couple& c, double ke, double E, double share)
{
    if (ke <= 0)
        return 0;
    return toSingle(std::min(ke * std::exp(share * exponentOf(c, E)), static_cast<double>(FLT_MAX)));
}

class Solver {
  public:
    Solver(const Inputs& in, Integer icase, double dt, int subSteps, double sweepRate, double reach) : in_(in)
    {
        const double D = static_cast<double>(in.D);
        double nmax = 0;
        if (in.first.active)
            nmax = std::max(nmax, static_cast<double>(in.first.n));
        if (in.second.active)
            nmax = std::max(nmax, static_cast<double>(in.second.n));
        nmax = std::max(nmax, 1.0);
        // Decays of what each couple forms, by the species in the bulk.
        double kO = 0, kI = 0, kR = 0;
        if (icase == 0) {
            kI = in.kc1;
            kR = in.kc2;
        } else if (icase == 3) {
            kO = in.kc1;
            kI = in.kc2;
        } else {
            kO = in.kc1;
            kR = in.kc2;
        }
        double h0 = kFirstSpacing * std::sqrt(D * thermalVolts() / (nmax * sweepRate));
        for (double k : {kO, kI, kR})
            if (k > 0)
                h0 = std::min(h0, kReactionLayerShare * std::sqrt(D / k));
        h0 = std::clamp(h0, reach * 1e-12, reach / 10);
        std::vector<double> hs;
        double x = 0, h = h0;
        while (x < reach && hs.size() < kMaxNodes) {
            hs.push_back(h);
            x += h;
            h *= kGridRatio;
        }
        if (x < reach) // the last spacing reaches the far edge
            hs.back() += reach - x;
        nodes_.assign(hs.size() + 1, 0.0);
        for (std::size_t j = 0; j < hs.size(); ++j)
            nodes_[j + 1] = nodes_[j] + hs[j];
        const std::size_t N = hs.size();
        std::vector<double> vol(N);
        vol[0] = 0.5 * hs[0];
        for (std::size_t j = 1; j < N; ++j)
            vol[j] = 0.5 * (hs[j - 1] + hs[j]);
        vol_ = vol;
        tau_ = dt / subSteps;
        rate_ = 1.0 / tau_;
        const double k3[3] = {kO, kI, kR};
        for (int s = 0; s < 3; ++s) {
            euler_[s].factor(vol, hs, D, 1.0 / tau_, k3[s]);
            bdf2_[s].factor(vol, hs, D, 1.5 / tau_, k3[s]);
        }
        const double C = static_cast<double>(in.C);
        bulk_ = {icase == 0 ? C : 0.0, icase == 1 || icase == 2 ? C : 0.0, icase == 3 ? C : 0.0};
        for (int s = 0; s < 3; ++s) {
            now_[s].assign(N + 1, bulk_[s]);
            before_[s] = now_[s];
        }
    }

    // One sub-step to the potential E; returns the two couples' reduction
    // rates (mol/L * cm/s).
    std::array<double, 2> step(double E)
    {
        const bool first = !started_;
        started_ = true;
        const std::size_t N = vol_.size();
        std::array<std::vector<double>, 3>& free = free_;
        for (int s = 0; s < 3; ++s) {
            const Species& sp = first ? euler_[s] : bdf2_[s];
            std::vector<double>& b = free[s];
            b.resize(N);
            for (std::size_t j = 0; j < N; ++j) {
                const double history = first ? now_[s][j] * rate_ : (4.0 * now_[s][j] - before_[s][j]) * (0.5 * rate_);
                b[j] = vol_[j] * history;
            }
            b[N - 1] += sp.farCoupling * bulk_[s];
            sp.solve(b);
        }
        const Species* sp = first ? euler_ : bdf2_;
        const double gO = sp[0].unit[0], gI = sp[1].unit[0], gR = sp[2].unit[0];
        const double aO = free[0][0], aI = free[1][0], aR = free[2][0];
        const Scaled c1 = scaledRates(in_.first, in_.ke1, E);
        const Scaled c2 = scaledRates(in_.second, in_.ke2, E);
        // Surface: O0 = aO - gO r1, I0 = aI + gI (r1 - r2), R0 = aR + gR r2,
        // with r1 = kf1 O0 - kb1 I0 and r2 = kf2 I0 - kb2 R0, each divided
        // by the larger of its two rate constants.
        double a11 = 1, a12 = 0, b1 = 0, a21 = 0, a22 = 1, b2 = 0;
        if (c1.active) {
            a11 = c1.inverse + c1.forward * gO + c1.backward * gI;
            a12 = -c1.backward * gI;
            b1 = c1.forward * aO - c1.backward * aI;
        }
        if (c2.active) {
            a21 = -c2.forward * gI;
            a22 = c2.inverse + c2.forward * gI + c2.backward * gR;
            b2 = c2.forward * aI - c2.backward * aR;
        }
        const double det = a11 * a22 - a12 * a21;
        double r1 = 0, r2 = 0;
        if (det != 0 && std::isfinite(det)) {
            r1 = (b1 * a22 - a12 * b2) / det;
            r2 = (a11 * b2 - a21 * b1) / det;
        }
        if (!std::isfinite(r1) || !std::isfinite(r2))
            r1 = r2 = 0;
        const double source[3] = {-r1, r1 - r2, r2};
        for (int s = 0; s < 3; ++s) {
            std::swap(before_[s], now_[s]);
            for (std::size_t j = 0; j < N; ++j)
                now_[s][j] = free[s][j] + source[s] * sp[s].unit[j];
            now_[s][N] = bulk_[s];
        }
        return {r1, r2};
    }

    // Fixes the distances (cm) at which profiles() reads the species.
    void samplesAt(const std::vector<double>& distances)
    {
        points_.clear();
        for (double x : distances) {
            if (!(x < nodes_.back())) {
                points_.push_back({nodes_.size(), 0.0}); // beyond the grid: bulk
                continue;
            }
            const auto it = std::upper_bound(nodes_.begin(), nodes_.end(), x);
            const std::size_t j = static_cast<std::size_t>(it - nodes_.begin()) - 1;
            points_.push_back({j, (x - nodes_[j]) / (nodes_[j + 1] - nodes_[j])});
        }
    }
    // Species s (0 O, 1 I, 2 R) at sample point p, linear between nodes.
    double sample(int s, std::size_t p) const
    {
        const auto [j, w] = points_[p];
        if (j >= nodes_.size())
            return bulk_[s];
        return now_[s][j] + w * (now_[s][j + 1] - now_[s][j]);
    }

    double bulk(int s) const { return bulk_[s]; }

  private:
    Inputs in_;
    std::vector<double> nodes_, vol_;
    double tau_ = 0, rate_ = 0;
    Species euler_[3], bdf2_[3];
    std::array<double, 3> bulk_{};
    std::array<std::vector<double>, 3> now_, before_, free_;
    std::vector<std::pair<std::size_t, double>> points_; // node and weight of each profile point
    bool started_ = false;
};

void resizeWorkArrays(Integer n, Integer m)
{
    for (DynArr1<Single>* a : {&vt, &vv, &vi, &kvf, &kvf2, &kvb, &kvb2, &jox, &jox2})
        a->redim(n);
    for (DynArr2<Single>* a : {&dco, &dco2, &dcr, &dcr2})
        a->redim(n, m);
}

// Writes the profiles of step f into the work arrays.
void storeProfiles(Integer f, Integer m, Single h, double C, const std::optional<Solver>& solver,
                   const std::array<double, 3>& start)
{
    const double tiny = kNegligible * std::fabs(C);
    auto clean = [tiny](double v) { return std::fabs(v) < tiny ? Single(0) : toSingle(v); };
    (void)h;
    for (Integer x = 0; x <= m; ++x) {
        double c[3];
        for (int s = 0; s < 3; ++s)
            c[s] = solver ? solver->sample(s, static_cast<std::size_t>(x)) : start[static_cast<std::size_t>(s)];
        dco(f, x) = clean(c[0]);
        dcr(f, x) = dco2(f, x) = clean(c[1]);
        dcr2(f, x) = clean(c[2]);
    }
}

} // namespace

Integer timeSteps()
{
    return 200 * std::clamp<Integer>(ires, 0, 4) + 200;
}

Integer profilePoints()
{
    return timeSteps() / 10;
}

Run simulateSeries(Integer s, bool keepProfiles)
{
    const Integer n = timeSteps();
    const Integer m = profilePoints();
    resizeWorkArrays(n, m);
    const Inputs in = readInputs(s);
    Run run;
    run.series = s;
    run.C = in.C;

    // The potential programme: a triangle between lower and upper volts on
    // a 0.00001 grid, turning at the step after reaching a turning potential.
    maxx = in.upper;
    minx = in.lower;
    const Single span = in.upper - in.lower;
    const Single t = in.scan > 0 ? toSingle(static_cast<double>(span) * 2 / static_cast<double>(in.scan)) : 1.0f;
    const Single dt = in.sameTexts ? 0.0f : toSingle(static_cast<double>(t) / static_cast<double>(n));
    run.t = t;
    vt(0) = 0;
    vv(0) = in.initial;
    int direction = in.falling ? -1 : 1;
    if (in.sameTexts)
        direction = 0;
    const Integer icase = initialCase(vv(0), in, in.falling);
    run.initialCase = icase;
    const double D = static_cast<double>(in.D);
    const double Dt = static_cast<double>(toSingle(D * static_cast<double>(t)));
    run.h = toSingle(std::sqrt(std::max(0.0, Dt)) * kGridReach / static_cast<double>(m - 1));

    const double C = static_cast<double>(in.C);
    const std::array<double, 3> start = {icase == 0 ? C : 0.0, icase == 1 || icase == 2 ? C : 0.0,
                                         icase == 3 ? C : 0.0};
    storeProfiles(0, m, run.h, C, std::nullopt, start);

    if (vv(0) == in.upper && direction == 1)
        direction = -1;
    if (vv(0) == in.lower && direction == -1)
        direction = 1;
    run.stepped = !(vv(0) > in.upper + kStartTolerance || vv(0) < in.lower - kStartTolerance);
    if (!run.stepped) {
        // Not swept: every step holds the start state of this series.
        for (Integer f = 1; f <= n; ++f) {
            vt(f) = 0;
            vv(f) = vv(0);
        }
    } else {
        for (Integer f = 1; f <= n; ++f) {
            vt(f) = toSingle(round5(static_cast<double>(vt(f - 1) + dt)));
            if (!in.sameTexts) {
                if (vv(f - 1) >= in.upper)
                    direction = -1;
                else if (vv(f - 1) <= in.lower)
                    direction = 1;
            }
            vv(f) = toSingle(round5(direction * 2.0 * static_cast<double>(span) / static_cast<double>(n) +
                                    static_cast<double>(vv(f - 1))));
        }
    }
    for (Integer f = 1; f <= n; ++f) {
        const double E = static_cast<double>(vv(f));
        kvf(f) = cappedRate(in.first, in.ke1, E, -kAlpha);
        kvb(f) = cappedRate(in.first, in.ke1, E, 1 - kAlpha);
        kvf2(f) = cappedRate(in.second, in.ke2, E, -kAlpha);
        kvb2(f) = cappedRate(in.second, in.ke2, E, 1 - kAlpha);
    }

    // Diffusion needs a positive coefficient, time and sweep; without them
    // the series carries no current.
    const double sweepRate = 2.0 * std::fabs(static_cast<double>(span)) / static_cast<double>(t);
    const double reach = kGridReach * std::sqrt(D * static_cast<double>(t));
    const bool current = run.stepped && (in.first.active || in.second.active) && D > 0 && dt > 0 &&
                         std::isfinite(sweepRate) && sweepRate > 0 && std::isfinite(reach) && reach > 0;
    if (current) {
        double nmax = 1;
        if (in.first.active)
            nmax = std::max(nmax, static_cast<double>(in.first.n));
        if (in.second.active)
            nmax = std::max(nmax, static_cast<double>(in.second.n));
        const double move = 2.0 * std::fabs(static_cast<double>(span)) / static_cast<double>(n);
        const double limit = kSubStepVolts * thermalVolts() / nmax;
        const int subSteps = static_cast<int>(std::clamp(std::ceil(move / limit), 1.0, double(kMaxSubSteps)));
        std::optional<Solver> solver;
        solver.emplace(in, icase, static_cast<double>(dt), subSteps, sweepRate, reach);
        std::vector<double> distances;
        for (Integer x = 0; x <= m; ++x)
            distances.push_back(static_cast<double>(x) * static_cast<double>(run.h));
        solver->samplesAt(distances);
        const double FA = kFaraday * static_cast<double>(in.A);
        for (Integer f = 1; f <= n; ++f) {
            std::array<double, 2> r{};
            const double from = static_cast<double>(vv(f - 1)), to = static_cast<double>(vv(f));
            for (int k = 1; k <= subSteps; ++k)
                r = solver->step(from + (to - from) * k / subSteps);
            jox(f) = toSingle(-r[0]);
            jox2(f) = toSingle(-r[1]);
            // mA: F (C/mol) * A (cm2) * rate (mol/L * cm/s) is 1e-3 A.
            vi(f) = toSingle(FA * (static_cast<double>(in.first.n) * r[0] + static_cast<double>(in.second.n) * r[1]));
            storeProfiles(f, m, run.h, C, solver, start);
        }
    } else {
        for (Integer f = 1; f <= n; ++f)
            storeProfiles(f, m, run.h, C, std::nullopt, start);
    }

    run.vt.resize(static_cast<std::size_t>(n + 1));
    run.vv.resize(run.vt.size());
    run.vi.resize(run.vt.size());
    for (Integer f = 0; f <= n; ++f) {
        run.vt[static_cast<std::size_t>(f)] = vt(f);
        run.vv[static_cast<std::size_t>(f)] = vv(f);
        run.vi[static_cast<std::size_t>(f)] = vi(f);
    }
    if (keepProfiles) {
        const std::size_t size = static_cast<std::size_t>((n + 1) * (m + 1));
        run.o.resize(size);
        run.i.resize(size);
        run.r.resize(size);
        for (Integer f = 0; f <= n; ++f)
            for (Integer x = 0; x <= m; ++x) {
                const std::size_t at = static_cast<std::size_t>(f * (m + 1) + x);
                run.o[at] = dco(f, x);
                run.i[at] = dcr(f, x);
                run.r[at] = dcr2(f, x);
            }
    }
    return run;
}

Result simulate()
{
    trace(QStringLiteral("Module1.displaycyclic"));
    Result r;
    r.n = timeSteps();
    r.m = profilePoints();
    const bool profiles = icyclic == 2;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (profiles && s != no2)
            continue;
        r.runs.push_back(simulateSeries(s, profiles));
    }
    return r;
}

namespace {

struct Kept {
    QStringList key;
    Result result;
    bool valid = false;
    std::uint64_t generation = 0;
};

Kept& kept()
{
    static Kept k;
    return k;
}

QStringList inputKey()
{
    QStringList key{str(seriesCount()), str(no2), str(icyclic), str(std::clamp<Integer>(ires, 0, 4))};
    for (Integer s = 1; s <= seriesCount(); ++s)
        for (int k = 1; k <= 16; ++k)
            key << Module1::cyclic(k, s);
    return key;
}

} // namespace

const Result& result()
{
    Kept& k = kept();
    QStringList key = inputKey();
    if (!k.valid || key != k.key) {
        k.result = simulate();
        k.result.generation = ++k.generation;
        k.key = std::move(key);
        k.valid = true;
    }
    return k.result;
}

void forget()
{
    kept().valid = false;
}

Integer dataRowCount(const Result& r)
{
    Integer rows = 0;
    for (const Run& run : r.runs)
        rows += 2 + (run.stepped ? r.n : 0);
    return rows;
}

QString dataCell(const Result& r, Integer row, int column)
{
    for (const Run& run : r.runs) {
        const Integer rows = 2 + (run.stepped ? r.n : 0);
        if (row >= rows) {
            row -= rows;
            continue;
        }
        if (row == 0) {
            static const QString heads[] = {QString(), QStringLiteral("Seconds"), QStringLiteral("Applied volts"),
                                            QStringLiteral("Milliamps")};
            return column == 0 ? QStringLiteral("Index") + str(run.series) : heads[std::clamp(column, 0, 3)];
        }
        const Integer f = row - 1;
        const std::size_t at = static_cast<std::size_t>(f);
        switch (column) {
        case 0:
            return str(f);
        case 1:
            return str(run.vt[at]);
        case 2:
            return str(run.vv[at]);
        case 3:
            return f == 0 ? QString() : str(run.vi[at]);
        default:
            return QString();
        }
    }
    return QString();
}

QStringList dataRows(const Result& r)
{
    QStringList rows;
    const Integer count = dataRowCount(r);
    rows.reserve(static_cast<qsizetype>(count));
    for (Integer row = 0; row < count; ++row) {
        QString line = dataCell(r, row, 0);
        for (int c = 1; c <= 3; ++c)
            line += u'\t' + dataCell(r, row, c);
        rows << line;
    }
    return rows;
}

QString dataText(const Result& r)
{
    QString text;
    for (const QString& row : dataRows(r))
        text += row + u'\n';
    return text;
}

} // namespace voltammetry
