// Where windows open: whole frames on the display, so that a window
// manager's title bar can always be grabbed. The rule is checked here with
// hand-worked frames; under X11 with a window manager the key tests' area
// checks every window's real frame.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/testing/netdoubles.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/placement.h"
#include "windows/help/windowdownload.h"
#include "windows/help/windowmessage.h"

using namespace Module1;

// A 1920 x 1200 display and a frame with a 20-pixel title bar and 2-pixel
// borders: the client area moves just far enough for the title bar and the
// left border to lie on the display, and for its own right and bottom
// edges (which the placement rules bound) to lie inside it.
TEST(Placement, FrameOnDisplayKeepsTheTitleBarOnTheDisplay)
{
    const QRect room(0, 0, 1920, 1200);
    const QMargins frame(2, 20, 2, 2);
    const struct {
        const char* what;
        QRect client;
        QPoint expected;
    } cases[] = {
        {"inside: stays", {100, 50, 400, 300}, {100, 50}},
        {"client at the top edge: title bar pushed on", {100, 0, 400, 300}, {100, 20}},
        {"above the display", {100, -40, 400, 300}, {100, 20}},
        {"left of the display", {-30, 50, 400, 300}, {2, 50}},
        {"past the right edge", {1700, 50, 400, 300}, {1520, 50}},
        {"past the bottom edge", {100, 1000, 400, 300}, {100, 900}},
        {"taller than the display: the title bar wins", {100, 300, 400, 1300}, {100, 20}},
        {"wider than the display: the left edge wins", {100, 50, 2000, 300}, {2, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::frameOnDisplay(c.client, frame, room), c.expected);
    }
    // A display that does not start at 0 (a panel above it).
    EXPECT_EQ(placement::frameOnDisplay({100, 10, 400, 300}, frame, QRect(0, 30, 1920, 1170)), QPoint(100, 50));
    // No frame (no window manager): the client area itself stays inside.
    EXPECT_EQ(placement::frameOnDisplay({100, 0, 400, 300}, {}, room), QPoint(100, 0));
}

// A window whose rule puts it over another window's frame, or over the
// main window's title and menu bars, opens at the nearest place clear of
// them; where no place is clear and it hides no title bar, where its rule
// puts it. Frames with a 21-pixel title bar and 2-pixel borders (the
// display's manager); client top-lefts, worked by hand.
TEST(Placement, AWindowOpensClearOfTheOthersWhereItCan)
{
    const QRect room(0, 0, 1024, 768);
    const QMargins frame(2, 21, 2, 2);
    const struct {
        const char* what;
        QPoint wanted;
        QSize size;
        std::vector<placement::Taken> taken;
        QRect room;
        QMargins frame;
        QPoint expected;
    } cases[] = {
        {"nothing in the way: the rule's place", {100, 100}, {300, 200}, {}, room, frame, {100, 100}},
        {"beside a window, frames meeting at the border: the rule's place",
         {626, 21},
         {370, 520},
         {{{0, 0, 628, 40}, 40}},
         room,
         frame,
         {626, 21}},
        // The data window under its parameter window, pulled up over its
        // buttons at the display's bottom: left of it, 4 pixels apart, its
        // whole frame on the display (the lower border too).
        {"below a partner, no room under it",
         {502, 558},
         {370, 210},
         {{{500, 100, 374, 543}, 21}},
         room,
         frame,
         {124, 556}},
        // A wide window beside a narrowed main window, level with it: just
        // under the main window's menu bar, its right edge on the display.
        {"over the main window's menus", {274, 21}, {750, 412}, {{{0, 0, 628, 40}, 40}}, room, frame, {272, 65}},
        // No frames (no manager) on a small display: nowhere clear, and the
        // rule's place hides no title bar, so it stays.
        {"nowhere clear", {0, 80}, {370, 300}, {{{300, 80, 370, 510}, 0}}, QRect(0, 0, 800, 600), {}, {0, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::clearOf(c.wanted, c.size, c.frame, c.taken, c.room, 4), c.expected);
    }
}

namespace {

class PlacementRoad : public WindowTest {
  protected:
    FakeNet net;
};

} // namespace

// The help window (from a window's help button) and the update window
// (Options > Check for updates...) open level with the main window, not at
// the toolkit's 0; their Left follows their rules.
TEST_F(PlacementRoad, HelpAndUpdateWindowsOpenLevelWithTheMainWindow)
{
    main->setGeometry(60, 40, 600, 400);
    main->item("LogConcKa")->trigger();
    WindowKa().BevelButtonHelp->click();
    ASSERT_TRUE(windowMessageisopen);
    const WindowMessageDialog& help = WindowMessage();
    EXPECT_EQ(help.frame().y(), 40);
    EXPECT_EQ(help.frame().x(), std::max(60 + 600 - help.width() - 4, 0));

    main->item("OptionCheckforupdates")->trigger();
    const WindowDownloadDialog& update = WindowDownload();
    EXPECT_EQ(update.frame().topLeft(), QPoint(64, 40));
    // After their first paint, with the margins the platform gives them.
    QTest::qWait(50);
    const QRect room = placement::firstDisplayRoom();
    for (const QWidget* w : {static_cast<const QWidget*>(&help), static_cast<const QWidget*>(&update)}) {
        EXPECT_TRUE(room.contains(w->geometry())) << w->windowTitle().toStdString();
        EXPECT_GE(w->frameGeometry().top(), room.top()) << w->windowTitle().toStdString();
    }
}
