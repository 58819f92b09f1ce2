// Speed of a whole redraw of each acid-base plot type into a 1024 x 768
// picture, at the default and the finest plotting resolution: a redraw runs
// on every keystroke and resize and must never be felt.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/benchmodel.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

void BM_AcidBasePlot(benchmark::State& state)
{
    const Integer type = state.range(0);
    benchmodel::exampleModel(type, state.range(1));
    benchpaint::timePaints(state, display);
    setCanvasSizeSource({});
}

} // namespace

// Types 1 to 10 at resolution 1 (the default, 8 points per pH unit) and 4
// (the finest, 20 points per pH unit).
BENCHMARK(BM_AcidBasePlot)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 4}})
    ->ArgNames({"type", "ires"})
    ->Unit(benchmark::kMillisecond);
