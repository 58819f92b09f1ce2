#include "windows/help/windowintro.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "app/shell.h"
#include "model/module1.h"
#include "model/trace.h"
#include "windows/common/placement.h"
#include "windows/help/bundle.h"

namespace {

QPointer<forms::WindowIntro> theIntro;

// The labels' text size: the layout's fixed label boxes were set for a
// narrower system font; the desktop's default sans needs 12 pixels for the
// texts to fit above the buttons without clipping.
constexpr int kDefaultTextSize = 12;

QFont pixelFont(const QFont& base, int size, bool bold = false)
{
    QFont f = base;
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

void showMainWindow()
{
    if (QWidget* main = shell::mainWindow()) {
        main->show();
        main->raise();
        main->activateWindow();
    }
}

} // namespace

namespace forms {

WindowIntro::WindowIntro()
{
    setObjectName(QStringLiteral("WindowIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Velmo"));
    setFixedSize(475, 520);
    setSizeGripEnabled(false);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(30, 20, 64, 64);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setScaledContents(true);
    if (const QImage icon = velmo64(); !icon.isNull())
        Canvas1->setPixmap(QPixmap::fromImage(icon));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(120, 18, 325, 80);
    Label1->setFont(pixelFont(font(), kDefaultTextSize, true));
    Label1->setWordWrap(true);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(30, 96, 425, 364);
    Label2->setFont(pixelFont(font(), kDefaultTextSize));
    Label2->setWordWrap(true);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 479, 475, 38);
    Label3->setFont(pixelFont(font(), 12));
    Label3->setWordWrap(true);
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(385, 440, 60, 20);
    PushButton1->setDefault(true);

    PushButton2 = new QPushButton(QStringLiteral("Quit"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(305, 440, 60, 20);
    PushButton2->setAutoDefault(false);

    LabelEnter = new QLabel(QStringLiteral("(keyboard = enter)"), this);
    LabelEnter->setObjectName(QStringLiteral("LabelEnter"));
    LabelEnter->setGeometry(359, 463, 109, 15);
    LabelEnter->setFont(pixelFont(font(), 10));
    LabelEnter->setAlignment(Qt::AlignCenter);
    LabelEnter->hide();

    // The labels draw above the buttons' row; the buttons must stay clickable.
    PushButton1->raise();
    PushButton2->raise();

    connect(PushButton1, &QPushButton::clicked, this, [this] { shell::guarded([this] { PushButton1_Pressed(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { shell::guarded([this] { PushButton2_Pressed(); }); });
}

void WindowIntro::Opening()
{
    Module1::trace(QStringLiteral("WindowIntro.Opening"));
    // Right-edge placement: the right edge a gap inside the main window's,
    // never left of the screen. Top: level with the main window.
    placement::placeByRule(this, [this] {
        const QRect main = shell::mainFrame();
        return QPoint(std::max(main.x() + main.width() - width() - static_cast<int>(Module1::windowgapside), 0),
                      main.y());
    });
}

void WindowIntro::PushButton1_Pressed()
{
    showMainWindow();
    close();
}

void WindowIntro::PushButton2_Pressed()
{
    shell::quit(0);
}

void WindowIntro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        LabelEnter->setVisible(isActiveWindow());
    QDialog::changeEvent(event);
}

void WindowIntro::closeEvent(QCloseEvent* event)
{
    // The close box does what OK does: at start-up the main window would
    // otherwise stay hidden with no window left to reach it.
    showMainWindow();
    QDialog::closeEvent(event);
}

void WindowIntro::keyPressEvent(QKeyEvent* event)
{
    // Escape presses neither button and does not close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace forms

forms::WindowIntro* WindowIntro()
{
    if (theIntro.isNull()) {
        theIntro = new forms::WindowIntro();
        theIntro->Opening();
        theIntro->show();
    }
    return theIntro.data();
}

forms::WindowIntro* openWindowIntro()
{
    return theIntro.data();
}
