// The form of the master-ion equilibria window: its control table in
// creation order (later rows lie above earlier ones) and the bindings of its
// thirteen handled control events.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/common/wiring.h"
#include "windows/master/windowk.h"

namespace {

using namespace look;

// Row r's fields lie 35 pixels apart; row 0's number and species fields
// sit one pixel higher than the rule the others follow.
int rowTop(int r)
{
    return r == 0 ? 90 : 91 + 35 * r;
}
int raisedTop(int r)
{
    return r == 0 ? 80 : 80 + 35 * r;
}
// Tab places: row 0 takes 15..19, row r 16 + 9r .. 20 + 9r, in the order
// number, species, K, n, m.
int tabOf(int r, int column)
{
    return (r == 0 ? 15 : 16 + 9 * r) + column;
}

void rowField(std::vector<ControlRow>& t, const char* name, int r)
{
    const QString n = QString::fromLatin1(name);
    if (n == QLatin1String("EditField1"))
        t.push_back(field(n, {11, rowTop(r), 20, 22}).member(r).tabAt(tabOf(r, 0)));
    else if (n == QLatin1String("EditField2"))
        t.push_back(field(n, {62, rowTop(r), 90, 22}).member(r).tabAt(tabOf(r, 1)));
    else if (n == QLatin1String("EditField3"))
        t.push_back(field(n, {196, raisedTop(r), 65, 22}).member(r).tabAt(tabOf(r, 2)));
    else if (n == QLatin1String("EditField4"))
        t.push_back(field(n, {307, raisedTop(r), 50, 22}).member(r).tabAt(tabOf(r, 3)));
    else
        t.push_back(field(n, {434, raisedTop(r), 50, 22}).member(r).tabAt(tabOf(r, 4)).hidden());
}

// The equation labels of the form: never shown, the paint draws the text.
ControlRow rowLabel(const char* name, int r)
{
    const QString n = QString::fromLatin1(name);
    const int top = 91 + 35 * r;
    if (n == QLatin1String("StaticText2"))
        return label(n, {155, top, 45, 20}, QStringLiteral("] = 10")).member(r).hidden();
    if (n == QLatin1String("StaticText3"))
        return label(n, {55, top, 10, 20}, QStringLiteral("[")).member(r).hidden();
    if (n == QLatin1String("StaticText4"))
        return label(n, {265, top, 40, 20}, QStringLiteral("x [H+]")).member(r).hidden();
    return label(n, {367, top + 1, 70, 20}, QStringLiteral("x [CO2(g)]")).member(r).hidden();
}

std::vector<ControlRow> formTable()
{
    const QString cr = QStringLiteral("\n");
    std::vector<ControlRow> t = {
        group("GroupBox2", {218, 512, 141, 31}, "").hidden().tabAt(115),
        button("PushButton2", {220, 515, 30, 22}, "<").hidden().in("GroupBox2"),
        button("PushButton3", {326, 515, 30, 22}, ">").hidden().in("GroupBox2"),
        field("EditField5", {116, 7, 70, 22}).tabAt(2),
        field("EditField6", {298, 7, 70, 22}).tabAt(3),
        field("EditField7", {388, 7, 80, 22}).hidden().tabAt(5),
        group("GroupBox1", {11, 497, 190, 46}, "Plot style").hidden().tabAt(114),
        radio("RadioButton1", 0, {17, 518, 98, 19}, "distribution").hidden().styled(Selected).in("GroupBox1"),
        radio("RadioButton1", 1, {120, 518, 82, 19}, "log conc").hidden().in("GroupBox1"),
        // 12 px, so that the caption stays on its one line above "and charge".
        label("StaticText21", {5, 3, 109, 17}, "Master ion name").size(12).styled(MultiLine),
        label("StaticText49", {80, 33, 114, 14}, "Examples H+ OH- Cl-").size(10).styled(MultiLine),
        label("StaticText51", {197, 3, 100, 17}, "Constant name").styled(MultiLine),
        label("StaticText52", {287, 32, 86, 14}, "Example CO2(g)").size(10).styled(MultiLine),
        label("StaticText37", {371, 4, 14, 26}, "=").hidden().styled(Centred),
        label("StaticText38", {412, 31, 43, 14}, "value").hidden().size(10).styled(MultiLine),
        button("BevelButtonClear", {271, 553, 48, 20}, "clear"),
        button("BevelButtonExample", {206, 553, 65, 20}, "example"),
        label("StaticText22", {5, 17, 109, 17}, "and charge").styled(MultiLine),
        label("StaticText53", {197, 17, 100, 17}, "and charge").styled(MultiLine),
    };
    for (int r = 0; r <= 9; ++r)
        for (const char* name : {"EditField1", "EditField2", "EditField3", "EditField8", "EditField4"})
            if (!(r == 1 && QLatin1String(name) == QLatin1String("EditField4")))
                rowField(t, name, r);
    for (int r = 0; r <= 5; ++r)
        t.push_back(rowLabel("StaticText2", r));
    t.push_back(label("StaticText1", {5, 50, 88, 40}, "number in distribution").styled(MultiLine));
    t.push_back(label("StaticText9", {100, 59, 50, 20}, "Name"));
    for (int r = 0; r <= 5; ++r)
        t.push_back(rowLabel("StaticText4", r));
    for (int r = 6; r <= 9; ++r)
        t.push_back(rowLabel("StaticText2", r));
    for (int r = 6; r <= 9; ++r)
        t.push_back(rowLabel("StaticText4", r));
    for (int r = 0; r <= 9; ++r)
        t.push_back(rowLabel("StaticText3", r));
    t.push_back(label("StaticText48", {4, 545, 200, 43},
                      "Numbers in names will be subscripted " + cr + "except those after + or - which will be " + cr +
                          "superscripted and used for ion charges.")
                    .size(10)
                    .styled(MultiLine));
    t.push_back(checkBox("CheckboxExp", {188, 59, 92, 20}, "exponents").styled(Selected));
    for (int r = 0; r <= 9; ++r)
        t.push_back(rowLabel("StaticText5", r));
    const std::vector<ControlRow> tail = {
        checkBox("Checkboxf", {201, 439, 37, 20}, "f"),
        field("EditField10", {109, 470, 80, 22}, "0").hidden().tabAt(111),
        label("StaticText40", {6, 472, 100, 16}, "Chosen pX").hidden().styled(MultiLine | RightAligned),
        field("Editfield9", {109, 439, 80, 22}, "0").hidden().tabAt(107),
        label("StaticText39", {6, 431, 100, 38}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(MultiLine | RightAligned),
        label("LabelExample", {210, 576, 157, 12}, "Identify example").hidden().size(10),
        button("PushButton1", {247, 439, 80, 20}, "Close"),
        button("PushButton4", {247, 470, 80, 20}, "Apply").styled(Default),
        label("LabelEnter", {234, 490, 109, 15}, "(keyboard = enter)").size(10).styled(Centred),
    };
    t.insert(t.end(), tail.begin(), tail.end());
    rowField(t, "EditField4", 1);
    const std::vector<ControlRow> last = {
        button("BevelButtonKeep", {319, 553, 48, 20}, "keep"),
        separator("Separator2", {42, 90, 1, 338}),
        separator("Separator1", {20, 50, 330, 1}),
        button("PushButton6", {237, 517, 100, 20}, "Show Table").hidden().styled(Bold),
        label("LabelOverlay", {249, 515, 72, 30}, "Overlay" + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine),
    };
    t.insert(t.end(), last.begin(), last.end());
    return t;
}

} // namespace

WindowKDialog::WindowKDialog() : SatelliteWindow(QStringLiteral("Master ion equilibria"), kWide, 590)
{
    createControls();
    bindHandlers();
}

void WindowKDialog::createControls()
{
    build(formTable());
    GroupBox2 = control<QGroupBox>("GroupBox2");
    PushButton2 = control<QPushButton>("PushButton2");
    PushButton3 = control<QPushButton>("PushButton3");
    EditField5 = control<QLineEdit>("EditField5");
    EditField6 = control<QLineEdit>("EditField6");
    EditField7 = control<QLineEdit>("EditField7");
    GroupBox1 = control<QGroupBox>("GroupBox1");
    for (int i = 0; i < 2; ++i)
        RadioButton1[i] = control<QRadioButton>("RadioButton1", i);
    StaticText37 = control<QLabel>("StaticText37");
    StaticText38 = control<QLabel>("StaticText38");
    BevelButtonClear = control<QPushButton>("BevelButtonClear");
    BevelButtonExample = control<QPushButton>("BevelButtonExample");
    for (int r = 0; r < 10; ++r) {
        EditField1[r] = control<QLineEdit>("EditField1", r);
        EditField2[r] = control<QLineEdit>("EditField2", r);
        EditField3[r] = control<QLineEdit>("EditField3", r);
        EditField4[r] = control<QLineEdit>("EditField4", r);
        EditField8[r] = control<QLineEdit>("EditField8", r);
    }
    StaticText1 = control<QLabel>("StaticText1");
    CheckboxExp = control<QCheckBox>("CheckboxExp");
    Checkboxf = control<QCheckBox>("Checkboxf");
    EditField10 = control<QLineEdit>("EditField10");
    StaticText40 = control<QLabel>("StaticText40");
    Editfield9 = control<QLineEdit>("Editfield9");
    StaticText39 = control<QLabel>("StaticText39");
    LabelExample = control<QLabel>("LabelExample");
    PushButton1 = control<QPushButton>("PushButton1");
    PushButton4 = control<QPushButton>("PushButton4");
    LabelEnter = control<QLabel>("LabelEnter");
    BevelButtonKeep = control<QPushButton>("BevelButtonKeep");
    Separator2 = control<QFrame>("Separator2");
    Separator1 = control<QFrame>("Separator1");
    PushButton6 = control<QPushButton>("PushButton6");
    LabelOverlay = control<QLabel>("LabelOverlay");
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
    activity_ = ActivityInputs(Checkboxf, {Editfield9, StaticText39});
}

void WindowKDialog::bindHandlers()
{
    const Wiring<WindowKDialog> on(this);
    on.pressed(PushButton2, &WindowKDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowKDialog::PushButton3_Pressed);
    on.edited(EditField5, &WindowKDialog::EditField5_TextChanged);
    on.edited(EditField6, &WindowKDialog::EditField6_TextChanged);
    on.selected(RadioButton1, &WindowKDialog::RadioButton1_ValueChanged);
    on.pressed(BevelButtonClear, &WindowKDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample, &WindowKDialog::BevelButtonExample_Pressed);
    on.toggled(CheckboxExp, &WindowKDialog::CheckboxExp_ValueChanged);
    on.toggled(Checkboxf, &WindowKDialog::Checkboxf_ValueChanged);
    on.pressed(PushButton1, &WindowKDialog::PushButton1_Pressed);
    on.pressed(PushButton4, &WindowKDialog::PushButton4_Pressed);
    on.pressed(BevelButtonKeep, &WindowKDialog::BevelButtonKeep_Pressed);
    on.pressed(PushButton6, &WindowKDialog::PushButton6_Pressed);
}

namespace {
QPointer<WindowKDialog> instance;
}

WindowKDialog& WindowK()
{
    return windowInstance(instance);
}
