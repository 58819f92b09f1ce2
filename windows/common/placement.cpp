#include "windows/common/placement.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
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

namespace {

// Frames that meet along their borders (a window beside another, its
// frame's edge over the other's) hide nothing.
constexpr int kBorder = 6;

qint64 hiddenArea(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > kBorder && both.height() > kBorder ? static_cast<qint64>(both.width()) * both.height() : 0;
}

// What a frame put somewhere hides of the windows taken: their bars (which
// must stay in sight), their controls (by the share of each window's hidden,
// in millionths, squared), their faces.
struct Hidden {
    qint64 bars = 0, controls = 0, faces = 0;
    bool none() const { return bars == 0 && controls == 0 && faces == 0; }
};

Hidden hiddenBy(const QRect& outer, const std::vector<Taken>& taken)
{
    Hidden h;
    for (const Taken& t : taken) {
        h.bars += hiddenArea(outer, QRect(t.frame.x(), t.frame.y(), t.frame.width(), t.bar));
        // A window all of whose fields and buttons are hidden is worse off
        // than two with half of theirs each: the share hidden, squared.
        if (!t.controls.empty()) {
            const auto count = std::count_if(t.controls.begin(), t.controls.end(),
                                             [&outer](const QRect& c) { return hiddenArea(outer, c) > 0; });
            const double share = static_cast<double>(count) / static_cast<double>(t.controls.size());
            h.controls += std::llround(share * share * 1e6);
        }
        h.faces += hiddenArea(outer, t.frame);
    }
    return h;
}

} // namespace

QRect clearOf(const QRect& wanted, int shortest, const QMargins& frame, const std::vector<Taken>& taken,
              const QRect& room, int gap)
{
    const auto outer = [&](const QRect& client) { return client.marginsAdded(frame); };
    const Hidden atWanted = hiddenBy(outer(wanted), taken);
    if (atWanted.none())
        return wanted;

    // Client lefts and tops that put the frame against an edge of room or
    // of a window taken, gap pixels off it, or against a field or button.
    const QSize size = wanted.size();
    std::vector<int> lefts{wanted.x(), room.x() + frame.left(), rightEdge(room) - frame.right() - size.width()};
    std::vector<int> tops{wanted.y(), room.y() + frame.top(), bottomEdge(room) - frame.bottom() - size.height()};
    for (const Taken& t : taken) {
        lefts.push_back(rightEdge(t.frame) + gap + frame.left());
        lefts.push_back(t.frame.x() - gap - frame.right() - size.width());
        tops.push_back(bottomEdge(t.frame) + gap + frame.top());
        tops.push_back(t.frame.y() - gap - frame.bottom() - size.height());
        tops.push_back(t.frame.y() + t.bar + gap + frame.top()); // just under its title bar
        // Against its fields and buttons, where it must cover its face.
        for (const QRect& c : t.controls) {
            lefts.push_back(rightEdge(c) + frame.left());
            lefts.push_back(c.x() - frame.right() - size.width());
            tops.push_back(bottomEdge(c) + frame.top());
            tops.push_back(c.y() - frame.bottom() - size.height());
        }
    }
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    std::sort(tops.begin(), tops.end());
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    // The heights tried at a top: the full one, and, for a window that may
    // be cut, the ones that end gap pixels over a window taken or at room's
    // bottom.
    const auto heightsAt = [&](int top) {
        std::vector<int> heights{size.height()};
        if (shortest >= size.height())
            return heights;
        std::vector<int> bottoms{bottomEdge(room)};
        for (const Taken& t : taken)
            bottoms.push_back(t.frame.y() - gap);
        for (const int bottom : bottoms) {
            const int h = bottom - frame.bottom() - top;
            if (h >= shortest && h < size.height())
                heights.push_back(h);
        }
        return heights;
    };
    // Ranked: the fewest bars hidden (none where a place allows); a place
    // that hides no control, then one that hides nothing, cut shorter if it
    // must; the tallest; the fewest controls hidden, then faces, then the
    // nearest; the rule's own place comes first among equals.
    QRect best = wanted;
    Hidden bestHidden = atWanted;
    qint64 bestDistance = 0;
    const auto better = [&](const Hidden& h, int height, qint64 distance) {
        if (h.bars != bestHidden.bars)
            return h.bars < bestHidden.bars;
        if ((h.controls == 0) != (bestHidden.controls == 0))
            return h.controls == 0;
        if ((h.faces == 0) != (bestHidden.faces == 0))
            return h.faces == 0;
        if (height != best.height())
            return height > best.height();
        if (h.controls != bestHidden.controls)
            return h.controls < bestHidden.controls;
        if (h.faces != bestHidden.faces)
            return h.faces < bestHidden.faces;
        return distance < bestDistance;
    };
    for (const int x : lefts)
        for (const int y : tops)
            for (const int height : heightsAt(y)) {
                const QRect at(x, y, size.width(), height);
                if (at == wanted || !room.contains(outer(at)))
                    continue;
                const Hidden h = hiddenBy(outer(at), taken);
                const qint64 dx = x - wanted.x(), dy = y - wanted.y();
                const qint64 distance = dx * dx + dy * dy;
                if (better(h, height, distance)) {
                    best = at;
                    bestHidden = h;
                    bestDistance = distance;
                }
            }
    return best;
}

QPoint clearOf(const QPoint& wanted, const QSize& size, const QMargins& frame, const std::vector<Taken>& taken,
               const QRect& room, int gap)
{
    return clearOf(QRect(wanted, size), size.height(), frame, taken, room, gap).topLeft();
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

// Moves window onto the display and clear of the others; a window that may
// be cut is laid out at its full height again first where it was cut.
void moveOnDisplay(QWidget* window, const QMargins& frame, const Shortening& shortening)
{
    QRect client = window->geometry();
    if (shortening.fit && shortening.tallest > client.height())
        client.setHeight(shortening.tallest);
    const QRect room = firstDisplayRoom();
    const QRect onDisplay(frameOnDisplay(client, frame, room), client.size());
    const QRect placed = clearOf(onDisplay, shortening.fit ? shortening.shortest : client.height(), frame,
                                 takenBesides(window), room, static_cast<int>(Module1::windowgapside));
    if (placed.height() != window->height() && shortening.fit)
        shortening.fit(placed.height());
    if (placed != window->geometry())
        window->setGeometry(placed);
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

namespace {

// The fields and buttons of a window, on screen.
std::vector<QRect> controlsOf(const QWidget* window)
{
    std::vector<QRect> controls;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        const bool field =
            qobject_cast<const QLineEdit*>(c) != nullptr || qobject_cast<const QAbstractButton*>(c) != nullptr ||
            qobject_cast<const QComboBox*>(c) != nullptr || qobject_cast<const QAbstractSpinBox*>(c) != nullptr ||
            qobject_cast<const QTextEdit*>(c) != nullptr;
        if (field && c->isVisible())
            controls.emplace_back(c->mapToGlobal(QPoint(0, 0)), c->size());
    }
    return controls;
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
        taken.push_back({QRect(outer.x(), outer.y(), outer.width(), bottom - outer.y()), bottom - outer.y(), {}});
    if (const auto* m = qobject_cast<const QMainWindow*>(main); m != nullptr && m->centralWidget() != nullptr)
        for (const QWidget* control : m->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                taken.push_back(
                    {QRect(control->mapTo(main, QPoint(0, 0)) + main->geometry().topLeft(), control->size()),
                     control->height(),
                     {}});
    return taken;
}

// The margins of a window shown; a frame the manager has not drawn yet is
// taken as it will be.
QMargins marginsOf(const QWidget* top, const QMargins& expected)
{
    const QMargins own = framedMargins(top);
    return own.isNull() ? expected : own;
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
        const QMargins margins = marginsOf(top, expected);
        if (top == main) {
            for (Taken& part : partsOfMain(main, margins))
                taken.push_back(std::move(part));
            continue;
        }
        taken.push_back({top->geometry().marginsAdded(margins), margins.top(), controlsOf(top)});
    }
    return taken;
}

std::vector<Taken> mainWindowParts(const QMargins& frame)
{
    QWidget* main = shell::mainWindow();
    if (main == nullptr || !main->isVisible())
        return {};
    return partsOfMain(main, marginsOf(main, frame));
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

void keepFrameOnDisplay(QWidget* window, const Shortening& shortening)
{
    moveOnDisplay(window, expectedFrame(window), shortening);
    if (!window->isVisible() && !AfterFirstPaint::waiting(window, kFrameCheck))
        new AfterFirstPaint(window, kFrameCheck,
                            [shortening](QWidget* w) { moveOnDisplay(w, framedMargins(w), shortening); });
}

void clearMainWindowParts()
{
    QWidget* main = shell::mainWindow();
    if (main == nullptr || !main->isVisible())
        return;
    const QRect room = firstDisplayRoom();
    const auto replace = [&room](QWidget* top) {
        const QMargins margins = expectedFrame(top);
        const QRect placed = clearOf(QRect(frameOnDisplay(top->geometry(), margins, room), top->size()), top->height(),
                                     margins, takenBesides(top), room, static_cast<int>(Module1::windowgapside));
        if (placed != top->geometry())
            top->setGeometry(placed);
    };
    std::vector<QPointer<QWidget>> moved;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == main || !top->isVisible() || top->isMinimized() || top->windowType() == Qt::Popup ||
            top->windowType() == Qt::ToolTip)
            continue;
        const QMargins margins = expectedFrame(top);
        if (hiddenBy(top->geometry().marginsAdded(margins), mainWindowParts(margins)).none())
            continue;
        replace(top);
        moved.emplace_back(top);
    }
    // Once more, now that all have moved: one that went over another's
    // place before that one left it finds a clearer place if there is one.
    for (const QPointer<QWidget>& top : moved)
        if (top && moved.size() > 1)
            replace(top);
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
