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
    // Number and species fields: row 0 at 90, then 126, 161 and 196 for rows 1 to 3.
    return r == 0 ? 90 : 91 + 35 * r;
}
int raisedTop(int r)
{
    // The K, n and m fields sit ten or eleven pixels above their row's number field: row 0 at 80
    // against 90, row 1 at 115 against 126.
    return r == 0 ? 80 : 80 + 35 * r;
}
// Tab places: row 0 takes 15..19, row r 16 + 9r .. 20 + 9r, in the order
// number, species, K, n, m.
int tabOf(int r, int column)
{
    // Examples: row 0's K field takes 15 + 2 = 17, row 1's number field takes 25 and its m field
    // 29, and row 2 starts at 34.
    return (r == 0 ? 15 : 16 + 9 * r) + column;
}

// The row fields by column: number, species, K, n, m.
enum Column { Number, Species, Constant, N, M };

// Appends one field of row r. member(r) gives its index among the fields of that name, and .as()
// stores it in the matching slot of w's array, so the column alone decides the name, box and tab
// place. The m fields start hidden.
void rowField(std::vector<ControlRow>& t, WindowKDialog& w, Column c, int r)
{
    switch (c) {
    case Number:
        t.push_back(field("EditField1", {11, rowTop(r), 20, 22}).member(r).tabAt(tabOf(r, 0)).as(w.EditField1[r]));
        break;
    case Species:
        t.push_back(field("EditField2", {62, rowTop(r), 90, 22}).member(r).tabAt(tabOf(r, 1)).as(w.EditField2[r]));
        break;
    case Constant:
        t.push_back(field("EditField3", {196, raisedTop(r), 65, 22}).member(r).tabAt(tabOf(r, 2)).as(w.EditField3[r]));
        break;
    case N:
        t.push_back(field("EditField4", {307, raisedTop(r), 50, 22}).member(r).tabAt(tabOf(r, 3)).as(w.EditField4[r]));
        break;
    case M:
        t.push_back(
            field("EditField8", {434, raisedTop(r), 50, 22}).member(r).tabAt(tabOf(r, 4)).hidden().as(w.EditField8[r]));
        break;
    }
}

// The equation labels of the form: never shown, the paint draws the text.
ControlRow rowLabel(const char* name, int r)
{
    const QString n = QString::fromLatin1(name);
    // Every label of row r shares the top 91 + 35r, so in row 0 it sits one pixel below the number
    // field. These labels have no .as(), so no member points at them.
    const int top = 91 + 35 * r;
    if (n == QLatin1String("StaticText2"))
        return label(n, {155, top, 45, 20}, QStringLiteral("] = 10")).member(r).hidden();
    if (n == QLatin1String("StaticText3"))
        return label(n, {55, top, 10, 20}, QStringLiteral("[")).member(r).hidden();
    if (n == QLatin1String("StaticText4"))
        return label(n, {265, top, 40, 20}, QStringLiteral("x [H+]")).member(r).hidden();
    // Any other name, here only StaticText5, takes the last box, one pixel lower.
    return label(n, {367, top + 1, 70, 20}, QStringLiteral("x [CO2(g)]")).member(r).hidden();
}

std::vector<ControlRow> formTable(WindowKDialog& w)
{
    const QString cr = QStringLiteral("\n");
    // The first rows hold the navigator's group and arrows, the header fields and the plot-style
    // radios; each group row comes before the buttons that name it with in().
    std::vector<ControlRow> t = {
        group("GroupBox2", {218, 512, 141, 31}, "").hidden().tabAt(115).as(w.GroupBox2),
        button("PushButton2", {220, 515, 30, 22}, "<").hidden().in("GroupBox2").as(w.PushButton2),
        button("PushButton3", {326, 515, 30, 22}, ">").hidden().in("GroupBox2").as(w.PushButton3),
        field("EditField5", {116, 7, 70, 22}).tabAt(2).as(w.EditField5),
        field("EditField6", {298, 7, 70, 22}).tabAt(3).as(w.EditField6),
        field("EditField7", {388, 7, 80, 22}).hidden().tabAt(5).as(w.EditField7),
        group("GroupBox1", {11, 497, 190, 46}, "Plot style").hidden().tabAt(114).as(w.GroupBox1),
        radio("RadioButton1", 0, {17, 518, 98, 19}, "distribution")
            .hidden()
            .styled(Selected)
            .in("GroupBox1")
            .as(w.RadioButton1[0]),
        radio("RadioButton1", 1, {120, 518, 82, 19}, "log conc").hidden().in("GroupBox1").as(w.RadioButton1[1]),
        // 12 px, so that the caption stays on its one line above "and charge".
        label("StaticText21", {5, 3, 109, 17}, "Master ion name").size(12).styled(MultiLine),
        label("StaticText49", {80, 33, 114, 14}, "Examples H+ OH- Cl-").size(10).styled(MultiLine),
        label("StaticText51", {197, 3, 100, 17}, "Constant name").styled(MultiLine),
        label("StaticText52", {287, 32, 86, 14}, "Example CO2(g)").size(10).styled(MultiLine),
        label("StaticText37", {371, 4, 14, 26}, "=").hidden().styled(Centred).as(w.StaticText37),
        label("StaticText38", {412, 31, 43, 14}, "value").hidden().size(10).styled(MultiLine).as(w.StaticText38),
        button("BevelButtonClear", {271, 553, 48, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample", {206, 553, 65, 20}, "example").as(w.BevelButtonExample),
        label("StaticText22", {5, 17, 109, 17}, "and charge").styled(MultiLine),
        label("StaticText53", {197, 17, 100, 17}, "and charge").styled(MultiLine),
    };
    // Columns are created in the order number, species, K, m, n, which differs from the tab order
    // that tabOf gives; row 1's n field is skipped here and added later.
    for (int r = 0; r <= 9; ++r)
        for (Column c : {Number, Species, Constant, M, N})
            if (!(r == 1 && c == N))
                rowField(t, w, c, r);
    // The label series are created in the order listed, with StaticText2 split into rows 0 to 5
    // and rows 6 to 9; reordering them changes which control lies above which.
    for (int r = 0; r <= 5; ++r)
        t.push_back(rowLabel("StaticText2", r));
    t.push_back(label("StaticText1", {5, 50, 88, 40}, "number in distribution").styled(MultiLine).as(w.StaticText1));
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
    // The exponents box starts checked.
    t.push_back(checkBox("CheckboxExp", {188, 59, 92, 20}, "exponents").styled(Selected).as(w.CheckboxExp));
    for (int r = 0; r <= 9; ++r)
        t.push_back(rowLabel("StaticText5", r));
    // These rows come after all the equation labels, so they lie above them: the activity and pX
    // inputs, Close, Apply and the Enter hint.
    const std::vector<ControlRow> tail = {
        checkBox("Checkboxf", {201, 439, 37, 20}, "f").as(w.Checkboxf),
        field("EditField10", {109, 470, 80, 22}, "0").hidden().tabAt(111).as(w.EditField10),
        label("StaticText40", {6, 472, 100, 16}, "Chosen pX")
            .hidden()
            .styled(MultiLine | RightAligned)
            .as(w.StaticText40),
        field("Editfield9", {109, 439, 80, 22}, "0").hidden().tabAt(107).as(w.Editfield9),
        label("StaticText39", {6, 431, 100, 38}, "Chosen ionic" + cr + "strength")
            .hidden()
            .styled(MultiLine | RightAligned)
            .as(w.StaticText39),
        label("LabelExample", {210, 576, 157, 12}, "Identify example").hidden().size(10).as(w.LabelExample),
        button("PushButton1", {247, 439, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {247, 470, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {234, 490, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
    };
    t.insert(t.end(), tail.begin(), tail.end());
    // Row 1's n field is created only here, so it lies above every row before it, Close and Apply
    // included; its tab place stays tabOf(1, 3) = 28.
    rowField(t, w, N, 1);
    // The last rows lie on top of all the others: keep, the two separators, Show Table, the
    // overlay caption and the K warning.
    const std::vector<ControlRow> last = {
        button("BevelButtonKeep", {319, 553, 48, 20}, "keep").as(w.BevelButtonKeep),
        separator("Separator2", {42, 90, 1, 338}).as(w.Separator2),
        separator("Separator1", {20, 50, 330, 1}).as(w.Separator1),
        button("PushButton6", {237, 517, 100, 20}, "Show Table").hidden().styled(Bold).as(w.PushButton6),
        label("LabelOverlay", {249, 515, 72, 30}, "Overlay" + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        label("Label1", {282, 59, 88, 20}, "K > 0 required").hidden().styled(Bold | Red).as(w.Label1),
    };
    t.insert(t.end(), last.begin(), last.end());
    return t;
}

} // namespace

WindowKDialog::WindowKDialog() : SatelliteWindow(QStringLiteral("Master ion equilibria"), kWide, 590)
{
    createControls();
    // bindHandlers must follow createControls, because it connects the member pointers that
    // build() fills, and these are still null before it.
    bindHandlers();
}

void WindowKDialog::createControls()
{
    build(formTable(*this));
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // The navigator and the activity inputs take the built widgets, so they can be set up only
    // after build(); the navigator gets the overlay caption, its group, the two arrows and the
    // caption's prefix.
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
    // The f check box is paired with the ionic strength field and its caption.
    activity_ = ActivityInputs(Checkboxf, {Editfield9, StaticText39});
}

void WindowKDialog::bindHandlers()
{
    // RadioButton1 is bound as one array holding both radios, and the other twelve bindings each
    // connect a single control to its handler.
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
// Holds the open window, if any; WindowK() passes it to windowInstance.
QPointer<WindowKDialog> instance;
}

WindowKDialog& WindowK()
{
    return windowInstance(instance);
}
