// Drawing of the potential plots, types 31, 32, 37 and 38: the curves
// computed in redox.cpp laid onto the plot box, then the axes and legends.
#include <algorithm>
#include <cmath>

#include "plot/legendlayout.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

// Where a log C diagram puts a species that is not there at all: far below
// the box, so that cutting at the bottom edge stays finite.
constexpr double kFarBelow = 1e6;

// The box fraction of a potential on the current axis.
double across(double E)
{
    return (E - static_cast<double>(minx)) / static_cast<double>(maxx - minx);
}

// Downward box fraction of log C on maxy decades below 0.
double downward(double logC)
{
    const double v = -logC / static_cast<double>(maxy);
    return v > kFarBelow ? kFarBelow : v;
}

// The part of a segment (y downward) above the bottom edge, cut there, so
// a species that vanishes leaves the box through its bottom edge.
void aboveBottom(Graphics& g, double xp, double w, double xc, double v)
{
    if (!std::isfinite(w) || !std::isfinite(v) || (w > 1 && v > 1))
        return;
    if (w <= 1 && v <= 1) {
        boxLine(g, xp, w, xc, v);
        return;
    }
    const double cross = xp + (1 - w) * (xc - xp) / (v - w);
    if (v <= 1)
        boxLine(g, cross, 1, xc, v);
    else
        boxLine(g, xp, w, cross, 1);
}

// Sets the potential axis of every series; the plot box leaves room for
// the species legend at the right.
void potentialAxis()
{
    ibord = 4;
    maxy = 0;
    miny = 0;
    const PotentialRange r = redoxPotentialRange();
    minx = r.minx;
    maxx = r.maxx;
}

// Species k of a ladder in kolor(k) in every series, so a species keeps
// its colour across overlays and a solid keeps kolor(0).
Color speciesColor(const RedoxSeriesCurves& sc, std::size_t k)
{
    return paletteColor(sc.firstSpecies + static_cast<Integer>(k));
}

} // namespace

void drawRedoxFractions(Graphics& g)
{
    potentialAxis();
    reserveLegendRoom(g, SpeciesLegend::Fraction);
    for (const RedoxSeriesCurves& sc : redoxFractionCurves({minx, maxx})) {
        // A solid has no share of the solution and no curve, but it stays
        // in its series' legend; a series with nothing dissolved has none.
        if (sc.species.empty())
            leaveOutOfLegend(sc.series);
        for (std::size_t k = 0; k < sc.species.size(); ++k) {
            g.setColor(speciesColor(sc, k));
            const Curve& c = sc.species[k];
            for (std::size_t i = 1; i < c.size(); ++i)
                boxLine(g, across(c[i - 1].x), 1 - c[i - 1].y, across(c[i].x), 1 - c[i].y);
        }
    }
    axes(g, QStringLiteral("Volts"), QStringLiteral("Solution fraction"), minx, maxx, 0, 0, QString());
}

void drawRedoxLogConcentration(Graphics& g)
{
    potentialAxis();
    reserveLegendRoom(g, SpeciesLegend::Log);
    maxy = iscale < 1 ? 9.0f : 5.0f;
    for (const RedoxSeriesCurves& sc : redoxLogConcentrationCurves({minx, maxx})) {
        // Every species of a series keeps its legend row, even one that
        // stays below the lowest decade shown: the rows must not change
        // with the scale. A series with nothing to draw has no rows.
        if (sc.species.empty() && !std::isfinite(sc.saturation))
            leaveOutOfLegend(sc.series);
        // The solid stands at unit activity, log C = 0, up to its saturation.
        if (std::isfinite(sc.saturation) && sc.saturation > static_cast<double>(minx)) {
            g.setColor(paletteColor(0));
            boxLine(g, 0, 0, std::min(across(sc.saturation), 1.0), 0);
        }
        for (std::size_t k = 0; k < sc.species.size(); ++k) {
            g.setColor(speciesColor(sc, k));
            const Curve& c = sc.species[k];
            for (std::size_t i = 1; i < c.size(); ++i)
                aboveBottom(g, across(c[i - 1].x), downward(c[i - 1].y), across(c[i].x), downward(c[i].y));
        }
    }
    axes(g, QStringLiteral("Volts"), QStringLiteral("Log C"), minx, maxx, 0, maxy, QString());
}

} // namespace Module1
