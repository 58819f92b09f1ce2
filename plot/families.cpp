// The plot families whose input windows come later: master ion and
// precipitation (20-28), and the electrochemical family (31-40), whose
// branches join display30 as they land.
#include "model/trace.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

// Puts back the plot box's right-hand reserve that a branch widens, also
// when drawing fails part way.
class ElectrochemicalScope {
  public:
    ElectrochemicalScope() = default;
    ElectrochemicalScope(const ElectrochemicalScope&) = delete;
    ElectrochemicalScope& operator=(const ElectrochemicalScope&) = delete;
    ~ElectrochemicalScope() { ibord = 3; }
};

} // namespace

void display20(Graphics&) {}

void display30(Graphics& g)
{
    trace(QStringLiteral("Module1.display30"));
    ElectrochemicalScope scope;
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
    default:
        break;
    }
}

} // namespace Module1
