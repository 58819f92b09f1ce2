// The metal-ligand window: its form and opening by plot type, store and
// retrieve, the K/log K and pL/[L] switches, the activity check, the plot
// style pair, the series navigator, clear and the painted face.
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "kffixture.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"

using namespace Module1;

TEST_F(KfTest, NewFormShowsItsTwentyTwoControls)
{
    // Only constructed, so none of openFor's setup has run; the checks below are the defaults the
    // form starts with.
    WindowKfDialog w; // constructed, never opened
    // Eleven named controls plus five example buttons and six constant fields make the twenty-two.
    // The list is sorted before the comparison, so shownNames must return its names in sorted
    // order for the equality to hold.
    QStringList expected = {"StaticText8",      "CheckboxLogK",    "Checkboxf",      "StaticText11",
                            "EditField10",      "PushButton1",     "PushButton4",    "LabelEnter",
                            "BevelButtonClear", "BevelButtonHelp", "BevelButtonKeep"};
    for (int i = 1; i <= 5; ++i)
        expected << QStringLiteral("BevelButtonExample%1").arg(i);
    for (int i = 0; i < 6; ++i)
        expected << QStringLiteral("EditField2(%1)").arg(i);
    expected.sort();
    EXPECT_EQ(shownNames(w), expected);
    EXPECT_EQ(w.size(), QSize(370, 530));
    EXPECT_EQ(w.windowTitle(), "Metal Ligand Formation Constants");
    EXPECT_EQ(w.EditField9->text(), "1");
    EXPECT_EQ(w.EditField10->text(), "1");
    for (QLineEdit* e : {w.EditField14, w.EditField15, w.EditField16})
        EXPECT_EQ(e->text(), "0");
    EXPECT_EQ(w.StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 14.000");
    EXPECT_EQ(w.StaticText19->text(), "Chosen ionic\nstrength");
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    EXPECT_EQ(w.RadioButton1[1]->parentWidget(), w.GroupBox1);
    EXPECT_EQ(w.PushButton3->parentWidget(), w.GroupBox2);
    // EditField2[5] is checked against its parent's coordinates. RadioButton1[1] sits inside
    // GroupBox1, so it is mapped to the window before it is compared.
    EXPECT_EQ(w.EditField2[5]->geometry(), QRect(70, 208, 80, 22));
    EXPECT_EQ(w.RadioButton1[1]->mapTo(&w, QPoint(0, 0)), QPoint(120, 443));
    EXPECT_TRUE(w.PushButton4->isDefault());
    EXPECT_FALSE(w.StaticText15->isEnabled());
    EXPECT_FALSE(windowKfisopen) << "constructing is not opening";
}

TEST_F(KfTest, TabOrderFollowsTheForm)
{
    WindowKfDialog w;
    // Every text field shown, then Tab from each goes to the next.
    QList<QLineEdit*> order = {w.EditField1, w.EditField8, w.EditField13, w.EditField12};
    // The six constant fields come in index order between EditField12 and EditField9.
    for (QLineEdit* e : w.EditField2)
        order << e;
    order << w.EditField9 << w.EditField10 << w.EditField14 << w.EditField15 << w.EditField16;
    // Each field is shown first because tabFrom skips hidden widgets, and a field the form starts
    // hidden would otherwise break the chain.
    for (QLineEdit* e : order)
        e->show();
    // The next control that Tab gives the focus to.
    auto tabFrom = [](QWidget* w) {
        // Walks the focus chain until it comes back to w and takes the first widget that accepts
        // Tab and is not hidden. If there is none, it returns w itself.
        for (QWidget* n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
            if ((n->focusPolicy() & Qt::TabFocus) != 0 && !n->isHidden())
                return n;
        return w;
    };
    // The modulo wraps the last field back to EditField1, so the chain must be a closed cycle over
    // exactly these fields.
    for (int k = 0; k < order.size(); ++k)
        EXPECT_EQ(tabFrom(order[k]), order[(k + 1) % order.size()]) << order[k]->objectName().toStdString();
}

TEST_F(KfTest, OpeningConfiguresByPlotType)
{
    struct Case {
        Integer type;
        const char* caption1;  // StaticText1
        const char* caption9;  // StaticText9
        const char* caption11; // StaticText11
        // Which controls each type shows: metal is EditField1, ligand is EditField8, fraction is
        // EditField9 with PushButton6, chosen is EditField13 with CheckboxpL, style is GroupBox1,
        // table is PushButton7, and mL is CheckboxmL.
        bool metal, ligand, fraction, chosen, style, table, mL;
    };
    const Case cases[] = {
        {11, "Total metal, mol/L", "Ligand titrant, mol/L", "Other formation function", false, false, false, false,
         false, false, false},
        {12, "Total metal, mol/L", "Ligand titrant, mol/L", "Other formation function", true, false, false, false,
         false, false, false},
        {13, "Initial metal, mol/L", "Ligand titrant, mol/L", "Buffer formation function", true, true, true, false,
         false, false, true},
        {14, "Initial metal, mol/L", "Ligand titrant, mol/L", "Buffer formation function", true, true, true, false,
         false, false, true},
        {19, "Titrant and analyte\nwill have same mol/L\n(see key on plot)", "Ligand titrant, mol/L",
         "Buffer formation function", false, false, true, false, false, false, true},
        {16, "Total metal, mol/L", "Total ligand, mol/L", "Buffer formation function", true, true, true, false, true,
         false, false},
        {17, "Total metal, mol/L", "Ligand titrant, mol/L", "Buffer formation function", false, false, true, true, true,
         true, false},
        {18, "Total metal, mol/L", "Ligand titrant, mol/L", "Buffer formation function", true, false, true, true, true,
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        dlc(1) = c.type % 2 == 0 ? 1 : -1;
        WindowKfDialog& w = openFor(c.type);
        EXPECT_TRUE(windowKfisopen);
        EXPECT_EQ(itype, c.type);
        EXPECT_EQ(w.StaticText1->text(), QString::fromLatin1(c.caption1));
        EXPECT_EQ(w.StaticText9->text(), QString::fromLatin1(c.caption9));
        EXPECT_EQ(w.StaticText11->text(), QString::fromLatin1(c.caption11));
        EXPECT_EQ(!w.EditField1->isHidden(), c.metal);
        EXPECT_EQ(!w.EditField8->isHidden(), c.ligand);
        EXPECT_EQ(!w.EditField9->isHidden(), c.fraction);
        EXPECT_EQ(!w.PushButton6->isHidden(), c.fraction);
        // StaticText1 shows with the metal field, and also for type 19, whose caption replaces the
        // hidden metal field.
        EXPECT_EQ(!w.StaticText1->isHidden(), c.metal || c.type == 19);
        EXPECT_EQ(!w.EditField13->isHidden(), c.chosen);
        EXPECT_EQ(!w.CheckboxpL->isHidden(), c.chosen);
        EXPECT_EQ(!w.GroupBox1->isHidden(), c.style);
        EXPECT_EQ(!w.PushButton7->isHidden(), c.table);
        EXPECT_EQ(!w.CheckboxmL->isHidden(), c.mL);
        EXPECT_FALSE(w.PushButton5->isHidden()) << "the other ligand's Calc in every type";
        EXPECT_EQ(w.RadioButton1[1]->isChecked(), dlc(1) == 1);
        EXPECT_TRUE(doprocess);
    }
}

TEST_F(KfTest, OpeningPlacesTitlesAndReplacesANanPh)
{
    const QRect main = shell::mainFrame();
    const QRect display = QGuiApplication::screens().first()->geometry();
    name(0) = "NH4+";
    name(1) = "Cu+2 with NH3";
    name(5) = "glycine";
    Kftext(0, 1) = "Cu+2 with NH3";
    Kftext(9, 1) = "0.5";
    Kftext(10, 1) = "2";
    Kftext(11, 1) = "NAN";
    mytitle(1) = "an edited title";
    aN(1) = 0.5F;
    F0prime(1) = 2;
    WindowKfDialog& w = openFor(13);
    // The window is placed at the main frame's right edge but pulled back so its 370 pixels stay
    // on the first screen. On a 1920-wide display with the frame ending at 1800, the left edge is
    // min(1800, 1550) = 1550.
    EXPECT_EQ(w.geometry().left(), std::min(main.x() + main.width(), display.x() + display.width() - 370));
    EXPECT_EQ(w.geometry().top(), main.y());
    EXPECT_EQ(mytitle(1), "Cu+2 with NH3, NH4+ titrant protonation, glycine buffer complexation");
    // The "NAN" pH text is replaced by 14.000, the same pH the fraction caption quotes.
    EXPECT_EQ(Kftext(11, 1).left(6), "14.000");
    EXPECT_EQ(w.StaticText10->text(), "Fraction of free ligand fully deprotonated at pH 14.000");

    // Both exactly 1: the name alone.
    aN(1) = 1;
    F0prime(1) = 1;
    Kftext(9, 1) = "1";
    Kftext(10, 1) = "1";
    openFor(11);
    EXPECT_EQ(mytitle(1), "Cu+2 with NH3");
}

TEST_F(KfTest, StoreThenRetrieveGivesBackEveryField)
{
    WindowKfDialog& w = openFor(13);
    w.CheckboxLogK->setChecked(true);
    // With log K on, "8.6" stores 10^8.6, "" stores 0, and "x" stores 10^0 = 1. Row 4 is the last
    // positive row, so nK is 4 even though row 2 is empty.
    const QStringList constants = {"8.6", "", "5.1", "x", "", ""};
    for (int i = 0; i < 6; ++i)
        w.EditField2[i]->setText(constants[i]);
    w.EditField1->setText("0.25");
    // ".1 mol" is stored as 0.1, so only the leading number is read. Retrieve still gives back the
    // typed text.
    w.EditField8->setText(".1 mol");
    w.EditField9->setText("0.5");
    w.EditField10->setText("2.5");
    w.EditField12->setText("25");
    // L(1) becomes 0.001 = 10^-3, so the chosen field is read as pL after opening type 13.
    w.EditField13->setText("3");
    w.EditField14->setText("2.7");
    // A metal charge of 2.7 is stored as 2, truncated toward zero.
    w.EditField15->setText("-1");
    w.EditField16->setText("0.10");
    name(1) = "Ni+2 with NH3";
    nameleft(1) = 77;
    // Store writes Kftext(11, 1) from H(1) as its pH to three decimals: -log10(1e-9) is "9.000".
    H(1) = 1e-9;
    w.store(1);

    EXPECT_EQ(Kflog(1), 1);
    EXPECT_DOUBLE_EQ(Kf(1, 1), std::pow(10.0, 8.6));
    EXPECT_EQ(Kf(2, 1), 0.0) << "an empty row is no constant";
    EXPECT_EQ(Kf(4, 1), 1.0) << "a log text without a number reads as 10^0";
    EXPECT_EQ(nK(1), 4) << "the last positive row counts";
    EXPECT_EQ(CM(1), 0.25F);
    EXPECT_EQ(CL(1), 0.1F);
    EXPECT_EQ(aN(1), 0.5F);
    EXPECT_EQ(F0prime(1), 2.5);
    EXPECT_EQ(mL(1), 25.0F);
    EXPECT_FLOAT_EQ(L(1), 0.001F);
    EXPECT_EQ(chargeM(1), 2) << "truncated toward zero";
    EXPECT_EQ(chargeL(1), -1);
    EXPECT_EQ(ionicstrength(1), 0.1F);
    EXPECT_EQ(Kftext(11, 1), "9.000") << "the pH of H(no)";
    EXPECT_EQ(Kftext(16, 1), "77");

    // Every field and the name are overwritten first, so what retrieve shows can only come from
    // the stored series.
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        e->setText("junk");
    name(1) = "other";
    nameleft(1) = 0;
    // With iDavies(1) set to 1, retrieve must check Checkboxf and show EditField16.
    iDavies(1) = 1;
    w.retrieve(1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.EditField2[i]->text(), constants[i]);
    EXPECT_EQ(w.EditField1->text(), "0.25");
    EXPECT_EQ(w.EditField8->text(), ".1 mol");
    EXPECT_EQ(w.EditField9->text(), "0.5");
    EXPECT_EQ(w.EditField10->text(), "2.5");
    EXPECT_EQ(w.EditField12->text(), "25");
    EXPECT_EQ(w.EditField13->text(), "3");
    EXPECT_EQ(w.EditField14->text(), "2.7");
    EXPECT_EQ(w.EditField15->text(), "-1");
    // Unlike the other fields, EditField16 is written from the stored number 0.1, so the typed
    // "0.10" comes back as "0.1".
    EXPECT_EQ(w.EditField16->text(), "0.1") << "the stored number, not the typed text";
    EXPECT_EQ(name(1), "Ni+2 with NH3");
    EXPECT_EQ(nameleft(1), 77);
    EXPECT_TRUE(w.Checkboxf->isChecked());
    EXPECT_FALSE(w.EditField16->isHidden());
    EXPECT_TRUE(doprocess);

    // An empty chosen field keeps the previous [L].
    w.EditField13->setText(QString());
    w.store(1);
    EXPECT_FLOAT_EQ(L(1), 0.001F);
}

TEST_F(KfTest, LogKAndPlSwitchesChangeHowTextsAreRead)
{
    WindowKfDialog& w = openFor(17);
    w.EditField2[0]->setText("5");
    w.EditField13->setText("0.001");
    // Unchecking pL at once rereads EditField13 as mol/L, giving L 0.001 and pLog 0. The same
    // toggle sets cursor_pos, here to "3".
    w.CheckboxpL->setChecked(false);
    EXPECT_EQ(pLog(1), 0);
    EXPECT_FLOAT_EQ(L(1), 0.001F) << "[L] typed in mol/L";
    EXPECT_EQ(cursor_pos, "3");
    // The log switch changes the caption and how the texts are read, never the texts. "5" gives Kf
    // 5 with log K off and 1e5 with it back on.
    w.CheckboxLogK->setChecked(false);
    EXPECT_EQ(Kflog(1), 0);
    EXPECT_EQ(w.StaticText8->text(), "K values (may use E notation, leave blank if no value)");
    EXPECT_EQ(w.EditField2[0]->text(), "5") << "no conversion of the typed text";
    EXPECT_EQ(Kf(1, 1), 5.0);
    w.CheckboxLogK->setChecked(true);
    EXPECT_EQ(w.StaticText8->text(), "Log K values (leave blank if no value)");
    EXPECT_EQ(Kf(1, 1), 1e5);

    w.EditField13->setText("3");
    // With pL on, the same "3" reads as 10^-3 mol/L, and the field text is not converted.
    w.CheckboxpL->setChecked(true);
    EXPECT_FLOAT_EQ(L(1), 0.001F) << "pL 3";
    EXPECT_EQ(w.EditField13->text(), "3");

    // The caption above the chosen field follows both switches.
    struct Case {
        Integer corrected, pLform;
        const char* caption;
    };
    // Only pLog 1 gives a logarithmic caption: "-log[L]" when corrected, "pL" when not. pLog 0
    // gives "[L]" either way.
    for (const Case& c :
         {Case{1, 1, "Chosen -log[L]"}, Case{1, 0, "Chosen [L]"}, Case{0, 1, "Chosen pL"}, Case{0, 0, "Chosen [L]"}}) {
        iDavies(1) = c.corrected;
        pLog(1) = c.pLform;
        w.refresh();
        EXPECT_EQ(w.StaticText14->text(), QString::fromLatin1(c.caption));
    }

    // While the program fills the form the switches record, no recompute.
    pLog(1) = 1;
    iDavies(1) = 0;
    cursor_pos = "before";
    doprocess = false;
    w.CheckboxpL->setChecked(false);
    w.CheckboxLogK->setChecked(false);
    doprocess = true;
    EXPECT_EQ(pLog(1), 0);
    EXPECT_EQ(Kflog(1), 0);
    EXPECT_EQ(cursor_pos, "before");
}

TEST_F(KfTest, ChargesTooLargeForActivityCorrectionsAreReported)
{
    WindowKfDialog& w = openFor(11);
    struct Case {
        const char* metal;
        const char* ligand;
        const char* message; // empty: corrections turn on
    };
    // Metal 12 and ligand -11 are refused, while 10, 10.9 and -10 pass. The checks stop at the
    // first refused charge, which is why the first case names only the metal.
    const Case cases[] = {
        {"12", "-11", "A metal charge of 12  is too large for acitivity corrections!"},
        {"2", "-11", "A ligand charge of -11 is too large for activity corrections!"},
        {"10", "0", ""},
        {"0", "-10", ""},
        {"10.9", "0", ""},
        // A charge typed with thousands of characters after it is quoted
        // at most a line long, its start and end kept; the message's own
        // words, on lines of their own where a line would be too long,
        // are all there.
        {"2", nullptr,
         "A ligand charge of\n77xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\nis too large for activity corrections!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metal);
        // Each case starts with the switch off, the form set to match by wDavies(1), and an empty
        // message list.
        iDavies(1) = 0;
        w.wDavies(1);
        fake.dialogs.messages.clear();
        w.EditField14->setText(QString::fromLatin1(c.metal));
        // In the nullptr case the ligand text is "77" followed by 2000 x's. The message quotes it
        // cut to its start, an ellipsis and its end.
        w.EditField15->setText(c.ligand != nullptr ? QString::fromLatin1(c.ligand)
                                                   : QStringLiteral("77") + QString(2000, u'x'));
        // Checking the box runs the charge check. A refused charge leaves iDavies 0, unchecks the
        // box again and keeps EditField16 hidden.
        w.Checkboxf->setChecked(true);
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(fake.dialogs.messages, message.isEmpty() ? QStringList() : QStringList{message});
        EXPECT_EQ(iDavies(1), message.isEmpty() ? 1 : 0);
        EXPECT_EQ(w.Checkboxf->isChecked(), message.isEmpty());
        EXPECT_EQ(w.EditField16->isHidden(), !message.isEmpty());
    }
}

TEST_F(KfTest, ActivityFieldsFollowTheSeriesSwitch)
{
    WindowKfDialog& w = openFor(15);
    // wDavies(1) sets Checkboxf from iDavies(1) and shows or hides all seven activity controls
    // together. It leaves doprocess true even when called with it false.
    for (Integer on : {1, 0}) {
        iDavies(1) = on;
        doprocess = false;
        w.wDavies(1);
        EXPECT_TRUE(doprocess);
        EXPECT_EQ(w.Checkboxf->isChecked(), on == 1);
        for (QWidget* c : {static_cast<QWidget*>(w.StaticText17), static_cast<QWidget*>(w.StaticText18),
                           static_cast<QWidget*>(w.Label8), static_cast<QWidget*>(w.StaticText19),
                           static_cast<QWidget*>(w.EditField14), static_cast<QWidget*>(w.EditField15),
                           static_cast<QWidget*>(w.EditField16)})
            EXPECT_EQ(c->isHidden(), on == 0) << c->objectName().toStdString();
    }
    // The ligand solve shares one ionic strength and switch over the series.
    no = 2;
    ionicstrength(2) = 0.5F;
    w.EditField16->setText("0.1");
    iDavies(1) = 1;
    w.wDavies(1);
    w.store(1);
    EXPECT_EQ(ionicstrength(2), 0.1F);
    EXPECT_EQ(iDavies(2), 1);
}

TEST_F(KfTest, PlotStylePairSwitchesWithinTheSolvePairs)
{
    dlc(1) = 1;
    WindowKfDialog& w = openFor(18);
    ASSERT_FALSE(w.EditField1->isHidden());
    iscale = 1;
    // In type 18, the first radio button moves to type 17, sets dlc(1) to -1 and iscale to 0, and
    // hides the total metal. The second button returns to 18 and shows it again.
    w.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 17);
    EXPECT_EQ(dlc(1), -1);
    EXPECT_EQ(iscale, 0);
    EXPECT_TRUE(w.EditField1->isHidden());
    w.RadioButton1[1]->setChecked(true);
    EXPECT_EQ(itype, 18);
    EXPECT_FALSE(w.EditField1->isHidden());

    // The style is that of the last series, whichever is edited.
    WindowKfDialog& s = openFor(16);
    // While series 2 of 3 is edited, the style choice is written to dlc(3) and dlc(2) stays 0.
    // Type 16 becomes 15.
    no = 3;
    no2 = 2;
    s.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 15);
    EXPECT_EQ(dlc(3), -1);
    EXPECT_EQ(dlc(2), 0);
    EXPECT_FALSE(s.EditField1->isHidden()) << "15 and 16 keep the total metal";
}

TEST_F(KfTest, NavigatorStepsThroughTheSeries)
{
    WindowKfDialog& w = openFor(12);
    // Series 2 and 3 are prepared directly in Kftext row 1. Kflog(2) = 0 makes series 2 read as K.
    Kftext(1, 2) = "0.2";
    Kftext(1, 3) = "0.3";
    Kflog(2) = 0;
    no = 3;
    io = 1;
    w.EditField1->setText("0.1");
    w.refresh();
    // At series 1 of 3, the back button is hidden and the forward button is shown.
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 1 of 3");
    EXPECT_TRUE(w.PushButton2->isHidden());
    EXPECT_FALSE(w.PushButton3->isHidden());

    // The forward button stores the series on screen, here putting "0.1" into Kftext(1, 1), before
    // it loads series no2.
    w.PushButton3->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(Kftext(1, 1), "0.1") << "the series left is stored";
    EXPECT_EQ(w.EditField1->text(), "0.2");
    EXPECT_FALSE(w.CheckboxLogK->isChecked()) << "series 2 typed as K";
    EXPECT_FALSE(w.PushButton2->isHidden());
    EXPECT_FALSE(w.PushButton3->isHidden());
    // From series 2, the first click reaches 3 and the second stays there. The forward button
    // hides at the last series.
    w.PushButton3->click();
    w.PushButton3->click();
    EXPECT_EQ(no2, 3) << "> at the last series stays";
    EXPECT_TRUE(w.PushButton3->isHidden());
    w.PushButton2->click();
    EXPECT_EQ(no2, 2);

    // GroupBox2 hides whenever io is 0 or the type is 19, whatever the series count.
    io = 0;
    w.refresh();
    EXPECT_TRUE(w.GroupBox2->isHidden()) << "no overlay mode";
    io = 1;
    itype = 19;
    w.refresh();
    EXPECT_TRUE(w.GroupBox2->isHidden()) << "the stacked titration";
}

TEST_F(KfTest, ClearEmptiesTheFormAndKeepsTheSwitches)
{
    WindowKfDialog& w = openFor(13);
    // Example 2 fills the form first, including a metal charge of +2 that Clear must keep.
    w.BevelButtonExample2->click();
    name(0) = "NH4+";
    name(5) = "glycine";
    w.Checkboxf->setChecked(true);
    aN(1) = 0.5F; // as the last Apply stored it
    F0prime(1) = 3;
    // Clear empties the constants and concentrations, sets EditField9 and EditField10 back to 1,
    // keeps the charges and the activity box, and applies. So aN returns to 1 and the title and
    // name are empty.
    w.BevelButtonClear->click();
    for (QLineEdit* e : w.EditField2)
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(w.EditField1->text().isEmpty());
    EXPECT_TRUE(w.EditField8->text().isEmpty());
    EXPECT_EQ(w.EditField9->text(), "1") << "the acid window is closed";
    EXPECT_EQ(w.EditField10->text(), "1");
    EXPECT_EQ(w.EditField14->text(), "+2") << "charges stay";
    EXPECT_TRUE(w.Checkboxf->isChecked());
    EXPECT_EQ(name(1), "");
    EXPECT_EQ(mytitle(1), "") << "the cleared form: no name, fraction and function 1";
    EXPECT_EQ(aN(1), 1.0F) << "Apply stored the form";
    // Label4 and Label5 flag the emptied shown fields as required. In type 11 EditField1 is
    // hidden, so Label4 stays hidden.
    EXPECT_FALSE(w.Label4->isHidden()) << "no total metal: mol/L required";
    EXPECT_FALSE(w.Label5->isHidden());

    WindowKfDialog& d = openFor(11);
    // F0prime 3 left from before does not reach the title, because Clear stores the form's
    // function of 1 first.
    F0prime(1) = 3;
    d.BevelButtonClear->click();
    EXPECT_EQ(mytitle(1), "");
    EXPECT_TRUE(d.Label4->isHidden()) << "a hidden field flags nothing";
}

TEST_F(KfTest, FaceDrawsRowLabelsAndTheName)
{
    WindowKfDialog& w = openFor(13);
    RecordingGraphics g(370, 530);
    g.setTextSize(13.5);
    // With log K on, rows are labelled LogKf1 to LogKf6 and there is no seventh. An empty name
    // leaves the text size at 13.5.
    w.drawFace(g);
    EXPECT_TRUE(g.allText().contains("LogKf1"));
    EXPECT_TRUE(g.allText().contains("LogKf6"));
    EXPECT_FALSE(g.allText().contains("Kf7"));
    EXPECT_EQ(g.textSize(), 13.5) << "an empty name leaves the size alone";

    // With log K off, the labels lose "Log". The name is drawn from x 4 near the bottom (y over
    // 510) at size 11, and afterwards the size comes back as 13, not 13.5.
    Kflog(1) = 0;
    name(1) = "Cu+2 with NH3";
    nameleft(1) = 4;
    g.clear();
    w.drawFace(g);
    EXPECT_FALSE(g.allText().contains("Log"));
    EXPECT_EQ(g.textSize(), 13) << "restored as its whole value";
    bool nameAtBottom = false;
    for (const DrawOp& op : g.texts())
        if (op.text == "C" && op.x == 4 && op.y > 510 && op.textSize == 11)
            nameAtBottom = true;
    EXPECT_TRUE(nameAtBottom);

    // With imL 0, Label10 shows. Checking CheckboxmL hides it and shows EditField12.
    imL = 0;
    w.refresh();
    EXPECT_FALSE(w.Label10->isHidden()) << "against the fraction titrated";
    w.CheckboxmL->setChecked(true);
    w.refresh();
    EXPECT_TRUE(w.Label10->isHidden());
    EXPECT_FALSE(w.EditField12->isHidden());
}

TEST_F(KfTest, CloseLeavesThePartnersOpen)
{
    WindowKfDialog& w = openFor(13);
    // PushButton6 opens the acid window. PushButton1 then closes only this one.
    w.PushButton6->click();
    ASSERT_TRUE(windowKaisopen);
    w.PushButton1->click();
    EXPECT_FALSE(windowKfisopen);
    EXPECT_TRUE(windowKaisopen);
    // A closed window is neither written nor reopened by the acid window.
    WindowKa().EditField13->setText("0.3");
    WindowKa().PushButton4->click();
    EXPECT_FALSE(windowKfisopen);
}

// The composed title follows the inputs at every Apply: the buffer part
// goes when the other formation function is back at 1; a title typed in
// the title editor stays.
TEST_F(KfTest, ComposedTitleFollowsTheOtherFormationFunction)
{
    name(1) = "Cu+2 with NH3";
    name(5) = "glycine";
    Kftext(0, 1) = "Cu+2 with NH3";
    F0prime(1) = 2;
    // The fraction is set to 1 and the function to 2, so only the buffer part is appended at
    // Apply. Setting the function back to 1 removes it.
    WindowKfDialog& w = openFor(13);
    w.EditField9->setText("1");
    w.EditField10->setText("2");
    w.PushButton4->click();
    EXPECT_EQ(mytitle(1), "Cu+2 with NH3, glycine buffer complexation");
    w.EditField10->setText("1");
    w.PushButton4->click();
    EXPECT_EQ(mytitle(1), "Cu+2 with NH3");

    mytitle(1) = "my own title";
    // A title that differs from the composed one is left untouched even when the inputs would
    // change the composed title.
    w.EditField10->setText("2");
    w.PushButton4->click();
    EXPECT_EQ(mytitle(1), "my own title");
}
