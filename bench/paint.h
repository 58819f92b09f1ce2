// What the paint benchmarks share: the start-up plot settings on a
// 1024 x 768 canvas, and one whole paint per timed round, as the main
// window paints (white, near-black, then the plot family).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>

#include "model/module1.h"
#include "platform/graphics.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace benchpaint {

inline void plotSettings(Module1::Integer type, Module1::Integer resolution)
{
    using namespace Module1;
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = resolution;
    no = 1;
    no2 = 1;
    itype = type;
    for (int k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv((k * 67) % 360, 255, 200);
    targetGeometry(1024, 768);
}

// Times draw once per round. before, when given, runs untimed ahead of each
// paint, for plots that rewrite the model as they draw.
inline void timePaints(benchmark::State& state, void (*draw)(Graphics&), const std::function<void()>& before = {})
{
    QImage picture(1024, 768, QImage::Format_RGB32);
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        picture.fill(Qt::white);
        QPainter painter(&picture);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(Module1::textfontsize));
        draw(g);
        painter.end();
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel(Module1::ires == 1 ? "default resolution" : "finest resolution");
}

} // namespace benchpaint
