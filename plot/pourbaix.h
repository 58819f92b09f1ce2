// The potential-pH (Pourbaix) diagram, plot type 39, as data: the range
// drawn, the raster of cells with the most stable species of each, the two
// water lines cut to the box and the axis name. Series 1 alone: the plot
// type offers no overlay.
#pragma once

#include <cstdint>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"

namespace Module1 {

// The potential range drawn, volts. The typed Emin..Emax when Emax > Emin
// and the span is at most kPourbaixWidestRange; otherwise (equal, reversed,
// too wide or not finite) the default -1.5..1.5 V.
struct PourbaixRange {
    Single emin = -1.5f;
    Single emax = 1.5f;
};
// Widest typed range kept: even the coarsest resolution then has at least
// one cell per volt.
inline constexpr double kPourbaixWidestRange = 40.0;
PourbaixRange pourbaixRange();

// Cells of pH 0..14 by the range. Cell (i, n) spans pH i/nx..(i+1)/nx and
// potentials emin + n/ny..emin + (n+1)/ny, scored at its centre; the top
// row may be partial, cut at emax. Rows count upwards from emin.
struct PourbaixRaster {
    PourbaixRange range;
    Integer nx = 0; // cells per pH unit
    double ny = 0;  // cells per volt (a whole number)
    Integer columns = 0;
    Integer rows = 0;
    std::vector<std::int8_t> winner; // row-major, rows * columns: the winning row 0..7

    double pHAt(Integer i) const { return (static_cast<double>(i) + 0.5) / static_cast<double>(nx); }
    double potentialAt(Integer n) const
    {
        return static_cast<double>(range.emin) + (static_cast<double>(n) + 0.5) / ny;
    }
    // Lower and upper potential of row n (the top row ends at emax).
    double rowBottom(Integer n) const { return static_cast<double>(range.emin) + static_cast<double>(n) / ny; }
    double rowTop(Integer n) const;
    int at(Integer i, Integer n) const { return winner[static_cast<std::size_t>(n * columns + i)]; }
};

// The raster at the current resolution (Module1::ires) over pourbaixRange().
PourbaixRaster pourbaixRaster();

// The most stable row at pH and potential E: the element (0) unless a named
// row 1..nK scores at least as high as every row before it; ties go to the
// later row. A row without a species name takes no cell.
int pourbaixWinner(double pH, double E);

// A straight line of the diagram in chemistry units (pH, volts).
struct DiagramLine {
    double pH1 = 0, E1 = 0, pH2 = 0, E2 = 0;
};
// The hydrogen and oxygen lines of water, cut to pH 0..14 and the range;
// none unless the master ion is "H+". A line wholly outside is left out.
std::vector<DiagramLine> waterLines(const PourbaixRange& range);

// "p" and the master ion cut before its charge sign; "pX" for none.
String pourbaixAxisName();

// Plot type 39 on g: the raster, the water lines, then the axes. Leaves
// minx, maxx, miny, maxy as drawn.
void drawPourbaix(Graphics& g);

} // namespace Module1
