/*
 * Builds the plot-title editor and drives the titles functions from it. Apply to, the formatting
 * box and switching on Title or Note all write the fields into the model through process. A
 * refill, queued on opening and on each refresh request, reads the model back into the fields. The
 * window's height follows the plot type and decides which name rows show and which fields take Tab
 * focus. The width can be dragged, and resizeEvent stretches the fields to it. doprocess is held
 * false while the code itself sets controls, so those settings write nothing back.
 */
#include "windows/settings/windowtitle.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/inputwindows.h"
#include "app/shell.h"
#include "model/trace.h"
#include "windows/common/wiring.h"
#include "windows/settings/titletext.h"

using namespace Module1;

namespace {

using namespace look;

// The fields keep this distance from the window's right edge.
constexpr int kTitleRightGap = 6;
constexpr int kNameRightGap = 5;

std::vector<ControlRow> formTable()
{
    // tabAt sets the Tab order: title, complexation, protonation. setTabStops decides per height
    // which of them actually take focus.
    return {
        field("EditField1", {9, 5, 485, 22}).tabAt(0),
        label("StaticText1", {10, 32, 332, 39},
              "Text will be treated as a chemical formula with + or -\n"
              "superscripted and non-decimal numbers subscripted.")
            .size(11),
        button("PushButton1", {356, 32, 80, 20}, "Close"),
        checkBox("CheckBox2", {443, 54, 55, 20}, "Title"),
        button("PushButton4", {354, 64, 80, 20}, "Apply to").styled(Default),
        checkBox("CheckBoxOff", {10, 71, 310, 20}, "Turn off all formatting (or use \\ before a word) ").size(11),
        checkBox("CheckBox3", {443, 74, 55, 20}, "Note"),
        label("LabelEnter", {343, 84, 109, 15}, "(keyboard = enter)").hidden().size(10).styled(Centred),
        label("StaticText40", {10, 100, 100, 16}, "Complexation").styled(RightAligned),
        field("EditField2", {115, 98, 380, 22}).tabAt(1),
        label("Label01", {10, 124, 100, 16}, "Protonation").styled(RightAligned),
        field("EditField3", {115, 124, 380, 22}).tabAt(2),
    };
}

QPointer<WindowTitleDialog> instance;

} // namespace

WindowTitleDialog::WindowTitleDialog()
    : SatelliteWindow(QStringLiteral("Edit Plot Title and Data Note"), kMinWidth, 100)
{
    build(formTable());
    EditField1 = control<QLineEdit>("EditField1");
    StaticText1 = control<QLabel>("StaticText1");
    PushButton1 = control<QPushButton>("PushButton1");
    CheckBox2 = control<QCheckBox>("CheckBox2");
    PushButton4 = control<QPushButton>("PushButton4");
    CheckBoxOff = control<QCheckBox>("CheckBoxOff");
    CheckBox3 = control<QCheckBox>("CheckBox3");
    LabelEnter = control<QLabel>("LabelEnter");
    StaticText40 = control<QLabel>("StaticText40");
    EditField2 = control<QLineEdit>("EditField2");
    Label01 = control<QLabel>("Label01");
    EditField3 = control<QLineEdit>("EditField3");
    setDefaultButton(PushButton4);
    setEnterHint(LabelEnter);

    // Black labels whatever the appearance (the fields are black on white).
    for (QLabel* l : {StaticText1, LabelEnter, StaticText40, Label01}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    // Only the width can be changed.
    setMinimumWidth(kMinWidth);
    setMaximumWidth(kMaxWidth);
    bindHandlers();
}

void WindowTitleDialog::bindHandlers()
{
    using W = WindowTitleDialog;
    const Wiring<W> wire(this);
    wire.pressed(PushButton1, &W::PushButton1_Pressed);
    wire.pressed(PushButton4, &W::PushButton4_Pressed);
    wire.toggled(CheckBoxOff, &W::CheckBoxOff_ValueChanged);
    wire.toggled(CheckBox2, &W::CheckBox2_ValueChanged);
    wire.toggled(CheckBox3, &W::CheckBox3_ValueChanged);
}

int WindowTitleDialog::heightFor(Integer t)
{
    // Types 11 and 12 get 125, room for the Complexation row. Types 13-19 get 150, room for both
    // rows. All others get 100, the title field only.
    if (t == 11 || t == 12)
        return 125;
    if (t >= 13 && t <= 19)
        return 150;
    return 100;
}

void WindowTitleDialog::opening()
{
    trace(QStringLiteral("WindowTitle.Opening"));
    windowTitleisopen = true;

    const int h = heightFor(itype);
    // Equal minimum and maximum fix the height, leaving only the width free to drag.
    setMinimumHeight(h);
    setMaximumHeight(h);
    resize(width(), h);
    setTabStops(h);
    placeBottomAligned();

    // Without this, setting Title and Note would run process and write the fields into the model
    // before the refill has set them.
    doprocess = false;
    CheckBox2->setChecked(plottitle);
    CheckBox3->setChecked(plotnote);
    doprocess = true;
    // The fields get their texts from the repaint that follows the opening.
    requestRefill();
}

void WindowTitleDialog::setTabStops(int h)
{
    // Rows below the window's height are left out altogether.
    const bool complexation = h >= 125;
    const bool protonation = h >= 150;
    // Example: at h 125, Complexation shows and Protonation is hidden. EditField1 and EditField2
    // take Tab; EditField3 takes no focus.
    setShown({StaticText40, EditField2}, complexation);
    setShown({Label01, EditField3}, protonation);
    // The short window takes no focus by Tab, not even in the title field.
    EditField1->setFocusPolicy(complexation ? Qt::StrongFocus : Qt::ClickFocus);
    EditField2->setFocusPolicy(complexation ? Qt::StrongFocus : Qt::NoFocus);
    EditField3->setFocusPolicy(protonation ? Qt::StrongFocus : Qt::NoFocus);
}

void WindowTitleDialog::closing()
{
    windowTitleisopen = false;
    // Unchecks the menu item so it matches the closed window.
    shell::menuItem(QStringLiteral("OptionTitle"))->setChecked(false);
}

void WindowTitleDialog::PushButton1_Pressed()
{
    close();
}

void WindowTitleDialog::PushButton4_Pressed()
{
    process();
}

void WindowTitleDialog::CheckBoxOff_ValueChanged()
{
    // Not gated by doprocess: this code never sets the box itself, only the user does.
    process();
}

void WindowTitleDialog::CheckBox2_ValueChanged()
{
    // Turning Title off only clears plottitle; process is not called.
    plottitle = CheckBox2->isChecked();
    if (plottitle && doprocess)
        process();
}

void WindowTitleDialog::CheckBox3_ValueChanged()
{
    plotnote = CheckBox3->isChecked();
    if (plotnote && doprocess)
        process();
}

void WindowTitleDialog::process()
{
    trace(QStringLiteral("WindowTitle.process"));
    // The fields go into EditorTexts in member order: title, complexation, protonation, then
    // plain.
    const titles::Repaints r =
        titles::apply({EditField1->text(), EditField2->text(), EditField3->text(), CheckBoxOff->isChecked()});
    // Only open windows are listed, so no accessor opens a closed one.
    for (shell::Dialog d : r.windows)
        shell::refreshDialog(d);
    // r.main is set only while plottitle is on.
    if (r.main)
        shell::refreshMain();
}

void WindowTitleDialog::refreshRequested()
{
    // The refill follows from the event loop.
    requestRefill();
}

void WindowTitleDialog::requestRefill()
{
    // Several requests before the event loop runs produce one refill. The flag is cleared before
    // the refill, so a request made during it queues another.
    if (refillQueued_)
        return;
    refillQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refillQueued_ = false;
        guarded([this] { refill(); });
    });
}

void WindowTitleDialog::refill()
{
    // Restore's destructor sets doprocess back on every way out.
    doprocess = false;
    struct Restore {
        ~Restore() { doprocess = true; }
    } restore;
    const titles::Refill r = titles::refill(CheckBoxOff->isChecked());
    // For other types, the name fields keep whatever text they had.
    if (r.namesShown) {
        setControlText(QStringLiteral("EditField3"), r.protonation);
        setControlText(QStringLiteral("EditField2"), r.complexation);
    }
    setControlText(QStringLiteral("EditField1"), r.title);
    // Note is cleared while no input window that keeps a name slot is open, since an apply would
    // have no name slot to write.
    if (CheckBox3->isChecked() && !titles::anyNameWindowOpen())
        CheckBox3->setChecked(false);
}

void WindowTitleDialog::resizeEvent(QResizeEvent* event)
{
    SatelliteWindow::resizeEvent(event);
    const int w = width();
    // At width 500, EditField1 at x 9 gets 500 - 9 - 6 = 485, and EditField2 at x 115 gets 500 -
    // 115 - 5 = 380: the widths in formTable. std::max keeps a narrow window from giving a
    // negative width.
    EditField1->resize(std::max(0, w - EditField1->x() - kTitleRightGap), EditField1->height());
    for (QLineEdit* f : {EditField2, EditField3})
        f->resize(std::max(0, w - f->x() - kNameRightGap), f->height());
}

WindowTitleDialog& WindowTitle()
{
    // Creates or reuses the single window through windowInstance.
    return windowInstance(instance);
}
