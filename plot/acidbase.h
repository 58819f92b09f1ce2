// The acid-base plot families as data: every curve of plot types 1 to 10
// computed from the model in chemistry units (pH, log C, fraction, buffer
// capacity, titrant as fraction titrated or mL), before anything is drawn.
#pragma once

#include <array>
#include <vector>

#include "model/module1.h"

namespace Module1 {

// One point of a curve in chemistry units.
struct CurvePoint {
    double x = 0;
    double y = 0;
};
// Consecutive points are joined by segments.
using Curve = std::vector<CurvePoint>;

// The curves of one overlay series, one per species (index = protons lost
// from the fully protonated form).
struct SeriesCurves {
    Integer series = 0;
    std::vector<Curve> species;
    // -log10 of the water product in concentrations (log C diagrams).
    double pKw = 0;
};

// Points per pH unit of every scan at the current resolution (4 to 20).
Integer pointsPerUnit();

// Distribution diagram (types 1, 5, 7): the fraction of each species
// against pH, from startpH (0, or -1 after a double click) to 14.
std::vector<SeriesCurves> distributionCurves(Single startpH);

// Log-concentration diagram (types 2, 6, 8 and the left panel of 10):
// log10 of each species' concentration against pH 0 to 14. A zero or
// underflowed concentration is -infinity (drawn below the box).
std::vector<SeriesCurves> logConcentrationCurves();

// Buffer capacity (mol/L per pH unit, ln 10 times the sum of the water
// terms H + Kw/H and of c times the variance of the number of protons the
// acid has lost, sum j^2 aj - (sum j aj)^2) of series s at hydrogen-ion
// concentration H and analyte concentration c, with the activity
// coefficients of the last davies call.
double bufferCapacity(double H, double c, Integer s);

// Buffer capacity of series s against pH 0 to 14 at its total
// concentration (its own activity coefficients).
Curve bufferCapacityCurve(Integer s);

// ---- Titrations (types 3, 4, 9 and the right panel of 10) ----

// One point of a titration: titrant (fraction titrated, or mL with
// Module1::imL = 1), pH, the species fractions at that pH and the buffer
// capacity of the titrated solution.
struct TitrationPoint {
    double x = 0;
    double pH = 0;
    // False past the titrant's own pH, which no volume of titrant reaches.
    bool physical = true;
    std::array<double, 7> fraction{};
    double beta = 0;
};
using TitrationChain = std::vector<TitrationPoint>;

// A series' curve within the titrant range, as unbroken chains.
struct TitrationCurve {
    Integer series = 0;
    std::vector<TitrationChain> chains;
};

// Equivalents of series s: one per acid constant plus one, or the
// spectator charge plus one for a strong acid or base.
Integer equivalents(Integer s);
// Whether series s can be titrated: positive analyte and titrant, and in
// the mL mode a positive initial volume.
bool titratable(Integer s);
// The titrant range: one beyond the last equivalence point of the series
// that needs the most titrant; 0 when no series can be titrated.
Single titrationRange();

// The titrant (in the current x unit) that brings series s to hydrogen-ion
// concentration H, from its charge balance with dilution; NaN where no
// volume does. Calls davies(s) and alpha(H, s).
double titrantAt(Single H, Integer s);
// The pH of series s after titrant x (in the current x unit); NaN when no
// pH gives it.
double pHAtTitrant(double x, Integer s);
// The analyte concentration in the titrated solution after titrant x (in
// the current x unit): diluted in the mL mode, C itself otherwise.
double analyteInSolution(double x, Integer s);
// Whether series s is a strong acid titrated with strong acid (or base
// with base): no reaction, only dilution.
bool sameKindStrong(Integer s);

// The raw inverse scan of series s: one point per pH step from 0 to 14.
std::vector<TitrationPoint> titrationScan(Integer s);
// The curve of series s cut to the titrant range 0..range, with the buffer
// capacity at each point.
TitrationCurve titrationCurve(Integer s, Single range);

// Plot type 9: series 1 to 15 become copies of series 1 at analyte =
// titrant = 10^((2 - s)/2) mol/L, and no = 15.
void stackSeries();

} // namespace Module1
