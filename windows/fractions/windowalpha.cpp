// The form of the species fraction window: eight table rows of two fields
// each with their hidden row numbers, then the header, the function
// outputs, the ionic strength, the note, the buttons and the footnote, in
// creation order; and the bindings of its five handled control events.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "windows/common/wiring.h"
#include "windows/fractions/windowalpha.h"

namespace {

using namespace look;

// Row r's number sits two points below its field's top, at 79 + 30 r: row 2 gives top 139 beside
// fields at 137. The width defaults to 30.
QRect rowLabel(int left, int row, int width = 30)
{
    return {left, 79 + 30 * row, width, 20};
}

// Each row's left field gets tab 2 + 2r and its right field 3 + 2r, so Tab crosses a row before
// going down. Rows 0 to 7 take tabs 2 to 17, after EditField3 (0) and EditField4 (1); EditField5
// follows at 18.
std::vector<ControlRow> formTable(WindowAlphaDialog& w)
{
    const QString br = QStringLiteral("\n");
    std::vector<ControlRow> t;
    // Table rows: fields at Top 77 + 30 r, labels two points lower.
    for (int r = 0; r < 8; ++r)
        t.push_back(field("EditField1", {50, 77 + 30 * r, 120, 22}).member(r).tabAt(2 + 2 * r).as(w.EditField1[r]));
    for (int r = 0; r < 8; ++r)
        t.push_back(field("EditField2", {226, 77 + 30 * r, 120, 22}).member(r).tabAt(3 + 2 * r).as(w.EditField2[r]));
    // In StaticText2 the member indices do not follow the rows: members 2 to 6 lie on rows 2 to 6,
    // member 7 on row 0 and member 8 on row 1. StaticText1 member i lies on row i. Row 7 has no
    // number in either column.
    t.push_back(label("StaticText1", rowLabel(22, 0), "0").member(0).hidden().as(w.StaticText1[0]));
    for (int k = 2; k <= 6; ++k)
        t.push_back(label("StaticText2", rowLabel(194, k), QString::number(k)).member(k).hidden().as(w.StaticText2[k]));
    // Only row 1's left label is 32 wide; the others are 30.
    for (int i = 1; i <= 6; ++i)
        t.push_back(label("StaticText1", rowLabel(22, i, i == 1 ? 32 : 30), QString::number(i))
                        .member(i)
                        .hidden()
                        .as(w.StaticText1[i]));
    t.push_back(label("StaticText2", rowLabel(194, 0), "0").member(7).hidden().as(w.StaticText2[7]));
    t.push_back(label("StaticText2", rowLabel(194, 1), "1").member(8).hidden().as(w.StaticText2[8]));

    // Header, outputs, buttons and footnote.
    const std::vector<ControlRow> rest = {
        label("StaticText6", {20, 355, 100, 20}, "Protons lost").styled(RightAligned).as(w.StaticText6),
        label("StaticText7", {20, 385, 100, 20}, "Total L").hidden().styled(RightAligned).as(w.StaticText7),
        label("StaticText8", {20, 415, 100, 20}, "Uncomplexed L").hidden().styled(RightAligned).as(w.StaticText8),
        label("StaticText9", {20, 443, 100, 20}, "[L]").hidden().styled(RightAligned).as(w.StaticText9),
        label("Label3", {265, 465, 36, 36}, "Live Edit").hidden().styled(MultiLine).as(w.Label3),
        label("StaticText4", {226, 7, 119, 20}, "Total A, mol/L").as(w.StaticText4),
        label("StaticText3", {50, 7, 124, 20}, "Chosen pH").as(w.StaticText3),
        label("StaticText5", {20, 318, 100, 34}, "Dissociation Function, Do")
            .styled(MultiLine | RightAligned)
            .as(w.StaticText5),
        label("Label1", {140, 24, 36, 36}, "Live Edit").styled(MultiLine).as(w.Label1),
        label("Label2", {316, 24, 36, 36}, "Live Edit").styled(MultiLine).as(w.Label2),
        field("EditField5", {133, 325, 120, 22}).tabAt(18).as(w.EditField5),
        field("EditField6", {133, 354, 120, 22}).tabAt(19).as(w.EditField6),
        field("EditField7", {133, 384, 120, 22}).hidden().tabAt(20).as(w.EditField7),
        field("EditField8", {133, 414, 120, 22}).hidden().tabAt(21).as(w.EditField8),
        field("EditField9", {133, 442, 120, 22}).hidden().tabAt(22).as(w.EditField9),
        field("EditField3", {50, 31, 80, 22}).tabAt(0).as(w.EditField3),
        field("EditField4", {226, 31, 80, 22}).tabAt(1).as(w.EditField4),
        button("PushButton1", {266, 341, 80, 20}, "Close").as(w.PushButton1),
        button("BevelButtonKeep", {309, 471, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("StaticText10", {20, 464, 100, 34}, "Chosen ionic" + br + "strength")
            .hidden()
            .styled(RightAligned)
            .as(w.StaticText10),
        field("Editfield10", {133, 471, 120, 22}).hidden().tabAt(23).as(w.Editfield10),
        // Reaches further left than its 260 points so that the longest
        // footnote fits in the platform font; the right edge stays.
        label("LabelExample", {20, 497, 345, 12}, "See menu Definitions/fractions for details.")
            .size(10)
            .styled(RightAligned)
            .as(w.LabelExample),
        label("StaticText11", {256, 417, 114, 47},
              "Fraction free ligand" + br + "fully deprotonated" + br + "was chosen as 1.")
            .hidden()
            .size(11)
            .styled(MultiLine)
            .as(w.StaticText11),
    };
    // The header, outputs, buttons and footnote are appended after the row labels, so they are
    // created after them.
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
}

} // namespace

// The window is 370 by 510. Controls are created before binding, because the bindings use the
// pointers build fills.
WindowAlphaDialog::WindowAlphaDialog() : SatelliteWindow(QStringLiteral("Acid Dissociation"), 370, 510)
{
    createControls();
    bindHandlers();
}

void WindowAlphaDialog::createControls()
{
    build(formTable(*this));
    // The "Live Edit" marks are dimmed: they announce, they do nothing.
    for (QLabel* mark : {Label1, Label2, Label3})
        mark->setEnabled(false);
}

// Only five events are handled: the two header fields and Editfield10 on each change of text, and
// the two buttons. The table fields and EditField5 to EditField9 have no handler here.
void WindowAlphaDialog::bindHandlers()
{
    const Wiring<WindowAlphaDialog> on(this);
    on.edited(EditField3, &WindowAlphaDialog::EditField3_TextChanged);
    on.edited(EditField4, &WindowAlphaDialog::EditField4_TextChanged);
    on.pressed(PushButton1, &WindowAlphaDialog::PushButton1_Pressed);
    on.pressed(BevelButtonKeep, &WindowAlphaDialog::BevelButtonKeep_Pressed);
    on.edited(Editfield10, &WindowAlphaDialog::Editfield10_TextChanged);
}

namespace {
// A QPointer that clears itself when the window is destroyed; the unnamed namespace keeps this
// name private to the file.
QPointer<WindowAlphaDialog> instance;
}

// Every caller reaches the window through here, which passes the pointer to windowInstance.
WindowAlphaDialog& WindowAlpha()
{
    return windowInstance(instance);
}
