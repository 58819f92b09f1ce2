// Speed of the fraction functions, called once per point of every scan.
#include <QString>
#include <benchmark/benchmark.h>
#include <cmath>

#include "model/module1.h"

static void BM_AlphaTriprotic(benchmark::State& state)
{
    // Resetting first makes each benchmark start from the same model, whatever an earlier one left
    // behind.
    Module1::resetModel();
    Module1::nK(1) = 3;
    Module1::Ka(1, 1) = 7.1e-3f;
    Module1::Ka(2, 1) = 6.3e-8f;
    Module1::Ka(3, 1) = 4.5e-13f;
    float pH = 0;
    for (auto _ : state) {
        // The argument is 10 to the power minus pH, so pH 2 passes 0.01.
        Module1::alpha(static_cast<float>(std::pow(10.0, -pH)), 1);
        benchmark::DoNotOptimize(Module1::a(1));
        // pH rises in steps of 0.01 up to 14 and then wraps to 0, so the timed calls spread over
        // the whole range instead of repeating one point.
        pH = pH >= 14 ? 0 : pH + 0.01f;
    }
}
BENCHMARK(BM_AlphaTriprotic);

static void BM_DeltaFourSteps(benchmark::State& state)
{
    Module1::resetModel();
    Module1::nK(1) = 4;
    const double logK[] = {4.04, 3.43, 2.80, 1.48};
    for (int j = 0; j < 4; ++j)
        Module1::Kf(j + 1, 1) = std::pow(10.0, logK[j]);
    Module1::F0prime(1) = 1;
    float pL = 0;
    for (auto _ : state) {
        Module1::delta(static_cast<float>(std::pow(10.0, -pL)), 1);
        benchmark::DoNotOptimize(Module1::d(2));
        pL = pL >= 10 ? 0 : pL + 0.01f;
    }
}
BENCHMARK(BM_DeltaFourSteps);

static void BM_RhoENineSpecies(benchmark::State& state)
{
    Module1::resetModel();
    Module1::nK(1) = 8;
    for (int r = 1; r <= 8; ++r) {
        Module1::EE(0, r, 1) = 0.1f * static_cast<float>(r);
        Module1::EE(1, r, 1) = 2;
        Module1::EE(2, r, 1) = 2;
    }
    float E = -3;
    for (auto _ : state) {
        Module1::rhoE(E, 1);
        benchmark::DoNotOptimize(Module1::p(4));
        // With steps of 0.001 from -3 to 3, about 6,000 points pass before E wraps.
        E = E >= 3 ? -3 : E + 0.001f;
    }
}
BENCHMARK(BM_RhoENineSpecies);

// Reading a formula of deeply nested brackets: one pass, however deep.
static void BM_FormulaAtomsNested(benchmark::State& state)
{
    const auto levels = static_cast<qsizetype>(state.range(0));
    // With 100 levels the text holds 100 + 2 + 100 + 2 = 204 characters.
    const QString text = QString(levels, u'(') + QStringLiteral("Fe") + QString(levels, u')') + QStringLiteral("+3");
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::formulaAtoms(text));
    state.SetComplexityN(state.range(0));
}
// The depths are 100, 1,000, 10,000 and 100,000, and the time is fitted against them.
BENCHMARK(BM_FormulaAtomsNested)->RangeMultiplier(10)->Range(100, 100000)->Complexity();
