// Keep blocks of the metal-ligand plot types: distribution (11), log
// concentration (12), pMetal titrations (13, 14, 19), free-ligand solve
// (15, 16) and metal-ligand fractions at a chosen pL (17, 18).
#include "keep/metalligand.h"
#include "plot/otherligand.h"

#include <cmath>

#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "model/typed.h"

namespace Module1 {

namespace {

const QString kSeparator = QStringLiteral(" ");

// A 64-bit value worked out from 32-bit inputs, with the digits they hold;
// a quotient by a zero fraction has no number.
QString number(Double v)
{
    return std::isfinite(v) ? heldText(v, kSingleDigits) : QStringLiteral("no answer");
}

// A typed charge as a whole number, read as every window reads a charge.
QString chargeText(const QString& typed)
{
    return str(chargeOf(typed));
}

// "Log " when the other-ligand texts of series s are logarithms, as the
// window's own Log K switch says; the texts are written as typed.
QString bufferLog(Integer s)
{
    return Kfblog(s) == 1 ? QStringLiteral("Log ") : QString();
}

// The other ligand of series s as typed in the other-ligand window.
void otherLigand(Integer s, QStringList& out)
{
    out << Kfbtext(0, s);
    out << QStringLiteral("Other formation function = ") + heldText(F0prime(s), kSingleDigits);
    out << QStringLiteral("Other ligand, mol/L = ") + Kfbtext(1, s);
    for (Integer k = 1; k <= 6; ++k)
        if (!Kfbtext(k + 3, s).isEmpty())
            out << QStringLiteral("Other ") + bufferLog(s) + QStringLiteral("Kf") + str(k) + QStringLiteral(" = ") +
                       Kfbtext(k + 3, s);
    if (iDavies(s) == 1)
        out << QStringLiteral("other ligand charge = ") + Kfbtext(11, s);
}

void againstpL(const QString& heading, bool totalMetal, QStringList& out)
{
    for (Integer s = 1; s <= no; ++s) {
        out << keepHeading(heading, s);
        out << Kftext(0, s);
        if (totalMetal)
            out << QStringLiteral("Total metal, mol/L = ") + heldText(CM(s));
        textfileKf(s, out);
        if (iDavies(s) == 1) {
            out << QStringLiteral("metal charge = ") + str(chargeM(s));
            out << QStringLiteral("ligand charge = ") + str(chargeL(s));
            textfileDavies(s, out);
        }
        otherLigand(s, out);
        out << kSeparator;
    }
}

void titration(QStringList& out)
{
    for (Integer s = 1; s <= no; ++s) {
        const bool corrected = iDavies(s) == 1;
        out << keepHeading(QStringLiteral("Metal Ligand Titration"), s);
        // The stacked curves are all series 1's metal and ligand.
        out << Kftext(0, itype == 19 ? 1 : s);
        out << QStringLiteral("initial metal, mol/L = ") + heldText(CM(s));
        out << QStringLiteral("ligand titrant, mol/L = ") + heldText(CL(s));
        out << QStringLiteral("Titrant");
        textfileKf(s, out);
        if (corrected) {
            out << QStringLiteral("Metal charge = ") + str(chargeM(s));
            out << QStringLiteral("Ligand charge = ") + str(chargeL(s));
            textfileDavies(s, out);
        }
        out << kSeparator;
        out << QStringLiteral("Buffer pH");
        out << Kfbtext(0, s);
        out << QStringLiteral("Buffer ") + bufferLog(s) + QStringLiteral("Ka = ") + Kfbtext(3, s);
        out << QStringLiteral("Buffer base form, mol/L = ") + Kfbtext(1, s);
        out << QStringLiteral("Buffer acid form, mol/L = ") + Kfbtext(2, s);
        // The buffer ligand's charge is kept per series only as typed.
        if (corrected)
            out << QStringLiteral("Buffer ligand charge = ") + chargeText(Kfbtext(11, s));
        out << QStringLiteral("Buffer -log[H+] = ") + heldText(-log10(H(s)));
        out << kSeparator;
        out << QStringLiteral("Buffer complexation");
        out << Kfbtext(0, s);
        for (Integer k = 1; k <= 6; ++k)
            if (!Kfbtext(k + 3, s).isEmpty())
                out << QStringLiteral("Buffer ") + bufferLog(s) + QStringLiteral("Kf") + str(k) +
                           QStringLiteral(" = ") + Kfbtext(k + 3, s);
        out << QStringLiteral("Buffer formation function = ") + heldText(F0prime(s), kSingleDigits);
        out << kSeparator;
        out << QStringLiteral("Titrant acid dissociation");
        out << Katext(0, s);
        for (Integer k = 1; k <= 6; ++k)
            if (Ka(k, s) > 0)
                out << QStringLiteral("Titrant Log Ka") + str(k) + QStringLiteral(" = ") + heldText(log10(Ka(k, s)));
        // Ends in a line feed of its own: each series closes with an empty line.
        out << QStringLiteral("Fraction full deprotonated = ") + heldText(aN(s)) + CR;
    }
}

// The inputs and the species fractions of series s at its free ligand
// concentration, from the "Log Kf" lines on.
void fractionsAt(Integer s, QStringList& out)
{
    for (Integer k = 1; k <= constantsOf(s); ++k)
        out << QStringLiteral("Log Kf") + str(k) + QStringLiteral(" = ") + heldText(log10(Kf(k, s)));
    out << QStringLiteral("CM = ") + heldText(CM(s));
    out << QStringLiteral("pL = ") + heldText(-log10(static_cast<Double>(L(s))));
    out << QStringLiteral("aN = ") + heldText(aN(s));
    out << QStringLiteral("F0prime = ") + heldText(F0prime(s), kSingleDigits);
    {
        // The fractions with the series' own activity coefficients.
        KeepCoefficients saved;
        if (iDavies(s) == 1)
            davies(s);
        delta(L(s), s);
    }
    out << QString();
    const ChosenValueLine chosen = chosenValueLine();
    // A failed solve is recorded as the window reported it.
    if (icursor == 2 && (itype == 15 || itype == 16))
        out << chosen.text.trimmed();
    else
        out << chosen.caption + QStringLiteral(" = ") + chosen.text;
    for (Integer k = 0; k <= constantsOf(s); ++k)
        out << QStringLiteral("d") + str(k) + QStringLiteral(" ") + heldText(d(k), kSingleDigits) +
                   QStringLiteral("    ML") + str(k) + QStringLiteral(" ") +
                   heldText(static_cast<Double>(CM(s)) * d(k), kSingleDigits);
    out << QStringLiteral("Formation function = ") + heldText(F0, kSingleDigits);
    out << QStringLiteral("Ligands gained = ") + heldText(nL(s));
    const Double uncomplexed = static_cast<Double>(L(s)) / static_cast<Double>(aN(s));
    out << QStringLiteral("Total L = ") + number(static_cast<Double>(CM(s) * nL(s)) + uncomplexed);
    out << QStringLiteral("Uncomplexed L = ") + number(uncomplexed);
    out << QStringLiteral("[L] = ") + heldText(L(s));
    out << kSeparator;
}

void charges(Integer s, QStringList& out)
{
    out << QStringLiteral("Metal charge = ") + str(chargeM(s));
    out << QStringLiteral("Ligand charge = ") + str(chargeL(s));
}

void solveLigand(QStringList& out)
{
    out << QStringLiteral("Solve ligand");
    for (Integer s = 1; s <= no; ++s) {
        out << Kftext(0, s);
        if (iDavies(s) == 1) {
            charges(s, out);
            textfileDavies(s, out);
        }
        fractionsAt(s, out);
    }
}

void solveDelta(QStringList& out)
{
    out << QStringLiteral("Solve delta");
    out << name(1);
    if (iDavies(1) == 1) {
        textfileDavies(1, out);
        charges(1, out);
    }
    fractionsAt(1, out);
}

} // namespace

ChosenValueLine chosenValueLine()
{
    ChosenValueLine line;
    line.text = cursor_pos;
    // The read-out is a pL in every metal-ligand solve, solved (15, 16) or
    // chosen (17, 18).
    // The record's minus is the ASCII hyphen, whatever the table shows.
    line.caption = iDavies(no2) == 1 ? QStringLiteral("Chosen -log[L]") : QStringLiteral("Chosen pL");
    return line;
}

void keepMetalLigand(Integer t, QStringList& out)
{
    out << mytitle(1);
    switch (t) {
    case 11:
        againstpL(QStringLiteral("Metal Ligand Distribution"), false, out);
        break;
    case 12:
        againstpL(QStringLiteral("Metal Ligand Logarithmic Concentration Diagram"), true, out);
        break;
    case 13:
    case 14:
    case 19:
        titration(out);
        break;
    case 15:
    case 16:
        solveLigand(out);
        break;
    case 17:
    case 18:
        solveDelta(out);
        break;
    default:
        out.clear();
        break;
    }
}

} // namespace Module1
