// The keep block of the Pourbaix diagram (plot type 39): series 1 alone,
// its names, one balanced equation per row as stored, and the range drawn.
#include <algorithm>

#include "keep/blocks.h"
#include "model/numtext.h"
#include "plot/pourbaix.h"

namespace Module1 {

void keepPourbaix(QStringList& out)
{
    const Integer last = std::clamp<Integer>(nK(1), 0, EH.bound(1));
    out << mytitle(7);
    out << QStringLiteral("EH vs pH (Pourbaix diagrams)");
    out << EHtext(0, 0, 1);
    out << QStringLiteral("Element = ") + speciesname(0, 1);
    out << QStringLiteral("Other species containing that element");
    for (Integer k = 1; k <= last; ++k)
        out << speciesname(k, 1);
    out << QStringLiteral("Master ion = ") + speciesname(8, 1);
    out << QStringLiteral("Other = ") + speciesname(9, 1);
    out << QStringLiteral("Balanced redox equations ");
    const QString plus = QStringLiteral(" + ");
    for (Integer k = 1; k <= last; ++k)
        out << speciesname(0, 1) + plus + heldText(EH(3, k, 1)) + u' ' + speciesname(9, 1) + plus +
                   heldText(EH(2, k, 1)) + u' ' + speciesname(8, 1) + plus + heldText(EH(1, k, 1)) +
                   QStringLiteral(" e- = ") + speciesname(k, 1) + QStringLiteral(", Reduction half reaction Eo = ") +
                   heldText(EH(0, k, 1));
    // The range the diagram is drawn over, the default where the typed one
    // is unusable.
    const PourbaixRange range = pourbaixRange();
    out << QStringLiteral("Emax, V = ") + heldText(range.emax);
    out << QStringLiteral("Emin, V = ") + heldText(range.emin);
}

} // namespace Module1
