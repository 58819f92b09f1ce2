// Where a satellite window opens, by one of a few fixed rules. Rectangles
// are client areas on screen (Left, Top, Width, Height); "display" is the
// first display of the system, whose right and bottom edges bound the
// rules as each rule says.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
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

// Where a window opens when its rule puts its frame over another window's
// (a satellite's title bar, its face with its fields and buttons; the main
// window's title and menu bars, its slider): the nearest place inside room
// whose frame (client grown by frame) lies clear of every rectangle taken;
// tried are room's edges and the places gap pixels beside, over and under
// each one taken, in either coordinate. Where no place is clear, the place
// that hides none of the bars (the main window's title and menu bars and
// slider, the other windows' title bars) and the least of the other
// windows' controls (the share of each window's hidden, squared, so that no
// window loses all of them where another place spreads the loss), then of
// their faces (the main window's canvas may be covered), the rule's own
// place first among equals. A client top-left.
struct Taken {
    QRect frame;                 // on screen, the frame included
    int bar = 0;                 // the height of it, from its top, that must stay in sight
    std::vector<QRect> controls; // its fields and buttons, on screen
};
QPoint clearOf(const QPoint& wanted, const QSize& size, const QMargins& frame, const std::vector<Taken>& taken,
               const QRect& room, int gap);
// The same for a window whose height may be cut down to `shortest` (its
// text scrolls): where no place at its full height hides none of the bars
// and none of the other windows' controls, the tallest place that hides
// none; where there is none of those either, the tallest that hides no bar.
// The client area.
QRect clearOf(const QRect& wanted, int shortest, const QMargins& frame, const std::vector<Taken>& taken,
              const QRect& room, int gap);

// What the windows shown take, but window: the other windows' frames, their
// title bars and controls; the main window's title and menu bars and its
// slider or scroll bar while it shows them (its canvas may be covered).
std::vector<Taken> takenBesides(const QWidget* window);
// What of that the main window alone takes.
std::vector<Taken> mainWindowParts(const QMargins& frame);

// The top-left corner of the display's room, where the main window's frame
// goes at start-up: the program places it itself, so that the windows placed
// beside it and under it find their room on any display.
QPoint mainWindowPlace();
// Puts the main window's frame there, shown or not yet.
void placeMainWindow(QWidget* main);

// The main window's client area at a size asked for (a size preset), its
// frame kept on room: the size cut to room less the frame, then the frame
// moved back onto room where it would run off it at the right or the bottom.
QRect mainWindowOnDisplay(const QRect& client, const QSize& wanted, const QMargins& frame, const QRect& room);
// Gives the main window that size, width first, then height, with its frame
// on the first display's room.
void resizeMainWindow(QWidget* main, const QSize& wanted);

// A window whose height may be cut where its full height would hide a bar
// or another window's fields: `fit` lays it out at a height from shortest to
// tallest.
struct Shortening {
    int shortest = 0;
    int tallest = 0;
    std::function<void(int)> fit;
};

// Moves window so that its whole frame lies on the first display, with the
// margins expected now, clear of the other windows shown (clearOf), and
// once more after its first paint, when the window manager has framed it
// and the margins are known.
void keepFrameOnDisplay(QWidget* window, const Shortening& shortening = {});

// After the main window changed size: each window shown whose frame now
// covers the main window's title bar, menu bar or slider moves to the
// nearest clear place (clearOf). Run once the size has settled.
void clearMainWindowParts();

} // namespace placement
