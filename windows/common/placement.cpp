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
#include <functional>
#include <optional>
#include <utility>

#include "app/shell.h"
#include "model/module1.h"

namespace placement {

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

// The windows placed by the program, with their rules, how each may be cut
// and where the program last put it.
struct Entry {
    QPointer<QWidget> window;
    Rule rule;
    Shortening shortening;
    QRect placed;               // the client area the program last gave it
    qint64 when = -1;           // when (-1: long ago)
    std::vector<QRect> before;  // where it stood before the program moved it
    std::optional<QPoint> hand; // where the user put it, since its rule was set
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

// The window the user works in: the one opened last or activated last,
// of those placed here; none once it is hidden. Kept here rather than read
// from the toolkit at the moment of placing, so that the layout does not
// depend on when the window manager's focus reports arrive.
QPointer<QWidget> userWindow;

void activated(QWidget* window);

// Follows which placed window the user works in.
class Watcher : public QObject {
  public:
    static Watcher* instance()
    {
        static auto* watcher = new Watcher;
        return watcher;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w != nullptr && event->type() == QEvent::WindowActivate)
            activated(w);
        else if (w != nullptr && event->type() == QEvent::Hide && userWindow == w)
            userWindow = nullptr;
        return false;
    }
};

Entry& enroll(QWidget* w)
{
    if (Entry* e = entryOf(w))
        return *e;
    w->installEventFilter(Watcher::instance());
    entries().push_back({w, {}, {}, {}, -1, {}, {}});
    return entries().back();
}

// Where a window stands: where the window manager reports it, except that
// for a while after the program put it somewhere, a report of a place it
// stood before is taken for the place the program gave it. (A window moved
// by the user is where it is reported.)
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
    Entry& e = *entryOf(w);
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

// A window shown that stands elsewhere than the program put it was moved
// by the user: from now on it is placed from there.
void noteHandMove(Entry& e)
{
    if (!e.window->isVisible() || !e.placed.isValid())
        return;
    const QPoint at = placeOf(e.window).topLeft();
    if (at != e.placed.topLeft())
        e.hand = at;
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

// The fields and buttons of a window, from its face's top-left at its full
// height: those a user types into, and its Apply and Close buttons (vital),
// and the others; and how far its face is scrolled up.
struct Controls {
    std::vector<QRect> controls, vital;
    int scrolled = 0;
};
Controls controlsOf(const QWidget* window, const Entry& e)
{
    Controls found;
    // A window cut shorter carries its controls on a face that scrolls.
    const QWidget* face = window->findChild<QWidget*>(QStringLiteral("Face"), Qt::FindDirectChildrenOnly);
    if (face == nullptr || !face->isVisible())
        face = window;
    else
        found.scrolled = -face->y();
    // Buttons kept at the bottom edge stand where they stand at full height.
    const int down = e.shortening.cut.buttonsAtBottom ? fullSizeOf(window).height() - window->height() : 0;
    const QRect inside = face->rect();
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow() || c == face)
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
        const QRect r = QRect(c->mapTo(face, QPoint(0, 0)), c->size()).intersected(inside);
        if (r.isEmpty())
            continue;
        (typed || closes ? found.vital : found.controls).push_back(r.translated(0, down));
    }
    return found;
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

// The windows that stand on the display: shown, not minimised, not a menu
// or a tool tip.
bool standsBeside(const QWidget* top)
{
    if (!top->isVisible() || top->isMinimized())
        return false;
    const Qt::WindowType type = top->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop;
}

// How deep rules of windows placed beside a partner may reach.
int ruleDepth = 0;

} // namespace

QRect anchorOf(const QWidget* window)
{
    Entry* e = entryOf(window);
    if (e == nullptr)
        return window->geometry();
    const QSize full = fullSizeOf(window);
    if (window == userWindow && window->isVisible())
        return placeOf(window);
    noteHandMove(*e);
    if (e->hand)
        return {*e->hand, full};
    if (!e->rule || ruleDepth > 8)
        return {e->placed.isValid() ? e->placed.topLeft() : window->pos(), full};
    ++ruleDepth;
    const QPoint at = e->rule();
    --ruleDepth;
    // Where the rule puts it with its frame on the display.
    const QRect rule(at, full);
    return {frameOnDisplay(rule, marginsOf(window, expectedFrame(window)), firstDisplayRoom()), full};
}

namespace {

// Every window shown (and `opening`, about to be shown, with the margins
// expected for it) placed together, and stacked as placed where frames
// overlap.
void placeAll(QWidget* opening = nullptr, const QMargins& openingFrame = {})
{
    QWidget* main = shell::mainWindow();
    std::vector<Taken> parts;
    if (main != nullptr && main->isVisible())
        parts = partsOfMain(main, marginsOf(main, expectedFrame(main)));
    std::vector<QWidget*> windows;
    for (const Entry& e : entries())
        if (e.window != main && (e.window == opening || standsBeside(e.window)))
            windows.push_back(e.window);
    for (QWidget* w : windows)
        noteHandMove(*entryOf(w));
    std::vector<Placing> placing;
    for (QWidget* w : windows) {
        const Entry& e = *entryOf(w);
        Controls c = controlsOf(w, e);
        const QRect anchor = anchorOf(w);
        const bool active = w == userWindow;
        placing.push_back({anchor, w == opening ? openingFrame : marginsOf(w, expectedFrame(w)),
                           e.shortening.fit ? e.shortening.cut : Cut{}, std::move(c.controls), std::move(c.vital),
                           active, !active && e.hand.has_value(), fullSizeOf(w), c.scrolled, active && w == opening});
    }
    if (placing.empty())
        return;
    const Layout layout = placeTogether(placing, parts, firstDisplayRoom(), static_cast<int>(Module1::windowgapside));
    bool overlap = false;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        give(windows[i], layout.places[i]);
        for (std::size_t j = 0; j < i; ++j)
            overlap = overlap || layout.places[i]
                                     .marginsAdded(placing[i].frame)
                                     .intersects(layout.places[j].marginsAdded(placing[j].frame));
    }
    if (!overlap)
        return;
    for (const std::size_t i : layout.order)
        windows[i]->raise();
}

// After the first paint, with the margins the manager gave the window: the
// windows are placed again only where they are not those it was placed
// with, or its frame does not lie on the display with them.
void checkFirstFrame(QWidget* window, const QMargins& placedWith)
{
    const QMargins framed = framedMargins(window);
    if (framed == placedWith && firstDisplayRoom().contains(placeOf(window).marginsAdded(framed)))
        return;
    placeAll();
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
        QObject::connect(partsTimer, &QTimer::timeout, main, [main] {
            if (main->isVisible())
                placeAll();
        });
        QObject::connect(partsTimer, &QObject::destroyed, [] { partsTimer = nullptr; });
    }
    partsTimer->start(std::max(settle, partsTimer->isActive() ? partsTimer->remainingTime() : 0));
}

// The user brought a window to the front: it is the one the user works in
// from now on, kept where it stands at the next placing. Nothing moves for
// it now: the user works in it.
void activated(QWidget* window)
{
    userWindow = window;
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

void placeByRule(QWidget* window, Rule rule, const Shortening& shortening)
{
    Entry& e = enroll(window);
    e.rule = std::move(rule);
    e.shortening = shortening;
    e.hand.reset();
    const bool opening = !window->isVisible();
    // A window opening is shown on top and activated: the user works in it.
    if (opening)
        userWindow = window;
    const QMargins expected = expectedFrame(window);
    placeAll(window, expected);
    if (opening && !AfterFirstPaint::waiting(window, kFrameCheck))
        new AfterFirstPaint(window, kFrameCheck, [expected](QWidget* w) { checkFirstFrame(w, expected); });
}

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
