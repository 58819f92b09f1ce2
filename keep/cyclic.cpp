// Keep block of cyclic voltammetry (36): every series' parameters as typed
// and, for the current-potential and potential-time views, the table of
// simulated points.
#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/voltammetry.h"
#include "model/voltammetryparameters.h"

namespace Module1 {

void keepCyclic(QStringList& out)
{
    out << mytitle(6);
    // Label and column of each parameter line, in the record's order.
    static const std::pair<const char*, int> lines[] = {
        {"Concentration, mol/L = ", 5},
        {"Eo1, volts = ", 1},
        {"n1 = ", 2},
        {"Eo2, volts = ", 3},
        {"n2 = ", 4},
        {"Scan rate, V/s = ", 12},
        {"Initial volts = ", 13},
        {"Upper volts = ", 14},
        {"Lower volts = ", 15},
        {"Scan direction = ", 16},
        {"Electrode area, cm+2 = ", 6},
        {"Diffusion coefficient, cm+2/s = ", 7},
        {"ke1 electron transfer rate, cm/s = ", 8},
        {"kc1 chemical decomposition rate, s-1 = ", 9},
        {"ke2 electron transfer rate, cm/s = ", 10},
        {"kc2 chemical decomposition rate, s-1 = ", 11},
    };
    for (Integer s = 1; s <= seriesCount(); ++s) {
        out << keepHeading(QStringLiteral("Cyclic voltammetry"), s);
        out << cyclic(0, s);
        for (const auto& [label, column] : lines)
            out << QString::fromLatin1(label) + cyclic(column, s);
        out << QStringLiteral(" ");
    }
    // The rows come from a simulation of the stored series made now, not
    // from a list that a deferred repaint has yet to refill; a refused scan
    // rate lists none, as the list shows none.
    if ((icyclic == 0 || icyclic == 1) && voltammetry::scanRatesUsable())
        out << voltammetry::dataRows(voltammetry::result());
    out << QStringLiteral(" ");
}

} // namespace Module1
