// Speed of a whole reduction-ladder paint: distribution (31) and log
// concentration (32) of the nine-species nitrogen ladder and the Frost
// diagram (35) of manganese, computed and drawn into a 1024 x 768
// picture, at the default resolution and at the finest. Targets: under
// 4 ms at the default resolution, under 8 ms at the finest. And the Frost
// diagram of the five example ladders overlaid, whose values crowd, on
// the smallest and the opening window size: under 4 ms.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

#include "bench/paint.h"
#include "model/module1.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"
#include "plot/redox.h"
#include "tests/support/ladders.h"

namespace {

using namespace Module1;

// Species from the lowest oxidation state, then per row electrons, H+ and
// E° (volts), as the window's examples type them.
void typeLadder(const std::vector<const char*>& species, const std::vector<std::vector<const char*>>& rows)
{
    for (std::size_t i = 0; i < species.size(); ++i)
        EEtext(1, static_cast<Integer>(i) + 1, 1) = QString::fromLatin1(species[i]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Integer i = static_cast<Integer>(r) + 1;
        EEtext(2, i, 1) = QString::fromLatin1(rows[r][0]);
        EEtext(3, i, 1) = QString::fromLatin1(rows[r][1]);
        EEtext(4, i, 1) = QString::fromLatin1(rows[r][2]);
    }
    readLadder(1);
    pH(1) = 0;
    C(1) = 0.1f;
}

void setUp(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    symbol_degree = QString(QChar(0x00B0));
    if (type == 35)
        typeLadder(
            {"Mn(s)", "Mn+2", "Mn+3", "MnO2", "MnO4-2", "MnO4-"},
            {{"2", "0", "-1.182"}, {"1", "0", "1.56"}, {"1", "4", "0.90"}, {"2", "4", "2.258"}, {"1", "0", "0.56"}});
    else
        typeLadder({"NH4+", "N2H5+", "NH3OH+", "N2", "N2O", "NO", "HNO2", "NO2", "HNO3"}, {{"1", "1.5", "1.33"},
                                                                                           {"1", "0.5", "1.40"},
                                                                                           {"1", "2", "-1.83"},
                                                                                           {"1", "1", "1.769"},
                                                                                           {"1", "1", "1.587"},
                                                                                           {"1", "1", "0.984"},
                                                                                           {"1", "1", "1.07"},
                                                                                           {"1", "1", ".798"}});
    mytitle(3) = QStringLiteral("Nitrogen");
}

void paintRedox(benchmark::State& state)
{
    const Integer type = state.range(0);
    const Integer resolution = state.range(1);
    setUp(type, resolution);
    benchpaint::timePaints(state, display30);
}

// A species name pasted into the iron ladder's Fe+2 field, up to the
// field's limit of 32,767 characters: the distribution (31), the log
// concentration (32) and the Frost diagram (35) name it in their legends.
// Target: well under a second at any length.
void paintLongSpeciesName(benchmark::State& state)
{
    const auto type = static_cast<Integer>(state.range(0));
    benchpaint::plotSettings(type, 1);
    symbol_degree = QString(QChar(0x00B0));
    const QString name =
        QStringLiteral("Fe(OH)2").repeated(static_cast<int>(state.range(1) / 7 + 1)).left(state.range(1));
    typeLadder({"Fe(s)", "Fe+2", "Fe+3"}, {{"2", "0", "-0.44"}, {"1", "0", "0.771"}});
    EEtext(1, 2, 1) = name;
    readLadder(1);
    mytitle(3) = QStringLiteral("Iron");
    benchpaint::timePaints(state, display30);
}

void paintFrostOverlaid(benchmark::State& state)
{
    benchpaint::plotSettings(35, 1);
    symbol_degree = QString(QChar(0x00B0));
    const int order[] = {4, 3, 1, 2, 5};
    for (Integer s = 1; s <= 5; ++s)
        redoxtest::example(s, order[s - 1]);
    no = 5;
    no2 = 5;
    const Integer width = state.range(0);
    targetGeometry(width, width * 3 / 4);
    benchpaint::timePaints(state, display30);
}

} // namespace

BENCHMARK(paintFrostOverlaid)->ArgName("width")->Arg(640)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(paintLongSpeciesName)
    ->ArgNames({"type", "chars"})
    ->ArgsProduct({{31, 32, 35}, {8000, 32767}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(paintRedox)->ArgNames({"type", "ires"})->ArgsProduct({{31, 32, 35}, {1, 4}})->Unit(benchmark::kMillisecond);
