// The indicator window: the value per plot family, the band switch and the
// placement under the titration's input window.
#include <QLabel>
#include <QLineEdit>

#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/calculators/windowindicator.h"
#include "windows/common/placement.h"

using namespace Module1;

namespace {

using IndicatorTest = WindowTest;

TEST_F(IndicatorTest, OpensWithTheFamilyValueAndSwitchesTheBand)
{
    struct Case {
        Integer type;
        QString shown;
        QString caption;
    };
    const Case cases[] = {{3, "5", "Indicator pH"}, {23, "5", "Indicator pX"}, {33, "0.5", "Indicator E"}};
    for (const Case& c : cases) {
        itype = c.type;
        WindowIndicatorDialog& w = WindowIndicator();
        w.refresh();
        EXPECT_EQ(w.EditField1->text(), c.shown) << c.type;
        EXPECT_EQ(w.StaticText1->text(), c.caption) << c.type;
        EXPECT_EQ(ind, 1);
        w.close();
        EXPECT_EQ(ind, 2) << "closing keeps the value but drops the band";
    }
    itype = 3;
    WindowIndicatorDialog& w = WindowIndicator();
    // Trailing letters are dropped: only the leading number 6.5 is stored in ndicator(0), and ind
    // 1 shows the band.
    w.EditField1->setText("6.5abc"); // band over pH 5.5 to 7.5
    EXPECT_FLOAT_EQ(ndicator(0), 6.5f);
    EXPECT_EQ(ind, 1);
    // An emptied field turns the band off (ind 0) but leaves the last stored value, 6.5, in place.
    w.EditField1->setText("");
    EXPECT_EQ(ind, 0);
    EXPECT_FLOAT_EQ(ndicator(0), 6.5f);
    // Spaces alone differ from an empty field: the band stays on (ind 1) and the value read is 0.
    w.EditField1->setText("  ");
    EXPECT_EQ(ind, 1);
    EXPECT_FLOAT_EQ(ndicator(0), 0.0f);
    w.EditField1->setText("7");
    w.pressDefault(); // Return presses Close
    EXPECT_FALSE(windowIndicatorisopen);
    EXPECT_EQ(ind, 2);
    EXPECT_FLOAT_EQ(ndicator(0), 7.0f);
}

TEST_F(IndicatorTest, PhTitrationBesideLogPanelSharesTheMetalSlot)
{
    // A value typed under type 10 shows up under type 13, while type 3 still opens with its own
    // default of 5.
    itype = 10;
    WindowIndicator().EditField1->setText("8.25");
    WindowIndicator().close();
    itype = 13;
    EXPECT_EQ(WindowIndicator().EditField1->text(), "8.25");
    WindowIndicator().close();
    itype = 3;
    EXPECT_EQ(WindowIndicator().EditField1->text(), "5");
}

TEST_F(IndicatorTest, StandsUnderItsPartnerWhichReopens)
{
    itype = 3;
    WindowIndicatorDialog& w = WindowIndicator();
    ASSERT_TRUE(windowKaisopen); // reached, so opened
    const QRect partner = WindowKa().frame();
    // The window's top sits at the partner's bottom plus windowgaptop, but never lower than 80
    // pixels above the first display's bottom edge.
    const int expected = std::min(partner.y() + partner.height() + static_cast<int>(windowgaptop),
                                  placement::firstDisplay().bottom() + 1 - 80);
    EXPECT_EQ(w.frame().y(), expected);
}

} // namespace
