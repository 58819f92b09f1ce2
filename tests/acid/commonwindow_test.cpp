// What every input window shares: series navigator and stepping,
// activity inputs, plot-style pair, Log K switch, handler wiring and the
// pop-up and separator rows of the control table.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

#include "model/module1.h"
#include "windows/common/activityswitch.h"
#include "windows/common/logkswitch.h"
#include "windows/common/plotstyle.h"
#include "windows/common/satellitewindow.h"
#include "windows/common/seriesnavigator.h"
#include "windows/common/wiring.h"

namespace {

using Module1::Integer;

// A window with a navigator, an f box with an ionic-strength pair and a
// charge, a Log K box over a heading, and a pop-up menu.
class CommonProbe : public SatelliteWindow {
  public:
    // Builds every control by name, since control<T>(name) and the tests look them up that way;
    // the navigator's group, buttons and label and the activity inputs start hidden so the tests
    // can see what overlay() and the f box reveal.
    CommonProbe() : SatelliteWindow("Probe", 300, 200)
    {
        build({
            group("GroupBox2", {10, 10, 141, 31}, "").hidden(),
            button("PushButton2", {12, 12, 30, 22}, "<").hidden().in("GroupBox2"),
            button("PushButton3", {117, 12, 30, 22}, ">").hidden().in("GroupBox2"),
            label("LabelOverlay", {40, 12, 72, 30}, "").hidden(),
            checkBox("Checkboxf", {10, 50, 35, 20}, "f"),
            label("StaticText20", {10, 75, 90, 20}, "Chosen ionic strength").hidden(),
            field("EditField13", {110, 75, 80, 22}, "0").hidden(),
            field("EditField9", {110, 100, 40, 22}, "0").hidden(),
            checkBox("CheckboxLogK", {10, 130, 66, 20}, "Log K"),
            label("StaticText8", {10, 155, 280, 20}, ""),
            popup("PopupMenu1", {150, 50, 120, 22}, {"Analyte", "Titrant"}),
            separator("Separator1", {10, 180, 280, 4}),
        });
        // The navigator drives the label, the group and both step buttons; the prefix plus "%1 of
        // %2" gives texts such as "Overlay series 2 of 3".
        navigator = SeriesNavigator(control<QLabel>("LabelOverlay"), control<QGroupBox>("GroupBox2"),
                                    control<QPushButton>("PushButton2"), control<QPushButton>("PushButton3"),
                                    QStringLiteral("Overlay series "));
        // The f box is paired with two lists of controls; the test below expects both the
        // ionic-strength field and EditField9 to appear when it is checked.
        activity = ActivityInputs(control<QCheckBox>("Checkboxf"), {control("StaticText20"), control("EditField13")},
                                  {control("EditField9")});
        logK = LogKSwitch(control<QCheckBox>("CheckboxLogK"), control<QLabel>("StaticText8"));
        // Connects each control's signal to the member handler, so the tests change the controls
        // and never call the handlers directly.
        const Wiring<CommonProbe> on(this);
        on.toggled(control<QCheckBox>("Checkboxf"), &CommonProbe::Checkboxf_ValueChanged);
        on.toggled(control<QCheckBox>("CheckboxLogK"), &CommonProbe::CheckboxLogK_ValueChanged);
        on.chosen(control<QComboBox>("PopupMenu1"), &CommonProbe::PopupMenu1_Change);
    }

    // Store and retrieve only record series numbers, so the stepping test can check their order.
    void store(Integer s) override { stored.push_back(s); }
    void retrieve(Integer s) override { retrieved.push_back(s); }
    void overlay() override { navigator.show(SeriesNavigator::overlayMode()); }
    void wDavies(Integer s) override { activity.show(s); }
    // Counts recomputes, which the tests compare against the doprocess switch.
    void process() override { ++processes; }

    void Checkboxf_ValueChanged() { activity.toggled(*this); }
    void CheckboxLogK_ValueChanged() { logK.toggled(*this, Module1::Kalog); }
    void PopupMenu1_Change() { ++choices; }

    // isHidden rather than isVisible, because the probe is never shown and isVisible is false for
    // every child of an unshown window.
    bool visible(const char* name) const { return !control(name)->isHidden(); }

    SeriesNavigator navigator;
    ActivityInputs activity;
    LogKSwitch logK;
    std::vector<Integer> stored, retrieved;
    int processes = 0;
    int choices = 0;
};

class CommonWindow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Each test starts from the default model, with doprocess on so that control changes
        // recompute.
        Module1::resetModel();
        Module1::doprocess = true;
    }
    CommonProbe w;
};

TEST_F(CommonWindow, NavigatorShowsOnlyTheButtonsThatLeadToAnotherSeries)
{
    struct Case {
        Integer io, no, no2;
        bool shown, previous, next;
    };
    // With io = 1 the previous button hides on the first series and the next button on the last;
    // io = 0 hides everything whatever no and no2 are.
    const Case cases[] = {
        {0, 3, 2, false, false, false}, // not in overlay mode
        {1, 1, 1, false, false, false}, // one series
        {1, 3, 1, true, false, true},   {1, 3, 2, true, true, true}, {1, 3, 3, true, true, false},
    };
    for (const Case& c : cases) {
        Module1::io = c.io;
        Module1::no = c.no;
        Module1::no2 = c.no2;
        w.overlay();
        EXPECT_EQ(w.visible("LabelOverlay"), c.shown) << c.io << ' ' << c.no << ' ' << c.no2;
        EXPECT_EQ(w.visible("GroupBox2"), c.shown);
        EXPECT_EQ(w.visible("PushButton2"), c.previous);
        EXPECT_EQ(w.visible("PushButton3"), c.next);
        if (c.shown) {
            EXPECT_EQ(w.controlText("LabelOverlay"), QStringLiteral("Overlay series %1 of %2").arg(c.no2).arg(c.no));
        }
    }
}

TEST_F(CommonWindow, SteppingStoresTheEditedSeriesAndStaysWithinTheSeries)
{
    Module1::io = 1;
    Module1::no = 2;
    Module1::no2 = 1;
    // Every step stores the edited series and then retrieves one, even when it cannot move: at the
    // first series -1 gives store 1, retrieve 1; +1 gives store 1, retrieve 2; +1 at the last
    // gives store 2, retrieve 2.
    w.stepSeries(-1); // already the first
    EXPECT_EQ(Module1::no2, 1);
    w.stepSeries(+1);
    EXPECT_EQ(Module1::no2, 2);
    w.stepSeries(+1); // already the last
    EXPECT_EQ(Module1::no2, 2);
    EXPECT_EQ(w.stored, (std::vector<Integer>{1, 1, 2}));
    EXPECT_EQ(w.retrieved, (std::vector<Integer>{1, 2, 2}));
    EXPECT_EQ(w.controlText("LabelOverlay"), QStringLiteral("Overlay series 2 of 2"));
}

TEST_F(CommonWindow, FBoxSetsTheSwitchShowsItsInputsAndRecomputes)
{
    Module1::no2 = 2;
    w.control<QCheckBox>("Checkboxf")->setChecked(true);
    // The switch is set for the edited series, no2 = 2, not for series 1.
    EXPECT_EQ(Module1::iDavies(2), 1);
    EXPECT_TRUE(w.visible("EditField13"));
    EXPECT_TRUE(w.visible("EditField9"));
    EXPECT_EQ(w.processes, 1);
    EXPECT_TRUE(Module1::doprocess);

    // A program-made change while the form is being filled changes nothing.
    Module1::doprocess = false;
    w.control<QCheckBox>("Checkboxf")->setChecked(false);
    EXPECT_EQ(Module1::iDavies(2), 1);
    EXPECT_EQ(w.processes, 1);
}

// Unlike the f box, turning off Log K while doprocess is off still clears Kalog and swaps the
// heading; only the recompute is skipped.
TEST_F(CommonWindow, LogKBoxSetsTheFlagAndTheHeading)
{
    Module1::no2 = 3;
    w.control<QCheckBox>("CheckboxLogK")->setChecked(true);
    EXPECT_EQ(Module1::Kalog(3), 1);
    EXPECT_EQ(w.controlText("StaticText8"), QStringLiteral("Log K values (leave blank if no value)"));
    EXPECT_EQ(w.processes, 1);
    Module1::doprocess = false; // filling the form: repaint only
    w.control<QCheckBox>("CheckboxLogK")->setChecked(false);
    EXPECT_EQ(Module1::Kalog(3), 0);
    EXPECT_EQ(w.controlText("StaticText8"), QStringLiteral("K values (may use E notation, leave blank if no value)"));
    EXPECT_EQ(w.processes, 1);
}

// Within the pairs 5/6 and 7/8 the distribution picks the lower type and the plain style the
// higher; the controls listed with 7 appear only when the type becomes 8, and iscale is reset to 0
// in every case, even outside the pairs.
TEST_F(CommonWindow, PlotStyleMovesTheTypeWithinItsSolvePair)
{
    QLabel extra;
    extra.hide();
    struct Case {
        Integer from;
        bool distribution;
        Integer to;
        bool extraShown;
    };
    const Case cases[] = {
        {6, true, 5, false}, {5, false, 6, false}, {8, true, 7, false},
        {7, false, 8, true}, {5, true, 5, false},  {3, false, 3, false}, // outside the pairs
    };
    for (const Case& c : cases) {
        Module1::itype = c.from;
        Module1::iscale = 1;
        // Hidden again before each case, so a case that shows it does not carry over.
        extra.hide();
        choosePlotStyle(c.distribution, {{5}, {7, {&extra}}});
        EXPECT_EQ(Module1::itype, c.to) << c.from;
        EXPECT_EQ(!extra.isHidden(), c.extraShown) << c.from;
        EXPECT_EQ(Module1::iscale, 0);
    }
}

TEST_F(CommonWindow, PopupChangesFromTheProgramRaiseItsHandler)
{
    EXPECT_EQ(w.controlText("PopupMenu1"), QStringLiteral("Analyte"));
    // A program-made text change fires the change handler, as a user's choice would, but setting
    // the same text again fires nothing.
    w.setControlText("PopupMenu1", QStringLiteral("Titrant"));
    EXPECT_EQ(w.controlText("PopupMenu1"), QStringLiteral("Titrant"));
    EXPECT_EQ(w.choices, 1);
    w.setControlText("PopupMenu1", QStringLiteral("Titrant")); // no change, no event
    EXPECT_EQ(w.choices, 1);
    auto* line = w.control<QFrame>("Separator1");
    ASSERT_NE(line, nullptr);
    // The separator row is built as a horizontal line frame.
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
}

} // namespace
