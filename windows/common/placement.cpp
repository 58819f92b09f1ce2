#include "windows/common/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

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
