// Where texts drawn inside the plot box go so that curves and other texts
// leave them readable: the column of labels of the stacked titrations, put
// where the fewest curves cross it, and single labels beside a point moved
// off the texts already placed.
#pragma once

#include <QRectF>
#include <QString>
#include <vector>

#include "platform/graphics.h"

namespace Module1 {

// A curve segment as drawn, in canvas pixels.
struct PixelLine {
    double x1, y1, x2, y2;
};

// A column of right-aligned texts, one text height apart.
struct LabelColumn {
    double right = 0;    // right end of every text
    double baseline = 0; // baseline of the first text
};

// Where the column of `texts` (first text at the top) stands in the plot
// box so that no curve of `lines` runs through it: first the places in
// `preferred`, in order, then the top and bottom of the right edge, the
// same at the left edge, then anywhere in the box; where every place is
// crossed, the place crossed least. Texts are measured in g's current font.
LabelColumn placeLabelColumn(Graphics& g, const std::vector<QString>& texts, const std::vector<PixelLine>& lines,
                             const std::vector<LabelColumn>& preferred);

// The first of `candidates` (text boxes in canvas pixels) that lies inside
// `room` and meets none of `taken`, or -1 when every one does.
int firstFreePlace(const std::vector<QRectF>& candidates, const std::vector<QRectF>& taken, const QRectF& room);

} // namespace Module1
