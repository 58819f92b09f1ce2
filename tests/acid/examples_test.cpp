// The example buttons of the acid window in every plot type, and the
// chemistry of the built-in data.
#include <cmath>

#include "acidfixture.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "windows/acid/kaexamples.h"

using namespace Module1;

namespace {

// Numbers 1 and 2 pick their own buttons; any other k, 3 included, falls through to
// BevelButtonExample3, and the callers pass only 1 to 3.
QPushButton* exampleButton(WindowKaDialog& w, int k)
{
    return k == 1 ? w.BevelButtonExample1 : k == 2 ? w.BevelButtonExample2 : w.BevelButtonExample3;
}

} // namespace

// Every example's K and log K texts name the same constant, and a charge
// written in a name is the charge typed for it.
TEST(KaExamples, KAndLogKTextsAgreeAndChargesMatchNames)
{
    // Holds the addresses of the seven examples (three acids, three ligands and ammonia), so each
    // reference returned must stay valid after its call.
    std::vector<const kaexamples::Example*> all;
    for (int k = 1; k <= 3; ++k) {
        all.push_back(&kaexamples::acid(k));
        all.push_back(&kaexamples::ligand(k));
    }
    all.push_back(&kaexamples::ammonia());
    for (const kaexamples::Example* ex : all) {
        SCOPED_TRACE(ex->name.toStdString());
        // K and logK are parallel lists; the assertion stops the test before logK[i] could be read
        // past its end.
        ASSERT_EQ(ex->K.size(), ex->logK.size());
        for (int i = 0; i < ex->K.size(); ++i) {
            // Every K text is a number and nothing else.
            const QString k = ex->K[i];
            EXPECT_GT(val(k), 0);
            EXPECT_FALSE(k.contains(',')) << k.toStdString();
            // The 0.011 slack lets a log text carry two decimals: a K of 1.75e-5 has log10 -4.757,
            // within 0.003 of a text of -4.76.
            EXPECT_NEAR(std::log10(val(k)), val(ex->logK[i]), 0.011) << k.toStdString();
        }
        // A name whose formula shows no charge gives 0 and is not compared; otherwise the charge
        // text goes through val and a truncating cast, so "+2" must come out as 2.
        if (formulacharge(ex->name) != 0) {
            EXPECT_EQ(formulacharge(ex->name), static_cast<Integer>(val(ex->charge)));
        }
    }
    EXPECT_EQ(kaexamples::ligand(1).K[2], "1.0e-2");
    EXPECT_EQ(kaexamples::ligand(3).charge, "+2");
}

TEST_F(AcidTest, ExampleButtonsFillAndApplyInEveryPlotType)
{
    // Types 11 and 12 are left out; as chosen below, types up to 10 use the acid examples, 15 to
    // 18 ammonia, and 13, 14 and 19 the ligand examples.
    for (Integer type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18, 19}) {
        for (bool logForm : {true, false}) {
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(::testing::Message() << "plot type " << type << " example " << k << " log " << logForm);
                // Each round closes the window and resets the model so that one click's results
                // cannot carry into the next; Kalog(1) is set before opening so the form shows K
                // or log K texts, and name(1) is the metal that opens the ligand title.
                closeKa();
                resetModel();
                shell::setStartValues();
                Kalog(1) = logForm ? 1 : 0;
                name(1) = "Cu+2";
                WindowKaDialog& w = openFor(type);
                // Recorded after opening, since opening may move itype; the later check proves the
                // click leaves it as shown.
                const Integer shownType = itype; // the solve pairs follow dlc(1)
                QPushButton* button = exampleButton(w, k);
                button->click();

                const bool acid = type <= 10;
                const bool solve = type >= 15 && type <= 18;
                const kaexamples::Example& ex =
                    acid ? kaexamples::acid(k) : solve ? kaexamples::ammonia() : kaexamples::ligand(k);
                const QStringList& texts = logForm ? ex.logK : ex.K;
                // All six constant fields are compared, so an example with fewer constants must
                // leave the rest empty: a single K text leaves fields 1 to 5 blank.
                for (int i = 0; i < 6; ++i)
                    EXPECT_EQ(w.EditField2[i]->text(), i < texts.size() ? texts[i] : QString());
                EXPECT_EQ(name(0), ex.name);
                // The name is placed two pixels right of the pressed button's left edge.
                EXPECT_EQ(nameleft(0), button->x() + 2);
                EXPECT_EQ(w.EditField9->text(), ex.charge);
                EXPECT_EQ(w.EditField13->text(), "0.1");
                EXPECT_EQ(itype, shownType);
                if (acid) {
                    // Plot type 9 shows 3.16 in both concentration fields; every other acid type
                    // shows 0.1.
                    const QString total = type == 9 ? "3.16" : "0.1";
                    EXPECT_EQ(w.EditField1->text(), total);
                    EXPECT_EQ(w.EditField8->text(), total);
                    EXPECT_EQ(w.EditFieldKw->text(), logForm ? "-14" : "1e-14");
                    EXPECT_EQ(w.EditField11->text(), "6");
                    EXPECT_EQ(w.EditField12->text(), "50");
                    EXPECT_EQ(mytitle(0), ex.name);
                    // Only the four titration types check the titrant pair: titrant 0 ticks the
                    // first radio and sets ab(1) to -1, and titrant 1 ticks the second and sets it
                    // to +1.
                    if (type == 3 || type == 4 || type == 9 || type == 10) {
                        EXPECT_TRUE(w.RadioButton1[ex.titrant]->isChecked());
                        EXPECT_EQ(ab(1), ex.titrant == 0 ? -1 : 1);
                    }
                } else {
                    EXPECT_EQ(mytitle(1), "Cu+2, " + ex.name + " titrant protonation");
                }
                // Apply stored the example as the edited series.
                EXPECT_TRUE(doprocess);
                // Ka(1, 1) is stored as K whichever form was typed, so its log10 is compared with
                // the log text in both rounds.
                EXPECT_EQ(Katext(0, 1), ex.name);
                EXPECT_EQ(nK(1), texts.size());
                EXPECT_NEAR(std::log10(Ka(1, 1)), val(ex.logK[0]), 0.011);
                if (acid) {
                    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1F);
                }
            }
        }
    }
}

TEST_F(AcidTest, ExampleOutsideItsPlotTypesOnlyEmptiesTheConstants)
{
    // Plot type 11 has no examples: the click empties only the constant fields, leaving the typed
    // total, the name unset and its position at 80.
    WindowKaDialog& w = openFor(11);
    w.EditField1->setText("0.3");
    w.EditField2[0]->setText("-3");
    w.BevelButtonExample2->click();
    EXPECT_EQ(w.EditField2[0]->text(), QString());
    EXPECT_EQ(w.EditField1->text(), "0.3");
    EXPECT_EQ(nameleft(0), 80);
    EXPECT_EQ(name(0), QString());
}

TEST_F(AcidTest, LigandExampleAddsTheBufferToTheTitle)
{
    // With name(5) and F0prime(1) set, the ligand title gains the NH3 buffer part after the
    // titrant part.
    name(1) = "Cu+2";
    name(5) = "NH3";
    F0prime(1) = 2;
    WindowKaDialog& w = openFor(13);
    w.BevelButtonExample3->click();
    EXPECT_EQ(mytitle(1), "Cu+2, H3NCH2CH2NH3+2 titrant protonation, NH3 buffer complexation");
    // The same button twice gives the same form and title.
    w.BevelButtonExample3->click();
    // A second click rebuilds the title instead of appending the titrant part again.
    EXPECT_EQ(mytitle(1), "Cu+2, H3NCH2CH2NH3+2 titrant protonation, NH3 buffer complexation");
    // Clear rebuilds the title from the metal-ligand parts alone.
    w.BevelButtonClear->click();
    EXPECT_EQ(mytitle(1), "Cu+2, NH3 buffer complexation");
    EXPECT_EQ(w.EditField11->text(), "14.000");
}

TEST_F(AcidTest, ClearEmptiesTheFormAndAppliesIt)
{
    WindowKaDialog& w = openFor(3);
    w.BevelButtonExample1->click();
    // Both are changed after the example so the checks below show that Clear itself resets them.
    iDavies(1) = 1;
    w.CheckboxKw->setChecked(false);
    w.BevelButtonClear->click();
    for (QLineEdit* e : {w.EditField1, w.EditField8, w.EditField9, w.EditField10, w.EditField12})
        EXPECT_EQ(e->text(), QString());
    for (QLineEdit* e : w.EditField2)
        EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(w.EditField11->text(), "6") << "the chosen pH stays";
    EXPECT_EQ(w.EditFieldKw->text(), "-14");
    EXPECT_EQ(name(0), QString());
    EXPECT_EQ(mytitle(0), QString());
    EXPECT_EQ(iKw, 1);
    EXPECT_EQ(iDavies(1), 0);
    EXPECT_EQ(nK(1), 0) << "the emptied form is stored";
    // With the total emptied, the label under it is shown.
    EXPECT_FALSE(w.Label4->isHidden());
}
