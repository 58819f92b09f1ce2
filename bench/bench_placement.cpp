// One placing of six windows together, with the sizes, fields and buttons
// of the program's own windows (measured from them): the acid window,
// activity corrections, base saturation, the title, Settings (the window
// the user works in) and help, each from its rule's place. On an 800 x 600
// display beside the main window as the program starts it (400 x 300), and
// on a 1024 x 768 display after the main window was sized to 800 x 600 in
// Settings. The CPU time of one placeTogether.
#include <QMargins>
#include <QRect>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

#include "windows/common/placement.h"

namespace {

// A window's client size, its fields typed into and Apply and Close
// buttons, and its other fields and buttons, from its top-left.
struct WindowShape {
    QSize size;
    std::vector<QRect> vital, others;
};

// Edit Plot Title and Data Note
const WindowShape kTitle{{500, 100},
                         {{9, 5, 485, 22}, {356, 32, 80, 20}, {354, 64, 80, 20}},
                         {{443, 54, 55, 20}, {10, 71, 310, 20}, {443, 74, 55, 20}}};
// Activity Corrections
const WindowShape kActivity{{250, 395},
                            {{51, 30, 120, 22},
                             {52, 150, 120, 22},
                             {52, 180, 120, 22},
                             {52, 210, 120, 22},
                             {52, 240, 120, 22},
                             {52, 270, 120, 22},
                             {181, 271, 60, 20},
                             {51, 300, 120, 22},
                             {51, 330, 120, 22}},
                            {{81, 356, 65, 20}, {146, 356, 50, 20}, {196, 356, 50, 20}}};
// Acid Dissociation Constants
const WindowShape kAcid{{370, 510},
                        {{214, 142, 80, 22},
                         {70, 37, 80, 22},
                         {70, 72, 80, 22},
                         {70, 107, 80, 22},
                         {70, 142, 80, 22},
                         {70, 177, 80, 22},
                         {70, 212, 80, 22},
                         {70, 246, 100, 22},
                         {160, 333, 37, 22},
                         {160, 365, 37, 22},
                         {245, 246, 80, 20},
                         {245, 277, 80, 20},
                         {214, 72, 80, 22}},
                        {{12, 442, 100, 19},
                         {113, 442, 100, 19},
                         {230, 473, 50, 20},
                         {78, 473, 77, 20},
                         {279, 473, 45, 20},
                         {200, 277, 35, 20},
                         {13, 277, 66, 20},
                         {13, 301, 197, 20},
                         {153, 277, 46, 20},
                         {323, 473, 45, 20},
                         {2, 473, 77, 20},
                         {154, 473, 77, 20}}};
// Help
const WindowShape kHelp{{544, 702}, {{459, 662, 60, 20}}, {}};
// Settings Preferences
const WindowShape kSettings{
    {275, 390}, {{206, 306, 60, 20}}, {{19, 24, 44, 20},   {67, 24, 44, 20},   {115, 24, 44, 20},  {163, 24, 44, 20},
                                       {211, 24, 44, 20},  {19, 90, 44, 20},   {67, 90, 44, 20},   {115, 90, 44, 20},
                                       {163, 90, 44, 20},  {211, 90, 44, 20},  {19, 156, 44, 20},  {67, 156, 44, 20},
                                       {115, 156, 44, 20}, {163, 156, 44, 20}, {211, 156, 44, 20}, {112, 200, 150, 24},
                                       {13, 260, 48, 20},  {61, 260, 40, 20},  {101, 260, 40, 20}, {141, 260, 40, 20},
                                       {181, 260, 40, 20}, {221, 260, 40, 20}, {9, 306, 150, 20},  {9, 334, 160, 20},
                                       {74, 362, 52, 20},  {126, 362, 148, 20}}};
// Base Saturation
const WindowShape kBaseSaturation{
    {370, 420},
    {{302, 279, 65, 20}, {216, 70, 80, 22}, {90, 35, 80, 22}, {90, 70, 80, 22}, {90, 105, 80, 22}},
    {{266, 385, 50, 20}, {201, 385, 65, 20}, {316, 385, 50, 20}, {216, 106, 64, 20}}};
// Electrochemical Parameters
const WindowShape kParameters{{370, 520},
                              {{84, 39, 80, 22},
                               {85, 71, 80, 22},
                               {85, 103, 80, 22},
                               {85, 135, 80, 22},
                               {85, 167, 80, 22},
                               {85, 224, 80, 22},
                               {85, 249, 80, 22},
                               {85, 274, 80, 22},
                               {85, 299, 80, 22},
                               {85, 324, 80, 22},
                               {85, 349, 80, 22},
                               {281, 39, 80, 22},
                               {281, 71, 80, 22},
                               {281, 105, 80, 22},
                               {281, 137, 80, 22},
                               {233, 267, 80, 20},
                               {233, 296, 80, 20}},
                              {{203, 186, 67, 20},
                               {277, 186, 78, 20},
                               {193, 236, 48, 20},
                               {244, 236, 50, 20},
                               {299, 236, 50, 20},
                               {244, 212, 100, 20},
                               {10, 404, 120, 20},
                               {130, 404, 110, 20},
                               {240, 404, 120, 20},
                               {10, 426, 350, 20},
                               {5, 472, 80, 20},
                               {85, 472, 80, 20},
                               {5, 493, 80, 20},
                               {85, 493, 80, 20},
                               {215, 474, 50, 20},
                               {265, 474, 50, 20},
                               {315, 474, 50, 20}}};

// The frame the tests' window manager (twm) gives a window.
const QMargins kFrame(2, 21, 2, 2);
constexpr int kGap = 4;

placement::Placing placing(const WindowShape& shape, QPoint at, placement::Cut cut = {200, 15, false})
{
    placement::Placing w;
    w.client = QRect(at, shape.size);
    w.frame = kFrame;
    w.cut = cut;
    w.controls = shape.others;
    w.vital = shape.vital;
    return w;
}

// The windows from their rules' places beside the main window `main` (its
// client area) on `display`.
std::vector<placement::Placing> sixWindows(const QRect& main, const QRect& display)
{
    const auto bottomAligned = [&](const WindowShape& s) {
        return placement::frameOnDisplay(QRect(placement::bottomAligned(main, display, s.size), s.size), kFrame,
                                         display);
    };
    WindowShape help = kHelp;
    // Help is no taller than the display less 40 pixels.
    const int helpHeight = std::min(help.size.height(), display.height() - 40);
    for (QRect& c : help.vital)
        c.translate(0, helpHeight - help.size.height());
    help.size.setHeight(helpHeight);
    std::vector<placement::Placing> windows{
        placing(kAcid, placement::besideMain(main, display, kAcid.size.width())),
        placing(kActivity, bottomAligned(kActivity)),
        placing(kBaseSaturation, bottomAligned(kBaseSaturation)),
        placing(kTitle, bottomAligned(kTitle)),
        placing(kSettings, bottomAligned(kSettings)),
        placing(help, {placement::rightEdgeLeft(main, help.size.width(), kGap), main.y()}, {150, 0, true}),
    };
    windows[4].active = true;
    return windows;
}

void BM_PlaceSixWindowsAgain(benchmark::State& state)
{
    const bool small = state.range(0) == 800;
    const QRect display = small ? QRect(0, 0, 800, 600) : QRect(0, 0, 1024, 768);
    const QRect main = small ? QRect(2, 21, 400, 300) : QRect(2, 21, 800, 600);
    // The main window's title and menu bars.
    const std::vector<placement::Taken> mainParts{{{0, 0, main.width() + 4, 48}, 48, {}, {}}};
    const std::vector<placement::Placing> windows = sixWindows(main, display);
    placement::Layout layout;
    for (auto _ : state) {
        layout = placement::placeTogether(windows, mainParts, display, kGap);
        benchmark::DoNotOptimize(layout.places.data());
    }
    // How many fields typed into, Apply and Close buttons the layout hides
    // under the windows stacked over them.
    int hidden = 0;
    for (std::size_t k = 0; k < layout.order.size(); ++k) {
        const std::size_t i = layout.order[k];
        for (std::size_t above = k + 1; above < layout.order.size(); ++above) {
            const std::size_t j = layout.order[above];
            const QRect over = layout.places[j].marginsAdded(windows[j].frame);
            for (const QRect& c : windows[i].vital) {
                const QRect seen = c.translated(layout.places[i].topLeft()).intersected(layout.places[i]);
                const QRect both = seen.intersected(over);
                hidden += both.width() > 6 && both.height() > 6 ? 1 : 0;
            }
        }
    }
    state.counters["vitalHidden"] = hidden;
}
BENCHMARK(BM_PlaceSixWindowsAgain)->Arg(800)->Arg(1024)->Unit(benchmark::kMillisecond);

} // namespace
