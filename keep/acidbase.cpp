// Keep blocks of the acid-base plot types: distribution (1), log
// concentration (2), titrations (3, 4, 9, 10), pH solve (5, 6) and species
// fractions at a chosen pH (7, 8).
#include <algorithm>
#include <cmath>

#include "keep/blocks.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "plot/fractiontable.h"

namespace Module1 {

namespace {

const QString kSeparator = QStringLiteral(" ");

// The pH scale of the plots; a chosen pH outside it is read at its end, so
// that the hydrogen-ion concentration stays a finite 32-bit value.
constexpr double kLowestpH = 0;
constexpr double kHighestpH = 14;

QString masked(const QString& text) { return format(val(text), QStringLiteral("-0.000")); }

void distribution(QStringList& out)
{
    for (Integer s = 1; s <= no; ++s) {
        out << keepHeading(QStringLiteral("Acid Base Distribution"), s);
        out << Katext(0, s);
        textfileKa(s, out);
        if (iDavies(s) == 1)
            textfileDavies(s, out);
        out << kSeparator;
    }
}

void logConcentration(QStringList& out)
{
    for (Integer s = 1; s <= no; ++s) {
        out << keepHeading(QStringLiteral("Acid Base Logarithmic Concentration Diagram"), s);
        out << Katext(0, s);
        textfileKa(s, out);
        out << QStringLiteral("Total acid, mol/L = ") + heldText(C(s));
        if (iDavies(s) == 1)
            textfileDavies(s, out);
        out << kSeparator;
    }
}

void titration(Integer t, QStringList& out)
{
    for (Integer s = 1; s <= no; ++s) {
        out << keepHeading(QStringLiteral("Acid Base Titration"), s);
        // The stacked curves are all series 1's acid: its name heads each.
        out << Katext(0, t == 9 ? 1 : s);
        out << QStringLiteral("Initial analyte, mol/L = ") + heldText(C(s));
        out << QStringLiteral("Titrant, mol/L = ") + heldText(B(s));
        out << (ab(s) == 1 ? QStringLiteral("Titrate with strong base") : QStringLiteral("Titrate with strong acid"));
        textfileKa(s, out);
        out << QStringLiteral("Fully protonated charge = ") + str(chargeH(s));
        out << QStringLiteral("Spectator ion charge = ") + str(counter(s));
        if (imL == 1)
            out << QStringLiteral("Initial volume, mL = ") + heldText(mL(s));
        if (iDavies(s) == 1)
            textfileDavies(s, out);
        out << kSeparator;
    }
}

void solvepH(QStringList& out)
{
    out << QStringLiteral("Solve pH");
    for (Integer s = 1; s <= no; ++s) {
        out << (no == 1 ? QStringLiteral("Acid ") : QStringLiteral("Acid, series  ") + str(s));
        out << Katext(0, s);
        textfileKa(s, out);
        out << QStringLiteral("CA = ") + heldText(C(s));
        out << QStringLiteral("Fully protonated charge = ") + str(chargeH(s));
        out << QStringLiteral("Spectator ion charge = ") + str(counter(s));
        out << kSeparator;
    }
    const Integer n = no;
    if (iDavies(n) == 1)
        textfileDavies(n, out);
    // A failed solve is recorded as the window reported it, never as a pH.
    if (icursor == 2)
        out << cursor_pos.trimmed();
    else if (iDavies(n) == 1)
        out << QStringLiteral("Found -log[H+] = ") + masked(cursor_pos);
    else
        out << QStringLiteral("Found pH = ") + masked(cursor_pos);
}

void solveAlpha(QStringList& out)
{
    out << QStringLiteral("Solve alpha");
    out << name(0);
    textfileKa(1, out);
    out << QStringLiteral("CA = ") + heldText(C(1));
    out << QStringLiteral("Fully protonated charge = ") + str(chargeH(1));
    const QString chosen = format(std::clamp(val(cursor_pos), kLowestpH, kHighestpH), QStringLiteral("-0.000"));
    if (iDavies(1) == 1) {
        out << QStringLiteral("Chosen -log[H+] = ") + chosen;
        textfileDavies(1, out);
    } else {
        out << QStringLiteral("Chosen pH = ") + chosen;
    }
    out << kSeparator;

    // H(1) as the species fraction window set it, within the pH scale
    // (a non-number or 0 counts as the scale's top end).
    Double h = H(1);
    if (!(h >= std::pow(10.0, -kHighestpH)))
        h = std::pow(10.0, -kHighestpH);
    h = std::min(h, std::pow(10.0, -kLowestpH));
    {
        // The fractions of series 1 with series 1's own coefficients.
        KeepCoefficients saved;
        if (iDavies(1) == 1)
            davies(1);
        alpha(static_cast<Single>(h), 1);
    }
    const Integer n = std::clamp<Integer>(nK(1), 0, 6);
    for (Integer k = 0; k <= n; ++k) {
        // The species that lost k protons holds n - k; its name comes from
        // the series' charges, not from what a table last drew.
        out << QStringLiteral("a") + str(k) + QStringLiteral(" = ") + heldText(a(k), kSingleDigits) +
                   QStringLiteral("    [") + acidSpeciesName(n - k, 1) + QStringLiteral("] = ") +
                   heldText(static_cast<Double>(C(1)) * a(k), kSingleDigits);
    }
    out << QStringLiteral("Dissociation function = ") + heldText(D0, kSingleDigits);
    out << QStringLiteral("Protons lost = ") + heldText(nH(1));
    out << kSeparator;
}

} // namespace

void keepAcidBase(Integer t, QStringList& out)
{
    out << mytitle(0);
    switch (t) {
    case 1:
        distribution(out);
        break;
    case 2:
        logConcentration(out);
        break;
    case 3:
    case 4:
    case 9:
    case 10:
        titration(t, out);
        break;
    case 5:
    case 6:
        solvepH(out);
        break;
    case 7:
    case 8:
        solveAlpha(out);
        break;
    default:
        out.clear();
        break;
    }
}

} // namespace Module1
