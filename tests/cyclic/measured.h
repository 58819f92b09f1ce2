// A recording drawing context that measures and draws texts in the
// platform font, as the screen canvas does: what the canvas tests check
// (texts crossing each other or the plot box's edges, text sizes) is the
// geometry a user sees, and the picture can be saved to look at.
#pragma once

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/support/mirroredgraphics.h"

namespace cyclictest {

// A text as drawn: its ink box in canvas pixels and its size.
struct InkText {
    QString text;
    QRectF box;
    double size = 0;
    bool turned = false;
};

class MeasuredGraphics : public MirroredGraphics {
  public:
    using MirroredGraphics::MirroredGraphics;

    void drawText(const QString& t, double x, double y) override
    {
        MirroredGraphics::drawText(t, x, y);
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
        MirroredGraphics::drawTextUp(t, x, y);
        const QString ink = t.trimmed();
        if (ink.isEmpty())
            return;
        const QRectF tight = inkOf(ink);
        const double lead = real_.textWidth(t.left(t.indexOf(ink.at(0))));
        // Turned a quarter to the left about (x, y): along the text is up.
        texts_.push_back(
            {ink, QRectF(x + tight.top(), y - lead - tight.right(), tight.height(), tight.width()), textSize(), true});
    }

    const std::vector<InkText>& inkTexts() const { return texts_; }

  private:
    std::vector<InkText> texts_;
    double penEnd_ = -1e9, baseline_ = 0; // of the last text piece
};

} // namespace cyclictest
