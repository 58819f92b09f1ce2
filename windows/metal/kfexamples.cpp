#include "windows/metal/kfexamples.h"

#include <algorithm>

namespace kfexamples {

namespace {

// Log K at 25 C. The EDTA ligand is {CH2N(CH2COO)2}2-4 in both its
// examples, braces balanced so that the name draws as one formula.
const Example kTitration[5] = {
    {"Co+2 with {CH2N(CH2COO)2}2-4", {"16.45"}, {"2.8e16"}, "-4"},
    {"Co+2 with N(CH2COO)3-3", {"10.38", "4.01"}, {"2.4e10", "1.0e4"}, "-3"},
    {"Co+2 with H2NCH2CH2NH2", {"5.89", "4.83", "3.10"}, {"7.8e5", "6.8e4", "1.3e3"}, "0"},
    {"Pb+2 with {CH2N(CH2COO)2}2-4", {"18.0"}, {"1.0e18"}, "-4"},
    {"Pb+2 with C2O4-2", {"4.9", "1.9"}, {"7.9e4", "7.9e1"}, "-2"},
};

const Example kDistribution[5] = {
    {"Cu+2 with NH3", {"3.99", "3.34", "2.73", "1.97"}, {"9.8e3", "2.2e3", "5.4e2", "93"}, "0"},
    {"Cu+2 with H2NCH2CH2NH2", {"10.66", "9.33"}, {"4.6e10", "2.1e9"}, "0"},
    {"Cu+2 with CH3COO-", {"2.23", "1.40"}, {"1.7e2", "2.5e1"}, "-1"},
    {"Pb+2 with Cl-", {"1.55", "0.65", "-0.40", "-0.34"}, {"35.5", "4.47", "0.398", "0.457"}, "-1"},
    {"Pb+2 with OH-", {"6.4", "4.5", "3.0", "2.4"}, {"2.5e6", "3.2e4", "1.0e3", "2.5e2"}, "-1"},
};

int slot(int number)
{
    return std::clamp(number, 1, 5) - 1;
}

} // namespace

const Example& titration(int number)
{
    return kTitration[slot(number)];
}
const Example& distribution(int number)
{
    return kDistribution[slot(number)];
}

} // namespace kfexamples
