// The colour window: palette clicks on the open window, the balance of
// opening and closing, the swatch grid, placement and the Return key.
#include "model/palettes.h"
#include "platform/testing/recordinggraphics.h"
#include "settingsfixture.h"
#include "windows/common/placement.h"
#include "windows/settings/windowcolor.h"

using namespace Module1;

namespace {

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

} // namespace

TEST_F(SettingsTest, PaletteClicksOnTheOpenWindow)
{
    WindowColorDialog& w = WindowColor();
    EXPECT_TRUE(windowColorisopen);
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    EXPECT_EQ(kolor(0), rgb(128, 128, 128)) << "the opening reloads the same order";

    w.RadioButton1[0]->click(); // "1", already selected: reversed
    const QColor reversed[] = {rgb(219, 195, 163), rgb(255, 225, 0), rgb(0, 77, 77), rgb(128, 128, 128)};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(kolor(5 * k), reversed[k]) << 5 * k;
    EXPECT_EQ(iflip, 0);
    w.close();

    // A fresh start: "4" after the opening, then "4" again.
    shell::setStartValues();
    WindowColorDialog& again = WindowColor();
    again.RadioButton1[3]->click();
    EXPECT_EQ(kolor(0), rgb(139, 0, 0));
    EXPECT_EQ(kolor(15), rgb(255, 102, 204));
    EXPECT_TRUE(again.RadioButton1[3]->isChecked());
    again.RadioButton1[3]->click();
    EXPECT_EQ(kolor(0), rgb(255, 102, 204));
    EXPECT_EQ(icolor, 3);
}

TEST_F(SettingsTest, OpeningAndClosingWithoutAClickChangesNothing)
{
    // From the start and from palette 2 shown reversed; closed by its button
    // and by the shell's closing of all dialogs alike.
    struct Case {
        Integer palette, flip;
        bool byShell;
    } cases[] = {{0, 0, false}, {2, 1, false}, {2, 1, true}, {5, 0, true}};
    for (const Case& c : cases) {
        icolor = c.palette;
        iflip = c.flip;
        loadPalette(c.palette, c.flip == 0);
        const QColor first = kolor(0), last = kolor(15);
        WindowColorDialog& w = WindowColor();
        EXPECT_TRUE(w.RadioButton1[c.palette]->isChecked());
        if (c.byShell)
            closewindows();
        else
            w.PushButton1->click();
        EXPECT_FALSE(windowColorisopen);
        EXPECT_EQ(icolor, c.palette);
        EXPECT_EQ(iflip, c.flip);
        EXPECT_EQ(kolor(0), first);
        EXPECT_EQ(kolor(15), last);
    }
}

TEST_F(SettingsTest, SwatchGridCellsAndNumerals)
{
    WindowColorDialog& w = WindowColor();
    RecordingGraphics g;
    w.drawFace(g);
    std::vector<DrawOp> fills, numerals;
    for (const DrawOp& op : g.ops())
        (op.kind == DrawOp::FillRect ? fills : numerals).push_back(op);
    ASSERT_EQ(fills.size(), 16u);
    ASSERT_EQ(numerals.size(), 16u);
    // Swatch 5: column 1, row 1 of a 275-pixel grid.
    EXPECT_DOUBLE_EQ(fills[5].x, 68.75);
    EXPECT_DOUBLE_EQ(fills[5].y, 68.75);
    EXPECT_DOUBLE_EQ(fills[5].x2, 68.75);
    EXPECT_DOUBLE_EQ(fills[5].y2, 68.75);
    EXPECT_EQ(fills[5].color, kolor(5));
    EXPECT_EQ(numerals[5].text, "5");
    EXPECT_DOUBLE_EQ(numerals[5].x, 77.34375);
    EXPECT_DOUBLE_EQ(numerals[5].y, 85.9375);
    EXPECT_EQ(numerals[5].color, rgb(1, 1, 1));
    EXPECT_DOUBLE_EQ(fills[15].x, 206.25);
    EXPECT_DOUBLE_EQ(fills[12].y, 206.25);
}

TEST_F(SettingsTest, ColourWindowOpensBesideMainAndReturnCloses)
{
    // Main window at Left 100, 1024 wide, on displays 1440 and 1280 wide.
    EXPECT_EQ(placement::besideMain({100, 40, 1024, 768}, {0, 0, 1440, 900}, 275), QPoint(1124, 40));
    EXPECT_EQ(placement::besideMain({100, 40, 1024, 768}, {0, 0, 1280, 800}, 275), QPoint(1005, 40));

    main->setGeometry(100, 40, 1024, 768);
    WindowColorDialog& w = WindowColor();
    EXPECT_EQ(w.size(), QSize(275, 370));
    EXPECT_EQ(w.frame().topLeft(), placement::besideMain(main->geometry(), placement::firstDisplay(), 275));
    pressReturn(&w);
    EXPECT_FALSE(windowColorisopen);
}
