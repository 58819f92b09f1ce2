#include "windows/common/placement.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>
#include <utility>

#include "app/shell.h"
#include "model/module1.h"

namespace placement {

namespace {
// Edges as "Left + Width" (QRect::right() is one pixel less).
int rightEdge(const QRect& r)
{
    return r.x() + r.width();
}
int bottomEdge(const QRect& r)
{
    return r.y() + r.height();
}
} // namespace

QRect firstDisplay()
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QRect(0, 0, 1024, 768);
    return screens.first()->geometry();
}

QRect firstDisplayRoom()
{
    const auto screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return firstDisplay();
    return screens.first()->availableGeometry();
}

QPoint mainWindowPlace()
{
    return firstDisplayRoom().topLeft();
}

namespace {

// Frames that meet along their borders (a window beside another, its
// frame's edge over the other's) hide nothing.
constexpr int kBorder = 6;

qint64 hiddenArea(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > kBorder && both.height() > kBorder ? static_cast<qint64>(both.width()) * both.height() : 0;
}

// A window all of whose fields and buttons are hidden is worse off than
// two with half of theirs each: the share hidden, squared (in millionths).
qint64 shareHidden(const QRect& outer, const std::vector<QRect>& controls)
{
    if (controls.empty())
        return 0;
    const auto count =
        std::count_if(controls.begin(), controls.end(), [&outer](const QRect& c) { return hiddenArea(outer, c) > 0; });
    const double share = static_cast<double>(count) / static_cast<double>(controls.size());
    return std::llround(share * share * 1e6);
}

// What a frame put somewhere hides of the windows taken: their bars (which
// must stay in sight), their fields typed into and Apply and Close, their
// other fields and buttons, their faces.
struct Hidden {
    qint64 bars = 0, vital = 0, controls = 0, faces = 0;
    bool none() const { return bars == 0 && vital == 0 && controls == 0 && faces == 0; }
};

Hidden hiddenBy(const QRect& outer, const std::vector<Taken>& taken)
{
    Hidden h;
    for (const Taken& t : taken) {
        if (hiddenArea(outer, t.frame) == 0)
            continue;
        h.bars += hiddenArea(outer, QRect(t.frame.x(), t.frame.y(), t.frame.width(), t.bar));
        h.vital += shareHidden(outer, t.vital);
        h.controls += shareHidden(outer, t.controls);
        h.faces += hiddenArea(outer, t.frame);
    }
    return h;
}

// How good a place is, best first: on the display; the fewest bars hidden;
// for a window that is cut only for bars, the least cut; the fewest fields
// typed into, Apply and Close buttons, then other fields and buttons
// hidden; no face hidden; for a window whose text scrolls, the least cut;
// the least of the faces; the nearest.
using Rank = std::tuple<int, qint64, int, qint64, qint64, int, int, qint64, qint64>;

Rank rankOf(bool onRoom, const Hidden& h, int cutBy, bool ratherThanFields, qint64 distance)
{
    return {onRoom ? 0 : 1,
            h.bars,
            ratherThanFields ? 0 : cutBy,
            h.vital,
            h.controls,
            h.faces == 0 ? 0 : 1,
            ratherThanFields ? cutBy : 0,
            h.faces,
            distance};
}

// Where a frame of that length may start along one axis (lefts across,
// tops down): at the wanted place, against room's edges, gap pixels beside
// each window taken (and just under its title bar), and (with controls)
// against its fields and buttons, where it must cover its face.
std::vector<int> startsFor(Qt::Orientation axis, int wanted, int length, const QMargins& frame,
                           const std::vector<Taken>& taken, const QRect& room, int gap, bool controls)
{
    const bool across = axis == Qt::Horizontal;
    const auto low = [across](const QRect& r) { return across ? r.x() : r.y(); };
    const auto high = [across](const QRect& r) { return across ? rightEdge(r) : bottomEdge(r); };
    const int before = across ? frame.left() : frame.top();
    const int after = across ? frame.right() : frame.bottom();
    std::vector<int> starts{wanted, low(room) + before, high(room) - after - length};
    for (const Taken& t : taken) {
        starts.push_back(high(t.frame) + gap + before);
        starts.push_back(low(t.frame) - gap - after - length);
        if (!across)
            starts.push_back(t.frame.y() + t.bar + gap + before);
        if (controls)
            for (const std::vector<QRect>* set : {&t.controls, &t.vital})
                for (const QRect& c : *set) {
                    starts.push_back(high(c) + before);
                    starts.push_back(low(c) - after - length);
                }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

} // namespace

QRect clearOf(const QRect& wanted, const Cut& cut, const QMargins& frame, const std::vector<Taken>& taken,
              const QRect& room, int gap)
{
    const auto outer = [&frame](const QRect& client) { return client.marginsAdded(frame); };
    const bool mayCut = cut.shortest > 0 && cut.shortest < wanted.height();
    const Hidden atWanted = hiddenBy(outer(wanted), taken);
    const bool wantedOnRoom = room.contains(outer(wanted));
    if (atWanted.none() && (wantedOnRoom || !mayCut))
        return wanted;

    const int fullHeight = wanted.height();
    const int cutWidth = wanted.width() + cut.widerBy;
    QRect best = wanted;
    Rank bestRank = rankOf(wantedOnRoom, atWanted, 0, cut.ratherThanFields, 0);
    const auto consider = [&](const QRect& at) {
        const QRect o = outer(at);
        if (!room.contains(o))
            return;
        const qint64 dx = at.x() - wanted.x(), dy = at.y() - wanted.y();
        const Rank r =
            rankOf(true, hiddenBy(o, taken), fullHeight - at.height(), cut.ratherThanFields, dx * dx + dy * dy);
        if (r < bestRank) {
            best = at;
            bestRank = r;
        }
    };
    // The heights a cut window may take at a top and left: those that end
    // gap pixels over a window taken, over one of its fields (where the
    // window gives height for fields), or at room's bottom. Only where even
    // its shortest would better the best place so far: taller hides more.
    const auto cutHeights = [&](int left, int top, bool controls) {
        std::vector<int> heights;
        const QRect shortest(left, top, cutWidth, cut.shortest);
        const QRect o = outer(shortest);
        if (!room.contains(o))
            return heights;
        // Taller hides no less: where even the shortest is no better than
        // the best place so far, no height here is.
        if (!(rankOf(true, hiddenBy(o, taken), 1, cut.ratherThanFields, 0) < bestRank))
            return heights;
        const int column0 = o.x(), column1 = rightEdge(o);
        std::vector<int> bottoms{bottomEdge(room)};
        for (const Taken& t : taken) {
            if (rightEdge(t.frame) <= column0 || t.frame.x() >= column1)
                continue;
            bottoms.push_back(t.frame.y() - gap);
            if (controls && cut.ratherThanFields)
                for (const std::vector<QRect>* set : {&t.controls, &t.vital})
                    for (const QRect& c : *set)
                        if (rightEdge(c) > column0 && c.x() < column1)
                            bottoms.push_back(c.y());
        }
        for (const int bottom : bottoms) {
            const int h = bottom - frame.bottom() - top;
            if (h >= cut.shortest && h < fullHeight)
                heights.push_back(h);
        }
        return heights;
    };
    const auto search = [&](bool controls) {
        const std::vector<int> tops =
            startsFor(Qt::Vertical, wanted.y(), fullHeight, frame, taken, room, gap, controls);
        for (const int x : startsFor(Qt::Horizontal, wanted.x(), wanted.width(), frame, taken, room, gap, controls))
            for (const int y : tops)
                consider(QRect(x, y, wanted.width(), fullHeight));
        if (!mayCut)
            return;
        for (const int x : startsFor(Qt::Horizontal, wanted.x(), cutWidth, frame, taken, room, gap, controls))
            for (const int y : tops)
                for (const int h : cutHeights(x, y, controls))
                    consider(QRect(x, y, cutWidth, h));
    };
    // The edges of the windows taken first; those of their fields and
    // buttons only where no place hides none of them.
    search(false);
    if (std::get<0>(bestRank) != 0 || std::get<1>(bestRank) != 0 || std::get<3>(bestRank) != 0 ||
        std::get<4>(bestRank) != 0)
        search(true);
    return best;
}

QPoint clearOf(const QPoint& wanted, const QSize& size, const QMargins& frame, const std::vector<Taken>& taken,
               const QRect& room, int gap)
{
    return clearOf(QRect(wanted, size), Cut{}, frame, taken, room, gap).topLeft();
}

QPoint frameOnDisplay(const QRect& client, const QMargins& frame, const QRect& room)
{
    const QRect outer = client.marginsAdded(frame);
    // Right and bottom first, so that the left and top edges win where the
    // window does not fit.
    int dx = std::min(0, rightEdge(room) - rightEdge(client));
    int dy = std::min(0, bottomEdge(room) - bottomEdge(client));
    dx = std::max(dx, room.x() - outer.x());
    dy = std::max(dy, room.y() - outer.y());
    return client.topLeft() + QPoint(dx, dy);
}

namespace {

// What a window placed at `client` takes: its frame, title bar and the
// fields and buttons that lie inside it.
Taken takenAt(const Placing& w, const QRect& client)
{
    Taken t{client.marginsAdded(w.frame), w.frame.top(), {}, {}};
    const QRect inside(QPoint(0, 0), client.size());
    for (const auto& [from, to] : {std::pair{&w.controls, &t.controls}, std::pair{&w.vital, &t.vital}})
        for (const QRect& c : *from)
            if (inside.intersects(c))
                to->push_back(c.intersected(inside).translated(client.topLeft()));
    return t;
}

// A layout's worth: what its windows hide, how much they are cut, how far
// they move; less is better in that order.
struct Score {
    qint64 bars = 0, vital = 0, controls = 0, faces = 0, cut = 0, moved = 0;
    auto key() const { return std::tie(bars, vital, controls, faces, cut, moved); }
    bool operator<(const Score& o) const { return key() < o.key(); }
    bool zero() const { return bars == 0 && vital == 0 && controls == 0 && faces == 0 && cut == 0 && moved == 0; }
    // A window put at `at` over those taken: what it hides, how much it is
    // cut and how far it moved. Never negative.
    void add(const Placing& w, const QRect& at, const std::vector<Taken>& taken)
    {
        const Hidden h = hiddenBy(at.marginsAdded(w.frame), taken);
        const qint64 dx = at.x() - w.client.x(), dy = at.y() - w.client.y();
        bars += h.bars;
        vital += h.vital;
        controls += h.controls;
        faces += h.faces;
        cut += w.client.height() - at.height();
        moved += dx * dx + dy * dy;
    }
};

// The stacking orders tried: the one given first; every order of up to four
// windows, otherwise each window brought to the bottom and to the top.
std::vector<std::vector<std::size_t>> ordersFor(std::size_t n)
{
    std::vector<std::size_t> given(n);
    std::iota(given.begin(), given.end(), std::size_t{0});
    std::vector<std::vector<std::size_t>> orders{given};
    if (n <= 4) {
        std::vector<std::size_t> o = given;
        while (std::next_permutation(o.begin(), o.end()))
            orders.push_back(o);
        return orders;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::size_t> bottom{i}, top;
        for (const std::size_t j : given)
            if (j != i) {
                bottom.push_back(j);
                top.push_back(j);
            }
        top.push_back(i);
        orders.push_back(bottom);
        orders.push_back(top);
    }
    return orders;
}

QRect placeOne(const Placing& w, const std::vector<Taken>& taken, const QRect& room, int gap)
{
    const QRect onDisplay(frameOnDisplay(w.client, w.frame, room), w.client.size());
    return clearOf(onDisplay, w.cut, w.frame, taken, room, gap);
}

// The score of windows stacked in the order `placed` (bottom first) at
// `places`, each over `base` and those under it, from `score`; `hiding`
// gets the windows that hide fields typed into, Apply or Close.
Score scoreOf(const std::vector<Placing>& windows, const std::vector<QRect>& places,
              const std::vector<std::size_t>& placed, const std::vector<Taken>& base, Score score,
              std::vector<std::size_t>* hiding = nullptr)
{
    std::vector<Taken> taken = base;
    for (const std::size_t i : placed) {
        const qint64 vital = score.vital;
        score.add(windows[i], places[i], taken);
        if (hiding != nullptr && score.vital > vital)
            hiding->push_back(i);
        taken.push_back(takenAt(windows[i], places[i]));
    }
    return score;
}

} // namespace

Layout placeTogether(const std::vector<Placing>& windows, const std::vector<Taken>& fixed, const QRect& room, int gap)
{
    // The window the user works in goes first, clear of the main window's
    // parts only, where it is where that covers none: the others go around
    // it, under it.
    std::vector<Taken> base = fixed;
    Score start;
    std::vector<QRect> places(windows.size());
    std::optional<std::size_t> active;
    for (std::size_t i = 0; i < windows.size() && !active; ++i)
        if (windows[i].active) {
            active = i;
            places[i] = placeOne(windows[i], fixed, room, gap);
            start.add(windows[i], places[i], fixed);
            base.push_back(takenAt(windows[i], places[i]));
        }
    // A window the user put where it covers nothing stays there, under the
    // others.
    std::vector<std::size_t> kept, others;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (active == i)
            continue;
        const Placing& w = windows[i];
        const QRect outer = w.client.marginsAdded(w.frame);
        bool clear = w.byHand && room.contains(outer) && hiddenBy(outer, base).none();
        for (std::size_t j = 0; j < windows.size() && clear; ++j)
            clear = j == i || active == j || hiddenArea(outer, windows[j].client.marginsAdded(windows[j].frame)) == 0;
        if (!clear) {
            others.push_back(i);
            continue;
        }
        kept.push_back(i);
        places[i] = w.client;
        base.push_back(takenAt(w, w.client));
    }
    const auto stacked = [&kept, &active](const std::vector<std::size_t>& placed) {
        std::vector<std::size_t> order = kept;
        order.insert(order.end(), placed.begin(), placed.end());
        if (active)
            order.push_back(*active);
        return order;
    };

    std::vector<QRect> bestPlaces;
    std::vector<std::size_t> bestPlaced;
    Score bestScore;
    bool found = false;
    for (const std::vector<std::size_t>& shape : ordersFor(others.size())) {
        std::vector<Taken> taken = base;
        std::vector<std::size_t> placed;
        Score score = start;
        bool worse = false;
        for (const std::size_t k : shape) {
            const std::size_t i = others[k];
            places[i] = placeOne(windows[i], taken, room, gap);
            score.add(windows[i], places[i], taken);
            // What is added is never negative: an order already no better
            // than the best is left.
            if (found && !(score < bestScore)) {
                worse = true;
                break;
            }
            placed.push_back(i);
            taken.push_back(takenAt(windows[i], places[i]));
        }
        if (worse)
            continue;
        bestPlaces = places;
        bestPlaced = placed;
        bestScore = score;
        found = true;
        if (score.zero())
            break;
    }

    // Only a few orders are tried: a window that still hides fields typed
    // into, Apply or Close of one under it is placed once more, clear of all
    // the others, and stacked over them (under the active window), where
    // that makes the layout better.
    for (std::size_t pass = 0; pass < windows.size() && bestScore.vital > 0; ++pass) {
        std::vector<std::size_t> hiding;
        static_cast<void>(scoreOf(windows, bestPlaces, bestPlaced, base, start, &hiding));
        bool better = false;
        for (const std::size_t i : hiding) {
            std::vector<QRect> moved = bestPlaces;
            std::vector<std::size_t> placed;
            std::vector<Taken> all = base;
            for (const std::size_t j : bestPlaced)
                if (j != i) {
                    all.push_back(takenAt(windows[j], moved[j]));
                    placed.push_back(j);
                }
            moved[i] = placeOne(windows[i], all, room, gap);
            placed.push_back(i);
            const Score score = scoreOf(windows, moved, placed, base, start);
            if (score < bestScore) {
                bestPlaces = std::move(moved);
                bestPlaced = std::move(placed);
                bestScore = score;
                better = true;
                break;
            }
        }
        if (!better)
            break;
    }
    return {bestPlaces, stacked(bestPlaced)};
}

namespace {

QMargins framedMargins(const QWidget* w)
{
    if (w == nullptr || !w->isVisible() || w->windowHandle() == nullptr)
        return {};
    return w->windowHandle()->frameMargins();
}

// How long the program's own place of a window is trusted over a report of
// an earlier place: a busy window manager may report the place a window had
// before the program moved it after the program asked for the new one (Qt
// takes the new one at once, then the manager's late reports of the old
// one, then of the new).
constexpr qint64 kTrustMs = 5000;

qint64 now()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// The windows placed by the program, in the order they are stacked, as far
// as the program stacked them (the last one on top), with how each may be
// cut and where the program last put it.
struct Entry {
    QPointer<QWidget> window;
    Shortening shortening;
    QRect placed;              // the client area the program last gave it
    qint64 when = -1;          // when (-1: long ago, or the caller placed it)
    std::vector<QRect> before; // where it stood before the program moved it
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    all.erase(std::remove_if(all.begin(), all.end(), [](const Entry& e) { return e.window.isNull(); }), all.end());
    return all;
}

Entry* entryOf(const QWidget* w)
{
    for (Entry& e : entries())
        if (e.window == w)
            return &e;
    return nullptr;
}

Entry& enroll(QWidget* w)
{
    if (Entry* e = entryOf(w))
        return *e;
    entries().push_back({w, {}, {}, -1, {}});
    return entries().back();
}

// Marks a window as stacked on top of the others.
void toTop(QWidget* w)
{
    enroll(w);
    std::vector<Entry>& all = entries();
    const auto it = std::find_if(all.begin(), all.end(), [w](const Entry& e) { return e.window == w; });
    std::rotate(it, it + 1, all.end());
}

// Where a window stands: where the window manager reports it, except that
// for a while after the program put it somewhere, a report of a place it
// stood before is taken for the place the program gave it. (A window moved
// by the user, or by a window's own code, is where it is reported.)
QRect placeOf(const QWidget* w)
{
    const Entry* e = entryOf(w);
    if (e == nullptr || e->when < 0 || now() - e->when > kTrustMs || w->geometry() == e->placed)
        return w->geometry();
    const bool earlier = std::find(e->before.begin(), e->before.end(), w->geometry()) != e->before.end();
    return earlier ? e->placed : w->geometry();
}

void putAt(QWidget* w, const QRect& client)
{
    Entry& e = enroll(w);
    if (e.when < 0 || now() - e.when > kTrustMs)
        e.before.clear();
    for (const QRect& was : {w->geometry(), e.placed})
        if (was.isValid() && was != client && std::find(e.before.begin(), e.before.end(), was) == e.before.end())
            e.before.push_back(was);
    e.placed = client;
    e.when = now();
    if (client != w->geometry())
        w->setGeometry(client);
}

// The size a window has uncut.
QSize fullSizeOf(const QWidget* w)
{
    const Entry* e = entryOf(w);
    return e != nullptr && e->shortening.fit && e->shortening.full ? e->shortening.full() : w->size();
}

// Gives a window its place, cut or whole as the place is.
void give(QWidget* w, const QRect& client)
{
    const Entry* e = entryOf(w);
    if (e != nullptr && e->shortening.fit && client.size() != w->size())
        e->shortening.fit(client.height());
    putAt(w, QRect(client.topLeft(), w->size()));
}

// Runs `then` once after the window's next first paint: by then the window
// manager has framed it, and its own margins are known.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, const char* name, std::function<void(QWidget*)> then)
        : QObject(window), window_(window), then_(std::move(then))
    {
        setObjectName(QString::fromLatin1(name));
        window->installEventFilter(this);
    }
    // Whether window waits for its paint under that name already.
    static bool waiting(const QWidget* window, const char* name)
    {
        return window->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly) != nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, [w = window_, then = then_] {
                if (w && w->isVisible())
                    then(w);
            });
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWidget> window_;
    std::function<void(QWidget*)> then_;
};

constexpr const char* kFrameCheck = "velmoFrameCheck";
constexpr const char* kMainPlaceCheck = "velmoMainPlaceCheck";

// The margins a window manager puts around window: its own once it has a
// frame, before that the main window's, which the same manager frames;
// none without a manager.
QMargins expectedFrame(const QWidget* window)
{
    if (const QMargins own = framedMargins(window); !own.isNull())
        return own;
    return framedMargins(shell::mainWindow());
}

// The margins of a window shown; a frame the manager has not drawn yet is
// taken as it will be.
QMargins marginsOf(const QWidget* top, const QMargins& expected)
{
    const QMargins own = framedMargins(top);
    return own.isNull() ? expected : own;
}

// The fields and buttons of a window that lie inside it, from its client
// area's top-left: those a user types into, and its Apply and Close
// buttons (vital), and the others.
std::pair<std::vector<QRect>, std::vector<QRect>> controlsOf(const QWidget* window)
{
    std::vector<QRect> controls, vital;
    const QRect inside = window->rect();
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow())
            continue;
        const auto* field = qobject_cast<const QLineEdit*>(c);
        const auto* push = qobject_cast<const QPushButton*>(c);
        const bool typed = field != nullptr && !field->isReadOnly();
        const bool closes = push != nullptr && (push->isDefault() || push->text() == QLatin1String("Close") ||
                                                push->text() == QLatin1String("Apply"));
        const bool other = field != nullptr || qobject_cast<const QAbstractButton*>(c) != nullptr ||
                           qobject_cast<const QComboBox*>(c) != nullptr ||
                           qobject_cast<const QAbstractSpinBox*>(c) != nullptr ||
                           qobject_cast<const QTextEdit*>(c) != nullptr;
        if (!typed && !closes && !other)
            continue;
        const QRect r = QRect(c->mapTo(window, QPoint(0, 0)), c->size()).intersected(inside);
        if (r.isEmpty())
            continue;
        (typed || closes ? vital : controls).push_back(r);
    }
    return {controls, vital};
}

std::vector<Taken> partsOfMain(const QWidget* main, const QMargins& margins)
{
    std::vector<Taken> taken;
    const QRect outer = main->geometry().marginsAdded(margins);
    // Its title bar and its menu bar, not its canvas; and the controls on
    // the canvas while they show: the time slider and its read-out, the
    // scroll bar.
    int bottom = main->geometry().y();
    if (const auto* m = qobject_cast<const QMainWindow*>(main);
        m != nullptr && m->menuBar() != nullptr && m->menuBar()->isVisible())
        bottom = m->menuBar()->mapTo(main, QPoint(0, m->menuBar()->height())).y() + main->geometry().y();
    if (bottom > outer.y())
        taken.push_back({QRect(outer.x(), outer.y(), outer.width(), bottom - outer.y()), bottom - outer.y(), {}, {}});
    if (const auto* m = qobject_cast<const QMainWindow*>(main); m != nullptr && m->centralWidget() != nullptr)
        for (const QWidget* control : m->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                taken.push_back(
                    {QRect(control->mapTo(main, QPoint(0, 0)) + main->geometry().topLeft(), control->size()),
                     control->height(),
                     {},
                     {}});
    return taken;
}

// The other windows a window may stand beside: shown, not minimised, not
// a menu or a tool tip.
bool standsBeside(const QWidget* top)
{
    if (!top->isVisible() || top->isMinimized())
        return false;
    const Qt::WindowType type = top->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

Taken takenOf(const QWidget* top, const QMargins& margins)
{
    const QRect client = placeOf(top);
    auto [controls, vital] = controlsOf(top);
    for (std::vector<QRect>* set : {&controls, &vital})
        for (QRect& c : *set)
            c.translate(client.topLeft());
    return {client.marginsAdded(margins), margins.top(), std::move(controls), std::move(vital)};
}

} // namespace

std::vector<Taken> takenBesides(const QWidget* window)
{
    std::vector<Taken> taken;
    QWidget* main = shell::mainWindow();
    const QMargins expected = expectedFrame(window);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !standsBeside(top))
            continue;
        const QMargins margins = marginsOf(top, expected);
        if (top == main) {
            for (Taken& part : partsOfMain(main, margins))
                taken.push_back(std::move(part));
            continue;
        }
        taken.push_back(takenOf(top, margins));
    }
    return taken;
}

namespace {

// Moves window onto the display and clear of the others, at its full size
// or cut where it must be.
void moveOnDisplay(QWidget* window, const QMargins& frame)
{
    const Entry& e = enroll(window);
    const Cut cut = e.shortening.fit ? e.shortening.cut : Cut{};
    const QRect client(placeOf(window).topLeft(), fullSizeOf(window));
    const QRect room = firstDisplayRoom();
    const QRect onDisplay(frameOnDisplay(client, frame, room), client.size());
    give(window, clearOf(onDisplay, cut, frame, takenBesides(window), room, static_cast<int>(Module1::windowgapside)));
}

// After the first paint, with the margins the manager gave the window: it
// is placed again only where they are not those it was placed with, or its
// frame does not lie on the display with them. (The main window may have
// changed meanwhile; that places every window again by itself.)
void checkFirstFrame(QWidget* window, const QMargins& placedWith)
{
    const QMargins framed = framedMargins(window);
    if (framed == placedWith && firstDisplayRoom().contains(placeOf(window).marginsAdded(framed)))
        return;
    moveOnDisplay(window, framed);
}

int mainFrameLooks = 0; // looks left for the main window's frame

// Once the manager has framed the main window (its margins known), its
// frame goes to `at`: its client area is put that far inside, until the
// manager reports the frame there. A busy manager may take a while: looked
// at every 50 ms, for up to 10 s.
void frameMainAt(QWidget* main, QPoint at)
{
    const QMargins margins = framedMargins(main);
    if (!margins.isNull()) {
        if (main->frameGeometry().topLeft() == at) {
            mainFrameLooks = 0;
            return;
        }
        const QPoint client = at + QPoint(margins.left(), margins.top());
        if (main->geometry().topLeft() != client)
            main->setGeometry(QRect(client, main->size()));
    }
    if (--mainFrameLooks > 0)
        QTimer::singleShot(50, main, [main, at] { frameMainAt(main, at); });
}

QTimer* partsTimer = nullptr;

// Every window shown placed again, together, and stacked as placed: where
// none covers the main window's parts or another window, none moves.
void placeAllAgain()
{
    QWidget* main = shell::mainWindow();
    if (main == nullptr || !main->isVisible())
        return;
    const std::vector<Taken> parts = partsOfMain(main, marginsOf(main, expectedFrame(main)));
    // The windows in the order the program stacked them, then any other.
    std::vector<QWidget*> windows;
    for (const Entry& e : entries())
        if (e.window != main && standsBeside(e.window))
            windows.push_back(e.window);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && standsBeside(top) && std::find(windows.begin(), windows.end(), top) == windows.end())
            windows.push_back(top);
    std::vector<Placing> placing;
    for (QWidget* w : windows) {
        const QMargins margins = marginsOf(w, expectedFrame(w));
        const Entry* e = entryOf(w);
        const Cut cut = e != nullptr && e->shortening.fit ? e->shortening.cut : Cut{};
        const QRect client = placeOf(w);
        auto [controls, vital] = controlsOf(w);
        // Moved since the program placed it: by the user's hand.
        const bool byHand = e != nullptr && e->placed.isValid() && client.topLeft() != e->placed.topLeft();
        placing.push_back({QRect(client.topLeft(), fullSizeOf(w)), margins, cut, controls, vital,
                           w == QApplication::activeWindow(), byHand});
    }
    const Layout layout = placeTogether(placing, parts, firstDisplayRoom(), static_cast<int>(Module1::windowgapside));
    bool overlap = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        give(windows[i], layout.places[i]);
        for (std::size_t j = 0; j < i; ++j)
            overlap = overlap || hiddenArea(layout.places[i].marginsAdded(placing[i].frame),
                                            layout.places[j].marginsAdded(placing[j].frame)) > 0;
    }
    // Each window was placed clear of those under it: where they overlap,
    // they are stacked so.
    if (!overlap)
        return;
    for (const std::size_t i : layout.order) {
        windows[i]->raise();
        toTop(windows[i]);
    }
}

} // namespace

void placeMainWindow(QWidget* main)
{
    const QPoint at = mainWindowPlace();
    main->move(at);
    // A window shown and hidden again is moved by its client area, with
    // margins the manager may not give it again: once framed anew, its
    // frame is put in place by the margins it has then.
    if (!main->isVisible() && !AfterFirstPaint::waiting(main, kMainPlaceCheck))
        new AfterFirstPaint(main, kMainPlaceCheck, [at](QWidget* w) {
            mainFrameLooks = 200;
            frameMainAt(w, at);
        });
}

void keepFrameOnDisplay(QWidget* window, const Shortening& shortening)
{
    Entry& e = enroll(window);
    e.shortening = shortening;
    // The caller has just put it where it wants it.
    e.when = -1;
    // A window opening goes on top of the others.
    if (!window->isVisible())
        toTop(window);
    const QMargins expected = expectedFrame(window);
    moveOnDisplay(window, expected);
    if (!window->isVisible() && !AfterFirstPaint::waiting(window, kFrameCheck))
        new AfterFirstPaint(window, kFrameCheck, [expected](QWidget* w) { checkFirstFrame(w, expected); });
}

namespace {

// Places every window again once the main window has held still for
// `settle` ms (or longer, where a later change is waited for already).
void placeAllOnceStill(int settle)
{
    QWidget* main = shell::mainWindow();
    if (main == nullptr)
        return;
    if (partsTimer == nullptr) {
        partsTimer = new QTimer(main);
        partsTimer->setSingleShot(true);
        QObject::connect(partsTimer, &QTimer::timeout, main, [] { placeAllAgain(); });
        QObject::connect(partsTimer, &QObject::destroyed, [] { partsTimer = nullptr; });
    }
    partsTimer->start(std::max(settle, partsTimer->isActive() ? partsTimer->remainingTime() : 0));
}

} // namespace

void mainWindowChanged()
{
    // Once the change has settled: a drag resizes the window many times.
    placeAllOnceStill(100);
}

void mainWindowMoved()
{
    // A drag may pause while the user aims: it is waited out longer.
    placeAllOnceStill(400);
}

bool settled()
{
    if ((partsTimer != nullptr && partsTimer->isActive()) || mainFrameLooks > 0)
        return false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!standsBeside(top))
            continue;
        if (AfterFirstPaint::waiting(top, kFrameCheck) || AfterFirstPaint::waiting(top, kMainPlaceCheck))
            return false;
        // The manager has not yet reported the last place the program gave it.
        if (placeOf(top) != top->geometry())
            return false;
    }
    return true;
}

QRect mainWindowOnDisplay(const QRect& client, const QSize& wanted, const QMargins& frame, const QRect& room)
{
    const QSize most(room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom());
    const QSize size = wanted.boundedTo(most);
    // Right and bottom first, so that the title bar wins on a room smaller
    // than the least size.
    int x = std::min(client.x(), rightEdge(room) - frame.right() - size.width());
    int y = std::min(client.y(), bottomEdge(room) - frame.bottom() - size.height());
    x = std::max(x, room.x() + frame.left());
    y = std::max(y, room.y() + frame.top());
    return {QPoint(x, y), size};
}

void resizeMainWindow(QWidget* main, const QSize& wanted)
{
    const QRect client = main->geometry();
    const QRect placed = mainWindowOnDisplay(client, wanted, expectedFrame(main), firstDisplayRoom());
    if (placed.topLeft() != client.topLeft())
        main->setGeometry(QRect(placed.topLeft(), client.size()));
    // Width first, then height, as the user would drag them.
    main->resize(placed.width(), main->height());
    main->resize(main->width(), placed.height());
}

QPoint besideMain(const QRect& main, const QRect& display, int ownWidth)
{
    return {std::min(rightEdge(main), rightEdge(display) - ownWidth), main.y()};
}

QPoint leftOf(const QRect& partner, int ownWidth, int gap)
{
    return {std::max(partner.x() - ownWidth - gap, 0), partner.y()};
}

int belowTop(const QRect& partner, const QRect& display, int gap, int reserve)
{
    return std::min(bottomEdge(partner) + gap, bottomEdge(display) - reserve);
}

QPoint bottomAligned(const QRect& main, const QRect& display, const QSize& own)
{
    return {std::min(rightEdge(main), rightEdge(display) - own.width()),
            std::min(bottomEdge(main) - own.height(), bottomEdge(display) - own.height())};
}

int rightEdgeLeft(const QRect& main, int ownWidth, int gap)
{
    return std::max(rightEdge(main) - ownWidth - gap, 0);
}

} // namespace placement
