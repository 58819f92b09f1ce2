#include "windows/common/placement.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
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

QPoint clearOf(const QPoint& wanted, const QSize& size, const QMargins& frame, const std::vector<Taken>& taken,
               const QRect& room, int gap)
{
    const auto outer = [&](const QPoint& client) { return QRect(client, size).marginsAdded(frame); };
    // Frames that meet along their borders (a window beside another, its
    // frame's edge over the other's) hide nothing.
    constexpr int kBorder = 6;
    const auto area = [](const QRect& a, const QRect& b) -> qint64 {
        const QRect both = a.intersected(b);
        return both.width() > kBorder && both.height() > kBorder ? static_cast<qint64>(both.width()) * both.height()
                                                                 : 0;
    };
    // What a place hides: a title bar (another's, or its own under
    // another's frame), the main window's bars and slider, which must stay
    // in sight; and of the windows' faces.
    struct Hidden {
        qint64 bars = 0, faces = 0;
    };
    const auto hidden = [&](const QPoint& client) {
        const QRect r = outer(client);
        const QRect ownBar(r.x(), r.y(), r.width(), frame.top());
        Hidden h;
        for (const Taken& t : taken) {
            const QRect bar(t.frame.x(), t.frame.y(), t.frame.width(), t.bar);
            h.bars += area(r, bar) + area(ownBar, t.frame);
            h.faces += area(r, t.frame);
        }
        return h;
    };
    const Hidden atWanted = hidden(wanted);
    if (atWanted.bars == 0 && atWanted.faces == 0)
        return wanted;

    // Client lefts and tops that put the frame against an edge of room or
    // of a window taken, gap pixels off it.
    std::vector<int> lefts{wanted.x(), room.x() + frame.left(), rightEdge(room) - frame.right() - size.width()};
    std::vector<int> tops{wanted.y(), room.y() + frame.top(), bottomEdge(room) - frame.bottom() - size.height()};
    for (const Taken& t : taken) {
        lefts.push_back(rightEdge(t.frame) + gap + frame.left());
        lefts.push_back(t.frame.x() - gap - frame.right() - size.width());
        tops.push_back(bottomEdge(t.frame) + gap + frame.top());
        tops.push_back(t.frame.y() - gap - frame.bottom() - size.height());
        tops.push_back(t.frame.y() + t.bar + gap + frame.top()); // just under its title bar
    }
    // The nearest place that hides nothing; else the rule's own place, when
    // no other hides less of the bars; else the one that hides least of the
    // bars, then of the faces, then the nearest.
    QPoint best = wanted;
    Hidden bestHidden = atWanted;
    qint64 bestDistance = 0;
    for (const int x : lefts)
        for (const int y : tops) {
            const QPoint at(x, y);
            if (at == wanted || !room.contains(outer(at)))
                continue;
            const Hidden h = hidden(at);
            const qint64 dx = x - wanted.x(), dy = y - wanted.y();
            const qint64 distance = dx * dx + dy * dy;
            const bool clear = h.bars == 0 && h.faces == 0;
            const bool bestClear = bestHidden.bars == 0 && bestHidden.faces == 0;
            bool better;
            if (clear || bestClear)
                better = clear && (!bestClear || distance < bestDistance);
            else if (h.bars != bestHidden.bars)
                better = h.bars < bestHidden.bars;
            else if (best == wanted)
                better = false;
            else
                better = h.faces < bestHidden.faces || (h.faces == bestHidden.faces && distance < bestDistance);
            if (better) {
                best = at;
                bestHidden = h;
                bestDistance = distance;
            }
        }
    return best;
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

void moveOnDisplay(QWidget* window, const QMargins& frame)
{
    const QRect client = window->geometry();
    const QRect room = firstDisplayRoom();
    const QPoint onDisplay = frameOnDisplay(client, frame, room);
    const QPoint topLeft =
        clearOf(onDisplay, client.size(), frame, takenBesides(window), room, static_cast<int>(Module1::windowgapside));
    if (topLeft != client.topLeft())
        window->setGeometry(QRect(topLeft, client.size()));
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

} // namespace

std::vector<Taken> takenBesides(const QWidget* window)
{
    std::vector<Taken> taken;
    QWidget* main = shell::mainWindow();
    const QMargins expected = expectedFrame(window);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || !top->isVisible() || top->isMinimized())
            continue;
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        // A frame the manager has not drawn yet is taken as it will be.
        const QMargins margins = framedMargins(top).isNull() ? expected : framedMargins(top);
        const QRect outer = top->geometry().marginsAdded(margins);
        if (top != main) {
            taken.push_back({outer, margins.top()});
            continue;
        }
        // The main window: its title bar and its menu bar, not its canvas;
        // and its time slider or scroll bar while they show.
        int bottom = top->geometry().y();
        if (const auto* m = qobject_cast<const QMainWindow*>(top);
            m != nullptr && m->menuBar() != nullptr && m->menuBar()->isVisible())
            bottom = m->menuBar()->mapTo(top, QPoint(0, m->menuBar()->height())).y() + top->geometry().y();
        if (bottom > outer.y())
            taken.push_back({QRect(outer.x(), outer.y(), outer.width(), bottom - outer.y()), bottom - outer.y()});
        for (const QAbstractSlider* control : top->findChildren<QAbstractSlider*>())
            if (control->isVisible())
                taken.push_back({QRect(control->mapTo(top, QPoint(0, 0)) + top->geometry().topLeft(), control->size()),
                                 control->height()});
    }
    return taken;
}

namespace {

// Once the manager has framed the main window (its margins known; tries
// tells how many more looks, 50 ms apart, it waits for them), its frame
// goes to `at`.
void frameMainAt(QWidget* main, QPoint at, int tries)
{
    if (framedMargins(main).isNull()) {
        if (tries > 0)
            QTimer::singleShot(50, main, [main, at, tries] { frameMainAt(main, at, tries - 1); });
        return;
    }
    if (main->frameGeometry().topLeft() != at)
        main->move(at);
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
        new AfterFirstPaint(main, kMainPlaceCheck, [at](QWidget* w) { frameMainAt(w, at, 20); });
}

void keepFrameOnDisplay(QWidget* window)
{
    moveOnDisplay(window, expectedFrame(window));
    if (!window->isVisible() && !AfterFirstPaint::waiting(window, kFrameCheck))
        new AfterFirstPaint(window, kFrameCheck, [](QWidget* w) { moveOnDisplay(w, framedMargins(w)); });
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
