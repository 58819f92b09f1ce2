// The plot families whose input windows come later: master ion and
// precipitation (20-28), redox, Frost, cyclic voltammetry and Pourbaix
// (31-40). Cyclic voltammetry (36) draws; the others draw nothing yet; the
// geometry, the axes and the output commands they will use are in place.
#include "cyclic/views.h"
#include "model/trace.h"
#include "plot/plot.h"

namespace Module1 {

void display20(Graphics&) {}

void display30(Graphics& g)
{
    // Common start.
    trace(QStringLiteral("Module1.display30"));
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(seriesCount());
    if (itype == 36)
        displaycyclic(g);
    // Common end.
    ibord = 3;
}

} // namespace Module1
