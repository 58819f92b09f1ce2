#include "windows/common/satellitewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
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
    refreshRequested();
    refreshState();
    update();
}

void SatelliteWindow::pressDefault()
{
    if (default_ && !default_->isHidden() && default_->isEnabled())
        default_->click();
}

void SatelliteWindow::stepSeries(int delta)
{
    using Module1::no;
    using Module1::no2;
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
    clearSlot_ = std::move(clearSlot);
    opening();
    if (closed_)
        return;
    show();
    activateWindow();
}

bool SatelliteWindow::darkAppearance()
{
    const QPalette p = QApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

void SatelliteWindow::guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        shell::reportFailure(QString::fromLocal8Bit(e.what()));
    }
}

void SatelliteWindow::moveTo(const QPoint& topLeft)
{
    setGeometry(QRect(topLeft, size()));
    placement::keepFrameOnDisplay(this);
}

void SatelliteWindow::placeBesideMain()
{
    moveTo(placement::besideMain(shell::mainFrame(), placement::firstDisplay(), width()));
}

void SatelliteWindow::placeLeftOf(const QRect& partner)
{
    moveTo(placement::leftOf(partner, width(), static_cast<int>(Module1::windowgapside)));
}

void SatelliteWindow::placeBelow(const QRect& partner, int left, int reserve)
{
    moveTo({left,
            placement::belowTop(partner, placement::firstDisplay(), static_cast<int>(Module1::windowgaptop), reserve)});
}

void SatelliteWindow::placeBottomAligned()
{
    moveTo(placement::bottomAligned(shell::mainFrame(), placement::firstDisplay(), size()));
}

void SatelliteWindow::placeAtRightEdge()
{
    // Top, which the rule leaves open: level with the main window.
    const QRect main = shell::mainFrame();
    moveTo({placement::rightEdgeLeft(main, width(), static_cast<int>(Module1::windowgapside)), main.y()});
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
        refreshState();
        fitTexts();
    }
    return QDialog::event(event);
}

void SatelliteWindow::closeEvent(QCloseEvent* event)
{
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
    refreshRequested();
    refreshState();
    fitTexts();
    QDialog::showEvent(event);
}

void SatelliteWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Messages raised while drawing are queued and shown after the paint.
    platform::PaintScope scope;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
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
    // tops).
    double from = margin, to = static_cast<double>(width()) - margin;
    const double middle = baseline - 0.4 * g.textAscent();
    for (const QWidget* c : findChildren<QWidget*>()) {
        if (!c->isVisibleTo(this) || !c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            continue;
        const QRectF at(c->mapTo(this, QPoint(0, 0)), c->size());
        if (!(at.top() < middle && at.bottom() > middle))
            continue;
        if (at.center().x() < left)
            from = std::max(from, at.right() + margin);
        else
            to = std::min(to, at.left() - margin);
    }
    const double room = to - from;
    const Module1::FittedFormula fitted = Module1::fitFormula(g, name, room, 8);
    g.setTextSize(fitted.size);
    const double x = std::max(from, std::min(left, to - fitted.width));
    Module1::subscript(g, fitted.text, static_cast<Module1::Single>(x), static_cast<Module1::Single>(baseline));
    g.setTextSize(size);
}
