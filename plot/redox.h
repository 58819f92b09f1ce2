// The reduction-ladder plot families as data: species fractions and log
// concentrations against electrode potential (plot types 31, 32, 37, 38),
// the Frost diagram (35) and the redox fractions at one chosen potential,
// all computed from the model before anything is drawn.
//
// A ladder holds species 1..nK(s)+1 from the lowest oxidation state up;
// row r (1..nK) reduces species r+1 to species r with EE(ee::Electrons, r)
// electrons and EE(ee::Hydrogen, r) hydrogen ions at the standard
// potential EE(ee::Potential, r) volts.
#pragma once

#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"
#include "plot/acidbase.h"

namespace Module1 {

// Reads the numbers of series s's ladder from its typed texts (EEtext):
// EE rows 1..8 (kind 0 E°, 1 electrons, 2 H+, 3 H2O, 4 and 5 the upper and
// lower coefficients, each read leniently), speciesname 0..8, nK(s) = the
// highest row 1..8 whose upper species is filled (gaps included, 0 when
// none) and iMs(s) = 1 when species 1 holds "(s)", in any case, after its
// first character.
void readLadder(Integer s);

// Whether a species text names a solid: "(s)" after its first character.
bool isSolidSpecies(const String& species);

// Rows of series s's ladder as the calculations take them, 0..8 (nine
// species), whatever the model holds.
Integer ladderRows(Integer s);

// The species index (0..ladderRows) of series s taken as the element,
// oxidation state 0, of the Frost diagram: the chosen one, iel(s), while
// the ladder still holds it; species 1, the lowest, once the ladder has
// been shortened below it. The window, the plot and the keep record all
// name this one.
Integer frostElement(Integer s);

// Whether species 1 of series s is a solid (iMs(s) = 1 with a row above it).
bool ladderHasSolid(Integer s);

// Whether series s's ladder names no species at all (nothing typed): it has
// no curve to draw, whatever its concentration.
bool ladderEmpty(Integer s);

// Points per volt of the potential scans: 100 x ires + 100 (100 to 500).
Integer redoxPointsPerVolt();

// The potential axis of types 31, 32, 37 and 38 over series 1..no: whole
// volts at least half a volt beyond every ladder's first and last standard
// potential, always holding 0 V, within -50..50 V.
struct PotentialRange {
    Single minx = 0;
    Single maxx = 0;
};
PotentialRange redoxPotentialRange();

// The curves of one series against potential (x in volts). species[k] is
// ladder species k + 1 + firstSpecies; firstSpecies is 1 when species 1 is
// a solid, which has no curve of its own. An empty ladder has no species.
struct RedoxSeriesCurves {
    Integer series = 0;
    Integer firstSpecies = 0;
    std::vector<Curve> species;
    // Log C only: where the solid saturates, volts; NaN when the series has
    // no solid or the solid's row moves no electrons.
    double saturation = 0;
};

// Fractions (types 31, 37): each dissolved species' share of the element
// at every grid potential j / S from minx to maxx, from rhoE.
std::vector<RedoxSeriesCurves> redoxFractionCurves(PotentialRange range);

// Log concentrations (types 32, 38): log10 of each dissolved species'
// concentration, mol/L. With a solid, below its saturation potential each
// dissolved species is in equilibrium with the solid (its log follows from
// the ladder's exponents, never from an underflowed fraction), and the
// saturation is where they add up to C; above it the species share C by
// their fractions. A zero or underflowed concentration is -infinity.
std::vector<RedoxSeriesCurves> redoxLogConcentrationCurves(PotentialRange range);

// The saturation potential of series s's solid, volts: where the dissolved
// species in equilibrium with the solid add up to C(s). NaN when there is
// no solid, C(s) is not positive or no potential reaches C(s).
double saturationPotential(Integer s);

// ---- Frost diagram (type 35) ----

// One species of a Frost diagram: oxidation state (the electrons above the
// element) and nE in volts relative to the element.
struct FrostPoint {
    double x = 0;
    double y = 0;
};

// The species of series s from the lowest oxidation state up (0..nK), per
// atom of the element: a row of z electrons over A atoms (its upper
// coefficient times the atoms of its upper species) adds z / A to the
// oxidation state and (z E° - 0.05916 m pH) / A to nE, so its potential
// at the pH is E° - 0.05916 (m / z) pH. An element index beyond the ladder
// counts as 0.
std::vector<FrostPoint> frostPoints(Integer s);

// The diameter of a species' dot in pixels, in proportion to the
// drawing's scale: the axis labels keep clear of it.
double frostDotSize();

// ---- Redox fractions at a chosen potential (types 37, 38) ----

// The text of each species row k = 0..nK(s) of series s at the chosen
// potential (read leniently) and the series' pH: "solid" for a solid
// species 1, else the fraction as plain number text ("no answer" where
// the potentials overflow every scale). Every row is empty
// when the chosen text is empty or the ladder names no species. The species table and the keep record
// both show these rows.
std::vector<String> redoxFractionRows(Integer s, const String& chosenE);

// ---- Drawing, from display30 ----

// Types 31 and 37: fractions against potential, then the axes.
void drawRedoxFractions(Graphics& g);
// Types 32 and 38: log concentrations against potential, the solid's line
// along the top up to its saturation, then the axes.
void drawRedoxLogConcentration(Graphics& g);
// Type 35: the axes, then each series' species joined in ladder order,
// each a dot in its own colour with its nE beside it.
void drawFrost(Graphics& g);

} // namespace Module1
