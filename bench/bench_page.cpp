// A definition page whose one word holds N lowered parts, each closed by a
// bracket ("a_)_)..."): laid out and drawn in the application font into a
// picture; and a page of one equation of N words. The time grows in
// proportion to N (the reported complexity).
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "platform/paintergraphics.h"
#include "windows/help/page.h"

namespace {

// Lays out and draws `source` once an iteration; N is the benchmark's range.
void drawPages(benchmark::State& state, const QString& source)
{
    QImage picture(1000, 200, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const help::MarkupPage page(source);
        QPainter painter(&picture);
        PainterGraphics g(painter);
        page.draw(g);
        benchmark::DoNotOptimize(page.height());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

static void BM_PageOfLoweredParts(benchmark::State& state)
{
    drawPages(state, QStringLiteral("# Lowered parts\n") + u'a' +
                         QStringLiteral("_)").repeated(static_cast<qsizetype>(state.range(0))));
}
BENCHMARK(BM_PageOfLoweredParts)
    ->RangeMultiplier(4)
    ->Range(5000, 80000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A page whose one equation holds N words: the same proportion to N.
static void BM_PageOfAnEquationOfManyWords(benchmark::State& state)
{
    drawPages(state, QStringLiteral("= ") + QStringLiteral("a ").repeated(static_cast<qsizetype>(state.range(0))));
}
BENCHMARK(BM_PageOfAnEquationOfManyWords)
    ->RangeMultiplier(4)
    ->Range(500, 8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
