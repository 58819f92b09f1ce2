// Drawing of the precipitation titrations, types 23 and 24: the segments
// computed in precipitation.cpp laid onto the plot box, then the axes.
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/numtext.h"
#include "plot/plot.h"
#include "plot/precipitation.h"

namespace Module1 {

namespace {

QString stackedLabelText(Integer s)
{
    return format(static_cast<double>(B(s)), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
}

// A segment in pixels as drawn: the titrant and the analyte curves.
struct PixelLine {
    double x1, y1, x2, y2;
};

std::vector<PixelLine> pixelLines(const std::vector<PrecipitationSegment>& segments)
{
    const double range = maxx, top = maxy;
    std::vector<PixelLine> out;
    auto add = [&](double xa, double ya, double xb, double yb) {
        const PixelLine l{xw(static_cast<Single>(xa / range)), yh(static_cast<Single>(ya)),
                          xw(static_cast<Single>(xb / range)), yh(static_cast<Single>(yb))};
        if (std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2))
            out.push_back(l);
    };
    for (const PrecipitationSegment& p : segments) {
        if (ititrant == 1)
            add(p.x1, 1 - p.pT1 / top, p.x2, 1 - p.pT2 / top);
        if (ianalyte == 1)
            add(p.x1, 1 + p.logA1 / top, p.x2, 1 + p.logA2 / top);
    }
    return out;
}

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
                sum(x + 1, y + 1) = marked[static_cast<std::size_t>(y * columns_ + x)] + sum(x, y + 1) + sum(x + 1, y) -
                                    sum(x, y);
    }

    // Marked cells in and around the rectangle: one cell more on each side,
    // so that a segment that only grazes it between two samples counts.
    int count(const QRectF& r) const
    {
        const int x0 = std::clamp(column(r.left()) - 1, 0, columns_), x1 = std::clamp(column(r.right()) + 2, 0, columns_);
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

// The concentration labels of the stacked curves, one column in series
// order with right-aligned texts. It stands where no curve runs: first
// the usual corner (on the bottom right under the analyte curves, hanging
// from the top right when only the titrant curves are drawn), then the
// other corners, then anywhere in the box; where every place is crossed,
// the place crossed least.
struct LabelColumn {
    double right = 0;    // right end of every text
    double baseline = 0; // baseline of the first text
};

LabelColumn placeLabels(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines)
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
    std::vector<LabelColumn> candidates;
    if (ianalyte == 1)
        candidates.push_back({right, fromBottom});
    candidates.push_back({right, fromTop});
    candidates.push_back({right, fromBottom});
    candidates.push_back({leftEdge, fromTop});
    candidates.push_back({leftEdge, fromBottom});
    const double stepX = std::max(1.0, 0.5 * h), stepY = std::max(1.0, 0.5 * h);
    for (double x = right; x >= leftEdge; x -= stepX)
        for (double y = fromTop; y <= fromBottom; y += stepY)
            candidates.push_back({x, y});
    LabelColumn best = candidates.front();
    int fewest = -1;
    for (const LabelColumn& c : candidates) {
        const int n = crossings(c);
        if (fewest < 0 || n < fewest) {
            fewest = n;
            best = c;
        }
        if (n == 0)
            break;
    }
    return best;
}

} // namespace

void drawPrecipitation(Graphics& g)
{
    if (itype == 24)
        stackPrecipitationSeries();
    minx = 0;
    miny = 0;
    maxx = precipitationRangeX();
    maxy = precipitationRangeY();
    if (ind >= 1)
        indicator(g);
    g.setTextSize(static_cast<double>(textfontsize) - 3.0 * static_cast<double>(pf));

    const double range = maxx, top = maxy;
    std::vector<std::vector<PrecipitationSegment>> curves;
    for (Integer s = 1; s <= seriesCount(); ++s)
        curves.push_back(precipitationSegments(s, maxx, maxy));

    // The labels of the stacked curves: one per drawn series.
    const bool labelled = itype == 24 && Ks(1, 1, 1) > 0;
    std::vector<QString> texts;
    LabelColumn column;
    if (labelled) {
        std::vector<PixelLine> lines;
        for (Integer s = 1; s <= seriesCount(); ++s) {
            const auto& segments = curves[static_cast<std::size_t>(s - 1)];
            if (segments.empty())
                continue;
            texts.push_back(stackedLabelText(s));
            const std::vector<PixelLine> drawn = pixelLines(segments);
            lines.insert(lines.end(), drawn.begin(), drawn.end());
        }
        column = placeLabels(g, texts, lines);
    }

    std::size_t label = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const std::vector<PrecipitationSegment>& segments = curves[static_cast<std::size_t>(s - 1)];
        if (segments.empty())
            continue;
        const QColor colour = seriesColor(s);
        g.setColor(colour);
        if (labelled) {
            const QString& text = texts[label];
            g.drawText(text, column.right - g.textWidth(text),
                       column.baseline + static_cast<double>(label) * g.textHeight());
            ++label;
        }
        for (const PrecipitationSegment& p : segments) {
            g.setColor(colour);
            if (ititrant == 1)
                boxLine(g, p.x1 / range, 1 - p.pT1 / top, p.x2 / range, 1 - p.pT2 / top);
            if (ititrant == 1 && ianalyte == 1 && no == 1)
                g.setColor(QColor(0, 0, 255));
            if (ianalyte == 1)
                boxLine(g, p.x1 / range, 1 + p.logA1 / top, p.x2 / range, 1 + p.logA2 / top);
        }
    }
    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pTitrant"), 0, maxx, 0, maxy,
         QStringLiteral("pAnalyte"));
}

} // namespace Module1
