// The Pourbaix window's form as data, apart from its widgets: the texts of
// its fields, how they go into the series tables and come back, the two
// built-in examples and the reduction half reaction that each balanced
// row is shown as.
#pragma once

#include <QString>
#include <array>

#include "model/module1.h"

namespace pourbaix {

using Module1::Integer;

// Balanced row r (1..7) reads: element + water[r] other + master[r] master
// ion + electrons[r] e- = names[r], with the reduction's E° in potential[r].
struct Form {
    // 0 the element, 1..7 the species of the rows, 8 the master ion,
    // 9 the other species.
    std::array<QString, 10> names;
    // Coefficient texts by row 1..7 (index 0 unused).
    std::array<QString, 8> water, master, electrons, potential;
    QString emax, emin; // volts
};

inline constexpr int kRows = 7;
inline constexpr int kMasterIon = 8;
inline constexpr int kOther = 9;

// Writes the form into the tables of series s as typed (EHtext,
// speciesname), with the numbers (EH, nK) and the range (maxy, miny); the
// example name comes from name slot 3.
void storeForm(const Form& form, Integer s);
// The form as series s last stored it.
Form formOf(Integer s);

// "example 1" (sulfur) and "example 2" (iron): the name and the form.
struct Example {
    QString name;
    Form form;
};
const Example& example(int number);

// Row r as a reduction half reaction for Module1::subscript: every term on
// the side where its coefficient is positive, electrons on the left, a
// backslash before the plus signs and before any coefficient that would
// otherwise be drawn as part of a formula.
QString halfReaction(const Form& form, int r);

} // namespace pourbaix
