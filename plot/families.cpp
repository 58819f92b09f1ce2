// The plot families whose input windows come later: master ion and
// precipitation (20-28), redox, Frost, cyclic voltammetry and Pourbaix
// (31-40). Of these only the Pourbaix diagram (39) draws yet; the geometry,
// the axes and the output commands the others will use are in place.
#include "model/trace.h"
#include "plot/plot.h"
#include "plot/pourbaix.h"

namespace Module1 {

void display20(Graphics&) {}

void display30(Graphics& g)
{
    trace(QStringLiteral("Module1.display30"));
    // Common end: the border is back at 3 however the branch ends.
    struct End {
        ~End() { ibord = 3; }
    } end;
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(seriesCount());
    if (itype == 39)
        drawPourbaix(g);
}

} // namespace Module1
