// A reference for the voltammetry of one couple without a following step,
// worked independently of the simulation: no distance grid at all, but the
// integral equation of semi-infinite planar diffusion (Nicholson & Shain,
// Anal. Chem. 36 (1964) 706; Bard & Faulkner, Electrochemical Methods, 2nd
// ed., section 6.2):
//     O(0, t) = O* - I(t),  R(0, t) = R* + I(t),
//     I(t) = 1/sqrt(pi D) * integral from 0 to t of r(s) / sqrt(t - s) ds,
//     r = kf O(0, t) - kb R(0, t),
// with r, the reduction rate, taken linear between nodes and the integral
// done exactly for such a rate (product integration). After the start and
// after every turn, where the rate bends like the root of the time since,
// the nodes grade from a ten-billionth of a step by a hundredth of the time
// since; elsewhere they split every step of the programme evenly. Two
// solves, the second with the even sub-steps halved, extrapolated for
// second order, give the converged curve: within 0.004 % of the largest
// current of one with sixteen times the even sub-steps, and at a step of
// the potential within 1e-5 of its closed form, exp(H^2 t) erfc(H sqrt(t)).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace cyclictest {

struct ReferenceCouple {
    double E0 = 0;                       // V
    double n = 1;                        // electrons
    double ke = 1;                       // cm/s
    double D = 1e-5;                     // cm2/s
    double O = 0.01;                     // bulk oxidised form, mol/L
    double R = 0;                        // bulk reduced form, mol/L
    double FA = 96485 * 0.0314;          // F times the area, so that n FA r is the current in mA
    double RT_F = 8.31451 * 293 / 96485; // V
};

namespace reference {

// The rate r (mol/L * cm/s) at the programme's nodes, the potential linear
// between vv[f] at f * dt; `split` even sub-steps per step, graded ones
// after the start and after each turn.
inline std::vector<double> rates(const ReferenceCouple& c, const std::vector<float>& vv, double dt, int split,
                                 double growth)
{
    const std::size_t steps = vv.size() - 1;
    std::vector<double> t{0}, E{vv[0]};
    std::vector<std::size_t> at{0}; // node of each programme step
    double event = 0;               // the start or the last turn, s
    for (std::size_t f = 1; f <= steps; ++f) {
        const double from = (f - 1) * dt, to = f * dt;
        if (f >= 2 && (vv[f] - vv[f - 1]) * (vv[f - 1] - vv[f - 2]) < 0)
            event = from;
        const double even = dt / split;
        double now = from;
        while (to - now > 1e-9 * even) {
            double tau = std::min(even, std::max(1e-10 * dt, growth * (now - event)));
            if (to - now < 1.5 * tau)
                tau = to - now;
            now = to - now - tau < 1e-9 * even ? to : now + tau;
            t.push_back(now);
            E.push_back(vv[f - 1] + (vv[f] - vv[f - 1]) * (now - from) / dt);
        }
        at.push_back(t.size() - 1);
    }
    const double scale = 1 / std::sqrt(M_PI * c.D);
    std::vector<double> r(t.size(), 0.0);
    auto kinetics = [&](double volts, double& f, double& b, double& inverse) {
        const double x = c.n * (volts - c.E0) / c.RT_F;
        const double top = std::max(-0.5 * x, 0.5 * x);
        f = std::exp(-0.5 * x - top);
        b = std::exp(0.5 * x - top);
        inverse = std::exp(-top) / c.ke;
    };
    {
        double f, b, inverse;
        kinetics(E[0], f, b, inverse);
        r[0] = (f * c.O - b * c.R) / inverse;
    }
    for (std::size_t i = 1; i < t.size(); ++i) {
        // The history: every interval before the last, exactly for a rate
        // linear on it, and the last one's known end.
        double history = 0;
        const double ti = t[i];
        double sb = std::sqrt(ti - t[0]);
        for (std::size_t j = 0; j + 1 < i; ++j) {
            const double sa = std::sqrt(ti - t[j + 1]);
            const double h = t[j + 1] - t[j], w = 1 / (sa + sb);
            history += h * w * ((1 + sa * w) * r[j] + (1 + sb * w) * r[j + 1]);
            sb = sa;
        }
        const double h = ti - t[i - 1];
        history = 2.0 / 3.0 * (history + std::sqrt(h) * r[i - 1]);
        const double own = 4.0 / 3.0 * std::sqrt(h) * scale;
        double f, b, inverse;
        kinetics(E[i], f, b, inverse);
        r[i] = (f * c.O - b * c.R - (f + b) * scale * history) / (inverse + (f + b) * own);
    }
    std::vector<double> out(steps + 1);
    for (std::size_t f = 0; f <= steps; ++f)
        out[f] = r[at[f]];
    return out;
}

} // namespace reference

// The converged current (mA, reduction positive) at every step of the
// programme vv (steps dt apart); element 0 is the start's.
inline std::vector<double> referenceCurrents(const ReferenceCouple& c, const std::vector<float>& vv, double dt,
                                             int split = 4)
{
    const std::vector<double> coarse = reference::rates(c, vv, dt, split, 0.01);
    const std::vector<double> fine = reference::rates(c, vv, dt, 2 * split, 0.01);
    std::vector<double> out(vv.size());
    for (std::size_t f = 0; f < vv.size(); ++f)
        out[f] = c.n * c.FA * (4 * fine[f] - coarse[f]) / 3;
    return out;
}

} // namespace cyclictest
