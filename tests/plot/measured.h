// A recording drawing context that measures texts in the platform font and
// draws into a picture, as the screen canvas does, with the ink box of
// every text drawn: to check what a user reads.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <memory>

#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"

namespace plottest {

struct InkText {
    QString text;
    QRectF box; // ink, canvas pixels
    QColor color;
    double size = 0;
    double baseline = 0;
};

class MeasuredGraphics : public RecordingGraphics {
  public:
    MeasuredGraphics(int width, int height)
        : RecordingGraphics(width, height), picture_(width, height, QImage::Format_ARGB32)
    {
        picture_.fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&picture_);
        real_ = std::make_unique<PainterGraphics>(*painter_);
        font_ = painter_->font();
    }
    ~MeasuredGraphics() override
    {
        real_.reset();
        painter_->end();
    }

    void setColor(const QColor& c) override
    {
        RecordingGraphics::setColor(c);
        real_->setColor(c);
    }
    void setPenSize(double s) override
    {
        RecordingGraphics::setPenSize(s);
        real_->setPenSize(s);
    }
    void setTextSize(double s) override
    {
        RecordingGraphics::setTextSize(s);
        real_->setTextSize(s);
    }
    double textWidth(const QString& t) override { return real_->textWidth(t); }
    double textHeight() override { return real_->textHeight(); }
    double textAscent() override { return real_->textAscent(); }
    void drawLine(double x1, double y1, double x2, double y2) override
    {
        RecordingGraphics::drawLine(x1, y1, x2, y2);
        real_->drawLine(x1, y1, x2, y2);
    }
    void drawText(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawText(t, x, y);
        real_->drawText(t, x, y);
        const QString ink = t.trimmed();
        if (ink.isEmpty())
            return;
        qsizetype lead = 0;
        while (lead < t.size() && t[lead].isSpace())
            ++lead;
        QFont f = font_;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize()))));
        const QRectF tight = QFontMetricsF(f).tightBoundingRect(ink);
        const double left = x + real_->textWidth(t.left(lead));
        inks_.push_back(
            {ink, QRectF(left, y + tight.top(), real_->textWidth(ink), tight.height()), color(), textSize(), y});
    }
    void drawTextUp(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawTextUp(t, x, y);
        real_->drawTextUp(t, x, y);
    }
    void fillRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillRect(x, y, w, h);
        real_->fillRect(x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillOval(x, y, w, h);
        real_->fillOval(x, y, w, h);
    }

    const std::vector<InkText>& inks() const { return inks_; }
    // The picture drawn; VELMO_TEST_PICTURES=<folder> keeps it as <name>.png.
    void keep(const QString& name)
    {
        painter_->end();
        if (const QByteArray dir = qgetenv("VELMO_TEST_PICTURES"); !dir.isEmpty())
            picture_.save(QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png"));
        painter_->begin(&picture_);
    }

  private:
    QImage picture_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterGraphics> real_;
    QFont font_;
    std::vector<InkText> inks_;
};

// Two ink boxes that share more than a pixel both ways.
inline bool crossing(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

} // namespace plottest
