/*
 * Holds three fixed tables of worked examples and hands out read-only references to their entries.
 * Out-of-range example numbers are clamped to the nearest entry, so a lookup never reads past an
 * array.
 */
#include "windows/acid/kaexamples.h"

#include <algorithm>

namespace kaexamples {

namespace {

const Example kAcid[3] = {
    {"CH3COOH", "0", {"-4.76"}, {"1.75e-5"}, 1},
    {"C6H3(COOH)3", "0", {"-2.88", "-4.75", "-7.13"}, {"1.32e-3", "1.78e-5", "7.4e-8"}, 1},
    {"H2NCH2CH2NH2", "+2", {"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, 0},
};

// EDTA's third constant is 1.0e-2 (log K -2.00); ethylenediammonium,
// H3NCH2CH2NH3+2, carries the charge +2 of its name.
const Example kLigand[3] = {
    {"{CH2NH(CH2COOH)2}2+2",
     "+2",
     {"0.00", "-1.5", "-2.00", "-2.69", "-6.13", "-10.37"},
     {"1.0", "3.2e-2", "1.0e-2", "2.0e-3", "7.4e-7", "4.3e-11"},
     1},
    {"HN(CH2COOH)3+", "+1", {"-1.1", "-1.650", "-2.490", "-10.334"}, {"8e-2", "2.24e-2", "3.24e-3", "4.63e-11"}, 1},
    {"H3NCH2CH2NH3+2", "+2", {"-6.848", "-9.928"}, {"1.42e-7", "1.18e-10"}, 0},
};

// The single entry returned by ammonia(), kept apart from the numbered tables.
const Example kAmmonia{"NH3", "+1", {"-9.244"}, {"5.702e-10"}, 1};

int slot(int number)
{
    // Maps example numbers 1..3 onto array slots 0..2 and clamps anything else: 0 or -4 gives slot
    // 0, 7 gives slot 2.
    return std::clamp(number, 1, 3) - 1;
}

} // namespace

const Example& acid(int number)
{
    // The returned reference points into static storage, so it stays valid for the whole run.
    return kAcid[slot(number)];
}
const Example& ligand(int number)
{
    return kLigand[slot(number)];
}
const Example& ammonia()
{
    return kAmmonia;
}

} // namespace kaexamples
