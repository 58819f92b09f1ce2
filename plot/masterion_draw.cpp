// Drawing of the master-ion plots, types 21, 22 and 25 to 28: the data of
// masterion.cpp laid onto the plot box, then the axes and legends.
#include <algorithm>
#include <cmath>

#include "plot/legendlayout.h"
#include "plot/masterion.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// A line in pX and log C on the box of pX 0..maxx and log C -maxy..0.
void logLine(Graphics& g, const LogLine& l)
{
    const double span = maxx, depth = maxy;
    boxLine(g, l.x1 / span, -l.y1 / depth, l.x2 / span, -l.y2 / depth);
}

String axisName()
{
    return masterAxisName(masterion(std::clamp<Integer>(no2, 0, 20)));
}

} // namespace

void drawMasterDistribution(Graphics& g)
{
    ibord = 5;
    reserveLegendRoom(g, SpeciesLegend::Fraction);
    maxx = 14;
    maxy = 1;
    minx = iscale >= 1 ? -1.0f : 0.0f;
    const double lo = minx;
    const double span = static_cast<double>(maxx - minx);
    for (const MasterSeriesCurves& sc : masterDistributionCurves(minx)) {
        for (std::size_t r = 0; r < sc.species.size(); ++r) {
            // Row r keeps its colour in every series.
            g.setColor(paletteColor(static_cast<Integer>(r)));
            const Curve& c = sc.species[r];
            for (std::size_t k = 1; k < c.size(); ++k)
                boxLine(g, (c[k - 1].x - lo) / span, 1 - c[k - 1].y, (c[k].x - lo) / span, 1 - c[k].y);
        }
    }
    g.setColor(nearBlack());
    axes(g, axisName(), QStringLiteral("Fraction"), minx, maxx, 0, 0, QString());
}

void drawMasterLogConcentration(Graphics& g)
{
    ibord = 5;
    reserveLegendRoom(g, SpeciesLegend::Log);
    maxx = 14;
    maxy = iscale >= 1 ? 5.0f : 9.0f;
    for (const MasterLogSeries& ls : masterLogLines(maxy)) {
        for (std::size_t r = 0; r < ls.species.size(); ++r) {
            g.setColor(paletteColor(static_cast<Integer>(r)));
            if (ls.species[r])
                logLine(g, *ls.species[r]);
        }
        if (ls.constant) {
            g.setColor(paletteColor(static_cast<Integer>(ls.species.size())));
            logLine(g, *ls.constant);
        }
    }
    g.setColor(nearBlack());
    logLine(g, masterIonLine(maxy));
    axes(g, axisName(), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
}

} // namespace Module1
