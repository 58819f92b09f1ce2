// The form of the Pourbaix window: its control table in creation order
// (later rows lie above earlier ones) and the bindings of its handlers.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/common/wiring.h"
#include "windows/pourbaix/windowp.h"

namespace {

using namespace look;

// Point size of the hint, the headings and the name row's captions (kFont11), and of the small
// notes and the hidden overlay label (kFont10).
constexpr int kFont11 = 11;
constexpr int kFont10 = 10;

// Top of balanced-equation row i (1-7).
int rowTop(int i)
{
    // Rows stand 35 pixels apart from 58: row 1 at 58 and row 7 at 58 + 35 × 6 = 268, above the
    // Emax field at 303.
    return 58 + 35 * (i - 1);
}
// Tab place of the control at position p (0-8) of row i.
int rowTab(int i, int p)
{
    // Each row owns nine tab places from 18, so row 1 spans 18-26 and row 7 spans 72-80, after the
    // name fields (4-13) and before Emax (82), activity (84) and Emin (88). Only positions 1, 3, 5
    // and 8 are used; row 1's coefficient and E° fields get 19, 21, 23 and 26.
    return 18 + 9 * (i - 1) + p;
}

// Names of the row labels by row 1-7: first, second and third "+", "=",
// "E° =".
const char* const kFirstPlus[] = {"StaticText38", "StaticText39", "StaticText40", "StaticText41",
                                  "StaticText42", "StaticText43", "StaticText75"};
// Each table holds seven names indexed by row minus one; the names follow no pattern, so they are
// listed rather than derived from the row.
const char* const kSecondPlus[] = {"StaticText2", "StaticText3", "StaticText4", "StaticText5",
                                   "StaticText6", "StaticText7", "StaticText73"};
const char* const kThirdPlus[] = {"StaticText23", "StaticText44", "StaticText25", "StaticText26",
                                  "StaticText27", "StaticText8",  "StaticText29"};
const char* const kEquals[] = {"StaticText14", "StaticText16", "StaticText18", "StaticText20",
                               "StaticText22", "StaticText24", "StaticText74"};
const char* const kPotential[] = {"StaticText21", "StaticText50", "StaticText51", "StaticText52",
                                  "StaticText53", "StaticText54", "StaticText76"};

// i must be 1-7: it indexes the name tables at i - 1 and sets the top through rowTop. Labels are
// 20 high, two pixels shorter than the fields beside them.
ControlRow rowLabel(const char* const names[], int i, int left, int width, const QString& text)
{
    return label(QString::fromLatin1(names[i - 1]), {left, rowTop(i), width, 20}, text);
}

ControlRow speciesField(WindowPDialog& w, int i)
{
    // Member 0, the element, sits at the left edge; members 1-7 sit 63 pixels apart from 117, so
    // member 7 lands at 495. Tab place 4 + i runs from 4 for the element to 11 for member 7.
    const int left = i == 0 ? 6 : 117 + 63 * (i - 1);
    return field("EditField1", {left, 16, 60, 22}).member(i).tabAt(4 + i).as(w.EditField1[i]);
}

std::vector<ControlRow> formTable(WindowPDialog& w)
{
    const QString cr = QStringLiteral("\n");
    // The degree sign is added by its code point, which keeps the source text plain ASCII.
    const QString potential = QStringLiteral("E") + QChar(0x00B0) + QStringLiteral(" =");
    // The order of rows below is the creation order, so regrouping them changes which control lies
    // over which, even though no position changes.
    std::vector<ControlRow> t = {
        group("GroupBox2", {445, 334, 141, 31}, "").hidden().as(w.GroupBox2),
        field("EditField6", {499, 303, 60, 22}).hidden().tabAt(84).as(w.EditField6),
    };
    // Element and the species of rows 1-6; member 7 joins row 7's controls in the last block, and
    // the master ion and other species come after it.
    for (int i = 0; i <= 6; ++i)
        t.push_back(speciesField(w, i));
    t.insert(t.end(),
             {
                 label("StaticText48", {10, 308, 220, 77},
                       "Name is used for plot legend." + cr + "Numbers will be subscripted" + cr +
                           "except those after + or -" + cr + "which will be superscripted.")
                     .styled(MultiLine)
                     .size(kFont11),
                 label("StaticText49", {10, 2, 55, 13}, "Element").styled(MultiLine).size(kFont11),
                 label("StaticText55", {7, 38, 346, 20}, "Balanced equations (use positive or negative coefficients)")
                     .size(kFont11),
                 label("StaticText1", {432, 303, 62, 20}, "activity").hidden().styled(RightAligned),
                 field("EditField7", {330, 303, 60, 22}).tabAt(82).as(w.EditField7),
                 label("StaticText58", {253, 303, 72, 20}, "Emax").styled(RightAligned),
                 field("EditField8", {330, 333, 60, 22}).tabAt(88).as(w.EditField8),
                 label("StaticText59", {253, 333, 72, 20}, "Emin").styled(RightAligned),
                 button("BevelButtonClear", {605, 375, 45, 20}, "clear").as(w.BevelButtonClear),
                 button("BevelButtonExample1", {445, 375, 80, 20}, "example 1").as(w.BevelButtonExample1),
             });
    for (int i = 1; i <= 6; ++i) {
        // EditField2 is the other species' coefficient, EditField3 the master ion's, EditField4
        // the electrons' and EditField5 the E°; slot 0 of each set stays null.
        t.push_back(field("EditField2", {64, rowTop(i), 30, 22}).member(i).tabAt(rowTab(i, 1)).as(w.EditField2[i]));
        t.push_back(field("EditField3", {143, rowTop(i), 30, 22}).member(i).tabAt(rowTab(i, 3)).as(w.EditField3[i]));
        t.push_back(field("EditField5", {676, rowTop(i), 60, 22}).member(i).tabAt(rowTab(i, 8)).as(w.EditField5[i]));
    }
    // The signs sit in the gaps between fields: the first + at 48 after the element, the second at
    // 126 after the other species' name, the third at 203 after the master ion's, = at 273 after
    // e-, and E° = at 642 before its field at 676.
    for (int i = 1; i <= 6; ++i)
        t.push_back(rowLabel(kSecondPlus, i, 126, 10, "+"));
    for (int i = 1; i <= 6; ++i)
        t.push_back(rowLabel(kEquals, i, 273, 10, "="));
    for (int i = 1; i <= 6; ++i)
        t.push_back(rowLabel(kFirstPlus, i, 48, 10, "+"));
    for (int i = 1; i <= 6; ++i)
        t.push_back(rowLabel(kPotential, i, 642, 30, potential));
    for (int i = 1; i <= 6; ++i)
        t.push_back(field("EditField4", {220, rowTop(i), 30, 22}).member(i).tabAt(rowTab(i, 5)).as(w.EditField4[i]));
    for (int i = 1; i <= 6; ++i)
        t.push_back(rowLabel(kThirdPlus, i, 203, 10, "+"));
    // Row 7 repeats the pattern of rows 1-6 in the same order as the loops above, then adds its
    // species field, member 7 at 495.
    t.insert(t.end(),
             {
                 field("EditField2", {64, rowTop(7), 30, 22}).member(7).tabAt(rowTab(7, 1)).as(w.EditField2[7]),
                 field("EditField3", {143, rowTop(7), 30, 22}).member(7).tabAt(rowTab(7, 3)).as(w.EditField3[7]),
                 field("EditField5", {676, rowTop(7), 60, 22}).member(7).tabAt(rowTab(7, 8)).as(w.EditField5[7]),
                 rowLabel(kSecondPlus, 7, 126, 10, "+"),
                 rowLabel(kEquals, 7, 273, 10, "="),
                 rowLabel(kFirstPlus, 7, 48, 10, "+"),
                 rowLabel(kPotential, 7, 642, 30, potential),
                 field("EditField4", {220, rowTop(7), 30, 22}).member(7).tabAt(rowTab(7, 5)).as(w.EditField4[7]),
                 rowLabel(kThirdPlus, 7, 203, 10, "+"),
                 speciesField(w, 7),
                 label("StaticText79", {117, 2, 350, 13}, "Other species containing that element")
                     .styled(MultiLine)
                     .size(kFont11),
                 field("EditField1", {605, 16, 60, 22}, "H+").member(8).tabAt(12).as(w.EditField1[8]),
                 label("StaticText80", {607, 2, 65, 13}, "Master ion" + cr).styled(MultiLine).size(kFont11),
                 field("EditField1", {677, 16, 60, 22}, "H2O").member(9).tabAt(13).as(w.EditField1[9]),
                 label("StaticText81", {679, 2, 54, 13}, "Other").styled(MultiLine).size(kFont11),
                 button("BevelButtonExample2", {525, 375, 80, 20}, "example 2").as(w.BevelButtonExample2),
                 button("BevelButtonHelp", {650, 375, 45, 20}, "help").as(w.BevelButtonHelp),
                 label("LabelExample", {457, 395, 190, 13}, "Identify").hidden().size(kFont10),
                 label("Label01", {479, 336, 72, 30}, "Overlay" + cr + "series x of x")
                     .hidden()
                     .styled(MultiLine | Centred)
                     .size(kFont10)
                     .as(w.Label01),
                 button("PushButton2", {450, 336, 30, 22}, "<").hidden().as(w.PushButton2),
                 button("PushButton3", {551, 336, 30, 22}, ">").hidden().as(w.PushButton3),
                 button("PushButton1", {638, 303, 80, 20}, "Close").as(w.PushButton1),
                 button("PushButton4", {638, 334, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
                 label("LabelEnter", {625, 354, 109, 15}, "(keyboard = enter)")
                     .styled(Centred)
                     .size(kFont10)
                     .as(w.LabelEnter),
                 label("StaticText56", {386, 38, 148, 20}, "Reduction half reactions").size(kFont11),
                 button("BevelButtonKeep", {695, 375, 45, 20}, "keep").as(w.BevelButtonKeep),
                 label("Label02", {10, 395, 253, 13}, "Use Options/Preferences to increase resolution.").size(kFont10),
                 label("Label03", {583, 38, 110, 13}, "H+ for water stability").size(kFont10),
                 separator("Separator1", {359, 45, 1, 246}).as(w.Separator1),
             });
    return t;
}

} // namespace

// 750 by 410: the lowest controls, the buttons at 375 + 20 and the notes at 395 + 13, end inside
// the window.
WindowPDialog::WindowPDialog() : SatelliteWindow(QStringLiteral("Pourbaix Diagrams"), 750, 410)
{
    // createControls must run first: the pointers that .as() fills stay null until build, and
    // bindHandlers connects them.
    createControls();
    bindHandlers();
}

void WindowPDialog::createControls()
{
    build(formTable(*this));
    // Apply is the default, so Enter applies the form, as the hint label below it says.
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // The navigator takes the overlay label, its group box and the < and > buttons, all created
    // hidden, so it can only be made after build.
    navigator_ = SeriesNavigator(Label01, GroupBox2, PushButton2, PushButton3, QStringLiteral("Overlay series "));
}

void WindowPDialog::bindHandlers()
{
    const Wiring<WindowPDialog> on(this);
    // All ten name fields, the element, master ion and other species included, repaint while
    // typing.
    for (QLineEdit* f : EditField1)
        on.edited(f, &WindowPDialog::EditField1_TextChanged);
    // EditField2-4 hold members 1..kRows with a null slot 0, so the loop must not start at 0. The
    // E°, Emax and Emin fields get no text handler.
    for (int i = 1; i <= pourbaix::kRows; ++i) {
        on.edited(EditField2[i], &WindowPDialog::EditField2_TextChanged);
        on.edited(EditField3[i], &WindowPDialog::EditField3_TextChanged);
        on.edited(EditField4[i], &WindowPDialog::EditField4_TextChanged);
    }
    // One handler per button; PushButton2 and PushButton3 are the navigator's < and >.
    on.pressed(PushButton1, &WindowPDialog::PushButton1_Pressed);
    on.pressed(PushButton2, &WindowPDialog::PushButton2_Pressed);
    on.pressed(PushButton3, &WindowPDialog::PushButton3_Pressed);
    on.pressed(PushButton4, &WindowPDialog::PushButton4_Pressed);
    on.pressed(BevelButtonExample1, &WindowPDialog::BevelButtonExample1_Pressed);
    on.pressed(BevelButtonExample2, &WindowPDialog::BevelButtonExample2_Pressed);
    on.pressed(BevelButtonClear, &WindowPDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonHelp, &WindowPDialog::BevelButtonHelp_Pressed);
    on.pressed(BevelButtonKeep, &WindowPDialog::BevelButtonKeep_Pressed);
}

namespace {
// QPointer reads null once the window object is destroyed.
QPointer<WindowPDialog> instance;
}

WindowPDialog& WindowP()
{
    return windowInstance(instance);
}
