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
    const QString cr = QStringLiteral("\n");
    return QStringLiteral("Examples") + QString(60, u' ') + QStringLiteral("H3PO4: 0,0") + QString(56, u' ') +
           QStringLiteral("K2HPO4: 0,2") + QString(57, u' ') + QStringLiteral("NH4Cl: 1,-1") + QString(67, u' ') +
           QStringLiteral("NH3: 1,0") + QString(74, u' ') + QStringLiteral("H3NCH2COO: 1,0") + cr +
           QStringLiteral("HCl: 0,-1") + cr + QStringLiteral("NaOH: 0,1");
}

std::vector<ControlRow> formTable()
{
    const QString cr = QStringLiteral("\n");
    return {
        // Rows 1-30
        label("StaticText1", {214, 48, 144, 105}, "Total acid, mol/L").hidden().styled(MultiLine),
        group("GroupBox2", {215, 437, 141, 31}, "").hidden(),
        button("PushButton2", {217, 439, 30, 22}, "<").hidden().in("GroupBox2"),
        button("PushButton3", {322, 439, 30, 22}, ">").hidden().in("GroupBox2"),
        group("GroupBox1", {7, 422, 205, 46}, "Titrate with").hidden(),
        radio("RadioButton1", 0, {12, 442, 100, 19}, "strong acid").hidden().styled(Selected).in("GroupBox1"),
        radio("RadioButton1", 1, {113, 442, 100, 19}, "strong base").hidden().in("GroupBox1"),
        button("BevelButtonClear", {230, 473, 50, 20}, "clear"),
        button("BevelButtonExample2", {78, 473, 77, 20}, "example 2"),
        button("BevelButtonHelp", {279, 473, 45, 20}, "help"),
        checkBox("CheckboxKw", {80, 277, 20, 20}, "").hidden(),
        field("EditField12", {214, 212, 80, 22}).hidden().tabAt(3),
        label("StaticText15", {214, 188, 131, 20}, "Initial volume, mL").hidden(),
        field("EditField11", {214, 177, 80, 22}).hidden().tabAt(2),
        label("StaticText13", {214, 153, 134, 20}, "Chosen pH").hidden(),
        field("EditField8", {214, 142, 80, 22}).hidden().tabAt(1),
        label("StaticText9", {214, 118, 126, 20}, "Titrant, mol/L").hidden(),
        field("EditField2", {70, 37, 80, 22}).member(0).tabAt(4),
        field("EditField2", {70, 72, 80, 22}).member(1).tabAt(5),
        field("EditField2", {70, 107, 80, 22}).member(2).tabAt(6),
        field("EditField2", {70, 142, 80, 22}).member(3).tabAt(7),
        field("EditField2", {70, 177, 80, 22}).member(4).tabAt(8),
        field("EditField2", {70, 212, 80, 22}).member(5).tabAt(9),
        field("EditFieldKw", {70, 246, 100, 22}).tabAt(10),
        checkBox("Checkboxf", {200, 277, 35, 20}, "f").styled(Italic),
        field("EditField9", {160, 333, 37, 22}, "0").hidden().tabAt(11),
        label("StaticText14", {15, 366, 316, 20}, "Fraction fully deprotonated =").hidden().styled(Bold | MultiLine),
        label("StaticText20", {15, 387, 90, 40}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(RightAligned | MultiLine),
        field("EditField13", {110, 395, 87, 22}, "0").hidden().tabAt(13),
        label("StaticText11", {15, 325, 140, 40}, "Charge on the fully " + cr + "protonated species")
            .hidden()
            .styled(RightAligned | MultiLine),
        // Rows 31-60
        checkBox("CheckboxLogK", {13, 277, 66, 20}, "Log K"),
        label("StaticText17", {15, 246, 52, 20}, "Log Kw").hidden().styled(Bold),
        label("StaticText7", {15, 212, 52, 20}, "Log Ka6").hidden(),
        label("StaticText6", {15, 177, 52, 20}, "Log Ka5").hidden(),
        label("StaticText5", {15, 142, 52, 20}, "Log Ka4").hidden(),
        label("StaticText4", {15, 107, 52, 20}, "Log Ka3").hidden(),
        label("StaticText3", {15, 72, 52, 20}, "Log Ka2").hidden(),
        label("StaticText2", {15, 37, 52, 20}, "Log Ka1").hidden(),
        label("StaticText8", {9, 6, 358, 20}, "K values (may use E notation, leave blank if no value)"),
        field("EditField10", {160, 365, 37, 22}, "0").hidden().tabAt(12),
        label("StaticText10", {15, 365, 140, 22}, "Spectator ion charge").hidden().styled(RightAligned | MultiLine),
        label("LabelExample", {80, 495, 283, 12}, "identify example").hidden().size(10),
        checkBox("CheckboxBuffer", {13, 301, 197, 20}, "Plot buffer capacity"),
        checkBox("CheckboxmL", {153, 277, 46, 20}, "mL").hidden(),
        label("StaticText12", {211, 318, 145, 118}, examplesKey()).hidden().size(11).styled(MultiLine),
        button("PushButton1", {245, 246, 80, 20}, "Close"),
        button("PushButton4", {245, 277, 80, 20}, "Apply").styled(Default),
        label("LabelEnter", {232, 297, 109, 15}, "(keyboard = enter)").size(10).styled(Centred),
        button("BevelButtonKeep", {323, 473, 45, 20}, "keep"),
        label("Label4", {215, 95, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red),
        label("Label5", {214, 166, 154, 21}, "mol/L required").hidden().styled(Bold | MultiLine | Red),
        label("Label8", {101, 277, 50, 20}, "Plot Kw").hidden(),
        label("Label9", {182, 216, 188, 15}, "Graph shows fraction titrated").hidden().size(12),
        label("Label10", {173, 199, 193, 25}, "Solution pH controlled by buffer.").hidden().size(10).styled(Centred),
        field("EditField1", {214, 72, 80, 22}).hidden().tabAt(0),
        label("Label3", {173, 19, 197, 38}, "Log Ka are usually negative ").hidden().styled(Bold | Centred | Red),
        button("BevelButtonExample1", {2, 473, 77, 20}, "example 1"),
        button("BevelButtonExample3", {154, 473, 77, 20}, "example 3"),
        label("LabelOverlay", {248, 440, 72, 30}, "Equilibrium " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine),
        button("PushButton6", {235, 442, 100, 20}, "Show Table").hidden().styled(Bold),
    };
}

} // namespace

WindowKaDialog::WindowKaDialog() : SatelliteWindow(QStringLiteral("Acid Dissociation Constants"), 370, 510)
{
    createControls();
    bindHandlers();
}

void WindowKaDialog::createControls()
{
    build(formTable());
    StaticText1 = control<QLabel>("StaticText1");
    GroupBox2 = control<QGroupBox>("GroupBox2");
    PushButton2 = control<QPushButton>("PushButton2");
    PushButton3 = control<QPushButton>("PushButton3");
    GroupBox1 = control<QGroupBox>("GroupBox1");
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = control<QRadioButton>("RadioButton1", i);
    BevelButtonClear = control<QPushButton>("BevelButtonClear");
    BevelButtonExample2 = control<QPushButton>("BevelButtonExample2");
    BevelButtonHelp = control<QPushButton>("BevelButtonHelp");
    CheckboxKw = control<QCheckBox>("CheckboxKw");
    EditField12 = control<QLineEdit>("EditField12");
    StaticText15 = control<QLabel>("StaticText15");
    EditField11 = control<QLineEdit>("EditField11");
    StaticText13 = control<QLabel>("StaticText13");
    EditField8 = control<QLineEdit>("EditField8");
    StaticText9 = control<QLabel>("StaticText9");
    for (int i = 0; i < 6; ++i) {
        EditField2[i] = control<QLineEdit>("EditField2", i);
        StaticTextKa[i] = control<QLabel>(QStringLiteral("StaticText%1").arg(i + 2));
    }
    EditFieldKw = control<QLineEdit>("EditFieldKw");
    Checkboxf = control<QCheckBox>("Checkboxf");
    EditField9 = control<QLineEdit>("EditField9");
    StaticText14 = control<QLabel>("StaticText14");
    StaticText20 = control<QLabel>("StaticText20");
    EditField13 = control<QLineEdit>("EditField13");
    StaticText11 = control<QLabel>("StaticText11");
    CheckboxLogK = control<QCheckBox>("CheckboxLogK");
    StaticText17 = control<QLabel>("StaticText17");
    StaticText8 = control<QLabel>("StaticText8");
    EditField10 = control<QLineEdit>("EditField10");
    StaticText10 = control<QLabel>("StaticText10");
    LabelExample = control<QLabel>("LabelExample");
    CheckboxBuffer = control<QCheckBox>("CheckboxBuffer");
    CheckboxmL = control<QCheckBox>("CheckboxmL");
    StaticText12 = control<QLabel>("StaticText12");
    PushButton1 = control<QPushButton>("PushButton1");
    PushButton4 = control<QPushButton>("PushButton4");
    LabelEnter = control<QLabel>("LabelEnter");
    BevelButtonKeep = control<QPushButton>("BevelButtonKeep");
    Label4 = control<QLabel>("Label4");
    Label5 = control<QLabel>("Label5");
    Label8 = control<QLabel>("Label8");
    Label9 = control<QLabel>("Label9");
    Label10 = control<QLabel>("Label10");
    EditField1 = control<QLineEdit>("EditField1");
    Label3 = control<QLabel>("Label3");
    BevelButtonExample1 = control<QPushButton>("BevelButtonExample1");
    BevelButtonExample3 = control<QPushButton>("BevelButtonExample3");
    LabelOverlay = control<QLabel>("LabelOverlay");
    PushButton6 = control<QPushButton>("PushButton6");
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    navigator_ =
        SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Equilibrium series "));
    activity_ = ActivityInputs(Checkboxf, {StaticText20, EditField13}, {StaticText11, EditField9});
    logK_ = LogKSwitch(CheckboxLogK, StaticText8);
}

void WindowKaDialog::bindHandlers()
{
    const Wiring<WindowKaDialog> on(this);
    on.pressed(PushButton2, &WindowKaDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowKaDialog::PushButton3_Pressed);
    on.selected(RadioButton1, &WindowKaDialog::RadioButton1_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKaDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample2, &WindowKaDialog::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonHelp, &WindowKaDialog::BevelButtonHelp_Pressed);
    on.toggled(CheckboxKw, &WindowKaDialog::CheckboxKw_ValueChanged);
    on.edited(EditField11, &WindowKaDialog::EditField11_TextChanged);
    on.toggled(Checkboxf, &WindowKaDialog::Checkboxf_ValueChanged);
    on.edited(EditField13, &WindowKaDialog::EditField13_TextChanged);
    on.toggled(CheckboxLogK, &WindowKaDialog::CheckboxLogK_ValueChanged);
    on.toggled(CheckboxBuffer, &WindowKaDialog::CheckboxBuffer_ValueChanged);
    on.toggled(CheckboxmL, &WindowKaDialog::CheckboxmL_ValueChanged);
    on.pressed(PushButton1, &WindowKaDialog::PushButton1_Pressed);
    on.pressed(PushButton4, &WindowKaDialog::PushButton4_Pressed);
    on.pressed(BevelButtonKeep, &WindowKaDialog::BevelButtonKeep_Pressed);
    on.edited(EditField1, &WindowKaDialog::EditField1_TextChanged);
    on.pressed(BevelButtonExample1, &WindowKaDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample3, &WindowKaDialog::BevelButtonExample3_Pressed);
    on.pressed(PushButton6, &WindowKaDialog::PushButton6_Pressed);
}

namespace {
QPointer<WindowKaDialog> instance;
}

WindowKaDialog& WindowKa()
{
    return windowInstance(instance);
}
