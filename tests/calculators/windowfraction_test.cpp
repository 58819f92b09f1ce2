// The species table beside the master-ion window (27) and the reduction
// ladder (37): values at the chosen pX or potential, the ionic-strength
// edit re-correcting the constants at once, the links to the partner.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/numtext.h"
#include "tests/redox/redoxfixture.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowfraction.h"
#include "windows/master/windowk.h"

using namespace Module1;

namespace {

using FractionTest = WindowTest;

TEST_F(FractionTest, MasterTableFollowsItsOwnIonicStrengthAtOnce)
{
    itype = 27;
    no = no2 = 1;
    WindowKDialog& k = WindowK();
    k.BevelButtonExample->click();
    k.Checkboxf->setChecked(true);
    k.Editfield9->setText("0.1");
    k.EditField10->setText("2");
    k.PushButton4->click();
    k.PushButton6->click(); // Show Table
    ASSERT_TRUE(windowFractionisopen);
    WindowFractionDialog& w = WindowFraction();
    w.refresh();
    ASSERT_EQ(Ktext(2, 0, 1), "Ag+");
    // [Ag+] = Ks / (f1² [Cl-]) at pCl 2: Ks 10^-9.7 over f1² of the Davies
    // equation at I = 0.1 (f1 0.7807) and 0.5 (f1 0.7307).
    EXPECT_NEAR(val(w.EditField2[0]->text()), 3.274e-8, 0.001e-8);
    EXPECT_TRUE(w.StaticText3->text().endsWith("log[Cl]")) << w.StaticText3->text().toStdString();
    EXPECT_TRUE(w.EditField1->isVisibleTo(&w));
    w.EditField1->setText("0.5");
    EXPECT_NEAR(val(w.EditField2[0]->text()), 3.737e-8, 0.001e-8);
    EXPECT_EQ(k.Editfield9->text(), "0.5");
    // The chosen value reaches the master-ion window.
    w.EditField3->setText("3");
    EXPECT_EQ(k.EditField10->text(), "3");
    EXPECT_EQ(cursor_pos, "3");
    EXPECT_NEAR(val(w.EditField2[0]->text()), 3.737e-7, 0.001e-7);
    // Placed left of its partner, never off the left edge.
    EXPECT_EQ(w.frame().x(), std::max(k.frame().x() - 250 - static_cast<int>(windowgapside), 0));
    EXPECT_EQ(w.frame().y(), k.frame().y());
}

TEST_F(FractionTest, RedoxLadderWithASolid)
{
    redoxtest::example(1, redoxtest::Iron);
    itype = 37;
    no = no2 = 1;
    p.fill(0.5); // an earlier ladder's fractions
    cursor_pos = "0.83016";
    WindowFractionDialog& w = WindowFraction();
    w.refresh();
    // Nernst: [Fe+3]/[Fe+2] = 10^((0.83016 - 0.771) / 0.05916) = 10, so the
    // fractions are 1/11 and 10/11.
    EXPECT_EQ(w.EditField2[0]->text(), "solid");
    EXPECT_NEAR(val(w.EditField2[1]->text()), 0.09091, 1e-5);
    EXPECT_NEAR(val(w.EditField2[2]->text()), 0.90909, 1e-5);
    EXPECT_TRUE(w.EditField2[3]->text().isEmpty());
    EXPECT_EQ(w.windowTitle(), "Species Fractions");
    EXPECT_EQ(w.StaticText3->text(), "Chosen E");
    w.EditField3->setText("");
    for (QLineEdit* e : w.EditField2)
        EXPECT_TRUE(e->text().isEmpty());
}

} // namespace
