// Speed of a whole precipitation-titration paint: plot types 23 and 24 with
// their examples computed and drawn into a 1024 x 768 picture, at the
// default resolution and at the finest. Targets: under 4 ms at the default
// resolution, under 8 ms at the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/application.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// 0.1 M Ag+ with 0.1 M Cl- (log Ks -9.7) for 23; Ag+ with I- (log Ks
// -16.08) stacked for 24; both curves drawn.
void setUp(Integer type, Integer resolution)
{
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = resolution;
    no = 1;
    no2 = 1;
    itype = type;
    ianalyte = 1;
    ititrant = 1;
    for (Integer k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv(static_cast<int>(k) * 22, 255, 200);
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    targetGeometry(1024, 768);
    Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, type == 23 ? -9.7 : -16.08));
    C(1) = 0.1f;
    B(1) = 0.1f;
    mL(1) = 50;
    mytitle(4) = QStringLiteral("0.1 M Ag+ titrated with 0.1 M Cl-");
}

void paintPrecipitation(benchmark::State& state)
{
    ensureApplication();
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    QImage picture(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        // Type 24 rewrites the model as it draws: every paint starts alike.
        state.PauseTiming();
        setUp(type, resolution);
        state.ResumeTiming();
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

BENCHMARK(paintPrecipitation)
    ->ArgNames({"type", "ires"})
    ->ArgsProduct({{23, 24}, {1, 4}})
    ->Unit(benchmark::kMillisecond);
