// Speed of a whole precipitation-titration paint: plot types 23 and 24 with
// their examples computed and drawn into a 1024 x 768 picture, at the
// default resolution and at the finest. Targets: type 24 under 3 ms at the
// default resolution and under 5 ms at the finest.
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/paint.h"
#include "model/module1.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// 0.1 M Ag+ with 0.1 M Cl- (log Ks -9.7) for 23; Ag+ with I- (log Ks
// -16.08) stacked for 24; both curves drawn.
void setUp(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    ianalyte = 1;
    ititrant = 1;
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, type == 23 ? -9.7 : -16.08));
    C(1) = 0.1f;
    B(1) = 0.1f;
    mL(1) = 50;
    mytitle(4) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
}

void paintPrecipitation(benchmark::State& state)
{
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    // Type 24 rewrites the model as it draws: every paint starts alike.
    benchpaint::timePaints(state, display20, [&] { setUp(type, resolution); });
}

} // namespace

BENCHMARK(paintPrecipitation)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{23, 24}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
