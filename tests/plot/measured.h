// The shared measuring recorder drawing into a picture, as the screen
// canvas does: to check what a user reads, and to look at it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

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

// Two ink boxes that share more than a pixel both ways.
inline bool crossing(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

} // namespace plottest
