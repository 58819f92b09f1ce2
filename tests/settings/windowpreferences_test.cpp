// The settings window: what it shows for the model's values, the size row
// for the main window's size, what each control writes and repaints, the
// size presets, the beep, Return, and the road to the colour window.
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>

#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "settingsfixture.h"
#include "windows/acid/windowka.h"
#include "windows/settings/windowcolor.h"
#include "windows/settings/windowpreferences.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

// Counts the repaints a widget receives.
class RepaintCounter : public QObject {
  public:
    // Installed as an event filter from construction on, so only paints that arrive after the
    // counter is made are counted.
    explicit RepaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on to the widget, so the count watches the paint
        // without suppressing it.
        return false;
    }
};

// The sizes a widget is given, in order.
class ResizeLog : public QObject {
  public:
    explicit ResizeLog(QWidget* w) { w->installEventFilter(this); }
    std::vector<QSize> sizes;

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize)
            sizes.push_back(static_cast<QResizeEvent*>(e)->size());
        return false;
    }
};

// Returns the index of the first checked button in the group, or -1 when none is checked; for
// example, after RadioButton2[0] is clicked it returns 0.
template <std::size_t N> int selectedMember(const std::array<QRadioButton*, N>& set)
{
    for (std::size_t i = 0; i < N; ++i)
        if (set[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

} // namespace

TEST_F(SettingsTest, SettingsShowTheStartValues)
{
    WindowPreferencesDialog& w = WindowPreferences();
    EXPECT_TRUE(windowPreferencesisopen);
    EXPECT_EQ(w.size(), QSize(275, 390));
    // Comparing the checked button's caption rather than its index makes a wrong caption show in
    // the failure message.
    EXPECT_EQ(w.RadioButton1[selectedMember(w.RadioButton1)]->text(), "2");
    EXPECT_EQ(w.RadioButton2[selectedMember(w.RadioButton2)]->text(), "+0");
    EXPECT_EQ(w.RadioButton3[selectedMember(w.RadioButton3)]->text(), "+0");
    EXPECT_EQ(w.RadioButton4[selectedMember(w.RadioButton4)]->text(), "4");
    EXPECT_TRUE(w.CheckBoxTimestamp->isChecked());
    EXPECT_FALSE(w.CheckBoxSilent->isChecked());
    EXPECT_FALSE(w.CheckBoxType->isChecked());
    EXPECT_FALSE(w.CheckBoxTrack->isChecked());
    // The track box exists but is hidden at the start, and it is still unchecked.
    EXPECT_TRUE(w.CheckBoxTrack->isHidden());
    EXPECT_EQ(w.PopupMenu1->currentText(), "1024x768 (16:12)*");
    EXPECT_EQ(w.PopupMenu1->count(), 9);
    // The opening's own settings changed nothing.
    EXPECT_EQ(linethickness, 2);
    EXPECT_EQ(ifont, 0);
    EXPECT_EQ(ires, 1);
    EXPECT_EQ(ipf, 4);
    EXPECT_EQ(istamp, 1);
    EXPECT_EQ(main->size(), QSize(1024, 768));
    EXPECT_TRUE(doprocess);
}

TEST_F(SettingsTest, GroupCaptionsAreBoldAndTheirRadioCaptionsPlain)
{
    WindowPreferencesDialog& w = WindowPreferences();
    w.show();
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"}) {
        const auto* box = w.findChild<QGroupBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        // QFontInfo reports the font as the platform resolves it, not only the requested one.
        EXPECT_TRUE(QFontInfo(box->font()).bold()) << name;
    }
    std::vector<QRadioButton*> radios(w.RadioButton1.begin(), w.RadioButton1.end());
    radios.insert(radios.end(), w.RadioButton2.begin(), w.RadioButton2.end());
    radios.insert(radios.end(), w.RadioButton3.begin(), w.RadioButton3.end());
    radios.insert(radios.end(), w.RadioButton4.begin(), w.RadioButton4.end());
    for (const QRadioButton* r : radios) {
        // The font the caption is drawn in, as the platform resolves it.
        EXPECT_FALSE(QFontInfo(r->font()).bold()) << r->text().toStdString();
    }
}

TEST_F(SettingsTest, SizeRowShowsTheMainWindowsSizeWithoutResizingIt)
{
    const struct {
        int w, h;
        const char* row;
    } cases[] = {{1200, 600, "1200x600 (16:8)"}, {1200, 700, "1200x800 (16:10)"}, {880, 660, "non-standard"}};
    for (const auto& c : cases) {
        main->resize(c.w, c.h);
        WindowPreferencesDialog& w = WindowPreferences();
        EXPECT_EQ(w.PopupMenu1->currentText(), c.row);
        // The size is unchanged, so selecting the row on opening must not resize the main window.
        EXPECT_EQ(main->size(), QSize(c.w, c.h)) << c.row;
        w.close();
    }
}

TEST_F(SettingsTest, SettingsWriteTheModelAtOnce)
{
    WindowPreferencesDialog& w = WindowPreferences();
    // Fixed bord and pf values are set before the clicks, so the text sizes below are checked
    // against this state.
    bord = 38;
    pf = 1;
    // The "+2" caption writes ifont 4, and "-2" writes -4, so ifont is twice the caption; the text
    // sizes of 23 and 15 differ by 8, one per ifont step.
    w.RadioButton2[4]->click(); // "+2"
    EXPECT_EQ(ifont, 4);
    EXPECT_EQ(textfontsize, 23);
    w.RadioButton2[0]->click(); // "-2"
    EXPECT_EQ(ifont, -4);
    EXPECT_EQ(textfontsize, 15);
    w.RadioButton1[4]->click();
    EXPECT_EQ(linethickness, 5);
    // The "-1" caption gives ires 0 and "+3" gives 4, so ires is the caption plus one; the start
    // caption "+0" matches ires 1.
    w.RadioButton3[0]->click(); // "-1"
    EXPECT_EQ(ires, 0);
    w.RadioButton3[4]->click(); // "+3"
    EXPECT_EQ(ires, 4);
    w.RadioButton4[0]->click(); // "1/2"
    EXPECT_EQ(ipf, 0);
    w.CheckBoxTimestamp->click();
    EXPECT_EQ(istamp, 0);
    w.CheckBoxType->click();
    EXPECT_TRUE(btype);
    w.close();

    // The next opening shows the values now in the model.
    WindowPreferencesDialog& again = WindowPreferences();
    // The reopened window reads the model, so each group's index equals the button clicked before
    // closing.
    EXPECT_EQ(selectedMember(again.RadioButton1), 4);
    EXPECT_EQ(selectedMember(again.RadioButton2), 0);
    EXPECT_EQ(selectedMember(again.RadioButton3), 4);
    EXPECT_EQ(selectedMember(again.RadioButton4), 0);
    EXPECT_FALSE(again.CheckBoxTimestamp->isChecked());
    EXPECT_TRUE(again.CheckBoxType->isChecked());
}

TEST_F(SettingsTest, APresetResizesTheMainWindowWidthFirst)
{
    main->show();
    settle();
    WindowPreferencesDialog& w = WindowPreferences();
    // The log is made after settle(), so it records only the resizes the preset causes.
    ResizeLog log(main);
    w.PopupMenu1->setCurrentIndex(1); // "800x600 (16:12)"
    // The log holds two resizes: first the width changes at the old height of 768, then the height
    // changes.
    ASSERT_EQ(log.sizes.size(), 2u);
    EXPECT_EQ(log.sizes[0], QSize(800, 768));
    EXPECT_EQ(log.sizes[1], QSize(800, 600));
    // The plot geometry follows the canvas the window now has.
    EXPECT_EQ(canvaswidth, main->Canvas1->width());
    EXPECT_EQ(canvasheight, main->Canvas1->height());
    // bord is a twentieth of the shorter canvas side, using integer division.
    EXPECT_EQ(bord, std::min(canvaswidth, canvasheight) / 20);

    log.sizes.clear();
    // Index 8 is the last of the nine rows; choosing it resizes nothing.
    w.PopupMenu1->setCurrentIndex(8); // "non-standard"
    EXPECT_TRUE(log.sizes.empty());
    EXPECT_EQ(main->size(), QSize(800, 600));
}

TEST_F(SettingsTest, BeepPlaysOnceWhenTickedAndNeverOnOpening)
{
    WindowPreferencesDialog& w = WindowPreferences();
    w.CheckBoxSilent->click();
    EXPECT_TRUE(ibeep);
    // Ticking the box plays exactly one "beep"; unticking adds nothing, so the list stays at one
    // entry.
    EXPECT_EQ(fake.sound.played, QStringList{"beep"});
    w.CheckBoxSilent->click();
    EXPECT_FALSE(ibeep);
    EXPECT_EQ(fake.sound.played.size(), 1);
    w.close();

    // ibeep is set in the model before opening, so the box opens checked from the model and no
    // sound is played.
    ibeep = true;
    fake.sound.played.clear();
    WindowPreferencesDialog& again = WindowPreferences();
    EXPECT_TRUE(again.CheckBoxSilent->isChecked());
    EXPECT_TRUE(fake.sound.played.isEmpty());
}

TEST_F(SettingsTest, TimeStampAndTrackRepaintNothing)
{
    main->show();
    WindowPreferencesDialog& w = WindowPreferences();
    settle();
    // The counter is made after settle(), so the opening's own paints are not counted.
    RepaintCounter plot(main->Canvas1);
    w.CheckBoxTimestamp->click();
    // The hidden track box is still set in code, and the track flag in the model follows it.
    w.CheckBoxTrack->setChecked(true);
    settle();
    EXPECT_TRUE(track);
    EXPECT_EQ(plot.count, 0);
    w.RadioButton1[2]->click();
    settle();
    EXPECT_GT(plot.count, 0) << "a line thickness does repaint";
}

TEST_F(SettingsTest, ReturnClosesTheSettingsAndTheMarkGoes)
{
    main->MenuBarSelected();
    item("OptionPreferences")->trigger();
    ASSERT_TRUE(windowPreferencesisopen);
    // Opening through the menu sets the item's mark, and closing with Return clears it.
    EXPECT_TRUE(item("OptionPreferences")->isChecked());
    pressReturn(&WindowPreferences());
    EXPECT_FALSE(windowPreferencesisopen);
    EXPECT_FALSE(item("OptionPreferences")->isChecked());
}

TEST_F(SettingsTest, RoadColorPaletteRedrawsThePlotInTheNewColours)
{
    main->item(QStringLiteral("DistributionKa"))->trigger();
    WindowKa().BevelButtonExample2->click(); // a triprotic acid: four curves
    main->show();
    settle();
    screen();
    WindowPreferences().PushButton2->click();
    ASSERT_TRUE(windowColorisopen);
    // Counting starts after the colour window is open, so only the palette click's repaint is
    // counted.
    RepaintCounter plot(main->Canvas1);
    WindowColor().RadioButton1[3]->click(); // "4"
    settle();
    EXPECT_GT(plot.count, 0);
    // The recorder is sized to the canvas and keeps every draw call; lines drawn in the first two
    // palette colours show the curves took the new palette.
    RecordingGraphics g(static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
    main->Paint(g);
    int inNewColours = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && (op.color == kolor(0) || op.color == kolor(1)))
            ++inNewColours;
    // Palette "4" puts (139, 0, 0) first, the same value the colour window test checks.
    EXPECT_EQ(kolor(0), QColor(139, 0, 0));
    EXPECT_GT(inNewColours, 10);
}

TEST_F(SettingsTest, OnlyOpeningsAndTheEditorsProcessWriteTraceLines)
{
    // With type 3 and tracking on, the log holds only the three openings and the title editor's
    // process; the palette click and the line thickness click write no line.
    itype = 3;
    track = true;
    WindowTitleDialog& t = WindowTitle();
    WindowPreferencesDialog& p = WindowPreferences();
    p.PushButton2->click(); // opens the colour window
    WindowColor().RadioButton1[1]->click();
    p.RadioButton1[0]->click();
    t.PushButton4->click();
    settle();
    EXPECT_EQ(fake.log.lines, (QStringList{"Tracking on: WindowTitle.Opening", "Tracking on: WindowPreferences.Opening",
                                           "Tracking on: WindowColor.Opening", "Tracking on: WindowTitle.process"}));
}
