/*
 * Builds the species fraction table from the model's state. speciesTableMode picks acid or
 * metal-ligand rows from the plot type, and speciesTable runs davies on series no2 before filling
 * its rows through acidRows or metalRows. Both of those leave H or L of no2 at the chosen value.
 * The name and caption helpers only format text and do not touch the table.
 */
#include "plot/fractiontable.h"

#include <algorithm>
#include <cmath>

#include "model/numtext.h"

namespace Module1 {

TableMode speciesTableMode(Integer plotType)
{
    if (plotType == 7 || plotType == 8)
        return TableMode::Acid;
    if (plotType == 17 || plotType == 18)
        return TableMode::Metal;
    return TableMode::None;
}

namespace {

void acidRows(SpeciesTable& t, const String& chosen, Integer s)
{
    // H starts at 1 so that an empty chosen text means pH 0; otherwise a text of 3 gives H =
    // 10^-3.
    H(s) = 1.0;
    if (!chosen.isEmpty())
        H(s) = std::pow(10.0, -val(chosen));
    alpha(static_cast<Single>(H(s)), s);
    const Integer n = constantsOf(s);
    for (Integer i = 0; i <= n; ++i)
        t.rows.push_back({a(i), static_cast<Double>(C(s)) * a(i)});
    t.function = D0;
    t.gained = nH(s);
    if (iDavies(s) == 1) {
        t.activitypH = true;
        // This is -log10(H·f1): with H = 1e-4 and f1 = 0.8 it gives 4 + 0.097, about 4.097.
        t.pHactivity = -Module1::log10(H(s) * static_cast<Double>(f(1)));
    }
}

void metalRows(SpeciesTable& t, const String& chosen, Integer s)
{
    L(s) = 1.0F;
    if (!chosen.isEmpty())
        L(s) = static_cast<Single>(std::pow(10.0, -val(chosen)));
    delta(L(s), s);
    const Integer n = constantsOf(s);
    for (Integer i = 0; i <= n; ++i)
        t.rows.push_back({d(i), static_cast<Double>(CM(s)) * d(i)});
    // The extra row goes after rows 0..n, so a series with n constants then has n + 2 rows.
    if (F0prime(s) > 1) {
        // The metal bound to the other ligand or buffer.
        t.otherLigandRow = true;
        t.rows.push_back({(F0prime(s) - 1) / F0, static_cast<Double>(CM(s)) * (F0prime(s) - 1) / F0});
    }
    t.function = F0;
    t.gained = nL(s);
    // Unbound ligand in every protonation form, plus the ligand on the metal;
    // the bound part is formed in 32 bits like the model's nL.
    const Double unbound = static_cast<Double>(L(s)) / static_cast<Double>(aN(s));
    const Single bound = CM(s) * nL(s);
    t.totalL = unbound + static_cast<Double>(bound);
    t.uncomplexedL = unbound;
    t.freeL = L(s);
    t.fullyDeprotonatedNote = aN(s) == 1.0F;
}

} // namespace

SpeciesTable speciesTable(const String& chosen)
{
    SpeciesTable t;
    const Integer s = no2;
    // The edited series' coefficients in every plot type (all 1 when its
    // corrections are off).
    davies(s);
    t.mode = speciesTableMode(itype);
    if (t.mode == TableMode::Acid)
        acidRows(t, chosen, s);
    else if (t.mode == TableMode::Metal)
        metalRows(t, chosen, s);
    return t;
}

String acidChargeText(Integer chargeH, Integer row)
{
    const Integer z = chargeH - row;
    // A neutral species gets no charge text. With chargeH 0, row 2 gives z = -2 and the text "-2",
    // while row 1 gives "-1", which is written "-".
    if (z == 0)
        return {};
    String text = format(static_cast<double>(z), QStringLiteral("+#"));
    if (text == QLatin1String("-1"))
        text = QStringLiteral("-");
    else if (text == QLatin1String("+1"))
        text = QStringLiteral("+");
    return text;
}

String acidSpeciesName(Integer n, Integer s)
{
    // The species holding n protons is in row nK - n (counted by protons lost); with three
    // constants, H3A is row 0 and A is row 3.
    const Integer row = constantsOf(s) - n;
    const String charge = acidChargeText(chargeH(s), row);
    if (n == 0)
        return QStringLiteral("A") + charge;
    if (n == 1)
        return QStringLiteral("HA") + charge;
    return QStringLiteral("H") + str(n) + QStringLiteral("A") + charge;
}

void storeAcidSpeciesNames(Integer s)
{
    for (Integer n = 0; n <= constantsOf(s); ++n)
        HA(n, s) = acidSpeciesName(n, s);
}

String metalSpeciesLabel(Integer i)
{
    if (i == 0)
        return QStringLiteral("[M]");
    if (i == 1)
        return QStringLiteral("[ML]");
    return QStringLiteral("[ML") + str(i) + QStringLiteral("]");
}

String chosenValueCaption(Integer plotType, Integer iDaviesFlag)
{
    const bool corrected = iDaviesFlag == 1;
    switch (speciesTableMode(plotType)) {
    case TableMode::Acid:
        return corrected ? QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[H+]")
                         : QStringLiteral("Chosen pH");
    case TableMode::Metal:
        return corrected ? QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[L]")
                         : QStringLiteral("Chosen pL");
    case TableMode::None:
        break;
    }
    // Plot types without a table fall through to the plain pH caption, whatever the flag.
    return QStringLiteral("Chosen pH");
}

} // namespace Module1
