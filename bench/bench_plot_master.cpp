// Speed of a whole master-ion paint: plot types 21, 22 and 26 computed and
// drawn into a 1024 x 768 picture with the silver chloride example, at the
// default resolution and at the finest. Targets: under 4 ms at the default
// resolution, under 8 ms at the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/application.h"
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
    resetModel();
    Ksparsed.fill(0);
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = resolution;
    no = 1;
    no2 = 1;
    itype = type;
    for (Integer k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv(static_cast<int>(k) * 22, 255, 200);
    symbol_minus = QString(QChar(0x2212));
    targetGeometry(1024, 768);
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
    ensureApplication();
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    QImage picture(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(textfontsize));
        display20(g);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel(resolution == 1 ? "default resolution" : "finest resolution");
}

} // namespace

BENCHMARK(paintMasterIon)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{21, 22, 26}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
