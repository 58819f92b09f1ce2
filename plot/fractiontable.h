// The species fraction table as data: the fraction and concentration of
// every species of the edited series at one chosen pH (acid mode) or pL
// (metal-ligand mode), with the dissociation or formation function and the
// ligand balance; and the names and captions that label it. Plain functions
// over the model, without widgets: the table window only writes these
// numbers into its fields, and the keep record reads the same state.
#pragma once

#include <vector>

#include "model/module1.h"
#include "model/numtext.h"

namespace Module1 {

// The table's mode follows the plot type: 7 and 8 acid, 17 and 18
// metal-ligand, anything else no table.
enum class TableMode { None, Acid, Metal };
TableMode speciesTableMode(Integer plotType);

// Every number of the table is worked out from 32-bit inputs (the chosen
// H or L narrowed to 32 bits, the 32-bit totals and activity coefficients):
// it holds no more significant digits than they do, and is shown so.
constexpr int kTableDigits = kSingleDigits;

struct SpeciesRow {
    Double fraction = 0;
    Double concentration = 0; // mol/L
};

struct SpeciesTable {
    TableMode mode = TableMode::None;
    // Rows 0..nK(no2) (species that lost i protons, or the metal with i
    // ligands), then in metal-ligand mode the other-ligand row when
    // F0prime(no2) > 1.
    std::vector<SpeciesRow> rows;
    bool otherLigandRow = false;

    Double function = 0; // D0 (acid) or F0 (metal-ligand), before normalising
    Single gained = 0;   // protons lost nH or ligands gained nL

    // Acid mode with activity corrections on: -log10([H+] f1), the pH of the
    // hydrogen-ion activity at the chosen -log[H+].
    bool activitypH = false;
    Single pHactivity = 0;

    // Metal-ligand mode: total ligand L/aN + CM nL, ligand not bound to the
    // metal L/aN (every protonation form) and free ligand L, mol/L.
    Double totalL = 0;
    Double uncomplexedL = 0;
    Single freeL = 0;
    // aN(no2) is exactly 1: the note that the free ligand was taken as
    // fully deprotonated is shown.
    bool fullyDeprotonatedNote = false;
};

// Computes the table of series no2 at the chosen value (the text of the
// table's chosen field, read leniently; empty means pH or pL 0). Runs
// davies(no2) in every plot type; in acid mode sets H(no2) and runs alpha,
// in metal-ligand mode sets L(no2) and runs delta, so the model holds the
// table's point afterwards.
SpeciesTable speciesTable(const String& chosen);

// The charge text of the acid species in row i (i protons lost) of an acid
// whose fully protonated form has the charge chargeH: empty for a neutral
// species, else "+2", "-3", with "+1" and "-1" written "+" and "-".
String acidChargeText(Integer chargeH, Integer row);
// The name of the acid species of series s that holds n protons (0..nK(s)):
// "A-3", "HA-2", "H2A-", "H3A" for three constants and charge 0.
String acidSpeciesName(Integer n, Integer s);
// Writes acidSpeciesName into HA(n, s) for n = 0..nK(s).
void storeAcidSpeciesNames(Integer s);
// The concentration label of the metal species with i ligands: "[M]",
// "[ML]", "[ML2]" ...
String metalSpeciesLabel(Integer i);

// The caption of the table's chosen value in a plot type, with activity
// corrections on (iDaviesFlag 1) or off: "Chosen pH", "Chosen -log[H+]",
// "Chosen pL", "Chosen -log[L]" (with the minus sign symbol_minus). A plot
// type without a table keeps the form's "Chosen pH".
String chosenValueCaption(Integer plotType, Integer iDaviesFlag);

} // namespace Module1
