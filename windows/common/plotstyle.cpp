/*
 * Moves Module1::itype to the other type of the first listed pair it matches, and shows or hides
 * that pair's log-only inputs.
 */
#include "windows/common/plotstyle.h"

#include "windows/common/controltable.h"

void choosePlotStyle(bool distribution, std::initializer_list<SolvePair> pairs)
{
    using Module1::itype;
    Module1::iscale = 0;
    for (const SolvePair& pair : pairs) {
        // Going to distribution, pair 3 matches itype 4 and sets 3.
        const Module1::Integer from = distribution ? pair.distribution + 1 : pair.distribution;
        if (itype != from)
            continue;
        itype = distribution ? pair.distribution : pair.distribution + 1;
        for (QWidget* w : pair.logOnly)
            setShown(w, !distribution);
        return;
    }
}
