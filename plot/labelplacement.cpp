// Label placement over the plot box: a grid of the cells the curves pass
// answers at once how many curve cells any rectangle holds.
#include "plot/labelplacement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "plot/plot.h"

namespace Module1 {

namespace {

// Where the curves run, in cells of a few pixels over the plot box: each
// segment marks every cell it passes (sampled at half a cell), and a
// summed table counts the marked cells of any rectangle at once.
class CurveCells {
  public:
    CurveCells(double left, double top, double right, double bottom, const std::vector<PixelLine>& lines)
        : left_(left), top_(top)
    {
        columns_ = std::max(1, static_cast<int>(std::ceil((right - left) / kCell)) + 1);
        rows_ = std::max(1, static_cast<int>(std::ceil((bottom - top) / kCell)) + 1);
        std::vector<unsigned char> marked(static_cast<std::size_t>(columns_ * rows_), 0);
        for (PixelLine l : lines) {
            if (!clipSegment(l.x1, l.y1, l.x2, l.y2, left, top, right, bottom))
                continue;
            // Samples a cell apart: every point of the segment lies within
            // half a cell of one, so within the cell around a query.
            const double length = std::max(std::fabs(l.x2 - l.x1), std::fabs(l.y2 - l.y1));
            const int steps = 1 + static_cast<int>(length / kCell);
            const double dx = (l.x2 - l.x1) / steps, dy = (l.y2 - l.y1) / steps;
            for (int i = 0; i <= steps; ++i) {
                const int cx = column(l.x1 + i * dx), cy = row(l.y1 + i * dy);
                if (cx >= 0 && cx < columns_ && cy >= 0 && cy < rows_)
                    marked[static_cast<std::size_t>(cx * rows_ + cy)] = 1;
            }
        }
        // Each column's sums are the previous column's plus the marked cells
        // counted down this one.
        sums_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
        for (int x = 0; x < columns_; ++x) {
            const int* previous = &sums_[static_cast<std::size_t>(x * (rows_ + 1))];
            int* sums = &sums_[static_cast<std::size_t>((x + 1) * (rows_ + 1))];
            const unsigned char* cells = &marked[static_cast<std::size_t>(x * rows_)];
            int down = 0;
            for (int y = 0; y < rows_; ++y) {
                down += cells[y];
                sums[y + 1] = previous[y + 1] + down;
            }
        }
    }

    // Cell indices from..to (to not included), clamped to the grid, and
    // the cells the rectangle itself (without the cell around it) has
    // beyond the grid.
    struct Span {
        int from, to;
        int beyond = 0, within = 0;
    };

    // The cells in and around left..right and top..bottom: one cell more
    // on each side, so that a segment that only grazes them between two
    // samples counts.
    Span columns(double left, double right) const { return span(column(left), column(right), columns_); }
    Span rows(double top, double bottom) const { return span(row(top), row(bottom), rows_); }

    // Marked cells of the given columns and rows; a cell of the rectangle
    // beyond the box counts as marked, so that a block hanging out of the
    // box (over the axis labels, off the canvas) never seems clear.
    int count(Span x, Span y) const
    {
        // Nearly every place tried lies in the box: it pays no more.
        const int beyond =
            (x.beyond | y.beyond) == 0 ? 0 : (x.beyond + x.within) * (y.beyond + y.within) - x.within * y.within;
        if (x.from >= x.to || y.from >= y.to)
            return beyond;
        return beyond + at(x.to, y.to) - at(x.from, y.to) - at(x.to, y.from) + at(x.from, y.from);
    }

  private:
    static constexpr double kCell = 4; // pixels

    static Span span(int first, int last, int n)
    {
        const int within = std::max(0, std::min(last, n - 1) - std::max(first, 0) + 1);
        const int beyond = std::max(0, last - first + 1) - within;
        return {std::clamp(first - 1, 0, n), std::clamp(last + 2, 0, n), beyond, within};
    }

    int column(double x) const { return cellOf((x - left_) * (1 / kCell)); }
    int row(double y) const { return cellOf((y - top_) * (1 / kCell)); }
    // The floor of u, a canvas position in cells and so well within int,
    // without a library call: marking the cells asks for it at every sample.
    static int cellOf(double u)
    {
        const int t = static_cast<int>(u);
        return t - (u < t ? 1 : 0);
    }
    // Column by column: the search walks down a column of places, and the
    // corners of its rectangles then lie in the same few cache lines.
    int at(int x, int y) const { return sums_[static_cast<std::size_t>(x * (rows_ + 1) + y)]; }

    double left_, top_;
    int columns_ = 1, rows_ = 1;
    std::vector<int> sums_;
};

} // namespace

QPointF LabelColumn::at(std::size_t i, std::size_t count, double h) const
{
    const std::size_t perColumn = rows == 0 ? std::max<std::size_t>(count, 1) : rows;
    const std::size_t columns = (count + perColumn - 1) / perColumn;
    const std::size_t c = i / perColumn;
    const double x = right - static_cast<double>(columns - 1 - std::min(c, columns - 1)) * pitch;
    return {x, baseline + static_cast<double>(i % perColumn) * h};
}

namespace {

// The best place of a block of `columns` columns of `rows` texts each, as
// wide as the widest text: its crossings (0 is clear).
struct Placed {
    LabelColumn column;
    int crossings = -1;
};

// What a block's texts keep to: their ink inside the box, clear of its
// ticks (tickFreeBox). A text ends in blanks that stand between its ink
// and its right end; above its baseline the font's ascent, below it its
// descent.
struct Bounds {
    double rightmost, leftmost; // the block's right end
    double highest, lowest;     // its first baseline
    LabelColumn clamped(LabelColumn c) const
    {
        c.right = std::max(std::min(c.right, rightmost), leftmost);
        c.baseline = std::min(std::max(c.baseline, highest), lowest);
        return c;
    }
};

// The places tried: the preferred ones and the box's corners, or with
// `anywhere` every place in the box (half a line apart); each within the
// bounds.
Placed placeBlock(const CurveCells& cells, double width, double h, double ascent, std::size_t rows, std::size_t columns,
                  const std::vector<LabelColumn>& preferred, bool anywhere, const Bounds& within)
{
    const double count = static_cast<double>(rows);
    const double pitch = width + h;
    const double blockWidth = static_cast<double>(columns - 1) * pitch + width;
    const double left = xw(0), top = yh(0), bottom = yh(1);
    Bounds bounds = within;
    bounds.leftmost += blockWidth;
    bounds.lowest -= (count - 1) * h;
    const double right = bounds.clamped({xw(1), top}).right;
    Placed best;
    // The cells a block at c covers: its text boxes run from the ascent of
    // the first line down `count` lines.
    auto columnsAt = [&](double x) { return cells.columns(x - blockWidth, x); };
    auto rowsAt = [&](double baseline) { return cells.rows(baseline - ascent, baseline - ascent + count * h); };
    // True when the place is clear; the search ends at the first such.
    auto clear = [&](LabelColumn c, CurveCells::Span x, CurveCells::Span y) {
        c.rows = columns > 1 ? rows : 0;
        c.pitch = pitch;
        const int n = cells.count(x, y);
        if (best.crossings < 0 || n < best.crossings)
            best = {c, n};
        return n == 0;
    };
    auto clearAt = [&](const LabelColumn& c) { return clear(c, columnsAt(c.right), rowsAt(c.baseline)); };
    const double fromTop = bounds.clamped({right, top + 1.4 * h}).baseline;
    const double fromBottom = bounds.clamped({right, bottom - (count - 1 + 0.6) * h}).baseline;
    const double leftEdge = bounds.clamped({left + blockWidth + 0.5 * h, top}).right;
    if (!anywhere) {
        if (columns == 1)
            for (const LabelColumn& c : preferred)
                if (clearAt(bounds.clamped(c)))
                    return best;
        for (const LabelColumn& c : {LabelColumn{right, fromTop}, LabelColumn{right, fromBottom},
                                     LabelColumn{leftEdge, fromTop}, LabelColumn{leftEdge, fromBottom}})
            if (clearAt(c))
                return best;
        return best;
    }
    // Every place half a line apart; the cells of each column and row of
    // places are worked out once.
    const double stepX = std::max(1.0, 0.5 * h), stepY = std::max(1.0, 0.5 * h);
    std::vector<std::pair<double, CurveCells::Span>> ys;
    for (double y = fromTop; y <= fromBottom; y += stepY)
        ys.emplace_back(y, rowsAt(y));
    for (double x = right; x >= leftEdge; x -= stepX) {
        const CurveCells::Span xs = columnsAt(x);
        for (const auto& [y, span] : ys)
            if (clear({x, y}, xs, span))
                return best;
    }
    return best;
}

} // namespace

LabelColumn placeLabelColumn(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines,
                             const std::vector<LabelColumn>& preferred)
{
    const double h = g.textHeight(), ascent = g.textAscent();
    double width = 0;
    // The blanks that end every text: the least of them (the texts of a
    // column end alike: each ending is measured once).
    double trailing = texts.empty() ? 0 : std::numeric_limits<double>::infinity();
    std::optional<QString> ending;
    double endingWidth = 0;
    for (const QString& t : texts) {
        width = std::max(width, g.textWidth(t));
        qsizetype ink = t.size();
        while (ink > 0 && t[ink - 1].isSpace())
            --ink;
        if (const QString blanks = t.mid(ink); ending != blanks) {
            ending = blanks;
            endingWidth = g.textWidth(blanks);
        }
        trailing = std::min(trailing, endingWidth);
    }
    const TickFreeBox free = tickFreeBox();
    const Bounds bounds{free.right + trailing, free.left, free.top + ascent, free.bottom - (h - ascent)};
    const CurveCells cells(xw(0), yh(0), xw(1), yh(1), lines);
    const std::size_t count = std::max<std::size_t>(texts.size(), 1);
    // A corner first, in one column or else in two or three side by side;
    // then anywhere in the box, likewise; where nothing is clear, the place
    // crossed least of all those tried (a pass that found no place at all,
    // a block larger than the box, has none to offer).
    Placed least;
    for (const bool anywhere : {false, true})
        for (std::size_t columns = 1; columns <= 3 && columns <= count; ++columns) {
            const Placed p = placeBlock(cells, width, h, ascent, (count + columns - 1) / columns, columns, preferred,
                                        anywhere, bounds);
            if (p.crossings == 0)
                return p.column;
            if (p.crossings > 0 && (least.crossings < 0 || p.crossings < least.crossings))
                least = p;
        }
    return least.column;
}

} // namespace Module1
