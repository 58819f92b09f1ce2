// The master-ion family as data: the rows of a master-ion system
// ([species] = K [X]^n [C]^m, X the master ion, C a species held at a
// constant concentration), the form-to-model copy of one series, the
// activity correction, the solve for the master ion, the curves of the
// distribution and log-concentration plots against pX, and the species
// concentrations at a chosen pX. Plain functions over the model, without
// widgets: the master-ion window, the species-concentration table, the
// precipitation plots and the keep record call them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"
#include "plot/acidbase.h"

namespace Module1 {

// The constant of each row as parsed from its typed text (K, or 10^log K),
// never corrected for activity: Ks(1, row, series) is recomputed from it
// on every recomputation, so a constant is corrected exactly once however
// often the window is applied. Indexed (row 0..10, series 0..20).
inline Arr<Single, 10, 20> Ksparsed;

// ---- Rows ----

// The last row of series s, nK(s) held to 0..9.
Integer masterLastRow(Integer s);

// Row r of series s takes part in plots, solve and table: it lies within
// 0..nK(s) and its constant was typed. A row whose constant field is empty
// is absent, even before a later row that has one.
bool masterRowPresent(Integer r, Integer s);

// False while series s takes its constants as K (not log K) and a row that
// takes part holds a K that is not above 0: such a series has no
// concentrations to draw, and the window asks for the value.
bool masterConstantsUsable(Integer s);

// K C^m of row r of series s (the factor C^m only when m is not 0), in
// 64 bits: 0 is a species with no concentration at all; a value that is
// not finite (C = 0 with m < 0, a log K beyond 32 bits) has no number and
// the row is left out.
Double masterRowConstant(Integer r, Integer s);

// The x-axis name of the master-ion plots: "p" and the stem of the master
// ion ("Cl-" -> "pCl"), "pX" when the stem is empty.
String masterAxisName(const String& masterionText);

// ---- Form to model ----

// The typed texts of one series of the master-ion window.
struct MasterForm {
    // Per row: number in distribution, species, K (or log K), n, m.
    std::array<std::array<String, 5>, 10> rows;
    String masterion;
    String constantName;
    String constantValue;
    String ionicStrength;
    String chosen; // the chosen pX
};

// Copies the form into series s: texts into Ktext (column 0 the example
// name name(2)), the master ion into every series 1..no, the constant
// species, the ionic strength (the window shares it across the series of
// a solve), the chosen pX into cursor_pos, the rows with a constant into Ks, Ksparsed
// and speciesname, and nK(s). A row without a constant is stored absent
// (all four numbers 0, no species name), so an emptied row never keeps the
// numbers it had. An empty number in distribution of a row with a
// constant becomes "1" in the form too; a row with a constant and no
// species name is named "Eqn \" and its row number (from 1). Calls
// davies(s).
void storeMasterSeries(Integer s, MasterForm& form);

// The texts of series s as the form shows them: cursor_pos as the chosen
// pX only when it holds a number (the failure text of a solve is no pX).
MasterForm masterFormOf(Integer s);

// ---- Recomputation ----

// Whether the master ion and every present row of series s have charges
// within those of Module1::f.
bool masterChargesFit(Integer s);

// Whether every series with corrections ticked has charges that fit: one
// plot is drawn either with each series' own choice or with none corrected.
bool masterCorrectionsUsable();

// Whether series s is computed with activity corrections: ticked, and no
// series of the plot holds a charge beyond those of Module1::f. The tick
// itself is the user's and stays as it is.
bool masterCorrected(Integer s);

// Ks(1, r, s) of every present row of series s from its parsed constant,
// corrected for activity when masterCorrected(s): K / f(|z|) times
// f(|zX|)^n (zX the charge of masterion(no2), z of the species). A row with
// n = 0 is a concentration held fixed and is never corrected. When the
// series is ticked but cannot be corrected, with tell the model's message
// says so, and the result is false.
bool correctMasterSeries(Integer s, bool tell = true);

// The read-out of a solve without an answer.
inline const char* const kNoMasterAnswer = " No answer found.";

struct MasterIonSolve {
    bool found = false;
    Single pX = 0;
    String readout; // the pX as text, or kNoMasterAnswer
};

// The charge balance of series s, zX [X] + sum of z K C^m [X]^n over the
// present rows, scanned over pX 0 to 14 in steps of 0.001 for its
// smallest magnitude (of equal ones the lower pX). A smallest value at
// either end, or a row without a finite constant, is no answer. Sets
// maxx to 14.
MasterIonSolve solveMasterIon(Integer s);

// What Apply computes once the edited series is stored: every series'
// constants corrected (charges too large in any series with corrections
// leave every series uncorrected, with one message, the ticks unchanged), then for plot types 25
// and 26 series no2 solved into icursor and cursor_pos, for 27 and 28 the
// chosen pX read out as stored (icursor 1).
void recomputeMasterIon();

// ---- Plot data ----

// The curves of one overlay series, one per row 0..nK(s), the row as the
// index (and colour); a row left out has an empty curve.
struct MasterSeriesCurves {
    Integer series = 0;
    std::vector<Curve> species;
};

// Distribution (types 21, 25, 27): the share of each species in the
// distributed component, number x K C^m [X]^n over the sum of all present
// rows, from pX startpX (0, or -1 after a double click) to 14 at
// pointsPerUnit() points per unit. A point without a share (the sum 0, a
// negative weight) has NaN as y.
std::vector<MasterSeriesCurves> masterDistributionCurves(Single startpX);

// A straight line in pX and log10 concentration.
struct LogLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MasterLogSeries {
    Integer series = 0;
    // Per row 0..nK(s): the part of log C = log(K C^m) - n pX within pX
    // 0..14 and log C -decades..0; none for a row left out, of zero
    // concentration or wholly outside the box.
    std::vector<std::optional<LogLine>> species;
    // The constant species, flat at log C; none without one or outside.
    std::optional<LogLine> constant;
};

// Log-concentration (types 22, 26, 28) on `decades` decades below 0.
std::vector<MasterLogSeries> masterLogLines(Single decades);

// The master ion itself, log[X] = -pX, from pX 0 to `decades`.
LogLine masterIonLine(Single decades);

// Drawing of the two families (plot/masterion_draw.cpp), called by
// display20 after its common start.
void drawMasterDistribution(Graphics& g);
void drawMasterLogConcentration(Graphics& g);

// ---- Species concentrations at a chosen pX ----

struct MasterTableRow {
    bool shown = false;       // a row left out (absent, no number) shows nothing
    Double concentration = 0; // mol/L
    String text;              // as the table shows it; empty when not shown
};

// Rows 0..nK(no) of series no at the pX the chosen text holds, then the
// master ion 10^-pX. 10^(log10(K C^m) - n pX): a zero constant gives 0. A
// chosen text that holds no number gives rows without values.
std::vector<MasterTableRow> masterSpeciesTable(const String& chosen);

// The caption of the chosen pX: "Chosen p" and the stem of masterion(no2),
// or "Chosen -log[" stem "]" (with symbol_minus) while series no2 has
// activity corrections on; "X" for an empty stem.
String masterChosenCaption();

} // namespace Module1
