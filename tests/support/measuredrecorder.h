// The one recorder of the tests that read what a user reads on a canvas:
// every text as a whole (a formula drawn in parts is one text) with the
// box it takes, measured in the platform font as the screen canvas does.
#pragma once

#include <QColor>
#include <QHash>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "tests/support/mirroredgraphics.h"

// A text as the user reads it. Its box runs across the advance of its
// letters (leading blanks left out) and up and down over their ink: a line's
// font box is taller than its letters, and close rows of small text would
// seem to touch. A turned text (reading upwards) has the same box turned.
struct MeasuredText {
    QString text;
    QRectF box;
    QColor color;
    double baseline = 0; // of its first part; NaN for turned text
    double size = 0;     // the smallest text size of its parts
    bool turned = false;
    bool runTogether = false; // joined from two whole words that touch
};

// Records every call and draws it into the painter's picture (when `paint`
// is set). Measures are kept, since tests draw the same texts many times.
class MeasuredRecorder : public MirroredGraphics {
  public:
    MeasuredRecorder(QPainter& painter, double width, double height, bool paint = true)
        : MirroredGraphics(painter, width, height, paint),
          // A PDF page measures text otherwise than a picture does.
          device_(painter.device() == nullptr
                      ? QString()
                      : QStringLiteral("%1:%2:").arg(painter.device()->devType()).arg(painter.device()->logicalDpiY()))
    {
    }

    double textWidth(const QString& t) override
    {
        static QHash<QString, double> widths;
        const QString k = key() + t;
        if (const auto at = widths.constFind(k); at != widths.constEnd())
            return *at;
        return widths[k] = real_.textWidth(t);
    }
    double textHeight() override { return lineMeasures().first; }
    double textAscent() override { return lineMeasures().second; }

    void drawText(const QString& t, double x, double y) override
    {
        MirroredGraphics::drawText(t, x, y);
        const QString ink = t.trimmed();
        const double end = x + textWidth(t);
        if (ink.isEmpty()) {
            if (std::fabs(x - penEnd_) < joinSlack())
                penEnd_ = end; // a blank between two parts
            return;
        }
        const QRectF tight = inkOf(ink);
        if (tight.isEmpty())
            return;
        const QRectF box(x + leadingBlanks(t), y + tight.top(), textWidth(ink), tight.height());
        // A formula is drawn part by part (subscripts, charges, one
        // letter at a time): a part that starts where the last one ended,
        // near its line, in its colour, belongs to the same text.
        if (!texts_.empty() && !texts_.back().turned && std::fabs(x - penEnd_) < joinSlack() &&
            std::fabs(y - baseline_) < 0.6 * textHeight() && texts_.back().color == color()) {
            MeasuredText& last = texts_.back();
            last.text += t;
            last.box = last.box.united(box);
            last.size = std::min(last.size, textSize());
            // A formula comes in letters, a power as its base and a raised
            // exponent; two words on one baseline drawn as one are two
            // texts without a gap ("-0.9-0.8").
            if (lastPart_ > 1 && ink.size() > 1 && std::fabs(y - lastY_) < 0.01)
                last.runTogether = true;
        } else {
            texts_.push_back({ink, box, color(), y, textSize(), false, false});
            baseline_ = y;
        }
        penEnd_ = end;
        lastPart_ = ink.size();
        lastY_ = y;
    }
    void drawTextUp(const QString& t, double x, double y) override
    {
        MirroredGraphics::drawTextUp(t, x, y);
        const QString ink = t.trimmed();
        if (ink.isEmpty())
            return;
        // The text reads upwards from (x, y): its advance runs up the page,
        // the tops of its letters to the left of x.
        const QRectF tight = inkOf(ink);
        if (tight.isEmpty())
            return;
        const double lead = leadingBlanks(t);
        texts_.push_back(
            {ink, QRectF(QPointF(x + tight.top(), y - lead - textWidth(ink)), QPointF(x + tight.bottom(), y - lead)),
             color(), std::numeric_limits<double>::quiet_NaN(), textSize(), true, false});
        penEnd_ = -1e9;
    }

    const std::vector<MeasuredText>& texts() const { return texts_; }
    std::vector<MeasuredText> takeTexts() { return std::move(texts_); }

  protected:
    QRectF inkOf(const QString& text) const
    {
        static QHash<QString, QRectF> inks;
        const QString k = key() + text;
        if (const auto at = inks.constFind(k); at != inks.constEnd())
            return *at;
        return inks[k] = MirroredGraphics::inkOf(text);
    }

  private:
    // The current font as a key of the kept measures.
    QString key() const
    {
        return device_ + QString::number(textSize()) + (bold() ? u'b' : u'-') + (italic() ? u'i' : u'-') + u'|';
    }
    std::pair<double, double> lineMeasures()
    {
        static QHash<QString, std::pair<double, double>> lines;
        const QString k = key();
        if (const auto at = lines.constFind(k); at != lines.constEnd())
            return *at;
        return lines[k] = {real_.textHeight(), real_.textAscent()};
    }
    // Rounding of part widths grows with the text size.
    double joinSlack() { return std::max(1.5, 0.1 * textHeight()); }
    double leadingBlanks(const QString& t)
    {
        qsizetype n = 0;
        while (n < t.size() && t[n].isSpace())
            ++n;
        return textWidth(t.left(n));
    }

    QString device_;
    std::vector<MeasuredText> texts_;
    double baseline_ = 0, penEnd_ = -1e9; // of the last text part
    qsizetype lastPart_ = 0;              // its length
    double lastY_ = 0;                    // and baseline
};
