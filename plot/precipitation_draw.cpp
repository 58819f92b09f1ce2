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

// Points closer than this, in pixels, to the line that joins their
// neighbours are left out of the drawing: far below what the pen shows,
// and each line stroked costs time.
constexpr double kPixelTolerance = 0.3;

// The points of one unbroken run of a curve that the drawing keeps: the
// ends, and every point that strays from the chord of the points kept
// around it by more than the tolerance (halving the run at the point that
// strays most, Douglas and Peucker).
std::vector<QPointF> keptPoints(const std::vector<QPointF>& run)
{
    if (run.size() < 3)
        return run;
    std::vector<char> keep(run.size(), 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, run.size() - 1}};
    while (!stretches.empty()) {
        const auto [from, to] = stretches.back();
        stretches.pop_back();
        const QPointF a = run[from], b = run[to];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length = std::sqrt(dx * dx + dy * dy);
        double farthest = 0;
        std::size_t at = from;
        for (std::size_t i = from + 1; i < to; ++i) {
            const double ux = run[i].x() - a.x(), uy = run[i].y() - a.y();
            // Off the chord, or off its end point when the ends coincide.
            const double off = length > 0 ? std::fabs(ux * dy - uy * dx) / length : std::sqrt(ux * ux + uy * uy);
            if (off > farthest) {
                farthest = off;
                at = i;
            }
        }
        if (farthest > kPixelTolerance) {
            keep[at] = 1;
            if (at - from > 1)
                stretches.emplace_back(from, at);
            if (to - at > 1)
                stretches.emplace_back(at, to);
        }
    }
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < run.size(); ++i)
        if (keep[i])
            out.push_back(run[i]);
    return out;
}

// One curve of a series in pixels, as the lines drawn: its points mapped
// as boxLine maps them, broken where a point is not finite, thinned to
// the points the drawing needs.
template <typename Y1, typename Y2>
void curveLines(const std::vector<PrecipitationSegment>& segments, Y1 y1, Y2 y2, bool thin, std::vector<PixelLine>& out)
{
    const double range = maxx;
    std::vector<QPointF> run;
    auto flush = [&] {
        const std::vector<QPointF> kept = thin ? keptPoints(run) : run;
        for (std::size_t i = 1; i < kept.size(); ++i)
            out.push_back({kept[i - 1].x(), kept[i - 1].y(), kept[i].x(), kept[i].y()});
        run.clear();
    };
    for (const PrecipitationSegment& p : segments) {
        const QPointF a(xw(static_cast<Single>(p.x1 / range)), yh(static_cast<Single>(y1(p))));
        const QPointF b(xw(static_cast<Single>(p.x2 / range)), yh(static_cast<Single>(y2(p))));
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())) {
            flush();
            continue;
        }
        if (run.empty() || run.back() != a) {
            flush();
            run.push_back(a);
        }
        run.push_back(b);
    }
    flush();
}

// The drawn lines of a series: the titrant curve, then the analyte curve.
struct SeriesLines {
    std::vector<PixelLine> titrant, analyte;
};

SeriesLines seriesLines(const std::vector<PrecipitationSegment>& segments, bool thin)
{
    const double top = maxy;
    SeriesLines lines;
    if (ititrant == 1)
        curveLines(
            segments, [&](const PrecipitationSegment& p) { return 1 - p.pT1 / top; },
            [&](const PrecipitationSegment& p) { return 1 - p.pT2 / top; }, thin, lines.titrant);
    if (ianalyte == 1)
        curveLines(
            segments, [&](const PrecipitationSegment& p) { return 1 + p.logA1 / top; },
            [&](const PrecipitationSegment& p) { return 1 + p.logA2 / top; }, thin, lines.analyte);
    return lines;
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

// A column of labels, right-aligned texts one text height apart, placed
// where no curve runs: first the usual corner (on the bottom right when
// bottomFirst, as under falling curves, else hanging from the top right),
// then the other corners, then anywhere in the box; where every place is
// crossed, the place crossed least. The places are tried in that order
// and the search ends at the first clear one.
struct LabelColumn {
    double right = 0;    // right end of every text
    double baseline = 0; // baseline of the first text
};

struct LabelTexts {
    double width = 0;  // the widest text
    double height = 0; // text height, the distance between baselines
    double ascent = 0;
    std::size_t count = 0;
};

LabelColumn placeLabels(const LabelTexts& texts, const std::vector<PixelLine>& lines, bool bottomFirst)
{
    const double h = texts.height, width = texts.width;
    const double count = static_cast<double>(texts.count);
    const double left = xw(0), right = xw(1), top = yh(0), bottom = yh(1);
    const CurveCells cells(left, top, right, bottom, lines);
    const double fromTop = top + 1.4 * h;
    const double fromBottom = bottom - (count - 1 + 0.6) * h;
    const double leftEdge = left + width + 0.5 * h;
    LabelColumn best{right, bottomFirst ? fromBottom : fromTop};
    int fewest = -1;
    // The column as one rectangle, as wide as its widest text: the texts
    // are alike in width. True when the place is clear.
    auto clear = [&](const LabelColumn& c) {
        const int n = cells.count(QRectF(c.right - width, c.baseline - texts.ascent, width, count * h));
        if (fewest < 0 || n < fewest) {
            fewest = n;
            best = c;
        }
        return n == 0;
    };
    if (bottomFirst && clear({right, fromBottom}))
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

    // Each series' curves as the lines drawn, computed once for the label
    // place and the drawing. The stacked plot strokes fifteen pairs of
    // curves, and the time goes into the strokes: it draws only the points
    // a pixel shows. The other plots draw every point.
    const bool thin = itype == 24;
    std::vector<SeriesLines> curves;
    for (Integer s = 1; s <= seriesCount(); ++s)
        curves.push_back(seriesLines(precipitationSegments(s, maxx, maxy), thin));
    auto drawn = [&](Integer s) {
        const SeriesLines& c = curves[static_cast<std::size_t>(s - 1)];
        return !c.titrant.empty() || !c.analyte.empty();
    };

    // The labels of the stacked curves: one per drawn series.
    const bool labelled = itype == 24 && Ks(1, 1, 1) > 0;
    std::vector<QString> texts;
    std::vector<double> widths;
    LabelColumn column;
    if (labelled) {
        LabelTexts measured;
        std::vector<PixelLine> lines;
        for (Integer s = 1; s <= seriesCount(); ++s) {
            if (!drawn(s))
                continue;
            texts.push_back(stackedLabelText(s));
            widths.push_back(g.textWidth(texts.back()));
            measured.width = std::max(measured.width, widths.back());
            const SeriesLines& c = curves[static_cast<std::size_t>(s - 1)];
            lines.insert(lines.end(), c.titrant.begin(), c.titrant.end());
            lines.insert(lines.end(), c.analyte.begin(), c.analyte.end());
        }
        measured.height = g.textHeight();
        measured.ascent = g.textAscent();
        measured.count = texts.size();
        column = placeLabels(measured, lines, ianalyte == 1);
    }

    std::size_t label = 0;
    const double h = g.textHeight();
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!drawn(s))
            continue;
        const SeriesLines& c = curves[static_cast<std::size_t>(s - 1)];
        g.setColor(seriesColor(s));
        if (labelled) {
            g.drawText(texts[label], column.right - widths[label], column.baseline + static_cast<double>(label) * h);
            ++label;
        }
        for (const PixelLine& l : c.titrant)
            plotBoxLine(g, l.x1, l.y1, l.x2, l.y2);
        // One series with both curves: the analyte curve in blue.
        if (ititrant == 1 && ianalyte == 1 && no == 1)
            g.setColor(QColor(0, 0, 255));
        for (const PixelLine& l : c.analyte)
            plotBoxLine(g, l.x1, l.y1, l.x2, l.y2);
    }
    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pTitrant"), 0, maxx, 0, maxy,
         QStringLiteral("pAnalyte"));
}

} // namespace Module1
