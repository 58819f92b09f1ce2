// A clean model with the start-up values of the voltammetry parameters, the
// four vanadium examples as typed texts, and a peak finder.
#pragma once

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "../plot/plotfixture.h"
#include "model/module1.h"
#include "model/voltammetry.h"

namespace cyclictest {

using namespace Module1;

// Texts 1..16 of a series, in the table's column order.
struct Texts {
    QString E1, n1, E2, n2, C, A, D, ke1, kc1, ke2, kc2, scan, initial, upper, lower, direction;
};

inline Texts defaults()
{
    return {"", "1", "", "", "0.01", "0.0314", "0.00001", "1", "0", "1", "0", "0.1", "", "", "", "rising"};
}

// One reversible couple, E0 0 V, swept down from 0.5 V to -0.5 V.
inline Texts oneCouple()
{
    Texts t = defaults();
    t.E1 = "0";
    t.initial = "0.5";
    t.upper = "0.5";
    t.lower = "-0.5";
    t.direction = "falling";
    return t;
}

// The vanadium examples 1..4 (V+2 rising, VO+2 falling, V+3 rising, V+3 falling).
inline Texts example(int k)
{
    Texts t = defaults();
    t.E1 = ".337";
    t.n1 = "1";
    t.E2 = "-.255";
    t.n2 = "1";
    t.upper = "1";
    t.lower = "-1";
    const char* initial[] = {"-0.7", "0.7", "0", "0"};
    t.initial = initial[k - 1];
    t.direction = (k == 2 || k == 4) ? "falling" : "rising";
    return t;
}

inline void put(Integer s, const Texts& t)
{
    const QString* v[] = {&t.E1,  &t.n1,  &t.E2,  &t.n2,   &t.C,       &t.A,     &t.D,     &t.ke1,
                          &t.kc1, &t.ke2, &t.kc2, &t.scan, &t.initial, &t.upper, &t.lower, &t.direction};
    for (int k = 1; k <= 16; ++k)
        Module1::cyclic(k, s) = *v[k - 1];
}

struct Peak {
    double mA = 0;
    double volts = 0;
};

// Peaks in sweep order: samples that are the extreme of their +-6
// neighbours and at least a fifth of the largest current, refined by the
// parabola through the sample and its two neighbours.
inline std::vector<Peak> peaks(const voltammetry::Run& run)
{
    const auto& i = run.vi;
    const auto& v = run.vv;
    const int n = static_cast<int>(i.size()) - 1;
    double biggest = 0;
    for (float x : i)
        biggest = std::max(biggest, std::fabs(static_cast<double>(x)));
    std::vector<Peak> out;
    for (int f = 7; f <= n - 7; ++f) {
        const double y = i[f];
        if (std::fabs(y) < 0.2 * biggest)
            continue;
        bool extreme = true;
        for (int d = -6; d <= 6 && extreme; ++d)
            if (d != 0)
                extreme = y > 0 ? y > i[f + d] : y < i[f + d];
        if (!extreme)
            continue;
        const double ym = i[f - 1], yp = i[f + 1];
        const double denom = ym - 2 * y + yp;
        const double s = denom != 0 ? 0.5 * (ym - yp) / denom : 0;
        out.push_back({y - 0.25 * (ym - yp) * s, v[f] + s * 0.5 * (v[f + 1] - v[f - 1])});
    }
    return out;
}

// The same peaks, each read from the quartic through the five samples
// around its extreme sample: the curve between samples, not the parabola
// of three, so that a peak is read to a few hundredths of a percent and a
// tenth of a millivolt at the default resolution.
inline std::vector<Peak> finePeaks(const voltammetry::Run& run)
{
    const auto& i = run.vi;
    const auto& v = run.vv;
    std::vector<Peak> out;
    for (const Peak& coarse : peaks(run)) {
        const bool up = coarse.mA > 0;
        // The extreme sample the coarse peak was read from.
        std::size_t f = 0;
        double nearest = HUGE_VAL;
        for (std::size_t k = 2; k + 2 < i.size(); ++k) {
            const bool extreme = up ? i[k] >= i[k - 1] && i[k] >= i[k + 1] : i[k] <= i[k - 1] && i[k] <= i[k + 1];
            if (extreme && (i[k] > 0) == up && std::fabs(v[k] - coarse.volts) < nearest) {
                nearest = std::fabs(v[k] - coarse.volts);
                f = k;
            }
        }
        if (f == 0)
            continue;
        auto at = [&](double t) {
            double sum = 0;
            for (int a = -2; a <= 2; ++a) {
                double w = 1;
                for (int b = -2; b <= 2; ++b)
                    if (b != a)
                        w *= (t - b) / (a - b);
                sum += w * i[f + a];
            }
            return up ? sum : -sum;
        };
        double lo = -1, hi = 1; // the extreme lies within a sample of f
        for (int k = 0; k < 100; ++k) {
            const double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
            (at(a) < at(b) ? lo : hi) = at(a) < at(b) ? a : b;
        }
        const double t = 0.5 * (lo + hi);
        out.push_back({up ? at(t) : -at(t), v[f] + t * 0.5 * (v[f + 1] - v[f - 1])});
    }
    return out;
}

class CyclicTest : public plottest::PlotTest {
  protected:
    void SetUp() override
    {
        plottest::PlotTest::SetUp();
        itype = 36;
        IUPAC = 1;
        icyclic = 0;
        voltammetry::forget();
    }
    voltammetry::Run simulate(const Texts& t, int refinement = 1)
    {
        put(1, t);
        no = no2 = 1;
        return voltammetry::simulateSeries(1, false, refinement);
    }
};

} // namespace cyclictest
