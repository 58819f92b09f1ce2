// Warnings and examples of the cyclic voltammetry parameter window.
#include "model/voltammetryparameters.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/numtext.h"
#include "model/voltammetry.h"

namespace voltammetry {

using namespace Module1;

bool scanRateUsable(Integer s)
{
    // Read in 32 bits, as the simulation reads it: a rate that is 0 there
    // ("1e-46", "1e400") or below the normal numbers would sweep on a
    // stand-in time. So would a sweep whose duration or time step a 32-bit
    // number cannot hold (a rate near 0 or beyond any instrument).
    const Single scan = valSingle(cyclic(12, s));
    if (!(scan >= FLT_MIN) || !std::isfinite(scan))
        return false;
    const double span = std::fabs(static_cast<double>(valSingle(cyclic(14, s)) - valSingle(cyclic(15, s))));
    if (span == 0)
        return true; // no sweep: upper and lower alike
    const double t = span * 2 / static_cast<double>(scan);
    return t <= static_cast<double>(FLT_MAX) && t / static_cast<double>(timeSteps()) >= static_cast<double>(FLT_MIN);
}

bool scanRatesUsable()
{
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (!scanRateUsable(s))
            return false;
    return true;
}

QString parameterWarning(Integer s)
{
    const Single initial = valSingle(cyclic(13, s));
    maxx = valSingle(cyclic(14, s));
    minx = valSingle(cyclic(15, s));
    auto two = [](const char* a, const char* b) { return QString::fromLatin1(a) + CR + QString::fromLatin1(b); };
    if (!scanRateUsable(s))
        return two("Scan rate is required.", "Try 0.1 volts/sec.");
    if (minx > maxx)
        return QStringLiteral("Upper must be more positive than lower volts.");
    if (initial > maxx || minx > initial)
        return two("Initial cannot be outside", "upper and lower range.");
    if (maxx > 2.0f)
        return two("Upper volts is too large", "for a real solvent.");
    if (minx < -2.5f)
        return two("Lower volts is too small", "for a real solvent.");
    if (cyclic(13, s).isEmpty())
        return QString();
    for (int column : {1, 3})
        if (!cyclic(column, s).isEmpty() && std::fabs(val(cyclic(column, s)) - static_cast<double>(initial)) < 0.1)
            return two("Initial volts should not be", "close to a redox potential.");
    return QString();
}

Example example(int number, Integer iupac)
{
    // Vanadium: VO+2 + e- = V+3 at 0.337 V, V+3 + e- = V+2 at -0.255 V
    // (standard reduction potentials, CRC Handbook of Chemistry and
    // Physics, Electrochemical Series).
    static const char* initial[] = {"-0.7", "0.7", "0", "0"};
    static const char* names[] = {"V+2 as bulk solution, rising", "VO+2 as bulk solution, falling",
                                  "V+3 as bulk solution, rising", "V+3 as bulk solution, falling"};
    const int k = std::clamp(number, 1, 4) - 1;
    Example e;
    const char* texts[] = {".337", "1", "-.255", "1",   "0.01",     "0.0314", "0.00001", "1",
                           "0",    "1", "0",     "0.1", initial[k], "1",      "-1"};
    for (int f = 0; f < 15; ++f)
        e.fields[static_cast<std::size_t>(f)] = QString::fromLatin1(texts[f]);
    e.direction = (k == 1 || k == 3) ? 1 : 0;
    e.fields[15] = e.direction == 1 ? QStringLiteral("falling") : QStringLiteral("rising");
    e.name = QString::fromLatin1(names[k]);
    // The species button captioned "Initial" for the start potential.
    if (k == 0)
        e.species = iupac != 0 ? 0 : 2;
    else if (k == 1)
        e.species = iupac != 0 ? 2 : 0;
    else
        e.species = 1;
    return e;
}

std::array<QString, 15> clearedFields()
{
    return {QString(),
            QStringLiteral("1"),
            QString(),
            QString(),
            QString(),
            QStringLiteral("0.0314"),
            QStringLiteral("0.00001"),
            QStringLiteral("1"),
            QStringLiteral("0"),
            QStringLiteral("1"),
            QStringLiteral("0"),
            QStringLiteral("0.1"),
            QString(),
            QString(),
            QString()};
}

} // namespace voltammetry
