// Where a satellite window opens, by one of a few fixed rules. Rectangles
// are client areas on screen (Left, Top, Width, Height); "display" is the
// first display of the system, whose right and bottom edges bound the
// rules as each rule says.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace placement {

// Edges as "Left + Width" (QRect::right() is one pixel less).
inline int rightEdge(const QRect& r)
{
    return r.x() + r.width();
}
inline int bottomEdge(const QRect& r)
{
    return r.y() + r.height();
}

// Geometry of the first display (QGuiApplication::screens().first()).
QRect firstDisplay();

// The part of the first display that windows may take (without panels).
QRect firstDisplayRoom();

// Beside the main window: Left = min(main right edge, display right edge -
// own width), Top = main Top. No lower bound on Left.
QPoint besideMain(const QRect& main, const QRect& display, int ownWidth);

// Left of a partner window, gap pixels apart, top edges level:
// Left = max(partner Left - own width - gap, 0).
QPoint leftOf(const QRect& partner, int ownWidth, int gap);

// Top of a window below a partner: min(partner bottom + gap, display
// bottom - reserve); reserve is the height kept free above the display's
// bottom edge (usually the window's own height).
int belowTop(const QRect& partner, const QRect& display, int gap, int reserve);

// Right of the main window with the bottom edges level: Left as beside
// main, Top = min(main bottom - own height, display bottom - own height).
QPoint bottomAligned(const QRect& main, const QRect& display, const QSize& own);

// Inside the main window's right edge: Left = max(main right edge - own
// width - gap, 0). Top is left to the caller.
int rightEdgeLeft(const QRect& main, int ownWidth, int gap);

// Every window opens on the display with its title bar where it can be
// grabbed: the client area's top-left, moved as little as possible, so
// that the frame's top and left edges (the client grown by the frame's
// margins: title bar and borders) and the client's right and bottom edges,
// which the rules above bound, lie inside room. Where the window is larger
// than room, the top-left corner, the title bar, stays inside.
QPoint frameOnDisplay(const QRect& client, const QMargins& frame, const QRect& room);

// What stands on screen around a window being placed: a frame, the height
// of it from its top that must stay in sight (a title bar; for the main
// window's parts, all of it), and its fields and buttons on screen: those
// a user types into or closes and applies the window with (vital), and the
// others.
struct Taken {
    QRect frame;
    int bar = 0;
    std::vector<QRect> controls;
    std::vector<QRect> vital;
};

// How a window may be cut shorter: never below `shortest` (0: never cut),
// `widerBy` pixels wider while cut (its scroll bar beside the face). A
// window whose text scrolls above its buttons keeps them at its bottom edge
// (buttonsAtBottom); any other scrolls its whole face.
struct Cut {
    int shortest = 0;
    int widerBy = 0;
    bool buttonsAtBottom = false;
};

// A window to be placed with the others. `client` is where it is placed
// from: where its rule puts it, at its full size; for the window the user
// works in (active), where it stands, at the size it has; for a window the
// user put by hand (byHand), where the user put it. Its fields and buttons
// are given from its face's top-left at its full height; `scrolled` is how
// far a window cut shorter has its face scrolled up.
struct Placing {
    QRect client;
    QMargins frame;
    Cut cut;
    std::vector<QRect> controls;
    std::vector<QRect> vital;
    bool active = false;
    bool byHand = false;
    QSize full; // its size uncut; empty: client's
    int scrolled = 0;
    // The active window is opening: the display shows it on top, whatever
    // that costs.
    bool opening = false;
};
// Where the windows go and how they are stacked.
struct Layout {
    std::vector<QRect> places;      // the client areas, one per window, in the order given
    std::vector<std::size_t> order; // bottom first
};

// The one layout of a situation: the display's room, the main window's
// parts that stay clear (`fixed`), the windows with their places to be
// placed from, sizes and fields; nothing else (not the order the windows
// are given in). Of the layouts the search reaches, the best by these
// worths, each above all below it:
// 1. the least of the main window's parts covered;
// 2. the fewest fields typed into, Apply and Close buttons hidden and title
//    bars covered (a window's frame over another's by more than a border
//    strip), the windows stacked as they are best stacked;
// 3. the active window where it stands and at the size it has, then on top
//    (a window opening is on top, as the display shows it), then the
//    windows put by hand where the user put them;
// 4. the fewest windows cut shorter, then the least cut;
// 5. the fewest windows moved from the place they are placed from, then
//    the least distance (across plus down);
// among equals, the fewest other fields and buttons, then the least of the
// faces covered. Every frame lies in room. The search tries for each window
// its own place, room's edges and the places beside (gap pixels apart) each
// part and each window placed before it or still at its own place, under
// their title bars and beside their fields and buttons, and for a window
// that may be cut the heights that end at what lies under it. Every layout
// of those places is weighed up to a bound on the places weighed, which
// situations of up to four windows stay within; then each window in turn,
// the others kept, takes the place beside them that betters the layout.
Layout placeTogether(const std::vector<Placing>& windows, const std::vector<Taken>& fixed, const QRect& room, int gap);

// The search's steps, for tests that search the same places by brute
// force: the order the windows are given their places in (the active
// window, those put by hand, then the others, largest first), and the
// places tried for a window beside the main window's parts (`fixed`) and
// `around` it (the windows placed before it, the others where they are
// placed from): of those on room, the ones that cover the least of the
// parts.
std::vector<std::size_t> placingOrder(const std::vector<Placing>& windows);
std::vector<QRect> placesFor(const Placing& window, const std::vector<Taken>& fixed, const std::vector<Taken>& around,
                             const QRect& room, int gap);
// What a window placed at `client` takes on screen: its frame, title bar
// and the fields and buttons in sight.
Taken takenAt(const Placing& window, const QRect& client);

// The top-left corner of the display's room, where the main window's frame
// goes at start-up: the program places it itself, so that the windows placed
// beside it and under it find their room on any display.
QPoint mainWindowPlace();
// Puts the main window's frame there, shown or not yet, once the window
// manager has framed it however long that takes.
void placeMainWindow(QWidget* main);

// The main window's client area at a size asked for (a size preset), its
// frame kept on room: the size cut to room less the frame, then the frame
// moved back onto room where it would run off it at the right or the bottom.
QRect mainWindowOnDisplay(const QRect& client, const QSize& wanted, const QMargins& frame, const QRect& room);
// Gives the main window that size, width first, then height, with its frame
// on the first display's room.
void resizeMainWindow(QWidget* main, const QSize& wanted);

// A window that may be cut shorter: `full` tells its size uncut (as it is
// now: the user may size some windows), `fit` lays it out at a height from
// cut.shortest to full's, `full().width() + cut.widerBy` wide while cut.
struct Shortening {
    Cut cut;
    std::function<QSize()> full;
    std::function<void(int)> fit;
};

// Where a window's rule puts its client area's top-left now.
using Rule = std::function<QPoint()>;

// Places a window by its rule: every window shown, and this one, placed
// together (placeTogether) at once, and again whenever they are placed
// together later, each from where its rule puts it then. A window opening
// is the one the user works in from now on. Once more after its first
// paint where the window manager framed it otherwise than expected. A
// window the user brings to the front is the one the user works in at the
// next placing; bringing it to the front moves no window.
void placeByRule(QWidget* window, Rule rule, const Shortening& shortening = {});

// Where a window is placed from (its client area): where its rule puts it
// with its frame on the display, at its full size; for the window the user
// works in (opened or activated last), where it stands at the size it has;
// for a window moved by hand, where the user put it. Rules of windows
// placed beside a partner take the partner's.
QRect anchorOf(const QWidget* window);

// The main window's parts changed (its size, its slider or scroll bar shown,
// hidden or moved): once they have settled, every window shown is placed
// again together.
void mainWindowChanged();
// The main window moved (dragged by its title bar): as a change of its
// size, once it has held still for a while, a drag being many moves.
void mainWindowMoved();

// Whether no placement is pending and every window stands where the program
// last put it (as the window manager reports it).
bool settled();

} // namespace placement
