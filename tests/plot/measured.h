// A recording drawing context that measures texts in the platform font and
// draws into a picture, as the screen canvas does, with the ink box of
// every text drawn: to check what a user reads.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "tests/support/mirroredgraphics.h"

namespace plottest {

struct InkText {
    QString text;
    QRectF box; // ink, canvas pixels
    QColor color;
    double size = 0;
    double baseline = 0;
};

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

class MeasuredGraphics : private MeasuredPicture, public MirroredGraphics {
  public:
    MeasuredGraphics(int width, int height) : MeasuredPicture(width, height), MirroredGraphics(painter, width, height)
    {
    }
    void drawText(const QString& t, double x, double y) override
    {
        MirroredGraphics::drawText(t, x, y);
        const QString ink = t.trimmed();
        if (ink.isEmpty())
            return;
        qsizetype lead = 0;
        while (lead < t.size() && t[lead].isSpace())
            ++lead;
        const QRectF tight = inkOf(ink);
        const double left = x + real_.textWidth(t.left(lead));
        inks_.push_back(
            {ink, QRectF(left, y + tight.top(), real_.textWidth(ink), tight.height()), color(), textSize(), y});
    }

    const std::vector<InkText>& inks() const { return inks_; }
    // The picture drawn; VELMO_TEST_PICTURES=<folder> keeps it as <name>.png.
    void keep(const QString& name)
    {
        painter.end();
        if (const QByteArray dir = qgetenv("VELMO_TEST_PICTURES"); !dir.isEmpty())
            picture.save(QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png"));
        painter.begin(&picture);
    }

  private:
    std::vector<InkText> inks_;
};

// Two ink boxes that share more than a pixel both ways.
inline bool crossing(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

} // namespace plottest
