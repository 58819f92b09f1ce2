// A recording drawing context that measures and draws texts in the
// platform font, as the screen canvas does: what the canvas tests check
// (texts crossing each other or the plot box's edges, text sizes) is the
// geometry a user sees, and the picture can be saved to look at.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"

namespace cyclictest {

// A text as drawn: its ink box in canvas pixels and its size.
struct InkText {
    QString text;
    QRectF box;
    double size = 0;
    bool turned = false;
};

class MeasuredGraphics : public RecordingGraphics {
  public:
    MeasuredGraphics(QPainter& painter, double width, double height)
        : RecordingGraphics(width, height), real_(painter), font_(painter.font())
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
        real_.drawLine(x1, y1, x2, y2);
    }
    void drawText(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawText(t, x, y);
        real_.drawText(t, x, y);
        const QString ink = t.trimmed();
        // A formula is drawn piece by piece (a letter, a raised charge): a
        // piece that starts where the last one ended, near its line, is
        // part of the same text.
        const double slack = std::max(1.5, 0.1 * real_.textHeight());
        const bool joined = !texts_.empty() && !texts_.back().turned && std::fabs(x - penEnd_) < slack &&
                            std::fabs(y - baseline_) < 0.6 * real_.textHeight();
        penEnd_ = x + real_.textWidth(t);
        if (joined)
            texts_.back().text += t;
        if (ink.isEmpty())
            return;
        const QRectF tight = inkOf(ink);
        const double lead = real_.textWidth(t.left(t.indexOf(ink.at(0))));
        const QRectF box(x + lead + tight.left(), y + tight.top(), tight.width(), tight.height());
        if (joined) {
            texts_.back().box = texts_.back().box.united(box);
            texts_.back().size = std::min(texts_.back().size, textSize());
            return;
        }
        texts_.push_back({ink, box, textSize(), false});
        baseline_ = y;
    }
    void drawTextUp(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawTextUp(t, x, y);
        real_.drawTextUp(t, x, y);
        const QString ink = t.trimmed();
        if (ink.isEmpty())
            return;
        const QRectF tight = inkOf(ink);
        const double lead = real_.textWidth(t.left(t.indexOf(ink.at(0))));
        // Turned a quarter to the left about (x, y): along the text is up.
        texts_.push_back(
            {ink, QRectF(x + tight.top(), y - lead - tight.right(), tight.height(), tight.width()), textSize(), true});
    }
    void fillRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillRect(x, y, w, h);
        real_.fillRect(x, y, w, h);
    }
    void drawRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawRect(x, y, w, h);
        real_.drawRect(x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillOval(x, y, w, h);
        real_.fillOval(x, y, w, h);
    }
    void drawOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawOval(x, y, w, h);
        real_.drawOval(x, y, w, h);
    }

    const std::vector<InkText>& inkTexts() const { return texts_; }

  private:
    QRectF inkOf(const QString& text)
    {
        QFont f = font_;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize()))));
        f.setBold(bold());
        f.setItalic(italic());
        return QFontMetricsF(f).tightBoundingRect(text);
    }

    PainterGraphics real_;
    QFont font_;
    std::vector<InkText> texts_;
    double penEnd_ = -1e9, baseline_ = 0; // of the last text piece
};

} // namespace cyclictest
