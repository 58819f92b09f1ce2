// Keep blocks of the master-ion plot types: distribution (21), log
// concentration (22), the master-ion solve (25, 26) and the species
// concentrations at a chosen pX (27, 28). Everything but the constant
// species' concentration, the found pX and the table's values is written as
// typed.
#include <algorithm>

#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "plot/masterion.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

Integer clampSeries(Integer s)
{
    return std::clamp<Integer>(s, 1, 20);
}

// "pCl", or "-log[Cl]" when the series is computed with corrections; "X" for no ion.
QString againstName(Integer s)
{
    QString stem = masterIonStem(masterion(s));
    if (masterion(s).isEmpty())
        stem = QStringLiteral("X");
    return masterCorrected(s) ? QStringLiteral("-log[") + stem + u']' : QStringLiteral("p") + stem;
}

// "[CO2(g)] = 0.0003162", only when series s names a constant species.
void constantSpeciesLine(Integer s, QStringList& out)
{
    if (!constantspeciesname(s).isEmpty())
        out << u'[' + constantspeciesname(s) + QStringLiteral("] = ") + heldText(constantspeciesvalue(s));
}

// "[AgCl2-] = 10^-4.4 x [Cl-]^1 x [CO2(g)]^" from the texts of row r.
QString equationLine(Integer r, Integer s)
{
    QString line = u'[' + Ktext(2, r, s);
    line += (Kslog(s) == 1 ? QStringLiteral("] = 10^") : QStringLiteral("] = ")) + Ktext(3, r, s);
    line += QStringLiteral(" x [") + masterion(s) + QStringLiteral("]^") + Ktext(4, r, s);
    if (!constantspeciesname(s).isEmpty())
        line += QStringLiteral(" x [") + constantspeciesname(s) + QStringLiteral("]^") + Ktext(5, r, s);
    return line;
}

void equationLines(Integer s, bool withNumbers, QStringList& out)
{
    for (Integer r = 0; r <= masterLastRow(s); ++r) {
        if (withNumbers)
            out << QStringLiteral("number in distribution: ") + Ktext(1, r, s);
        out << equationLine(r, s);
    }
}

void againstpX(const QString& literal, bool withNumbers, QStringList& out)
{
    for (Integer s = 1; s <= seriesCount(); ++s) {
        out << keepHeading(literal + againstName(s), s);
        out << Ktext(0, 0, s);
        constantSpeciesLine(s, out);
        equationLines(s, withNumbers, out);
        out << QString();
    }
}

// The heading lines and equations of the solve blocks: those of the last
// series; the master ion named is the edited series'.
void solveInputs(const QString& heading, Integer n, QStringList& out)
{
    out << heading;
    out << name(2);
    constantSpeciesLine(n, out);
    equationLines(n, false, out);
}

void solveMaster(QStringList& out)
{
    const Integer n = clampSeries(seriesCount());
    const Integer e = clampSeries(no2);
    solveInputs(QStringLiteral("Solve master ion, ") + masterion(e), n, out);
    // A failed solve is written as its failure text, never as a pX of 0.
    const QString result = holdsNumber(cursor_pos) ? format(val(cursor_pos), QStringLiteral("-0.000")) : cursor_pos;
    out << QStringLiteral("Found p") + masterIonStem(masterion(e)) + QStringLiteral(" = ") + result;
    out << QString();
}

void solveSpecies(QStringList& out)
{
    const Integer n = clampSeries(seriesCount());
    const Integer e = clampSeries(no2);
    solveInputs(QStringLiteral("Solve species concentrations"), n, out);
    out << QString();
    // The table's lines as the table shows them (it opens when closed).
    const SpeciesTableText table = speciesTableShown(27);
    out << table.caption + QStringLiteral(" = ") + table.chosen;
    const Integer rows = std::clamp<Integer>(masterLastRow(n) + 1, 0, 10);
    for (Integer r = 0; r < rows; ++r)
        out << u'[' + Ktext(2, r, n) + QStringLiteral("] = ") + table.rows.value(r);
    out << u'[' + masterion(e) + QStringLiteral("] = ") + table.rows.value(rows);
}

} // namespace

void keepMasterIon(Integer t, QStringList& out)
{
    out << mytitle(2);
    switch (t) {
    case 21:
        againstpX(QStringLiteral("Distribution diagram vs "), true, out);
        break;
    case 22:
        againstpX(QStringLiteral("Logarithmic concentration vs "), false, out);
        break;
    case 25:
    case 26:
        solveMaster(out);
        break;
    case 27:
    case 28:
        solveSpecies(out);
        break;
    default:
        out.clear();
        break;
    }
}

} // namespace Module1
