// The shared model: the whole state of a run, read and written directly by
// every window, plot and record. Types follow the model's widths on purpose
// (32-bit Single where the results shown to the user depend on it).
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "model/array.h"

namespace Module1 {

using Integer = std::int64_t;
using Single = float;
using Double = double;
using Boolean = bool;
using String = QString;
using Color = QColor;

// Plot type and overlay series
inline Integer itype = 0;
inline Integer no = 0;
inline Integer no2 = 0;
inline Integer io = 0;

// Cursor read-out
inline Integer icursor = 0;
inline String cursor_pos;

// Plot geometry
inline Integer canvaswidth = 0;
inline Integer canvasheight = 0;
inline Integer bord = 0;
inline Integer ibord = 0;
inline Single x0 = 0, y0 = 0;
inline Integer w0 = 0, h0 = 0;
inline Single pf = 0;
inline Integer textfontsize = 0;

// Axis ranges
inline Single minx = 0, maxx = 0, miny = 0, maxy = 0;

// Run settings
inline Integer linethickness = 0;
inline Integer ifont = 0;
inline Integer ires = 0;
inline Integer ipf = 0;
inline Integer istamp = 0;
inline Boolean ibeep = false;
inline Boolean btype = false;
inline Boolean track = false;
inline Integer icolor = 0;
inline Integer iflip = 0;
inline Boolean plottitle = false;
inline Boolean plotnote = false;

// Mode switches of the input windows
inline Integer imL = 0;
inline Integer iKw = 0;
inline Integer ibuffercap = 0;
inline Integer ind = 0;
inline Integer iscale = 0;
inline Integer ianalyte = 0;
inline Integer ititrant = 0;
inline Integer IUPAC = 0;
inline Integer icyclic = 0;
inline Integer icxbutton = 0;
inline Integer iprint = 0;
inline Boolean doprocess = false;

// Texts
inline String CR;
inline String psettings;
inline String symbol_alpha, symbol_delta, symbol_phi, symbol_minus, symbol_degree;
inline String version;
inline String appname;
inline String websource;

// Sums left by the fraction functions
inline Double D0 = 0;
inline Double F0 = 0;

// Window gaps
inline Integer windowgapside = 0;
inline Integer windowgaptop = 0;

// Window-open flags
inline Boolean windowKaisopen = false;
inline Boolean windowKfisopen = false;
inline Boolean windowAlphaisopen = false;
inline Boolean windowBufferKfisopen = false;
inline Boolean windowKisopen = false;
inline Boolean windowKsisopen = false;
inline Boolean windowFractionisopen = false;
inline Boolean windowDaviesisopen = false;
inline Boolean windowIndicatorisopen = false;
inline Boolean windowBaseSaturationisopen = false;
inline Boolean windowEisopen = false;
inline Boolean windowRisopen = false;
inline Boolean windowPisopen = false;
inline Boolean windowCyclicisopen = false;
inline Boolean WindowEDataisopen = false;
inline Boolean windowTitleisopen = false;
inline Boolean windowPreferencesisopen = false;
inline Boolean windowColorisopen = false;
inline Boolean windowMessageisopen = false;

// ---- Per-series tables (series is the last index, 1..20; 0 where noted) ----

// Acid-base series
inline Arr<Single, 6, 20> Ka;
inline Arr<Integer, 20> Kalog;
inline Arr<Double, 20> Kw;
inline Arr<Integer, 20> nK;
inline Arr<Single, 20> C;
inline Arr<Single, 20> B;
inline Arr<Single, 20> mL;
inline Arr<Integer, 20> chargeH;
inline Arr<Integer, 20> counter;
inline Arr<Integer, 20> ab;
inline Arr<Double, 20> H;
inline Arr<Single, 20> nH;

// Metal-ligand series (series 0: the other ligand or buffer)
inline Arr<Double, 6, 20> Kf;
inline Arr<Integer, 20> Kflog;
inline Arr<Single, 20> CM;
inline Arr<Single, 20> CL;
inline Arr<Single, 20> L;
inline Arr<Integer, 20> pLog;
inline Arr<Single, 20> aN;
inline Arr<Double, 20> F0prime;
inline Arr<Integer, 20> chargeM;
inline Arr<Integer, 20> chargeL;
inline Arr<Integer, 20> chargeB;
inline Arr<Single, 20> nL;

// Switches shared by several families
inline Arr<Single, 20> ionicstrength;
inline Arr<Integer, 20> iDavies;
inline Arr<Integer, 20> dlc;

// Master-ion and solubility series
inline Arr<Single, 3, 10, 20> Ks;
inline Arr<Integer, 20> Kslog;
inline Arr<String, 20> masterion;
inline Arr<String, 20> constantspeciesname;
inline Arr<Single, 20> constantspeciesvalue;

// Redox series
inline Arr<Single, 5, 9, 20> EE;
// The kinds of EE(kind, row, s), the numbers of a reduction row: its
// standard potential in volts, electrons, H+ (negative: on the lower side),
// H2O (negative: on the upper side) and the coefficients of its upper and
// lower species; and the column of EEtext that holds each as typed.
namespace ee {
enum Kind : Integer { Potential, Electrons, Hydrogen, Water, UpperCoefficient, LowerCoefficient };
inline constexpr Integer kTextColumn[6] = {4, 2, 3, 5, 6, 7};
} // namespace ee
inline Arr<Single, 3, 6, 20> ER;
inline Arr<Single, 3, 7, 20> EH;
inline Arr<Integer, 20> nK2;
inline Arr<Integer, 20> iMs;
inline Arr<Single, 20> pH;
inline Arr<Single, 20> ref;
inline Arr<Integer, 20> ior;
inline Arr<Integer, 20> iel;
inline Arr<String, 10, 20> speciesname;

// Typed text tables
inline Arr<String, 14, 20> Katext;
inline Arr<String, 16, 20> Kftext;
inline Arr<String, 12, 20> Kfbtext;
inline Arr<String, 5, 9, 20> Ktext;
inline Arr<String, 4, 20> Kstext;
inline Arr<String, 7, 10, 20> EEtext;
inline Arr<String, 5, 8, 20> ERtext;
inline Arr<String, 5, 9, 20> EHtext;
inline Arr<String, 16, 20> cyclic;
// The text typed in field `kind` (an ee::Kind) of row r of series s's
// reduction ladder.
inline String& ladderText(Integer kind, Integer r, Integer s)
{
    return EEtext(ee::kTextColumn[kind], r, s);
}

// Name and title slots
inline Arr<String, 6> name;
inline Arr<Integer, 6> nameleft;
inline Arr<String, 7> mytitle;

// Species labels
inline Arr<String, 8, 20> HA;

// Option calculators
inline Arr<Single, 4> ndicator;
inline Arr<Single, 3> KBS;
inline Arr<String, 3> KBStext;
inline Arr<Single, 3> CaX;

// Series palette
inline Arr<Color, 15> kolor;

// Work arrays of the fraction functions. p holds nine entries so that a
// full nine-species reduction ladder has a fraction for every species.
inline Arr<Double, 6> a;
inline Arr<Double, 6> d;
inline Arr<Double, 8> p;
inline Arr<Single, 10> f;

// Cyclic-voltammetry arrays: re-dimensioned by every simulation run.
inline DynArr1<Single> vt, vv, vi, kvf, kvb, kvf2, kvb2, jox, jox2;
inline DynArr2<Single> dco, dcr, dco2, dcr2;

// Largest charge magnitude with an activity coefficient in f.
inline constexpr Integer kMaxCharge = 10;

// Fractions and activity coefficients (results in the work arrays above).
void alpha(Single H, Integer s);
void delta(Single L, Integer s);
void davies(Integer s);
Single log10(Double x);
// Fractions of the element's atoms over the dissolved species of series
// s's reduction ladder at potential E, in p(0..). Where a row's species
// coefficients are not both 1 (0.5 Cl2 + e- = Cl-) they depend on the
// total C(s) as well.
void rhoE(Single E, Integer s);
// The species coefficient of ladder row r of series s, kind
// ee::UpperCoefficient or ee::LowerCoefficient, as every view of the
// ladder reads the row: as typed; where blank, as a chemist balances the
// half-reaction from its species' formulas (ladderRowAtoms: "Cl2 + 2 e- =
// Cl-" is Cl2 + 2 e- = 2 Cl-, so 1 and 2), so that a row left blank gives
// what it gives with its balancing coefficients typed. Where only the
// element settles a blank one, those that move the atoms of
// ladderRowAtoms ("Hg2Cl2(s) + 2 e- = Hg(l)": 1 and 2); 1 where the
// formulas cannot tell.
Double ladderCoefficient(Integer kind, Integer row, Integer s);
// Whether every row of series s's ladder reads both coefficients as 1.
bool ladderUnitCoefficients(Integer s);
// Whether a coefficient as typed reads as 1 (an empty one does).
bool unitCoefficient(Single typed);
// Atoms of the element in ladder species k (1 the lowest) of series s, the
// element being one that every species' formula holds and every row
// balances with its coefficients (S in S4O6-2 + 2 e- = 2 S2O3-2: 4 and 2),
// so that the atoms add up to the total C(s); of several, the one of
// fewest atoms (N, not C, in C6H5NO2). Where no element balances every row
// (a name) the rows' coefficients balance them, the species of fewest
// counting 1. NaN where the coefficients are out of reach
// (ladderCoefficientsInReach).
Double ladderAtoms(Integer species, Integer s);
// The atoms of the element that row r of series s's ladder moves its
// electrons over, a atoms(upper), for the per-atom figures (Frost), with
// the coefficients a, b of ladderCoefficient: where blank, per formula
// where each species holds one atom of the element, else the element fixes
// b / a and the oxygen, hydrogen, charge and the species' oxidation states
// per atom the scale ("Cl2 + 2 e- = Cl-": a 1, two atoms; "HOCl + 2 H+ +
// 2 e- = Cl2 + 2 H2O": a 2; "Cr(VI) + 6 e- = Cr(III)": two atoms;
// "Hg2Cl2(s) + 2 e- = Hg", nothing to balance but mercury, the smallest
// whole numbers, two atoms; with one electron, one atom). NaN where the
// coefficients are out of reach.
Double ladderRowAtoms(Integer row, Integer s);
// Whether the calculations can hold series s's species coefficients: each
// from kLeastCoefficient to kMostCoefficient, and the atoms they give the
// species (their products along the ladder) within kAtomSpread of each
// other. Where they cannot, the ladder has no fractions (NaN) and no
// Frost points.
bool ladderCoefficientsInReach(Integer s);
inline constexpr double kLeastCoefficient = 0.01;
inline constexpr double kMostCoefficient = 100;
inline constexpr double kAtomSpread = 1e4;
void rhoR(Single E, Integer s);

// Formula text.
Integer cpos(const String& text, const String& set, Integer start);
// The charge a formula is written with, one reading for every window and
// every ladder: a sign, "+" before "-", and a number after it ("Fe+3",
// "SO4-2", "Hg2+2"), or repeated signs ("Ba++" +2, "Hg2++" +2 with two
// mercury atoms), or a caret before it ("Ca^2+" +2, "VO2^+" +1); without
// these, the digits just before the sign: after a blank, ending the text
// or followed by a state only ("Ca 2+" +2, "SO4 2-" -2, "Fe 3+(aq)" +3),
// or in brackets of their own ("Ca(2+)" +2, as "Fe(+3)" +3) the charge;
// after a closing square bracket the charge ("[Fe(CN)6]4-" -4); of two or
// more the last ("SO42-" -2, "Hg22+" +2; "C60-" -1); a single one after a
// lone symbol, in lower case too, its charge ("Fe3+" +3, "Cr6+" +6,
// "cu2+" +2), unless it counts an ion of one element ("I3-", "N3-", "O2-"
// -1); after a name that is no formula, even with the usual abbreviations
// of groups and D read as atoms and, all in lower case, in any case, the
// charge ("EDTA4-" -4, "Ox2-" -2, "edta4-" -4); else counts ("NO3-" -1,
// "NH4+" +1, "Fe0+" +1, "NMe4+" +1, "ND4+" +1, "no3-" -1, "nh4+" +1). A
// sign in an oxidation state naming the species is no charge ("S(-II)": 0).
Integer formulacharge(const String& formula);
// Where that charge begins (its sign, its caret, its digits before the
// sign, or the blank or bracket before them), 1 for the first character;
// 0 when the formula has no charge.
Integer chargeStart(const String& formula);
// The formula cut before its charge ("SO42-" -> "SO4", "Fe+3" -> "Fe",
// "Ca^2+" and "Ca 2+" -> "Ca", "[Fe(CN)6]4-" -> "[Fe(CN)6]"), or, without
// a charge, before an oxidation state naming it ("S(-II)" -> "S"), and
// before the blanks ahead of either ("Mg (2+)" -> "Mg"); else at its first
// blank.
String formulaStem(const String& formula);
// The atoms of each element in a formula as typed, in the order the
// symbols first appear ("SO4-2": S 1, O 4; "Cu(NH3)4+2": Cu 1, N 4, H 12;
// "Fe(s)": Fe 1): symbols with their counts, groups in round or square
// brackets with a count after them, up to the charge; a state in
// brackets ((s), (aq), (l), (g)) and an oxidation state in Roman numerals
// ("Fe(III)", "V(IV)") name no atoms. Digits just before the charge count
// up to it as formulacharge reads it ("SO42-": O 4; "Hg22+" and "Hg2++":
// Hg 2; "C60-": C 60; "Fe3+" and "Cr6+": Fe 1, Cr 1; "NO3-": O 3; "I3-":
// I 3).
// Empty when the text is no formula: a name ("Iron"), a symbol of no
// element, an unclosed bracket, a million atoms of one element.
struct ElementCount {
    String symbol;
    Double count = 0;
};
std::vector<ElementCount> formulaAtoms(const String& formula);

// Number of overlay series drawn, held to the tables' bounds.
inline Integer seriesCount()
{
    return no < 0 ? 0 : (no > 20 ? 20 : no);
}
// Constants of an acid or metal-ligand series, held to steps 0..6.
inline Integer constantsOf(Integer s)
{
    return nK(s) < 0 ? 0 : (nK(s) > 6 ? 6 : nK(s));
}

// Colour of series s: near-black for a single series, else its palette entry.
Color seriesColor(Integer s);

// Resets every global to its zero value (tests start from a clean model).
void resetModel();

} // namespace Module1
