// Standard reduction potentials (volts, 25 C) from A. J. Bard, R. Parsons
// and J. Jordan, Standard Potentials in Aqueous Solution (IUPAC, Marcel
// Dekker 1985), as tabulated in the CRC Handbook of Chemistry and Physics,
// "Electrochemical Series". Every row balances in charge: the upper
// species' charge times its coefficient, plus the H+, less the electrons,
// equals the lower species' charge times its coefficient.
#include "windows/redox/windowe_examples.h"

namespace eexamples {

namespace {

using R = Row;

const std::vector<Example>& all()
{
    static const std::vector<Example> examples = {
        {QStringLiteral("Iron"),
         QStringLiteral("Fe(s)"),
         {
             R{"1", "Fe+2", "2", "0", "1", "0", "-0.44"},
             R{"1", "Fe+3", "1", "0", "1", "0", "0.771"},
         },
         0},
        {QStringLiteral("Vanadium"),
         QStringLiteral("V(s)"),
         {
             R{"1", "V+2", "2", "0", "1", "0", "-1.125"},
             R{"1", "V+3", "1", "0", "1", "0", "-0.255"},
             R{"1", "VO+2", "1", "2", "1", "1", "0.337"},
             R{"1", "VO2+", "1", "2", "1", "1", "1.001"},
         },
         0},
        {QStringLiteral("Manganese"),
         QStringLiteral("Mn(s)"),
         {
             R{"1", "Mn+2", "2", "0", "1", "0", "-1.182"},
             R{"1", "Mn+3", "1", "0", "1", "0", "1.56"},
             R{"1", "MnO2", "1", "4", "1", "2", "0.90"},
             R{"1", "MnO4-2", "2", "4", "1", "2", "2.258"},
             R{"1", "MnO4-", "1", "0", "1", "0", "0.56"},
         },
         0},
        {QStringLiteral("Nitrogen"),
         QStringLiteral("NH4+"),
         {
             R{"0.5", "N2H5+", "1", "1.5", "1", "0", "1.33"},
             R{"1", "NH3OH+", "1", "0.5", "0.5", "1", "1.40"},
             R{"0.5", "N2", "1", "2", "1", "-1", "-1.83"},
             R{"0.5", "N2O", "1", "1", "0.5", "0.5", "1.769"},
             R{"1", "NO", "1", "1", "0.5", "0.5", "1.587"},
             R{"1", "HNO2", "1", "1", "1", "1", "0.984"},
             R{"1", "NO2", "1", "1", "1", "0", "1.07"},
             R{"1", "HNO3", "1", "1", "1", "1", ".798"},
         },
         3},
        {QStringLiteral("Chlorine"),
         QStringLiteral("Cl-"),
         {
             R{"0.5", "Cl2", "1", "0", "1", "0", "1.396"},
             R{"1", "HOCl", "1", "1", "0.5", "1", "1.630"},
             R{"1", "ClO2-", "2", "3", "1", "1", "1.674"},
             R{"1", "ClO2", "1", "0", "1", "0", "1.068"},
             R{"1", "ClO3-", "1", "2", "1", "1", "1.130"},
             R{"1", "ClO4-", "2", "2", "1", "1", "1.226"},
         },
         1},
    };
    return examples;
}

} // namespace

const Example& example(int number)
{
    const auto& e = all();
    if (number < 1 || number > static_cast<int>(e.size()))
        return e.front();
    return e[static_cast<std::size_t>(number - 1)];
}

} // namespace eexamples
