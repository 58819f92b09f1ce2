// The form of the reduction equilibria window: its control table (the
// species row, eight half-reaction rows, the fields and buttons below) and
// the bindings of its handled control events.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/common/wiring.h"
#include "windows/redox/windowe.h"

namespace {

using namespace look;

// Tops of the half-reaction rows 1..8 (the last two rows a pixel closer).
constexpr int kRowTop[WindowEDialog::kRows + 1] = {0, 69, 104, 139, 174, 209, 244, 278, 312};
// Lefts of the element radio buttons, each under the middle of its field.
constexpr int kElementLeft[WindowEDialog::kSpecies] = {29, 87, 147, 207, 267, 329, 387, 446, 506};

// Name of a row's sign label: the column base plus row - 1, so sign(30, 1) is StaticText30 and
// sign(60, 8) is StaticText67. The bases are ten apart and there are eight rows, so names from
// different columns never meet.
QString sign(int column, int row)
{
    return QStringLiteral("StaticText%1").arg(column + row - 1);
}

// Rows carry no .as(): createControls fetches each widget again by the name and member given here,
// so renaming a row means renaming its lookup too.
std::vector<ControlRow> formTable()
{
    const QString cr = QStringLiteral("\n");
    // Example buttons read example 1 to 5 from left 5 to 326, but in that order their names are
    // Example1, Example3, Example2, Example4, Example5; the button reading example 2 runs
    // BevelButtonExample3_Pressed.
    std::vector<ControlRow> t = {
        group("GroupBox2", {354, 414, 141, 31}, "").hidden(),
        button("PushButton2", {358, 418, 30, 22}, "<").hidden().in("GroupBox2"),
        button("PushButton3", {462, 418, 30, 22}, ">").hidden().in("GroupBox2"),
        field("EditField5", {281, 345, 60, 22}, "0").tabAt(102),
        label("Label3", {10, 342, 167, 66},
              "Name is used for plot legend." + cr + "Numbers will be subscripted" + cr + "except those after + or -" +
                  cr + "which will be superscripted.")
            .size(11)
            .styled(MultiLine),
        group("GroupBox1", {3, 402, 190, 46}, "Plot style").hidden(),
        radio("RadioButton1", 0, {8, 423, 100, 19}, "distribution").hidden().in("GroupBox1"),
        radio("RadioButton1", 1, {109, 423, 84, 19}, "log conc").hidden().styled(Selected).in("GroupBox1"),
        label("Label1", {10, 2, 533, 13},
              "List species from lowest to highest oxidation state. Include (s) after solids.")
            .size(11)
            .styled(MultiLine),
        label("Label4", {241, 345, 35, 20}, "pH").styled(RightAligned),
        label("LabelOverlay", {389, 416, 72, 30}, "Overlay " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine),
        field("EditField6", {281, 376, 60, 22}, "0").hidden().tabAt(105),
        label("Label5", {204, 376, 72, 20}, "Chosen E").hidden().styled(RightAligned),
        field("EditField7", {281, 407, 60, 22}, "0").hidden().tabAt(110),
        label("Label6", {204, 407, 72, 20}, "mol/L").hidden().styled(RightAligned),
        button("BevelButtonClear", {406, 451, 45, 20}, "clear"),
        button("BevelButtonExample3", {86, 451, 80, 20}, "example 2"),
        button("BevelButtonHelp", {451, 451, 45, 20}, "help"),
        label("LabelExample", {5, 474, 451, 12}, "Identify example").hidden().size(10),
        button("PushButton1", {386, 345, 80, 20}, "Close"),
        button("PushButton4", {386, 376, 80, 20}, "Apply").styled(Default),
        label("LabelEnter", {373, 396, 109, 15}, "(keyboard = enter)").size(10).styled(Centred),
        label("Label2", {10, 49, 140, 18}, "Reduction half reactions").size(11),
        button("BevelButtonKeep", {496, 451, 45, 20}, "keep"),
        button("BevelButtonExample1", {5, 451, 80, 20}, "example 1"),
        button("BevelButtonExample2", {166, 451, 80, 20}, "example 3"),
        button("BevelButtonExample4", {246, 451, 80, 20}, "example 4"),
        button("BevelButtonExample5", {326, 451, 80, 20}, "example 5"),
    };
    // Species fields sit edge to edge, 60 wide from 5: member 1 at 5, member 9 at 485. Each tab
    // place equals the member, before the first row's 20.
    for (int k = 1; k <= WindowEDialog::kSpecies; ++k)
        t.push_back(field("EditField1", {5 + 60 * (k - 1), 16, 60, 22}).member(k).tabAt(k));
    // Element radios are 0-based, unlike the 1-based fields: radio j lies at top 34 under field j
    // + 1, and radio 0 starts selected.
    for (int j = 0; j < WindowEDialog::kSpecies; ++j)
        t.push_back(
            radio("RadioButton2", j, {kElementLeft[j], 34, 16, 20}, "").hidden().styled(j == 0 ? Selected : 0u));
    // Row i takes tab places 10i + 10 to 10i + 19, so row 1 uses 20-29 and row 8 uses 90-99,
    // leaving 102, 105 and 110 for the fields below.
    for (int i = 1; i <= WindowEDialog::kRows; ++i) {
        const int top = kRowTop[i];
        // Left to right: EditField9 at 5, EditField2 at 102, EditField3 at 166, EditField10 at
        // 231, EditField8 at 326 and the E° field EditField4 at 431, with + labels between them
        // and E° = at 400.
        t.push_back(field("EditField9", {5, top, 25, 22}).member(i).tabAt(10 * i + 10));
        t.push_back(label(sign(30, i), {89, top, 10, 20}, "+"));
        t.push_back(field("EditField2", {102, top, 25, 22}).member(i).tabAt(10 * i + 12));
        t.push_back(label(sign(40, i), {152, top, 10, 20}, "+"));
        t.push_back(field("EditField3", {166, top, 25, 22}).member(i).tabAt(10 * i + 14));
        t.push_back(field("EditField10", {231, top, 25, 22}).member(i).tabAt(10 * i + 15));
        t.push_back(label(sign(50, i), {311, top, 10, 20}, "+"));
        t.push_back(field("EditField8", {326, top, 25, 22}).member(i).tabAt(10 * i + 17));
        t.push_back(label(sign(60, i), {400, top, 30, 20}, QStringLiteral("E\u00B0 =")));
        t.push_back(field("EditField4", {431, top, 60, 22}).member(i).tabAt(10 * i + 19));
    }
    // Both start hidden; PushButton6 lies within the overlay group box's area (354-495, 414-445),
    // and Label7 sits just below the hidden mol/L field.
    t.push_back(label("Label7", {245, 430, 107, 21}, "mol/L required").hidden().styled(Bold | Red | MultiLine));
    t.push_back(button("PushButton6", {376, 418, 100, 20}, "Show Table").hidden().styled(Bold));
    return t;
}

} // namespace

// 550 by 490: the example row at 451 + 20 and the example label at 474 + 12 end inside the window.
WindowEDialog::WindowEDialog() : SatelliteWindow(QStringLiteral("Reduction equilibria"), 550, 490)
{
    // Order matters: the lookups in createControls need build to have run, and bindHandlers needs
    // the pointers those lookups set.
    createControls();
    bindHandlers();
}

void WindowEDialog::createControls()
{
    build(formTable());
    // Slot 0 of EditField1 and of every row set stays null; members start at 1, as in the table.
    for (int k = 1; k <= kSpecies; ++k)
        EditField1[k] = control<QLineEdit>("EditField1", k);
    for (int i = 1; i <= kRows; ++i) {
        EditField9[i] = control<QLineEdit>("EditField9", i);
        EditField2[i] = control<QLineEdit>("EditField2", i);
        EditField3[i] = control<QLineEdit>("EditField3", i);
        EditField10[i] = control<QLineEdit>("EditField10", i);
        EditField8[i] = control<QLineEdit>("EditField8", i);
        EditField4[i] = control<QLineEdit>("EditField4", i);
    }
    // The plot-style pair: member 0 is distribution, member 1 log conc, selected at start.
    for (int j = 0; j < 2; ++j)
        RadioButton1[j] = control<QRadioButton>("RadioButton1", j);
    // The element radios lie on the window itself, where Qt's automatic
    // exclusivity would also reach the plot-style pair inside its group
    // box: an explicit group keeps the two sets apart.
    auto* elements = new QButtonGroup(this);
    for (int j = 0; j < kSpecies; ++j) {
        RadioButton2[j] = control<QRadioButton>("RadioButton2", j);
        // Each button's id is its 0-based index j, the same index RadioButton2 uses; the group is
        // parented to the window and is deleted with it.
        elements->addButton(RadioButton2[j], j);
    }
    // Single controls are fetched by name alone, with no member number.
    EditField5 = control<QLineEdit>("EditField5");
    EditField6 = control<QLineEdit>("EditField6");
    EditField7 = control<QLineEdit>("EditField7");
    Label1 = control<QLabel>("Label1");
    Label5 = control<QLabel>("Label5");
    Label6 = control<QLabel>("Label6");
    Label7 = control<QLabel>("Label7");
    LabelOverlay = control<QLabel>("LabelOverlay");
    LabelEnter = control<QLabel>("LabelEnter");
    GroupBox1 = control<QGroupBox>("GroupBox1");
    GroupBox2 = control<QGroupBox>("GroupBox2");
    PushButton1 = control<QPushButton>("PushButton1");
    PushButton2 = control<QPushButton>("PushButton2");
    PushButton3 = control<QPushButton>("PushButton3");
    PushButton4 = control<QPushButton>("PushButton4");
    PushButton6 = control<QPushButton>("PushButton6");
    BevelButtonExample1 = control<QPushButton>("BevelButtonExample1");
    BevelButtonExample2 = control<QPushButton>("BevelButtonExample2");
    BevelButtonExample3 = control<QPushButton>("BevelButtonExample3");
    BevelButtonExample4 = control<QPushButton>("BevelButtonExample4");
    BevelButtonExample5 = control<QPushButton>("BevelButtonExample5");
    BevelButtonClear = control<QPushButton>("BevelButtonClear");
    BevelButtonHelp = control<QPushButton>("BevelButtonHelp");
    BevelButtonKeep = control<QPushButton>("BevelButtonKeep");
    // Apply is the default, so Enter applies the form.
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // Set last: it takes the overlay label, its group box and the < and > buttons fetched above,
    // which stay null until then.
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
}

void WindowEDialog::bindHandlers()
{
    const Wiring<WindowEDialog> on(this);
    on.pressed(PushButton1, &WindowEDialog::PushButton1_Pressed);
    on.pressed(PushButton2, &WindowEDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowEDialog::PushButton3_Pressed);
    on.pressed(PushButton4, &WindowEDialog::PushButton4_Pressed);
    on.pressed(PushButton6, &WindowEDialog::PushButton6_Pressed);
    on.pressed(BevelButtonClear, &WindowEDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonHelp, &WindowEDialog::BevelButtonHelp_Pressed);
    on.pressed(BevelButtonKeep, &WindowEDialog::BevelButtonKeep_Pressed);
    on.pressed(BevelButtonExample1, &WindowEDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample2, &WindowEDialog::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonExample3, &WindowEDialog::BevelButtonExample3_Pressed);
    on.pressed(BevelButtonExample4, &WindowEDialog::BevelButtonExample4_Pressed);
    on.pressed(BevelButtonExample5, &WindowEDialog::BevelButtonExample5_Pressed);
    for (int k = 1; k <= kSpecies; ++k)
        on.edited(EditField1[static_cast<std::size_t>(k)], &WindowEDialog::EditField1_TextChanged);
    for (int i = 1; i <= kRows; ++i) {
        on.edited(EditField9[static_cast<std::size_t>(i)], &WindowEDialog::Coefficient_TextChanged);
        on.edited(EditField10[static_cast<std::size_t>(i)], &WindowEDialog::Coefficient_TextChanged);
    }
    // Both radio sets are bound as whole arrays, the element set 0-based as it was filled.
    on.selected(RadioButton1, &WindowEDialog::RadioButton1_ValueChanged);
    on.selected(RadioButton2, &WindowEDialog::RadioButton2_ValueChanged);
}

namespace {
// QPointer reads null once the window object is destroyed.
QPointer<WindowEDialog> instance;
}

WindowEDialog& WindowE()
{
    return windowInstance(instance);
}
