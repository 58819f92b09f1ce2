// The keep blocks of the reduction-equilibria plot types: distribution
// (31), log concentration (32), Frost (35) and redox fractions at a chosen
// potential (37, 38); and the half-reaction line that every redox block
// writes.
#pragma once

#include <QString>
#include <QStringList>

#include "model/module1.h"

namespace Module1 {

// One half-reaction as typed: "Fe+2 + 2 e- + 0 H+ = Fe(s) + 0 H2O, Eo =
// -0.44". The texts go in as stored, empty ones included, so the
// separators always stand; the species coefficients are not written.
QString halfReactionLine(const QString& oxidised, const QString& electrons, const QString& hydrogen,
                         const QString& reduced, const QString& water, const QString& potential);

// Blocks 31, 32, 35 and 37/38 (the same block for both).
void keepRedox(Integer t, QStringList& out);

} // namespace Module1
