// The shared measuring recorder drawing into a picture, as the screen
// canvas does: to check what a user reads, and to look at it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <vector>

#include "tests/support/measuredrecorder.h"

namespace plottest {

using InkText = MeasuredText;

// The picture a MeasuredGraphics draws into, made before it.
struct MeasuredPicture {
    MeasuredPicture(int width, int height) : picture(width, height, QImage::Format_ARGB32)
    {
        picture.fill(Qt::white);
        painter.begin(&picture);
    }
    QImage picture;
    QPainter painter;
};

class MeasuredGraphics : private MeasuredPicture, public MeasuredRecorder {
  public:
    MeasuredGraphics(int width, int height) : MeasuredPicture(width, height), MeasuredRecorder(painter, width, height)
    {
    }

    const std::vector<InkText>& inks() const { return texts(); }
    // The picture drawn; VELMO_TEST_PICTURES=<folder> keeps it as <name>.png.
    void keep(const QString& name)
    {
        painter.end();
        if (const QByteArray dir = qgetenv("VELMO_TEST_PICTURES"); !dir.isEmpty())
            picture.save(QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png"));
        painter.begin(&picture);
    }
};

// The plot box as it was drawn: the first four lines in a row that close a
// rectangle (the frame); an empty rectangle when there is none.
inline QRectF drawnFrame(const std::vector<DrawOp>& ops)
{
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Line)
            lines.push_back(&op);
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const DrawOp &a = *lines[i], &b = *lines[i + 1], &c = *lines[i + 2], &d = *lines[i + 3];
        if (a.x == a.x2 && b.y == b.y2 && c.x == c.x2 && d.y == d.y2 && a.x2 == b.x && b.x2 == c.x && c.y2 == d.y &&
            d.x2 == a.x && a.x != c.x && a.y != a.y2)
            return QRectF(QPointF(std::min(a.x, c.x), std::min(a.y, a.y2)),
                          QPointF(std::max(a.x, c.x), std::max(a.y, a.y2)));
    }
    return {};
}

// Two ink boxes that share more than a pixel both ways.
inline bool crossing(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

} // namespace plottest
