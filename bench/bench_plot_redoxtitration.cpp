// Speed of a whole redox titration paint: types 33 and 34 (V+2 by MnO4-)
// and the nine stacked curves of 40 (U+4 by Ce+4), computed and drawn into
// a 1024 x 768 picture at the default resolution and at the finest.
// Targets: under 4 ms at the default resolution, under 8 ms at the finest.
// The stacked curves over the widest range typed potentials can give
// (-100 to 100 V) at the finest resolution: under 100 ms, as every paint.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/paint.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

void row(Integer r, Single electrons, Single hplus, Single potential)
{
    ER(0, r, 1) = potential;
    ER(1, r, 1) = electrons;
    ER(2, r, 1) = hplus;
}

// The model as the redox titration window stores its examples 2 and 3.
void setUp(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    imL = 1;
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    C(1) = B(1) = 0.1f;
    mL(1) = 50;
    if (type == 40) {
        row(1, 2, 4, 0.334f);
        row(4, 1, 0, 1.44f);
        nK(1) = nK2(1) = 1;
        return;
    }
    row(1, 1, 0, -0.255f);
    row(2, 1, 2, 0.337f);
    row(3, 1, 2, 1.001f);
    row(4, 5, 8, 1.507f);
    nK(1) = 3;
    nK2(1) = 1;
    const char* names[] = {"V+2", "V+3", "VO+2", "VO2+", "Mn+2", "MnO4-"};
    for (Integer k = 0; k < 6; ++k)
        speciesname(k, 1) = QString::fromLatin1(names[k]);
}

void paintRedoxTitration(benchmark::State& state)
{
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    // Type 40 rewrites the model as it draws: every paint starts alike.
    benchpaint::timePaints(state, display30, [&] { setUp(type, resolution); });
}

// Stacked titration whose typed potentials are far beyond any chemistry:
// the range runs to its limits, -100 to 100 V.
void setUpWidestRange()
{
    benchpaint::plotSettings(40, 4);
    imL = 0;
    C(1) = 5;
    B(1) = 0.5f;
    mL(1) = 1000;
    ref(1) = 100;
    row(1, 3, 0, -1e30f);
    row(2, 1, 1000, 1000);
    row(3, 100, 1e30f, 3);
    row(4, 2, 3, 3e38f);
    row(5, 1e6f, 1e6f, 1e-30f);
    row(6, 0.001f, 1, 2);
    nK(1) = nK2(1) = 3;
}

void paintRedoxTitrationWidestRange(benchmark::State& state)
{
    setUpWidestRange();
    benchpaint::timePaints(state, display30, setUpWidestRange);
}

} // namespace

BENCHMARK(paintRedoxTitrationWidestRange)->Unit(benchmark::kMillisecond);

BENCHMARK(paintRedoxTitration)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{33, 34, 40}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
