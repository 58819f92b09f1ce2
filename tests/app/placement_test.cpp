// Where windows go: one layout for one situation, the best by one order of
// priorities (placement.h), whatever order things happened in. The layouts
// are weighed here by the tests' own reading of those priorities, with the
// sizes, fields and buttons of the program's own windows; under X11 with a
// window manager the key tests' area checks the frames the display shows.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>

#include "app/shell.h"
#include "platform/testing/netdoubles.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/placement.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/help/windowdownload.h"
#include "windows/help/windowmessage.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;

// A 1920 x 1200 display and a frame with a 20-pixel title bar and 2-pixel
// borders: the client area moves just far enough for the title bar and the
// left border to lie on the display, and for its own right and bottom
// edges (which the placement rules bound) to lie inside it.
TEST(Placement, FrameOnDisplayKeepsTheTitleBarOnTheDisplay)
{
    const QRect room(0, 0, 1920, 1200);
    const QMargins frame(2, 20, 2, 2);
    const struct {
        const char* what;
        QRect client;
        QPoint expected;
    } cases[] = {
        {"inside: stays", {100, 50, 400, 300}, {100, 50}},
        {"client at the top edge: title bar pushed on", {100, 0, 400, 300}, {100, 20}},
        {"above the display", {100, -40, 400, 300}, {100, 20}},
        {"left of the display", {-30, 50, 400, 300}, {2, 50}},
        {"past the right edge", {1700, 50, 400, 300}, {1520, 50}},
        {"past the bottom edge", {100, 1000, 400, 300}, {100, 900}},
        {"taller than the display: the title bar wins", {100, 300, 400, 1300}, {100, 20}},
        {"wider than the display: the left edge wins", {100, 50, 2000, 300}, {2, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::frameOnDisplay(c.client, frame, room), c.expected);
    }
    // A display that does not start at 0 (a panel above it).
    EXPECT_EQ(placement::frameOnDisplay({100, 10, 400, 300}, frame, QRect(0, 30, 1920, 1170)), QPoint(100, 50));
    // No frame (no window manager): the client area itself stays inside.
    EXPECT_EQ(placement::frameOnDisplay({100, 0, 400, 300}, {}, room), QPoint(100, 0));
}

// A window size chosen in Settings larger than the display: the client is
// cut to the room less the frame (2-pixel borders, a 21-pixel title bar),
// and a frame moved off to the right or the bottom comes back onto it.
TEST(Placement, TheMainWindowKeepsItsFrameOnTheDisplay)
{
    const QMargins frame(2, 21, 2, 2);
    const struct {
        const char* what;
        QRect client;
        QSize wanted;
        QRect room;
        QRect expected;
    } cases[] = {
        {"1200 x 800 on 1024 x 768", {2, 21, 624, 468}, {1200, 800}, {0, 0, 1024, 768}, {2, 21, 1020, 745}},
        {"1024 x 768 on 1024 x 768", {2, 21, 624, 468}, {1024, 768}, {0, 0, 1024, 768}, {2, 21, 1020, 745}},
        {"1280 x 720 on 1366 x 768: fits", {2, 21, 966, 724}, {1280, 720}, {0, 0, 1366, 768}, {2, 21, 1280, 720}},
        {"moved to the right: back onto the display",
         {300, 200, 624, 468},
         {800, 600},
         {0, 0, 1024, 768},
         {222, 166, 800, 600}},
        {"a panel above the room", {2, 51, 400, 300}, {800, 600}, {0, 30, 800, 570}, {2, 51, 796, 547}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::mainWindowOnDisplay(c.client, c.wanted, frame, c.room), c.expected);
    }
}

namespace {

// The frame the tests' window manager (twm) gives a window, and the gap
// the rules keep between windows.
const QMargins kFrame(2, 21, 2, 2);
constexpr int kGap = 4;

// ------------------------------------------------------------------------
// The tests' own weighing of a layout, term by term as the priorities go:
// the main window's parts covered; fields typed into, Apply and Close
// buttons hidden and title bars covered; the active window moved, then not
// on top; windows put by hand moved; windows cut, pixels cut; windows moved,
// pixels moved (across plus down). Less is better, each term above all
// after it.
using Weight = std::array<long long, 8>;

// More than a border strip of b lies under a.
bool covers(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > 6 && both.height() > 6;
}

QSize fullOf(const placement::Placing& w)
{
    return w.full.isEmpty() ? w.client.size() : w.full;
}

// The fields typed into, Apply and Close buttons of window w shown at `at`,
// on screen: a window cut shorter shows the top of its face (scrolled as
// far as it is), a window that keeps its buttons at its bottom edge takes
// them up with it.
std::vector<QRect> vitalOnScreen(const placement::Placing& w, const QRect& at)
{
    const int cutBy = fullOf(w).height() - at.height();
    int down = 0;
    if (cutBy > 0)
        down = w.cut.buttonsAtBottom ? -cutBy : -std::min(w.scrolled, cutBy);
    std::vector<QRect> seen;
    for (const QRect& c : w.vital) {
        const QRect on = c.translated(at.x(), at.y() + down).intersected(at);
        if (!on.isEmpty())
            seen.push_back(on);
    }
    return seen;
}

Weight weigh(const std::vector<placement::Placing>& windows, const std::vector<placement::Taken>& parts,
             const std::vector<QRect>& at, const std::vector<std::size_t>& order)
{
    Weight v{};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const placement::Placing& w = windows[i];
        const QRect frame = at[i].marginsAdded(w.frame);
        for (const placement::Taken& part : parts)
            if (covers(frame, part.frame)) {
                const QRect both = frame.intersected(part.frame);
                v[0] += static_cast<long long>(both.width()) * both.height();
            }
        if (w.active)
            v[2] += (at[i] != w.client ? 2 : 0) + (order.back() != i ? 1 : 0);
        if (w.byHand && !w.active && at[i].topLeft() != w.client.topLeft())
            v[3] += 1;
        if (at[i].height() < fullOf(w).height()) {
            v[4] += 1;
            v[5] += fullOf(w).height() - at[i].height();
        }
        if (at[i].topLeft() != w.client.topLeft()) {
            v[6] += 1;
            v[7] += std::abs(at[i].x() - w.client.x()) + std::abs(at[i].y() - w.client.y());
        }
    }
    for (std::size_t k = 0; k < order.size(); ++k)
        for (std::size_t above = k + 1; above < order.size(); ++above) {
            const std::size_t lower = order[k], upper = order[above];
            const QRect over = at[upper].marginsAdded(windows[upper].frame);
            const QRect frame = at[lower].marginsAdded(windows[lower].frame);
            if (covers(over, QRect(frame.x(), frame.y(), frame.width(), windows[lower].frame.top())))
                ++v[1];
            for (const QRect& c : vitalOnScreen(windows[lower], at[lower]))
                v[1] += covers(over, c) ? 1 : 0;
        }
    return v;
}

// The best stacking of windows at `at` by the weighing: every order.
Weight weighStacked(const std::vector<placement::Placing>& windows, const std::vector<placement::Taken>& parts,
                    const std::vector<QRect>& at)
{
    std::vector<std::size_t> order(windows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Weight best{};
    bool first = true;
    do {
        const Weight v = weigh(windows, parts, at, order);
        if (first || v < best)
            best = v;
        first = false;
    } while (std::next_permutation(order.begin(), order.end()));
    return best;
}

std::string describe(const Weight& v)
{
    std::string s;
    for (const long long t : v)
        s += std::to_string(t) + " ";
    return s;
}

std::string describe(const std::vector<QRect>& at)
{
    std::string s;
    for (const QRect& r : at)
        s += "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
             std::to_string(r.height()) + ") ";
    return s;
}

// Every layout over the places the placement tries (in its placing order,
// each window's places beside the main window's parts, the windows placed
// before it and the others where they are placed from), each at its best
// stacking: the best by the weighing, none tried whose own terms already
// weigh no less than `bound` (what pairs of windows hide only adds).
Weight bestByBruteForce(const std::vector<placement::Placing>& windows, const std::vector<placement::Taken>& parts,
                        const QRect& room, Weight bound)
{
    const std::vector<std::size_t> order = placement::placingOrder(windows);
    std::vector<QRect> at(windows.size());
    std::vector<placement::Taken> placed(windows.size());
    std::function<void(std::size_t)> walk = [&](std::size_t k) {
        // The terms a window weighs by itself, over those placed so far.
        Weight own{};
        for (std::size_t m = 0; m < k; ++m) {
            const std::size_t i = order[m];
            std::vector<placement::Placing> one{windows[i]};
            const Weight v = weigh(one, parts, {at[i]}, {0});
            for (std::size_t t = 0; t < own.size(); ++t)
                own[t] += t == 1 ? 0 : v[t];
        }
        if (!(own < bound))
            return;
        if (k == order.size()) {
            bound = std::min(bound, weighStacked(windows, parts, at));
            return;
        }
        const std::size_t i = order[k];
        std::vector<placement::Taken> around;
        for (std::size_t m = 0; m < order.size(); ++m)
            if (m < k)
                around.push_back(placed[order[m]]);
            else if (m > k)
                around.push_back(placement::takenAt(windows[order[m]], windows[order[m]].client));
        for (const QRect& p : placement::placesFor(windows[i], parts, around, room, kGap)) {
            at[i] = p;
            placed[i] = placement::takenAt(windows[i], p);
            walk(k + 1);
        }
    };
    walk(0);
    return bound;
}

// ------------------------------------------------------------------------
// The program's own windows, read from them: size, fields typed into and
// Apply and Close buttons, the other fields and buttons, how each may be
// cut. Help is fitted to the display less 40 pixels, its buttons at its
// bottom edge.
struct Shape {
    QSize size;
    std::vector<QRect> vital, others;
    placement::Cut cut;
};

Shape shapeOf(QWidget* w)
{
    Shape s{w->size(), {}, {}, {200, 15, false}};
    if (qobject_cast<WindowMessageDialog*>(w) != nullptr)
        s.cut = {150, 0, true};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible())
            continue;
        auto* field = qobject_cast<QLineEdit*>(c);
        auto* push = qobject_cast<QPushButton*>(c);
        const bool vital = (field != nullptr && !field->isReadOnly()) ||
                           (push != nullptr && (push->isDefault() || push->text() == QLatin1String("Close") ||
                                                push->text() == QLatin1String("Apply")));
        const bool other =
            field != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr || qobject_cast<QComboBox*>(c) != nullptr;
        if (vital || other)
            (vital ? s.vital : s.others).push_back(QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
    }
    return s;
}

Shape fittedTo(Shape s, const QRect& display)
{
    if (!s.cut.buttonsAtBottom)
        return s;
    const int h = std::min(s.size.height(), display.height() - 40);
    for (QRect& c : s.vital)
        c.translate(0, h - s.size.height());
    s.size.setHeight(h);
    return s;
}

// The windows a situation is made of, and the rule each opens by.
enum class Rule { BesideMain, BottomAligned, RightEdge };
struct Kind {
    const char* name;
    Rule rule;
};
const Kind kAcid{"Acid Dissociation Constants", Rule::BesideMain};
const Kind kActivity{"Activity Corrections", Rule::BottomAligned};
const Kind kBase{"Base Saturation", Rule::BottomAligned};
const Kind kTitle{"Edit Plot Title and Data Note", Rule::BottomAligned};
const Kind kSettings{"Settings Preferences", Rule::BottomAligned};
const Kind kHelp{"Help", Rule::RightEdge};
const Kind kParameters{"Electrochemical Parameters", Rule::BesideMain};

// The shapes, read once from the windows as the program builds them.
const std::map<std::string, Shape>& shapes()
{
    static std::map<std::string, Shape> all;
    if (!all.empty())
        return all;
    const auto read = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != shell::mainWindow())
                all.emplace(top->windowTitle().toStdString(), shapeOf(top));
    };
    auto* main = qobject_cast<QMainWindow*>(shell::mainWindow());
    for (QAction* a : main->menuBar()->findChildren<QAction*>())
        a->setChecked(false);
    for (const char* item : {"TitrateAcid", "OptionDavies", "OptionBaseSaturation", "OptionTitle", "OptionPreferences"})
        shell::menuItem(QString::fromLatin1(item))->trigger();
    WindowKa().BevelButtonHelp->click();
    QCoreApplication::processEvents();
    read();
    shell::menuItem(QStringLiteral("CyclicVoltammetry"))->trigger();
    WindowCyclic().BevelButtonExample[1]->click();
    QCoreApplication::processEvents();
    read();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<SatelliteWindow*>(w); d != nullptr && d->isVisible())
            d->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return all;
}

// A situation: the display, the main window's client area and the parts of
// it that stay clear, the windows.
struct Situation {
    std::string what;
    QRect room;
    std::vector<placement::Taken> parts;
    std::vector<placement::Placing> windows;
    std::vector<std::string> names;
};

// The main window's title and menu bars over its client area (a 27-pixel
// menu bar), and its time slider with the read-out band under it.
std::vector<placement::Taken> mainParts(const QRect& client, std::optional<QRect> slider = {},
                                        std::optional<QRect> readout = {})
{
    const QRect frame = client.marginsAdded(kFrame);
    const int bars = client.y() + 27 - frame.y();
    std::vector<placement::Taken> parts{{QRect(frame.x(), frame.y(), frame.width(), bars), bars, {}, {}}};
    for (const std::optional<QRect>& r : {slider, readout})
        if (r)
            parts.push_back({*r, r->height(), {}, {}});
    return parts;
}

// The main window as the program fits it at start on a display narrower
// than 1424 pixels: 400 narrower, three quarters as tall, its frame at the
// top left.
QRect mainAtStart(const QRect& room)
{
    const int w = room.width() - 400;
    return {room.x() + kFrame.left(), room.y() + kFrame.top(), w, w * 3 / 4};
}

// A window of that kind from the place its rule gives it beside `main`.
placement::Placing windowOf(const Kind& kind, const QRect& main, const QRect& room)
{
    const Shape s = fittedTo(shapes().at(kind.name), room);
    QPoint at;
    switch (kind.rule) {
    case Rule::BesideMain:
        at = placement::besideMain(main, room, s.size.width());
        break;
    case Rule::BottomAligned:
        at = placement::bottomAligned(main, room, s.size);
        break;
    case Rule::RightEdge:
        at = {placement::rightEdgeLeft(main, s.size.width(), kGap), main.y()};
        break;
    }
    return {QRect(at, s.size), kFrame, s.cut, s.others, s.vital, false, false, {}, 0};
}

Situation situationOf(std::string what, const QRect& room, const QRect& main, const std::vector<Kind>& kinds,
                      std::vector<placement::Taken> parts = {})
{
    Situation s{std::move(what), room, parts.empty() ? mainParts(main) : std::move(parts), {}, {}};
    for (const Kind& k : kinds) {
        s.windows.push_back(windowOf(k, main, room));
        s.names.emplace_back(k.name);
    }
    return s;
}

std::size_t indexOf(const Situation& s, const Kind& k)
{
    return static_cast<std::size_t>(std::find(s.names.begin(), s.names.end(), k.name) - s.names.begin());
}

// The active window where it stands: its rule's place, on the display.
void makeActive(Situation& s, const Kind& k)
{
    placement::Placing& w = s.windows[indexOf(s, k)];
    w.active = true;
    w.client.moveTo(placement::frameOnDisplay(w.client, w.frame, s.room));
}

// What every layout must show: a place for every window, each frame in
// room, every window once in the stack.
void expectSound(const Situation& s, const placement::Layout& layout)
{
    ASSERT_EQ(layout.places.size(), s.windows.size());
    ASSERT_EQ(layout.order.size(), s.windows.size());
    for (std::size_t i = 0; i < s.windows.size(); ++i)
        EXPECT_TRUE(s.room.contains(layout.places[i].marginsAdded(s.windows[i].frame)))
            << s.names[i] << " runs off the display";
    std::vector<std::size_t> stack = layout.order;
    std::sort(stack.begin(), stack.end());
    for (std::size_t i = 0; i < stack.size(); ++i)
        EXPECT_EQ(stack[i], i);
}

// The cases of the report that asked for one placement: four situations a
// user met, each with what a layout of them shows at best.
class PlacementCases : public WindowTest {};

} // namespace

// 1. Six windows after the main window was sized to 800 x 600 on an
// 800 x 600 display, Settings the window the user works in; 2. the
// voltammetry window with its time slider, the title window and Settings
// at 800 x 600 with the main window back at the top left; 3. six windows
// after the main window was sized to 800 x 600 on a 1024 x 768 display;
// 4. the active window's rule: Settings over the parameters window's title
// bar, the parameters window cut shorter and active, Settings over a
// read-out band grown wider. Each layout hides no field typed into, Apply
// or Close button and covers no title bar and none of the main window's
// parts; the active window stays where it stands (at the size it has) and
// on top where that holds (3, 4b), and moves off where it covers a title
// bar or the read-out band (4a, 4c); 5. five windows of the pH titration
// opened one after another at 800 x 600, Settings opening last.
TEST_F(PlacementCases, TheReportedSituationsGetALayoutThatHidesNothing)
{
    const QRect small(0, 0, 800, 600), medium(0, 0, 1024, 768);
    std::vector<Situation> cases;
    std::vector<std::function<void(const Situation&, const placement::Layout&)>> checks;
    const auto keeps = [](const Kind& k) {
        return [k](const Situation& s, const placement::Layout& layout) {
            const std::size_t i = indexOf(s, k);
            EXPECT_EQ(layout.places[i], s.windows[i].client) << k.name << " left where it stands";
            EXPECT_EQ(layout.order.back(), i) << k.name << " is not on top";
        };
    };
    const auto moves = [](const Kind& k) {
        return [k](const Situation& s, const placement::Layout& layout) {
            const std::size_t i = indexOf(s, k);
            EXPECT_NE(layout.places[i], s.windows[i].client) << k.name << " stays over the main window's parts";
        };
    };
    {
        // The main window sized to 800 x 600 on the display of that size:
        // cut to it with its frame.
        const QRect main(2, 21, 796, 577);
        Situation s =
            situationOf("1: six windows, 800 x 600", small, main, {kAcid, kActivity, kBase, kTitle, kSettings, kHelp});
        makeActive(s, kSettings);
        cases.push_back(s);
        checks.push_back([](const Situation&, const placement::Layout&) {});
    }
    {
        const QRect main = mainAtStart(small);
        // The slider and its read-out band as voltammetry shows them in a
        // main window of 400 x 300.
        const QRect slider(main.x() + 260, main.y() + 216, 120, 23), readout(main.x() + 250, main.y() + 239, 140, 20);
        Situation s = situationOf("2: voltammetry, title and Settings, 800 x 600", small, main,
                                  {kParameters, kTitle, kSettings}, mainParts(main, slider, readout));
        makeActive(s, kSettings);
        cases.push_back(s);
        checks.push_back([](const Situation&, const placement::Layout&) {});
    }
    {
        const QRect main(2, 21, 800, 600);
        Situation s = situationOf("3: six windows, 1024 x 768", medium, main,
                                  {kAcid, kActivity, kBase, kTitle, kSettings, kHelp});
        // Settings where the user keeps it: in the bottom right corner.
        placement::Placing& settings = s.windows[indexOf(s, kSettings)];
        settings.active = true;
        settings.client.moveTo(1024 - 2 - 275, 768 - 2 - 390);
        cases.push_back(s);
        checks.push_back(keeps(kSettings));
    }
    {
        const QRect main(2, 21, 800, 600);
        Situation s =
            situationOf("4a: Settings over the parameters window's title bar", medium, main, {kParameters, kSettings});
        placement::Placing& settings = s.windows[indexOf(s, kSettings)];
        settings.active = true;
        const QRect parameters = s.windows[indexOf(s, kParameters)].client;
        settings.client.moveTo(parameters.x() + 100, parameters.y() - 10);
        cases.push_back(s);
        checks.push_back(moves(kSettings));
    }
    {
        const QRect main(2, 21, 796, 577);
        Situation s = situationOf("4b: the parameters window cut shorter and active", small, main,
                                  {kParameters, kTitle, kSettings, kHelp});
        placement::Placing& parameters = s.windows[indexOf(s, kParameters)];
        parameters.active = true;
        parameters.full = parameters.client.size();
        parameters.client = QRect(2, 234, parameters.client.width() + 15, 387 - 23);
        cases.push_back(s);
        checks.push_back(keeps(kParameters));
    }
    {
        const QRect main = mainAtStart(small);
        const QRect slider(main.x() + 260, main.y() + 216, 120, 23), readout(main.x() + 250, main.y() + 239, 140, 20);
        Situation s = situationOf("4c: Settings over the read-out band grown wider", small, main,
                                  {kParameters, kSettings, kTitle, kHelp}, mainParts(main, slider, readout));
        placement::Placing& settings = s.windows[indexOf(s, kSettings)];
        settings.active = true;
        settings.client.moveTo(readout.right() - 7 + 1 + kFrame.left(), 200);
        cases.push_back(s);
        checks.push_back(moves(kSettings));
    }
    {
        // The pH titration at start on 800 x 600 with four option windows,
        // Settings opening last, on top.
        Situation s = situationOf("5: five windows opening, 800 x 600", small, mainAtStart(small),
                                  {kAcid, kActivity, kBase, kTitle, kSettings});
        makeActive(s, kSettings);
        s.windows[indexOf(s, kSettings)].opening = true;
        cases.push_back(s);
        checks.push_back([](const Situation&, const placement::Layout&) {});
    }
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Situation& s = cases[c];
        SCOPED_TRACE(s.what);
        const placement::Layout layout = placement::placeTogether(s.windows, s.parts, s.room, kGap);
        expectSound(s, layout);
        const Weight v = weigh(s.windows, s.parts, layout.places, layout.order);
        EXPECT_EQ(v[0], 0) << "covers the main window's parts: " << describe(layout.places);
        EXPECT_EQ(v[1], 0) << "hides fields, buttons or title bars: " << describe(layout.places);
        checks[c](s, layout);
    }
}

// The layouts the report names as hiding nothing, weighed as the placement
// weighs them: the placement's layout of the same situation is no worse by
// the first three priorities (the main window's parts, what is hidden, the
// active window kept; weighed so, the first hides Settings' Close button
// under the title window, which the report did not count). At 800 x 600 the parameters window at (402, 0), the
// title window at (0, 475) and Settings at (0, 254) cut under the read-out
// band; at 1024 x 768 help (256, 480), the title (144, 160), base saturation
// (96, 208), activity corrections (464, 352) and the acid window (640, 48),
// Settings where it stands: frames' top-left corners.
TEST_F(PlacementCases, NoWorseThanTheLayoutsNamedAsReachable)
{
    const auto expectNoWorse = [](const Situation& s, const std::vector<QRect>& named) {
        const Weight best = weighStacked(s.windows, s.parts, named);
        const placement::Layout layout = placement::placeTogether(s.windows, s.parts, s.room, kGap);
        const Weight v = weigh(s.windows, s.parts, layout.places, layout.order);
        EXPECT_LE(std::vector<long long>(v.begin(), v.begin() + 3),
                  std::vector<long long>(best.begin(), best.begin() + 3))
            << describe(v) << " against " << describe(best) << ": " << describe(layout.places);
    };
    const auto frameAt = [](const placement::Placing& w, QPoint frame, int height = 0) {
        return QRect(
            frame + QPoint(w.frame.left(), w.frame.top()),
            QSize(w.client.width() + (height > 0 ? w.cut.widerBy : 0), height > 0 ? height : w.client.height()));
    };
    {
        const QRect room(0, 0, 800, 600);
        const QRect main = mainAtStart(room);
        const QRect slider(main.x() + 260, main.y() + 216, 120, 23), readout(main.x() + 250, main.y() + 239, 140, 20);
        Situation s = situationOf("voltammetry, title and Settings", room, main, {kParameters, kTitle, kSettings},
                                  mainParts(main, slider, readout));
        makeActive(s, kSettings);
        const std::vector<QRect> named{frameAt(s.windows[0], {402, 0}), frameAt(s.windows[1], {0, 475}),
                                       frameAt(s.windows[2], {0, 254}, 600 - 2 - 254 - 21)};
        expectNoWorse(s, named);
    }
    {
        const QRect room(0, 0, 1024, 768);
        const QRect main(2, 21, 800, 600);
        Situation s = situationOf("six windows", room, main, {kHelp, kTitle, kBase, kActivity, kAcid, kSettings});
        placement::Placing& settings = s.windows[5];
        settings.active = true;
        settings.client.moveTo(1024 - 2 - 275, 768 - 2 - 390);
        const std::vector<QRect> named{frameAt(s.windows[0], {256, 480}), frameAt(s.windows[1], {144, 160}),
                                       frameAt(s.windows[2], {96, 208}),  frameAt(s.windows[3], {464, 352}),
                                       frameAt(s.windows[4], {640, 48}),  settings.client};
        expectNoWorse(s, named);
    }
}

namespace {

// Situations made from the program's windows: two to six of them at
// 800 x 600, 1024 x 768 and 1366 x 768 beside the main window as the
// program starts it, one of them active where it stands and, from three
// windows on, one put by hand in the display's bottom left corner.
std::vector<Situation> generated(std::size_t most)
{
    const std::vector<Kind> kinds{kAcid, kActivity, kBase, kTitle, kSettings, kHelp, kParameters};
    std::vector<Situation> all;
    std::mt19937 pick(64);
    for (const QRect room : {QRect(0, 0, 800, 600), QRect(0, 0, 1024, 768), QRect(0, 0, 1366, 768)})
        for (std::size_t n = 2; n <= most; ++n)
            for (int variant = 0; variant < 3; ++variant) {
                std::vector<Kind> chosen = kinds;
                std::shuffle(chosen.begin(), chosen.end(), pick);
                chosen.resize(n);
                Situation s = situationOf(std::to_string(room.width()) + "x" + std::to_string(room.height()) + ", " +
                                              std::to_string(n) + " windows, variant " + std::to_string(variant),
                                          room, mainAtStart(room), chosen);
                makeActive(s, chosen[static_cast<std::size_t>(variant) % n]);
                if (n >= 3) {
                    placement::Placing& hand = s.windows[(static_cast<std::size_t>(variant) + 1) % n];
                    hand.byHand = true;
                    hand.client.moveTo(kFrame.left(), room.height() - kFrame.bottom() - hand.client.height());
                }
                for (const std::string& name : s.names)
                    s.what += ", " + name;
                all.push_back(s);
            }
    return all;
}

} // namespace

// Up to four windows: no layout over the places the placement tries, found
// by brute force with the tests' own weighing, is better than the
// placement's by the priorities.
TEST_F(PlacementCases, NoLayoutOfTheSamePlacesIsBetter)
{
    for (const Situation& s : generated(4)) {
        SCOPED_TRACE(s.what);
        const placement::Layout layout = placement::placeTogether(s.windows, s.parts, s.room, kGap);
        expectSound(s, layout);
        const Weight found = weigh(s.windows, s.parts, layout.places, layout.order);
        const Weight best = bestByBruteForce(s.windows, s.parts, s.room, found);
        EXPECT_EQ(best, found) << "a better layout weighs " << describe(best) << "; the placement's " << describe(found)
                               << ": " << describe(layout.places);
    }
}

// The layout is the situation's: the windows given in any order get the
// same places and the same stacking; and it is sound for two to six
// windows.
TEST_F(PlacementCases, TheOrderTheWindowsAreGivenInChangesNothing)
{
    for (const Situation& s : generated(6)) {
        SCOPED_TRACE(s.what);
        const placement::Layout layout = placement::placeTogether(s.windows, s.parts, s.room, kGap);
        expectSound(s, layout);
        std::vector<std::size_t> turned(s.windows.size());
        std::iota(turned.begin(), turned.end(), std::size_t{0});
        std::reverse(turned.begin(), turned.end());
        std::rotate(turned.begin(), turned.begin() + 1, turned.end());
        std::vector<placement::Placing> given;
        for (const std::size_t i : turned)
            given.push_back(s.windows[i]);
        const placement::Layout again = placement::placeTogether(given, s.parts, s.room, kGap);
        for (std::size_t k = 0; k < turned.size(); ++k)
            EXPECT_EQ(again.places[k], layout.places[turned[k]]) << s.names[turned[k]];
        std::vector<std::size_t> order;
        for (const std::size_t k : again.order)
            order.push_back(turned[k]);
        EXPECT_EQ(order, layout.order);
    }
}

namespace {

class PlacementRoad : public WindowTest {
  protected:
    FakeNet net;

    // Each command starts unchecked, so that it opens its window.
    void uncheckAll()
    {
        for (QAction* a : main->menuBar()->findChildren<QAction*>())
            a->setChecked(false);
    }
    // The frames of the windows shown but the main window, by title.
    std::map<std::string, QRect> frames() const
    {
        std::map<std::string, QRect> all;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != main && top->isVisible())
                all[top->windowTitle().toStdString()] = top->geometry();
        return all;
    }
    void waitTillSettled()
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return placement::settled(); }, 5000));
    }
};

} // namespace

// The help window (from a window's help button) and the update window
// (Options > Check for updates...) open together, level with the main
// window, not at the toolkit's 0; their Left follows their rules (the main
// window wide enough for both to stand there side by side), and the update
// window opening leaves the help window where it is. After their first
// paint, with the margins the platform gives them, both lie on the display.
TEST_F(PlacementRoad, HelpAndUpdateWindowsOpenLevelWithTheMainWindow)
{
    main->setGeometry(60, 40, 1000, 400);
    main->item("LogConcKa")->trigger();
    WindowKa().BevelButtonHelp->click();
    ASSERT_TRUE(windowMessageisopen);
    const WindowMessageDialog& help = WindowMessage();
    const QPoint helpPlace(std::max(60 + 1000 - help.width() - 4, 0), 40);
    EXPECT_EQ(help.frame().topLeft(), helpPlace);

    main->item("OptionCheckforupdates")->trigger();
    const WindowDownloadDialog& update = WindowDownload();
    EXPECT_EQ(update.frame().topLeft(), QPoint(64, 40));
    ASSERT_TRUE(windowMessageisopen);
    EXPECT_EQ(help.frame().topLeft(), helpPlace);

    QTest::qWait(50);
    const QRect room = placement::firstDisplayRoom();
    for (const QWidget* w : {static_cast<const QWidget*>(&help), static_cast<const QWidget*>(&update)}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(room.contains(w->geometry()));
        EXPECT_GE(w->frameGeometry().top(), room.top());
    }
}

// A busy window manager may report a window's earlier place after the
// program moved it (Qt takes the new place at once, then the manager's late
// report of the old one, then of the new). The acid window follows the main
// window moved; the manager's late report puts it back where it stood just
// as help opens. That is no move by the user: the layout is the one the same
// windows get without the late report, and help covers no other window.
TEST_F(PlacementRoad, AWindowOpenedWhileTheManagerLagsGetsTheLayoutWithoutTheLag)
{
    const auto open = [this](bool lag) {
        uncheckAll();
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        main->setGeometry(0, 0, 800, 600);
        main->item("LogConcKa")->trigger();
        main->item("OptionPreferences")->trigger();
        waitTillSettled();
        QWidget& acid = WindowKa();
        const QRect stood = acid.geometry();
        main->move(100, 50);
        EXPECT_TRUE(QTest::qWaitFor([&acid, &stood] { return acid.geometry() != stood; }, 5000))
            << "the acid window stays where it stood";
        waitTillSettled();
        const QRect placed = acid.geometry();
        if (lag)
            acid.setGeometry(stood); // the manager's late report
        WindowKa().BevelButtonHelp->click();
        EXPECT_TRUE(windowMessageisopen);
        if (lag) {
            const QRect given = acid.geometry();
            acid.setGeometry(placed); // its report of the place given before
            acid.setGeometry(given);  // and of the last
        }
        waitTillSettled();
        return frames();
    };
    const std::map<std::string, QRect> direct = open(false);
    closeAll();
    const std::map<std::string, QRect> lagging = open(true);
    const auto describeAll = [](const std::map<std::string, QRect>& all) {
        std::string s;
        for (const auto& [title, r] : all)
            s += title + " " + describe({r}) + "; ";
        return s;
    };
    EXPECT_EQ(lagging, direct) << describeAll(lagging) << "\nagainst " << describeAll(direct);
    const QRect help = WindowMessage().frameGeometry();
    for (const QWidget* w : {static_cast<QWidget*>(&WindowKa()), static_cast<QWidget*>(&WindowPreferences())})
        EXPECT_FALSE(help.intersects(w->frameGeometry())) << "help at " << describe({help});
    main->hide();
}

// One situation reached two ways: voltammetry, the title window and
// Settings, the main window moved away and back, against the same windows
// opened with the main window where it ends. Settings, the window the user
// works in, is put where it stands at the end in both; the other windows
// start elsewhere. Both end in the same layout.
TEST_F(PlacementRoad, TheSameSituationReachedTwoWaysGivesTheSameLayout)
{
    const auto open = [this] {
        uncheckAll();
        main->item("CyclicVoltammetry")->trigger();
        WindowCyclic().BevelButtonExample[1]->click();
        WindowCyclic().RadioButton2[2]->click();
        main->item("OptionTitle")->trigger();
        main->item("OptionPreferences")->trigger();
    };
    main->resize(800, 600);
    main->move(0, 0);
    main->show();
    open();
    waitTillSettled();
    // Placed again with Settings where it went, as the other way ends.
    main->move(1, 0);
    main->move(0, 0);
    QTest::qWait(450);
    waitTillSettled();
    const QRect settingsAt = WindowPreferences().geometry();
    const QRect mainAt = main->geometry();
    const std::map<std::string, QRect> direct = frames();

    closeAll();
    main->move(300, 200);
    open();
    waitTillSettled();
    ASSERT_NE(frames(), direct) << "the windows start elsewhere";
    WindowPreferences().setGeometry(settingsAt);
    main->move(0, 0);
    QTest::qWait(450);
    waitTillSettled();
    ASSERT_EQ(main->geometry(), mainAt);
    const auto describeAll = [](const std::map<std::string, QRect>& all) {
        std::string s;
        for (const auto& [title, r] : all)
            s += title + " " + describe({r}) + "; ";
        return s;
    };
    EXPECT_EQ(frames(), direct) << describeAll(frames()) << "\nagainst " << describeAll(direct);
    main->hide();
}
