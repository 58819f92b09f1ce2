// The layout of a legend of rows in a margin. Every row is shown, all in
// one size: at the usual size and row pitch where they fit; otherwise
// closer rows, then without the blank rows between groups, then in more
// columns, then smaller (never below four fifths of the usual size). The
// species legends beside the plot box also take a wider margin from the
// box before that; only a row that still finds no room is counted in a
// last row that says how many are left out, never dropped without a sign.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// One row: an empty text is a blank row between groups.
struct LegendRow {
    QString text;
    QColor color;
};

// The room of a legend, in canvas pixels: rows stand between `left` and
// `right`; the first row's baseline is `lead` text heights below `top`, and
// no baseline lies below `bottom`; `pitch` is the usual distance of two
// rows in text heights. Rows are right-aligned against their column's right
// end when `alignRight` is set, else their left end is the column's left.
// A `centred` legend stands with the middle of its rows a quarter text
// height above the middle of top..bottom instead (`lead` unused), its
// rows' ink inside top..bottom.
struct LegendRoom {
    double left = 0, right = 0, top = 0, bottom = 0;
    double lead = 1, pitch = 1.5;
    bool alignRight = false;
    bool centred = false;
};

struct PlacedRow {
    std::size_t row = 0; // index into the rows given
    double x = 0;        // left end of the text
    double baseline = 0;
    double columnLeft = 0, columnRight = 0;
};

struct LegendLayout {
    double textSize = 0;         // of every row
    double pitch = 0;            // distance of two rows
    std::vector<PlacedRow> rows; // the rows drawn, blank rows left out
    QString more;                // "+N more" when rows are left out, else empty
    double moreX = 0, moreBaseline = 0;
};

// Lays out `rows` (texts measured in g's font, its size the usual one;
// the size is left as it was).
LegendLayout layoutLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room);

// Lays out and draws `rows` with the formula text drawing, each in its
// colour; the font size is left as it was. A row wider than its column
// (only where nothing else holds it) is cut short with an ellipsis.
void drawLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room);

// The blank between a legend and a scale's labels beside it: a digit's
// width, so that a row never reads as one word with a number ("0.9UO2+2").
double scaleGap(Graphics& g);

// ---- Species legends in the right margin ----

enum class SpeciesLegend {
    Log,       // log C plots: the master ion, each series' species and constant species
    Fraction,  // distributions: each series' species
    Potential, // redox titration, Frost, Pourbaix: the named species, right-aligned
};

// The colour in which the plots with a potential legend (the distribution
// during a redox titration, Frost, Pourbaix) draw species k of series s:
// each species in one colour in every series, as its curve, dot or field.
QColor potentialSpeciesColor(Integer k, Integer s);
// The rows of the species legend of the current plot.
std::vector<LegendRow> speciesLegendRows(SpeciesLegend kind);
// Its room in the right margin of the current plot box.
LegendRoom speciesLegendRoom(Graphics& g, SpeciesLegend kind);
// Draws it in the current font.
void drawSpeciesLegend(Graphics& g, SpeciesLegend kind);

// Narrows the plot box of the drawing under way (the border the family
// chose, ibord 4 or more) until its species legend holds every row,
// keeping at least half the canvas for the box. A family calls it after
// choosing its border and before drawing anything, in the plot's text size.
void reserveLegendRoom(Graphics& g, SpeciesLegend kind);

// ---- The fraction legends of the acid-base and metal-ligand plots ----

// A row for each fraction symbol + j that a series draws (the species of
// every series share their colours), and the other ligand's where a
// metal-ligand series draws it.
std::vector<LegendRow> fractionLegendRows(const QString& symbol);
// Its room: from the canvas's left edge to a digit's width before the
// fraction scale's labels, centred on the box.
LegendRoom fractionLegendRoom(Graphics& g);
// Narrows the plot box from the left until the fraction legend holds every
// row, as reserveLegendRoom does at the right; before anything is drawn.
void reserveFractionLegendRoom(Graphics& g, const QString& symbol);

// The fraction legend at the right of a titration with its distribution
// (types 4 and 14): the symbol + j of each species the titrated series
// draw, and the other ligand's row (the symbol and "B ", near-black) where
// a metal-ligand series draws it; its room right of the fraction scale;
// and the room it takes from the box, as reserveLegendRoom.
std::vector<LegendRow> titrationFractionRows(const QString& symbol);
LegendRoom titrationFractionRoom(Graphics& g);
void reserveTitrationLegendRoom(Graphics& g, const QString& symbol);

} // namespace Module1
