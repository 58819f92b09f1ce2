// Speed of a whole metal-ligand paint: plot types 11 to 14 and 19 computed
// and drawn into a 1024 x 768 picture, at the default resolution and at
// the finest. Targets: under 4 ms at the default resolution, under 8 ms at
// the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <initializer_list>

#include "bench/paint.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

void complexes(Integer s, std::initializer_list<double> logK, Single metal, Single ligand)
{
    Integer j = 0;
    for (double k : logK)
        Kf(++j, s) = std::pow(10.0, k);
    nK(s) = j;
    CM(s) = metal;
    CL(s) = ligand;
    aN(s) = 1;
    F0prime(s) = 1;
    mL(s) = 50;
    chargeM(s) = 2;
}

// The start-up plot settings with one worked series: Cu2+/NH3 for the
// plots against pL, Co2+/EDTA for the titrations.
void setUp(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    symbol_delta = QString(QChar(0x03B4));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    for (Integer s = 0; s <= 20; ++s)
        F0prime(s) = 1;
    if (type == 13 || type == 19)
        complexes(1, {16.45}, 0.1f, 0.1f);
    else
        complexes(1, {4.04, 3.43, 2.80, 1.48}, 0.01f, 0.1f);
    mytitle(1) = QStringLiteral("Cu+2 / NH3");
}

void paintMetalLigand(benchmark::State& state)
{
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    // Type 19 rewrites the model as it draws: every paint starts alike.
    benchpaint::timePaints(state, display10, [&] { setUp(type, resolution); });
}

} // namespace

BENCHMARK(paintMetalLigand)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{11, 12, 13, 14, 19}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
