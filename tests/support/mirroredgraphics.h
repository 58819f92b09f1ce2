// A recording drawing context that also draws every call through a real
// painter (unless told to only measure) and measures texts in its font, as
// the screen canvas does: the calls a test reads are the geometry a user
// sees, and the picture can be kept to look at. The texts as a user reads
// them are gathered by MeasuredRecorder (measuredrecorder.h).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"

class MirroredGraphics : public RecordingGraphics {
  public:
    MirroredGraphics(QPainter& painter, double width, double height, bool paint = true)
        : RecordingGraphics(width, height), real_(painter), font_(painter.font()), paint_(paint)
    {
    }

    void setColor(const QColor& c) override
    {
        RecordingGraphics::setColor(c);
        real_.setColor(c);
    }
    void setPenSize(double s) override
    {
        RecordingGraphics::setPenSize(s);
        real_.setPenSize(s);
    }
    void setTextSize(double s) override
    {
        RecordingGraphics::setTextSize(s);
        real_.setTextSize(s);
    }
    void setBold(bool on) override
    {
        RecordingGraphics::setBold(on);
        real_.setBold(on);
    }
    void setItalic(bool on) override
    {
        RecordingGraphics::setItalic(on);
        real_.setItalic(on);
    }
    double textWidth(const QString& t) override { return real_.textWidth(t); }
    double textHeight() override { return real_.textHeight(); }
    double textAscent() override { return real_.textAscent(); }

    void drawLine(double x1, double y1, double x2, double y2) override
    {
        RecordingGraphics::drawLine(x1, y1, x2, y2);
        if (paint_)
            real_.drawLine(x1, y1, x2, y2);
    }
    void drawText(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawText(t, x, y);
        if (paint_)
            real_.drawText(t, x, y);
    }
    void drawTextUp(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawTextUp(t, x, y);
        if (paint_)
            real_.drawTextUp(t, x, y);
    }
    void fillRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillRect(x, y, w, h);
        if (paint_)
            real_.fillRect(x, y, w, h);
    }
    void drawRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawRect(x, y, w, h);
        if (paint_)
            real_.drawRect(x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillOval(x, y, w, h);
        if (paint_)
            real_.fillOval(x, y, w, h);
    }
    void drawOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawOval(x, y, w, h);
        if (paint_)
            real_.drawOval(x, y, w, h);
    }
    void drawPicture(const QImage& p, double x, double y, double w, double h) override
    {
        RecordingGraphics::drawPicture(p, x, y, w, h);
        if (paint_)
            real_.drawPicture(p, x, y, w, h);
    }

  protected:
    // The ink of a text in the current font, relative to its left end and
    // baseline: tighter than the font's line box.
    QRectF inkOf(const QString& text) const
    {
        QFont f = font_;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize()))));
        f.setBold(bold());
        f.setItalic(italic());
        return QFontMetricsF(f).tightBoundingRect(text);
    }

    PainterGraphics real_;
    QFont font_;
    bool paint_ = true;
};

// A text and the box its ink takes, for a test's failure message.
inline QString textInBox(const QString& text, const QRectF& box)
{
    return QStringLiteral("\"%1\" at (%2, %3, %4 x %5)")
        .arg(text)
        .arg(box.x(), 0, 'f', 1)
        .arg(box.y(), 0, 'f', 1)
        .arg(box.width(), 0, 'f', 1)
        .arg(box.height(), 0, 'f', 1);
}
