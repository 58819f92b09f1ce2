#include "windows/common/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "app/shell.h"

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
    const QPoint topLeft = frameOnDisplay(client, frame, firstDisplayRoom());
    if (topLeft != client.topLeft())
        window->setGeometry(QRect(topLeft, client.size()));
}

// Checks a window's frame once more after its first paint: by then the
// window manager has framed it, and its own margins are known.
class FrameCheck : public QObject {
  public:
    explicit FrameCheck(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(kName);
        window->installEventFilter(this);
    }
    static constexpr const char* kName = "velmoFrameCheck";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, [w = window_] {
                if (w && w->isVisible())
                    moveOnDisplay(w, framedMargins(w));
            });
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWidget> window_;
};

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

void keepFrameOnDisplay(QWidget* window)
{
    moveOnDisplay(window, expectedFrame(window));
    if (!window->isVisible() &&
        window->findChild<QObject*>(QString::fromLatin1(FrameCheck::kName), Qt::FindDirectChildrenOnly) == nullptr)
        new FrameCheck(window);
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
