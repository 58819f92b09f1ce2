// Where texts drawn inside the plot box go so that curves and other texts
// leave them readable: the column of labels of the stacked titrations, put
// where the fewest curves cross it, and single labels beside a point moved
// off the texts already placed.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "platform/graphics.h"

namespace Module1 {

// A curve segment as drawn, in canvas pixels.
struct PixelLine {
    double x1, y1, x2, y2;
};

// A column of right-aligned texts, one text height apart; where one column
// would be crossed, the texts run on in columns side by side, left to right.
struct LabelColumn {
    double right = 0;     // right end of every text of the last column
    double baseline = 0;  // baseline of the first text
    std::size_t rows = 0; // texts a column; 0: all in one
    double pitch = 0;     // from one column's right end to the next

    // The right end and baseline of text i, texts h apart.
    QPointF at(std::size_t i, std::size_t count, double h) const;
};

// Where the column of `texts` (first text at the top) stands in the plot
// box so that no curve of `lines` runs through it: first the places in
// `preferred`, in order, then the top and bottom of the right edge and the
// same at the left edge; where those are crossed, the same corners for the
// texts in two, then three columns side by side (one may be too tall for
// the free room); then anywhere in the box, one column, then two, then
// three. Failing all, the place tried that is crossed least; a text out of
// the box counts as crossed. Texts are measured in g's current font.
LabelColumn placeLabelColumn(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines,
                             const std::vector<LabelColumn>& preferred);

} // namespace Module1
