// The keep blocks of the metal-ligand plot types 11-19: the chosen-value
// line of the species fraction table, which the solve blocks copy.
#pragma once

#include <QString>
#include <QStringList>

#include "model/module1.h"

namespace Module1 {

// The caption of the species fraction table's chosen value and its text.
struct ChosenValueLine {
    QString caption;
    QString text;
};

// The line as the table shows it, from the model, so that writing a record
// never opens the table: "Chosen pH" in the free-ligand solve (15, 16),
// whose table keeps its form caption, "Chosen pL" (or "Chosen -log[L]"
// with activity corrections) in 17 and 18; the cursor read-out as text.
ChosenValueLine chosenValueLine();

} // namespace Module1
