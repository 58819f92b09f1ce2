// The metal-ligand plot families as data: every curve of plot types 11 to
// 19 computed from the model in chemistry units (pL, fraction of the
// metal, log C, pM against fraction titrated or mL), before anything is
// drawn.
#pragma once

#include <array>
#include <vector>

#include "model/module1.h"
#include "plot/acidbase.h"

namespace Module1 {

// The highest pL any metal-ligand scan reaches. Below [L] = 1e-40 a 32-bit
// concentration has hardly a digit left (and none past 1e-45), and the
// titration scan stops here too; the upper end of a pL axis or of the
// free-ligand scan never exceeds it, whatever constant was typed.
inline constexpr Single kpLCeiling = 40;

// Points per pL unit of the metal-ligand scans at the current resolution
// (8, 12, 16, 20 or 24).
Integer pLPointsPerUnit();

// ---- pL ranges ----

// The end of the pL range that series s's first formation constant asks
// for: 5 times the whole number nearest to (log10 Kf1 + 4) / 5, about four
// units beyond log Kf1 in steps of 5. Kept within 0..kpLCeiling; a
// constant with no usable logarithm (negative, not a number) asks for 0.
Single pLend(Integer s);

// The upper end of the free-ligand scan and of the log-concentration pL
// axis for series s: pLend(s), at least 10 (log Kf1 8.6 gives 15, 2 gives
// 10). Always finite, at most kpLCeiling.
Single pLupper(Integer s);

// The same over every series 1..no: the free-ligand solve scans pL 0 to
// pLupper() in steps of 0.001, and the log-concentration plot draws 0 to it.
Single pLupper();

// The end of the distribution plot's pL axis: the largest pLend of the
// series, at least 5.
Single distributionpLEnd();

// ---- Distribution and log-concentration (types 11, 12, 15 to 18) ----

// The curves of one overlay series against pL.
struct LigandSeriesCurves {
    Integer series = 0;
    // One per species, index = ligands bound (M, ML, ..., MLn).
    std::vector<Curve> species;
    // The metal held by the other ligand or buffer; empty when the series
    // has none (F0prime <= 1).
    Curve other;
};

// Distribution (types 11, 15, 17): the fraction of the metal in each
// species from pL startpL (0, or -1 after a double click) to endpL.
std::vector<LigandSeriesCurves> metalDistributionCurves(Single startpL, Single endpL);

// Log-concentration (types 12, 16, 18): log10 of each species'
// concentration, CM times its fraction, from pL 0 to endpL. A zero or
// underflowed concentration is -infinity (drawn below the box); a constant
// that gives no number leaves NaN (skipped).
std::vector<LigandSeriesCurves> metalLogConcentrationCurves(Single endpL);

// ---- pMetal titrations (types 13, 14, 19) ----

// One point of a titration of metal with ligand.
struct MetalTitrationPoint {
    // Moles of ligand added per mole of metal.
    double phi = 0;
    // The x of the plot: phi, or the titrant in mL with Module1::imL = 1.
    double x = 0;
    // -log10 of the free metal, mol/L.
    double pM = 0;
    // Fraction of the metal in each species M ... MLn.
    std::array<double, 7> fraction{};
    // Fraction of the metal held by the other ligand or buffer.
    double other = 0;
};
using MetalTitrationChain = std::vector<MetalTitrationPoint>;

// A series' curve within the x range, as unbroken chains.
struct MetalTitrationCurve {
    Integer series = 0;
    std::vector<MetalTitrationChain> chains;
};

// Whether series s can be titrated: positive metal and ligand
// concentrations, some free ligand deprotonated (aN > 0) and, in the mL
// mode, a positive initial volume. A series that cannot is left out of
// the ranges and draws nothing.
bool metalTitratable(Integer s);

// The x range in fraction titrated: one step beyond the last complex (n + 1)
// of the series with the most steps; 0 when no series can be titrated.
Single metalFractionRange();

// The x range in the current unit: metalFractionRange(), or in the mL mode
// the largest (n + 1) mL CM / CL of the series. Always finite.
Single metalTitrationRange();

// The pM axis: 10 (5 after a double click), raised for each series to the
// pM at the end of the fraction-titrated range plus 2, in steps of 5.
// Computed from the current data alone.
Single pMetalRange();

// pM of series s after ligand titrant x (in the current x unit), solved
// from the ligand balance with dilution; NaN when it has no answer. Calls
// davies(s) and delta.
double pMetalAtTitrant(double x, Integer s);

// The same at a fraction titrated phi, whatever the x unit.
double pMetalAtFraction(double phi, Integer s);

// The raw inverse scan of series s: one point per step from pL 0 to 40.
// Points ahead of the asymptote have a negative fraction titrated; a point
// that gives no number has NaN in x or pM.
std::vector<MetalTitrationPoint> metalTitrationScan(Integer s);

// The curve of series s within the x range 0..range: a segment is kept
// when one of its ends lies inside the range and is cut at the range's
// edge, so the curve enters at the right edge.
MetalTitrationCurve metalTitrationCurve(Integer s, Single range);

// Plot type 19: series 1 to 15 become copies of series 1 with metal =
// ligand = 10^((1 - s)/2) mol/L (1 down to 1e-7), and no = 15.
void stackMetalSeries();

} // namespace Module1
