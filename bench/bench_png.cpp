// PNG export of a distribution diagram at the default saving size (4 times
// a 1024 x 768 window: 4096 x 3072): the drawing, and the encoding at Qt's
// default compression against the one the program saves with. The file
// size of each is reported as the "bytes" counter.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <benchmark/benchmark.h>

#include "bench/benchmodel.h"
#include "model/module1.h"
#include "plot/outputcore.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// Phosphoric acid, distribution against pH (plot type 2), at a saving size
// (4, the default: 4096 x 3072; 1: the window's own 1024 x 768).
void distributionExport(Integer savingSize)
{
    benchmodel::exampleModel(2, 1);
    ipf = savingSize;
    istamp = 0;
    exportGeometry();
}

void BM_PngDraw(benchmark::State& state)
{
    distributionExport(state.range(0));
    for (auto _ : state) {
        QImage picture = renderPicture(QString());
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["width"] = static_cast<double>(canvaswidth);
    setCanvasSizeSource({});
}

// Arguments: the saving size, and the writer's quality (-1 Qt's default,
// kProgramPng the program's writePng).
void BM_PngEncode(benchmark::State& state)
{
    distributionExport(state.range(0));
    const QImage picture = renderPicture(QString());
    const auto quality = static_cast<int>(state.range(1));
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        const bool ok = quality == kProgramPng ? writePng(picture, buffer) : picture.save(&buffer, "PNG", quality);
        if (!ok)
            state.SkipWithError("PNG encoding failed");
        bytes = data.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    setCanvasSizeSource({});
}

} // namespace

BENCHMARK(BM_PngDraw)->Arg(4)->Arg(1)->ArgName("size")->Unit(benchmark::kMillisecond);
// Qt's default, the program's choice, and the neighbouring levels.
BENCHMARK(BM_PngEncode)
    ->ArgsProduct({{4, 1}, {-1, kProgramPng, 80, 70, 50}})
    ->ArgNames({"size", "quality"})
    ->Unit(benchmark::kMillisecond);
