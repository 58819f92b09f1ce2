// The acid window: its form and opening by plot type, store and retrieve,
// the K/log K switch, the series navigator, the radio pair, the activity
// check, the plausibility check and the painted face.
#include <QGroupBox>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "acidfixture.h"
#include "model/numtext.h"
#include "platform/qt/qtseams.h"
#include "platform/testing/recordinggraphics.h"
#include "tests/support/plaintext.h"
#include "tests/support/typing.h"

using namespace Module1;

TEST_F(AcidTest, NewFormShowsItsTwentyControls)
{
    // The form before the opening adjusts it: a window never opened.
    WindowKaDialog w;
    // A dialog built directly, without openFor, shows the twenty controls of the bare form:
    // fourteen named ones and the six constant fields.
    QStringList expected = {"StaticText8",  "EditFieldKw", "CheckboxLogK", "Checkboxf",
                            "CheckboxBuffer", "PushButton1", "PushButton4", "LabelEnter",
                            "BevelButtonExample1", "BevelButtonExample2", "BevelButtonExample3",
                            "BevelButtonClear", "BevelButtonHelp", "BevelButtonKeep"};
    // Array members are named with their index in parentheses, as in EditField2(3).
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("EditField2(%1)").arg(i);
    // The expected names are sorted, so shownNames must give them in that same sorted order.
    expected.sort();
    EXPECT_EQ(shownNames(w), expected);
    EXPECT_EQ(w.size(), QSize(370, 510));
    EXPECT_EQ(w.windowTitle(), "Acid Dissociation Constants");
    for (QLineEdit* e : {w.EditField9, w.EditField10, w.EditField13})
        EXPECT_EQ(e->text(), "0");
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    EXPECT_FALSE(w.RadioButton1[1]->isChecked());
    EXPECT_EQ(w.EditField2[3]->geometry(), QRect(70, 142, 80, 22));
    EXPECT_FALSE(windowKaisopen) << "constructing is not opening";
}

TEST_F(AcidTest, OpeningConfiguresByPlotType)
{
    // One row per plot type: the caption above the total, which of total, titrant, chosen pH,
    // table button and radio group are shown, and the group's title.
    struct Case {
        Integer type;
        const char* caption1; // StaticText1
        bool total, titrant, chosen, showTable, radio;
        const char* group;
    };
    const Case cases[] = {
        {2, "Total acid, mol/L", true, false, false, false, false, "Titrate with"},
        {3, "Initial analyte, mol/L", true, true, false, false, true, "Titrate with"},
        {9, "Titrant and analyte\nwill have same mol/L\n(see key on plot)", false, false, false, false, true,
         "Titrate with"},
        {6, "Total acid, mol/L", true, false, false, false, true, "Plot style"},
        {7, "Total acid, mol/L", false, false, true, true, true, "Plot style"},
        {8, "Total acid, mol/L", true, false, true, true, true, "Plot style"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // dlc(1) is set before each opening because the solve pairs follow it: -1 for type 7 and 1
        // for the rest, with the resulting type checked after opening.
        dlc(1) = c.type == 7 ? -1 : 1;
        WindowKaDialog& w = openFor(c.type);
        EXPECT_TRUE(windowKaisopen);
        EXPECT_EQ(itype, c.type);
        EXPECT_EQ(w.StaticText1->text(), QString::fromLatin1(c.caption1));
        // isHidden is negated so that each control compares with a shown flag of the table.
        EXPECT_EQ(!w.EditField1->isHidden(), c.total);
        EXPECT_EQ(!w.EditField8->isHidden(), c.titrant);
        EXPECT_EQ(!w.EditField11->isHidden(), c.chosen);
        EXPECT_EQ(!w.PushButton6->isHidden(), c.showTable);
        EXPECT_EQ(!w.GroupBox1->isHidden(), c.radio);
        EXPECT_EQ(w.GroupBox1->title(), QString::fromLatin1(c.group));
        EXPECT_EQ(w.EditFieldKw->text(), "-14") << "start-up Kw shown as its log";
        EXPECT_EQ(mytitle(0), name(0));
    }
    // The solve pairs caption the pair as plot styles.
    WindowKaDialog& w = openFor(6);
    EXPECT_EQ(w.RadioButton1[0]->text(), "distribution");
    EXPECT_EQ(w.RadioButton1[1]->text(), "log conc");
    EXPECT_EQ(w.GroupBox1->width(), 190);
    // The ligand editor has no help and no buffer capacity.
    WindowKaDialog& l = openFor(15);
    EXPECT_EQ(l.StaticText13->text(), "Fixed pH");
    EXPECT_TRUE(l.BevelButtonHelp->isHidden());
    EXPECT_TRUE(l.CheckboxBuffer->isHidden());
}

TEST_F(AcidTest, OpensBesideTheMainWindow)
{
    const QRect main = shell::mainFrame();
    WindowKaDialog& w = openFor(3);
    const QRect display = QGuiApplication::screens().first()->geometry();
    // The left edge is the smaller of the main window's right edge and the display's right edge
    // less the 370-pixel width: a main window at x 10, 1024 wide, on a 1440 display gives 1034.
    EXPECT_EQ(w.geometry().left(), std::min(main.x() + main.width(), display.x() + display.width() - 370));
    EXPECT_EQ(w.geometry().top(), main.y());
}

TEST_F(AcidTest, StoreThenRetrieveGivesBackEveryField)
{
    WindowKaDialog& w = openFor(3);
    w.CheckboxLogK->setChecked(true);
    // Log texts with an empty field, a non-number and a zero show how each is stored, and that
    // retrieve gives back the texts rather than the numbers.
    const QStringList constants = {"-2.1", "", "-7.3", "x", "-11", "0"};
    for (int i = 0; i < 6; ++i)
        w.EditField2[i]->setText(constants[i]);
    w.EditField1->setText("0.25");
    w.EditField8->setText(".1 mol");
    w.EditField9->setText("2.7");
    w.EditField10->setText("-1.2");
    w.EditField12->setText("25");
    w.EditField13->setText("0.25");
    w.EditFieldKw->setText("-13.8");
    name(0) = "H3PO4 as typed";
    nameleft(0) = 80;
    w.store(1);

    // The numbers as the model takes them.
    EXPECT_EQ(Kalog(1), 1);
    // 10^-2.1 is about 7.94e-3.
    EXPECT_FLOAT_EQ(Ka(1, 1), std::pow(10.0F, -2.1F));
    EXPECT_EQ(Ka(2, 1), 0.0F) << "an empty field is no constant";
    EXPECT_EQ(Ka(4, 1), 1.0F) << "a log text without a number reads as 10^0";
    EXPECT_EQ(Ka(6, 1), 1.0F);
    // The count is 6 though the second field is empty, so a blank between filled fields is
    // counted.
    EXPECT_EQ(nK(1), 6);
    EXPECT_EQ(chargeH(1), 2) << "charges are truncated toward zero";
    EXPECT_EQ(counter(1), -1);
    // B(1) is read from the titrant text ".1 mol" as 0.1, so the trailing word does not spoil the
    // number.
    EXPECT_FLOAT_EQ(B(1), 0.1F);
    EXPECT_NEAR(Kw(1), std::pow(10.0, -13.8), 1e-20);

    // Every field is overwritten and the name is changed, so the checks below can only pass
    // through retrieve.
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        e->setText("junk");
    name(0) = "other";
    nameleft(0) = 0;
    w.retrieve(1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.EditField2[i]->text(), constants[i]);
    EXPECT_EQ(w.EditField1->text(), "0.25");
    EXPECT_EQ(w.EditField8->text(), ".1 mol");
    EXPECT_EQ(w.EditField9->text(), "2.7");
    EXPECT_EQ(w.EditField10->text(), "-1.2");
    EXPECT_EQ(w.EditField12->text(), "25");
    EXPECT_EQ(w.EditField13->text(), "0.25");
    EXPECT_EQ(w.EditFieldKw->text(), "-13.8");
    // The chosen-pH field is not restored from stored text but written from H(1) with three
    // decimals.
    EXPECT_EQ(w.EditField11->text(), "14.000") << "the pH of H(1) = 1e-14";
    EXPECT_EQ(name(0), "H3PO4 as typed");
    EXPECT_EQ(mytitle(0), "H3PO4 as typed");
    EXPECT_EQ(nameleft(0), 80);
    EXPECT_TRUE(w.CheckboxLogK->isChecked());
    EXPECT_TRUE(doprocess);
}

TEST_F(AcidTest, LogKSwitchConvertsOnlyTheWaterConstant)
{
    // Starting from K texts, the switch to log rewrites only Kw, so 1e-14 becomes -14; the
    // constant keeps 1.75e-5, which now reads as a positive log K and shows Label3.
    WindowKaDialog& w = openFor(2);
    w.CheckboxLogK->setChecked(false);
    w.EditFieldKw->setText("1e-14");
    w.EditField2[0]->setText("1.75e-5");
    w.CheckboxLogK->setChecked(true);
    EXPECT_EQ(w.EditFieldKw->text(), "-14");
    EXPECT_EQ(w.EditField2[0]->text(), "1.75e-5") << "the constants keep their texts";
    EXPECT_EQ(w.StaticText8->text(), "Log K values (leave blank if no value)");
    EXPECT_EQ(Kalog(1), 1);
    EXPECT_FALSE(w.Label3->isHidden()) << "1.75e-5 read as a log K is positive";
    w.CheckboxLogK->setChecked(false);
    EXPECT_EQ(w.EditFieldKw->text(), "1e-14");
    EXPECT_EQ(w.StaticText8->text(), "K values (may use E notation, leave blank if no value)");
    EXPECT_TRUE(w.Label3->isHidden());

    // An empty Kw field and a Kw that has no logarithm, such as -1e-14, both keep their text
    // across switches.
    w.EditFieldKw->setText(QString());
    w.CheckboxLogK->setChecked(true);
    EXPECT_EQ(w.EditFieldKw->text(), QString()) << "an empty field stays empty";
    w.EditFieldKw->setText("-1e-14");
    w.CheckboxLogK->setChecked(false);
    w.CheckboxLogK->setChecked(true);
    EXPECT_FALSE(w.EditFieldKw->text().isEmpty()) << "a Kw without a logarithm is never emptied";

    // With recomputation held back, the switch only repaints.
    w.CheckboxLogK->setChecked(false);
    // Read as a log K, 4.76 is positive, yet with doprocess false Label3 stays hidden because the
    // switch runs no processing.
    w.EditField2[0]->setText("4.76");
    doprocess = false;
    w.CheckboxLogK->setChecked(true);
    doprocess = true;
    EXPECT_TRUE(w.Label3->isHidden()) << "no process ran";
}

TEST_F(AcidTest, NavigatorShowsTheEditedSeries)
{
    WindowKaDialog& w = openFor(3);
    // Katext(1, n) holds series n's total text; with three series and io 1 the navigator shows,
    // and on series 1 it offers only >.
    Katext(1, 2) = "0.2";
    Katext(1, 3) = "0.3";
    no = 3;
    io = 1;
    w.EditField1->setText("0.1");
    w.refresh();
    EXPECT_FALSE(w.LabelOverlay->isHidden());
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 1 of 3");
    EXPECT_TRUE(w.PushButton2->isHidden());
    EXPECT_FALSE(w.PushButton3->isHidden());

    // > first stores the form into the series being left, then retrieves the next series into the
    // form.
    w.PushButton3->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(Katext(1, 1), "0.1") << "the series left is stored";
    EXPECT_EQ(w.EditField1->text(), "0.2");
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 2 of 3");
    EXPECT_FALSE(w.PushButton2->isHidden());
    EXPECT_FALSE(w.PushButton3->isHidden());

    w.PushButton3->click();
    EXPECT_EQ(no2, 3);
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 3 of 3");
    EXPECT_TRUE(w.PushButton3->isHidden());
    w.PushButton3->click();
    EXPECT_EQ(no2, 3) << "> at the last series stays";

    // Without overlay mode, and in the stacked titration, no navigator.
    io = 0;
    // With io 0 the label and the GroupBox2 navigator are hidden; with io 1 in type 9 the
    // navigator is hidden too.
    w.refresh();
    EXPECT_TRUE(w.LabelOverlay->isHidden());
    EXPECT_TRUE(w.GroupBox2->isHidden());
    io = 1;
    itype = 9;
    w.refresh();
    EXPECT_TRUE(w.GroupBox2->isHidden());
}

TEST_F(AcidTest, PlotStyleChoiceKeepsTheTitrantAndSurvivesSeriesSteps)
{
    // Overlay makes series 2 the edited one, so the style choice lands in dlc(2) while ab stays 1
    // for both series.
    WindowKaDialog& w = openFor(6);
    ASSERT_EQ(itype, 6);
    main->_FileOverlay_Action();
    ASSERT_EQ(no2, 2);
    w.refresh();
    // Radio 0 of the solve pair selects distribution, and itype becomes 5.
    w.RadioButton1[0]->setChecked(true); // "distribution"
    EXPECT_EQ(itype, 5);
    EXPECT_EQ(ab(1), 1) << "the titrant kind is not the plot style";
    EXPECT_EQ(ab(2), 1);
    EXPECT_EQ(dlc(2), -1);
    // Stepping with < and > retrieves the other series but keeps itype at 5 and the radio ticked.
    w.PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(itype, 5) << "stepping series keeps the chosen style";
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    w.PushButton3->click();
    EXPECT_EQ(itype, 5);

    // In a titration the pair is the titrant.
    WindowKaDialog& t = openFor(3);
    // In type 3 the same radio sets the titrant kind, ab(1) = -1, and leaves itype alone.
    t.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(ab(1), -1);
    EXPECT_EQ(itype, 3);
}

TEST_F(AcidTest, ChargesTooLargeForActivityCorrectionsAreReported)
{
    // Ticking the activity check with a fully protonated charge of 11 shows the message, unticks
    // the box and leaves iDavies(1) at 0.
    WindowKaDialog& w = openFor(3);
    w.EditField9->setText("11");
    w.Checkboxf->setChecked(true);
    EXPECT_EQ(fake.dialogs.messages.value(0),
              "A charge on the fully protonated species of 11 is too large for activity corrections!");
    EXPECT_FALSE(w.Checkboxf->isChecked());
    EXPECT_EQ(iDavies(1), 0);

    fake.dialogs.messages.clear();
    w.EditField9->setText("10");
    w.EditField10->setText("-11");
    w.Checkboxf->setChecked(true);
    EXPECT_EQ(fake.dialogs.messages.value(0), "A spectator ion charge of -11 is too large for acitivty corrections!");
    EXPECT_EQ(iDavies(1), 0);

    fake.dialogs.messages.clear();
    // Charges of 10 and -10 pass, so the limit is a magnitude of 10 inclusive; iDavies(1) becomes
    // 1 and EditField13 is shown.
    w.EditField10->setText("-10");
    w.Checkboxf->setChecked(true);
    EXPECT_TRUE(fake.dialogs.messages.isEmpty()) << "charges of exactly 10 pass";
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_FALSE(w.EditField13->isHidden());
}

// A message quotes what was typed as it was typed: with "f" ticked, a
// spectator ion charge typed as "99<b><!--" and Apply bring up a box that
// shows the whole text, not "A spectator ion charge of 99" as markup would.
TEST_F(AcidTest, AMessageShowsTypedTextAsTyped)
{
    WindowKaDialog& w = openFor(3);
    w.show();
    w.Checkboxf->setChecked(true);
    ASSERT_TRUE(w.Checkboxf->isChecked());
    typeOver(w.EditField10, QStringLiteral("99<b><!--"));
    // The real Qt dialogs replace the fake ones for this test, so a QMessageBox actually opens.
    platform::QtDialogs qt;
    platform::install(&qt);
    QStringList texts;
    int boxes = 0;
    bool typedAsTyped = true;
    // The click blocks while the box is modal; this zero timer runs during that time, reads the
    // labels of the active modal box and closes it with done(0), and if no box is found it counts
    // nothing.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        ++boxes;
        // Each non-empty label is collected and checked to show its text plainly rather than as
        // markup.
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) {
                texts << label->text();
                typedAsTyped = typedAsTyped && showsTextAsTyped(label);
            }
        box->done(0);
    });
    w.PushButton4->click();
    QCoreApplication::processEvents();
    // Reinstalling the fake dialogs restores the fixture's recording of messages and choices.
    platform::install(&fake.dialogs);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(texts, QStringList{"A spectator ion charge of 99<b><!-- is too large for acitivty corrections!"});
    EXPECT_TRUE(typedAsTyped);
    EXPECT_FALSE(w.Checkboxf->isChecked());
}

TEST_F(AcidTest, PlausibilityCheckAsksOnlyAboutImplausibleConstants)
{
    WindowKaDialog& w = openFor(2);
    struct Case {
        std::vector<Single> ka;
        Double kw;
        int answer;
        QString message; // empty: no dialog
        bool result;
    };
    // Falling constants below 1 and a single 1.0 raise no question; 0.5 then 1.0 asks the below-1
    // question, rising 1e-5 then 1e-3 asks the order question, and a negative Kw gets the
    // positivity message, each answered with the row's answer.
    const std::vector<Case> cases = {
        {{0.1F, 0.01F, 0.001F}, 1e-14, 1, "", false},
        {{1.0F}, 1e-14, 1, "", false},
        {{0.5F, 1.0F}, 1e-14, 1, "Normally Ka are smaller than 1 or log Ka <= 0.", true},
        {{1e-5F, 1e-3F}, 1e-14, 3,
         "Each Ka must be larger than the next one.\nIs " + str(1e-5F) + " > " + str(1e-3F) + "?", false},
        {{1e-5F}, -1e-14, 1, "Equilibrium constants are always greater than zero", true},
    };
    for (const Case& c : cases) {
        fake.dialogs.choices.clear();
        fake.dialogs.choiceAnswers = {c.answer};
        // Unused slots up to six are zeroed, so constants from an earlier row cannot linger.
        for (Integer j = 1; j <= 6; ++j)
            Ka(j, 1) = j <= static_cast<Integer>(c.ka.size()) ? c.ka[j - 1] : 0.0F;
        nK(1) = static_cast<Integer>(c.ka.size());
        Kw(1) = c.kw;
        EXPECT_EQ(w.CheckInput(), c.result) << c.message.toStdString();
        EXPECT_EQ(fake.dialogs.choices, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(AcidTest, FaceDrawsRowLabelsKeyAndName)
{
    WindowKaDialog& w = openFor(10);
    // RecordingGraphics keeps every text drawn, so the face can be searched by text and by
    // position.
    RecordingGraphics g(370, 510);
    g.setTextSize(13);
    w.drawFace(g);
    const QString drawn = g.allText();
    EXPECT_TRUE(drawn.contains("LogKa1")) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains("LogKw"));
    EXPECT_TRUE(drawn.contains("PlotK"));
    EXPECT_TRUE(drawn.contains("NH4Cl:1,-1")) << "the two-charge key, numbers plain";
    EXPECT_EQ(g.textSize(), 13) << "the text size is restored";

    Kalog(1) = 0;
    name(0) = "CH3COOH";
    nameleft(0) = 4;
    g.clear();
    w.drawFace(g);
    EXPECT_FALSE(g.allText().contains("Log"));
    // The name stands at the bottom edge under the example buttons.
    bool nameAtBottom = false;
    for (const DrawOp& op : g.texts())
        if (op.text == "C" && op.x == 4 && op.y > 490)
            nameAtBottom = true;
    EXPECT_TRUE(nameAtBottom);
    EXPECT_FALSE(w.Label9->isHidden()) << "titration against the fraction titrated";

    // Plot type 7 with corrections: the composed caption replaces the label.
    WindowKaDialog& a = openFor(7);
    // iDavies(1) is set after opening, so it is the refresh that hides StaticText13 and lets the
    // face draw the composed caption.
    iDavies(1) = 1;
    a.refresh();
    EXPECT_TRUE(a.StaticText13->isHidden());
    g.clear();
    a.drawFace(g);
    EXPECT_TRUE(g.allText().contains("Chosen " + symbol_minus + "log[H+]"));
    EXPECT_TRUE(g.allText().contains("NH4Cl:1")) << "the one-charge key";
}
