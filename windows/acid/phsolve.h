// Solving for pH: the charge balance of one solution that holds the acid of
// every overlay series, each at its own total, scanned in steps of 0.001 pH.
// Plain computation over the model, without widgets.
#pragma once

#include "model/module1.h"

namespace Module1 {

struct PhSolve {
    bool found = false;
    Single pH = 0;
    String text; // the read-out: the pH with three decimals, or " No answer found."
};

// Scans pH 0 .. maxpH (Module1::maxx) and keeps the step whose residual
// Kw/f1^2/[H+] - [H+] + sum C(i) nH(i) is smallest (the first of equal
// ones). Kw is that of the edited series, the activity coefficients those
// of the last series. A best step at either end of the scan is no answer:
// the solution lies outside the pH scale.
PhSolve solvepH(Single maxpH);

// The fraction of a ligand's acid (series s) that has lost all its protons
// at the hydrogen-ion concentration H: a(nK) after alpha.
Double fullyDeprotonated(Double H, Integer s);

} // namespace Module1
