// Speed of the cyclic voltammetry simulation (one series, run whenever its
// inputs change) and of drawing type 36 from a kept result into a 1024 x 768
// picture (every repaint and slider move).
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/paint.h"
#include "model/module1.h"
#include "model/voltammetry.h"
#include "platform/paintergraphics.h"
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
BENCHMARK(BM_CyclicDraw)->ArgsProduct({{0, 1, 2}, {1, 4}})->ArgNames({"view", "ires"})->Unit(benchmark::kMillisecond);
