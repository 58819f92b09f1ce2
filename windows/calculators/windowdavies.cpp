// The activity-corrections calculator: its form, handlers and face.
#include "windows/calculators/windowdavies.h"

#include "windows/common/fitting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/shell.h"
#include "keep/keep.h"
#include "model/calculators.h"
#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "windows/common/wiring.h"
#include "windows/help/bundle.h"

using namespace Module1;

namespace {

using namespace look;

// The one dialog object; a QPointer clears itself when the dialog is deleted, and WindowDavies
// hands it to windowInstance.
QPointer<WindowDaviesDialog> instance;

// The six coefficient fields all carry the control name "EditField1" and differ only by member
// index, so each row must set member() and bind its own slot of EditField1 through as().
std::vector<ControlRow> formTable(WindowDaviesDialog& w)
{
    std::vector<ControlRow> t = {
        label("StaticText3", {46, 6, 150, 20}, "Chosen ionic strength"),
        label("StaticText8", {178, 23, 36, 36}, "Live Edit").styled(MultiLine).size(11),
        field("EditField3", {51, 30, 120, 22}).tabAt(0).as(w.EditField3),
        label("StaticText9", {19, 56, 195, 19}, "Davies Activity Coefficients").styled(Bold),
        label("ImageWell1", {14, 75, 222, 70}, "").as(w.ImageWell1),
        field("EditField1", {52, 150, 120, 22}).member(0).tabAt(1).as(w.EditField1[0]),
        label("StaticText80", {183, 159, 65, 32}, "Subscript \nis z-value").styled(MultiLine).size(11),
    };
    // Members 1 to 4 sit 30 px apart below member 0: z = 4 gives y = 150 + 120 = 270 and tab index
    // 5.
    for (int z = 1; z <= 4; ++z)
        t.push_back(field("EditField1", {52, 150 + 30 * z, 120, 22}).member(z).tabAt(1 + z).as(w.EditField1[z]));
    // Member 5 and the Kw field continue the same 30 px step at y = 300 and 330 and take tab
    // indexes 6 and 7, after the Close button placed between them.
    const std::vector<ControlRow> tail = {
        button("PushButton1", {181, 271, 60, 20}, "Close").as(w.PushButton1),
        field("EditField1", {51, 300, 120, 22}).member(5).tabAt(6).as(w.EditField1[5]),
        field("EditField4", {51, 330, 120, 22}).tabAt(7).as(w.EditField4),
        button("BevelButtonExample", {81, 356, 65, 20}, "example").as(w.BevelButtonExample),
        button("BevelButtonClear", {146, 356, 50, 20}, "clear").as(w.BevelButtonClear),
        button("BevelButtonKeep", {196, 356, 50, 20}, "keep").as(w.BevelButtonKeep),
        label("LabelExample", {5, 380, 240, 12}, "See menu Definitions/Ionic strength for details.")
            .size(10)
            .styled(RightAligned),
    };
    t.insert(t.end(), tail.begin(), tail.end());
    return t;
}

} // namespace

WindowDaviesDialog::WindowDaviesDialog() : SatelliteWindow(QStringLiteral("Activity Corrections"), 250, 395)
{
    // build fills every member pointer bound with as(); the lines below dereference them, so it
    // must come first.
    build(formTable(*this));
    control<QLabel>(QStringLiteral("StaticText8"))->setEnabled(false);
    ImageWell1->setPixmap(QPixmap::fromImage(daviesPNG()));
    const Wiring<WindowDaviesDialog> on(this);
    on.edited(EditField3, &WindowDaviesDialog::EditField3_TextChanged);
    on.pressed(BevelButtonExample, &WindowDaviesDialog::BevelButtonExample_Pressed);
    on.pressed(BevelButtonClear, &WindowDaviesDialog::BevelButtonClear_Pressed);
    on.pressed(BevelButtonKeep, &WindowDaviesDialog::BevelButtonKeep_Pressed);
    on.pressed(PushButton1, &WindowDaviesDialog::PushButton1_Pressed);
}

void WindowDaviesDialog::opening()
{
    trace(QStringLiteral("WindowDavies.Opening"));
    windowDaviesisopen = true;
    placeBottomAligned();
    // With doprocess false, an EditField3_TextChanged run caused by this setText skips its own
    // process call, so the fields are filled once, by the explicit process below.
    doprocess = false;
    // Shows the ionic strength of overlay series no2, the series this window edits.
    EditField3->setText(str(ionicstrength(no2)));
    doprocess = true;
    process();
}

void WindowDaviesDialog::closing()
{
    windowDaviesisopen = false;
    // Unchecks the Options menu entry, when the shell finds it, so the menu agrees with the closed
    // window.
    if (QAction* item = shell::menuItem(QStringLiteral("OptionDavies")))
        item->setChecked(false);
}

void WindowDaviesDialog::process()
{
    trace(QStringLiteral("WindowDavies.process"));
    // The coefficients are only read here; daviesAnyway in EditField3_TextChanged is what
    // recomputes them.
    for (Integer z = 0; z <= 5; ++z)
        showNumber(EditField1[z], f(z));
    showNumber(EditField4, waterProductAt(f(1)), kSingleDigits); // of the 32-bit f1
}

void WindowDaviesDialog::EditField3_TextChanged()
{
    // Each keystroke writes series no2's ionic strength and recomputes its coefficients at once;
    // the fields follow only while doprocess is set.
    ionicstrength(no2) = valSingle(EditField3->text());
    daviesAnyway(no2);
    if (doprocess)
        process();
}

void WindowDaviesDialog::BevelButtonExample_Pressed()
{
    // Only the text is set; storing and recomputing are left to EditField3_TextChanged.
    EditField3->setText(str(0.1));
}

void WindowDaviesDialog::BevelButtonClear_Pressed()
{
    EditField3->setText(str(0));
}

void WindowDaviesDialog::BevelButtonKeep_Pressed()
{
    textfile(29);
}

void WindowDaviesDialog::PushButton1_Pressed()
{
    close();
}

void WindowDaviesDialog::paintFace(Graphics& g)
{
    if (darkAppearance())
        g.setColor(Qt::white);
    // Baseline of the f0 label, set so each label lines up with its field at y = 150 + 30·z; the
    // Kw label at base + 180 meets EditField4 at y = 330.
    const int base = static_cast<int>(g.textHeight() + 152);
    for (int z = 0; z <= 5; ++z)
        subscript(g, QStringLiteral("f") + QString::number(z), 27, base + 30 * z);
    subscript(g, QStringLiteral("K"), 27, base + 180);
    // Draws w after the width of K and 3 px lower than K, forming the Kw label.
    subscript(g, QStringLiteral("w"), 27 + g.textWidth(QStringLiteral("K")), base + 183);
}

WindowDaviesDialog& WindowDavies()
{
    return windowInstance(instance);
}
