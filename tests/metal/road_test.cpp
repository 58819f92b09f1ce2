// The metal-ligand road, driven headless from the menus: Solve > Ligand
// concentration, an example, the read-out on the canvas, the plot style,
// a pMetal titration with the ligand's acid window beside this one,
// Overlay with the series navigator, and the other-ligand window opened by
// "Calc".
#include <QImage>

#include "kffixture.h"
#include "model/numtext.h"
#include "plot/plot.h"
#include "windows/fractions/windowbufferkf.h"

using namespace Module1;

namespace {

} // namespace

TEST_F(KfTest, SolveLigandFromTheMenu)
{
    dlc(1) = 1;
    main->item("SolveLigand")->trigger();
    ASSERT_TRUE(windowKfisopen);
    EXPECT_EQ(itype, 16);
    WindowKfDialog& w = WindowKf();
    main->show();
    QCoreApplication::processEvents();
    screen();
    const int before = ink(main->Canvas1);

    w.BevelButtonExample1->click();
    EXPECT_EQ(cursor_pos, "3.709");
    QCoreApplication::processEvents();
    EXPECT_GT(ink(main->Canvas1), before + 500) << "Apply draws the plot";

    w.RadioButton1[0]->setChecked(true); // "distribution"
    EXPECT_EQ(itype, 15);
    EXPECT_EQ(dlc(1), -1);
    EXPECT_EQ(cursor_pos, "3.709") << "the same solve, drawn as a distribution";
}

TEST_F(KfTest, TitrationWithTheLigandsAcidWindowBeside)
{
    main->item("TitrateKf")->trigger();
    ASSERT_TRUE(windowKfisopen);
    EXPECT_EQ(itype, 13);
    WindowKfDialog& w = WindowKf();
    w.BevelButtonExample1->click();
    w.PushButton6->click();
    ASSERT_TRUE(windowKaisopen);
    // The acid window opens left of this one, a gap apart, tops level.
    EXPECT_EQ(WindowKa().geometry().right() + 1 + windowgapside, w.geometry().left());
    EXPECT_EQ(WindowKa().geometry().top(), w.geometry().top());

    // Another plot type closes both and opens this window afresh.
    main->item("DistributionKf")->trigger();
    EXPECT_FALSE(windowKaisopen);
    EXPECT_TRUE(windowKfisopen);
    EXPECT_EQ(itype, 11);
    EXPECT_TRUE(WindowKf().EditField8->isHidden());
}

TEST_F(KfTest, OverlayAddsASeriesToEdit)
{
    main->item("LogConcKf")->trigger();
    WindowKfDialog& w = WindowKf();
    w.BevelButtonExample1->click();
    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 2 of 2");
    EXPECT_FALSE(w.PushButton2->isHidden());
    w.BevelButtonExample2->click();
    EXPECT_EQ(Kftext(0, 2), "Cu+2 with H2NCH2CH2NH2");
    EXPECT_EQ(Kftext(0, 1), "Cu+2 with NH3");
    w.PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w.EditField2[1]->text(), "3.34");
}

// Log[CONC] vs pL, example 1 with activity corrections on, then "Calc"
// beside the formation function: the other-ligand window opens on a series
// it never stored, and both windows show the metal charge and the ionic
// strength the user typed. Closed and opened again after new values were
// typed here, it takes those, not the texts it stored before. The Davies
// coefficient of a 2+ ion at I = 0.1, log f = -0.51 z^2 (sqrt I / (1 +
// sqrt I) - 0.3 I) (Harris, Quantitative Chemical Analysis), is 0.372: the
// ionic strength reached the calculation.
TEST_F(KfTest, OtherLigandWindowKeepsTheSharedFieldsTyped)
{
    // An earlier test's choice of the item left its mark, and choosing a
    // marked item again switches the type off.
    main->item("LogConcKf")->setChecked(false);
    main->item("LogConcKf")->trigger();
    ASSERT_TRUE(windowKfisopen);
    WindowKfDialog& w = WindowKf();
    w.BevelButtonExample1->click();
    w.Checkboxf->click();
    ASSERT_EQ(iDavies(1), 1);
    ASSERT_EQ(w.EditField14->text(), "+2");
    ASSERT_EQ(w.EditField16->text(), "0.1");

    w.PushButton5->click();
    ASSERT_TRUE(windowBufferKfisopen);
    WindowBufferKfDialog& other = WindowBufferKf();
    EXPECT_EQ(w.EditField14->text(), "+2");
    EXPECT_EQ(w.EditField16->text(), "0.1");
    EXPECT_EQ(other.EditField10->text(), "+2");
    EXPECT_EQ(other.EditField12->text(), "0.1");
    EXPECT_EQ(chargeM(1), 2);
    EXPECT_EQ(chargeM(0), 2);
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1f);
    EXPECT_NEAR(f(2), 0.372, 0.002);

    other.close();
    w.EditField14->setText("+3");
    w.EditField16->setText("0.05");
    w.PushButton5->click();
    WindowBufferKfDialog& again = WindowBufferKf();
    EXPECT_EQ(again.EditField10->text(), "+3");
    EXPECT_EQ(again.EditField12->text(), "0.05");
    EXPECT_EQ(w.EditField14->text(), "+3");
    EXPECT_EQ(w.EditField16->text(), "0.05");
    EXPECT_EQ(chargeM(1), 3);
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.05f);
}
