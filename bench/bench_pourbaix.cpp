// Speed of a whole Pourbaix paint (plot type 39): the iron diagram from -2
// to 2 V computed and drawn into a 1024 x 768 picture. Targets: under 4 ms
// at the default resolution, under 8 ms at the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/paint.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// The iron rows as the window stores them: E°, electrons, H+.
void ironModel(Integer resolution)
{
    benchpaint::plotSettings(39, resolution);
    const char* names[] = {"Fe(s)", "Fe+2", "Fe+3", "Fe(OH)2(s)", "Fe(OH)3(s)", "FeO4-2", "", "", "H+", "H2O"};
    for (int i = 0; i <= 9; ++i)
        speciesname(i, 1) = QString::fromLatin1(names[i]);
    const float rows[5][3] = {
        {-0.44f, -2, 0}, {-0.0363f, -3, 0}, {-0.049f, -2, -2}, {0.0547f, -3, -3}, {1.08f, -6, -8}};
    for (int r = 1; r <= 5; ++r)
        for (int kind = 0; kind < 3; ++kind)
            EH(kind, r, 1) = rows[r - 1][kind];
    nK(1) = 5;
    maxy = 2;
    miny = -2;
}

void BM_PourbaixPlot(benchmark::State& state)
{
    ironModel(state.range(0));
    // The paint writes the range back: every round starts alike.
    benchpaint::timePaints(state, display30, [] {
        maxy = 2;
        miny = -2;
    });
}

} // namespace

BENCHMARK(BM_PourbaixPlot)->Arg(1)->Arg(4)->ArgName("ires")->Unit(benchmark::kMillisecond);
