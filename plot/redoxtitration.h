// The redox titrations (plot types 33, 34 and 40) as data: the potential
// against the reference electrode of every overlay series, with the
// fractions of both ladders along the curve, computed by the inverse
// method (the potential is stepped, the titrant that belongs to it
// follows from the electron balance) before anything is drawn.
#pragma once

#include <array>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// Points per volt of the potential scan: 100 ires + 200 (300 at the
// default resolution, 600 at the finest).
Integer redoxTitrationPointsPerVolt();

// Row of the lowest dissolved reductant species' couple: 1, or 2 when the
// lowest species is a solid (iMs), whose row the fractions leave out.
Integer firstDissolvedRow(Integer s);

// Volume scale of series s: on the fraction-titrated axis the titrant's
// electrons in its balance unit, scaled so that x = 1 at the analyte's
// first equivalence point (its top couple for an oxidant, its lowest
// dissolved one for a reductant); with the mL axis the titrant volume, in
// mL, of one unit of the balance (0 without both concentrations). NaN
// when a first step has no electrons.
double redoxVolumeScale(Integer s);

// The x extent series s asks for: the analyte fully titrated plus one
// more equivalent of its first step, (1 + all its steps in units of the
// first) x the volume scale. NaN when the series gives no finite value.
double redoxSeriesExtent(Integer s);

struct RedoxTitrationRanges {
    // x from 0 to maxx (mL or fraction titrated); 0 when no series counts.
    Single maxx = 0;
    // Potential against the reference electrode, volts, on half volts.
    Single miny = 0;
    Single maxy = 0;
};

// The ranges over series 1..no: x as above, y 0.1 V beyond every row's
// formal potential (pH slope 0.06 V), outward to half volts, always with
// 0 V inside; rows without electrons and series without a finite extent
// stay out.
RedoxTitrationRanges redoxTitrationRanges();

// With the reductant as analyte the titrant is v N / D, with the oxidant
// v D / N (v: redoxVolumeScale). N: electrons given up by the reductant,
// in units of its first dissolved step; D: electrons taken up by the
// oxidant, in units of its lowest step.
//
// The titrant at one potential is split so that it keeps its precision at
// an equivalence point: `whole` is the titrant at the dominant species of
// each ladder (a multiple of the volume scale), `excess` what the minor
// species add to it, computed from those small fractions themselves.
// There 1 - N and 1 - D can lie far below a double's resolution of 1, and
// whole + excess would round to the equivalence volume over a wide span
// of potential.
struct RedoxTitrant {
    double whole = 0;
    double excess = 0;
    double value() const { return whole + excess; }
};

struct RedoxTitrationPoint {
    // Titrant, in mL or fraction titrated: titrant.value(), or the edge of
    // the x range where the curve was cut.
    double x = 0;
    RedoxTitrant titrant;
    // Potential against the reference electrode, volts.
    double E = 0;
    // Fractions as rhoR numbers them: 0..3 the dissolved reductant species
    // from the lowest, 4..7 the oxidant species from the lowest.
    std::array<double, 8> fraction{};
};
using RedoxTitrationChain = std::vector<RedoxTitrationPoint>;

struct RedoxTitrationCurve {
    Integer series = 0;
    // Unbroken stretches of the curve within 0..maxx, cut at the edges.
    std::vector<RedoxTitrationChain> chains;
};

// The curve of series s within the ranges: the potential scan over
// miny..maxy (shifted by the reference electrode), at
// redoxTitrationPointsPerVolt(), or in wider steps where the series of one
// paint would otherwise scan more than 36,000 potentials together (a range
// of tens of volts). Each segment is kept when one of its ends lies inside
// 0..maxx and its first point above the bottom of the box, cut at the x
// range's edges (fractions recomputed at the cut potentials).
RedoxTitrationCurve redoxTitrationCurve(Integer s, const RedoxTitrationRanges& ranges);

// The potential of the curve where the titrant is x, interpolated within
// the scan step in which the curve passes x (the first such step); NaN
// when it never does.
double redoxPotentialAt(const RedoxTitrationCurve& curve, double x);

// Plot type 40: series 1 to 9 become copies of series 1 at pH 0 to 8
// (every input but the typed texts), and no = 9.
void stackRedoxSeries();

// Draws plot type 33, 34 or 40 from the model (the titration branch of
// display30).
void displayRedoxTitration(Graphics& g);

} // namespace Module1
