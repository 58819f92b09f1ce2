// The form of the redox titration window: its control table, in creation
// order (later rows lie above earlier ones), and the bindings of its
// handled control events.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/common/wiring.h"
#include "windows/redox/windowr.h"

namespace {

using namespace look;

// Tops of the six half-reaction rows, 1-3 the reductant's, 4-6 the oxidant's.
constexpr int kRowTop[7] = {0, 77, 112, 147, 255, 290, 325};

// The first tab place of each row's eight controls, left to right.
constexpr int kRowTab[7] = {0, 10, 18, 26, 44, 52, 60};

// The three fields of row r that are created with its E° field, in the
// creation order of the form: electrons, H+, E°.
void rowFields(std::vector<ControlRow>& t, WindowRDialog& w, int r)
{
    // Row r runs 1 to 6, and entry 0 of kRowTop and kRowTab is never read; row 4, for example,
    // sits at 255, below the oxidant's heading and species fields at 195 and 223.
    const int top = kRowTop[r];
    // Within a row the tab places are the row's first place plus 1 for electrons, 3 for H+, 5 for
    // the lower coefficient and 7 for E°; row 1, starting at 10, reads 11, 13, 15, 17, and the
    // next row starts at 18.
    t.push_back(field("EditField2", {68, top, 25, 22}).member(r).tabAt(kRowTab[r] + 1).as(w.EditField2[r]));
    // Row 3's H+ field sits a pixel higher than the rest of its row.
    t.push_back(
        field("EditField3", {136, r == 3 ? 146 : top, 25, 22}).member(r).tabAt(kRowTab[r] + 3).as(w.EditField3[r]));
    // Placed last in the row, at 10 + 7 = 17 for row 1 and 26 + 7 = 33 for row 3, the E° field
    // comes before the oxidant's first species field at 36.
    t.push_back(field("EditField4", {396, top, 60, 22}).member(r).tabAt(kRowTab[r] + 7).as(w.EditField4[r]));
}

// The labels of a row take no focus: only text fields have tab places.
ControlRow plus(const char* name, int left, int r)
{
    // Each "+" is 10 by 20 pixels at its row's top, so it must fit in the gap before the field it
    // precedes.
    return label(name, {left, kRowTop[r], 10, 20}, "+");
}

// At 55 it ends at 65, just left of the electrons field at 68.
ControlRow firstPlus(const char* name, int r)
{
    return plus(name, 55, r);
}
// At 122 it ends at 132, before the H+ field at 136.
ControlRow secondPlus(const char* name, int r)
{
    return plus(name, 122, r);
}
// At 270 it ends at 280, before the lower-coefficient field at 284.
ControlRow thirdPlus(const char* name, int r)
{
    return plus(name, 270, r);
}
// The caption (E, a degree sign, " =") is 30 wide from 366, so it ends exactly where the E° field
// starts at 396.
ControlRow potentialCaption(const char* name, int r)
{
    return label(name, {366, kRowTop[r], 30, 20}, QStringLiteral("E") + QChar(0x00B0) + QStringLiteral(" ="));
}

// Where controls overlap, creation order decides which one shows: GroupBox2 at 316,435 comes
// first, so LabelOverlay at 350,438 and the arrow buttons at 321 and 422, all created later, lie
// on top of it.
std::vector<ControlRow> formTable(WindowRDialog& w)
{
    // Line break for the multi-line label texts below.
    const QString cr = QStringLiteral("\n");
    std::vector<ControlRow> t = {
        group("GroupBox2", {316, 435, 141, 31}, "").hidden().as(w.GroupBox2),
        field("EditField5", {254, 365, 60, 22}, "0").tabAt(71).as(w.EditField5),
        field("EditField1", {177, 17, 60, 22}).member(1).tabAt(2).as(w.EditField1[1]),
        field("EditField1", {250, 17, 60, 22}).member(2).tabAt(3).as(w.EditField1[2]),
        field("EditField1", {323, 17, 60, 22}).member(3).tabAt(4).as(w.EditField1[3]),
        field("EditField1", {396, 17, 60, 22}).member(4).tabAt(5).as(w.EditField1[4]),
        field("EditField7", {376, 46, 80, 22}).tabAt(9).as(w.EditField7),
        field("EditField9", {254, 396, 60, 22}).hidden().tabAt(74).as(w.EditField9),
        label("StaticText1", {216, 365, 31, 20}, "pH").styled(RightAligned).as(w.StaticText1),
        label("LabelOverlay", {350, 438, 72, 30}, "Overlay " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        popup("PopupMenu1", {6, 46, 132, 20}, {"analyte (flask)", "titrant (buret)"}).as(w.PopupMenu1),
        label("StaticText40", {317, 46, 54, 20}, "mol/L").styled(RightAligned).as(w.StaticText40),
        label("StaticText60", {180, 390, 70, 29}, "Initial mL").hidden().styled(RightAligned).as(w.StaticText60),
        // The two ladder headings at 11 px: bold at the window's size the
        // first would run past its 170 pixels into the species fields.
        label("StaticText41", {4, 18, 170, 20}, "Reductant (gets oxidized)").size(11).styled(Bold).as(w.StaticText41),
        button("BevelButtonClear", {323, 467, 45, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample3", {243, 467, 80, 20}, "example 3").as(w.BevelButtonExample3),
        field("EditField6", {254, 439, 60, 22}).tabAt(82).as(w.EditField6),
        label("StaticText78", {51, 439, 196, 20}, "Reference electrode, volts").styled(RightAligned).as(w.StaticText78),
    };
    // The reductant's electrons, H+ and E° fields come before the oxidant's species fields; each
    // row's lower-coefficient field is made later, yet its tab place (+5) still falls between its
    // H+ (+3) and E° (+7).
    for (int r = 1; r <= 3; ++r)
        rowFields(t, w, r);
    // The oxidant's four species, members 5 to 8, use the same x columns as members 1 to 4 at top
    // 17, with tab places 36 to 39 after the reductant's 2 to 5.
    t.push_back(field("EditField1", {177, 195, 60, 22}).member(5).tabAt(36).as(w.EditField1[5]));
    t.push_back(field("EditField1", {250, 195, 60, 22}).member(6).tabAt(37).as(w.EditField1[6]));
    t.push_back(field("EditField1", {323, 195, 60, 22}).member(7).tabAt(38).as(w.EditField1[7]));
    t.push_back(field("EditField1", {396, 195, 60, 22}).member(8).tabAt(39).as(w.EditField1[8]));
    // The oxidant's concentration, at the same x as EditField7 and beside the "mol/L" label made
    // at 223.
    t.push_back(field("EditField8", {376, 223, 80, 22}).tabAt(43).as(w.EditField8));
    // Oxidant rows 4 to 6 start their tab places at 44, 52 and 60.
    for (int r = 4; r <= 6; ++r)
        rowFields(t, w, r);
    const std::vector<ControlRow> rest = {
        secondPlus("StaticText2", 1),
        secondPlus("StaticText3", 2),
        firstPlus("StaticText38", 1),
        firstPlus("StaticText39", 2),
        potentialCaption("StaticText21", 1),
        potentialCaption("StaticText50", 2),
        label("StaticText58", {4, 195, 170, 20}, "Oxidant (gets reduced)").size(11).styled(Bold),
        secondPlus("StaticText61", 3),
        firstPlus("StaticText63", 3),
        potentialCaption("StaticText64", 3),
        popup("PopupMenu2", {6, 223, 132, 20}, {"titrant (buret)", "analyte (flask)"}).as(w.PopupMenu2),
        label("StaticText65", {317, 223, 54, 20}, "mol/L").styled(RightAligned),
        secondPlus("StaticText66", 4),
        secondPlus("StaticText67", 5),
        firstPlus("StaticText70", 4),
        firstPlus("StaticText71", 5),
        potentialCaption("StaticText72", 4),
        potentialCaption("StaticText73", 5),
        secondPlus("StaticText74", 6),
        firstPlus("StaticText76", 6),
        potentialCaption("StaticText77", 6),
        button("PushButton2", {321, 438, 30, 22}, "<").hidden().as(w.PushButton2),
        button("PushButton3", {422, 438, 30, 22}, ">").hidden().as(w.PushButton3),
        button("BevelButtonHelp", {367, 467, 45, 20}, "help").as(w.BevelButtonHelp),
        label("StaticText48", {10, 359, 180, 55},
              "Numbers will be subscripted " + cr + "except those after + or - " + cr + "which will be superscripted.")
            .size(11)
            .styled(MultiLine)
            .as(w.StaticText48),
        label("StaticText49", {179, 3, 280, 13}, "List species from lowest to highest oxidation state.")
            .size(11)
            .styled(MultiLine)
            .as(w.StaticText49),
        label("StaticText79", {179, 181, 280, 13}, "List species from highest to lowest oxidation state.")
            .size(11)
            .styled(MultiLine)
            .as(w.StaticText79),
    };
    // Appended after the six rows' fields, so these labels and buttons lie above them.
    t.insert(t.end(), rest.begin(), rest.end());
    // The lower-coefficient fields of all six rows share x 284, right of the third "+".
    for (int r = 1; r <= 6; ++r)
        t.push_back(
            field("EditField10", {284, kRowTop[r], 25, 22}).member(r).tabAt(kRowTab[r] + 5).as(w.EditField10[r]));
    // Created last: the third "+" of every row and the Close, Apply, keep and remaining example
    // controls.
    const std::vector<ControlRow> last = {
        thirdPlus("Label1", 1),
        thirdPlus("Label2", 2),
        thirdPlus("Label01", 3),
        thirdPlus("Label02", 4),
        thirdPlus("Label03", 5),
        thirdPlus("Label04", 6),
        button("PushButton1", {348, 365, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {348, 396, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {335, 416, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        label("LabelExample", {83, 487, 374, 16}, "Identify example").hidden().size(10).as(w.LabelExample),
        label("StaticText56", {177, 47, 140, 20}, "Reduction half reactions").size(11).as(w.StaticText56),
        label("StaticText57", {177, 224, 135, 20}, "Reduction half reactions").size(11).as(w.StaticText57),
        button("BevelButtonExample1", {83, 467, 80, 20}, "example 1").as(w.BevelButtonExample1),
        label("Label3", {177, 417, 169, 25}, "Initial volume required")
            .hidden()
            .styled(Bold | MultiLine | Red)
            .as(w.Label3),
        button("BevelButtonKeep", {411, 467, 45, 20}, "keep").as(w.BevelButtonKeep),
        label("Label10", {163, 400, 183, 15}, "Graph shows fraction titrated").hidden().size(12).as(w.Label10),
        label("StaticText4", {211, 357, 130, 35}, "pH will vary" + cr + "(see key on plot)")
            .hidden()
            .styled(Centred | MultiLine)
            .as(w.StaticText4),
        button("BevelButtonExample2", {163, 467, 80, 20}, "example 2").as(w.BevelButtonExample2),
        checkBox("CheckboxmL", {6, 413, 48, 20}, "mL").as(w.CheckboxmL),
    };
    // The finished table, in the order build creates it.
    t.insert(t.end(), last.begin(), last.end());
    return t;
}

} // namespace

// The form is 460 by 505 and titled "Redox titration".
WindowRDialog::WindowRDialog() : SatelliteWindow(QStringLiteral("Redox titration"), 460, 505)
{
    // The controls come first: bindHandlers reads the member pointers that the table's as()
    // bindings fill during build.
    createControls();
    bindHandlers();
}

void WindowRDialog::createControls()
{
    build(formTable(*this));
    // Apply is the default button; LabelEnter carries its keyboard hint.
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // The navigator drives the overlay label, its group box and the < and > buttons, all created
    // hidden, and writes its read-out after "Overlay series ".
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
}

void WindowRDialog::bindHandlers()
{
    const Wiring<WindowRDialog> on(this);
    // Only the eight species fields report edits; the window's other text fields have no handler
    // bound here.
    for (int i = 1; i <= 8; ++i)
        on.edited(EditField1[i], &WindowRDialog::EditField1_TextChanged);
    // Each ladder's popup offers analyte or titrant, in opposite orders.
    on.chosen(PopupMenu1, &WindowRDialog::PopupMenu1_SelectionChanged);
    on.chosen(PopupMenu2, &WindowRDialog::PopupMenu2_SelectionChanged);
    on.pressed(BevelButtonClear, &WindowRDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample1, &WindowRDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample2, &WindowRDialog::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonExample3, &WindowRDialog::BevelButtonExample3_Pressed);
    on.pressed(PushButton1, &WindowRDialog::PushButton1_Pressed);
    on.pressed(PushButton2, &WindowRDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowRDialog::PushButton3_Pressed);
    on.pressed(PushButton4, &WindowRDialog::PushButton4_Pressed);
    on.pressed(BevelButtonHelp, &WindowRDialog::BevelButtonHelp_Pressed);
    on.pressed(BevelButtonKeep, &WindowRDialog::BevelButtonKeep_Pressed);
    // The mL check box reports each toggle.
    on.toggled(CheckboxmL, &WindowRDialog::CheckboxmL_ValueChanged);
}

namespace {
// A QPointer drops to null once the window object is destroyed, so a destroyed window is never
// handed back.
QPointer<WindowRDialog> instance;
}

WindowRDialog& WindowR()
{
    return windowInstance(instance);
}
