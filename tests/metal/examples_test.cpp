// The example buttons of the metal-ligand window in every plot type, and
// the chemistry of the built-in data.
#include <cmath>

#include "kffixture.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "windows/metal/kfexamples.h"

using namespace Module1;

namespace {

QPushButton* exampleButton(WindowKfDialog& w, int k)
{
    QPushButton* buttons[] = {w.BevelButtonExample1, w.BevelButtonExample2, w.BevelButtonExample3,
                              w.BevelButtonExample4, w.BevelButtonExample5};
    return buttons[k - 1];
}

bool titrationType(Integer t)
{
    return t == 13 || t == 14 || t == 19;
}

} // namespace

// Each example's K and log K texts name the same constant (the K texts
// carry two or three significant figures: within 0.022 in log K), the
// ligand's charge is the one its formula shows, the metal's is +2, and
// every formula's brackets pair up so that it draws as one formula.
TEST(KfExamples, KAndLogKTextsAgreeAndFormulasAreWellFormed)
{
    for (int k = 1; k <= 5; ++k) {
        for (const kfexamples::Example* ex : {&kfexamples::titration(k), &kfexamples::distribution(k)}) {
            SCOPED_TRACE(ex->name.toStdString());
            ASSERT_EQ(ex->K.size(), ex->logK.size());
            ASSERT_LE(ex->K.size(), 6);
            for (int i = 0; i < ex->K.size(); ++i) {
                EXPECT_GT(val(ex->K[i]), 0);
                EXPECT_NEAR(std::log10(val(ex->K[i])), val(ex->logK[i]), 0.022) << ex->K[i].toStdString();
            }
            const QString metal = ex->name.section(" with ", 0, 0);
            const QString ligand = ex->name.section(" with ", 1);
            EXPECT_EQ(formulacharge(metal), 2);
            EXPECT_EQ(formulacharge(ligand), static_cast<Integer>(val(ex->ligandCharge)));
            EXPECT_EQ(ex->name.count('{'), ex->name.count('}'));
            EXPECT_EQ(ex->name.count('('), ex->name.count(')'));
        }
    }
    // Lead with EDTA, like cobalt with EDTA, names the ligand in braces.
    EXPECT_EQ(kfexamples::titration(4).name, "Pb+2 with {CH2N(CH2COO)2}2-4");
}

TEST_F(KfTest, ExampleButtonsFillAndApplyInEveryPlotType)
{
    // Where the name is drawn: 2 right of the button, or for the long
    // titration names of examples 4 and 5 ending near 148 or 78 right of
    // it at 6 pixels a character.
    const Integer titrationLeft[] = {4, 77, 150, 221 + 148 - 6 * 28, 276};
    const Integer distributionLeft[] = {4, 77, 150, 223, 296};
    for (Integer type = 11; type <= 19; ++type) {
        for (bool logForm : {true, false}) {
            for (int k = 1; k <= 5; ++k) {
                SCOPED_TRACE(::testing::Message() << "plot type " << type << " example " << k << " log " << logForm);
                closeAll();
                resetModel();
                shell::setStartValues();
                Kflog(1) = logForm ? 1 : 0;
                pLog(1) = logForm ? 1 : 0; // both switches, both ways
                dlc(1) = type % 2 == 0 ? 1 : -1;
                iscale = 1;
                WindowKfDialog& w = openFor(type);
                exampleButton(w, k)->click();

                const bool titration = titrationType(type);
                const kfexamples::Example& ex = titration ? kfexamples::titration(k) : kfexamples::distribution(k);
                const QStringList& constants = logForm ? ex.logK : ex.K;
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(w.EditField2[i]->text(), constants.value(i));
                EXPECT_EQ(w.CheckboxLogK->isChecked(), logForm) << "the box itself is not changed";
                EXPECT_EQ(name(1), ex.name);
                EXPECT_EQ(nameleft(1), titration ? titrationLeft[k - 1] : distributionLeft[k - 1]);
                EXPECT_EQ(mytitle(1), ex.name);
                EXPECT_EQ(w.EditField1->text(), "0.1");
                EXPECT_EQ(w.EditField8->text(), "0.1");
                EXPECT_EQ(w.EditField9->text(), "1");
                EXPECT_EQ(w.EditField10->text(), "1");
                EXPECT_EQ(w.EditField12->text(), "50");
                EXPECT_EQ(w.EditField13->text(), titration || logForm ? "3" : "0.0010");
                EXPECT_EQ(w.EditField14->text(), "+2");
                EXPECT_EQ(w.EditField15->text(), ex.ligandCharge);
                EXPECT_EQ(w.EditField16->text(), "0.1");
                EXPECT_EQ(iscale, 0);
                EXPECT_EQ(H(no), 1e-14);
                // Apply stored the example as series 1.
                EXPECT_EQ(Kftext(0, 1), ex.name);
                EXPECT_EQ(nK(1), constants.size());
                EXPECT_NEAR(std::log10(Kf(1, 1)), val(ex.logK[0]), 0.022);
                EXPECT_EQ(Kftext(16, 1), str(nameleft(1)));
                EXPECT_TRUE(w.Label4->isHidden());
                EXPECT_TRUE(w.Label5->isHidden());
                if (type >= 15 && type <= 18) {
                    EXPECT_EQ(icursor, 1);
                }
                if (type == 17 || type == 18) {
                    EXPECT_FLOAT_EQ(L(1), 0.001F) << "pL 3 or [L] 0.0010";
                    EXPECT_EQ(val(cursor_pos), 3.0);
                }
            }
        }
    }
}

TEST_F(KfTest, ExampleTitleFollowsTheFormItApplies)
{
    // The example's Apply stores a fraction and a formation function of 1
    // (no acid or other-ligand window open): the title names the example
    // alone, whatever the series held before.
    name(0) = "H3NCH2CH2NH3+2";
    name(5) = "glycine";
    WindowKfDialog& w = openFor(13);
    aN(1) = 0.5F;
    F0prime(1) = 2;
    w.BevelButtonExample2->click();
    EXPECT_EQ(mytitle(1), "Co+2 with N(CH2COO)3-3");
    EXPECT_EQ(aN(1), 1.0F);

    // A formation function typed and applied names the other ligand.
    w.EditField10->setText("2");
    w.PushButton4->click();
    EXPECT_EQ(mytitle(1), "Co+2 with N(CH2COO)3-3, glycine buffer complexation");
    WindowKfDialog& d = openFor(11);
    d.BevelButtonExample2->click();
    d.EditField10->setText("2");
    d.PushButton4->click();
    EXPECT_EQ(mytitle(1), "Cu+2 with H2NCH2CH2NH2, glycine additional complexation");
}

TEST_F(KfTest, ExamplesOfTheDistributionSetSetTheOpenAcidWindowsPh)
{
    WindowKfDialog& w = openFor(15);
    w.BevelButtonExample3->click();
    EXPECT_FALSE(windowKaisopen) << "a closed acid window stays closed";

    w.PushButton6->click(); // the ligand's acid window
    ASSERT_TRUE(windowKaisopen);
    WindowKa().EditField11->setText("7");
    w.BevelButtonExample1->click();
    EXPECT_EQ(WindowKa().EditField11->text(), "14.000");

    WindowKfDialog& t = openFor(13);
    t.PushButton6->click();
    WindowKa().EditField11->setText("7");
    t.BevelButtonExample1->click();
    EXPECT_EQ(WindowKa().EditField11->text(), "7") << "the titration set leaves it";
}
