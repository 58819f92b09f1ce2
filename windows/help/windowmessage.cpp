#include "windows/help/windowmessage.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/shell.h"
#include "model/trace.h"
#include "platform/paintergraphics.h"
#include "windows/common/placement.h"
#include "windows/common/wiring.h"
#include "windows/help/bundle.h"
#include "windows/help/helptext.h"

namespace {

QPointer<WindowMessageDialog> instance;

constexpr int kLayoutWidth = 475;
constexpr int kLayoutHeight = 700;
// The Close button and the hint keep their distance from the lower right
// corner; the text keeps this much room above the button.
constexpr int kButtonRight = 85, kButtonBottom = 40;
constexpr int kHintRight = 110, kHintBottom = 17;
constexpr int kRoomAbove = 6;
constexpr int kTextTop = 16;
// The least height the window is cut to, where it must be: a few lines of
// text above the Close button.
constexpr int kShortest = 150;

std::vector<ControlRow> formTable(WindowMessageDialog& w)
{
    using namespace look;
    return {
        label("Canvas1", {20, 16, 64, 64}, QString()).as(w.Canvas1),
        button("PushButton1", {390, 660, 60, 20}, "Close").styled(Default).as(w.PushButton1),
        label("LabelEnter", {365, 683, 109, 15}, "(keyboard = enter)")
            .size(10)
            .styled(Centred)
            .hidden()
            .as(w.LabelEnter),
    };
}

} // namespace

WindowMessageDialog::WindowMessageDialog() : SatelliteWindow(QStringLiteral("Help"), kLayoutWidth, kLayoutHeight)
{
    setObjectName(QStringLiteral("WindowMessage"));
    build(formTable(*this));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setScaledContents(true);
    if (const QImage icon = velmo64(); !icon.isNull())
        Canvas1->setPixmap(QPixmap::fromImage(icon));
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->hide();
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { update(); });
    setDefaultButton(PushButton1);
    setEnterHint(LabelEnter);
    Wiring<WindowMessageDialog>(this).pressed(PushButton1, &WindowMessageDialog::PushButton1_Pressed);
}

QSize WindowMessageDialog::fittedSize(double textSize)
{
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize))));
    painter.setFont(font);
    PainterGraphics g(painter);
    g.setTextSize(textSize);
    double right = 0, bottom = 0;
    for (Module1::Integer t : help::typesWithText()) {
        const QSizeF e = help::helpExtent(g, t);
        right = std::max(right, e.width());
        bottom = std::max(bottom, e.height());
    }
    const int w = std::max(kLayoutWidth, static_cast<int>(std::ceil(right)) + 20);
    const int h = std::max(kLayoutHeight, static_cast<int>(std::ceil(bottom)) + kButtonBottom + kRoomAbove);
    return {w, h};
}

int WindowMessageDialog::fitToText()
{
    want_ = fittedSize(kTextSize);
    QSize size = want_;
    // On a display too small for it, the window takes the display's height
    // and the text scrolls.
    if (!QGuiApplication::screens().isEmpty()) {
        const QRect avail = QGuiApplication::screens().first()->availableGeometry();
        size = size.boundedTo(avail.size() - QSize(0, 40)).expandedTo(QSize(200, 200));
    }
    setFixedWidth(size.width());
    layOut(size.height());
    return size.height();
}

void WindowMessageDialog::layOut(int height)
{
    setFixedSize(width(), height);
    PushButton1->move(width() - kButtonRight, height - kButtonBottom);
    LabelEnter->move(width() - kHintRight, height - kHintBottom);
    const int overhang = want_.height() - height;
    ScrollBar1->setVisible(overhang > 0);
    if (overhang > 0) {
        ScrollBar1->setGeometry(width() - 15, 0, 15, height - kButtonBottom - kRoomAbove);
        ScrollBar1->setRange(0, overhang);
        ScrollBar1->setPageStep(height);
        ScrollBar1->setSingleStep(16);
    }
}

void WindowMessageDialog::opening()
{
    Module1::trace(QStringLiteral("WindowMessage.Opening"));
    Module1::windowMessageisopen = true;
    const int tallest = fitToText();
    // Right-edge placement; where the whole height would cover a title bar,
    // the main window's menu bar or its slider, the window is cut shorter
    // and its text scrolls.
    placement::placeByRule(
        this,
        [this] {
            const QRect main = shell::mainFrame();
            return QPoint(placement::rightEdgeLeft(main, width(), static_cast<int>(Module1::windowgapside)), main.y());
        },
        {{kShortest, 0, true},
         [this, tallest] { return QSize(width(), tallest); },
         [this](int height) { layOut(height); }});
}

void WindowMessageDialog::closing()
{
    Module1::windowMessageisopen = false;
}

void WindowMessageDialog::PushButton1_Pressed()
{
    close();
}

void WindowMessageDialog::refreshState()
{
    // The master-ion types have no help: the window closes, once the event
    // that asked for the repaint has ended.
    if (help::actionFor(Module1::itype) == help::Action::Close && Module1::windowMessageisopen && !closeQueued_) {
        closeQueued_ = true;
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

QRect WindowMessageDialog::faceArea() const
{
    // The text scrolls above the Close button and the hint, left of its
    // scroll bar.
    const int bar = ScrollBar1->isHidden() ? 0 : ScrollBar1->width();
    return {0, 0, width() - bar, height() - kButtonBottom - kRoomAbove};
}

void WindowMessageDialog::paintFace(Graphics& g)
{
    if (help::actionFor(Module1::itype) != help::Action::Draw)
        return;
    const double scrolled = ScrollBar1->isHidden() ? 0 : ScrollBar1->value();
    help::drawHelp(g, Module1::itype, kTextTop - scrolled);
}

void WindowMessageDialog::wheelEvent(QWheelEvent* event)
{
    if (!ScrollBar1->isHidden())
        ScrollBar1->setValue(ScrollBar1->value() - event->angleDelta().y() / 8);
    event->accept();
}

WindowMessageDialog& WindowMessage()
{
    return windowInstance(instance);
}
