// The redox titration window's form as plain texts, how one overlay
// series moves between those texts and the model, and the worked
// examples. No widgets: the window copies its fields into a RedoxForm and
// back, and tests store series without opening it.
#pragma once

#include <QString>
#include <array>

#include "model/module1.h"

namespace redoxr {

using Module1::Integer;

// One half-reaction row as typed: electrons, H+, H2O and E°, volts.
struct HalfReactionTexts {
    QString electrons;
    QString hplus;
    QString water;
    QString potential;
};

struct RedoxForm {
    // Species 1..8 (index 0 unused): 1-4 the reductant from the lowest
    // oxidation state, 5-8 the oxidant from the highest.
    std::array<QString, 9> species;
    // Rows 1..6 (index 0 unused): 1-3 the reductant's, 4-6 the oxidant's.
    std::array<HalfReactionTexts, 7> rows;
    QString pH = QStringLiteral("0");
    QString reference;
    QString reductantConcentration;
    QString oxidantConcentration;
    QString initialmL;
};

// Whether the lowest reductant species is a solid: its text holds "(s)",
// in either case, after its first character.
bool solidReductant(const QString& species1);

// Copies the form into series s: the typed texts (ERtext), their numbers
// (ER, pH, ref, C, B, mL), the species names (for plot type 34 the
// oxidant's from the lowest oxidation state), the counts nK and nK2 and
// the solid flag iMs; name slot 3 becomes the series' name text.
void storeSeries(const RedoxForm& form, Integer s);

// The form of series s: the typed texts, and the number texts of the five
// single fields. Name slot 3 is not touched (the window restores it).
RedoxForm retrievedSeries(Integer s);

struct RedoxExample {
    RedoxForm form;
    // The name with the reductant as analyte, and with the oxidant.
    QString reductantFirst;
    QString oxidantFirst;
};

// Worked example 1-3: Sn+2 by Fe+3, U+4 by Ce+4, V+2 by MnO4-.
const RedoxExample& example(int number);

// "Titration of " + analyte + " with " + titrant, the first species of
// each ladder standing for it, by the role code (0: reductant analyte).
QString titrationName(const QString& reductant, const QString& oxidant, Integer role);

} // namespace redoxr
