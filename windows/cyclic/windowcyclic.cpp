// The form of the "Electrochemical Parameters" window: its control table in
// creation order (later rows lie above earlier ones) and the bindings of
// its handled control events.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/common/wiring.h"
#include "windows/cyclic/windowcyclic.h"

namespace {

using namespace look;

// Builds the rows that build() turns into controls; each .as(...) stores the created control in
// the window member it names, so those members stay null until build has run. The tab order starts
// in the right column (scan rate 0, initial 1, upper 2, lower 3), then runs down the left column
// from EditField5 at 4 to EditField11 at 14. Radio rows share one name and differ by member index,
// and each .in("GroupBoxN") names a group row that comes earlier in the table.
std::vector<ControlRow> formTable(WindowCyclicDialog& w)
{
    // A line break, used to split Label3 and LabelOverlay over two lines and to end Label5.
    const QString cr = QStringLiteral("\n");
    // The degree sign, joined to "E" in the E°1 and E°2 captions and in the note of Label11.
    const QString degree = QString(QChar(0x00B0));
    // The warning Label3 overlaps the heading StaticText0 and, being created later, covers it when
    // refreshState shows it. Rising, i(V), Initial and IUPAC axes are styled Selected at creation;
    // retrieve then sets the radios and the box from the model. The left column's hidden captions
    // keep their places, but the words seen there are the ones paintFace draws.
    return {
        label("StaticText0", {7, 5, 317, 20}, "Cyclic voltammetry values"),
        label("Label3", {190, 1, 178, 38}, "Initial cannot be outside " + cr + "upper and lower range.")
            .hidden()
            .styled(Bold | Red | MultiLine)
            .as(w.Label3),
        // The left column's captions are painted (sub- and superscripts).
        label("StaticText5", {15, 39, 70, 20}, "mol/L").hidden(),
        field("EditField5", {84, 39, 80, 22}).tabAt(4).as(w.EditField[5]),
        label("StaticText1", {15, 71, 70, 20}, "E" + degree + "1, volts").hidden(),
        field("EditField1", {85, 71, 80, 22}).tabAt(5).as(w.EditField[1]),
        label("StaticText2", {15, 103, 70, 20}, "n1").hidden(),
        field("EditField2", {85, 103, 80, 22}, "1").tabAt(6).as(w.EditField[2]),
        label("StaticText3", {15, 135, 70, 20}, "E" + degree + "2, volts").hidden(),
        field("EditField3", {85, 135, 80, 22}).tabAt(7).as(w.EditField[3]),
        label("StaticText4", {15, 167, 70, 20}, "n2").hidden(),
        field("Editfield4", {85, 167, 80, 22}).tabAt(8).as(w.EditField[4]),
        separator("Separator1", {5, 197, 170, 5}),
        // A pixel smaller than the other notes, so that it ends before the rule.
        label("Label9", {7, 204, 176, 15}, "Normally unchanged (clear resets)").size(9),
        label("StaticText6", {15, 220, 70, 20}, "A, cm2").hidden(),
        field("EditField6", {85, 224, 80, 22}, "0.0314").tabAt(9).as(w.EditField[6]),
        label("StaticText7", {15, 245, 70, 20}, "D, cm2/s").hidden(),
        field("EditField7", {85, 249, 80, 22}, "0.00001").tabAt(10).as(w.EditField[7]),
        label("StaticText8", {15, 270, 70, 20}, "ke1, cm/s").hidden(),
        field("EditField8", {85, 274, 80, 22}, "1").tabAt(11).as(w.EditField[8]),
        label("StaticText9", {15, 295, 70, 20}, "kc1, s-1").hidden().styled(MultiLine),
        field("EditField9", {85, 299, 80, 22}, "0").tabAt(12).as(w.EditField[9]),
        label("StaticText10", {15, 320, 70, 20}, "ke2, cm/s").hidden(),
        field("EditField10", {85, 324, 80, 22}, "1").tabAt(13).as(w.EditField[10]),
        label("StaticText11", {15, 345, 70, 20}, "kc2, s-1").hidden().styled(MultiLine),
        field("EditField11", {85, 349, 80, 22}, "0").tabAt(14).as(w.EditField[11]),
        separator("Separator2", {5, 377, 170, 5}),
        separator("Separator3", {175, 200, 5, 177}),
        // The right column.
        label("StaticText12", {190, 39, 90, 20}, "Scan rate, V/s"),
        field("EditField12", {281, 39, 80, 22}, "0.1").tabAt(0).as(w.EditField[12]),
        label("StaticText13", {190, 65, 82, 20}, "Initial volts"),
        label("Label6", {190, 84, 76, 15}, "(rest potential)").size(10),
        field("EditField13", {281, 71, 80, 22}).tabAt(1).as(w.EditField[13]),
        label("StaticText14", {190, 105, 82, 20}, "Upper volts"),
        field("EditField14", {281, 105, 80, 22}).tabAt(2).as(w.EditField[14]),
        label("StaticText15", {190, 137, 82, 20}, "Lower volts"),
        field("EditField15", {281, 137, 80, 22}).tabAt(3).as(w.EditField[15]),
        group("GroupBox5", {187, 166, 173, 48}, "Initial scan direction"),
        radio("RadioButton1", 0, {203, 186, 67, 20}, "Rising").styled(Selected).in("GroupBox5").as(w.RadioButton1[0]),
        radio("RadioButton1", 1, {277, 186, 78, 20}, "Falling").in("GroupBox5").as(w.RadioButton1[1]),
        group("GroupBox1", {187, 216, 173, 46}, "Plot"),
        radio("RadioButton2", 0, {193, 236, 48, 20}, "i(V)").styled(Selected).in("GroupBox1").as(w.RadioButton2[0]),
        radio("RadioButton2", 1, {244, 236, 50, 20}, "V(t)").in("GroupBox1").as(w.RadioButton2[1]),
        radio("RadioButton2", 2, {299, 236, 50, 20}, "C(x)").in("GroupBox1").as(w.RadioButton2[2]),
        // Across the upper edge of the plot group, on top of it.
        checkBox("CheckBoxIUPAC", {244, 212, 100, 20}, "IUPAC axes").styled(Selected).as(w.CheckBoxIUPAC),
        button("PushButton1", {233, 267, 80, 20}, "Close").as(w.PushButton1),
        button("PushButton4", {233, 296, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {220, 317, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        group("GroupBox2", {185, 332, 180, 45}, "").hidden().as(w.GroupBox2),
        label("Label8", {185, 334, 188, 15}, "Series 1 y-scale used for overlays.")
            .hidden()
            .size(10)
            .styled(Centred)
            .as(w.Label8),
        button("PushButton2", {205, 349, 30, 22}, "<").hidden().in("GroupBox2").as(w.PushButton2),
        label("LabelOverlay", {237, 349, 72, 30}, "Overlay " + cr + "series x of x")
            .hidden()
            .size(10)
            .styled(Centred | MultiLine)
            .as(w.LabelOverlay),
        button("PushButton3", {312, 349, 30, 22}, ">").hidden().in("GroupBox2").as(w.PushButton3),
        // The lower area: the data set or the profile set, by view.
        label("Label11", {10, 384, 350, 62},
              "Set initial potential to a voltage where the distribution diagram shows the initial chemical "
              "species to be the main species. Set upper and lower to scan through the E" +
                  degree + ".")
            .size(11) // four lines above the data button
            .styled(MultiLine)
            .as(w.Label11),
        group("GroupBox6", {5, 385, 360, 68}, "Plot").hidden().as(w.GroupBox6),
        radio("RadioButton3", 0, {10, 404, 120, 20}, "Initial").styled(Selected).in("GroupBox6").as(w.RadioButton3[0]),
        radio("RadioButton3", 1, {130, 404, 110, 20}, "Reduced").in("GroupBox6").as(w.RadioButton3[1]),
        radio("RadioButton3", 2, {240, 404, 120, 20}, "Twice reduced").in("GroupBox6").as(w.RadioButton3[2]),
        radio("RadioButton3", 3, {10, 426, 350, 20}, "All three species offset").in("GroupBox6").as(w.RadioButton3[3]),
        button("PushButton7", {30, 442, 310, 20}, "Show plotted Time, Volts, and Current data")
            .size(11)
            .styled(Bold)
            .as(w.PushButton7),
        label("Label5", {10, 450, 350, 25}, "Later-in-time concentration-lines are brighter colors." + cr)
            .hidden()
            .size(11) // one line across the window
            .styled(Bold | Centred | MultiLine)
            .as(w.Label5),
        button("BevelButtonExample1", {5, 472, 80, 20}, "example 1").as(w.BevelButtonExample[0]),
        button("BevelButtonExample2", {85, 472, 80, 20}, "example 2").as(w.BevelButtonExample[1]),
        button("BevelButtonExample3", {5, 493, 80, 20}, "example 3").as(w.BevelButtonExample[2]),
        button("BevelButtonExample4", {85, 493, 80, 20}, "example 4").as(w.BevelButtonExample[3]),
        button("BevelButtonClear", {215, 474, 50, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonHelp", {265, 474, 50, 20}, "help").as(w.BevelButtonHelp),
        button("BevelButtonKeep", {315, 474, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("LabelExample", {173, 498, 189, 12}, "identify example").hidden().size(10),
    };
}

} // namespace

// The window keeps a fixed 370 by 520 size. Controls are created before handlers are bound,
// because Wiring connects the member pointers that build fills.
WindowCyclicDialog::WindowCyclicDialog() : SatelliteWindow(QStringLiteral("Electrochemical Parameters"), 370, 520)
{
    createControls();
    bindHandlers();
}

void WindowCyclicDialog::createControls()
{
    build(formTable(*this));
    // Apply answers the Enter key, and LabelEnter is its hint; the table row already styles Apply
    // as Default.
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // navigator_ is default-constructed with the window and replaced here, once the overlay label,
    // its group and the < and > buttons exist; overlay() later tells it whether overlay mode is
    // on.
    navigator_ = SeriesNavigator(LabelOverlay, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
}

// The edit fields have no binding. Typed values reach the model only when a later process stores
// the whole form: by Apply, Enter, keep, the data button or an option handler. Each radio set is
// one binding whose handler gets the index of the member that became selected, so a radio set from
// code, as in retrieve and example, also runs its handler.
void WindowCyclicDialog::bindHandlers()
{
    using W = WindowCyclicDialog;
    const Wiring<W> on(this);
    on.pressed(PushButton2, &W::PushButton2_Pressed);
    on.pressed(PushButton3, &W::PushButton3_Pressed);
    // The direction handler only processes; store reads the direction from the buttons themselves.
    on.selected(RadioButton1, &W::RadioButton1_ValueChanged);
    on.pressed(PushButton1, &W::PushButton1_Pressed);
    on.pressed(BevelButtonClear, &W::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample[0], &W::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample[1], &W::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonExample[2], &W::BevelButtonExample3_Pressed);
    on.pressed(BevelButtonExample[3], &W::BevelButtonExample4_Pressed);
    on.selected(RadioButton2, &W::RadioButton2_ValueChanged);
    on.pressed(BevelButtonHelp, &W::BevelButtonHelp_Pressed);
    on.pressed(PushButton4, &W::PushButton4_Pressed);
    // The box's handler runs on each change of state, whether the user or retrieve made it.
    on.toggled(CheckBoxIUPAC, &W::CheckBoxIUPAC_ValueChanged);
    on.pressed(BevelButtonKeep, &W::BevelButtonKeep_Pressed);
    on.pressed(PushButton7, &W::PushButton7_Pressed);
    on.selected(RadioButton3, &W::RadioButton3_ValueChanged);
}

namespace {
// The QPointer clears itself when the window object is destroyed. The unnamed namespace lets
// windowedata.cpp hold its own theWindow under the same name.
QPointer<WindowCyclicDialog> theWindow;
}

// Every caller reaches the window through this function, which hands the pointer to
// windowInstance.
WindowCyclicDialog& WindowCyclic()
{
    return windowInstance(theWindow);
}
