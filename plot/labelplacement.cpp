// Label placement over the plot box: a grid of the cells the curves pass
// answers at once how many curve cells any rectangle holds.
#include "plot/labelplacement.h"

#include <algorithm>
#include <cmath>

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
                    marked[static_cast<std::size_t>(cy * columns_ + cx)] = 1;
            }
        }
        sums_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x)
                sum(x + 1, y + 1) =
                    marked[static_cast<std::size_t>(y * columns_ + x)] + sum(x, y + 1) + sum(x + 1, y) - sum(x, y);
    }

    // Marked cells in and around the rectangle: one cell more on each side,
    // so that a segment that only grazes it between two samples counts.
    int count(const QRectF& r) const
    {
        const int x0 = std::clamp(column(r.left()) - 1, 0, columns_),
                  x1 = std::clamp(column(r.right()) + 2, 0, columns_);
        const int y0 = std::clamp(row(r.top()) - 1, 0, rows_), y1 = std::clamp(row(r.bottom()) + 2, 0, rows_);
        if (x0 >= x1 || y0 >= y1)
            return 0;
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    }

  private:
    static constexpr double kCell = 4; // pixels

    int column(double x) const { return static_cast<int>(std::floor((x - left_) / kCell)); }
    int row(double y) const { return static_cast<int>(std::floor((y - top_) / kCell)); }
    int& sum(int x, int y) { return sums_[static_cast<std::size_t>(y * (columns_ + 1) + x)]; }
    int at(int x, int y) const { return sums_[static_cast<std::size_t>(y * (columns_ + 1) + x)]; }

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

// The places tried: the preferred ones and the box's corners, or with
// `anywhere` every place in the box (half a line apart).
Placed placeBlock(const CurveCells& cells, double width, double h, double ascent, std::size_t rows, std::size_t columns,
                  const std::vector<LabelColumn>& preferred, bool anywhere)
{
    const double count = static_cast<double>(rows);
    const double pitch = width + h;
    const double blockWidth = static_cast<double>(columns - 1) * pitch + width;
    const double left = xw(0), right = xw(1), top = yh(0), bottom = yh(1);
    Placed best;
    // True when the place is clear; the search ends at the first such.
    auto clear = [&](LabelColumn c) {
        c.rows = columns > 1 ? rows : 0;
        c.pitch = pitch;
        const int n = cells.count(QRectF(c.right - blockWidth, c.baseline - ascent, blockWidth, count * h));
        if (best.crossings < 0 || n < best.crossings)
            best = {c, n};
        return n == 0;
    };
    const double fromTop = top + 1.4 * h;
    const double fromBottom = bottom - (count - 1 + 0.6) * h;
    const double leftEdge = left + blockWidth + 0.5 * h;
    if (!anywhere) {
        if (columns == 1)
            for (const LabelColumn& c : preferred)
                if (clear(c))
                    return best;
        for (const LabelColumn& c : {LabelColumn{right, fromTop}, LabelColumn{right, fromBottom},
                                     LabelColumn{leftEdge, fromTop}, LabelColumn{leftEdge, fromBottom}})
            if (clear(c))
                return best;
        return best;
    }
    const double stepX = std::max(1.0, 0.5 * h), stepY = std::max(1.0, 0.5 * h);
    for (double x = right; x >= leftEdge; x -= stepX)
        for (double y = fromTop; y <= fromBottom; y += stepY)
            if (clear({x, y}))
                return best;
    return best;
}

} // namespace

LabelColumn placeLabelColumn(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines,
                             const std::vector<LabelColumn>& preferred)
{
    const double h = g.textHeight(), ascent = g.textAscent();
    double width = 0;
    for (const QString& t : texts)
        width = std::max(width, g.textWidth(t));
    const CurveCells cells(xw(0), yh(0), xw(1), yh(1), lines);
    const std::size_t count = std::max<std::size_t>(texts.size(), 1);
    // A corner first, in one column or else in two or three side by side;
    // then anywhere in the box, likewise; where nothing is clear, the one
    // column crossed least.
    Placed least;
    for (const bool anywhere : {false, true})
        for (std::size_t columns = 1; columns <= 3 && columns <= count; ++columns) {
            const Placed p =
                placeBlock(cells, width, h, ascent, (count + columns - 1) / columns, columns, preferred, anywhere);
            if (p.crossings == 0)
                return p.column;
            if (columns == 1 && (least.crossings < 0 || p.crossings < least.crossings))
                least = p;
        }
    return least.column;
}

int firstFreePlace(const std::vector<QRectF>& candidates, const std::vector<QRectF>& taken, const QRectF& room)
{
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const QRectF& c = candidates[i];
        if (!room.contains(c))
            continue;
        if (std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(c); }))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Module1
