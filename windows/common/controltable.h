// A window's controls as data: one row per control (designer name, kind,
// geometry, text, look, visibility, tab order), built by one shared
// builder, so that a window class is its table plus its handlers.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

class QWidget;

// Popup: a pop-up menu (its text lists the items, one per line); its
// program-made changes of choice raise its handler like the user's.
// Separator: a line along the longer side of its rectangle.
enum class ControlKind { Label, Field, Button, CheckBox, Radio, Group, Popup, Separator };

// Look flags of a row (combine with |).
namespace look {
enum : unsigned {
    Bold = 1u << 0,
    Italic = 1u << 1,
    MultiLine = 1u << 2, // labels wrap within their width
    Centred = 1u << 3,
    RightAligned = 1u << 4,
    Red = 1u << 5,      // text colour (255, 0, 0)
    Default = 1u << 6,  // the default button: Return and Enter press it
    Selected = 1u << 7, // a radio button selected, a check box ticked
};
}

struct ControlRow {
    QString name;
    int index = -1; // member of an indexed set (0, 1, ...), or -1
    ControlKind kind = ControlKind::Label;
    QRect rect;        // Left, Top, Width, Height in the window's client area
    QString text;      // caption or initial text
    bool shown = true; // visibility at creation
    unsigned look = 0;
    int fontSize = 0;                   // pixels (one point is one pixel); 0: the window's size
    QString parent;                     // name of the group box the control sits in
    int tab = -1;                       // place in the Tab order; only text fields take focus
    std::function<void(QWidget*)> bind; // sets the window's member for the control, when given

    // Modifiers, so that a table reads one row per control.
    ControlRow member(int i) const
    {
        return with([&](ControlRow& c) { c.index = i; });
    }
    ControlRow hidden() const
    {
        return with([](ControlRow& c) { c.shown = false; });
    }
    ControlRow styled(unsigned flags) const
    {
        return with([&](ControlRow& c) { c.look |= flags; });
    }
    ControlRow size(int pixels) const
    {
        return with([&](ControlRow& c) { c.fontSize = pixels; });
    }
    ControlRow in(const QString& group) const
    {
        return with([&](ControlRow& c) { c.parent = group; });
    }
    ControlRow tabAt(int place) const
    {
        return with([&](ControlRow& c) { c.tab = place; });
    }
    // The window's member that holds the control once it is built.
    template <class T> ControlRow as(T*& member) const
    {
        T** slot = &member;
        return with([slot](ControlRow& c) { c.bind = [slot](QWidget* w) { *slot = qobject_cast<T*>(w); }; });
    }

  private:
    template <class F> ControlRow with(F change) const
    {
        ControlRow c = *this;
        change(c);
        return c;
    }
};

// One row of each kind: name, Left/Top/Width/Height, caption or text.
ControlRow label(const QString& name, const QRect& rect, const QString& text);
ControlRow field(const QString& name, const QRect& rect, const QString& text = QString());
ControlRow button(const QString& name, const QRect& rect, const QString& text);
ControlRow checkBox(const QString& name, const QRect& rect, const QString& text);
ControlRow radio(const QString& name, int index, const QRect& rect, const QString& text);
ControlRow group(const QString& name, const QRect& rect, const QString& text);
ControlRow popup(const QString& name, const QRect& rect, const QStringList& items);
ControlRow separator(const QString& name, const QRect& rect);

// The controls of one window by designer name and set index.
class ControlRegistry {
  public:
    QWidget* find(const QString& name, int index = -1) const;
    void add(const QString& name, int index, QWidget* control);
    // Every control in creation order.
    const std::vector<QWidget*>& all() const { return order_; }

  private:
    std::map<std::pair<QString, int>, QWidget*> byName_;
    std::vector<QWidget*> order_;
};

// Builds the rows in order into window (later rows lie above earlier ones).
// Initial values are applied before any handler is bound, so building runs
// no handler. Push buttons are never auto-default; a row marked Default
// becomes the default button.
void buildControls(QWidget* window, const std::vector<ControlRow>& table, ControlRegistry& registry);

// Text of a field, label, button or group box, or a pop-up menu's chosen
// item; empty for other kinds.
QString controlText(const QWidget* control);
// Writes that text (a pop-up menu chooses the item with that text); a text
// equal to the current one changes nothing and raises no change event.
void setControlText(QWidget* control, const QString& text);
// Shows or hides a control only when its state differs; null is ignored.
void setShown(QWidget* control, bool shown);
// The same for several controls at once.
void setShown(std::initializer_list<QWidget*> controls, bool shown);
