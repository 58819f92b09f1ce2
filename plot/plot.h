// The plot engine's entry points: screen geometry, the axes every family
// draws with, and the drawing of each plot family into a Graphics, from the
// model.
#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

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

// The same mapping with the margins worked out once, for loops over many
// points; x and y give exactly what xw and yh give.
struct BoxMapping {
    double left, width, top, height;
    Single x(Single fraction) const { return static_cast<Single>(left + static_cast<double>(fraction) * width); }
    Single y(Single fraction) const { return static_cast<Single>(top + static_cast<double>(fraction) * height); }
};
BoxMapping boxMapping();

// ---- One drawing of a plot ----

// What one drawing of a plot owns: the border it keeps at the right of the
// plot box (ibord), and the room its legends take from the box. Every
// display routine makes one first, and the box follows its room while it
// lives: at the right (while the border is 4 or more) for a species legend,
// at the left for the fraction legend. The room lives in the drawing and
// ends with it, with the border back at the usual one, so that whatever is
// drawn next, on any target, starts from the whole box; outside a drawing
// no legend takes room.
class PlotDrawing {
  public:
    PlotDrawing();
    ~PlotDrawing();
    PlotDrawing(const PlotDrawing&) = delete;
    PlotDrawing& operator=(const PlotDrawing&) = delete;

    // Pixels given up to legends, at each side of the box.
    double right = 0, left = 0;
    // The right end of the texts of the panel under way that stand over
    // the box left of where its title ends (see keepTitleClearOf); none
    // while it is below every x.
    double overBoxEnd = -std::numeric_limits<double>::infinity();

  private:
    PlotDrawing* outer_;
};

// The drawing under way, or null.
PlotDrawing* currentDrawing();

// Length of a tick mark in pixels, in proportion to the drawing's scale.
Integer tickLength();
// The plot box less the ticks on its frame and a pixel of air (scaled):
// where the texts drawn inside the box keep their ink. Ticks grow with the
// saving size exactly, text sizes in whole pixels and with a floor, so the
// blanks that end a label or the spacing of its lines keep clear of a tick
// at one size and not at another.
struct TickFreeBox {
    double left, top, right, bottom;
};
TickFreeBox tickFreeBox();
// The baseline of a label of a vertical scale whose tick lies at y pixels:
// the label's figures centred on the tick, so that it reads the value there.
double valueLabelBaseline(Graphics& g, double y);
// The baseline of the labels under the plot box: a line below it, lower
// where that keeps their figures clear of a value label at the bottom edge.
double horizontalLabelBaseline(Graphics& g);
// The baseline of the line under those labels (the horizontal axis's name,
// a saved picture's time stamp): a quarter line over the canvas's bottom
// edge, higher by a round figure's overshoot where the text's lowest
// figures are set `drop` pixels under its baseline (a lowered count), so
// that its ink ends inside the canvas; in a canvas too small for that, as
// low as keeps a pixel of air under the labels' figures.
double nameLineBaseline(Graphics& g, double drop = 0);
// The least a text of the plot gives up where room is short: four fifths
// of its size, whole pixels, never below 1.
double fourFifthsOf(double size);
// Text size of the columns of labels inside the plot box (the stacked
// titrations' concentrations and pH): a little under the axis labels'
// (three scaled points), never under four fifths of it, whole pixels.
double labelColumnSize();
// Rows of series s of any family, clamped so that a bad count in the
// model never throws out of a paint.
Integer seriesRows(Integer s);

// Near-black, the colour of the plot itself.
Color nearBlack();
// Palette entry k, wrapped into the sixteen colours.
Color paletteColor(Integer k);

// Cuts the segment (x1, y1)-(x2, y2) to the rectangle left..right x
// top..bottom in place; false when it misses it or a coordinate is not finite.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right, double bottom);
// A line in canvas pixels cut to the rectangle left..right x top..bottom;
// nothing when it misses it or a coordinate is not finite.
void clippedLine(Graphics& g, double x1, double y1, double x2, double y2, double left, double top, double right,
                 double bottom);
// A curve segment in canvas pixels cut to the plot box of the current
// geometry (xw(0)..xw(1), yh(0)..yh(1)).
void plotBoxLine(Graphics& g, double x1, double y1, double x2, double y2);
// The same for a segment given in fractions of the plot box (xw, yh).
void boxLine(Graphics& g, double x1, double y1, double x2, double y2);
// The points of an unbroken run of a curve, in canvas pixels, that its
// drawing needs: the ends, and every point more than `tolerance` pixels
// from the segment between the points kept around it (Douglas and
// Peucker). Indices into run, in order. A curve of thousands of points a
// pixel apart draws in as few segments as the eye can tell apart.
std::vector<std::size_t> keptPoints(const std::vector<QPointF>& run, double tolerance);

// ---- Axes ----

// Who draws the scales of the axes: the axes routine (ticks, tick labels
// and the vertical axis's name and legends as the plot type has them), or
// the caller, which chooses its own ticks and places the vertical name by
// the room they leave (the voltammetry's views); the frame, the horizontal
// name, the title and the cursor read-out are drawn either way.
enum class Scales { Drawn, ByCaller };

// Frame, horizontal axis, then the vertical axis (axes2, axes3), the plot
// title and the cursor read-out. Every family calls it once per panel.
void axes(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax, String y2label,
          Scales scales = Scales::Drawn);
// pH-like ("p...") and logarithmic ("L...") vertical axes, title, cursor.
void axes2(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           String y2label, Scales scales = Scales::Drawn);
// Fraction, potential, Frost and current vertical axes and their legends.
void axes3(Graphics& g, const String& xlabel, const String& ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           const String& y2label);
// A vertical axis name turned a quarter (reading upwards), centred on the
// middle of the box, with the tops of its letters at `left`; and the
// rectangle its line takes.
void drawUpwardName(Graphics& g, const QString& text, double left);
QRectF upwardNameInk(Graphics& g, const QString& text, double left);
// The title slot (mytitle) a plot type draws, or -1 for none.
Integer titleSlot(Integer type);
// The box fraction of the cursor's chosen or solved value (icursor 1):
// none for a text without a number (an empty chosen value) or a value
// beyond the horizontal axis, which has no place on it.
std::optional<Single> cursorFraction();
// A text that stands over the box (its ink reaches above the box's top
// edge) left of where the title ends, such as an axis's name set above the
// box's top left corner: the title of the panel, drawn after it, and the
// cursor read-out keep a blank from it. Noted in the drawing under way.
void keepTitleClearOf(const QRectF& ink);
// The texts over the box: the plot type's title, right-aligned on the
// box's right edge and made to fit between the texts over the box at its
// left (or the panel's left edge) and there, and the cursor read-out: its
// value centred on its line, or just left of the title where that runs
// into it, the title made shorter where there is no room for both; a
// failure text at the box's left edge. The read-out stays right of the
// box's left edge, where the vertical axis's top label reaches up.
void drawPlotTitle(Graphics& g);
// A name centred on `centre` (an axis's name) on the line under the labels
// of the horizontal axis, made to fit the panel's width and kept inside
// it, and clear of a time stamp beside it.
void drawCentredName(Graphics& g, const String& name, double centre);
// While it lives, the horizontal axis's name keeps clear of the stretch
// from left to right of its line, which the time stamp of a saved or
// printed plot takes (see drawStamped).
class StampBeside {
  public:
    StampBeside(double left, double right);
    ~StampBeside();
    StampBeside(const StampBeside&) = delete;
    StampBeside& operator=(const StampBeside&) = delete;
};
// Texts of a second vertical axis at the right edge of the box.
void axes4(Graphics& g, const String& axisname, const String& toplabel, Single offset);

// The label of a tick at value on an axis whose ticks lie step apart: the
// value itself, with as many decimals as it takes to say it (from the
// step's own decimal place on), so that every label names its tick and
// neighbouring labels differ; 32-bit noise in the ends is rounded away.
String tickText(double value, double step);

// A tick of a vertical value axis: its place in the box as a fraction from
// the top (0) to the bottom (1), and its label.
struct ValueTick {
    double fraction = 0;
    String label;
};
// The ticks of `parts` equal parts of the range from `top` down to
// `bottom`, each labelled by tickText.
std::vector<ValueTick> equalPartTicks(double top, double bottom, Integer parts);
// Whether the labels of a set of ticks have room, as the caller measures
// them (widths against a margin, distance apart).
using TicksFit = std::function<bool(const std::vector<ValueTick>&)>;
// Ticks at round values (1, 2 or 5 x 10^k) inside the range from `top` down
// to `bottom`, each at its value's place and labelled by tickText: the
// finest round step that leaves at most `maxIntervals` intervals between
// the first and the last tick and whose ticks `fits` takes (any, without
// `fits`); coarser steps are tried while `fewest` ticks or more remain, and
// where none of those fits, the coarsest tried is the answer. The one
// choice of round ticks for every axis that has them.
std::vector<ValueTick> roundTicks(double top, double bottom, Integer maxIntervals, const TicksFit& fits = {},
                                  std::size_t fewest = 3);
// Decimals a label writes, its exponent counted ("0.1275" 4, "2e-05" 5).
int labelDecimals(const String& label);
// The ticks of a value axis divided into `parts` equal parts: those, unless
// their labels need more decimals than round ticks over the same range
// (one more allowed), or `fits` refuses them (labels too wide or too close
// at the axis's own text size); then round ticks, coarser while `fits`
// refuses them and three or more remain. More parts than any scale shows
// give round ticks at once.
std::vector<ValueTick> valueTicks(double top, double bottom, Integer parts, Integer maxIntervals, const TicksFit& fits);

// Tick scale of a horizontal range (labels are scaled values / scale).
Single tickScale(Single range, Integer canvasWidth);
// Tick step, in scaled units, for a range of `units` scaled units.
Integer tickStep(Integer units, Integer plotType);

// The master ion's formula cut before its charge ("Fe+3", "Fe3+" -> "Fe"): the
// stem of the "p" axis names, here and in the families that build them.
String masterIonStem(const String& masterion);

// A species legend names every species of each series its plot draws,
// whether or not a species' curve reaches the box. A family leaves out a
// series that draws nothing (no species to draw); each display starts with
// every series in.
void resetLegendSeries();
void leaveOutOfLegend(Integer s);
bool seriesInLegend(Integer s);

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
