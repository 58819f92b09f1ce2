// Keep block of the redox titrations (plot types 33, 34 and 40): both
// ladders of every series as typed, with their concentrations, the pH,
// the reference electrode and, on the mL axis, the initial volume.
#include <algorithm>

#include "keep/blocks.h"
#include "keep/keep.h"
#include "keep/redox.h"
#include "model/numtext.h"

namespace Module1 {

namespace {

const QString kBlank = QStringLiteral(" ");

// The half-reaction of ERtext row `row` of series s, from species a
// (oxidised) to species b (reduced).
QString rowLine(Integer a, Integer b, Integer row, Integer s)
{
    return halfReactionLine(ERtext(1, a, s), ERtext(2, row, s), ERtext(3, row, s), ERtext(1, b, s), ERtext(5, row, s),
                            ERtext(4, row, s));
}

Integer rowsOf(Integer count)
{
    return std::clamp<Integer>(count, 0, 3);
}

void series(Integer s, QStringList& out)
{
    out << keepHeading(QStringLiteral("Redox titration"), s);
    out << ERtext(0, 0, s);

    out << QStringLiteral("Reductant (gets oxidized)");
    for (Integer i = 1; i <= rowsOf(nK(s)) + 1; ++i)
        out << ERtext(1, i, s);
    out << QStringLiteral("Concentration  = ") + heldText(C(s));
    for (Integer r = 1; r <= rowsOf(nK(s)); ++r)
        out << rowLine(r + 1, r, r, s);
    out << kBlank;

    out << QStringLiteral("Oxidant (gets reduced)");
    for (Integer i = 5; i <= rowsOf(nK2(s)) + 5; ++i)
        out << ERtext(1, i, s);
    out << QStringLiteral("Concentration  = ") + heldText(B(s));
    // The oxidant's rows count from its lowest couple up, whichever of
    // its species are typed; the oxidised form has the smaller index.
    if (!ERtext(1, 8, s).isEmpty()) {
        out << rowLine(7, 8, 4, s) << rowLine(6, 7, 5, s) << rowLine(5, 6, 6, s);
    } else if (!ERtext(1, 7, s).isEmpty()) {
        out << rowLine(6, 7, 4, s) << rowLine(5, 6, 5, s);
    } else if (!ERtext(1, 6, s).isEmpty()) {
        out << rowLine(5, 6, 4, s);
    }
    out << kBlank;

    out << QStringLiteral("pH  = ") + heldText(pH(s));
    out << QStringLiteral("reference voltage  = ") + heldText(ref(s));
    if (imL == 1)
        out << QStringLiteral("initial mL  = ") + heldText(mL(s));
    out << kBlank;
    out << kBlank;
}

} // namespace

void keepRedoxTitration(Integer, QStringList& out)
{
    out << mytitle(5);
    for (Integer s = 1; s <= seriesCount(); ++s)
        series(s, out);
}

} // namespace Module1
