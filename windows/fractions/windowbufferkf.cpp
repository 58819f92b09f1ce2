// The form of the other-ligand window (the buffer form; the opening adapts
// it to a second ligand): its 38 controls in creation order and the
// bindings of its nine handled control events.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "windows/common/wiring.h"
#include "windows/fractions/windowbufferkf.h"

namespace {

using namespace look;

std::vector<ControlRow> formTable(WindowBufferKfDialog& w)
{
    // The line break for the two-line captions below.
    const QString br = QStringLiteral("\n");
    // Rows are created in this order, and .as stores each control into its member. tabAt sets the
    // tab order separately: 0..8 for the nine constant and concentration fields, and 11..13 for
    // the three hidden activity fields.
    return {
        button("PushButton1", {229, 229, 80, 20}, "Close").as(w.PushButton1),
        label("StaticText8", {9, 5, 358, 20}, "Log K values (leave blank if no value)").as(w.StaticText8),
        field("EditField1", {200, 70, 80, 22}).tabAt(0).as(w.EditField1),
        field("EditField2", {200, 140, 80, 22}).tabAt(1).as(w.EditField2),
        field("EditField3", {70, 35, 80, 22}).tabAt(2).as(w.EditField3),
        field("EditField4", {70, 70, 80, 22}).tabAt(3).as(w.EditField4),
        field("EditField5", {70, 105, 80, 22}).tabAt(4).as(w.EditField5),
        checkBox("CheckboxLogK", {9, 276, 88, 20}, "Log K").as(w.CheckboxLogK),
        label("StaticText1", {193, 46, 182, 20}, "Buffer base form, mol/L").as(w.StaticText1),
        label("StaticText9", {193, 116, 173, 20}, "Buffer acid form, mol/L").as(w.StaticText9),
        // The two results are one line each, 17 points high: wider than the
        // form's 114 and 333 points so that a whole number fits in the
        // platform font, and not wrapped (a wrapped number would vanish).
        label("StaticText10", {193, 189, 170, 17}, "Buffer pH =").as(w.StaticText10),
        label("StaticText13", {2, 303, 366, 17}, "Buffer formation function =")
            .styled(Bold | Centred)
            .as(w.StaticText13),
        button("BevelButtonClear", {265, 367, 50, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonExample", {200, 367, 65, 20}, "example").as(w.BevelButtonExample),
        button("BevelButtonKeep", {315, 367, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("StaticText24", {196, 322, 100, 38}, "charge on the" + br + "buffer ligand")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText24),
        label("StaticText25", {2, 361, 90, 38}, "Chosen ionic" + br + "strength")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText25),
        label("StaticText23", {2, 334, 90, 17}, "Metal charge")
            .hidden()
            .styled(RightAligned | MultiLine)
            .as(w.StaticText23),
        field("EditField10", {98, 332, 37, 22}, "0").hidden().tabAt(11).as(w.EditField10),
        field("EditField11", {303, 331, 37, 22}, "0").hidden().tabAt(12).as(w.EditField11),
        field("EditField12", {98, 366, 80, 22}, "0").hidden().tabAt(13).as(w.EditField12),
        checkBox("Checkboxf", {98, 276, 37, 20}, "f").styled(Italic).as(w.Checkboxf),
        // Captions of the constant rows: the window paints its own instead.
        label("StaticText15", {15, 105, 52, 20}, "Log Kf2").hidden().as(w.StaticText15),
        label("StaticText14", {15, 70, 52, 20}, "Log Kf1").hidden().as(w.StaticText14),
        label("StaticText20", {15, 35, 52, 20}, "Log Ka").hidden().styled(Bold).as(w.StaticText20),
        label("StaticText16", {16, 140, 52, 20}, "Log Kf3").hidden().as(w.StaticText16),
        label("StaticText17", {16, 175, 52, 20}, "Log Kf4").hidden().as(w.StaticText17),
        label("StaticText18", {16, 210, 52, 20}, "Log Kf5").hidden().as(w.StaticText18),
        label("StaticText19", {16, 245, 52, 20}, "Log Kf6").hidden().as(w.StaticText19),
        field("EditField9", {70, 245, 80, 22}).tabAt(8).as(w.EditField9),
        field("EditField8", {70, 210, 80, 22}).tabAt(7).as(w.EditField8),
        field("EditField7", {70, 174, 80, 22}).tabAt(6).as(w.EditField7),
        field("EditField6", {70, 140, 80, 22}).tabAt(5).as(w.EditField6),
        label("LabelExample", {203, 390, 163, 12}, "identify example").hidden().size(10).as(w.LabelExample),
        label("Label8", {264, 353, 101, 15}, "0 = unchanged K").hidden().size(10).styled(Centred).as(w.Label8),
        button("PushButton4", {230, 260, 80, 20}, "Apply").styled(Default).as(w.PushButton4),
        label("LabelEnter", {217, 280, 109, 15}, "(keyboard = enter)").size(10).styled(Centred).as(w.LabelEnter),
        label("Label9", {193, 205, 167, 25}, "This buffer controls solution pH.").size(10).as(w.Label9),
    };
}

} // namespace

// The window title and its size of 370 by 405.
WindowBufferKfDialog::WindowBufferKfDialog()
    : SatelliteWindow(QStringLiteral("Other Metal Formation Constants"), 370, 405)
{
    createControls();
    bindHandlers();
}

void WindowBufferKfDialog::createControls()
{
    // build must come first, because it sets PushButton4 and LabelEnter. Enter then presses Apply,
    // and LabelEnter names that key.
    build(formTable(*this));
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);
    // Ties Checkboxf to the ionic-strength pair and to the four charge controls, all of which the
    // form creates hidden.
    activity_ =
        ActivityInputs(Checkboxf, {StaticText25, EditField12}, {StaticText23, EditField10, StaticText24, EditField11});
    // Pairs the Log K box with the heading StaticText8 that it rewrites.
    logK_ = LogKSwitch(CheckboxLogK, StaticText8);
}

// EditField1 through EditField9 and EditField11 have no edit handler: typed constants and
// concentrations take effect only through Apply, while the metal charge and ionic strength are
// mirrored as they are typed.
void WindowBufferKfDialog::bindHandlers()
{
    const Wiring<WindowBufferKfDialog> on(this);
    on.pressed(PushButton1, &WindowBufferKfDialog::PushButton1_Pressed);
    on.toggled(CheckboxLogK, &WindowBufferKfDialog::CheckboxLogK_ValueChanged);
    on.pressed(BevelButtonClear, &WindowBufferKfDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonExample, &WindowBufferKfDialog::BevelButtonExample_Pressed);
    on.pressed(BevelButtonKeep, &WindowBufferKfDialog::BevelButtonKeep_Pressed);
    on.edited(EditField10, &WindowBufferKfDialog::EditField10_TextChanged);
    on.edited(EditField12, &WindowBufferKfDialog::EditField12_TextChanged);
    on.toggled(Checkboxf, &WindowBufferKfDialog::Checkboxf_ValueChanged);
    on.pressed(PushButton4, &WindowBufferKfDialog::PushButton4_Pressed);
}

QLineEdit* WindowBufferKfDialog::column(Integer c) const
{
    // The order fixes the 1-based column numbers, which store, retrieve and the examples use as
    // indices c − 1 into the twelve texts of a series.
    const std::array<QLineEdit*, 12> fields = {EditField1, EditField2,  EditField3,  EditField4,
                                               EditField5, EditField6,  EditField7,  EditField8,
                                               EditField9, EditField10, EditField11, EditField12};
    // Any number outside 1..12, such as 0 or 13, throws std::out_of_range instead of indexing past
    // the array.
    if (c < 1 || c > 12)
        throw std::out_of_range("column outside 1..12");
    return fields[static_cast<std::size_t>(c - 1)];
}

namespace {
// Null until the first call. A QPointer also goes null once the window object is deleted.
QPointer<WindowBufferKfDialog> instance;
}

WindowBufferKfDialog& WindowBufferKf()
{
    // Hands back the one window held in instance.
    return windowInstance(instance);
}
