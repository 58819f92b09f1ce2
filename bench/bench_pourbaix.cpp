// Speed of a whole Pourbaix paint (plot type 39): the iron diagram from -2
// to 2 V computed and drawn into a 1024 x 768 picture. Targets: under 4 ms
// at the default resolution, under 8 ms at the finest.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/application.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// The iron rows as the window stores them: E°, electrons, H+.
void ironModel(Integer resolution)
{
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = resolution;
    no = no2 = 1;
    itype = 39;
    for (int k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv((k * 67) % 360, 255, 200);
    setCanvasSizeSource([](Integer& w, Integer& h) {
        w = 1024;
        h = 768;
    });
    screen();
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
    ensureApplication();
    ironModel(state.range(0));
    QImage picture(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        display30(g);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
        // The paint writes the range back: every round starts alike.
        maxy = 2;
        miny = -2;
    }
    setCanvasSizeSource({});
}

} // namespace

BENCHMARK(BM_PourbaixPlot)->Arg(1)->Arg(4)->ArgName("ires")->Unit(benchmark::kMillisecond);
