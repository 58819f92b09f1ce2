// Speed of a whole master-ion paint: plot types 21, 22 and 26 computed and
// drawn into a 1024 x 768 picture with the silver chloride example, at the
// default resolution and at the finest. Targets: under 4 ms at the default
// resolution, under 8 ms at the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/paint.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/masterion.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// The start-up plot settings with the example stored as series 1, solved
// for pCl as Apply does.
void setUp(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    Ksparsed.fill(0);
    symbol_minus = QString(QChar(0x2212));
    Kslog(1) = 1;
    const char* rows[6][4] = {{"1", "Ag+", "-9.7", "-1"},    {"1", "AgCl(aq)", "-6.4", "0"},
                              {"1", "AgCl2-", "-4.4", "1"},  {"1", "AgCl3-2", "-3.4", "2"},
                              {"1", "AgCl4-3", "-3.7", "3"}, {"0", "K+", "-2", "0"}};
    MasterForm form;
    for (int r = 0; r < 6; ++r)
        form.rows[r] = {rows[r][0], rows[r][1], rows[r][2], rows[r][3], QString()};
    form.masterion = QStringLiteral("Cl-");
    form.chosen = QStringLiteral("2");
    name(2) = QStringLiteral("AgCl(s) with 0.01 M K+");
    mytitle(2) = name(2);
    storeMasterSeries(1, form);
    recomputeMasterIon();
}

void paintMasterIon(benchmark::State& state)
{
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    benchpaint::timePaints(state, display20);
}

} // namespace

BENCHMARK(paintMasterIon)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{21, 22, 26}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
