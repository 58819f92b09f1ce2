// Legend layout: the first arrangement that holds every row, from the
// usual one towards smaller rows.
#include "plot/legendlayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/formula.h"
#include "model/numtext.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// Rows closer than this many text heights would touch: a raised charge
// stands a quarter line above its row.
constexpr double kClosest = 1.25;
// Rows are never drawn smaller than this share of the usual size.
constexpr double kSmallest = 0.6;

double rowWidth(Graphics& g, const QString& text, bool alignRight)
{
    return g.textWidth(alignRight ? text + u' ' : text);
}

} // namespace

LegendLayout layoutLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room)
{
    const double usual = g.textSize();
    LegendLayout out;
    out.textSize = usual;
    // Blank rows at the end hold nothing.
    std::size_t n = rows.size();
    while (n > 0 && rows[n - 1].text.isEmpty())
        --n;
    if (n == 0)
        return out;
    const double width = std::max(1.0, room.right - room.left);
    const double smallest = std::max(6.0, std::round(kSmallest * usual));

    struct Choice {
        double size = 0, pitch = 0, columnWidth = 0, first = 0;
        std::size_t columns = 1, perColumn = 0;
        double gap = 0; // a blank between neighbouring columns
    };
    auto arrange = [&](double size, bool last) -> std::optional<Choice> {
        g.setTextSize(size);
        const double th = g.textHeight();
        double widest = 1;
        for (std::size_t i = 0; i < n; ++i)
            if (!rows[i].text.isEmpty())
                widest = std::max(widest, rowWidth(g, rows[i].text, room.alignRight));
        widest = std::min(widest, width);
        // A centred legend keeps its rows' ink, a text height about each
        // baseline, inside the room.
        const double first = room.centred ? room.top + 0.75 * th : room.top + room.lead * th;
        const double height = room.centred ? room.bottom - room.top - th : room.bottom - first;
        if (height < 0)
            return std::nullopt;
        // Neighbouring columns a blank apart: closer, two rows read as one.
        const double gap = g.textWidth(QStringLiteral(" "));
        const auto most = static_cast<std::size_t>(std::max(1.0, std::floor((width + gap) / (widest + gap))));
        for (std::size_t c = 1; c <= most; ++c) {
            const std::size_t per = (n + c - 1) / c;
            const double pitch =
                per > 1 ? std::min(room.pitch * th, height / static_cast<double>(per - 1)) : room.pitch * th;
            if (pitch >= kClosest * th)
                return Choice{size, pitch, widest, first, c, per, gap};
        }
        if (!last)
            return std::nullopt;
        // Nothing holds every row: as many as the room takes, closest.
        const double pitch = kClosest * th;
        const auto per = static_cast<std::size_t>(std::floor(height / pitch)) + 1;
        return Choice{size, pitch, widest, first, most, per, gap};
    };

    std::optional<Choice> chosen;
    for (double size = usual; size >= smallest && !chosen; size -= 1)
        chosen = arrange(size, false);
    if (!chosen)
        chosen = arrange(std::min(usual, smallest), true);
    g.setTextSize(usual);
    if (!chosen)
        return out;

    Choice c = *chosen;
    if (room.centred) {
        g.setTextSize(c.size);
        const double th = g.textHeight();
        const double block = static_cast<double>(std::min(n, c.perColumn) - 1) * c.pitch;
        c.first = 0.5 * (room.top + room.bottom) - 0.5 * block + 0.25 * th;
    }
    out.textSize = c.size;
    out.pitch = c.pitch;
    const std::size_t capacity = c.columns * c.perColumn;
    const std::size_t shown = n <= capacity ? n : (capacity > 0 ? capacity - 1 : 0);
    auto place = [&](std::size_t slot, double& left, double& right, double& baseline) {
        const std::size_t column = slot / c.perColumn;
        if (room.alignRight) {
            right = room.right - static_cast<double>(c.columns - 1 - column) * (c.columnWidth + c.gap);
            left = right - c.columnWidth;
        } else {
            left = room.left + static_cast<double>(column) * (c.columnWidth + c.gap);
            right = left + c.columnWidth;
        }
        baseline = c.first + static_cast<double>(slot % c.perColumn) * c.pitch;
    };
    g.setTextSize(c.size);
    for (std::size_t i = 0; i < shown; ++i) {
        if (rows[i].text.isEmpty())
            continue;
        PlacedRow p;
        p.row = i;
        place(i, p.columnLeft, p.columnRight, p.baseline);
        p.x = room.alignRight ? p.columnRight - rowWidth(g, rows[i].text, true) : p.columnLeft;
        out.rows.push_back(p);
    }
    std::size_t left = 0;
    for (std::size_t i = shown; i < n; ++i)
        if (!rows[i].text.isEmpty())
            ++left;
    if (left > 0) {
        out.more = (room.alignRight ? QString() : QStringLiteral(" ")) + QStringLiteral("+") +
                   str(static_cast<std::int64_t>(left)) + QStringLiteral(" more");
        double l = 0, r = 0;
        place(shown, l, r, out.moreBaseline);
        out.moreX = room.alignRight ? r - rowWidth(g, out.more, true) : l;
    }
    g.setTextSize(usual);
    return out;
}

void drawLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room)
{
    const double usual = g.textSize();
    const LegendLayout layout = layoutLegend(g, rows, room);
    for (const PlacedRow& p : layout.rows) {
        const LegendRow& row = rows[p.row];
        g.setColor(row.color);
        g.setTextSize(layout.textSize);
        // A formula longer than its column is drawn smaller, never cut;
        // its raised charge is drawn in the same size, so its width is the
        // text's.
        const double column = p.columnRight - p.columnLeft;
        double size = layout.textSize;
        while (size > 6 && rowWidth(g, row.text, room.alignRight) > column)
            g.setTextSize(--size);
        const double x = size == layout.textSize ? p.x
                         : room.alignRight       ? p.columnRight - rowWidth(g, row.text, true)
                                                 : p.columnLeft;
        subscript(g, row.text, static_cast<Single>(x), static_cast<Single>(p.baseline));
    }
    if (!layout.more.isEmpty()) {
        g.setColor(nearBlack());
        g.setTextSize(layout.textSize);
        g.drawText(layout.more, layout.moreX, layout.moreBaseline);
    }
    g.setTextSize(usual);
}

} // namespace Module1
