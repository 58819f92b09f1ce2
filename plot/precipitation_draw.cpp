// Drawing of the precipitation titrations, types 23 and 24: the segments
// computed in precipitation.cpp laid onto the plot box, then the axes.
#include <algorithm>
#include <cmath>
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

// The titrant and the analyte curves as drawn.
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
        // On the bottom right under the analyte curves; hanging from the
        // top right when only the titrant curves are drawn.
        std::vector<LabelColumn> preferred;
        if (ianalyte == 1)
            preferred.push_back({xw(1), yh(1) - (static_cast<double>(texts.size()) - 1 + 0.6) * g.textHeight()});
        column = placeLabelColumn(g, texts, lines, preferred);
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
