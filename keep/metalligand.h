// The keep blocks of the metal-ligand plot types 11-19 and the one thing
// they read from a window: the chosen-value line of the species fraction
// table, which the solve blocks copy.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "model/module1.h"

namespace Module1 {

// The caption of the species fraction table's chosen value and its text,
// as the table shows them.
struct ChosenValueLine {
    QString caption;
    QString text;
};

// The windows install the reader of that table; without one, the line is
// the one the table shows when it opens: "Chosen pH" in the free-ligand
// solve (15, 16), "Chosen pL" (or "Chosen -log[L]" with activity
// corrections) in 17 and 18, with the cursor read-out as its text.
void setChosenValueReader(std::function<ChosenValueLine()> reader);
ChosenValueLine chosenValueLine();
ChosenValueLine chosenValueLineFromModel();

} // namespace Module1
