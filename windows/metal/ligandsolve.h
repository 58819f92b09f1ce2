// Solving for the free ligand: the ligand mass balance of the last overlay
// series, scanned in steps of 0.001 pL. Plain computation over the model,
// without widgets.
#pragma once

#include "model/module1.h"

namespace Module1 {

struct LigandSolve {
    bool found = false;
    Single pL = 0;     // -log10 of the best [L], 32-bit as shown
    Single L = 1;      // the best free ligand concentration, mol/L
    Integer step = 0;  // its step (pL = step / 1000)
    Integer steps = 0; // the last step of the scan
};

// The read-out of a solve that found nothing.
inline const char* const kNoLigandAnswer = " No answer was found in plot range. Please check entered values.";

// Scans pL 0 .. upper (10^(-j/1000) for j = 0 .. upper * 1000) for the
// smallest residual |CL - CM nL - L / aN| of series no (the first of equal
// ones). upper is the pL scan's upper end of every series (pLupper), left in
// Module1::maxx. A best step at either end of the scan is no answer: the
// solution lies outside the range.
LigandSolve solveLigand();

// The free ligand concentration a chosen text stands for: 10^-Val(text)
// when it is typed as pL, else Val(text) mol/L; 0 when that is no finite
// 32-bit number.
Single chosenLigand(const QString& text, bool pLform);

} // namespace Module1
