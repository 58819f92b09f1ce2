// The plot-style pair of a solve window: in each solve pair the odd plot
// type draws the distribution and the even one the log concentrations, and
// the pair of radio buttons moves Module1::itype within its pair.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/module1.h"

class QWidget;

struct SolvePair {
    Module1::Integer distribution;   // the odd type; the even one is the next
    std::vector<QWidget*> logOnly{}; // inputs only the log-concentration type uses
};

// Moves the plot type within whichever listed pair it lies in, shows the
// even type's own inputs or hides them, and resets the scale.
void choosePlotStyle(bool distribution, std::initializer_list<SolvePair> pairs);
