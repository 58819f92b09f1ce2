// The other-ligand window: its form, opening by plot type and placement,
// Apply handing the formation function and the buffer pH to the partner
// windows (and not handing on a pH that does not exist), its own Log K
// flag, the "f" boxes, clear, the mirrored fields, the examples in both
// Log K states and the painted rows.
#include <cmath>

#include "fractionsfixture.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"

using namespace Module1;

namespace {

// Scans the live top-level widgets instead of trusting a flag, so a window that has been shown
// again without its open flag being set still counts as open.
bool anyOpen(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits(className) && w->isVisible())
            return true;
    return false;
}

// The formation function 1 + sum of beta_i [L]^i from stepwise log K.
double formationFunction(std::initializer_list<double> logK, double ligand)
{
    // The sum starts at 1 for the free metal, and logBeta adds up the stepwise constants into
    // cumulative log beta_i. For {1.99, 1.51} at 0.1 the terms are 10^(1.99-1) = 9.77 and
    // 10^(3.50-2) = 31.62, which gives 42.39.
    double sum = 1, logBeta = 0;
    int i = 0;
    for (double k : logK) {
        logBeta += k;
        ++i;
        // Each term beta_i [L]^i is formed as 10^(log beta_i + i log10 [L]), which stays in log
        // space until the final power.
        sum += std::pow(10.0, logBeta + i * std::log10(ligand));
    }
    return sum;
}

// Adds a helper that reaches the other-ligand window the way a user would, through the
// metal-ligand window.
class BufferKfTest : public FractionsTest {
  protected:
    // The metal-ligand window of a plot type with the other-ligand window
    // opened by its "Calc" button; null while the metal-ligand window is
    // not part of the program.
    WindowBufferKfDialog* openWithKf(Integer plotType)
    {
        // The plot type is set before anything opens, because the windows take their layout from
        // itype when they open.
        itype = plotType;
        SatelliteWindow* kf = openKf();
        // A null result means there is no metal-ligand window, and each caller skips its test on
        // null.
        if (kf == nullptr)
            return nullptr;
        // Per the helper's comment, PushButton5 is the metal-ligand window's Calc button. Clicking
        // it is what opens the other-ligand window here.
        kf->control<QPushButton>("PushButton5")->click();
        // The flag is checked first because calling WindowBufferKf() opens the window itself, as
        // the opening test shows. Calling it unchecked would hide a Calc button that did nothing.
        return windowBufferKfisopen ? &WindowBufferKf() : nullptr;
    }
};

} // namespace

TEST_F(BufferKfTest, FormAsBuiltIsTheBufferForm)
{
    WindowBufferKfDialog w;
    QStringList expected = {"PushButton1",        "StaticText8",     "CheckboxLogK", "StaticText1",
                            "StaticText9",        "StaticText10",    "StaticText13", "BevelButtonClear",
                            "BevelButtonExample", "BevelButtonKeep", "Checkboxf",    "PushButton4",
                            "LabelEnter",         "Label9"};
    // Only the nine constant fields are expected among the shown controls. Fields 10 to 12 exist
    // but start hidden, each holding "0".
    for (int c = 1; c <= 9; ++c)
        expected << QStringLiteral("EditField%1").arg(c);
    expected.sort();
    EXPECT_EQ(shownNames(w), expected);
    EXPECT_EQ(w.size(), QSize(370, 405));
    EXPECT_EQ(w.windowTitle(), "Other Metal Formation Constants");
    EXPECT_EQ(w.StaticText1->text(), "Buffer base form, mol/L");
    EXPECT_EQ(w.StaticText24->text(), "charge on the\nbuffer ligand");
    for (QLineEdit* e : {w.EditField10, w.EditField11, w.EditField12})
        EXPECT_EQ(e->text(), "0");
    EXPECT_FALSE(w.CheckboxLogK->isChecked());
    EXPECT_FALSE(w.Checkboxf->isChecked());
    EXPECT_EQ(w.EditField7->geometry(), QRect(70, 174, 80, 22));
    // The window counts as open only through WindowBufferKf(). Building the dialog alone leaves
    // the flag false.
    EXPECT_FALSE(windowBufferKfisopen) << "constructing is not opening";
}

TEST_F(BufferKfTest, OpeningAdaptsToThePlotType)
{
    struct Case {
        Integer type;
        const char* title;
        const char* baseCaption;
        bool buffer;
    };
    // Plot type 12 is the only non-buffer case. Types 19 and 16 share the buffer caption, but only
    // 19 retitles the window.
    const Case cases[] = {
        {12, "Other Metal Formation Constants", "Other ligand, mol/L", false},
        {19, "Metal and Buffer Equilibria", "Buffer base form, mol/L", true},
        {16, "Other Metal Formation Constants", "Buffer base form, mol/L", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        itype = c.type;
        WindowBufferKfDialog& w = WindowBufferKf();
        EXPECT_TRUE(windowBufferKfisopen);
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.StaticText1->text(), c.baseCaption);
        // These are the acid-form and Ka fields with their labels and the buffer pH text. They are
        // shown exactly when the plot type is a buffer type.
        for (QWidget* b : {static_cast<QWidget*>(w.StaticText10), static_cast<QWidget*>(w.Label9),
                           static_cast<QWidget*>(w.StaticText9), static_cast<QWidget*>(w.EditField2),
                           static_cast<QWidget*>(w.EditField3)})
            EXPECT_EQ(!b->isHidden(), c.buffer) << b->objectName().toStdString();
        if (!c.buffer) {
            EXPECT_EQ(w.StaticText24->text(), "Charge on          other ligand");
        }
        // In every case the Log K box comes up checked.
        EXPECT_TRUE(w.CheckboxLogK->isChecked());
        // Closing between cases makes the next WindowBufferKf() open afresh and adapt again.
        closeAll();
    }
}

TEST_F(BufferKfTest, PlacementAndTheAcidWindowsBufferNote)
{
    const int gap = static_cast<int>(windowgapside);
    itype = 13;
    main->setGeometry(10, 20, 150, 300);
    // The main window spans x 10 to 160, so the new window opens at its right edge, 160, and at
    // its top, 20.
    EXPECT_EQ(WindowBufferKf().frame().topLeft(), QPoint(160, 20));
    closeAll();

    WindowKaDialog& ka = WindowKa();
    ka.setGeometry(500, 60, 370, 510);
    EXPECT_TRUE(ka.Label10->isHidden());
    WindowBufferKfDialog& w = WindowBufferKf();
    // Next to the acid window it opens on the left side, 370 wide plus the gap, at the acid
    // window's top of 60.
    EXPECT_EQ(w.frame().topLeft(), QPoint(500 - 370 - gap, 60));
    EXPECT_FALSE(ka.Label10->isHidden()) << "Solution pH controlled by buffer.";
    w.close();
    // The acid window's buffer note lasts only while this window is open.
    EXPECT_TRUE(ka.Label10->isHidden());
    // Clamped at the screen's left edge it stands over the acid window's
    // fields: it opens there, the window the user works in now, and the
    // acid window goes off it.
    ka.setGeometry(300, 60, 370, 510);
    // 300 - 370 - gap is negative, so the window is clamped to x 0 and lands over the acid window.
    EXPECT_EQ(WindowBufferKf().frame().topLeft(), QPoint(0, 60));
    EXPECT_FALSE(hidesAField(WindowBufferKf(), ka));
    closeAll();

    SatelliteWindow* kf = openKf();
    if (kf == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    kf->setGeometry(700, 90, 370, 530);
    // When the metal-ligand window is open, this window is placed against that window's left edge
    // instead.
    EXPECT_EQ(WindowBufferKf().frame().topLeft(), QPoint(700 - 370 - gap, 90));
}

// The Co(II)-ammonia example: NH4+/NH3 1:1 fixes pH = pKa = 9.244, and the
// formation function at [NH3] = 0.1 follows from the stepwise constants.
TEST_F(BufferKfTest, ApplyHandsTheFormationFunctionAndBufferpHOn)
{
    WindowBufferKfDialog* w = openWithKf(13);
    if (w == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    WindowKaDialog& ka = WindowKa();
    SatelliteWindow* kf = openKf();
    w->BevelButtonExample->click();
    // The expected value is the Co(II)-NH3 formation function computed independently from the six
    // stepwise constants at [NH3] = 0.1.
    const double F0 = formationFunction({1.99, 1.51, 0.93, 0.64, 0.06, -0.74}, 0.1);
    // The label prefix is cut off so that val reads just the number. The 1e-6 tolerance is
    // relative to F0.
    EXPECT_NEAR(val(w->StaticText13->text().mid(QString("Buffer formation function = ").size())), F0, 1e-6 * F0);
    EXPECT_EQ(w->StaticText10->text(), "Buffer pH = 9.244");
    // Apply writes the buffer pH into the acid window's pH field, as well as into this window's
    // label.
    EXPECT_EQ(ka.EditField11->text(), "9.244");
    EXPECT_NEAR(F0prime(1), F0, 1e-6 * F0);
    EXPECT_NEAR(val(kf->controlText("EditField10")), F0, 1e-6 * F0);
    EXPECT_EQ(kf->controlText("StaticText10"), "Fraction of free ligand fully deprotonated at pH 9.244");
    // The stored hydrogen ion concentration for series 1 is 10^-pH at the buffer pH.
    EXPECT_NEAR(H(1), std::pow(10.0, -9.244), 1e-14);
    EXPECT_EQ(name(5), "Co+2 with NH3");
}

// Without an acid form, a base form or a Ka the buffer fixes no pH: the pH
// the user chose in the acid window stays, and so does the label quoting it.
TEST_F(BufferKfTest, NoBufferpHLeavesTheChosenpH)
{
    WindowBufferKfDialog* w = openWithKf(14);
    if (w == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    WindowKaDialog& ka = WindowKa();
    SatelliteWindow* kf = openKf();
    // A Ka is given, so each case below fails only for want of an acid or base concentration.
    w->EditField3->setText("-9.244");
    struct Case {
        const char *base, *acid;
    };
    // The three cases are a base form with no acid form, a zero base form with an acid form, and
    // both fields empty.
    for (const Case c : {Case{"0.1", ""}, Case{"0", "0.1"}, Case{"", ""}}) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.base, c.acid).toStdString());
        // The pH is chosen and applied again in every round, so the label saved just below
        // reflects that choice.
        ka.EditField11->setText("7.5");
        ka.PushButton4->click();
        const QString label = kf->controlText("StaticText10");
        w->EditField1->setText(c.base);
        w->EditField2->setText(c.acid);
        w->PushButton4->click();
        EXPECT_EQ(ka.EditField11->text(), "7.5");
        EXPECT_EQ(kf->controlText("StaticText10"), label);
        EXPECT_EQ(w->StaticText10->text(), "Buffer pH = none");
        // H(1) still follows the chosen pH of 7.5, not any buffer pH.
        EXPECT_NEAR(H(1), std::pow(10.0, -7.5), 1e-15);
    }
}

TEST_F(BufferKfTest, OwnLogKFlagApartFromTheMetalLigandWindow)
{
    WindowBufferKfDialog* w = openWithKf(11);
    if (w == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    SatelliteWindow* kf = openKf();
    auto* kfLogK = kf->control<QCheckBox>("CheckboxLogK");
    // Turning off the metal-ligand window's Log K box clears Kflog(1), but not this window's own
    // flag.
    kfLogK->setChecked(false);
    ASSERT_EQ(Kflog(1), 0);
    w->EditField1->setText("0.1");
    w->EditField4->setText("2");
    w->PushButton4->click();
    // This window's box is still checked, so the "2" is read as log K and stored as 10^2.
    EXPECT_DOUBLE_EQ(Kf(1, 0), 100.0) << "this window's box is still on";

    // Unchecking the box recomputes Kf at once with no Apply, storing the typed 2 as a plain K.
    w->CheckboxLogK->setChecked(false);
    EXPECT_EQ(Kfblog(1), 0);
    EXPECT_EQ(Kflog(1), 0);
    EXPECT_EQ(w->EditField4->text(), "2") << "the typed digits stay";
    EXPECT_EQ(w->StaticText8->text(), "K values (may use E notation, leave blank if no value)");
    EXPECT_DOUBLE_EQ(Kf(1, 0), 2.0);

    kfLogK->setChecked(true);
    w->PushButton4->click();
    EXPECT_EQ(Kflog(1), 1);
    // Kflog follows the metal-ligand window's box, but Kf(1,0) is still read under this window's
    // unchecked box.
    EXPECT_DOUBLE_EQ(Kf(1, 0), 2.0) << "the other window's box reads nothing here";
}

// The "f" boxes: set together while the metal-ligand window is open; a
// closed metal-ligand window is neither written nor opened again.
TEST_F(BufferKfTest, ActivityBoxesAndAClosedMetalLigandWindow)
{
    WindowBufferKfDialog* w = openWithKf(13);
    if (w == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    SatelliteWindow* kf = openKf();
    // Checking f turns on the Davies correction for series 1. It also shows the charge and
    // ionic-strength fields and ticks the matching box in the metal-ligand window.
    w->Checkboxf->setChecked(true);
    EXPECT_EQ(iDavies(1), 1);
    for (QWidget* shown : {static_cast<QWidget*>(w->EditField10), static_cast<QWidget*>(w->EditField12),
                           static_cast<QWidget*>(w->StaticText24), static_cast<QWidget*>(w->Label8)})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_TRUE(kf->control<QCheckBox>("Checkboxf")->isChecked());

    kf->close();
    ASSERT_FALSE(windowKfisopen);
    // wDavies is called with the correction both on and off while the metal-ligand window is
    // closed. An apply from the acid window follows.
    w->wDavies(1);
    iDavies(1) = 0;
    w->wDavies(1);
    WindowKa().PushButton4->click();
    EXPECT_FALSE(windowKfisopen);
    // The widget scan backs up the flag, catching a reopening that bypassed windowKfisopen.
    EXPECT_FALSE(anyOpen("WindowKfDialog"));
    // With iDavies(1) back at 0, the charge field is hidden again.
    EXPECT_TRUE(w->EditField10->isHidden());
}

// Both data sets in both Log K states give the same constants, and so the
// same buffer pH.
TEST_F(BufferKfTest, ExamplesInBothLogKStates)
{
    struct Case {
        Integer type;
        bool logK;
        std::vector<const char*> fields; // EditField1 .. EditField12
        const char* pH;
    };
    // Each data set appears as log K and as plain K. For example, 5.70e-10 is 10^-9.244 and 98 is
    // 10^1.99 rounded. Types 11 and 16 lack a base form, an acid form or a Ka, so they give no
    // buffer pH.
    const Case cases[] = {
        {13,
         true,
         {"0.1", "0.1", "-9.244", "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74", "+2", "0", "0.1"},
         "9.244"},
        {13, false, {"0.1", "0.1", "5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18", "+2", "0", "0.1"}, "9.244"},
        {11, true, {"0.1", "", "", "0.4", "", "", "", "", "", "+2", "-1", "0.1"}, nullptr},
        {11, false, {"0.1", "", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1"}, nullptr},
        {16, false, {"0.1", "0.1", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.logK ? " log K" : " K"));
        itype = c.type;
        // Kfblog is set before opening because opening copies it into the Log K box, as the next
        // assertion checks.
        Kfblog(1) = c.logK ? 1 : 0;
        // The ", x" suffix shows the two behaviours. Type 11 keeps the name and appends to the
        // title, while the others rewrite the name to "Cu+2 with NH3".
        name(1) = "Cu+2 with NH3, x";
        WindowBufferKfDialog& w = WindowBufferKf();
        ASSERT_EQ(w.CheckboxLogK->isChecked(), c.logK);
        w.BevelButtonExample->click();
        for (int k = 1; k <= 12; ++k)
            EXPECT_EQ(w.control<QLineEdit>(QStringLiteral("EditField%1").arg(k))->text(),
                      QString::fromLatin1(c.fields[static_cast<std::size_t>(k - 1)]))
                << k;
        EXPECT_EQ(w.StaticText10->text(), c.pH ? QString("Buffer pH = ") + c.pH : QString("Buffer pH = none"));
        EXPECT_EQ(w.CheckboxLogK->isChecked(), c.logK) << "the box is never changed";
        // The example places the label drawn for name 5 two pixels right of the Example button.
        EXPECT_EQ(nameleft(5), w.BevelButtonExample->x() + 2);
        if (c.type == 11) {
            EXPECT_EQ(mytitle(1), "Cu+2 with NH3, x, Cu+2 with Cl- additional complexation");
        } else {
            EXPECT_EQ(name(1), "Cu+2 with NH3");
            EXPECT_TRUE(mytitle(1).endsWith(" buffer complexation"));
        }
        closeAll();
    }
}

TEST_F(BufferKfTest, ClearEmptiesTheConstantsOfTheEditedSeriesOnly)
{
    // There are three series with series 2 being edited, and the Davies flag is set on all of
    // them. The test then checks that Clear touches only series 2.
    no = 3;
    no2 = 2;
    iDavies(1) = iDavies(2) = iDavies(3) = 1;
    itype = 13;
    name(1) = "Co+2 with NH3";
    WindowBufferKfDialog& w = WindowBufferKf();
    w.BevelButtonExample->click();
    w.EditField10->setText("+2");
    w.EditField11->setText("-1");
    w.EditField12->setText("0.1");
    w.BevelButtonClear->click();
    for (int k = 1; k <= 9; ++k)
        EXPECT_TRUE(w.control<QLineEdit>(QStringLiteral("EditField%1").arg(k))->text().isEmpty()) << k;
    // Clear empties only the nine constant fields. Charges and ionic strength keep their text.
    EXPECT_EQ(w.EditField10->text(), "+2");
    EXPECT_EQ(w.EditField11->text(), "-1");
    EXPECT_EQ(w.EditField12->text(), "0.1");
    EXPECT_TRUE(w.CheckboxLogK->isChecked());
    EXPECT_EQ(iDavies(2), 0);
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_EQ(iDavies(3), 1);
    EXPECT_TRUE(name(5).isEmpty());
    EXPECT_EQ(mytitle(1), "Co+2 with NH3");
    // Clear also applies, so series 2's stored constant text is now empty.
    EXPECT_EQ(Kfbtext(4, 2), "") << "Apply stored the emptied fields";
    EXPECT_EQ(nK(0), 0);
}

// An ionic strength typed here reaches every open window of the group and
// recomputes the table once per keystroke; the echoes end at fields that
// already hold the text.
TEST_F(BufferKfTest, IonicStrengthMirroredToTheGroup)
{
    itype = 17;
    SatelliteWindow* kf = openKf();
    if (kf == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    WindowKaDialog& ka = WindowKa();
    WindowAlphaDialog& table = WindowAlpha();
    kf->control<QPushButton>("PushButton5")->click();
    WindowBufferKfDialog& w = WindowBufferKf();
    w.EditField12->setText("0.1");
    track = true;
    for (const char* key : {"5", "2"}) {
        // The log is emptied before each key, so the trace count is per keystroke.
        fake.log.lines.clear();
        type(w.EditField12, key);
        EXPECT_EQ(traced("WindowAlpha.process"), 1);
        for (const QString& text : {kf->controlText("EditField16"), ka.EditField13->text(), table.Editfield10->text()})
            EXPECT_EQ(text, w.EditField12->text());
    }
    // The typed keys make "0.1" into "0.152", which is stored as a float for series 1.
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.152F);

    w.EditField10->setText("+3");
    EXPECT_EQ(kf->controlText("EditField14"), "+3");
    kf->close();
    w.EditField10->setText("+2");
    // After the metal-ligand window closes, changing the charge here does not reopen it.
    EXPECT_FALSE(windowKfisopen) << "a closed window is not written";
}

TEST_F(BufferKfTest, PaintedRowsAndName)
{
    itype = 13;
    WindowBufferKfDialog& w = WindowBufferKf();
    RecordingGraphics g;
    g.setTextSize(13);
    w.drawFace(g);
    // Words are placed one by one, so the recorded text has no blanks.
    EXPECT_EQ(g.allText(), "LogKaLogKf1LogKf2LogKf3LogKf4LogKf5LogKf6");

    w.CheckboxLogK->setChecked(false);
    name(5) = "Co+2 with NH3";
    nameleft(5) = 202;
    g.clear();
    w.drawFace(g);
    EXPECT_TRUE(g.allText().startsWith("Co+2withNH3KaKf1")) << g.allText().toStdString();
    EXPECT_EQ(g.texts().front().x, 202);
    // The name is drawn at size 11 at nameleft(5), and the window's size of 13 is put back
    // afterwards.
    EXPECT_EQ(g.texts().front().textSize, 11);
    EXPECT_EQ(g.textSize(), 13) << "the size is restored";
    closeAll();

    itype = 12;
    WindowBufferKfDialog& other = WindowBufferKf();
    name(5).clear();
    g.clear();
    other.drawFace(g);
    // Plot type 12 is not a buffer type, so no Ka column is drawn, though the six Kf columns
    // remain.
    EXPECT_FALSE(g.allText().contains("Ka"));
    EXPECT_TRUE(g.allText().contains("Kf6"));
}

TEST_F(BufferKfTest, ReturnAppliesAndKeepAppliesFirst)
{
    itype = 12;
    WindowBufferKfDialog& w = WindowBufferKf();
    w.EditField1->setText("0.1");
    w.EditField4->setText("0.4");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return alone applies the fields, with no button clicked.
    QCoreApplication::sendEvent(&w, &enter);
    EXPECT_EQ(Kfbtext(4, 1), "0.4");
    EXPECT_NEAR(val(w.StaticText13->text().mid(QString("Other formation function = ").size())),
                1 + std::pow(10.0, 0.4) * 0.1, 1e-6); // [L] is read in 32 bits: seven digits
    w.EditField4->setText("0.5");
    // Keep stores the newly typed 0.5 before it shows its single suggestion dialog.
    w.BevelButtonKeep->click();
    EXPECT_EQ(Kfbtext(4, 1), "0.5");
    EXPECT_EQ(fake.dialogs.suggestions.size(), 1);
}

TEST_F(BufferKfTest, DarkAppearanceDrawsWhiteThenNearBlack)
{
    itype = 13;
    name(5) = "Co+2 with NH3";
    WindowBufferKfDialog& w = WindowBufferKf();
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    RecordingGraphics g;
    w.drawFace(g);
    // The light palette is restored before any assertion, so a failed ASSERT cannot leave later
    // tests on the dark palette.
    QApplication::setPalette(light);
    ASSERT_FALSE(g.texts().empty());
    for (const DrawOp& op : g.texts())
        EXPECT_EQ(op.color, QColor(255, 255, 255)) << op.text.toStdString();
    // After the white text, the graphics colour is left at (1,1,1), not at pure black.
    EXPECT_EQ(g.color(), QColor(1, 1, 1));
}
