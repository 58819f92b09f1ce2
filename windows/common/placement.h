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

// What a window shown takes on screen: its frame, the height of it from its
// top that must stay in sight (a title bar, the main window's menus, its
// slider), and its fields and buttons: those a user types into or closes
// and applies the window with (vital: hidden last), and the others.
struct Taken {
    QRect frame;
    int bar = 0;
    std::vector<QRect> controls;
    std::vector<QRect> vital;
};

// How a window may be cut shorter, its contents scrolling: never below
// `shortest` (0: never cut), `widerBy` pixels wider while cut (its scroll
// bar beside the contents). A window whose text scrolls anyway (help) is cut
// rather than hide other windows' fields (ratherThanFields); any other only
// rather than hide a bar or run off the display.
struct Cut {
    int shortest = 0;
    int widerBy = 0;
    bool ratherThanFields = false;
};

// Where a window opens when its rule puts its frame over another window's
// (a satellite's title bar, its face with its fields and buttons; the main
// window's title and menu bars, its slider): the nearest place inside room
// whose frame (client grown by frame) lies clear of every rectangle taken;
// tried are room's edges and the places gap pixels beside, over and under
// each one taken, in either coordinate. Where no place is clear, the place
// that hides none of the bars (the main window's title and menu bars and
// slider, the other windows' title bars), then the fewest of the other
// windows' fields a user types into and Apply and Close buttons, then of
// their other fields and buttons (for each window the share of its own
// hidden, squared, so that no window loses all where another place spreads
// the loss), then the least of their faces (the main window's canvas may be
// covered), the rule's own place first among equals. A client top-left.
QPoint clearOf(const QPoint& wanted, const QSize& size, const QMargins& frame, const std::vector<Taken>& taken,
               const QRect& room, int gap);
// The same for a window that may be cut (cut.shortest > 0): `wanted` at its
// full size. Cut only where that hides fewer bars or, for a window whose
// text scrolls, fewer fields and buttons; then as little as it can. The
// client area.
QRect clearOf(const QRect& wanted, const Cut& cut, const QMargins& frame, const std::vector<Taken>& taken,
              const QRect& room, int gap);

// A window to be placed again with the others.
struct Placing {
    QRect client; // where it stands, at its full size
    QMargins frame;
    Cut cut;
    std::vector<QRect> controls; // from the client's top-left
    std::vector<QRect> vital;
    bool active = false; // the window the user works in
    bool byHand = false; // moved by the user since the program placed it
};
// Where the windows go and how they are stacked.
struct Layout {
    std::vector<QRect> places;      // the client areas, one per window, in the order given
    std::vector<std::size_t> order; // bottom first
};
// The windows placed again together, each clear of `fixed` (the main
// window's parts) and of those stacked under it: of the orders tried, the
// one whose windows hide the fewest bars, then fields, then faces, cut the
// least, then move the least; the order given first among equals, and where
// it hides nothing and moves nothing, it stays. A window that still hides
// fields typed into, Apply or Close is then placed once more clear of all
// the others, where that is better. The active window is placed first,
// clear of `fixed` alone (where it covers none of it, it stays), and
// stacked on top; the others go around it. A window the user moved by hand
// where it covers nothing (of `fixed`, of the active window, of the others
// where they stand) stays there, under the others.
Layout placeTogether(const std::vector<Placing>& windows, const std::vector<Taken>& fixed, const QRect& room, int gap);

// What the windows shown take, but window: the other windows' frames, their
// title bars and controls; the main window's title and menu bars and its
// slider or scroll bar while it shows them (its canvas may be covered).
std::vector<Taken> takenBesides(const QWidget* window);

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

// Moves window so that its whole frame lies on the first display, with the
// margins expected now, clear of the other windows shown (clearOf), cut to
// fit where it must be; once more after its first paint where the window
// manager framed it otherwise than expected.
void keepFrameOnDisplay(QWidget* window, const Shortening& shortening = {});

// The main window's parts changed (its size, its slider or scroll bar shown,
// hidden or moved): once they have settled, every window shown is placed
// again with the others (placeTogether), clear of its title bar, menu bar,
// slider and scroll bar, and stacked as placed, the active window on top.
// Where no window covers them or another window, none moves.
void mainWindowChanged();
// The main window moved (dragged by its title bar): as a change of its
// size, once it has held still for a while, a drag being many moves.
void mainWindowMoved();

// Whether no placement is pending and every window stands where the program
// last put it (as the window manager reports it).
bool settled();

} // namespace placement
