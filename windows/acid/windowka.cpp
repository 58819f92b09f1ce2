// The form of the acid dissociation constants window: its control table,
// in creation order (later rows lie above earlier ones), and the bindings
// of its twenty handled control events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/acid/windowka.h"
#include "windows/common/wiring.h"

namespace {

using namespace look;

// The key of the two charges to type for common solutes, as one label (the
// paint draws its own key; this label is never shown). Runs of blanks wrap
// the first items onto lines of their own within the label's width.
QString examplesKey()
{
    // The last two items are put on their own lines by explicit line breaks rather than by runs of
    // blanks.
    const QString cr = QStringLiteral("\n");
    // The run lengths differ per item because each one pads its item out to a line of the label's
    // width. Changing the label's width or font size would break that layout.
    return QStringLiteral("Examples") + QString(60, u' ') + QStringLiteral("H3PO4: 0,0") + QString(56, u' ') +
           QStringLiteral("K2HPO4: 0,2") + QString(57, u' ') + QStringLiteral("NH4Cl: 1,-1") + QString(67, u' ') +
           QStringLiteral("NH3: 1,0") + QString(74, u' ') + QStringLiteral("H3NCH2COO: 1,0") + cr +
           QStringLiteral("HCl: 0,-1") + cr + QStringLiteral("NaOH: 0,1");
}

// Each row names the dialog member that receives its control through as(). Rows marked hidden
// start invisible, and in() places a control inside a group made by an earlier row, so GroupBox1
// and GroupBox2 must come before their buttons. tabAt sets keyboard order apart from creation
// order: EditField1 is 0, EditField8 1, EditField11 2, EditField12 3, the six EditField2 members
// 4-9, EditFieldKw 10, then EditField9, EditField10 and EditField13 as 11-13.
std::vector<ControlRow> formTable(WindowKaDialog& w)
{
    // Line break used inside the multi-line label texts below.
    const QString cr = QStringLiteral("\n");
    // Several hidden rows share space with others, and a later row lies above an earlier one. For
    // example, Show Table at {235, 442, 100, 20} falls inside GroupBox2's area of x 215-356 and y
    // 437-468, so moving a row changes which control covers which.
    return {
        // Rows 1-30
        label("StaticText1", {214, 48, 144, 105}, "Total acid, mol/L").hidden().styled(MultiLine).as(w.StaticText1),
        group("GroupBox2", {215, 437, 141, 31}, "").hidden().as(w.GroupBox2),
        button("PushButton2", {217, 439, 30, 22}, "<").hidden().in("GroupBox2").as(w.PushButton2),
        button("PushButton3", {322, 439, 30, 22}, ">").hidden().in("GroupBox2").as(w.PushButton3),
        group("GroupBox1", {7, 422, 205, 46}, "Titrate with").hidden().as(w.GroupBox1),
        radio("RadioButton1", 0, {12, 442, 100, 19}, "strong acid")
            .hidden()
            .styled(Selected)
            .in("GroupBox1")
            .as(w.RadioButton1[0]),
        radio("RadioButton1", 1, {113, 442, 100, 19}, "strong base").hidden().in("GroupBox1").as(w.RadioButton1[1]),
        button("BevelButtonClear", {230, 473, 50, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample2", {78, 473, 77, 20}, "example 2").as(w.BevelButtonExample2),
        button("BevelButtonHelp", {279, 473, 45, 20}, "help").as(w.BevelButtonHelp),
        checkBox("CheckboxKw", {80, 277, 20, 20}, "").hidden().as(w.CheckboxKw),
        field("EditField12", {214, 212, 80, 22}).hidden().tabAt(3).as(w.EditField12),
        label("StaticText15", {214, 188, 131, 20}, "Initial volume, mL").hidden().as(w.StaticText15),
        field("EditField11", {214, 177, 80, 22}).hidden().tabAt(2).as(w.EditField11),
        label("StaticText13", {214, 153, 134, 20}, "Chosen pH").hidden().as(w.StaticText13),
        field("EditField8", {214, 142, 80, 22}).hidden().tabAt(1).as(w.EditField8),
        label("StaticText9", {214, 118, 126, 20}, "Titrant, mol/L").hidden().as(w.StaticText9),
        field("EditField2", {70, 37, 80, 22}).member(0).tabAt(4).as(w.EditField2[0]),
        field("EditField2", {70, 72, 80, 22}).member(1).tabAt(5).as(w.EditField2[1]),
        field("EditField2", {70, 107, 80, 22}).member(2).tabAt(6).as(w.EditField2[2]),
        field("EditField2", {70, 142, 80, 22}).member(3).tabAt(7).as(w.EditField2[3]),
        field("EditField2", {70, 177, 80, 22}).member(4).tabAt(8).as(w.EditField2[4]),
        field("EditField2", {70, 212, 80, 22}).member(5).tabAt(9).as(w.EditField2[5]),
        field("EditFieldKw", {70, 246, 100, 22}).tabAt(10).as(w.EditFieldKw),
        checkBox("Checkboxf", {200, 277, 35, 20}, "f").styled(Italic).as(w.Checkboxf),
        field("EditField9", {160, 333, 37, 22}, "0").hidden().tabAt(11).as(w.EditField9),
        label("StaticText14", {15, 366, 316, 20}, "Fraction fully deprotonated =")
            .hidden()
            .styled(Bold | MultiLine)
            .as(w.StaticText14),
        label("StaticText20", {15, 387, 90, 40}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText20),
        field("EditField13", {110, 395, 87, 22}, "0").hidden().tabAt(13).as(w.EditField13),
        label("StaticText11", {15, 325, 140, 40}, "Charge on the fully " + cr + "protonated species")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText11),
        // Rows 31-60
        checkBox("CheckboxLogK", {13, 277, 66, 20}, "Log K").as(w.CheckboxLogK),
        label("StaticText17", {15, 246, 52, 20}, "Log Kw").hidden().styled(Bold).as(w.StaticText17),
        label("StaticText7", {15, 212, 52, 20}, "Log Ka6").hidden().as(w.StaticTextKa[5]),
        label("StaticText6", {15, 177, 52, 20}, "Log Ka5").hidden().as(w.StaticTextKa[4]),
        label("StaticText5", {15, 142, 52, 20}, "Log Ka4").hidden().as(w.StaticTextKa[3]),
        label("StaticText4", {15, 107, 52, 20}, "Log Ka3").hidden().as(w.StaticTextKa[2]),
        label("StaticText3", {15, 72, 52, 20}, "Log Ka2").hidden().as(w.StaticTextKa[1]),
        label("StaticText2", {15, 37, 52, 20}, "Log Ka1").hidden().as(w.StaticTextKa[0]),
        label("StaticText8", {9, 6, 358, 20}, "K values (may use E notation, leave blank if no value)")
            .as(w.StaticText8),
        field("EditField10", {160, 365, 37, 22}, "0").hidden().tabAt(12).as(w.EditField10),
        label("StaticText10", {15, 365, 140, 22}, "Spectator ion charge")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText10),
        label("LabelExample", {80, 495, 283, 12}, "identify example").hidden().size(10).as(w.LabelExample),
        checkBox("CheckboxBuffer", {13, 301, 197, 20}, "Plot buffer capacity").as(w.CheckboxBuffer),
        checkBox("CheckboxmL", {153, 277, 46, 20}, "mL").hidden().as(w.CheckboxmL),
        label("StaticText12", {211, 318, 145, 118}, examplesKey())
            .hidden()
            .size(11)
            .styled(MultiLine)
            .as(w.StaticText12),
        button("PushButton1", {245, 246, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {245, 277, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {232, 297, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        button("BevelButtonKeep", {323, 473, 45, 20}, "keep").as(w.BevelButtonKeep),
        label("Label4", {215, 95, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red).as(w.Label4),
        label("Label5", {214, 166, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red).as(w.Label5),
        label("Label8", {101, 277, 50, 20}, "Plot Kw").hidden().as(w.Label8),
        label("Label9", {182, 216, 188, 15}, "Graph shows fraction titrated").hidden().size(12).as(w.Label9),
        label("Label10", {173, 199, 193, 25}, "Solution pH controlled by buffer.")
            .hidden()
            .size(10)
            .styled(Centred)
            .as(w.Label10),
        field("EditField1", {214, 72, 80, 22}).hidden().tabAt(0).as(w.EditField1),
        label("Label3", {173, 19, 197, 38}, "Log Ka are usually negative ")
            .hidden()
            .styled(Bold | Centred | Red)
            .as(w.Label3),
        button("BevelButtonExample1", {2, 473, 77, 20}, "example 1").as(w.BevelButtonExample1),
        button("BevelButtonExample3", {154, 473, 77, 20}, "example 3").as(w.BevelButtonExample3),
        label("LabelOverlay", {248, 440, 72, 30}, "Equilibrium " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        button("PushButton6", {235, 442, 100, 20}, "Show Table").hidden().styled(Bold).as(w.PushButton6),
    };
}

} // namespace

// The size 370 by 510 matches the table, whose lowest row, LabelExample, ends at y 495 + 12 = 507.
WindowKaDialog::WindowKaDialog() : SatelliteWindow(QStringLiteral("Acid Dissociation Constants"), 370, 510)
{
    // Controls must exist before handlers are bound, since binding uses the member pointers that
    // building fills in.
    createControls();
    bindHandlers();
}

void WindowKaDialog::createControls()
{
    // Must run before the helper objects below, which are handed the widgets this creates.
    build(formTable(*this));
    // Apply is also styled Default in the table. Enter presses it, which is what LabelEnter's
    // "(keyboard = enter)" hint refers to.
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // The prefix matches the start of LabelOverlay's initial text, "Equilibrium series x of x".
    // The navigator is given that label, its group and the "<" and ">" buttons.
    navigator_ =
        SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Equilibrium series "));
    // Ties the italic f checkbox to two label-and-field pairs: the chosen ionic strength and the
    // charge on the fully protonated species.
    activity_ = ActivityInputs(Checkboxf, {StaticText20, EditField13}, {StaticText11, EditField9});
    // Pairs the Log K checkbox with the header label above the constant fields.
    logK_ = LogKSwitch(CheckboxLogK, StaticText8);
}

// Twenty bindings, each by the kind of event its control gives: pressed for buttons, selected for
// the radio pair, toggled for check boxes and edited for fields. Only EditField1, EditField11 and
// EditField13 get edit handlers here, so typing in any other field calls nothing from this table.
void WindowKaDialog::bindHandlers()
{
    // Calls each bound member function on this dialog.
    const Wiring<WindowKaDialog> on(this);
    on.pressed(PushButton2, &WindowKaDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowKaDialog::PushButton3_Pressed);
    // Binds the two-member radio array as a whole, so one handler serves both "strong acid" and
    // "strong base".
    on.selected(RadioButton1, &WindowKaDialog::RadioButton1_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKaDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample2, &WindowKaDialog::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonHelp, &WindowKaDialog::BevelButtonHelp_Pressed);
    on.toggled(CheckboxKw, &WindowKaDialog::CheckboxKw_ValueChanged);
    on.edited(EditField11, &WindowKaDialog::EditField11_TextChanged);
    on.toggled(Checkboxf, &WindowKaDialog::Checkboxf_ValueChanged);
    on.edited(EditField13, &WindowKaDialog::EditField13_TextChanged);
    // Bound here as well as given to logK_, so the toggle reaches this dialog's own handler too.
    on.toggled(CheckboxLogK, &WindowKaDialog::CheckboxLogK_ValueChanged);
    on.toggled(CheckboxBuffer, &WindowKaDialog::CheckboxBuffer_ValueChanged);
    on.toggled(CheckboxmL, &WindowKaDialog::CheckboxmL_ValueChanged);
    on.pressed(PushButton1, &WindowKaDialog::PushButton1_Pressed);
    // Apply's handler, the one the Enter key reaches through the default button.
    on.pressed(PushButton4, &WindowKaDialog::PushButton4_Pressed);
    on.pressed(BevelButtonKeep, &WindowKaDialog::BevelButtonKeep_Pressed);
    on.edited(EditField1, &WindowKaDialog::EditField1_TextChanged);
    on.pressed(BevelButtonExample1, &WindowKaDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample3, &WindowKaDialog::BevelButtonExample3_Pressed);
    // Show Table shares the series navigator's area and is bound like any other button.
    on.pressed(PushButton6, &WindowKaDialog::PushButton6_Pressed);
}

namespace {
// A QPointer becomes null when its dialog is destroyed, so windowInstance never sees a dangling
// pointer here.
QPointer<WindowKaDialog> instance;
}

// Every caller gets the dialog held in instance, obtained through windowInstance.
WindowKaDialog& WindowKa()
{
    return windowInstance(instance);
}
