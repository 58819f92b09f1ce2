// The simulation: implicit, on a grid that widens away from the electrode,
// with couplings and time weights exact between two nodes for each
// species' decay, third-order backward differences in time (backward Euler
// for the first sub-step, second order for the next), with the chemical
// decays implicit in the same solve and both couples' surface rates solved
// together. An explicit scheme at the plotting resolution is far off (peaks
// a quarter low, tens of mV late) and blows up for fast decays; this one is
// within a few hundredths of a percent of Randles-Sevcik.
//
// Each of the n steps of the potential programme is cut into sub-steps:
// many while a couple's wave is being crossed (where the share of the bulk
// that the electrode converts changes with the potential, or where the
// current bends or grows several-fold per step), one where that share is
// flat; a start or a turn on a wave opens with short sub-steps that grow
// with the time since it. These tests are made against the most the sweep
// converts, so that one that stays before its wave is held to its own
// small current. The cost so follows the number of waves crossed, not the
// span of the sweep or the electrons of a couple. No concentration goes
// below 0: the time term is kept from turning a coupling negative, so
// every sub-step's matrix is an M-matrix.
#include "model/voltammetry.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "model/numtext.h"
#include "model/trace.h"

namespace voltammetry {

using namespace Module1;

namespace {

// Grid: first spacing as a share of the diffusion length of one thermal
// voltage of sweep, ratio of neighbouring spacings, far edge in diffusion
// lengths of the whole sweep. The reaction layer of a fast decay needs no
// points of its own: its couplings are exact for any thickness.
constexpr double kFirstSpacing = 0.03;
constexpr double kGridRatio = 1.08;
constexpr double kGridReach = 6;
// Past this many points the ratio grows instead (very wide, slow sweeps):
// the cost of a step stays bounded.
constexpr std::size_t kMaxNodes = 120;
// Sub-steps: the share of the bulk converted at the electrode, and its
// square root, change by at most this much within one, for each direction
// of each couple. The root keeps the sub-steps short at the foot of a wave,
// where the current grows several-fold per step while the share is still
// small: coarse steps there leave the peak that follows a tenth of a
// percent low when a fast decay sharpens the wave (n of 2 or more).
constexpr double kShareStep = 0.04;
// Sub-steps also follow the bend of each couple's current (its second
// difference from step to step, as a share of the transport-limited one,
// times the most the bulk species is converted in the sweep: a sweep that
// stays at the foot of its wave is held to its own small current).
constexpr double kCurrentBend = 2e-3;
// Further down the foot the current still grows several-fold per step
// while the shares change too little to count: a sweep that turns there
// has its largest current at the turn, which one or two sub-steps per step
// would leave about a percent low on a sharp (three-electron) wave. Where
// the current is above this share of the transport-limited one and growing,
// sub-steps follow its growth (that of the share it follows) by at most
// this share of an e-fold each. Below that share a whole sweep's current is
// lost in the rounding of its own axis.
constexpr double kGrowthFloor = 1e-5;
constexpr double kGrowthStep = 0.15;
constexpr int kMaxSubSteps = 256; // above what four shares can change in one step
// A start on or near a wave, where the bulk species is not at rest at the
// start potential, opens with a Cottrell-like spike that one sub-step
// overshoots twofold. There the sub-steps grow from the time the first
// spacing takes to fill (its width squared over D) by at most this share
// of the time since the start...
constexpr double kStartGrowth = 0.1;
// ...when the bulk species' share at the start is above this share of the
// largest one of the sweep (below it the spike is lost in the sweep's own
// current); and the first spacing is at most this share of the diffusion
// length of one step, so that the first sample is resolved (narrow sweeps).
constexpr double kStartShare = 1e-4;
constexpr double kStepSpacing = 0.3;
// After a start on a wave the first sample lies on the spike's decay, which
// a first spacing of 0.3 diffusion lengths of a step left 0.3 % high; in a
// sweep narrow enough that it is the largest current (60 mV and less about
// E0) that is 0.3 % of the peak. A tenth keeps it within 0.05 %.
constexpr double kSpikeSpacing = 0.1;
// Where the sweep turns on a wave, the rate at which the surface is
// converted jumps from one sign to the other: the current bends like the
// root of the time since the turn, which sub-steps of the step before
// follow badly (the first sample after a turn at the peak would be some
// percent off), and the backward differences would carry the bend in their
// history. A turn there is a start too: the differences start again from
// the first order, and the sub-steps grow from this share of a step by at
// most this share of the time since the turn...
constexpr double kTurnFirst = 0.01;
constexpr double kTurnGrowth = 0.2;
// ...when the shares converted change by more than this over the step (as
// a share of the most the bulk species is converted in the sweep, so that
// a sweep that stays below its wave is judged by its own current).
constexpr double kTurnShare = 1e-4;
// The programme's potentials are rounded to 0.00001 V, so where a step of
// it ends in a half of that, its steps differ by 0.00001 V in an uneven
// pattern. The current follows that zigzag; one sub-step per step answers
// it with an error that jumps from sample to sample and moves a fitted
// peak by tenths of a millivolt, two follow it. In such a programme every
// step within a wave (shares changing by more than this over the step, as
// a share of the most the bulk species is converted in the sweep) has at
// least two; the same number on every step, so that the error
// stays smooth.
constexpr double kZigzagShare = 2e-3;
// The factors of the equal sub-steps' systems are kept for reuse within a
// series, at most this many (the counts met in a sweep and the steps
// between them); they are released with the series.
constexpr std::size_t kKeptFactors = 64;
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

// Whether a text that reads as 0 holds a positive number too large to
// hold: "inf", "Infinity", "1e400".
bool typedBeyondRange(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = t.startsWith(u'+') ? 1 : 0;
    if (t.mid(i, 3).compare(QStringLiteral("inf"), Qt::CaseInsensitive) == 0)
        return true;
    bool nonzero = false;
    for (; i < t.size() && (t[i].isDigit() || t[i] == u'.'); ++i)
        nonzero = nonzero || (t[i] != u'0' && t[i] != u'.');
    if (!nonzero || i + 1 >= t.size() || (t[i] != u'e' && t[i] != u'E'))
        return false;
    ++i;
    if (t[i] == u'+')
        ++i;
    return i < t.size() && t[i].isDigit();
}

// A rate constant as typed: negative, zero or not a number means none. A
// rate too large for a Single ("1e39", "inf"), which the lenient reading
// gives as 0, is the largest Single: as fast as the program can hold, so it
// behaves like 1e30 does.
double rateOf(const QString& text)
{
    const double wide = val(text);
    if (wide > static_cast<double>(FLT_MAX) || (wide == 0 && typedBeyondRange(text)))
        return static_cast<double>(FLT_MAX);
    const Single k = valSingle(text);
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
    in.ke1 = rateOf(text(8));
    in.kc1 = rateOf(text(9));
    in.ke2 = rateOf(text(10));
    in.kc2 = rateOf(text(11));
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
    // One of the two is exp(0), which costs nothing.
    s.forward = f < top ? std::exp(f - top) : 1.0;
    s.backward = b < top ? std::exp(b - top) : 1.0;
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

// The spacings of the grid: from h0 at the electrode, each one `ratio`
// times the one before, the last one stretched to end at the far edge.
std::vector<double> spacings(double h0, double reach)
{
    auto count = [&](double ratio) { return std::log1p((ratio - 1) * reach / h0) / std::log(ratio); };
    double ratio = kGridRatio;
    if (count(ratio) > static_cast<double>(kMaxNodes)) {
        double low = ratio, high = 4;
        for (int k = 0; k < 60; ++k) {
            const double mid = 0.5 * (low + high);
            (count(mid) > static_cast<double>(kMaxNodes) ? low : high) = mid;
        }
        ratio = high;
    }
    std::vector<double> hs;
    double x = 0, h = h0;
    while (x < reach && hs.size() < 4 * kMaxNodes) {
        if (x + h * (1 + ratio) > reach) { // the last spacing reaches the far edge
            hs.push_back(reach - x);
            break;
        }
        hs.push_back(h);
        x += h;
        h *= ratio;
    }
    return hs;
}

// Decays of what each couple forms (O, I, R), by the species in the bulk.
std::array<double, 3> decaysOf(const Inputs& in, Integer icase)
{
    if (icase == 0)
        return {0, in.kc1, in.kc2};
    if (icase == 3)
        return {in.kc1, in.kc2, 0};
    return {in.kc1, 0, in.kc2};
}

// Where the couples' waves lie: the shares of the bulk that each couple
// turns over in a steady layer, from the potential alone.
class Waves {
  public:
    Waves(const Inputs& in, Integer icase, double sweepRate) : in_(in)
    {
        const double D = static_cast<double>(in.D);
        const std::array<double, 3> decay = decaysOf(in, icase);
        // Mass transport at the time scale of a wave, and how a decay of
        // each form speeds its removal from the electrode.
        auto transport = [&](const Couple& c) {
            return std::sqrt(D * std::max(static_cast<double>(c.n), 1.0) / thermalVolts() * sweepRate);
        };
        auto slowed = [&](double kappa, double k) { return kappa / (kappa + std::sqrt(D * k)); };
        const double k1 = transport(in.first), k2 = transport(in.second);
        plan_[0] = {k1, slowed(k1, decay[0]), slowed(k1, decay[1])};
        plan_[1] = {k2, slowed(k2, decay[1]), slowed(k2, decay[2])};
    }

    // Reduction and oxidation by each couple: they run from 0 to 1 across
    // its wave, and are flat away from it.
    std::array<double, 4> shares(double E) const
    {
        std::array<double, 4> out{};
        const Scaled c[2] = {scaledRates(in_.first, in_.ke1, E), scaledRates(in_.second, in_.ke2, E)};
        // Twice: the second time with the intermediate's removal by the
        // other couple, which merges two waves into one steeper than
        // either couple's own.
        for (int pass = 0; pass < 2; ++pass) {
            const std::array<double, 4> was = out;
            for (int k = 0; k < 2; ++k) {
                if (!c[k].active)
                    continue;
                const Plan& p = plan_[k];
                const double free = p.kappa * c[k].inverse;
                // The intermediate is taken away by the other couple too.
                const double reduced = k == 0 ? p.reduced * (1 - was[2]) : p.reduced;
                const double oxidised = k == 1 ? p.oxidised * (1 - was[1]) : p.oxidised;
                out[2 * k] = c[k].forward / (c[k].forward + c[k].backward * reduced + free);
                out[2 * k + 1] = c[k].backward / (c[k].backward + c[k].forward * oxidised + free);
            }
        }
        return out;
    }

    // The mass transport of couple k (0, 1) at the time scale of its wave, cm/s.
    double transport(int k) const { return plan_[k].kappa; }

  private:
    struct Plan {
        double kappa = 0;    // cm/s
        double oxidised = 1; // 1 without a decay of the oxidised form, less with one
        double reduced = 1;
    };
    Inputs in_;
    Plan plan_[2];
};

// The diffusion, decays and electrode reactions of one series on its grid.
// Species 0 O, 1 the intermediate I, 2 R.
class Solver {
  public:
    // spike: the start converts the bulk species at once, a front that the
    // first spacing must resolve within a step.
    Solver(const Inputs& in, Integer icase, double dt, double sweepRate, double reach, int refinement, bool spike)
        : in_(in), dt_(dt)
    {
        const double D = static_cast<double>(in.D);
        double nmax = 0;
        if (in.first.active)
            nmax = std::max(nmax, static_cast<double>(in.first.n));
        if (in.second.active)
            nmax = std::max(nmax, static_cast<double>(in.second.n));
        nmax = std::max(nmax, 1.0);
        decay_ = decaysOf(in, icase);
        double h0 = kFirstSpacing * std::sqrt(D * thermalVolts() / (nmax * sweepRate));
        h0 = std::min(h0, (spike ? kSpikeSpacing : kStepSpacing) * std::sqrt(D * dt));
        h0 = std::clamp(h0, reach * 1e-12, reach / 10);
        tauMin_ = std::clamp(h0 * h0 / D, dt * 1e-6, dt) / refinement;
        grow_ = kStartGrowth / refinement;
        slots_.reserve(kKeptFactors);
        floor_ = tauMin_;
        rate_ = grow_;
        turnFloor_ = std::max(tauMin_, kTurnFirst * dt / refinement);
        turnRate_ = kTurnGrowth / refinement;
        std::vector<double> hs;
        for (double h : spacings(h0, reach))
            for (int k = 0; k < refinement; ++k)
                hs.push_back(h / refinement);
        stride_ = 3 * (5 * hs.size() + 2);
        pool_.reset(new double[(kKeptFactors + 1) * stride_]); // left unwritten until used
        spare_.buffer = pool_.get();
        nodes_.assign(hs.size() + 1, 0.0);
        for (std::size_t j = 0; j < hs.size(); ++j)
            nodes_[j + 1] = nodes_[j] + hs[j];
        hs_ = std::move(hs);
        const std::size_t N = hs_.size();
        // Couplings between neighbouring nodes, the diagonal of the
        // diffusion and decay, and the weights of the time term, per
        // species. With a decay k the couplings are those of the exact
        // solutions exp(+-x/mu), mu = sqrt(D/k), between two nodes, so that
        // a reaction layer a few spacings thick is carried as exactly as a
        // thick one (the plain ones, D/h and a decay k times the volume,
        // are their limit for k h^2/D -> 0). The time term is a source of
        // that steady equation, weighted as those couplings are exact for a
        // source linear between nodes (h/3 and h/6 without a decay): a time
        // term kept on its node beside couplings that spread the decay over
        // the neighbours leaves the return peak of a slow decay a tenth of
        // a percent low.
        for (int s = 0; s < 3; ++s) {
            const double kappa = std::sqrt(decay_[s] / D);
            std::vector<double>& inner = inner_[s];
            std::vector<double>& diag = diag_[s];
            std::vector<double>& weight = weight_[s];
            std::vector<double>& off = off_[s];
            inner.assign(N + 1, 0.0);
            off.assign(N + 1, 0.0);
            diag.assign(N, 0.0);
            weight.assign(N, 0.0);
            for (std::size_t j = 0; j < N; ++j) {
                // The spacing's coupling, its share of each end's diagonal,
                // and the weights of a source at its own end and at the other.
                const double h = hs_[j], x = kappa * h;
                double link, side, near, far;
                if (x > 1e-2) {
                    // D kappa / sinh(x), D kappa coth(x), (coth(x) - 1/x) /
                    // kappa and (1/x - 1/sinh(x)) / kappa, without overflow.
                    const double e = std::exp(-x), q = -std::expm1(-2 * x);
                    link = D * kappa * 2 * e / q;
                    side = D * kappa * (1 + e * e) / q;
                    near = ((1 + e * e) / q - 1 / x) / kappa;
                    far = (1 / x - 2 * e / q) / kappa;
                } else {
                    const double x2 = x * x;
                    link = D / h * (1 - x2 / 6 + 7 * x2 * x2 / 360);
                    side = D / h * (1 + x2 / 3 - x2 * x2 / 45);
                    near = h * (1.0 / 3 - x2 / 45 + 2 * x2 * x2 / 945);
                    far = h * (1.0 / 6 - 7 * x2 / 360 + 31 * x2 * x2 / 15120);
                }
                inner[j + 1] = link;
                off[j + 1] = far;
                diag[j] += side;
                weight[j] += near;
                if (j + 1 < N) {
                    diag[j + 1] += side;
                    weight[j + 1] += near;
                }
            }
        }
        const double C = static_cast<double>(in.C);
        bulk_ = {icase == 0 ? C : 0.0, icase == 1 || icase == 2 ? C : 0.0, icase == 3 ? C : 0.0};
        // The species in the bulk and those a couple forms; the others stay 0.
        const bool first = in.first.active && in.ke1 > 0, second = in.second.active && in.ke2 > 0;
        const bool carried[3] = {bulk_[0] != 0 || first, bulk_[1] != 0 || first || second, bulk_[2] != 0 || second};
        carriedCount_ = 0;
        for (int s = 0; s < 3; ++s)
            if (carried[s])
                carried_[static_cast<std::size_t>(carriedCount_++)] = s;
        for (int s = 0; s < 3; ++s) {
            now_[s].assign(N + 1, bulk_[s]);
            before_[s] = now_[s];
            older_[s] = now_[s];
            next_[s] = now_[s];
            work_[s].assign(N, 0.0);
        }
    }

    // Advances one step of the programme, from the potential `from` to
    // `to` in `count` equal sub-steps, or, near the start or a turn, in
    // sub-steps that grow with the time since then; returns the two
    // couples' reduction rates at its end (mol/L * cm/s).
    std::array<double, 2> advance(double from, double to, int count)
    {
        std::array<double, 2> r{};
        const double length = dt_ / count;
        if (!graded_ || rate_ * elapsed_ >= length) {
            for (int k = 1; k <= count; ++k)
                r = step(length, from + (to - from) * k / count, true);
            elapsed_ += dt_;
            return r;
        }
        double done = 0;
        while (done < dt_) {
            double tau = std::min(length, std::max(floor_, rate_ * elapsed_));
            const double rest = dt_ - done;
            if (rest <= 1.25 * tau)
                tau = rest;
            else if (rest < 2 * tau)
                tau = rest / 2;
            done = tau == rest ? dt_ : done + tau;
            elapsed_ += tau;
            r = step(tau, from + (to - from) * (done / dt_), false);
        }
        return r;
    }

    // A start at rest: no short sub-steps.
    void startAtRest() { graded_ = false; }
    // The sweep turns at the start of the next step.
    void turn()
    {
        history_ = 1;
        graded_ = true;
        elapsed_ = 0;
        floor_ = turnFloor_;
        rate_ = turnRate_;
    }
    // Fixes the distances (cm) at which sample() reads the species.
    void samplesAt(const std::vector<double>& distances)
    {
        points_.clear();
        for (double x : distances) {
            if (!(x < nodes_.back())) {
                points_.push_back({nodes_.size() - 2, 1.0}); // beyond the grid: the bulk at its far node
                continue;
            }
            const auto it = std::upper_bound(nodes_.begin(), nodes_.end(), x);
            const std::size_t j = static_cast<std::size_t>(it - nodes_.begin()) - 1;
            points_.push_back({j, (x - nodes_[j]) / (nodes_[j + 1] - nodes_[j])});
        }
    }
    // Species s (0 O, 1 I, 2 R) at every sample point, linear between
    // nodes, into out; values smaller than tiny are written as 0.
    void samples(int s, Single* out, double tiny) const
    {
        const double* c = now_[s].data();
        for (std::size_t p = 0; p < points_.size(); ++p) {
            const auto [j, w] = points_[p];
            const double v = c[j] + w * (c[j + 1] - c[j]);
            const double size = std::fabs(v);
            out[p] = size < tiny ? Single(0) : size <= FLT_MAX ? static_cast<Single>(v) : toSingle(v);
        }
    }

  private:
    // The system of one sub-step, eliminated from the far edge towards the
    // electrode, for each species: the multipliers of the elimination, the
    // reciprocal pivots and the couplings to the node before, divided by
    // the pivot; held in a Slot.
    struct Factor {
        const double *lower[3], *pivot[3], *carry[3];
        // The time term's weights at a node and between neighbours.
        const double *weight[3], *off[3];
        double last[3]; // the coupling of the last node to the bulk, the time term's share included
    };
    // A factor with its lead coefficient, and when it was last used.
    struct Slot {
        double* buffer = nullptr; // in pool_
        Factor factor{};
        double key = 0;
        std::uint64_t used = 0;
    };

    // One sub-step of tau to the potential E: backward differences of the
    // highest order the history allows, up to three, weighted for the
    // sub-step lengths as they are (those of the derivative, at the new
    // time, of the polynomial through the new value and the history).
    // Equal sub-steps keep their factors for reuse; graded ones, each of
    // its own length, do not.
    std::array<double, 2> step(double tau, double E, bool keep)
    {
        const int order = history_;
        // Times of the new value and of the history, relative to the new one.
        double t[4] = {0, -tau, -tau - taus_[0], -tau - taus_[0] - taus_[1]};
        double alpha[4] = {0, 0, 0, 0};
        for (int i = 1; i <= order; ++i)
            alpha[0] += 1 / (t[0] - t[i]);
        for (int i = 1; i <= order; ++i) {
            double num = 1, den = 1;
            for (int j = 0; j <= order; ++j) {
                if (j == i)
                    continue;
                if (j != 0)
                    num *= t[0] - t[j];
                den *= t[i] - t[j];
            }
            alpha[i] = num / den;
        }
        if (!std::isfinite(alpha[0] + alpha[1] + alpha[2] + alpha[3])) {
            // History too close to tell apart: backward Euler.
            alpha[0] = 1 / tau;
            alpha[1] = -1 / tau;
            alpha[2] = alpha[3] = 0;
        }
        taus_[1] = taus_[0];
        taus_[0] = tau;
        history_ = std::min(history_ + 1, 3);
        const Factor& f = factor(alpha[0], keep);
        switch (carriedCount_) {
        case 3:
            return subStep<3>(E, f, -alpha[1], -alpha[2], -alpha[3]);
        case 2:
            return subStep<2>(E, f, -alpha[1], -alpha[2], -alpha[3]);
        default:
            return subStep<1>(E, f, -alpha[1], -alpha[2], -alpha[3]);
        }
    }

    // The factors for a lead coefficient a (1/s): those kept when found,
    // else made in the slot of the least recently used one (keep) or in
    // the spare slot.
    const Factor& factor(double a, bool keep)
    {
        ++clock_;
        if (last_ != nullptr && lastKey_ == a) {
            last_->used = clock_;
            return last_->factor;
        }
        Slot* slot = &spare_;
        if (keep) {
            for (Slot& k : slots_)
                if (k.key == a) {
                    k.used = clock_;
                    last_ = &k;
                    lastKey_ = a;
                    return k.factor;
                }
            if (slots_.size() < kKeptFactors) {
                slot = &slots_.emplace_back(); // reserved: no slot moves
                slot->buffer = pool_.get() + slots_.size() * stride_;
            } else {
                slot = &slots_.front();
                for (Slot& k : slots_)
                    if (k.used < slot->used)
                        slot = &k;
            }
        }
        const std::size_t N = hs_.size();
        slot->key = a;
        slot->used = clock_;
        Factor& f = slot->factor;
        double* next = slot->buffer;
        double *lower[3], *pivot[3], *carry[3], *weight[3], *off[3];
        for (int s = 0; s < 3; ++s) {
            const std::vector<double>& inner0 = inner_[s];
            lower[s] = next;
            pivot[s] = lower[s] + N + 1;
            carry[s] = pivot[s] + N;
            weight[s] = carry[s] + N;
            off[s] = weight[s] + N;
            next = off[s] + N + 1;
            double* w = weight[s];
            double* v = off[s];
            double* q = carry[s];
            std::copy(weight_[s].begin(), weight_[s].end(), w);
            std::copy(off_[s].begin(), off_[s].end(), v);
            // Where the time term's share of a coupling would outweigh the
            // coupling (short sub-steps on wide spacings), it is moved onto
            // the two nodes, as far as needed to leave the coupling at 0: a
            // coupling of the wrong sign lets a front ring below 0. The
            // couplings, the time term's share included, go into carry
            // for now.
            q[0] = 0;
            for (std::size_t j = 1; j <= N; ++j) {
                const double excess = v[j] - inner0[j] / a;
                if (excess > 0) {
                    v[j] -= excess;
                    w[j - 1] += excess;
                    if (j < N)
                        w[j] += excess;
                }
                const double inner = std::max(inner0[j] - a * v[j], 0.0);
                if (j < N)
                    q[j] = inner;
                else
                    f.last[s] = inner;
            }
            lower[s][N] = 0;
            lower[s][0] = 0;
            pivot[s][N - 1] = 1 / (diag_[s][N - 1] + a * w[N - 1]);
        }
        // Row j: -inner[j] c[j-1] + (diag[j] + a weight[j]) c[j] - inner[j+1] c[j+1],
        // the three species side by side.
        for (std::size_t j = N - 1; j-- > 0;) {
            for (int s = 0; s < 3; ++s) {
                const double l = carry[s][j + 1] * pivot[s][j + 1]; // removes c[j+1] from row j
                lower[s][j + 1] = l;
                pivot[s][j] = 1 / (diag_[s][j] + a * weight[s][j] - l * carry[s][j + 1]);
            }
        }
        for (int s = 0; s < 3; ++s) {
            for (std::size_t j = 0; j < N; ++j)
                carry[s][j] *= pivot[s][j];
            f.lower[s] = lower[s];
            f.pivot[s] = pivot[s];
            f.carry[s] = carry[s];
            f.weight[s] = weight[s];
            f.off[s] = off[s];
        }
        last_ = slot;
        lastKey_ = a;
        return f;
    }

    // One sub-step for the K species carried, carried_[0..K-1]: a species
    // that the bulk lacks and no couple forms stays 0 throughout.
    template <int K> std::array<double, 2> subStep(double E, const Factor& f, double wn, double wb, double wo)
    {
        const std::size_t N = hs_.size();
        // The history of every node first, into the work arrays; then
        // eliminate towards the electrode, the species side by side
        // (independent chains keep the processor busy), each row's sum
        // taking the place of its node's history once that is used.
        double* b[K];
        const double *n[K], *o[K], *u[K], *l[K], *w[K], *v[K];
#pragma GCC unroll 3
        for (int k = 0; k < K; ++k) {
            const int s = carried_[k];
            b[k] = work_[s].data();
            n[k] = now_[s].data();
            o[k] = before_[s].data();
            u[k] = older_[s].data();
        }
        for (std::size_t j = 0; j < N; ++j)
#pragma GCC unroll 3
            for (int k = 0; k < K; ++k)
                b[k][j] = wn * n[k][j] + wb * o[k][j] + wo * u[k][j];
        // The history at nodes j + 1 and j, the row sums so far and the
        // multipliers of the row after (the bulk's: 1).
        double g[K], h[K], c[K], m[K];
#pragma GCC unroll 3
        for (int k = 0; k < K; ++k) {
            const int s = carried_[k];
            l[k] = f.lower[s];
            w[k] = f.weight[s];
            v[k] = f.off[s];
            g[k] = (wn + wb + wo) * bulk_[s];
            h[k] = b[k][N - 1];
            c[k] = f.last[s] * bulk_[s];
            m[k] = 1;
        }
        for (std::size_t j = N - 1; j > 0; --j) {
#pragma GCC unroll 3
            for (int k = 0; k < K; ++k) {
                const double e = b[k][j - 1]; // the history at node j - 1
                c[k] = v[k][j + 1] * g[k] + w[k][j] * h[k] + v[k][j] * e + m[k] * c[k];
                b[k][j] = c[k];
                m[k] = l[k][j];
                g[k] = h[k];
                h[k] = e;
            }
        }
        // The electrode's row has no node before it.
#pragma GCC unroll 3
        for (int k = 0; k < K; ++k)
            b[k][0] = v[k][1] * g[k] + w[k][0] * h[k] + m[k] * c[k];
        const double* b0 = work_[0].data();
        const double* b1 = work_[1].data();
        const double* b2 = work_[2].data();
        // Surface: c0 = free + g * source, source -r1 for O, r1 - r2 for I
        // and r2 for R, with r1 = kf1 O0 - kb1 I0 and r2 = kf2 I0 - kb2 R0,
        // each divided by the larger of its two rate constants.
        const double gO = f.pivot[0][0], gI = f.pivot[1][0], gR = f.pivot[2][0];
        const double aO = b0[0] * gO, aI = b1[0] * gI, aR = b2[0] * gR;
        const Scaled k1 = scaledRates(in_.first, in_.ke1, E);
        const Scaled k2 = scaledRates(in_.second, in_.ke2, E);
        double a11 = 1, a12 = 0, r1b = 0, a21 = 0, a22 = 1, r2b = 0;
        if (k1.active) {
            a11 = k1.inverse + k1.forward * gO + k1.backward * gI;
            a12 = -k1.backward * gI;
            r1b = k1.forward * aO - k1.backward * aI;
        }
        if (k2.active) {
            a21 = -k2.forward * gI;
            a22 = k2.inverse + k2.forward * gI + k2.backward * gR;
            r2b = k2.forward * aI - k2.backward * aR;
        }
        const double det = a11 * a22 - a12 * a21;
        double r1 = 0, r2 = 0;
        if (det != 0 && std::isfinite(det)) {
            r1 = (r1b * a22 - a12 * r2b) / det;
            r2 = (a11 * r2b - a21 * r1b) / det;
        }
        if (!std::isfinite(r1) || !std::isfinite(r2))
            r1 = r2 = 0;
        // Back out from the electrode.
        const double x0[3] = {(b0[0] - r1) * gO, (b1[0] + r1 - r2) * gI, (b2[0] + r2) * gR};
        double* x[K];
        const double *p[K], *q[K];
#pragma GCC unroll 3
        for (int k = 0; k < K; ++k) {
            const int s = carried_[k];
            x[k] = next_[s].data();
            p[k] = f.pivot[s];
            q[k] = f.carry[s];
            c[k] = x0[s];
            x[k][0] = c[k];
        }
        for (std::size_t j = 1; j < N; ++j) {
#pragma GCC unroll 3
            for (int k = 0; k < K; ++k) {
                c[k] = b[k][j] * p[k][j] + q[k][j] * c[k];
                x[k][j] = c[k];
            }
        }
        for (int s = 0; s < 3; ++s) {
            next_[s][N] = bulk_[s];
            std::swap(older_[s], before_[s]);
            std::swap(before_[s], now_[s]);
            std::swap(now_[s], next_[s]);
        }
        return {r1, r2};
    }

    Inputs in_;
    double dt_ = 0;
    std::array<double, 3> decay_{};
    std::vector<double> nodes_, hs_; // nodes from the electrode, and the spacings between them
    // Per species: inner_[s][j] couples node j to node j - 1, diag_[s][j]
    // is the diffusion and decay part of row j; weight_[s][j] and
    // off_[s][j] weigh the time term at node j and at node j - 1.
    std::array<std::vector<double>, 3> inner_, diag_, weight_, off_;
    std::array<double, 3> bulk_{};
    std::array<int, 3> carried_{0, 1, 2}; // the species carried, carriedCount_ of them
    int carriedCount_ = 3;
    std::array<std::vector<double>, 3> now_, before_, older_, next_, work_;
    // The factors of this series: at most kKeptFactors kept, and a spare
    // slot (the first stride_ of the pool), released with the series.
    std::unique_ptr<double[]> pool_;
    std::size_t stride_ = 0;
    std::vector<Slot> slots_;
    Slot spare_;
    Slot* last_ = nullptr;
    double lastKey_ = 0;
    std::uint64_t clock_ = 0;
    int history_ = 1;         // values held: now_ only at the start, up to 3
    double taus_[2] = {0, 0}; // the last two sub-steps, s
    double elapsed_ = 0;      // time since the start or the last turn, s
    double tauMin_ = 0;       // the first sub-step, s
    double grow_ = 0;         // sub-steps near the start: at most this share of the time since the start
    double turnFloor_ = 0;    // the first sub-step after a turn, s
    double turnRate_ = 0;     // sub-steps after a turn: at most this share of the time since the turn
    double floor_ = 0;        // the graded sub-steps now: the first one, s,
    double rate_ = 0;         // and the share of the time since the start or turn
    bool graded_ = true;      // false: every sub-step as its step asks (a start at rest, or long after it)
    std::vector<std::pair<std::size_t, double>> points_; // node and weight of each profile point
};

// Sub-step counts come from this set (ratio at most 1.5 between
// neighbours), so that the factors of a few counts serve a whole sweep.
int roundedCount(int k)
{
    int c = 1;
    while (c < k) {
        const int half = c + c / 2;
        if (c > 1 && half >= k && half > c)
            return half;
        c *= 2;
    }
    return c;
}

// What a run fills besides its steps: the rate constants, fluxes and
// profiles of every step, as the model's work arrays hold them.
struct Detail {
    std::vector<Single> kvf, kvb, kvf2, kvb2, jox, jox2;
};

// Writes the profiles of step f into the run.
void storeProfiles(Run& run, Integer f, Integer m, double C, const Solver* solver, const std::array<double, 3>& start)
{
    const double tiny = kNegligible * std::fabs(C);
    std::vector<Single>* grids[3] = {&run.o, &run.i, &run.r};
    const std::size_t at = static_cast<std::size_t>(f * (m + 1));
    for (int s = 0; s < 3; ++s) {
        Single* out = grids[s]->data() + at;
        if (solver) {
            solver->samples(s, out, tiny);
        } else {
            const Single v = std::fabs(start[s]) < tiny ? Single(0) : toSingle(start[s]);
            std::fill(out, out + m + 1, v);
        }
    }
}

// One series from its inputs, touching nothing shared: safe to run on any
// thread. Profiles are kept when asked for; detail, when given, receives
// the rate constants and fluxes.
Run compute(const Inputs& in, Integer series, Integer n, Integer m, bool profiles, int refinement, Detail* detail)
{
    Run run;
    run.series = series;
    run.C = in.C;
    const std::size_t steps = static_cast<std::size_t>(n + 1);
    run.vt.assign(steps, 0);
    run.vv.assign(steps, 0);
    run.vi.assign(steps, 0);
    if (profiles) {
        const std::size_t size = steps * static_cast<std::size_t>(m + 1);
        run.o.assign(size, 0);
        run.i.assign(size, 0);
        run.r.assign(size, 0);
    }
    if (detail)
        for (std::vector<Single>* a :
             {&detail->kvf, &detail->kvb, &detail->kvf2, &detail->kvb2, &detail->jox, &detail->jox2})
            a->assign(steps, 0);

    // The potential programme: a triangle between lower and upper volts on
    // a 0.00001 grid, turning at the step after reaching a turning potential.
    const Single span = in.upper - in.lower;
    const Single t = in.scan > 0 ? toSingle(static_cast<double>(span) * 2 / static_cast<double>(in.scan)) : 1.0f;
    const Single dt = in.sameTexts ? 0.0f : toSingle(static_cast<double>(t) / static_cast<double>(n));
    run.t = t;
    auto& vt = run.vt;
    auto& vv = run.vv;
    vt[0] = 0;
    vv[0] = in.initial;
    int direction = in.falling ? -1 : 1;
    if (in.sameTexts)
        direction = 0;
    const Integer icase = initialCase(vv[0], in, in.falling);
    run.initialCase = icase;
    const double D = static_cast<double>(in.D);
    const double Dt = static_cast<double>(toSingle(D * static_cast<double>(t)));
    run.h = toSingle(std::sqrt(std::max(0.0, Dt)) * kGridReach / static_cast<double>(m - 1));

    const double C = static_cast<double>(in.C);
    const std::array<double, 3> start = {icase == 0 ? C : 0.0, icase == 1 || icase == 2 ? C : 0.0,
                                         icase == 3 ? C : 0.0};
    if (profiles)
        storeProfiles(run, 0, m, C, nullptr, start);

    if (vv[0] == in.upper && direction == 1)
        direction = -1;
    if (vv[0] == in.lower && direction == -1)
        direction = 1;
    run.stepped = !(vv[0] > in.upper + kStartTolerance || vv[0] < in.lower - kStartTolerance);
    if (!run.stepped) {
        // Not swept: every step holds the start state of this series.
        for (std::size_t f = 1; f < steps; ++f)
            vv[f] = vv[0];
    } else {
        for (std::size_t f = 1; f < steps; ++f) {
            vt[f] = toSingle(round5(static_cast<double>(vt[f - 1] + dt)));
            if (!in.sameTexts) {
                if (vv[f - 1] >= in.upper)
                    direction = -1;
                else if (vv[f - 1] <= in.lower)
                    direction = 1;
            }
            vv[f] = toSingle(round5(direction * 2.0 * static_cast<double>(span) / static_cast<double>(n) +
                                    static_cast<double>(vv[f - 1])));
        }
    }
    if (detail)
        for (std::size_t f = 1; f < steps; ++f) {
            const double E = static_cast<double>(vv[f]);
            detail->kvf[f] = cappedRate(in.first, in.ke1, E, -kAlpha);
            detail->kvb[f] = cappedRate(in.first, in.ke1, E, 1 - kAlpha);
            detail->kvf2[f] = cappedRate(in.second, in.ke2, E, -kAlpha);
            detail->kvb2[f] = cappedRate(in.second, in.ke2, E, 1 - kAlpha);
        }

    // Diffusion needs a positive coefficient, time and sweep; without them
    // the series carries no current.
    const double sweepRate = 2.0 * std::fabs(static_cast<double>(span)) / static_cast<double>(t);
    const double reach = kGridReach * std::sqrt(D * static_cast<double>(t));
    const bool current = run.stepped && (in.first.active || in.second.active) && D > 0 && dt > 0 &&
                         std::isfinite(sweepRate) && sweepRate > 0 && std::isfinite(reach) && reach > 0;
    if (!current) {
        if (profiles)
            for (Integer f = 1; f <= n; ++f)
                storeProfiles(run, f, m, C, nullptr, start);
        return run;
    }
    const Waves waves(in, icase, sweepRate);
    // The shares converted at every step's potential.
    std::vector<std::array<double, 4>> share(steps);
    for (std::size_t f = 0; f < steps; ++f)
        share[f] = waves.shares(static_cast<double>(vv[f]));
    // What the bulk species turns into at the start potential, against the
    // most it turns into anywhere in the sweep: the directions that take
    // the bulk species carry the sweep's current (the others only give
    // back what those formed), so a sweep that never reaches its wave is
    // measured against its own small current.
    auto taken = [icase](const std::array<double, 4>& a) {
        if (icase == 0)
            return a[0];
        if (icase == 3)
            return a[3];
        return std::max(a[1], a[2]);
    };
    const double jump = taken(share[0]);
    double most = 0;
    for (const auto& a : share)
        most = std::max(most, taken(a));
    const bool spike = jump > kStartShare * most;
    // The sweep's own scale, which the tests of the sub-steps below are
    // made against (1 where nothing is converted).
    const double scale = most > 0 ? most : 1.0;
    Solver solver(in, icase, static_cast<double>(dt), sweepRate, reach, std::max(refinement, 1), spike);
    if (!spike)
        solver.startAtRest();
    if (profiles) {
        std::vector<double> distances;
        for (Integer x = 0; x <= m; ++x)
            distances.push_back(static_cast<double>(x) * static_cast<double>(run.h));
        solver.samplesAt(distances);
    }
    const double FA = kFaraday * static_cast<double>(in.A);
    // The steps of the programme in units of its rounding, and whether
    // they are uneven: two in the same direction that differ.
    std::vector<double> programme(steps, 0.0);
    bool uneven = false;
    for (std::size_t f = 1; f < steps; ++f) {
        const double d = std::nearbyint((static_cast<double>(vv[f]) - static_cast<double>(vv[f - 1])) * 1e5);
        programme[f] = std::isfinite(d) ? d : 0.0;
        if (f >= 2 && programme[f] * programme[f - 1] > 0 && programme[f] != programme[f - 1])
            uneven = true;
    }
    int count = 0; // sub-steps of the step before
    // Each couple's current over its transport-limited one, at the last
    // two steps, and its bend over the last step.
    double psiLast[2] = {0, 0}, psiBefore[2] = {0, 0}, bend = 0, largest = 0;
    for (std::size_t f = 1; f < steps; ++f) {
        double change = 0, rootChange = 0;
        for (int k = 0; k < 4; ++k) {
            change += std::fabs(share[f][k] - share[f - 1][k]);
            rootChange += std::fabs(std::sqrt(share[f][k]) - std::sqrt(share[f - 1][k]));
        }
        change = std::max(change, rootChange);
        const int wanted = std::isfinite(change)
                               ? static_cast<int>(std::min(std::ceil(change / kShareStep), double(kMaxSubSteps)))
                               : 1;
        // The current's bend over the step before, as a share of the
        // transport-limited current: a bend of b over one step is followed
        // to kCurrentBend * scale in sqrt(b / (kCurrentBend * scale)) sub-steps.
        const int byCurrent =
            static_cast<int>(std::min(std::ceil(std::sqrt(bend / (kCurrentBend * scale))), double(kMaxSubSteps)));
        // The growth of each couple's current over this step, in e-folds:
        // that of the share its direction follows, where the current will
        // be large enough to count. A current below the largest one so far
        // may be followed less closely: its error (the cube of the growth
        // per sub-step) counts against that one.
        double growth = 0;
        for (int k = 0; k < 2; ++k) {
            const int j = psiLast[k] > 0 ? 2 * k : 2 * k + 1;
            const double g = std::log(share[f][j] / share[f - 1][j]);
            const double next = std::fabs(psiLast[k]) * std::exp(g);
            if (g > 0 && next > kGrowthFloor)
                growth = std::max(growth, g * std::cbrt(next / std::max(next, largest)));
        }
        const int byGrowth = std::isfinite(growth)
                                 ? static_cast<int>(std::min(std::ceil(growth / kGrowthStep), double(kMaxSubSteps)))
                                 : 1;
        const double moved = std::isfinite(change) ? change : 0.0;
        const int zigzag = uneven && moved > kZigzagShare * scale ? 2 : 1;
        if (f >= 2 && programme[f] * programme[f - 1] < 0 && moved > kTurnShare * scale)
            solver.turn();
        // Sub-steps may grow by at most a factor 2 from one step to the
        // next.
        count = roundedCount(std::max({wanted, byCurrent, byGrowth, (count + 1) / 2, zigzag}));
        const std::array<double, 2> r =
            solver.advance(static_cast<double>(vv[f - 1]), static_cast<double>(vv[f]), count * std::max(refinement, 1));
        // mA: F (C/mol) * A (cm2) * rate (mol/L * cm/s) is 1e-3 A.
        run.vi[f] = toSingle(FA * (static_cast<double>(in.first.n) * r[0] + static_cast<double>(in.second.n) * r[1]));
        bend = 0;
        for (int k = 0; k < 2; ++k) {
            const double psi = C != 0 ? r[k] / (std::fabs(C) * waves.transport(k)) : 0.0;
            if (std::isfinite(psi)) {
                bend += std::fabs(psi - 2 * psiLast[k] + psiBefore[k]);
                psiBefore[k] = psiLast[k];
                psiLast[k] = psi;
                largest = std::max(largest, std::fabs(psi));
            }
        }
        if (detail) {
            detail->jox[f] = toSingle(-r[0]);
            detail->jox2[f] = toSingle(-r[1]);
        }
        if (profiles)
            storeProfiles(run, static_cast<Integer>(f), m, C, &solver, start);
    }
    return run;
}

// Puts a run into the model's work arrays, as the last series simulated.
void writeWorkArrays(const Run& run, const Detail& detail, Integer n, Integer m, const Inputs& in)
{
    maxx = in.upper;
    minx = in.lower;
    const std::pair<DynArr1<Single>*, const std::vector<Single>*> steps[] = {
        {&vt, &run.vt},        {&vv, &run.vv},        {&vi, &run.vi},      {&kvf, &detail.kvf},  {&kvb, &detail.kvb},
        {&kvf2, &detail.kvf2}, {&kvb2, &detail.kvb2}, {&jox, &detail.jox}, {&jox2, &detail.jox2}};
    for (const auto& [to, from] : steps) {
        to->redim(n);
        std::copy_n(from->data(), n + 1, to->data());
    }
    // The run's profiles are laid out as the grids: step f, point x at
    // f * (m + 1) + x.
    const std::pair<DynArr2<Single>*, const std::vector<Single>*> grids[] = {
        {&dco, &run.o}, {&dcr, &run.i}, {&dco2, &run.i}, {&dcr2, &run.r}};
    for (const auto& [to, from] : grids) {
        to->redim(n, m);
        std::copy_n(from->data(), (n + 1) * (m + 1), to->data());
    }
}

// Helper threads that wait for work between calls, so that a batch of
// series neither starts threads nor waits for idle ones to end: the
// calling thread takes jobs too, and a helper that wakes late finds none.
class Pool {
  public:
    static Pool& instance()
    {
        static Pool pool;
        return pool;
    }

    // Runs job(0) .. job(count - 1) on this thread and up to threads - 1
    // helpers; returns when every job has run, passing on the first failure.
    void run(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job)
    {
        auto batch = std::make_shared<Batch>();
        batch->job = &job;
        batch->count = count;
        batch->helpers = std::min<std::size_t>(threads > 0 ? threads - 1 : 0, count > 0 ? count - 1 : 0);
        if (batch->helpers > 0) {
            start();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                current_ = batch;
                ++serial_;
            }
            wake_.notify_all();
        }
        batch->work();
        std::unique_lock<std::mutex> lock(batch->mutex);
        batch->done.wait(lock, [&] { return batch->finished == batch->count; });
        if (batch->failure)
            std::rethrow_exception(batch->failure);
    }

    ~Pool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

  private:
    struct Batch {
        const std::function<void(std::size_t)>* job = nullptr;
        std::size_t count = 0, helpers = 0;
        std::atomic<std::size_t> next{0}, joined{0};
        std::mutex mutex;
        std::condition_variable done;
        std::size_t finished = 0;
        std::exception_ptr failure;
        void work()
        {
            for (std::size_t k; (k = next.fetch_add(1)) < count;) {
                std::exception_ptr caught;
                try {
                    (*job)(k);
                } catch (...) {
                    caught = std::current_exception();
                }
                std::lock_guard<std::mutex> lock(mutex);
                if (caught && !failure)
                    failure = caught;
                if (++finished == count)
                    done.notify_all();
            }
        }
    };

    void start()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!threads_.empty())
            return;
        const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
        for (unsigned k = 0; k < std::max(helpers, 1u); ++k)
            threads_.emplace_back([this] { serve(); });
    }

    void serve()
    {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || serial_ != seen; });
            if (stop_)
                return;
            seen = serial_;
            std::shared_ptr<Batch> batch = current_;
            lock.unlock();
            if (batch && batch->joined.fetch_add(1) < batch->helpers)
                batch->work();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Batch> current_;
    std::uint64_t serial_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

unsigned defaultThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// The series drawn in the current view: 1..no, or no2 alone in the
// concentration view.
std::vector<Integer> drawnSeries()
{
    std::vector<Integer> out;
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (icyclic != 2 || s == no2)
            out.push_back(s);
    return out;
}

// Simulates the given series, concurrently when there are several, and
// leaves the last of them in the work arrays.
std::vector<Run> simulateMany(const std::vector<Integer>& series, bool profiles, unsigned threads)
{
    const Integer n = timeSteps();
    const Integer m = profilePoints();
    std::vector<Inputs> inputs;
    for (Integer s : series)
        inputs.push_back(readInputs(s));
    std::vector<Run> runs(series.size());
    Detail detail;
    // The last series fills the work arrays, so it keeps its profiles.
    Pool::instance().run(series.size(), threads, [&](std::size_t k) {
        const bool last = k + 1 == series.size();
        runs[k] = compute(inputs[k], series[k], n, m, profiles || last, 1, last ? &detail : nullptr);
    });
    if (!runs.empty()) {
        writeWorkArrays(runs.back(), detail, n, m, inputs.back());
        if (!profiles) {
            runs.back().o = {};
            runs.back().i = {};
            runs.back().r = {};
        }
    }
    return runs;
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

Run simulateSeries(Integer s, bool keepProfiles, int refinement)
{
    const Integer n = timeSteps();
    const Integer m = profilePoints();
    const Inputs in = readInputs(s);
    Detail detail;
    Run run = compute(in, s, n, m, true, refinement, &detail);
    writeWorkArrays(run, detail, n, m, in);
    if (!keepProfiles) {
        run.o = {};
        run.i = {};
        run.r = {};
    }
    return run;
}

Result simulate(unsigned threads)
{
    trace(QStringLiteral("Module1.displaycyclic"));
    Result r;
    r.n = timeSteps();
    r.m = profilePoints();
    r.runs = simulateMany(drawnSeries(), icyclic == 2, threads == 0 ? defaultThreads() : threads);
    return r;
}

namespace {

// The kept result, and the texts each of its runs was simulated from.
struct Kept {
    Result result;
    std::vector<QStringList> keys; // per run
    QStringList settings;          // no, no2, icyclic, ires
    bool valid = false;
    std::uint64_t generation = 0;
};

Kept& kept()
{
    static Kept k;
    return k;
}

QStringList seriesKey(Integer s)
{
    QStringList key;
    for (int k = 1; k <= 16; ++k)
        key << Module1::cyclic(k, s);
    return key;
}

} // namespace

const Result& result()
{
    Kept& k = kept();
    const QStringList settings{str(seriesCount()), str(no2), str(icyclic), str(std::clamp<Integer>(ires, 0, 4))};
    const std::vector<Integer> series = drawnSeries();
    std::vector<QStringList> keys;
    for (Integer s : series)
        keys.push_back(seriesKey(s));
    const bool sameShape = k.valid && k.settings == settings && k.result.runs.size() == series.size();
    // Only the series whose texts changed are simulated again; with the
    // same steps, points and view every other run is still right.
    std::vector<Integer> changed;
    for (std::size_t j = 0; j < series.size(); ++j)
        if (!sameShape || k.keys[j] != keys[j])
            changed.push_back(series[j]);
    if (k.valid && changed.empty() && sameShape)
        return k.result;
    trace(QStringLiteral("Module1.displaycyclic"));
    std::vector<Run> fresh = simulateMany(changed, icyclic == 2, defaultThreads());
    if (!sameShape) {
        k.result = Result{};
        k.result.n = timeSteps();
        k.result.m = profilePoints();
        k.result.runs = std::move(fresh);
    } else {
        std::size_t next = 0;
        for (std::size_t j = 0; j < series.size(); ++j)
            if (k.keys[j] != keys[j])
                k.result.runs[j] = std::move(fresh[next++]);
    }
    k.keys = std::move(keys);
    k.settings = settings;
    k.valid = true;
    k.result.generation = ++k.generation;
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
