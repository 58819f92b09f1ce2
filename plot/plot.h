// The plot engine's entry points: screen geometry, the axes every family
// draws with, and the drawing of each plot family into a Graphics, from the
// model.
#pragma once

#include <functional>

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// ---- Geometry ----

// Where screen() reads the canvas size from: set by the main window.
void setCanvasSizeSource(std::function<void(Integer& width, Integer& height)> source);

// Sets the canvas size from the main canvas, bord and textfontsize.
// Without a registered source the canvas keeps its size.
void screen();

// Sets the canvas to a target of width x height pixels, with the border
// unit and the text size for it (the rule of screen() for any target).
void targetGeometry(Integer width, Integer height);

// The unit of the plot box's margins in pixels: the border unit, widened
// in proportion while the plot text is larger than half of it.
double marginUnit();

// Plot box mapping: fractions of the box to canvas pixels (y 0 at the top).
Single xw(Single fraction);
Single yh(Single fraction);

// Near-black, the colour of the plot itself.
Color nearBlack();
// Palette entry k, wrapped into the sixteen colours.
Color paletteColor(Integer k);

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle left..right x
// top..bottom in place; false when it misses it or a coordinate is not finite.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom);
// A line in canvas pixels cut to the rectangle left..right x top..bottom;
// nothing when it misses it or a coordinate is not finite.
void clippedLine(Graphics& g, double x1, double y1, double x2, double y2, double left, double top, double right,
                 double bottom);
// A curve segment in canvas pixels cut to the plot box of the current
// geometry (xw(0)..xw(1), yh(0)..yh(1)).
void plotBoxLine(Graphics& g, double x1, double y1, double x2, double y2);
// The same for a segment given in fractions of the plot box (xw, yh).
void boxLine(Graphics& g, double x1, double y1, double x2, double y2);

// ---- Axes ----

// Frame, horizontal axis, then the vertical axis (axes2, axes3), the plot
// title and the cursor read-out. Every family calls it once per panel.
void axes(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
          String y2label);
// pH-like ("p...") and logarithmic ("L...") vertical axes, title, cursor.
void axes2(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           String y2label);
// Fraction, potential, Frost and current vertical axes and their legends.
void axes3(Graphics& g, const String& xlabel, const String& ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           const String& y2label);
// The title slot (mytitle) a plot type draws, or -1 for none.
Integer titleSlot(Integer type);
// Texts of a second vertical axis at the right edge of the box.
void axes4(Graphics& g, const String& axisname, const String& toplabel, Single offset);

// The label of a tick at value on an axis whose ticks lie step apart: the
// value itself, with as many decimals as it takes to say it (from the
// step's own decimal place on), so that every label names its tick and
// neighbouring labels differ; 32-bit noise in the ends is rounded away.
String tickText(double value, double step);

// Tick scale of a horizontal range (labels are scaled values / scale).
Single tickScale(Single range, Integer canvasWidth);
// Tick step, in scaled units, for a range of `units` scaled units.
Integer tickStep(Integer units, Integer plotType);

// The master ion's formula cut before its charge ("Fe+3" -> "Fe"): the
// stem of the "p" axis names, here and in the families that build them.
String masterIonStem(const String& masterion);

// The species rows of a legend stand for curves drawn. A family that knows
// which of its species' curves reach the box marks them (series s, row k);
// the legend then leaves out the others. Each display starts unmarked, and
// a family that marks nothing keeps every row.
void clearDrawnSpecies();
void markDrawnSpecies(Integer s, Integer k);
bool speciesRowShown(Integer s, Integer k);

// The pale band of an indicator's transition range (titrations only).
void indicator(Graphics& g);

// ---- Plot families ----

// Acid-base 1-10, metal-ligand 11-19, master ion and precipitation 20-28,
// redox, Frost, cyclic voltammetry, Pourbaix 31-40.
void display(Graphics& g);
void display10(Graphics& g);
void display20(Graphics& g);
void display30(Graphics& g);

} // namespace Module1
