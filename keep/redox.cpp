// Keep blocks of the reduction-equilibria plot types: the ladder of every
// series as typed (a blank coefficient as the row is read), with the pH
// (31, 35), the concentration (32, and 31 where the shares depend on it)
// and the element (35); and the redox fractions of the last series at the
// chosen potential (37, 38), with the concentration where the shares
// depend on it.
#include "keep/redox.h"

#include <algorithm>
#include <cmath>

#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

const QString kSeparator = QStringLiteral(" ");

// A species of row r as the half-reaction line names it: with its
// coefficient in front where that is not 1 (0.5 Cl2), since the shares of
// the element then depend on it; as typed, or where blank as the row is
// read (ladderCoefficient), so that a blank row reads as its balancing
// coefficients typed.
QString withCoefficient(Integer kind, Integer r, Integer s)
{
    const bool upper = kind == ee::UpperCoefficient;
    const QString species = EEtext(1, upper ? r + 1 : r, s);
    const double coefficient = ladderCoefficient(kind, r, s);
    // A settled one is worked out in 64 bits: 3 x 1 / 3 may miss 1 by a bit.
    if (std::fabs(coefficient - 1) <= 1e-9)
        return species;
    const QString typed = ladderText(kind, r, s);
    const double v = EE(kind, r, s);
    const bool asTyped = std::isfinite(v) && v > 0;
    return (asTyped ? typed : heldText(coefficient, kSingleDigits)) + QStringLiteral(" ") + species;
}

// The species and half-reaction lines of series s's ladder, as typed but
// for the coefficients the rows are read with.
void ladder(Integer s, QStringList& out)
{
    const Integer rows = ladderRows(s);
    out << EEtext(0, 0, s);
    out << QStringLiteral("Lowest to highest oxidation state");
    for (Integer i = 1; i <= rows + 1; ++i)
        out << EEtext(1, i, s);
    for (Integer r = 1; r <= rows; ++r)
        out << halfReactionLine(withCoefficient(ee::UpperCoefficient, r, s), ladderText(ee::Electrons, r, s),
                                ladderText(ee::Hydrogen, r, s), withCoefficient(ee::LowerCoefficient, r, s),
                                ladderText(ee::Water, r, s), ladderText(ee::Potential, r, s));
}

QString pHLine(Integer s)
{
    return QStringLiteral("pH  = ") + heldText(pH(s));
}

QString concentrationLine(Integer s)
{
    return QStringLiteral("Concentration  = ") + heldText(C(s));
}

// Blocks 31 and 32: the ladder, a blank line, the pH and in 32 the
// concentration.
void againstPotential(const QString& heading, bool concentration, QStringList& out)
{
    for (Integer s = 1; s <= seriesCount(); ++s) {
        out << keepHeading(heading, s);
        ladder(s, out);
        out << kSeparator;
        out << pHLine(s);
        // A ladder with a species of two atoms shares the element by its
        // concentration: the distribution records it too.
        if (concentration || !ladderUnitCoefficients(s))
            out << concentrationLine(s);
        out << kSeparator;
    }
}

void frost(QStringList& out)
{
    for (Integer s = 1; s <= seriesCount(); ++s) {
        out << keepHeading(QStringLiteral("Frost Oxidation State Diagram"), s);
        ladder(s, out);
        out << pHLine(s);
        out << QStringLiteral("Element is species ") + str(frostElement(s) + 1);
        out << kSeparator;
    }
}

// The rows as the species table shows them (it opens when closed).
void fractions(QStringList& out)
{
    const Integer n = seriesCount();
    out << QStringLiteral("Solve redox fractions");
    out << name(3);
    out << QStringLiteral("E = ") + cursor_pos;
    out << QStringLiteral("pH = ") + heldText(pH(n));
    // Shares of an element with a species of two atoms depend on it.
    if (!ladderUnitCoefficients(n))
        out << concentrationLine(n);
    const SpeciesTableText table = speciesTableShown(37);
    const Integer rows = std::min<Integer>(ladderRows(n), 10);
    for (Integer k = 0; k <= rows; ++k)
        out << speciesname(k, n) + QStringLiteral(" = ") + table.rows.value(k);
}

} // namespace

QString halfReactionLine(const QString& oxidised, const QString& electrons, const QString& hydrogen,
                         const QString& reduced, const QString& water, const QString& potential)
{
    return oxidised + QStringLiteral(" + ") + electrons + QStringLiteral(" e- + ") + hydrogen +
           QStringLiteral(" H+ = ") + reduced + QStringLiteral(" + ") + water + QStringLiteral(" H2O, Eo = ") +
           potential;
}

void keepRedox(Integer t, QStringList& out)
{
    out << mytitle(3);
    switch (t) {
    case 31:
        againstPotential(QStringLiteral("Redox distribution"), false, out);
        break;
    case 32:
        againstPotential(QStringLiteral("Redox Logarithmic Concentration Diagram"), true, out);
        break;
    case 35:
        frost(out);
        break;
    case 37:
    case 38:
        fractions(out);
        break;
    default:
        break;
    }
}

} // namespace Module1
