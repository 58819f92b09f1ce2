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

std::vector<ControlRow> formTable()
{
    const QString cr = QStringLiteral("\n");
    return {
        // Rows 1-30
        label("Label5", {200, 162, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red),
        label("StaticText1", {200, 44, 145, 70}, "Total metal, mol/L").hidden().styled(MultiLine),
        group("GroupBox2", {217, 438, 141, 31}, "").hidden(),
        button("PushButton2", {219, 441, 30, 22}, "<").hidden().in("GroupBox2"),
        button("PushButton3", {325, 441, 30, 22}, ">").hidden().in("GroupBox2"),
        label("StaticText8", {10, 5, 352, 20}, "Log K values (leave blank if no value)"),
        field("EditField1", {200, 68, 80, 22}).hidden().tabAt(0),
        field("EditField8", {200, 138, 80, 22}).hidden().tabAt(1),
        field("EditField13", {200, 173, 80, 22}).hidden().tabAt(2),
        field("EditField12", {200, 208, 80, 22}).hidden().tabAt(4),
        field("EditField2", {70, 33, 80, 22}).member(0).tabAt(5),
        field("EditField2", {70, 68, 80, 22}).member(1).tabAt(6),
        field("EditField2", {70, 103, 80, 22}).member(2).tabAt(7),
        field("EditField2", {70, 138, 80, 22}).member(3).tabAt(8),
        field("EditField2", {70, 173, 80, 22}).member(4).tabAt(9),
        field("EditField2", {70, 208, 80, 22}).member(5).tabAt(10),
        field("EditField10", {200, 396, 80, 22}, "1").tabAt(16),
        checkBox("CheckboxLogK", {9, 237, 80, 20}, "Log K"),
        label("StaticText9", {200, 114, 145, 20}, "Ligand titrant, mol/L").hidden(),
        label("StaticText10", {10, 361, 185, 34}, "Fraction of free ligand fully deprotonated at pH 14.000")
            .hidden()
            .styled(RightAligned | MultiLine),
        label("StaticText11", {10, 398, 185, 17}, "Buffer formation function").styled(RightAligned | MultiLine),
        button("PushButton5", {288, 396, 45, 20}, "Calc").hidden(),
        label("StaticText13", {200, 184, 131, 20}, "Initial volume, mL").hidden(),
        checkBox("CheckboxmL", {93, 237, 50, 20}, "mL").hidden(),
        group("GroupBox1", {10, 422, 190, 46}, "Plot style").hidden(),
        radio("RadioButton1", 0, {15, 443, 100, 19}, "distribution").hidden().styled(Selected).in("GroupBox1"),
        radio("RadioButton1", 1, {120, 443, 90, 19}, "log conc").hidden().in("GroupBox1"),
        label("StaticText14", {200, 149, 114, 20}, "Chosen pL").hidden(),
        label("StaticText15", {200, 419, 80, 16}, "1 = no effect").hidden().size(11).styled(Centred),
        button("BevelButtonClear", {228, 469, 50, 20}, "clear"),
        // Rows 31-64
        button("BevelButtonExample2", {75, 491, 75, 20}, "example 2"),
        checkBox("Checkboxf", {162, 237, 37, 20}, "f").styled(Italic),
        field("EditField14", {106, 264, 60, 22}, "0").hidden().tabAt(18),
        field("EditField15", {106, 294, 60, 22}, "0").hidden().tabAt(19),
        // The two charge captions at 12 px, so that each stays on one line of
        // its 90-pixel box above the note under them.
        label("StaticText17", {10, 264, 90, 23}, "Metal charge").hidden().size(12).styled(RightAligned | MultiLine),
        label("StaticText18", {10, 289, 90, 23}, "Ligand charge").hidden().size(12).styled(RightAligned | MultiLine),
        field("EditField16", {106, 324, 60, 22}, "0").hidden().tabAt(20),
        label("StaticText19", {10, 318, 90, 38}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(RightAligned | MultiLine),
        button("BevelButtonKeep", {323, 469, 45, 20}, "keep"),
        label("StaticText7", {10, 208, 52, 20}, "Log Kf6").hidden(),
        label("StaticText6", {10, 173, 52, 20}, "Log Kf5").hidden(),
        label("StaticText5", {10, 138, 52, 20}, "Log Kf4").hidden(),
        label("StaticText4", {10, 103, 52, 20}, "Log Kf3").hidden(),
        label("StaticText3", {10, 68, 52, 20}, "Log Kf2").hidden(),
        label("StaticText2", {10, 33, 52, 20}, "Log Kf1").hidden(),
        field("EditField9", {200, 365, 80, 22}, "1").hidden().tabAt(14),
        button("PushButton6", {288, 365, 45, 20}, "Calc").hidden(),
        button("BevelButtonHelp", {278, 469, 45, 20}, "help"),
        label("LabelExample", {10, 514, 354, 12}, "identify example").hidden().size(10),
        label("LabelOverlay", {251, 441, 72, 30}, "Equilibrium " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine),
        button("PushButton1", {245, 264, 80, 20}, "Close"),
        button("PushButton4", {245, 295, 80, 20}, "Apply").styled(Default),
        label("LabelEnter", {231, 315, 109, 15}, "(keyboard = enter)").size(10).styled(Centred),
        label("Label8", {10, 304, 90, 15}, "0 = unchanged K").hidden().size(10).styled(RightAligned),
        label("StaticText20", {341, 375, 23, 38}, "Set pH").hidden().styled(MultiLine),
        label("Label9", {88, 347, 272, 15}, "Type values or open calculate window to update" + cr)
            .hidden()
            .size(10)
            .styled(RightAligned),
        label("Label4", {200, 93, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red),
        label("Label10", {182, 207, 188, 20}, "Graph shows fraction titrated").hidden().size(12),
        checkBox("CheckboxpL", {304, 174, 63, 20}, "pL").hidden(),
        button("BevelButtonExample1", {2, 491, 75, 20}, "example 1"),
        button("BevelButtonExample3", {148, 491, 75, 20}, "example 3"),
        button("PushButton7", {237, 443, 100, 20}, "Show Table").hidden().styled(Bold),
        button("BevelButtonExample4", {221, 491, 75, 20}, "example 4"),
        button("BevelButtonExample5", {294, 491, 75, 20}, "example 5"),
    };
}

} // namespace

WindowKfDialog::WindowKfDialog() : SatelliteWindow(QStringLiteral("Metal Ligand Formation Constants"), 370, 530)
{
    createControls();
    bindHandlers();
}

void WindowKfDialog::createControls()
{
    build(formTable());
    Label5 = control<QLabel>("Label5");
    StaticText1 = control<QLabel>("StaticText1");
    GroupBox2 = control<QGroupBox>("GroupBox2");
    PushButton2 = control<QPushButton>("PushButton2");
    PushButton3 = control<QPushButton>("PushButton3");
    StaticText8 = control<QLabel>("StaticText8");
    EditField1 = control<QLineEdit>("EditField1");
    EditField8 = control<QLineEdit>("EditField8");
    EditField13 = control<QLineEdit>("EditField13");
    EditField12 = control<QLineEdit>("EditField12");
    for (int i = 0; i < 6; ++i) {
        EditField2[i] = control<QLineEdit>("EditField2", i);
        StaticTextKf[i] = control<QLabel>(QStringLiteral("StaticText%1").arg(i + 2));
    }
    EditField10 = control<QLineEdit>("EditField10");
    CheckboxLogK = control<QCheckBox>("CheckboxLogK");
    StaticText9 = control<QLabel>("StaticText9");
    StaticText10 = control<QLabel>("StaticText10");
    StaticText11 = control<QLabel>("StaticText11");
    PushButton5 = control<QPushButton>("PushButton5");
    StaticText13 = control<QLabel>("StaticText13");
    CheckboxmL = control<QCheckBox>("CheckboxmL");
    GroupBox1 = control<QGroupBox>("GroupBox1");
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = control<QRadioButton>("RadioButton1", i);
    StaticText14 = control<QLabel>("StaticText14");
    StaticText15 = control<QLabel>("StaticText15");
    BevelButtonClear = control<QPushButton>("BevelButtonClear");
    BevelButtonExample2 = control<QPushButton>("BevelButtonExample2");
    Checkboxf = control<QCheckBox>("Checkboxf");
    EditField14 = control<QLineEdit>("EditField14");
    EditField15 = control<QLineEdit>("EditField15");
    StaticText17 = control<QLabel>("StaticText17");
    StaticText18 = control<QLabel>("StaticText18");
    EditField16 = control<QLineEdit>("EditField16");
    StaticText19 = control<QLabel>("StaticText19");
    BevelButtonKeep = control<QPushButton>("BevelButtonKeep");
    EditField9 = control<QLineEdit>("EditField9");
    PushButton6 = control<QPushButton>("PushButton6");
    BevelButtonHelp = control<QPushButton>("BevelButtonHelp");
    LabelExample = control<QLabel>("LabelExample");
    LabelOverlay = control<QLabel>("LabelOverlay");
    PushButton1 = control<QPushButton>("PushButton1");
    PushButton4 = control<QPushButton>("PushButton4");
    LabelEnter = control<QLabel>("LabelEnter");
    Label8 = control<QLabel>("Label8");
    StaticText20 = control<QLabel>("StaticText20");
    Label9 = control<QLabel>("Label9");
    Label4 = control<QLabel>("Label4");
    Label10 = control<QLabel>("Label10");
    CheckboxpL = control<QCheckBox>("CheckboxpL");
    BevelButtonExample1 = control<QPushButton>("BevelButtonExample1");
    BevelButtonExample3 = control<QPushButton>("BevelButtonExample3");
    PushButton7 = control<QPushButton>("PushButton7");
    BevelButtonExample4 = control<QPushButton>("BevelButtonExample4");
    BevelButtonExample5 = control<QPushButton>("BevelButtonExample5");
    // The two notes are dimmed.
    StaticText15->setEnabled(false);
    StaticText20->setEnabled(false);
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    navigator_ =
        SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Equilibrium series "));
    activity_ = ActivityInputs(Checkboxf, {StaticText19, EditField16},
                               {StaticText17, StaticText18, Label8, EditField14, EditField15});
    logK_ = LogKSwitch(CheckboxLogK, StaticText8);
}

void WindowKfDialog::bindHandlers()
{
    const Wiring<WindowKfDialog> on(this);
    on.pressed(PushButton2, &WindowKfDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowKfDialog::PushButton3_Pressed);
    on.edited(EditField1, &WindowKfDialog::EditField1_TextChanged);
    on.edited(EditField13, &WindowKfDialog::EditField13_TextChanged);
    on.toggled(CheckboxLogK, &WindowKfDialog::CheckboxLogK_ValueChanged);
    on.pressed(PushButton5, &WindowKfDialog::PushButton5_Pressed);
    on.toggled(CheckboxmL, &WindowKfDialog::CheckboxmL_ValueChanged);
    on.selected(RadioButton1, &WindowKfDialog::RadioButton1_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKfDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample2, &WindowKfDialog::BevelButtonExample2_Pressed);
    on.toggled(Checkboxf, &WindowKfDialog::Checkboxf_ValueChanged);
    on.edited(EditField16, &WindowKfDialog::EditField16_TextChanged);
    on.pressed(BevelButtonKeep, &WindowKfDialog::BevelButtonKeep_Pressed);
    on.pressed(PushButton6, &WindowKfDialog::PushButton6_Pressed);
    on.pressed(BevelButtonHelp, &WindowKfDialog::BevelButtonHelp_Pressed);
    on.pressed(PushButton1, &WindowKfDialog::PushButton1_Pressed);
    on.pressed(PushButton4, &WindowKfDialog::PushButton4_Pressed);
    on.toggled(CheckboxpL, &WindowKfDialog::CheckboxpL_ValueChanged);
    on.pressed(BevelButtonExample1, &WindowKfDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample3, &WindowKfDialog::BevelButtonExample3_Pressed);
    on.pressed(PushButton7, &WindowKfDialog::PushButton7_Pressed);
    on.pressed(BevelButtonExample4, &WindowKfDialog::BevelButtonExample4_Pressed);
    on.pressed(BevelButtonExample5, &WindowKfDialog::BevelButtonExample5_Pressed);
}

namespace {
QPointer<WindowKfDialog> instance;
}

WindowKfDialog& WindowKf()
{
    return windowInstance(instance);
}
