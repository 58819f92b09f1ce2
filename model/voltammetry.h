// The cyclic voltammetry simulation: for each overlay series, a triangular
// potential sweep at a planar electrode over a solution of one species that
// can take up electrons in two successive steps (O + n1 e- = I,
// I + n2 e- = R), each with Butler-Volmer kinetics and a first-order decay
// of what it forms. Plain functions over the model; no widgets.
//
// The result of one run of every drawn series is kept and reused until its
// inputs (the drawn series' texts, no, no2, icyclic, ires) change, so that
// a repaint, a print or a slider move draws without simulating again.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "model/module1.h"

namespace voltammetry {

using Module1::Integer;
using Module1::Single;

// Constants of the simulation.
inline constexpr double kFaraday = 96485;          // C/mol
inline constexpr double kGasConstant = 8.31451;    // J/(mol K)
inline constexpr double kTemperature = 293;        // K: the temperature the results are given for
inline constexpr double kAlpha = 0.5;              // transfer coefficient of both couples
inline constexpr Single kStartTolerance = 0.0001f; // V beyond a turning potential a sweep may start
inline constexpr Integer kStride = 10;             // time steps between drawn concentration profiles

// One simulated series: what the views and the data list read.
struct Run {
    Integer series = 0;
    // Which species fills the bulk: 0 the oxidised form O (start at or above
    // both standard potentials), 1 and 2 the intermediate (between them,
    // falling and rising), 3 the twice-reduced form R (at or below both).
    Integer initialCase = 0;
    bool stepped = false;           // false: the start lay outside the scan range
    Single h = 0;                   // spacing of the profile points, cm
    Single t = 0;                   // duration of the sweep, s
    Single C = 0;                   // bulk concentration, mol/L
    std::vector<Single> vt, vv, vi; // steps 0..n: s, V, mA (reduction positive)
    // Profiles (mol/L), step f and point x at f * (m + 1) + x; kept only in
    // the concentration view. I is the intermediate.
    std::vector<Single> o, i, r;
    Single profile(const std::vector<Single>& grid, Integer m, Integer f, Integer x) const
    {
        return grid[static_cast<std::size_t>(f * (m + 1) + x)];
    }
};

struct Result {
    Integer n = 0; // time steps
    Integer m = 0; // profile points 0..m-1 drawn (m is allocated, unused)
    std::vector<Run> runs;
    std::uint64_t generation = 0; // grows with every fresh simulation
};

// Time steps and profile points at the plotting resolution Module1::ires.
Integer timeSteps();
Integer profilePoints();

// Simulates series s into the model's work arrays (vt ... dcr2, re-sized to
// timeSteps() and profilePoints()) and returns it; keepProfiles copies the
// concentration grids into the run. A refinement r divides every grid
// spacing and every time step by r (the convergence checks use 2).
Run simulateSeries(Integer s, bool keepProfiles, int refinement = 1);

// Simulates every series drawn in the current view: 1..no, or no2 alone in
// the concentration view. The series are independent: several are
// simulated on up to `threads` threads at once (0: one per processor),
// with the same result whatever the count. The work arrays are left
// holding the last series.
Result simulate(unsigned threads = 0);

// The kept result. The series whose texts changed since it was made are
// simulated again first (all of them when the steps, the view or the
// number of series changed), concurrently when there are several.
const Result& result();
// Forgets the kept result (tests; a new model).
void forget();

// The data list of a result: per series a heading row ("Index" + series,
// "Seconds", "Applied volts", "Milliamps"), a start row and, when the
// series was stepped, one row per step.
Integer dataRowCount(const Result& r);
QString dataCell(const Result& r, Integer row, int column);
// The whole list as one text: cells joined by a tab, a line feed after
// each row.
QString dataText(const Result& r);
// The rows one by one, without their line feeds.
QStringList dataRows(const Result& r);

} // namespace voltammetry
