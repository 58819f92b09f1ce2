// PNG export of a distribution diagram at the default saving size (4 times
// a 1024 x 768 window: 4096 x 3072): the drawing, and the encoding at Qt's
// default compression against the one the program saves with. The file
// size of each is reported as the "bytes" counter.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <benchmark/benchmark.h>

#include "model/module1.h"
#include "plot/outputcore.h"
#include "plot/plot.h"

namespace {

using namespace Module1;

// Phosphoric acid, distribution against pH (plot type 2), at a saving size
// (4, the default: 4096 x 3072; 1: the window's own 1024 x 768).
void distributionExport(Integer savingSize)
{
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = 1;
    ipf = savingSize;
    istamp = 0;
    no = no2 = 1;
    itype = 2;
    for (int k = 0; k < 16; ++k)
        kolor(k) = QColor::fromHsv((k * 67) % 360, 255, 200);
    symbol_alpha = QString(QChar(0x03B1));
    symbol_minus = QString(QChar(0x2212));
    for (Integer s = 0; s <= 20; ++s)
        F0prime(s) = 1;
    setCanvasSizeSource([](Integer& w, Integer& h) {
        w = 1024;
        h = 768;
    });
    mytitle(0) = QStringLiteral("H3PO4");
    C(1) = 0.1f;
    Kw(1) = 1e-14;
    nK(1) = 3;
    Ka(1, 1) = 7.1e-3f;
    Ka(2, 1) = 6.3e-8f;
    Ka(3, 1) = 4.5e-13f;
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
