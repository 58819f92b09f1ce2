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

LabelColumn placeLabelColumn(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines,
                             const std::vector<LabelColumn>& preferred)
{
    const double h = g.textHeight(), ascent = g.textAscent();
    double width = 0;
    for (const QString& t : texts)
        width = std::max(width, g.textWidth(t));
    const double count = static_cast<double>(texts.size());
    const double left = xw(0), right = xw(1), top = yh(0), bottom = yh(1);
    const CurveCells cells(left, top, right, bottom, lines);
    // The column as one rectangle, as wide as its widest text: the texts
    // are alike in width.
    auto crossings = [&](const LabelColumn& c) {
        return cells.count(QRectF(c.right - width, c.baseline - ascent, width, count * h));
    };
    const double fromTop = top + 1.4 * h;
    const double fromBottom = bottom - (count - 1 + 0.6) * h;
    const double leftEdge = left + width + 0.5 * h;
    LabelColumn best = preferred.empty() ? LabelColumn{right, fromTop} : preferred.front();
    int fewest = -1;
    // True when the place is clear; the search ends at the first such.
    auto clear = [&](const LabelColumn& c) {
        const int n = crossings(c);
        if (fewest < 0 || n < fewest) {
            fewest = n;
            best = c;
        }
        return n == 0;
    };
    for (const LabelColumn& c : preferred)
        if (clear(c))
            return best;
    for (const LabelColumn& c : {LabelColumn{right, fromTop}, LabelColumn{right, fromBottom},
                                 LabelColumn{leftEdge, fromTop}, LabelColumn{leftEdge, fromBottom}})
        if (clear(c))
            return best;
    const double stepX = std::max(1.0, 0.5 * h), stepY = std::max(1.0, 0.5 * h);
    for (double x = right; x >= leftEdge; x -= stepX)
        for (double y = fromTop; y <= fromBottom; y += stepY)
            if (clear({x, y}))
                return best;
    return best;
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
