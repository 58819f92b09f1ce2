// The precipitation titrations, plot types 23 and 24, as data: an analyte
// ion A (C mol/L, initial volume in mL) titrated with a titrant ion T
// (B mol/L) forming the 1:1 precipitate AT with solubility product
// Ks = [A][T]. pTitrant and pAnalyte against the fraction titrated or mL.
#pragma once

#include <vector>

#include "model/module1.h"

class Graphics;

namespace Module1 {

// Whether the solubility window's constant text of series s is a log Ks (1)
// or a Ks (any other value); 1 for every series at start. Its own flag: the
// master-ion window's Kslog says how that window's texts read, and one box
// must not change how the other window's texts read.
inline Arr<Integer, 20> Kspreclog = [] {
    Arr<Integer, 20> flags;
    flags.fill(1);
    return flags;
}();

// Points per p unit at the current resolution: ires × 4 + 4.
Integer precipitationPointsPerUnit();

// Whether series s can be drawn: Ks(1, 1, s), C(s) and B(s) above 0 and, on
// the mL axis, an initial volume above 0. Others draw nothing and stay out
// of the ranges.
bool precipitable(Integer s);

// Plot type 24: 15 series made from series 1, analyte and titrant both at
// stackedPrecipitationConcentration(l), the constant and volume of
// series 1; Module1::no becomes 15.
inline constexpr Integer kStackedPrecipitationSeries = 15;
void stackPrecipitationSeries();
// 10^((1 − l) / 2) mol/L: 1 (exactly) down to 1e-7 for l = 1..15.
Single stackedPrecipitationConcentration(Integer l);

// The x range: twice the largest equivalence volume (mL axis) or 2
// (fraction titrated); 0 when no series can be drawn.
Single precipitationRangeX();
// The y range: the largest pKs, or the largest p value a series reaches
// at the right end of the x range where no solid forms, rounded up to a
// whole number; 1 when that gives 0 or no series can be drawn.
Single precipitationRangeY();

// Where the solid of series s is present, in fraction titrated: only
// while the ion product of the diluted totals exceeds Ks, strictly between
// first and last (last may be +infinity). forms is false when it never
// does (C B / 4 <= Ks).
struct PrecipitationWindow {
    bool forms = false;
    double first = 0, last = 0;
};
PrecipitationWindow precipitationWindow(Integer s);

// One segment of a series, cut to 0..maxx along x, in chemistry units:
// x (fraction titrated or mL), pTitrant and log[A] at both ends.
struct PrecipitationSegment {
    double x1, pT1, logA1;
    double x2, pT2, logA2;
};

// The drawn segments of series s within 0..maxx, from the right end of the
// axis down to 0. Every point lies exactly on the curve: over the solid
// the mass balance with dilution, [A] − [T] = (C V0 − B V) / (V0 + V),
// [A] = Ks / [T]; without solid the diluted totals, [A] = C V0 / (V0 + V)
// and [T] = B V / (V0 + V). The points are both ends of the axis, where
// the solid appears and dissolves, the pTitrant grid (a points per p
// unit) and, without solid, an even grid across the axis; next to the
// corners where the solid appears or dissolves the stretches are halved
// until their chords follow the curve. Before the first drop pTitrant is
// +infinity (that end is not drawn).
std::vector<PrecipitationSegment> precipitationSegments(Integer s, Single maxx, Single maxy);

// pAnalyte of series s at x along its drawn segments (linear between
// points, as drawn); NaN where the curve does not pass.
double pAnalyteAt(const std::vector<PrecipitationSegment>& segments, double x);

// Computes and draws plot type 23 or 24 (the branch of display20).
void drawPrecipitation(Graphics& g);

} // namespace Module1
