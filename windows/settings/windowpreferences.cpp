/*
 * Builds the settings window from a control table and ties each control to Module1 settings. The
 * radio sets write linethickness, ifont (with textfontsize), ires and ipf. The check boxes write
 * istamp, ibeep, btype and track, and the size menu resizes the main window. Opening copies the
 * model into the controls while doprocess is clear, so handlers set off by that copying neither
 * resize, beep nor repaint. A user's change writes the model and repaints the plot through
 * repaintPlot. A size choice cut by the display's room is remembered in fitted, so a later opening
 * can show the same row and note.
 */
#include "windows/settings/windowpreferences.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/inputwindows.h"
#include "app/shell.h"
#include "model/trace.h"
#include "platform/seams.h"
#include "plot/plot.h"
#include "windows/common/placement.h"
#include "windows/common/wiring.h"
#include "windows/settings/runsettings.h"

using namespace Module1;

namespace {

using namespace look;

// The greyed notes: "default", "Window size", "Live Edit" and the note of a
// window size cut to the display.
const char* const kGreyed[] = {"StaticText3", "StaticText4", "StaticText5", "Label2",
                               "Label8",      "StaticText8", "LabelFitted"};

// One row of radio buttons in a group box; `left` and `step` in pixels.
void radioRow(std::vector<ControlRow>& rows, const QString& set, const QString& group, int top,
              const QStringList& captions, int left, int step, int width, int first = 0)
{
    // Members are numbered from first. Example: RadioButton4 starts at 1 with left 61 and step 40,
    // so member 1 sits at x 61 and member 5 at x 221, after the wider "1/2" member 0.
    for (int i = 0; i < captions.size(); ++i)
        rows.push_back(radio(set, first + i, {left + i * step, top, width, 20}, captions[i]).in(group));
}

std::vector<ControlRow> formTable()
{
    // Menu rows come from kPresets in order, so a menu index is a kPresets index and
    // kNonStandardRow is the last row.
    QStringList sizes;
    for (const runsettings::SizePreset& p : runsettings::kPresets)
        sizes << QString::fromLatin1(p.caption);

    std::vector<ControlRow> rows;
    rows.push_back(group("GroupBox1", {9, 2, 257, 64}, "Line thickness").styled(Bold));
    radioRow(rows, "RadioButton1", "GroupBox1", 24, {"1", "2", "3", "4", "5"}, 19, 48, 44);
    rows.push_back(label("StaticText3", {67, 45, 48, 14}, "default").size(10).in("GroupBox1"));

    rows.push_back(group("GroupBox2", {9, 68, 257, 64}, "Font size").styled(Bold));
    radioRow(rows, "RadioButton2", "GroupBox2", 90, {"-2", "-1", "+0", "+1", "+2"}, 19, 48, 44);
    rows.push_back(label("StaticText4", {115, 111, 48, 14}, "default").size(10).in("GroupBox2"));

    rows.push_back(group("GroupBox3", {9, 134, 257, 64}, "Plotting resolution").styled(Bold));
    radioRow(rows, "RadioButton3", "GroupBox3", 156, {"-1", "+0", "+1", "+2", "+3"}, 19, 48, 44);
    rows.push_back(label("StaticText5", {67, 177, 48, 14}, "default").size(10).in("GroupBox3"));

    rows.push_back(label("Label2", {10, 204, 100, 18}, "Window size").styled(Bold));
    rows.push_back(popup("PopupMenu1", {112, 200, 150, 24}, sizes));
    // Under the menu, while the size chosen is larger than the display's room.
    rows.push_back(label("LabelFitted", {10, 225, 252, 13}, "").size(10).styled(RightAligned).hidden());

    rows.push_back(group("GroupBox4", {9, 238, 257, 64}, "Saving size times window size").styled(Bold));
    // "1/2" takes a wider place than the single digits after it.
    rows.push_back(radio("RadioButton4", 0, {13, 260, 48, 20}, "1/2").in("GroupBox4"));
    radioRow(rows, "RadioButton4", "GroupBox4", 260, {"1", "2", "3", "4", "5"}, 61, 40, 40, 1);
    rows.push_back(label("Label8", {181, 281, 42, 14}, "default").size(10).in("GroupBox4"));

    rows.push_back(button("PushButton2", {9, 306, 150, 20}, "Color Palette"));
    rows.push_back(label("StaticText8", {164, 303, 40, 28}, "Live\nEdit").size(10).styled(MultiLine | Centred));
    rows.push_back(button("PushButton1", {206, 306, 60, 20}, "Close").styled(Default));
    rows.push_back(checkBox("CheckBoxTimestamp", {9, 334, 160, 20}, "Time stamp printing"));
    rows.push_back(label("LabelEnter", {166, 338, 100, 15}, "(keyboard = enter)").hidden().size(10).styled(Centred));
    rows.push_back(label("Label9", {7, 366, 66, 14}, "Debug tools:").size(10));
    rows.push_back(checkBox("CheckBoxSilent", {74, 362, 52, 20}, "Beep"));
    rows.push_back(checkBox("CheckBoxType", {126, 362, 148, 20}, "Show plot type"));
    rows.push_back(checkBox("CheckBoxTrack", {214, 362, 56, 20}, "Track").hidden());
    return rows;
}

QPointer<WindowPreferencesDialog> instance;

// The last size chosen that the display's room cut, and the size the main
// window got for it: while it keeps that size, Settings shows the choice
// and the note again when it opens.
struct FittedChoice {
    // A row of -1 means no cut choice is remembered.
    int row = -1;
    QSize size;
} fitted;

// A member of a set for a model value, held to the set.
template <std::size_t N> QRadioButton* memberFor(const std::array<QRadioButton*, N>& set, Integer index)
{
    // An out-of-range model value picks the nearest end member: index -1 gives the first button,
    // and 9 in a set of six gives the last.
    return set[static_cast<std::size_t>(std::clamp<Integer>(index, 0, static_cast<Integer>(N) - 1))];
}

} // namespace

WindowPreferencesDialog::WindowPreferencesDialog() : SatelliteWindow(QStringLiteral("Settings Preferences"), 275, 390)
{
    // createControls must run first, because bindHandlers connects the pointers it fills.
    createControls();
    bindHandlers();
}

void WindowPreferencesDialog::createControls()
{
    build(formTable());
    for (int i = 0; i < 5; ++i) {
        RadioButton1[i] = control<QRadioButton>("RadioButton1", i);
        RadioButton2[i] = control<QRadioButton>("RadioButton2", i);
        RadioButton3[i] = control<QRadioButton>("RadioButton3", i);
    }
    for (int i = 0; i < 6; ++i)
        RadioButton4[i] = control<QRadioButton>("RadioButton4", i);
    CheckBoxTimestamp = control<QCheckBox>("CheckBoxTimestamp");
    CheckBoxSilent = control<QCheckBox>("CheckBoxSilent");
    CheckBoxType = control<QCheckBox>("CheckBoxType");
    CheckBoxTrack = control<QCheckBox>("CheckBoxTrack");
    PopupMenu1 = control<QComboBox>("PopupMenu1");
    PushButton1 = control<QPushButton>("PushButton1");
    PushButton2 = control<QPushButton>("PushButton2");
    LabelEnter = control<QLabel>("LabelEnter");
    LabelFitted = control<QLabel>("LabelFitted");
    // These notes are disabled labels, which makes them draw greyed.
    for (const char* name : kGreyed)
        control(QString::fromLatin1(name))->setEnabled(false);
    setDefaultButton(PushButton1);
    setEnterHint(LabelEnter);
}

void WindowPreferencesDialog::bindHandlers()
{
    using W = WindowPreferencesDialog;
    const Wiring<W> wire(this);
    wire.selected(RadioButton1, &W::RadioButton1_ValueChanged);
    wire.selected(RadioButton2, &W::RadioButton2_ValueChanged);
    wire.selected(RadioButton3, &W::RadioButton3_ValueChanged);
    wire.selected(RadioButton4, &W::RadioButton4_ValueChanged);
    wire.toggled(CheckBoxTimestamp, &W::CheckBoxTimestamp_ValueChanged);
    wire.toggled(CheckBoxSilent, &W::CheckBoxSilent_ValueChanged);
    wire.toggled(CheckBoxType, &W::CheckBoxType_ValueChanged);
    wire.toggled(CheckBoxTrack, &W::CheckBoxTrack_ValueChanged);
    wire.chosen(PopupMenu1, &W::PopupMenu1_SelectionChanged);
    wire.pressed(PushButton1, &W::PushButton1_Pressed);
    wire.pressed(PushButton2, &W::PushButton2_Pressed);
}

void WindowPreferencesDialog::opening()
{
    trace(QStringLiteral("WindowPreferences.Opening"));
    windowPreferencesisopen = true;
    placeBottomAligned();

    // Cleared before any control is set and restored by Restore's destructor on every way out of
    // opening. Handlers that the setters trigger therefore skip resizing, beeping and repainting.
    doprocess = false;
    struct Restore {
        ~Restore() { doprocess = true; }
    } restore;
    CheckBoxSilent->setChecked(ibeep);
    CheckBoxTrack->setChecked(track);
    CheckBoxType->setChecked(btype);
    CheckBoxTimestamp->setChecked(istamp == 1);
    const QRect main = shell::mainFrame();
    // The remembered row wins only while the main window still has exactly the size that choice
    // gave it. Example: if 1920x1080 came out as 1600x900, row 6 and the note return while the
    // window stays 1600x900; otherwise presetRow picks the row from the current size.
    const bool cut = fitted.row >= 0 && main.size() == fitted.size;
    PopupMenu1->setCurrentIndex(cut ? fitted.row : runsettings::presetRow(main.width(), main.height()));
    showFitted(cut);
    // linethickness 1-5 selects members 0-4, the inverse of lineThicknessOf.
    memberFor(RadioButton1, linethickness - 1)->setChecked(true);
    memberFor(RadioButton2, runsettings::fontOffsetIndex(ifont))->setChecked(true);
    memberFor(RadioButton3, ires)->setChecked(true);
    memberFor(RadioButton4, ipf)->setChecked(true);
}

void WindowPreferencesDialog::closing()
{
    windowPreferencesisopen = false;
    // Unchecks the menu item so it matches the closed window.
    shell::menuItem(QStringLiteral("OptionPreferences"))->setChecked(false);
}

void WindowPreferencesDialog::repaintPlot()
{
    // Static: the method depends only on the shared doprocess flag, not on this window.
    if (doprocess)
        shell::refreshMain();
}

void WindowPreferencesDialog::RadioButton1_ValueChanged(int member)
{
    // Members 0-4 give thickness 1-5.
    linethickness = runsettings::lineThicknessOf(member);
    repaintPlot();
}

void WindowPreferencesDialog::RadioButton2_ValueChanged(int member)
{
    // Members 0-4 give ifont -4, -2, 0, 2 and 4, twice the captions. Example: with bord 20, pf 1
    // and member 1 (ifont -2), textfontsize becomes 10 - 2 = 8.
    ifont = runsettings::fontOffsetOf(member);
    // From the current border unit: the window is not measured again.
    textfontsize = runsettings::textSize(bord, pf, ifont);
    repaintPlot();
}

void WindowPreferencesDialog::RadioButton3_ValueChanged(int member)
{
    // The member index is stored as it is: caption "-1" is ires 0, and "+3" is ires 4.
    ires = member;
    repaintPlot();
}

void WindowPreferencesDialog::RadioButton4_ValueChanged(int member)
{
    // ipf 0 is the "1/2" member; ipf 1-5 are the single digits.
    ipf = member;
    repaintPlot();
}

void WindowPreferencesDialog::CheckBoxTimestamp_ValueChanged()
{
    // Drawn only on printed and saved plots: nothing to repaint.
    istamp = CheckBoxTimestamp->isChecked() ? 1 : 0;
}

void WindowPreferencesDialog::CheckBoxSilent_ValueChanged()
{
    // The beep sounds only for a user's check, not when the box is cleared or when opening copies
    // ibeep into it.
    ibeep = CheckBoxSilent->isChecked();
    if (ibeep && doprocess)
        platform::sound().play(QStringLiteral("beep"));
}

void WindowPreferencesDialog::CheckBoxType_ValueChanged()
{
    btype = CheckBoxType->isChecked();
    repaintPlot();
}

void WindowPreferencesDialog::CheckBoxTrack_ValueChanged()
{
    // Stored only; no repaint follows.
    track = CheckBoxTrack->isChecked();
}

void WindowPreferencesDialog::PopupMenu1_SelectionChanged()
{
    const int row = PopupMenu1->currentIndex();
    // Row 8 (non-standard) and row -1 (no row) change no size, and nothing is resized while
    // opening sets the menu.
    if (doprocess && row >= 0 && row < runsettings::kNonStandardRow) {
        const runsettings::SizePreset& p = runsettings::kPresets[static_cast<std::size_t>(row)];
        // Width first, then height; a size larger than the display's room
        // is cut to it, the frame kept on the display.
        if (QWidget* main = shell::mainWindow())
            placement::resizeMainWindow(main, QSize(p.width, p.height));
    }
    // Runs for every selection, including the non-standard row and the opening's own setting,
    // after any resize.
    Module1::screen();
    // Said where the display's room cut the size chosen.
    if (doprocess && row >= 0 && row < runsettings::kNonStandardRow) {
        const runsettings::SizePreset& p = runsettings::kPresets[static_cast<std::size_t>(row)];
        const QWidget* main = shell::mainWindow();
        // The choice counts as cut if either side is smaller than the preset's. Example: 1200x800
        // coming out as 1200x760 is cut. A choice that fits resets fitted to row -1, so the next
        // opening falls back to presetRow.
        const bool cut = main != nullptr && (main->width() < p.width || main->height() < p.height);
        fitted = cut ? FittedChoice{row, main->size()} : FittedChoice{};
        showFitted(cut);
    }
    repaintPlot();
}

void WindowPreferencesDialog::showFitted(bool cut)
{
    // The text is set only when the note is shown; a hidden note keeps its old text.
    if (cut)
        LabelFitted->setText(QStringLiteral("fitted to the display: canvas %1 x %2")
                                 .arg(static_cast<qlonglong>(canvaswidth))
                                 .arg(static_cast<qlonglong>(canvasheight)));
    setShown(LabelFitted, cut);
}

void WindowPreferencesDialog::PushButton1_Pressed()
{
    close();
}

void WindowPreferencesDialog::PushButton2_Pressed()
{
    // Opens the colour window without closing this one.
    shell::showDialog(shell::Dialog::Color);
}

WindowPreferencesDialog& WindowPreferences()
{
    // Creates or reuses the single window through windowInstance.
    return windowInstance(instance);
}
