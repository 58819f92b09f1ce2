// Speed of the cyclic voltammetry simulation (one series, run whenever its
// inputs change; the widest span at one to three electrons; starts and
// turns on a wave, whose first sub-steps are short), of drawing
// type 36 from a kept result into a 1024 x 768 picture (every repaint and
// slider move), and of twenty series from changed inputs to a painted plot.
#include <benchmark/benchmark.h>

#include "bench/paint.h"
#include "model/module1.h"
#include "model/voltammetry.h"
#include "plot/cyclic.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// The vanadium example k (1..4) as series s; kc1 "10000" for k = 5.
void vanadium(Integer s, int k)
{
    const char* initial[] = {"-0.7", "0.7", "0", "0", "0.7"};
    const char* texts[] = {
        ".337", "1", "-.255", "1",   "0.01",         "0.0314", "0.00001", "1",
        "0",    "1", "0",     "0.1", initial[k - 1], "1",      "-1",      (k == 2 || k == 4) ? "falling" : "rising"};
    for (int c = 1; c <= 16; ++c)
        cyclic(c, s) = QString::fromLatin1(texts[c - 1]);
    if (k == 5)
        cyclic(9, s) = QStringLiteral("10000");
}

void model(Integer resolution)
{
    benchpaint::plotSettings(36, resolution);
    IUPAC = 1;
    no = 4;
    for (Integer s = 1; s <= 4; ++s)
        vanadium(s, static_cast<int>(s));
    voltammetry::forget();
}

// One series at the default resolution: examples 1 to 4, and 5 (kc1 10000).
void BM_CyclicSimulateSeries(benchmark::State& state)
{
    model(1);
    vanadium(1, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
}

// The widest span the window accepts (upper 2, lower -2.5 V) with n
// electrons in both couples: example 1, and the most costly input found
// (both rates too large to hold: the grid is at its most points).
void BM_CyclicSimulateWidestSpan(benchmark::State& state)
{
    model(1);
    vanadium(1, 1);
    const QString n = QString::number(state.range(0));
    cyclic(2, 1) = cyclic(4, 1) = n;
    cyclic(14, 1) = QStringLiteral("2");
    cyclic(15, 1) = QStringLiteral("-2.5");
    if (state.range(1) == 1)
        for (int c : {8, 9, 10, 11})
            cyclic(c, 1) = QStringLiteral("1e39");
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
    state.SetLabel(state.range(1) == 1 ? "ke, kc 1e39" : "example 1");
}

// The costliest input found by a sweep over electrons (1-3 in either
// couple), rate constants (ke 1e-5 to 1e39, kc 0 to 1e39), scan rates
// (1e-4 to 1e6 V/s) and directions over the widest span: slow transfers
// with fast decays at 0.1 mV/s, n 3 and 1; started at the lower end
// rising (0), falling (1, the sweep turns upwards at once), and at the
// upper end falling (2).
void BM_CyclicSimulateCostliest(benchmark::State& state)
{
    model(1);
    const char* texts[] = {"0.5",   "3",     "-1.5",  "1",      "0.01", "0.0314", "0.00001", "0.001",
                           "10000", "0.001", "10000", "0.0001", "-2.5", "2",      "-2.5",    "rising"};
    for (int c = 1; c <= 16; ++c)
        cyclic(c, 1) = QString::fromLatin1(texts[c - 1]);
    if (state.range(0) >= 1)
        cyclic(16, 1) = QStringLiteral("falling");
    if (state.range(0) == 2)
        cyclic(13, 1) = QStringLiteral("2");
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
}

// Fast following decays at several electrons: one couple, n 3, ke 1e6,
// kc 1e4 at 0.1 V/s from 0.5 to -1 V (0); example 1 with three electrons
// in both couples and both kc 7.4e5 at 1.86 mV/s (1); the same over the
// widest span with ke 1 (2).
void BM_CyclicSimulateFastDecay(benchmark::State& state)
{
    model(1);
    vanadium(1, 1);
    switch (state.range(0)) {
    case 0: {
        const char* texts[] = {"0",   "3", "",  "",    "0.01", "0.0314", "0.00001", "1e6",
                               "1e4", "1", "0", "0.1", "0.5",  "0.5",    "-1",      "falling"};
        for (int c = 1; c <= 16; ++c)
            cyclic(c, 1) = QString::fromLatin1(texts[c - 1]);
        break;
    }
    case 2:
        cyclic(8, 1) = cyclic(10, 1) = QStringLiteral("1");
        cyclic(14, 1) = QStringLiteral("2");
        cyclic(15, 1) = QStringLiteral("-2.5");
        [[fallthrough]];
    default:
        cyclic(2, 1) = cyclic(4, 1) = QStringLiteral("3");
        cyclic(9, 1) = cyclic(11, 1) = QStringLiteral("740000");
        cyclic(12, 1) = QStringLiteral("0.00186");
        break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
}

// Starts on a wave: one couple (E0 0 V, ke 1 cm/s) swept at 0.1 V/s from
// 0.1 V up between -0.5 and 0.5 V (0), and sweeps of 0.06 mV (1) and 60 mV
// (2) about E0 started on it, where the start converts half the bulk at
// once; and a start before the wave, from -0.25 V up and turned at -0.1 V
// (3), whose start is a spike against the sweep's own small current.
void BM_CyclicSimulateStart(benchmark::State& state)
{
    model(1);
    const bool narrow = state.range(0) == 1, onE0 = state.range(0) == 2, before = state.range(0) == 3;
    const char* texts[] = {"0", "1", "",  "",    "0.01", "0.0314", "0.00001", "1",
                           "0", "1", "0", "0.1", "0.1",  "0.5",    "-0.5",    "rising"};
    for (int c = 1; c <= 16; ++c)
        cyclic(c, 1) = QString::fromLatin1(texts[c - 1]);
    if (narrow) {
        cyclic(13, 1) = cyclic(14, 1) = QStringLiteral("0.00003");
        cyclic(15, 1) = QStringLiteral("-0.00003");
        cyclic(16, 1) = QStringLiteral("falling");
    }
    if (onE0) {
        cyclic(13, 1) = QStringLiteral("0");
        cyclic(14, 1) = QStringLiteral("0.03");
        cyclic(15, 1) = QStringLiteral("-0.03");
        cyclic(16, 1) = QStringLiteral("falling");
    }
    if (before) {
        cyclic(13, 1) = cyclic(15, 1) = QStringLiteral("-0.25");
        cyclic(14, 1) = QStringLiteral("-0.1");
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
    state.SetLabel(narrow   ? "0.06 mV about E0"
                   : onE0   ? "60 mV about E0, from E0"
                   : before ? "from -0.25 V, turned at -0.1 V before the wave"
                            : "0.1 V above E0");
}

// Turns on a wave: one couple (E0 0 V, ke 1 cm/s) swept at 0.1 V/s from
// 0.5 V down to -0.03 V, at the cathodic peak (0), and to -0.055 V (1),
// where a step of the programme (2.775 mV) ends in half of its 0.00001 V
// rounding, so that its steps differ unevenly; and a three-electron couple
// (E0 0.191 V, ke 0.119 cm/s) swept at 0.135 V/s up from -0.7938 V and
// turned on its rising foot at 0.1625 V, where the current grows
// several-fold per step (2).
void BM_CyclicSimulateTurn(benchmark::State& state)
{
    model(1);
    const bool uneven = state.range(0) == 1, foot = state.range(0) == 2;
    const char* texts[] = {"0", "1", "",  "",    "0.01", "0.0314", "0.00001", "1",
                           "0", "1", "0", "0.1", "0.5",  "0.5",    "-0.03",   "falling"};
    for (int c = 1; c <= 16; ++c)
        cyclic(c, 1) = QString::fromLatin1(texts[c - 1]);
    if (uneven)
        cyclic(15, 1) = QStringLiteral("-0.055");
    if (foot) {
        const char* steep[] = {"0.191", "3", "0.119", "0.135", "-0.7938", "0.1625", "-0.7938", "rising"};
        const int columns[] = {1, 2, 8, 12, 13, 14, 15, 16};
        for (int k = 0; k < 8; ++k)
            cyclic(columns[k], 1) = QString::fromLatin1(steep[k]);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulateSeries(1, false).vi.data());
    state.SetLabel(foot ? "n 3, on the rising foot" : uneven ? "at -0.055 V, uneven steps" : "at -0.03 V");
}

// Twenty series: the four examples, each also with slower transfers,
// decays, another scan rate and two electrons.
void twenty()
{
    model(1);
    no = 20;
    for (Integer s = 1; s <= 20; ++s) {
        vanadium(s, static_cast<int>((s - 1) % 4 + 1));
        switch ((s - 1) / 4) {
        case 1:
            cyclic(8, s) = QStringLiteral("0.005");
            break;
        case 2:
            cyclic(9, s) = QStringLiteral("10");
            break;
        case 3:
            cyclic(12, s) = QStringLiteral("1");
            break;
        case 4:
            cyclic(2, s) = QStringLiteral("2");
            break;
        default:
            break;
        }
    }
    voltammetry::forget();
}

// Simulating the twenty on one thread (1) or on all processors (0).
void BM_CyclicSimulateTwenty(benchmark::State& state)
{
    twenty();
    for (auto _ : state)
        benchmark::DoNotOptimize(voltammetry::simulate(static_cast<unsigned>(state.range(0))).runs.data());
}

// From changed inputs to a painted voltammogram of the twenty (cold: every
// series simulated again, as after a change of resolution), and a repaint
// from the kept result (cached).
void BM_CyclicTwentySeriesPainted(benchmark::State& state)
{
    twenty();
    icyclic = 0;
    const bool cold = state.range(0) == 1;
    if (!cold)
        voltammetry::result();
    // Cold: the simulation is forgotten inside the timed paint, so that
    // the paint simulates every series again.
    benchpaint::timePaints(state, cold ? +[](Graphics& g) {
        voltammetry::forget();
        display30(g);
    } : display30);
    state.SetLabel(cold ? "cold" : "cached");
}

// Type 36 from the kept result of the four examples: view 0, 1 or 2.
void BM_CyclicDraw(benchmark::State& state)
{
    model(state.range(1));
    icyclic = state.range(0);
    voltammetry::result(); // simulated once, before the timing
    benchpaint::timePaints(state, display30);
}

} // namespace

BENCHMARK(BM_CyclicSimulateSeries)->DenseRange(1, 5, 1)->ArgName("example")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateWidestSpan)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"n", "fastest"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateCostliest)->DenseRange(0, 2, 1)->ArgName("start")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateFastDecay)->DenseRange(0, 2, 1)->ArgName("case")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateStart)->DenseRange(0, 3, 1)->ArgName("narrow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateTurn)->DenseRange(0, 2, 1)->ArgName("uneven")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CyclicSimulateTwenty)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_CyclicTwentySeriesPainted)->Arg(1)->Arg(0)->ArgName("cold")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CyclicDraw)->ArgsProduct({{0, 1, 2}, {1, 4}})->ArgNames({"view", "ires"})->Unit(benchmark::kMillisecond);
