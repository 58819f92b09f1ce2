// The plot families drawn here: master ion and precipitation (20-28),
// and, to come with their input windows, redox, Frost, cyclic voltammetry
// and Pourbaix (31-40), which draw nothing yet.
#include "model/trace.h"
#include "plot/masterion.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// Every normal or failed return leaves the usual right-hand reserve.
struct BorderReset {
    BorderReset() = default;
    BorderReset(const BorderReset&) = delete;
    BorderReset& operator=(const BorderReset&) = delete;
    ~BorderReset() { ibord = 3; }
};

} // namespace

void display20(Graphics& g)
{
    trace(QStringLiteral("Module1.display20"));
    BorderReset reset;
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    g.setTextSize(static_cast<double>(textfontsize));
    maxy = 0;
    minx = 0;
    davies(seriesCount());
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
    default:
        // 23 and 24, the precipitation titrations, join here.
        break;
    }
}

void display30(Graphics&) {}

} // namespace Module1
