// The base of every satellite window (input, option and help windows): a
// non-modal fixed-size tool dialog with title and close button only, built
// from a control table, reached through a single-instance accessor. It
// gives the window protocol its virtual operations, presses the default
// button on Return, ignores Escape, shows the "(keyboard = enter)" hint
// while the window is active, runs a refresh step before every repaint and
// paints the window's face through the one drawing interface.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <vector>

#include "model/module1.h"
#include "platform/graphics.h"
#include "windows/common/controltable.h"

class QLabel;
class QPushButton;
class QScrollBar;

class SatelliteWindow : public QDialog {
    Q_OBJECT

  public:
    // Pixel size of the window's text and of its painted captions.
    static constexpr int kTextSize = 13;

    // The window protocol; each window overrides the operations it has.
    virtual void process() {}
    virtual void store(Module1::Integer /*series*/) {}
    virtual void retrieve(Module1::Integer /*series*/) {}
    virtual void overlay() {}
    virtual void wDavies(Module1::Integer /*series*/) {}

    // Sets what the next paint shows (captions, visibility, navigator),
    // then requests the repaint; never paints at once.
    void refresh();

    // Controls by designer name and set index (-1 outside a set).
    QWidget* control(const QString& name, int index = -1) const;
    template <class T> T* control(const QString& name, int index = -1) const
    {
        return qobject_cast<T*>(control(name, index));
    }
    // Text of a named field, label, button or group box. Writing the text it
    // already holds changes nothing and raises no change event.
    QString controlText(const QString& name, int index = -1) const;
    void setControlText(const QString& name, const QString& text, int index = -1);

    // Left, Top, Width and Height of the client area on screen.
    QRect frame() const { return geometry(); }

    // Lays the window out at a height: shorter than its own, its face
    // scrolls, with a scroll bar beside it; at its own, it is whole again.
    void fitHeight(int height);
    // Whether the window is cut shorter than its face.
    bool isCut() const { return cut_; }
    // The scroll bar of a window cut shorter (hidden while it is whole).
    QScrollBar* faceScrollBar() const { return bar_; }
    // The width and height of the face, cut or not.
    QSize faceSize() const { return cut_ ? faceSize_ : size(); }

    // Draws the window's painted face (captions, keys, names) into g, as
    // the paint event does; for output and tests.
    void drawFace(Graphics& g);

    // Presses the default button as Return does; nothing while it is hidden
    // or disabled.
    void pressDefault();

    // What < (delta -1) and > (+1) of the series navigator do: store the
    // edited series, step Module1::no2 within 1..Module1::no, show the
    // navigator (overlay) and fill the form from the new series.
    void stepSeries(int delta);
    // After a switch: recompute while Module1::doprocess is set, else only
    // repaint (the program is filling the form).
    void processOrRefresh();
    // The last steps of an input window's process: its own refresh while
    // Module1::doprocess is set, then the title editor's and the main canvas's.
    void refreshAfterProcess();
    // Brings a window forward (a partner just reached, the help window);
    // null is ignored.
    static void bringUp(QWidget* window);

    // Opens a window just constructed by its accessor: the accessor's slot
    // already holds it, so the opening steps may call the accessor again.
    // clearSlot empties that slot when the window closes.
    void openWindow(std::function<void()> clearSlot);

    // True in the dark appearance (window colour darker than text colour).
    static bool darkAppearance();

    // Runs one event's work; a failure inside it (a missing object, a bad
    // index) ends that event with a message instead of unwinding through Qt.
    static void guarded(const std::function<void()>& work);

  protected:
    SatelliteWindow(const QString& title, int width, int height);

    // The opening event's steps (open flag, placement, filling the form).
    virtual void opening() {}
    // The closing event's steps (clearing the open flag).
    virtual void closing() {}
    // State shown by the paint; runs before each repaint and first show.
    virtual void refreshState() {}
    // A refresh the program asked for (refresh(), the first show), not a
    // plain repaint such as a blinking caret's: a window that refills its
    // form from the model does it here, so that typing is never wiped.
    virtual void refreshRequested() {}
    // Draws on the window's face under its controls; only draws. It starts
    // in the face's ink: white in the dark appearance (near-black again
    // after), else the context's.
    virtual void paintFace(Graphics& /*g*/) {}
    // The example's name on the face, as a formula from `left` at that
    // baseline: moved left, drawn smaller and at last with its middle left
    // out when it must, so that it lies whole inside the window and clear
    // of the controls on its line.
    void drawExampleName(Graphics& g, const QString& name, double left, double baseline) const;

    // Builds the control table (see controltable.h).
    void build(const std::vector<ControlRow>& table);
    void setDefaultButton(QPushButton* button) { default_ = button; }
    void setEnterHint(QLabel* hint) { hint_ = hint; }

    // Places the window by a rule giving its client area's top-left: with
    // the other windows shown, placed together, from where the rule puts it
    // then (placement::placeByRule); where it does not fit the display's
    // free room, it is cut shorter.
    void placeBy(std::function<QPoint()> rule);
    // Gives the face a new width, also while the window is cut.
    void setFaceWidth(int width);
    // The part of the window the face is painted in (all of it unless a
    // window keeps its own text clear of its buttons).
    virtual QRect faceArea() const { return rect(); }
    // The fixed rules, with the main window's frame, the first display and
    // Module1::windowgapside / windowgaptop; a partner's place is where the
    // partner is placed from (placement::anchorOf).
    void placeBesideMain();
    void placeLeftOf(const QWidget* partner);
    // Below the partner, at the left edge `left` gives for the partner's place.
    void placeBelow(const QWidget* partner, std::function<int(const QRect&)> left, int reserve);
    void placeBottomAligned();
    // Where a partner is placed from, for a rule beside it; once it has
    // closed, where it was placed from last.
    static std::function<QRect()> partnerPlace(const QWidget* partner);

    // Shows or hides a control only when its state differs.
    static void setShown(QWidget* control, bool shown);
    static void setShown(std::initializer_list<QWidget*> controls, bool shown);
    // Every caption at the largest size up to its own at which it fits
    // (texts set directly on a control are fitted here, before a repaint).
    void fitTexts();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // Puts every control on one face that scrolls under the window.
    void makeFace();
    // Scrolls the face so that a control just focused is in sight.
    void bringIntoSight(QWidget* control);

    ControlRegistry controls_;
    QPointer<QPushButton> default_;
    QPointer<QLabel> hint_;
    std::function<void()> clearSlot_;
    bool closed_ = false;
    // While the window is cut shorter than its face.
    bool cut_ = false;
    QWidget* face_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QSize faceSize_;
    QSize uncutMinimum_, uncutMaximum_;
};

// The single-instance accessor of a window class W: returns the open
// window, or constructs and opens a new one when none is open. The slot is
// set before the opening steps run and cleared by the closing.
template <class W> W& windowInstance(QPointer<W>& slot)
{
    if (slot.isNull()) {
        auto* window = new W;
        slot = window;
        window->openWindow([&slot] { slot.clear(); });
    }
    return *slot;
}
