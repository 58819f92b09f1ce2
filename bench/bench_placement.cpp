// One placing of six windows again together, as after the main window grew
// to 800 x 600 on a 1024 x 768 display: the acid window, activity
// corrections, base saturation, the title, Settings and help, crowded over
// the main window's right half, each with its fields and buttons. The CPU
// time of one placeTogether.
#include <QMargins>
#include <QRect>
#include <benchmark/benchmark.h>
#include <vector>

#include "windows/common/placement.h"

namespace {

// A window at `client` with `rows` rows of controls from the top: a field
// typed into (vital) and a check box beside it in each row, and a Close
// button at the bottom (vital).
placement::Placing windowWithRows(const QRect& client, int rows)
{
    const QMargins frame(2, 21, 2, 2);
    placement::Placing w{client, frame, {}, {}, {}};
    for (int k = 0; k < rows; ++k) {
        w.vital.emplace_back(10, 10 + 30 * k, 80, 22);
        w.controls.emplace_back(100, 10 + 30 * k, 120, 22);
    }
    w.vital.emplace_back(client.width() - 90, client.height() - 32, 80, 24);
    return w;
}

void BM_PlaceSixWindowsAgain(benchmark::State& state)
{
    const QRect room(0, 0, 1024, 768);
    const std::vector<placement::Taken> mainParts{
        {{0, 0, 804, 48}, 48, {}, {}},     // title and menu bars
        {{523, 400, 200, 20}, 20, {}, {}}, // the time slider
        {{523, 420, 200, 20}, 20, {}, {}}, // its read-out
    };
    std::vector<placement::Placing> windows{
        windowWithRows({650, 21, 370, 560}, 16), // acid
        windowWithRows({600, 300, 300, 250}, 5), // activity corrections
        windowWithRows({620, 320, 320, 260}, 4), // base saturation
        windowWithRows({500, 500, 420, 160}, 2), // title
        windowWithRows({700, 200, 275, 390}, 8), // Settings
        windowWithRows({540, 60, 475, 560}, 1),  // help
    };
    windows.back().cut = {150, 0, true};
    placement::Layout layout;
    for (auto _ : state) {
        layout = placement::placeTogether(windows, mainParts, room, 4);
        benchmark::DoNotOptimize(layout.places.data());
    }
    // How many fields typed into and Close buttons the layout hides under
    // the windows stacked over them.
    int hidden = 0;
    for (std::size_t k = 0; k < layout.order.size(); ++k) {
        const std::size_t i = layout.order[k];
        for (std::size_t above = k + 1; above < layout.order.size(); ++above) {
            const std::size_t j = layout.order[above];
            const QRect over = layout.places[j].marginsAdded(windows[j].frame);
            for (const QRect& c : windows[i].vital)
                hidden += over.intersects(c.translated(layout.places[i].topLeft())) ? 1 : 0;
        }
    }
    state.counters["vitalHidden"] = hidden;
}
BENCHMARK(BM_PlaceSixWindowsAgain)->Unit(benchmark::kMillisecond);

} // namespace
