/*
 * Gives satellite tool dialogs their shared behaviour: controls built from a table, a refresh step
 * before each repaint, keyboard handling, placement, and painting the face through a Graphics
 * adapter. When placement leaves too little room, fitHeight cuts the window: makeFace moves every
 * child control onto one face widget, and a scroll bar beside it shifts that face and the painted
 * captions together. The cut state (cut_, faceSize_, the saved size limits) is shared by
 * fitHeight, paintEvent, wheelEvent, bringIntoSight and drawExampleName. openWindow must run after
 * the accessor's slot holds the window, and closeEvent runs the closing steps once and then
 * empties that slot.
 */
#include "windows/common/satellitewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <exception>
#include <utility>

#include "app/shell.h"
#include "model/formula.h"
#include "platform/paintergraphics.h"
#include "platform/seams.h"
#include "windows/common/fitting.h"
#include "windows/common/partners.h"
#include "windows/common/placement.h"

SatelliteWindow::SatelliteWindow(const QString& title, int width, int height)
    : QDialog(shell::mainWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Deleted once closed, which happens after closeEvent has run the closing steps and cleared
    // the accessor's slot.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setSizeGripEnabled(false);
    setWindowTitle(title);
    setFixedSize(width, height);
    // Layouts are in 72-dpi units: one point is one pixel.
    QFont f = font();
    f.setPixelSize(kTextSize);
    setFont(f);
}

void SatelliteWindow::build(const std::vector<ControlRow>& table)
{
    buildControls(this, table, controls_);
}

QWidget* SatelliteWindow::control(const QString& name, int index) const
{
    return controls_.find(name, index);
}

QString SatelliteWindow::controlText(const QString& name, int index) const
{
    return ::controlText(control(name, index));
}

void SatelliteWindow::setControlText(const QString& name, const QString& text, int index)
{
    ::setControlText(control(name, index), text);
}

void SatelliteWindow::refresh()
{
    // refreshState runs here and again in event() when the queued UpdateRequest arrives; update()
    // only queues that repaint.
    refreshRequested();
    refreshState();
    update();
}

void SatelliteWindow::pressDefault()
{
    // default_ is a QPointer, so it turns null once the button is deleted and a destroyed button
    // is never clicked.
    if (default_ && !default_->isHidden() && default_->isEnabled())
        default_->click();
}

void SatelliteWindow::stepSeries(int delta)
{
    using Module1::no;
    using Module1::no2;
    // Stored before no2 moves, so the edits stay with the old series and retrieve reads the new
    // one. With no=3, no2=3 and delta +1, no2 stays 3, but store, overlay and retrieve still run.
    store(no2);
    if (delta < 0 && no2 > 1)
        no2 = no2 - 1;
    else if (delta > 0 && no2 < no)
        no2 = no2 + 1;
    overlay();
    retrieve(no2);
}

void SatelliteWindow::refreshAfterProcess()
{
    // Its own refresh happens only while processing; the title window and the main canvas are
    // refreshed every time.
    if (Module1::doprocess)
        refresh();
    if (SatelliteWindow* w = partners::open(partners::Partner::Title))
        w->refresh();
    shell::refreshMain();
}

void SatelliteWindow::processOrRefresh()
{
    if (Module1::doprocess)
        process();
    else
        refresh();
}

void SatelliteWindow::bringUp(QWidget* window)
{
    if (window == nullptr)
        return;
    window->show();
    window->raise();
}

void SatelliteWindow::openWindow(std::function<void()> clearSlot)
{
    // Stored before opening(), so a window that closes during its opening steps still clears the
    // slot in closeEvent.
    clearSlot_ = std::move(clearSlot);
    opening();
    // opening() may have closed the window (closeEvent sets closed_); it is then neither shown nor
    // activated.
    if (closed_)
        return;
    show();
    activateWindow();
}

bool SatelliteWindow::darkAppearance()
{
    const QPalette p = QApplication::palette();
    // A window colour lighter than its text colour is the light appearance; equal lightness also
    // counts as light.
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

void SatelliteWindow::guarded(const std::function<void()>& work)
{
    try {
        // Only std::exception is caught; its message is converted from the local 8-bit encoding
        // before it is reported.
        work();
    } catch (const std::exception& e) {
        shell::reportFailure(QString::fromLocal8Bit(e.what()));
    }
}

namespace {
// The width of the scroll bar beside the face of a window cut shorter.
constexpr int kFaceBar = 15;
// The least height a window is cut to: a few rows of its face.
constexpr int kShortestCut = 200;
} // namespace

void SatelliteWindow::placeBy(std::function<QPoint()> rule)
{
    // The placement is given the face's size rather than the current cut size, kShortestCut and
    // kFaceBar, and fitHeight to apply the height it finds room for.
    placement::placeByRule(
        this, std::move(rule),
        {{kShortestCut, kFaceBar, false}, [this] { return faceSize(); }, [this](int h) { fitHeight(h); }});
}

void SatelliteWindow::setFaceWidth(int width)
{
    // While whole, the width is the window's own. While cut, faceSize_ holds the face's size, and
    // fitHeight lays out again at the same height with the new width.
    if (!cut_) {
        setFixedWidth(width);
        return;
    }
    faceSize_.setWidth(width);
    fitHeight(height());
}

void SatelliteWindow::fitHeight(int height)
{
    // With a face 400 high, a height of 450 undoes the cut; a height of 300 cuts, giving a bar
    // range of 0..100 and a page step of 300.
    if (height >= faceSize().height()) {
        if (!cut_)
            return;
        cut_ = false;
        // The offset returns to zero so that the face sits at the top once it is whole.
        bar_->setValue(0);
        bar_->hide();
        // A window of fixed size takes its face's, which may have changed
        // width meanwhile; one the user may size gets its limits back.
        if (uncutMinimum_ == uncutMaximum_) {
            setFixedSize(faceSize_);
        } else {
            setMinimumSize(uncutMinimum_);
            setMaximumSize(uncutMaximum_);
            resize(faceSize_);
        }
        face_->setGeometry(QRect(QPoint(0, 0), faceSize_));
        return;
    }
    // On the first cut, the whole size and the size limits are saved for restoring later, and the
    // controls are moved onto the face.
    if (!cut_) {
        faceSize_ = size();
        uncutMinimum_ = minimumSize();
        uncutMaximum_ = maximumSize();
        makeFace();
        cut_ = true;
    }
    // The window grows by the bar's width to the right of the face, and the bar's range is the
    // part of the face that is hidden.
    setFixedSize(faceSize_.width() + kFaceBar, height);
    face_->resize(faceSize_);
    bar_->setGeometry(faceSize_.width(), 0, kFaceBar, height);
    bar_->setRange(0, faceSize_.height() - height);
    bar_->setPageStep(height);
    bar_->setSingleStep(20);
    bar_->show();
    // Applied here as well, because valueChanged fires only when the value itself changes.
    face_->move(0, -bar_->value());
}

void SatelliteWindow::makeFace()
{
    // The face is made once; later cuts reuse it and its connections.
    if (face_ != nullptr)
        return;
    std::vector<QWidget*> controls;
    // Collected first, because reparenting changes children() while it is being walked. Child
    // top-level windows are left out.
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w != nullptr && !w->isWindow())
            controls.push_back(w);
    face_ = new QWidget(this);
    face_->setObjectName(QStringLiteral("Face"));
    face_->setGeometry(rect());
    // Moved onto the face where they stand; a control the window hid stays
    // hidden, the others are shown again (a new parent hides them).
    for (QWidget* w : controls) {
        const bool hidden = w->isHidden();
        const QRect at = w->geometry();
        w->setParent(face_);
        w->setGeometry(at);
        if (!hidden)
            w->show();
    }
    face_->show();
    // The bar is a child of the window, not of the face, so it does not scroll.
    bar_ = new QScrollBar(Qt::Vertical, this);
    bar_->setObjectName(QStringLiteral("FaceScrollBar"));
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        face_->move(0, -value);
        update();
    });
    // Every focus change in the application arrives here; bringIntoSight ignores controls that are
    // not on this face.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { bringIntoSight(now); });
}

void SatelliteWindow::bringIntoSight(QWidget* control)
{
    if (!cut_ || control == nullptr || !face_->isAncestorOf(control))
        return;
    // Measured on the face, so controls nested in group boxes count too. With a height of 300 and
    // offset 0, a control spanning 320..340 sets the offset to 41.
    const QRect at(control->mapTo(face_, QPoint(0, 0)), control->size());
    const int top = bar_->value();
    if (at.top() < top)
        bar_->setValue(at.top());
    else if (at.bottom() >= top + height())
        bar_->setValue(at.bottom() + 1 - height());
}

void SatelliteWindow::wheelEvent(QWheelEvent* event)
{
    if (!cut_) {
        QDialog::wheelEvent(event);
        return;
    }
    // angleDelta is in eighths of a degree, so a 120 notch scrolls 15 pixels, towards the top when
    // the delta is positive.
    bar_->setValue(bar_->value() - event->angleDelta().y() / 8);
    event->accept();
}

void SatelliteWindow::placeBesideMain()
{
    placeBy(
        [this] { return placement::besideMain(shell::mainFrame(), placement::firstDisplay(), faceSize().width()); });
}

std::function<QRect()> SatelliteWindow::partnerPlace(const QWidget* partner)
{
    // The partner's anchor is taken at once and updated on each call while the partner lives; once
    // the QPointer is null, the last anchor is kept.
    return [p = QPointer<const QWidget>(partner), last = placement::anchorOf(partner)]() mutable {
        if (p)
            last = placement::anchorOf(p);
        return last;
    };
}

void SatelliteWindow::placeLeftOf(const QWidget* partner)
{
    placeBy([this, partnerAt = partnerPlace(partner)]() mutable {
        return placement::leftOf(partnerAt(), faceSize().width(), static_cast<int>(Module1::windowgapside));
    });
}

void SatelliteWindow::placeBelow(const QWidget* partner, std::function<int(const QRect&)> left, int reserve)
{
    // The partner's place gives both the left edge, through `left`, and the top, with the top gap
    // and reserve.
    placeBy([partnerAt = partnerPlace(partner), left = std::move(left), reserve]() mutable {
        const QRect at = partnerAt();
        return QPoint(left(at), placement::belowTop(at, placement::firstDisplay(),
                                                    static_cast<int>(Module1::windowgaptop), reserve));
    });
}

void SatelliteWindow::placeBottomAligned()
{
    placeBy([this] { return placement::bottomAligned(shell::mainFrame(), placement::firstDisplay(), faceSize()); });
}

void SatelliteWindow::setShown(QWidget* control, bool shown)
{
    ::setShown(control, shown);
}

void SatelliteWindow::setShown(std::initializer_list<QWidget*> controls, bool shown)
{
    ::setShown(controls, shown);
}

bool SatelliteWindow::event(QEvent* event)
{
    // Any repaint request, also a plain update() from elsewhere, gets the
    // refresh step before the window paints.
    if (event->type() == QEvent::UpdateRequest) {
        // fitTexts follows refreshState, so captions it has just set are fitted before the paint.
        refreshState();
        fitTexts();
    }
    return QDialog::event(event);
}

void SatelliteWindow::closeEvent(QCloseEvent* event)
{
    // closed_ keeps a second close event from running closing() or the slot again.
    if (!closed_) {
        closed_ = true;
        closing();
        if (clearSlot_)
            std::exchange(clearSlot_, nullptr)();
    }
    event->accept();
}

void SatelliteWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepted even when there is no default button to press.
        pressDefault();
        event->accept();
        return;
    case Qt::Key_Escape:
        // Escape neither presses a button nor closes the window.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void SatelliteWindow::changeEvent(QEvent* event)
{
    // The enter hint shows only while this window is the active one.
    if (event->type() == QEvent::ActivationChange && hint_)
        setShown(hint_, isActiveWindow());
    QDialog::changeEvent(event);
}

void SatelliteWindow::fitTexts()
{
    for (QWidget* w : controls_.all())
        fitText(w);
}

void SatelliteWindow::showEvent(QShowEvent* event)
{
    // The first show counts as a requested refresh, and captions are fitted before the base class
    // shows the window.
    refreshRequested();
    refreshState();
    fitTexts();
    QDialog::showEvent(event);
}

void SatelliteWindow::paintEvent(QPaintEvent* event)
{
    // The base class paints the background first; the face is then drawn over it.
    QDialog::paintEvent(event);
    // Messages raised while drawing are queued and shown after the paint.
    platform::PaintScope scope;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The face scrolls with the controls on it, beside the scroll bar.
    QRect area = faceArea();
    if (cut_) {
        // When cut, painting stays off the bar's strip and shifts by the scroll offset, the same
        // move the face widget makes.
        area &= QRect(QPoint(0, 0), QSize(faceSize_.width(), height()));
        painter.setClipRect(area);
        painter.translate(0, -bar_->value());
    } else {
        painter.setClipRect(area);
    }
    PainterGraphics g(painter);
    g.setTextSize(kTextSize);
    drawFace(g);
}

void SatelliteWindow::drawFace(Graphics& g)
{
    const bool dark = darkAppearance();
    if (dark)
        g.setColor(QColor(255, 255, 255));
    paintFace(g);
    if (dark)
        g.setColor(QColor(1, 1, 1));
}

void SatelliteWindow::drawExampleName(Graphics& g, const QString& name, double left, double baseline) const
{
    constexpr double margin = 4;
    const double size = g.textSize();
    // The stretch of the name's line that the window's shown controls
    // leave it around `left`: a long name typed as a data note would run
    // under the buttons beside it. A control is on the line where it spans
    // the middle of the letters (the buttons over the name end at their
    // tops). Measured on the face, which scrolls while the window is cut.
    const QWidget* face = face_ != nullptr ? face_ : this;
    double from = margin, to = static_cast<double>(faceSize().width()) - margin;
    // The middle of the letters lies 0.4 of the ascent above the baseline: an ascent of 10 at
    // baseline 100 gives 96.
    const double middle = baseline - 0.4 * g.textAscent();
    for (const QWidget* c : face->findChildren<QWidget*>()) {
        // Only visible widgets without child widgets count, so a group box is skipped while its
        // buttons are measured.
        if (!c->isVisibleTo(this) || !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        const QRectF at(c->mapTo(face, QPoint(0, 0)), c->size());
        if (!(at.top() < middle && at.bottom() > middle))
            continue;
        // A control centred left of `left` bounds the room from the left; any other control bounds
        // it from the right.
        if (at.center().x() < left)
            from = std::max(from, at.right() + margin);
        else
            to = std::min(to, at.left() - margin);
    }
    const double room = to - from;
    const Module1::FittedFormula fitted = Module1::fitFormula(g, name, room, 8);
    g.setTextSize(fitted.size);
    // The name starts at `left` unless its fitted width would pass `to`; it then moves left, but
    // never past `from`. With from 4, to 200, left 150 and width 80, x is 120.
    const double x = std::max(from, std::min(left, to - fitted.width));
    Module1::subscript(g, fitted.text, static_cast<Module1::Single>(x), static_cast<Module1::Single>(baseline));
    // Restores the text size that was in use before the name was fitted.
    g.setTextSize(size);
}
