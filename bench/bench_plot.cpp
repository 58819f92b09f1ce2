// Speed of a whole redraw of each acid-base plot type into a 1024 x 768
// picture, at the default and the finest plotting resolution: a redraw runs
// on every keystroke and resize and must never be felt.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "bench/application.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

void exampleModel(Integer type, Integer resolution)
{
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = resolution;
    no = 1;
    no2 = 1;
    iKw = 1;
    itype = type;
    for (int k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv((k * 67) % 360, 255, 200);
    symbol_alpha = QString(QChar(0x03B1));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    for (Integer s = 0; s <= 20; ++s)
        F0prime(s) = 1;
    setCanvasSizeSource([](Integer& w, Integer& h) {
        w = 1024;
        h = 768;
    });
    screen();
    mytitle(0) = type == 9 ? QStringLiteral("CH3COOH") : QStringLiteral("H3PO4");
    C(1) = B(1) = 0.1f;
    mL(1) = 50;
    Kw(1) = 1e-14;
    ab(1) = 1;
    if (type == 9) {
        // Acetic acid.
        nK(1) = 1;
        Ka(1, 1) = 1.75e-5f;
    } else {
        // Phosphoric acid.
        nK(1) = 3;
        Ka(1, 1) = 7.1e-3f;
        Ka(2, 1) = 6.3e-8f;
        Ka(3, 1) = 4.5e-13f;
    }
}

void BM_AcidBasePlot(benchmark::State& state)
{
    ensureApplication();
    const Integer type = state.range(0);
    exampleModel(type, state.range(1));
    QImage picture(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        // As the main window paints: clear, near-black, then the plot.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(textfontsize));
        display(g);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
    setCanvasSizeSource({});
}

} // namespace

// Types 1 to 10 at resolution 1 (the default, 8 points per pH unit) and 4
// (the finest, 20 points per pH unit).
BENCHMARK(BM_AcidBasePlot)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 10, 1), {1, 4}})
    ->ArgNames({"type", "ires"})
    ->Unit(benchmark::kMillisecond);
