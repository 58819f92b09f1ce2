// The form of the metal-ligand formation constants window: its control
// table, in creation order (later rows lie above earlier ones), and the
// bindings of its twenty-three handled control events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/common/wiring.h"
#include "windows/metal/windowkf.h"

namespace {

using namespace look;

// Builds the window's control rows for build(). Each helper takes a designer name, a rectangle
// {left, top, width, height} and an optional text, then modifiers: hidden() starts the control
// hidden, tabAt sets its place in the tab order, in() puts it inside a named group, size() and
// styled() set font and look, and as() names the member of w the row is tied to. Each group row
// comes before the rows placed in it with in().
std::vector<ControlRow> formTable(WindowKfDialog& w)
{
    // A line break spliced into captions so that MultiLine labels such as the ionic-strength
    // caption wrap at a chosen word.
    const QString cr = QStringLiteral("\n");
    // Tab order follows tabAt, not row order: the EditField2 column takes places 5 to 10, the
    // fields at x 200 take 0, 1, 2, 4, 14 and 16, and the charge and ionic-strength fields take 18
    // to 20. The six EditField2 rows share one name and differ by member(k); row k sits at top 33
    // + 35k, so member 5 lands at 208, level with StaticText7 "Log Kf6", which is bound to
    // StaticTextKf[5]. RadioButton1 member 0 ("distribution") is the one created selected.
    return {
        // Rows 1-30
        label("Label5", {200, 162, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red).as(w.Label5),
        label("StaticText1", {200, 44, 145, 70}, "Total metal, mol/L").hidden().styled(MultiLine).as(w.StaticText1),
        group("GroupBox2", {217, 438, 141, 31}, "").hidden().as(w.GroupBox2),
        button("PushButton2", {219, 441, 30, 22}, "<").hidden().in("GroupBox2").as(w.PushButton2),
        button("PushButton3", {325, 441, 30, 22}, ">").hidden().in("GroupBox2").as(w.PushButton3),
        label("StaticText8", {10, 5, 352, 20}, "Log K values (leave blank if no value)").as(w.StaticText8),
        field("EditField1", {200, 68, 80, 22}).hidden().tabAt(0).as(w.EditField1),
        field("EditField8", {200, 138, 80, 22}).hidden().tabAt(1).as(w.EditField8),
        field("EditField13", {200, 173, 80, 22}).hidden().tabAt(2).as(w.EditField13),
        field("EditField12", {200, 208, 80, 22}).hidden().tabAt(4).as(w.EditField12),
        field("EditField2", {70, 33, 80, 22}).member(0).tabAt(5).as(w.EditField2[0]),
        field("EditField2", {70, 68, 80, 22}).member(1).tabAt(6).as(w.EditField2[1]),
        field("EditField2", {70, 103, 80, 22}).member(2).tabAt(7).as(w.EditField2[2]),
        field("EditField2", {70, 138, 80, 22}).member(3).tabAt(8).as(w.EditField2[3]),
        field("EditField2", {70, 173, 80, 22}).member(4).tabAt(9).as(w.EditField2[4]),
        field("EditField2", {70, 208, 80, 22}).member(5).tabAt(10).as(w.EditField2[5]),
        field("EditField10", {200, 396, 80, 22}, "1").tabAt(16).as(w.EditField10),
        checkBox("CheckboxLogK", {9, 237, 80, 20}, "Log K").as(w.CheckboxLogK),
        label("StaticText9", {200, 114, 145, 20}, "Ligand titrant, mol/L").hidden().as(w.StaticText9),
        label("StaticText10", {10, 361, 185, 34}, "Fraction of free ligand fully deprotonated at pH 14.000")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText10),
        label("StaticText11", {10, 398, 185, 17}, "Buffer formation function")
            .styled(RightAligned | MultiLine)
            .as(w.StaticText11),
        button("PushButton5", {288, 396, 45, 20}, "Calc").hidden().as(w.PushButton5),
        label("StaticText13", {200, 184, 131, 20}, "Initial volume, mL").hidden().as(w.StaticText13),
        checkBox("CheckboxmL", {93, 237, 50, 20}, "mL").hidden().as(w.CheckboxmL),
        group("GroupBox1", {10, 422, 190, 46}, "Plot style").hidden().as(w.GroupBox1),
        radio("RadioButton1", 0, {15, 443, 100, 19}, "distribution")
            .hidden()
            .styled(Selected)
            .in("GroupBox1")
            .as(w.RadioButton1[0]),
        radio("RadioButton1", 1, {120, 443, 90, 19}, "log conc").hidden().in("GroupBox1").as(w.RadioButton1[1]),
        label("StaticText14", {200, 149, 114, 20}, "Chosen pL").hidden().as(w.StaticText14),
        label("StaticText15", {200, 419, 80, 16}, "1 = no effect").hidden().size(11).styled(Centred).as(w.StaticText15),
        button("BevelButtonClear", {228, 469, 50, 20}, "clear").as(w.BevelButtonClear),
        // Rows 31-64
        button("BevelButtonExample2", {75, 491, 75, 20}, "example 2").as(w.BevelButtonExample2),
        checkBox("Checkboxf", {162, 237, 37, 20}, "f").styled(Italic).as(w.Checkboxf),
        field("EditField14", {106, 264, 60, 22}, "0").hidden().tabAt(18).as(w.EditField14),
        field("EditField15", {106, 294, 60, 22}, "0").hidden().tabAt(19).as(w.EditField15),
        // The two charge captions at 12 px, so that each stays on one line of
        // its 90-pixel box above the note under them.
        label("StaticText17", {10, 264, 90, 23}, "Metal charge")
            .hidden()
            .size(12)
            .styled(RightAligned | MultiLine)
            .as(w.StaticText17),
        label("StaticText18", {10, 289, 90, 23}, "Ligand charge")
            .hidden()
            .size(12)
            .styled(RightAligned | MultiLine)
            .as(w.StaticText18),
        field("EditField16", {106, 324, 60, 22}, "0").hidden().tabAt(20).as(w.EditField16),
        label("StaticText19", {10, 318, 90, 38}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText19),
        button("BevelButtonKeep", {323, 469, 45, 20}, "keep").as(w.BevelButtonKeep),
        label("StaticText7", {10, 208, 52, 20}, "Log Kf6").hidden().as(w.StaticTextKf[5]),
        label("StaticText6", {10, 173, 52, 20}, "Log Kf5").hidden().as(w.StaticTextKf[4]),
        label("StaticText5", {10, 138, 52, 20}, "Log Kf4").hidden().as(w.StaticTextKf[3]),
        label("StaticText4", {10, 103, 52, 20}, "Log Kf3").hidden().as(w.StaticTextKf[2]),
        label("StaticText3", {10, 68, 52, 20}, "Log Kf2").hidden().as(w.StaticTextKf[1]),
        label("StaticText2", {10, 33, 52, 20}, "Log Kf1").hidden().as(w.StaticTextKf[0]),
        field("EditField9", {200, 365, 80, 22}, "1").hidden().tabAt(14).as(w.EditField9),
        button("PushButton6", {288, 365, 45, 20}, "Calc").hidden().as(w.PushButton6),
        button("BevelButtonHelp", {278, 469, 45, 20}, "help").as(w.BevelButtonHelp),
        label("LabelExample", {10, 514, 354, 12}, "identify example").hidden().size(10).as(w.LabelExample),
        label("LabelOverlay", {251, 441, 72, 30}, "Equilibrium " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        button("PushButton1", {245, 264, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {245, 295, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {231, 315, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        label("Label8", {10, 304, 90, 15}, "0 = unchanged K").hidden().size(10).styled(RightAligned).as(w.Label8),
        label("StaticText20", {341, 375, 23, 38}, "Set pH").hidden().styled(MultiLine).as(w.StaticText20),
        label("Label9", {88, 347, 272, 15}, "Type values or open calculate window to update" + cr)
            .hidden()
            .size(10)
            .styled(RightAligned)
            .as(w.Label9),
        label("Label4", {200, 93, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red).as(w.Label4),
        label("Label10", {182, 207, 188, 20}, "Graph shows fraction titrated").hidden().size(12).as(w.Label10),
        checkBox("CheckboxpL", {304, 174, 63, 20}, "pL").hidden().as(w.CheckboxpL),
        button("BevelButtonExample1", {2, 491, 75, 20}, "example 1").as(w.BevelButtonExample1),
        button("BevelButtonExample3", {148, 491, 75, 20}, "example 3").as(w.BevelButtonExample3),
        button("PushButton7", {237, 443, 100, 20}, "Show Table").hidden().styled(Bold).as(w.PushButton7),
        button("BevelButtonExample4", {221, 491, 75, 20}, "example 4").as(w.BevelButtonExample4),
        button("BevelButtonExample5", {294, 491, 75, 20}, "example 5").as(w.BevelButtonExample5),
    };
}

} // namespace

// Sets the title and the 370 by 530 size, then makes the controls before binding them.
// bindHandlers hands over the control pointers that createControls fills, so the two calls keep
// this order.
WindowKfDialog::WindowKfDialog() : SatelliteWindow(QStringLiteral("Metal Ligand Formation Constants"), 370, 530)
{
    // Every control, the navigator, the activity inputs and the log K switch exist after this
    // call.
    createControls();
    // Bound only once the controls exist; this connects each handled event to its member handler.
    bindHandlers();
}

// Creates the form and then wraps groups of its controls in the shared helpers: the series
// navigator, the activity-correction inputs and the log K switch.
void WindowKfDialog::createControls()
{
    // Creates every row of formTable, in table order.
    build(formTable(*this));
    // The two notes are dimmed.
    StaticText15->setEnabled(false);
    // StaticText15 reads "1 = no effect" and StaticText20 reads "Set pH"; both stay readable but
    // greyed.
    StaticText20->setEnabled(false);
    // Apply is the button the keyboard's enter triggers.
    setDefaultButton(PushButton4);
    // LabelEnter is the "(keyboard = enter)" note under Apply.
    setEnterHint(LabelEnter);
    // The navigator drives LabelOverlay inside GroupBox2 with the < and > buttons; its caption
    // starts with "Equilibrium series ", the same words as the label's placeholder text
    // "Equilibrium series x of x".
    navigator_ =
        SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Equilibrium series "));
    // Checkboxf governs two groups: the chosen ionic strength caption and field, and the metal and
    // ligand charge fields with their captions and the "0 = unchanged K" note.
    activity_ = ActivityInputs(Checkboxf, {StaticText19, EditField16},
                               {StaticText17, StaticText18, Label8, EditField14, EditField15});
    // Pairs the Log K box with the heading StaticText8, whose text starts "Log K values".
    logK_ = LogKSwitch(CheckboxLogK, StaticText8);
}

// Each binding names the control and the member handler run for its event kind.
void WindowKfDialog::bindHandlers()
{
    // Wiring connects by event kind: pressed for buttons, edited for text changes, toggled for
    // check boxes and selected for a radio array.
    const Wiring<WindowKfDialog> on(this);
    on.pressed(PushButton2, &WindowKfDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowKfDialog::PushButton3_Pressed);
    // Of all the text fields only EditField1, EditField13 and EditField16 get a handler; the Log K
    // fields, EditField8, EditField12, the two Calc fields and the charge fields have none here.
    on.edited(EditField1, &WindowKfDialog::EditField1_TextChanged);
    on.edited(EditField13, &WindowKfDialog::EditField13_TextChanged);
    on.toggled(CheckboxLogK, &WindowKfDialog::CheckboxLogK_ValueChanged);
    on.pressed(PushButton5, &WindowKfDialog::PushButton5_Pressed);
    on.toggled(CheckboxmL, &WindowKfDialog::CheckboxmL_ValueChanged);
    // The whole two-member RadioButton1 array is bound in one call; its handler takes the member
    // index.
    on.selected(RadioButton1, &WindowKfDialog::RadioButton1_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKfDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample2, &WindowKfDialog::BevelButtonExample2_Pressed);
    on.toggled(Checkboxf, &WindowKfDialog::Checkboxf_ValueChanged);
    on.edited(EditField16, &WindowKfDialog::EditField16_TextChanged);
    on.pressed(BevelButtonKeep, &WindowKfDialog::BevelButtonKeep_Pressed);
    // PushButton6 is the Calc beside EditField9, and PushButton5 is the Calc beside EditField10.
    on.pressed(PushButton6, &WindowKfDialog::PushButton6_Pressed);
    on.pressed(BevelButtonHelp, &WindowKfDialog::BevelButtonHelp_Pressed);
    on.pressed(PushButton1, &WindowKfDialog::PushButton1_Pressed);
    on.pressed(PushButton4, &WindowKfDialog::PushButton4_Pressed);
    on.toggled(CheckboxpL, &WindowKfDialog::CheckboxpL_ValueChanged);
    on.pressed(BevelButtonExample1, &WindowKfDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample3, &WindowKfDialog::BevelButtonExample3_Pressed);
    // PushButton7 is "Show Table", created hidden.
    on.pressed(PushButton7, &WindowKfDialog::PushButton7_Pressed);
    on.pressed(BevelButtonExample4, &WindowKfDialog::BevelButtonExample4_Pressed);
    on.pressed(BevelButtonExample5, &WindowKfDialog::BevelButtonExample5_Pressed);
}

namespace {
// The one window of this kind. A QPointer goes null by itself when the window object is destroyed,
// so it never points at a deleted window.
QPointer<WindowKfDialog> instance;
}

// Returns the window held in instance.
WindowKfDialog& WindowKf()
{
    // windowInstance is given the QPointer itself, so a pointer that has gone null after the
    // window's destruction is seen there.
    return windowInstance(instance);
}
