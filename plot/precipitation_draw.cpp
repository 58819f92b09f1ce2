// Drawing of the precipitation titrations, types 23 and 24: the segments
// computed in precipitation.cpp laid onto the plot box, then the axes.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "model/numtext.h"
#include "plot/labelplacement.h"
#include "plot/plot.h"
#include "plot/precipitation.h"

namespace Module1 {

namespace {

QString stackedLabelText(Integer s)
{
    return format(static_cast<double>(B(s)), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
}

// Points closer than this, in pixels, to the line that joins their
// neighbours are left out of the drawing: far below what the pen shows,
// and each line stroked costs time.
constexpr double kPixelTolerance = 0.3;

// One curve of a series in pixels, as the lines drawn: its points mapped
// as boxLine maps them, broken where a point is not finite, thinned to
// the points the drawing needs.
template <typename Y1, typename Y2>
void curveLines(const std::vector<PrecipitationSegment>& segments, Y1 y1, Y2 y2, bool thin, std::vector<PixelLine>& out)
{
    const double range = maxx;
    std::vector<QPointF> run;
    auto flush = [&] {
        std::vector<std::size_t> kept(run.size());
        std::iota(kept.begin(), kept.end(), std::size_t{0});
        if (thin)
            kept = keptPoints(run, kPixelTolerance);
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const QPointF a = run[kept[i - 1]], b = run[kept[i]];
            out.push_back({a.x(), a.y(), b.x(), b.y()});
        }
        run.clear();
    };
    const BoxMapping box = boxMapping();
    for (const PrecipitationSegment& p : segments) {
        const QPointF a(box.x(static_cast<Single>(p.x1 / range)), box.y(static_cast<Single>(y1(p))));
        const QPointF b(box.x(static_cast<Single>(p.x2 / range)), box.y(static_cast<Single>(y2(p))));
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
    g.setTextSize(labelColumnSize());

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
        std::vector<PixelLine> lines;
        for (Integer s = 1; s <= seriesCount(); ++s) {
            if (!drawn(s))
                continue;
            texts.push_back(stackedLabelText(s));
            widths.push_back(g.textWidth(texts.back()));
            const SeriesLines& c = curves[static_cast<std::size_t>(s - 1)];
            lines.insert(lines.end(), c.titrant.begin(), c.titrant.end());
            lines.insert(lines.end(), c.analyte.begin(), c.analyte.end());
        }
        // On the bottom right under the analyte curves; hanging from the
        // top right when only the titrant curves are drawn.
        std::vector<LabelColumn> preferred;
        if (ianalyte == 1)
            preferred.push_back({xw(1), yh(1) - (static_cast<double>(texts.size()) - 1 + 0.6) * g.textHeight()});
        column = placeLabelColumn(g, texts, lines, preferred);
    }

    std::size_t label = 0;
    const double h = g.textHeight();
    const BoxMapping box = boxMapping();
    const double left = box.x(0), top = box.y(0), right = box.x(1), bottom = box.y(1);
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!drawn(s))
            continue;
        const SeriesLines& c = curves[static_cast<std::size_t>(s - 1)];
        g.setColor(seriesColor(s));
        if (labelled) {
            const QPointF at = column.at(label, texts.size(), h);
            g.drawText(texts[label], at.x() - widths[label], at.y());
            ++label;
        }
        for (const PixelLine& l : c.titrant)
            clippedLine(g, l.x1, l.y1, l.x2, l.y2, left, top, right, bottom);
        // One series with both curves: the analyte curve in blue.
        if (ititrant == 1 && ianalyte == 1 && no == 1)
            g.setColor(QColor(0, 0, 255));
        for (const PixelLine& l : c.analyte)
            clippedLine(g, l.x1, l.y1, l.x2, l.y2, left, top, right, bottom);
    }
    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pTitrant"), 0, maxx, 0, maxy,
         QStringLiteral("pAnalyte"));
}

} // namespace Module1
