// The layout of a legend of rows in a margin: one column at its usual row
// pitch when the rows fit; otherwise closer rows, a second column, then
// smaller rows; a row that still finds no room is counted in a last row
// that says how many are left out, never dropped without a sign.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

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
// colour; the font size is left as it was.
void drawLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room);

} // namespace Module1
