// A legend row is drawn only for a curve that is drawn: the other ligand's
// black row belongs to the metal-ligand plots, never to an acid-base plot
// left with a formation function from another family.
#include "platform/testing/recordinggraphics.h"
#include "plotfixture.h"

using namespace Module1;
using namespace plottest;

namespace {

class Legend : public PlotTest {};

int blackRows(const RecordingGraphics& g, const QString& symbol)
{
    int n = 0;
    for (const DrawOp& op : g.texts())
        if (op.text == symbol && op.color == QColor(1, 1, 1))
            ++n;
    return n;
}

} // namespace

TEST_F(Legend, OtherLigandRowOnlyWhereItsCurveIsDrawn)
{
    acetic(1);
    F0prime(1) = 2; // left by the other-ligand window's example
    for (Integer type : {1, 4}) {
        SCOPED_TRACE(type);
        itype = type;
        RecordingGraphics g(1024, 768);
        display(g);
        EXPECT_EQ(blackRows(g, symbol_alpha), 0);
    }

    // Cu2+ with NH3 and a buffer (F0prime 2): the black curve and its row.
    itype = 11;
    Kf(1, 1) = 1e4;
    nK(1) = 1;
    CM(1) = 0.01f;
    CL(1) = 0.1f;
    aN(1) = 1;
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_EQ(blackRows(g, symbol_delta), 1);
}
