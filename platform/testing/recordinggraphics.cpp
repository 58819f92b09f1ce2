/*
 * Implements RecordingGraphics' queries over its recorded ops: add snapshots the current color,
 * pen, text size and style into each op; texts and allText keep only Text and TextUp ops in draw
 * order; nonFinite counts ops with any NaN or infinite coordinate.
 */
#include "platform/testing/recordinggraphics.h"

#include <cmath>

void RecordingGraphics::add(DrawOp::Kind kind, const QString& text, double x, double y, double x2, double y2)
{
    DrawOp op{kind, text, x, y, x2, y2, color_, pen_, size_, bold_, italic_};
    ops_.push_back(op);
}

std::vector<DrawOp> RecordingGraphics::texts() const
{
    std::vector<DrawOp> out;
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text || op.kind == DrawOp::TextUp)
            out.push_back(op);
    return out;
}

QString RecordingGraphics::allText() const
{
    QString s;
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Text || op.kind == DrawOp::TextUp)
            s += op.text;
    return s;
}

int RecordingGraphics::nonFinite() const
{
    int n = 0;
    for (const auto& op : ops_)
        if (!std::isfinite(op.x) || !std::isfinite(op.y) || !std::isfinite(op.x2) || !std::isfinite(op.y2))
            ++n;
    return n;
}
