// The plot families of the later windows: master ion and precipitation
// (20-28) and the electrochemical family (31-40), whose branches join
// display30 as they land.
#include "model/trace.h"
#include "plot/cyclic.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "plot/pourbaix.h"
#include "plot/precipitation.h"
#include "plot/redox.h"
#include "plot/redoxtitration.h"

namespace Module1 {

// Sends plot types 21 to 28 to the master-ion or precipitation drawers. Before that it sets the
// pen to line thickness times pf, sets the text size and zeroes maxy and minx. Any other itype
// gets only those settings.
void display20(Graphics& g)
{
    trace(QStringLiteral("Module1.display20"));
    PlotDrawing drawing;
    resetLegendSeries();
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    maxy = 0;
    minx = 0;
    davies(seriesCount());
    // A K the window refuses leaves the canvas blank, not half drawn.
    if (itype != 23 && itype != 24)
        for (Integer s = 1; s <= seriesCount(); ++s)
            if (!masterConstantsUsable(s))
                return;
    // Types 21, 25 and 27 draw distributions, 22, 26 and 28 log concentrations, and 23 and 24
    // precipitation. Types 23 and 24 are the only ones drawn without the per-series constants
    // check above.
    switch (itype) {
    case 21:
    case 25:
    case 27:
        drawMasterDistribution(g);
        break;
    case 22:
    case 26:
    case 28:
        drawMasterLogConcentration(g);
        break;
    case 23:
    case 24:
        drawPrecipitation(g);
        break;
    default:
        break;
    }
}

// Does the same dispatch for the electrochemical types 31 to 40, but takes w0 and h0 from the
// canvas size and has no constants check. Type 36 goes to displaycyclic.
void display30(Graphics& g)
{
    trace(QStringLiteral("Module1.display30"));
    PlotDrawing drawing;
    resetLegendSeries();
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(seriesCount());
    switch (itype) {
    case 31:
    case 37:
        drawRedoxFractions(g);
        break;
    case 32:
    case 38:
        drawRedoxLogConcentration(g);
        break;
    case 35:
        drawFrost(g);
        break;
    case 33:
    case 34:
    case 40:
        displayRedoxTitration(g);
        break;
    case 39:
        drawPourbaix(g);
        break;
    case 36:
        displaycyclic(g);
        break;
    default:
        break;
    }
}

} // namespace Module1
