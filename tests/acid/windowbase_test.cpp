// The window base that every satellite window reuses: control table,
// single instance, keyboard, refresh step and placement rules.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "windows/common/placement.h"
#include "windows/common/satellitewindow.h"

namespace {

bool testOpenFlag = false;

// A small window: two fields, a radio pair in a group box, Apply (the
// default button), a second button and the keyboard hint.
class ProbeWindow : public SatelliteWindow {
public:
    ProbeWindow() : SatelliteWindow("Probe", 200, 150)
    {
        build({
            field("EditField2", {10, 10, 80, 22}, "b").tabAt(2),
            field("EditField1", {10, 40, 80, 22}, "a").tabAt(1),
            group("GroupBox1", {100, 10, 90, 60}, "Pick"),
            radio("RadioButton1", 0, {105, 30, 80, 19}, "one").styled(look::Selected).in("GroupBox1"),
            radio("RadioButton1", 1, {105, 48, 80, 19}, "two").in("GroupBox1"),
            button("PushButton4", {10, 100, 80, 20}, "Apply").styled(look::Default),
            button("PushButton1", {100, 100, 80, 20}, "Close"),
            label("LabelEnter", {10, 125, 120, 15}, "(keyboard = enter)").styled(look::Centred).size(10),
        });
        setDefaultButton(control<QPushButton>("PushButton4"));
        setEnterHint(control<QLabel>("LabelEnter"));
        connect(control<QPushButton>("PushButton4"), &QPushButton::clicked, this, [this] { ++applies; });
    }
    int applies = 0;
    int refreshes = 0;
    int openings = 0;

protected:
    void opening() override
    {
        ++openings;
        testOpenFlag = true;
    }
    void closing() override { testOpenFlag = false; }
    void refreshState() override { ++refreshes; }
};

QPointer<ProbeWindow> probeSlot;
ProbeWindow& Probe() { return windowInstance(probeSlot); }

void key(QWidget* target, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The next widget that Tab moves to.
QWidget* nextTabStop(QWidget* from)
{
    QWidget* w = from->nextInFocusChain();
    while (w != from && ((w->focusPolicy() & Qt::TabFocus) == 0 || w->isHidden()))
        w = w->nextInFocusChain();
    return w;
}

void closeProbe()
{
    if (probeSlot)
        probeSlot->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(WindowBase, AccessorKeepsOneInstanceUntilClosed)
{
    ProbeWindow& first = Probe();
    EXPECT_TRUE(testOpenFlag);
    EXPECT_EQ(&Probe(), &first);
    EXPECT_EQ(first.openings, 1);
    EXPECT_TRUE(first.testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(first.minimumSize(), first.maximumSize());
    EXPECT_TRUE(first.windowFlags() & Qt::Tool);
    EXPECT_FALSE(first.isModal());

    first.close();
    EXPECT_FALSE(testOpenFlag);
    EXPECT_TRUE(probeSlot.isNull()) << "the closing clears the accessor's slot at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ProbeWindow& second = Probe();
    EXPECT_TRUE(testOpenFlag);
    EXPECT_EQ(second.openings, 1);
    closeProbe();
}

TEST(WindowBase, ControlTableBuildsNamesGeometryAndDefaults)
{
    ProbeWindow& w = Probe();
    auto* radio = w.control<QRadioButton>("RadioButton1", 1);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->objectName(), "RadioButton1(1)");
    // Group-box members are given in window coordinates.
    EXPECT_EQ(radio->mapTo(&w, QPoint(0, 0)), QPoint(105, 48));
    EXPECT_TRUE(w.control<QRadioButton>("RadioButton1", 0)->isChecked());
    radio->setChecked(true);
    EXPECT_FALSE(w.control<QRadioButton>("RadioButton1", 0)->isChecked()) << "the pair is exclusive";

    EXPECT_TRUE(w.control<QPushButton>("PushButton4")->isDefault());
    EXPECT_FALSE(w.control<QPushButton>("PushButton4")->autoDefault());
    EXPECT_FALSE(w.control<QPushButton>("PushButton1")->autoDefault());
    EXPECT_EQ(w.control<QLabel>("LabelEnter")->font().pixelSize(), 10);
    EXPECT_EQ(w.control<QLineEdit>("EditField1")->font().pixelSize(), SatelliteWindow::kTextSize);

    // Only the fields take the focus, in their table order.
    auto* e1 = w.control<QLineEdit>("EditField1");
    auto* e2 = w.control<QLineEdit>("EditField2");
    EXPECT_EQ(nextTabStop(e1), e2);
    EXPECT_EQ(nextTabStop(e2), e1);
    EXPECT_EQ(w.control<QPushButton>("PushButton1")->focusPolicy(), Qt::NoFocus);

    // Writing the same text raises no change event.
    int changes = 0;
    QObject::connect(e1, &QLineEdit::textChanged, [&] { ++changes; });
    w.setControlText("EditField1", "a");
    w.setControlText("EditField1", "z");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(w.controlText("EditField1"), "z");
    closeProbe();
}

TEST(WindowBase, ReturnPressesApplyAndEscapeDoesNothing)
{
    ProbeWindow& w = Probe();
    key(w.control<QLineEdit>("EditField1"), Qt::Key_Return);
    key(w.control<QLineEdit>("EditField2"), Qt::Key_Enter);
    EXPECT_EQ(w.applies, 2);
    key(w.control<QLineEdit>("EditField1"), Qt::Key_Escape);
    EXPECT_TRUE(testOpenFlag);
    EXPECT_FALSE(probeSlot.isNull());
    EXPECT_EQ(w.applies, 2);
    // A hidden default button is not pressed.
    w.control<QPushButton>("PushButton4")->hide();
    key(w.control<QLineEdit>("EditField1"), Qt::Key_Return);
    EXPECT_EQ(w.applies, 2);
    closeProbe();
}

TEST(WindowBase, KeyboardHintShowsOnlyWhileActive)
{
    ProbeWindow& w = Probe();
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&w);
    EXPECT_FALSE(w.control("LabelEnter")->isHidden());
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(w.control("LabelEnter")->isHidden());
    QApplication::setActiveWindow(&w);
    EXPECT_FALSE(w.control("LabelEnter")->isHidden());
    closeProbe();
}

TEST(WindowBase, RefreshSetsStateBeforeTheRepaint)
{
    ProbeWindow& w = Probe();
    const int before = w.refreshes;
    w.refresh();
    EXPECT_EQ(w.refreshes, before + 1);
    // A plain repaint request from elsewhere gets the refresh step too.
    w.update();
    QCoreApplication::processEvents();
    EXPECT_GT(w.refreshes, before + 1);
    closeProbe();
}

TEST(Placement, FixedRulesKeepTheFirstDisplay)
{
    const QRect display(0, 0, 1440, 900);
    // Beside the main window, or against the display's right edge.
    EXPECT_EQ(placement::besideMain({10, 30, 1024, 768}, display, 370), QPoint(1034, 30));
    EXPECT_EQ(placement::besideMain({300, 30, 1024, 768}, display, 370), QPoint(1070, 30));
    // No lower bound on a display narrower than the window.
    EXPECT_EQ(placement::besideMain({0, 0, 300, 200}, QRect(0, 0, 300, 200), 370), QPoint(-70, 0));
    // Left of a partner, 4 pixels apart, never left of 0.
    EXPECT_EQ(placement::leftOf({800, 50, 370, 510}, 370, 4), QPoint(426, 50));
    EXPECT_EQ(placement::leftOf({200, 50, 370, 510}, 370, 4), QPoint(0, 50));
    // Below a partner with the gap, pulled up to keep the reserve on screen.
    EXPECT_EQ(placement::belowTop({0, 40, 370, 520}, display, 20, 80), 580);
    EXPECT_EQ(placement::belowTop({0, 300, 370, 520}, display, 20, 80), 820);
    // Bottom edges level with the main window, kept on the display.
    EXPECT_EQ(placement::bottomAligned({0, 22, 1024, 768}, display, {250, 395}), QPoint(1024, 395));
    EXPECT_EQ(placement::bottomAligned({0, 300, 1024, 768}, display, {250, 395}), QPoint(1024, 505));
    // Inside the main window's right edge.
    EXPECT_EQ(placement::rightEdgeLeft({10, 0, 1024, 768}, 475, 4), 555);
    EXPECT_EQ(placement::rightEdgeLeft({0, 0, 300, 768}, 475, 4), 0);
}
