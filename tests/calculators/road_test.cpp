// From a fresh start: Plot ▸ Precipitation titration, example, Apply draws
// the curve on the canvas.
#include <QAction>
#include <QPushButton>

#include "platform/testing/recordinggraphics.h"
#include "plot/outputcore.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowks.h"

using namespace Module1;

namespace {

using PrecipitationRoad = WindowTest;

TEST_F(PrecipitationRoad, MenuExampleApplyDrawsTheCurve)
{
    main->item(QStringLiteral("TitrateKs"))->trigger();
    ASSERT_TRUE(windowKsisopen);
    EXPECT_EQ(itype, 23);
    WindowKs().BevelButtonExample->click();
    WindowKs().PushButton4->click();
    RecordingGraphics g(1024, 768);
    targetGeometry(1024, 768);
    outputDispatch(g);
    EXPECT_EQ(maxy, 10.0f);
    EXPECT_EQ(maxx, 2.0f);
    int lines = 0;
    for (const DrawOp& op : g.ops())
        lines += op.kind == DrawOp::Line && op.color == QColor(1, 1, 1) ? 1 : 0;
    EXPECT_GT(lines, 100); // the pAg curve, point by point
    EXPECT_EQ(g.nonFinite(), 0);
}

} // namespace
