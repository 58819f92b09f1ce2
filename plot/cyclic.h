// The three views of the cyclic voltammogram (plot type 36), drawn from the
// kept simulation result: current against potential, potential against
// time, and the concentration profiles at the step chosen with the main
// window's time slider. Also what the main window and the parameter
// window show beside the profiles (slider place, time label, species
// captions), worked out here so that the windows only apply it.
#pragma once

#include <QString>
#include <array>

#include "model/voltammetry.h"
#include "platform/graphics.h"

namespace Module1 {

// Draws plot type 36 in the view Module1::icyclic selects.
void displaycyclic(Graphics& g);

} // namespace Module1

namespace voltammetry {

// The time slider's value, as the main window's refresh reads it.
inline Integer sliderValue = 0;

// The profile step shown for a slider value: the nearest multiple of the
// stride, within 0..n.
Integer selectedStep(Integer value, Integer n);

// Where the time slider goes on a main window of that width (its label
// sits right under it, as wide): left, top, width.
struct SliderPlace {
    int left = 0;
    int top = 0;
    int width = 0;
};
SliderPlace sliderPlace(int windowWidth);

// The slider's label: "<seconds> seconds, <volts> volts" of the step shown,
// the seconds to a thousandth of the sweep's length (whole seconds for
// sweeps of 10000 s and longer).
QString timeLabel(const Result& r, Integer value);

// Captions of species buttons 0..2 for a series' initial case and the axis
// convention; empty texts for a case without captions.
std::array<QString, 3> speciesCaptions(Integer initialCase, Integer iupac);

} // namespace voltammetry
