// A definition page whose one word holds N lowered parts, each closed by a
// bracket ("a_)_)..."): laid out and drawn in the application font into a
// picture; a page of one equation of N words; a page of N digits that do
// not make a number; a page of one equation of fractions nested eight deep
// around N characters. The time grows in proportion to N (the reported
// complexity).
#include <QImage>
#include <QPainter>
#include <algorithm>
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

// A run of N digits that does not make a number, in an equation and in a
// paragraph word with a lowered part: read once, not tried again from every
// digit.
static void BM_PageOfADigitRun(benchmark::State& state)
{
    const QString digits = QStringLiteral("1").repeated(static_cast<qsizetype>(state.range(0)));
    drawPages(state, QStringLiteral("= ") + digits + QStringLiteral("x\nx ") + digits + QStringLiteral("x_a"));
}
BENCHMARK(BM_PageOfADigitRun)
    ->RangeMultiplier(4)
    ->Range(2000, 32000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

namespace {

// Fractions nested `depth` deep, each holding two fractions one level
// less deep, around parts of formula text that hold `size` characters in
// all.
QString nestedFractions(int depth, qsizetype size)
{
    const qsizetype parts = qsizetype{1} << depth;
    const QString part = QStringLiteral("K_a1 + ").repeated(std::max<qsizetype>(1, size / parts / 7)) + u'x';
    QString formula = part;
    for (int d = 0; d < depth; ++d)
        formula = u'{' + formula + QStringLiteral("}/{") + formula + u'}';
    return formula;
}

} // namespace

// A page of one equation, fractions eight deep around N characters: each
// part is measured once for each level of fractions it sits in, not once
// for each fraction above it.
static void BM_PageOfNestedFractions(benchmark::State& state)
{
    drawPages(state, QStringLiteral("= ") + nestedFractions(8, static_cast<qsizetype>(state.range(0))));
}
BENCHMARK(BM_PageOfNestedFractions)
    ->RangeMultiplier(4)
    ->Range(2048, 32768)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same 8,192 characters in fractions one to eight deep: the time grows
// at most in proportion to the depth.
static void BM_PageOfFractionsNestedDeeper(benchmark::State& state)
{
    drawPages(state, QStringLiteral("= ") + nestedFractions(static_cast<int>(state.range(0)), 8192));
}
BENCHMARK(BM_PageOfFractionsNestedDeeper)->DenseRange(1, 8)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
