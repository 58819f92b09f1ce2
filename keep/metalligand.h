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
// never opens the table: "Chosen pL" (or "Chosen -log[L]" with activity
// corrections), the quantity the read-out is in every solve (15 to 18);
// the cursor read-out as text.
ChosenValueLine chosenValueLine();

} // namespace Module1
