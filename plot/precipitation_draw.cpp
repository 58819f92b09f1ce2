// Drawing of the precipitation titrations, types 23 and 24: the segments
// computed in precipitation.cpp laid onto the plot box, then the axes.
#include <cmath>

#include "model/numtext.h"
#include "plot/plot.h"
#include "plot/precipitation.h"

namespace Module1 {

namespace {

// The concentration of a stacked curve, right-aligned in the box: standing
// on the bottom corner under the analyte curves, hanging from the top
// corner when only the titrant curves are drawn.
void stackedLabel(Graphics& g, Integer s)
{
    const QString text = format(static_cast<double>(B(s)), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
    const double h = g.textHeight();
    const double y =
        ianalyte == 1 ? yh(1) - (static_cast<double>(no - s) + 0.6) * h : yh(0) + (static_cast<double>(s) + 0.4) * h;
    g.drawText(text, xw(1) - g.textWidth(text), y);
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
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const std::vector<PrecipitationSegment> segments = precipitationSegments(s, maxx, maxy);
        if (segments.empty())
            continue;
        const QColor colour = seriesColor(s);
        g.setColor(colour);
        if (itype == 24)
            stackedLabel(g, s);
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
