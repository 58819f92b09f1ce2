/*
 * Builds the colour window from a control table and keeps it in step with Module1's palette state.
 * Opening selects the button for icolor and runs its selection. Each click on a palette button
 * loads that palette through selectPalette, then repaints this window and the main plot. Closing
 * flips iflip. The swatch grid is not made of widgets: paintFace draws it from kolor on every
 * paint. WindowColor hands out the one instance held in a QPointer.
 */
#include "windows/settings/windowcolor.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/shell.h"
#include "model/palettes.h"
#include "model/trace.h"
#include "windows/common/wiring.h"

using namespace Module1;

namespace {

using namespace look;

constexpr int kWidth = 275;
constexpr int kHeight = 370;
constexpr int kGrid = 275; // the swatch area, Canvas1

std::vector<ControlRow> formTable()
{
    const char* names[] = {"Default", "Quellan", "Quellan", "Rainbow", "Eight", "Office"};
    const char* labels[] = {"Label3", "Label2", "Label1", "Label4", "Label5", "Label6"};
    std::vector<ControlRow> rows = {
        label("Canvas1", {0, 0, kGrid, kGrid}, QString()),
        label("Label0", {0, 279, kWidth, 16}, "Select again to reverse color order").styled(Centred),
    };
    // Two rows of three buttons. Example: i=4 is in column 1, row 1, so left is 72 and top is 335.
    // Its name label sits 2 pixels further left and 18 pixels lower.
    for (int i = 0; i < 6; ++i) {
        const int left = 16 + (i % 3) * 56;
        const int top = 299 + (i / 3) * 36;
        rows.push_back(radio("RadioButton1", i, {left, top, 50, 18}, QString::number(i + 1)));
        rows.push_back(label(labels[i], {left - 2, top + 18, 54, 13}, names[i]).size(10));
    }
    rows.push_back(button("PushButton1", {186, 315, 80, 20}, "Close").styled(Default));
    rows.push_back(label("LabelEnter", {176, 338, 100, 15}, "(keyboard = enter)").size(10).styled(Centred));
    return rows;
}

QPointer<WindowColorDialog> instance;

} // namespace

WindowColorDialog::WindowColorDialog() : SatelliteWindow(QStringLiteral("Colors"), kWidth, kHeight)
{
    build(formTable());
    Canvas1 = control<QLabel>("Canvas1");
    // Mouse events on the swatch area pass to the widget underneath instead of stopping at the
    // label.
    Canvas1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label0 = control<QLabel>("Label0");
    PushButton1 = control<QPushButton>("PushButton1");
    LabelEnter = control<QLabel>("LabelEnter");
    setDefaultButton(PushButton1);
    setEnterHint(LabelEnter);

    // Every click runs the selection, also on the button already selected;
    // a button losing its selection runs nothing.
    buttons_ = new QButtonGroup(this);
    // Button ids equal member indices, so idClicked hands the member straight to the handler.
    for (int i = 0; i < 6; ++i) {
        RadioButton1[i] = control<QRadioButton>("RadioButton1", i);
        buttons_->addButton(RadioButton1[i], i);
    }
    connect(buttons_, &QButtonGroup::idClicked, this,
            [this](int id) { guarded([&] { RadioButton1_ValueChanged(id); }); });
    Wiring<WindowColorDialog>(this).pressed(PushButton1, &WindowColorDialog::PushButton1_Pressed);
}

void WindowColorDialog::opening()
{
    trace(QStringLiteral("WindowColor.Opening"));
    windowColorisopen = true;
    placeBesideMain();
    // Selecting from the program raises no click: run the selection here,
    // which loads the current palette again in the order it has.
    const Integer k = icolor >= 0 && icolor < kPaletteCount ? icolor : 0;
    RadioButton1[k]->setChecked(true);
    RadioButton1_ValueChanged(static_cast<int>(k));
}

void WindowColorDialog::closing()
{
    windowColorisopen = false;
    // Balances the toggle of the next opening's selection.
    iflip = 1 - iflip;
}

void WindowColorDialog::RadioButton1_ValueChanged(int member)
{
    selectPalette(member);
    update();
    shell::refreshMain();
}

void WindowColorDialog::PushButton1_Pressed()
{
    close();
}

void WindowColorDialog::paintFace(Graphics& g)
{
    // 32-bit cell sizes: 68.75 for the 275-pixel grid.
    const Single w = static_cast<Single>(Canvas1->width()) * 0.25f;
    const Single h = static_cast<Single>(Canvas1->height()) * 0.25f;
    // Cell i fills column i % 4 and row i / 4. Example: i=6 lands in column 2, row 1, at x 137.5
    // and y 68.75 in the 275-pixel grid. Its number is drawn an eighth of a cell in from the left
    // and a quarter of a cell down.
    for (Integer i = 0; i < kPaletteSize; ++i) {
        const Single c = static_cast<Single>(i % 4);
        const Single r = static_cast<Single>(i / 4);
        g.setColor(kolor(i));
        g.fillRect(c * w, r * h, w, h);
        // Near-black numbers are drawn over every swatch, whatever its colour.
        g.setColor(QColor(1, 1, 1));
        g.drawText(QString::number(i), c * w + w * 0.125f, r * h + h * 0.25f);
    }
}

WindowColorDialog& WindowColor()
{
    // Creates or reuses the window through windowInstance. The QPointer becomes null once the
    // window is destroyed.
    return windowInstance(instance);
}
