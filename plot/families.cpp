// The plot families whose input windows come later: master ion and
// precipitation (20-28), and the common start and dispatch of the
// electrochemical family (31-40), whose branches join as they land.
#include "model/trace.h"
#include "plot/plot.h"
#include "plot/redoxtitration.h"

namespace Module1 {

void display20(Graphics&) {}

void display30(Graphics& g)
{
    trace(QStringLiteral("Module1.display30"));
    // The common end, also when a branch fails part way.
    struct CommonEnd {
        ~CommonEnd() { ibord = 3; }
    } end;
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(seriesCount());
    switch (itype) {
    case 33:
    case 34:
    case 40:
        displayRedoxTitration(g);
        break;
    default:
        break;
    }
}

} // namespace Module1
