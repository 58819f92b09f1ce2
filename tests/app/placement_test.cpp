// Where windows open: whole frames on the display, so that a window
// manager's title bar can always be grabbed. The rule is checked here with
// hand-worked frames; under X11 with a window manager the key tests' area
// checks every window's real frame.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/shell.h"
#include "platform/testing/netdoubles.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/placement.h"
#include "windows/help/windowdownload.h"
#include "windows/help/windowmessage.h"
#include "windows/settings/windowpreferences.h"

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
// them; where no place is clear, at the place that hides no title bar and
// the least of the other windows' controls, then of their faces. Frames
// with a 21-pixel title bar and 2-pixel borders (the display's manager);
// client top-lefts, worked by hand.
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
         {{{0, 0, 628, 40}, 40, {}, {}}},
         room,
         frame,
         {626, 21}},
        // The data window under its parameter window, pulled up over its
        // buttons at the display's bottom: left of it, 4 pixels apart, its
        // whole frame on the display (the lower border too).
        {"below a partner, no room under it",
         {502, 558},
         {370, 210},
         {{{500, 100, 374, 543}, 21, {}, {}}},
         room,
         frame,
         {124, 556}},
        // A wide window beside a narrowed main window, level with it: just
        // under the main window's menu bar, its right edge on the display.
        {"over the main window's menus",
         {274, 21},
         {750, 412},
         {{{0, 0, 628, 40}, 40, {}, {}}},
         room,
         frame,
         {272, 65}},
        // No frames (no manager) on a small display: nowhere clear; the
        // least of the other's face hidden is a 70 x 220 strip at the top
        // left (the rule's place hides 70 x 300).
        {"nowhere clear: the least of a face",
         {0, 80},
         {370, 300},
         {{{300, 80, 370, 510}, 0, {}, {}}},
         QRect(0, 0, 800, 600),
         {},
         {0, 0}},
        // A window of 200 x 150 in a room of 500 x 400 beside a window of
        // 400 x 400 with a field at its top: every place hides some of its
        // face; at the right edge (x 300) a 100 x 150 strip of it, clear of
        // its title bar and its field, level with the rule's place.
        {"nowhere clear: clear of the fields, the least of a face",
         {50, 30},
         {200, 150},
         {{{0, 0, 400, 400}, 21, {{20, 40, 150, 20}, {20, 340, 150, 20}}, {}}},
         QRect(0, 0, 500, 400),
         {},
         {300, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::clearOf(c.wanted, c.size, c.frame, c.taken, c.room, 4), c.expected);
    }
}

// The help window (475 wide, 560 tall, its text scrolls) on a display of
// 800 x 600 beside the reduction window (550 x 490 at 248, 73, under the
// main window's menus): at its full height every place covers a title bar
// or the menus; no place of 200 pixels or more is clear of that window, so,
// cut to the display's bottom, it opens under the reduction window's title
// bar at the left edge (top 77 + 21, height 600 - 2 - 98).
// Frames with a 21-pixel title bar and 2-pixel borders, worked by hand.
TEST(Placement, AWindowThatScrollsIsCutRatherThanCoverABar)
{
    const QRect room(0, 0, 800, 600);
    const QMargins frame(2, 21, 2, 2);
    const placement::Cut help{200, 0, true};
    const std::vector<placement::Taken> taken{
        {{0, 0, 404, 48}, 48, {}, {}},     // the main window's title and menu bars
        {{246, 52, 554, 513}, 21, {}, {}}, // the reduction window
    };
    EXPECT_EQ(placement::clearOf(QRect(2, 21, 475, 560), help, frame, taken, room, 4), QRect(2, 98, 475, 500));
    // On 1024 x 768 the help window (547 x 700) would cover the first column
    // of the reduction window (554 x 513 at 470, 45 with its frame): it is
    // cut to the room under that window instead (top 45 + 513 + 4 + 21,
    // height 768 - 2 - 583), where it hides none of its fields and buttons.
    const std::vector<placement::Taken> wide{
        {{0, 0, 628, 48}, 48, {}, {}},
        {{470, 45, 554, 513}, 21, {{480, 100, 60, 22}, {477, 520, 80, 20}}, {}},
    };
    EXPECT_EQ(placement::clearOf(QRect(2, 21, 547, 700), {150, 0, true}, frame, wide, QRect(0, 0, 1024, 768), 4),
              QRect(2, 583, 547, 183));
    // Where its full height hides no bar, it keeps it.
    EXPECT_EQ(placement::clearOf(QRect(2, 21, 475, 300), help, frame, taken, room, 4).size(), QSize(475, 300));
    // A window that may not be cut keeps its size and covers as little as it can.
    EXPECT_EQ(placement::clearOf(QRect(2, 21, 475, 560), placement::Cut{}, frame, taken, room, 4).size(),
              QSize(475, 560));
}

// Where a window must cover fields and buttons, the fields a user types
// into (and Apply and Close) are hidden last. No frames; a room of
// 600 x 300 wholly taken by two windows side by side, the left one with two
// fields typed into, the right one with two check boxes in the same rows: a
// 250 x 250 window hides both rows of whichever it stands over. It stands
// clear of the fields, level with its rule's place, its left edge on their
// right edges (x 120), not at its rule's place over them.
TEST(Placement, FieldsTypedIntoAreHiddenLast)
{
    const std::vector<placement::Taken> taken{
        {{0, 0, 300, 300}, 0, {}, {{20, 100, 100, 20}, {20, 200, 100, 20}}},
        {{300, 0, 300, 300}, 0, {{320, 100, 100, 20}, {320, 200, 100, 20}}, {}},
    };
    EXPECT_EQ(placement::clearOf(QPoint(0, 0), QSize(250, 250), {}, taken, QRect(0, 0, 600, 300), 4), QPoint(120, 0));
}

// The help window, whose text scrolls, is cut shorter before it hides
// fields. No frames; a room of 800 x 600; the main window's menus across
// the top left (400 x 40); a window from x 250 to the right edge with a
// field in each of ten rows (x 260 to 340, tops 80, 130, ... 530). Help
// (475 x 560, at least 150) overlaps that column wherever it stands: at its
// full height it hides all ten fields; 150 tall at the bottom, from the
// bottom of the row at 430 (top 450), it hides the last two.
TEST(Placement, HelpIsCutShorterBeforeItHidesFields)
{
    std::vector<QRect> rows;
    for (int k = 0; k < 10; ++k)
        rows.emplace_back(260, 80 + 50 * k, 80, 20);
    const std::vector<placement::Taken> taken{{{0, 0, 400, 40}, 40, {}, {}}, {{250, 44, 550, 556}, 20, {}, rows}};
    EXPECT_EQ(placement::clearOf(QRect(0, 40, 475, 560), {150, 0, true}, {}, taken, QRect(0, 0, 800, 600), 4),
              QRect(0, 450, 475, 150));
}

// A window taller than the room left to it is cut to fit, never over the
// main window's title and menu bars, 15 pixels wider for its scroll bar.
// An 800 x 600 display, frames with a 21-pixel title bar and 2-pixel
// borders; the master-ion window (370 x 590, at least 200) beside the main
// window, worked by hand.
TEST(Placement, AWindowTallerThanTheRoomIsCutToFit)
{
    const QRect room(0, 0, 800, 600);
    const QMargins frame(2, 21, 2, 2);
    const placement::Cut cut{200, 15, false};
    const QRect wanted(402, 21, 370, 590);
    const struct {
        const char* what;
        std::vector<placement::Taken> taken;
        QRect room;
        QRect expected;
    } cases[] = {
        // Beside the narrowed main window (400 x 300): its frame from the
        // display's top to its bottom, 600 - 21 - 2 tall.
        {"beside the main window", {{{0, 0, 404, 48}, 48, {}, {}}}, room, {402, 21, 385, 577}},
        // The main window fitted to the display: under its menus (48 + 4 +
        // 21), to the display's bottom.
        {"under the main window's menus", {{{0, 0, 800, 48}, 48, {}, {}}}, room, {402, 73, 385, 525}},
        // Where it fits, it stays whole.
        {"a taller display", {{{0, 0, 404, 48}, 48, {}, {}}}, QRect(0, 0, 800, 700), wanted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::clearOf(wanted, cut, frame, c.taken, c.room, 4), c.expected);
    }
}

// After the main window grew (800 x 600 on a 1024 x 768 display, its time
// slider shown), the windows are placed again together. The parameters
// window (370 x 520) stands over the menus and the slider; Settings
// (275 x 390), lower in the stack, stands where the parameters window's only
// place clear of them is (left of the slider, under the menus). Placed one
// by one, the parameters window would have to cover Settings; together,
// the parameters window goes there (147, 73: its frame 4 pixels left of the
// slider) and Settings right of the slider (729: its frame 4 pixels off
// it), level with where it stood, and the parameters window goes under it
// in the stack. Frames with a 21-pixel
// title bar and 2-pixel borders, worked by hand.
TEST(Placement, WindowsArePlacedAgainTogether)
{
    const QMargins frame(2, 21, 2, 2);
    const std::vector<placement::Taken> mainParts{
        {{0, 0, 804, 48}, 48, {}, {}},     // title and menu bars
        {{523, 400, 200, 20}, 20, {}, {}}, // the time slider
        {{523, 420, 200, 18}, 18, {}, {}}, // its read-out
    };
    const std::vector<placement::Placing> windows{
        {{100, 300, 275, 390}, frame, {}, {}, {}}, // Settings
        {{626, 21, 370, 520}, frame, {}, {}, {}},  // the parameters window
    };
    const placement::Layout layout = placement::placeTogether(windows, mainParts, QRect(0, 0, 1024, 768), 4);
    ASSERT_EQ(layout.places.size(), 2U);
    EXPECT_EQ(layout.places[0], QRect(729, 300, 275, 390));
    EXPECT_EQ(layout.places[1], QRect(147, 73, 370, 520));
    EXPECT_EQ(layout.order, (std::vector<std::size_t>{1, 0}));
    // Where nothing is covered, nothing moves and the stack stays.
    const std::vector<placement::Placing> clear{
        {{729, 300, 275, 390}, frame, {}, {}, {}},
        {{147, 73, 370, 520}, frame, {}, {}, {}},
    };
    const placement::Layout stays = placement::placeTogether(clear, mainParts, QRect(0, 0, 1024, 768), 4);
    EXPECT_EQ(stays.places[0], clear[0].client);
    EXPECT_EQ(stays.places[1], clear[1].client);
    EXPECT_EQ(stays.order, (std::vector<std::size_t>{0, 1}));
}

// The same windows on a display 900 pixels tall, Settings the window the
// user works in. Placed as the test above places them, Settings would go
// right of the slider (the parameters window's only place clear of the
// menus, the slider and Settings is none: right of Settings it meets the
// slider, under Settings it runs off the display). Settings stays where it
// is, as it covers none of the main window's parts, and on top; the
// parameters window leaves the menus and the slider, and of Settings its
// title bar, and goes under it.
TEST(Placement, TheActiveWindowStaysOnTopWhereItIs)
{
    const QMargins frame(2, 21, 2, 2);
    const std::vector<placement::Taken> mainParts{
        {{0, 0, 804, 48}, 48, {}, {}},
        {{523, 400, 200, 20}, 20, {}, {}},
        {{523, 420, 200, 18}, 18, {}, {}},
    };
    std::vector<placement::Placing> windows{
        {{100, 300, 275, 390}, frame, {}, {}, {}},
        {{626, 21, 370, 520}, frame, {}, {}, {}},
    };
    windows[0].active = true;
    const QRect room(0, 0, 1024, 900);
    const placement::Layout layout = placement::placeTogether(windows, mainParts, room, 4);
    ASSERT_EQ(layout.places.size(), 2U);
    EXPECT_EQ(layout.places[0], windows[0].client);
    EXPECT_EQ(layout.order, (std::vector<std::size_t>{1, 0}));
    const QRect parameters = layout.places[1].marginsAdded(frame);
    const QRect settingsBar(98, 279, 279, 21);
    for (const QRect& part : {mainParts[0].frame, mainParts[1].frame, mainParts[2].frame, settingsBar})
        EXPECT_FALSE(parameters.intersects(part)) << part.x() << "," << part.y();
    EXPECT_TRUE(room.contains(parameters));
    // Not the user's window: it goes around the parameters window.
    windows[0].active = false;
    EXPECT_NE(placement::placeTogether(windows, mainParts, room, 4).places[0], windows[0].client);
}

// A window the user put where it covers nothing stays there when the windows
// are placed again; the others go around it. No frames; a room from x 280
// to 720, 600 tall; the main window's menus across its top (40 tall). The
// parameters window (400 x 200 at 300, -150) runs over them; the user's
// window (40 x 300 at 650, 60) stands just under where it would go
// (300, 44). The parameters window goes down past it (300, 364: 514
// pixels); moving the user's window instead would move less (the
// parameters window 194 down, the user's 188 down past it), and so it goes
// where the user did not put it.
TEST(Placement, AWindowTheUserPutWhereItCoversNothingStays)
{
    const QRect room(280, 0, 440, 600);
    const std::vector<placement::Taken> menus{{{280, 0, 440, 40}, 40, {}, {}}};
    std::vector<placement::Placing> windows{
        {{300, -150, 400, 200}, {}, {}, {}, {}}, // the parameters window
        {{650, 60, 40, 300}, {}, {}, {}, {}},    // the user's
    };
    windows[1].byHand = true;
    const placement::Layout layout = placement::placeTogether(windows, menus, room, 4);
    EXPECT_EQ(layout.places[1], windows[1].client);
    EXPECT_EQ(layout.places[0], QRect(300, 364, 400, 200));
    // Placed by the program, it is moved as the layout moves least.
    windows[1].byHand = false;
    EXPECT_EQ(placement::placeTogether(windows, menus, room, 4).places[1], QRect(650, 248, 40, 300));
}

// Six windows, more than every stacking order is tried for, crowded on an
// 800 x 600 room under the main window's menus (20 tall), each with three
// fields typed into (top left, bottom right, centre) and a 20-pixel title
// bar. Placed again, no window hides a field of one under it: there is a
// layout that shows them all. (Of the orders tried, the best hides the
// field of one.)
TEST(Placement, AFieldTypedIntoIsHiddenOnlyWhereNoPlaceShowsIt)
{
    const QRect room(0, 0, 800, 600);
    const QMargins frame(0, 20, 0, 0);
    const std::vector<placement::Taken> menus{{{0, 0, 800, 20}, 20, {}, {}}};
    std::vector<placement::Placing> windows;
    for (const QRect& client : {QRect(210, 480, 350, 190), QRect(500, 40, 180, 340), QRect(90, 280, 170, 200),
                                QRect(450, 320, 170, 300), QRect(460, 390, 380, 260), QRect(260, 200, 390, 150)}) {
        const int w = client.width(), h = client.height();
        windows.push_back(
            {client, frame, {}, {}, {{10, 10, 40, 20}, {w - 60, h - 30, 50, 20}, {w / 2 - 20, h / 2 - 10, 40, 20}}});
    }
    const placement::Layout layout = placement::placeTogether(windows, menus, room, 4);
    ASSERT_EQ(layout.order.size(), windows.size());
    for (std::size_t k = 0; k < layout.order.size(); ++k) {
        const std::size_t under = layout.order[k];
        EXPECT_TRUE(room.contains(layout.places[under].marginsAdded(frame)));
        for (std::size_t above = k + 1; above < layout.order.size(); ++above) {
            const std::size_t over = layout.order[above];
            for (const QRect& field : windows[under].vital) {
                const QRect hidden = field.translated(layout.places[under].topLeft())
                                         .intersected(layout.places[over].marginsAdded(frame));
                EXPECT_FALSE(hidden.width() > 6 && hidden.height() > 6)
                    << "window " << over << " hides a field of window " << under;
            }
        }
    }
}

// A window size chosen in Settings larger than the display: the client is
// cut to the room less the frame (2-pixel borders, a 21-pixel title bar),
// and a frame moved off to the right or the bottom comes back onto it.
TEST(Placement, TheMainWindowKeepsItsFrameOnTheDisplay)
{
    const QMargins frame(2, 21, 2, 2);
    const struct {
        const char* what;
        QRect client;
        QSize wanted;
        QRect room;
        QRect expected;
    } cases[] = {
        {"1200 x 800 on 1024 x 768", {2, 21, 624, 468}, {1200, 800}, {0, 0, 1024, 768}, {2, 21, 1020, 745}},
        {"1024 x 768 on 1024 x 768", {2, 21, 624, 468}, {1024, 768}, {0, 0, 1024, 768}, {2, 21, 1020, 745}},
        {"1280 x 720 on 1366 x 768: fits", {2, 21, 966, 724}, {1280, 720}, {0, 0, 1366, 768}, {2, 21, 1280, 720}},
        {"moved to the right: back onto the display",
         {300, 200, 624, 468},
         {800, 600},
         {0, 0, 1024, 768},
         {222, 166, 800, 600}},
        {"a panel above the room", {2, 51, 400, 300}, {800, 600}, {0, 30, 800, 570}, {2, 51, 796, 547}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(placement::mainWindowOnDisplay(c.client, c.wanted, frame, c.room), c.expected);
    }
}

namespace {

class PlacementRoad : public WindowTest {
  protected:
    FakeNet net;
};

} // namespace

// The help window (from a window's help button) and the update window
// (Options > Check for updates...) open together, level with the main
// window, not at the toolkit's 0; their Left follows their rules (the main
// window wide enough for both to stand there side by side), and the update
// window opening leaves the help window where it is. After their first
// paint, with the margins the platform gives them, both lie on the display.
TEST_F(PlacementRoad, HelpAndUpdateWindowsOpenLevelWithTheMainWindow)
{
    main->setGeometry(60, 40, 1000, 400);
    main->item("LogConcKa")->trigger();
    WindowKa().BevelButtonHelp->click();
    ASSERT_TRUE(windowMessageisopen);
    const WindowMessageDialog& help = WindowMessage();
    const QPoint helpPlace(std::max(60 + 1000 - help.width() - 4, 0), 40);
    EXPECT_EQ(help.frame().topLeft(), helpPlace);

    main->item("OptionCheckforupdates")->trigger();
    const WindowDownloadDialog& update = WindowDownload();
    EXPECT_EQ(update.frame().topLeft(), QPoint(64, 40));
    ASSERT_TRUE(windowMessageisopen);
    EXPECT_EQ(help.frame().topLeft(), helpPlace);

    QTest::qWait(50);
    const QRect room = placement::firstDisplayRoom();
    for (const QWidget* w : {static_cast<const QWidget*>(&help), static_cast<const QWidget*>(&update)}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(room.contains(w->geometry()));
        EXPECT_GE(w->frameGeometry().top(), room.top());
    }
}

// A busy window manager may report a window's earlier place after the
// program moved it (Qt takes the new place at once, then the manager's late
// report of the old one, then of the new). A window opened meanwhile is
// placed clear of where the program put the other, not of the place it
// left. Settings opens at its rule's place over the acid window and moves
// off it (left, over the main window's canvas); the manager's late report
// puts it back at its rule's place while help opens (help's rule puts it
// over the main window's menus, and the nearest place clear of them is over
// where Settings went); when the manager reports where Settings stands,
// help covers none of it.
TEST_F(PlacementRoad, AWindowOpenedWhileTheManagerLagsIsClearOfWhereTheOtherWent)
{
    // Each command starts unchecked, so that it opens its window.
    for (QAction* a : main->menuBar()->findChildren<QAction*>())
        a->setChecked(false);
    main->setGeometry(0, 0, 800, 600);
    main->show();
    main->item("LogConcKa")->trigger();
    main->item("OptionPreferences")->trigger();
    WindowPreferencesDialog& settings = WindowPreferences();
    const QRect placed = settings.geometry();
    const QRect rule(placement::bottomAligned(shell::mainFrame(), placement::firstDisplay(), settings.size()),
                     settings.size());
    ASSERT_NE(placed, rule) << "Settings moves off the acid window";
    settings.setGeometry(rule); // the manager's late report
    WindowKa().BevelButtonHelp->click();
    ASSERT_TRUE(windowMessageisopen);
    settings.setGeometry(placed); // its report of the place given
    QTest::qWait(50);
    const QRect help = WindowMessage().frameGeometry();
    EXPECT_FALSE(help.intersects(settings.frameGeometry()))
        << "help at " << help.x() << "," << help.y() << " " << help.width() << "x" << help.height();
    main->hide();
}
