// The help window: who opens and closes it, where it goes, what its paint
// draws, and its closing for the types without help.
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "app/inputwindows.h"
#include "platform/testing/recordinggraphics.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/partners.h"
#include "windows/common/placement.h"
#include "windows/help/helptext.h"
#include "windows/help/windowmessage.h"

using namespace Module1;

namespace {

class HelpWindow : public WindowTest {
  protected:
    static void runEvents()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static QAction* item(const char* name) { return shell::menuItem(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(HelpWindow, OpensAtTheMainWindowsRightEdgeNeverLeftOfZero)
{
    main->setGeometry(100, 50, 650, 500);
    WindowMessageDialog& help = WindowMessage();
    EXPECT_TRUE(windowMessageisopen);
    EXPECT_EQ(help.windowTitle(), "Help");
    EXPECT_EQ(help.frame().x(), 100 + 650 - help.width() - 4);
    // Top, which the rule leaves open: level with the main window.
    EXPECT_EQ(help.frame().y(), 50);
    help.close();
    EXPECT_FALSE(windowMessageisopen);

    // A main window past the display's right edge: the help window stays
    // on the display, its right edge at the display's.
    const QRect room = placement::firstDisplayRoom();
    main->setGeometry(room.right() - 300, 50, 1024, 500);
    EXPECT_EQ(WindowMessage().frame().right(), room.right());
    WindowMessage().close();

    // Placed at 0, not at 10 + 300 - width - 4 < 0 (the platform may then
    // push the client area right by its frame).
    main->setGeometry(10, 50, 300, 300);
    EXPECT_GE(WindowMessage().frame().x(), 0);
    EXPECT_LE(WindowMessage().frame().x(), 4);
}

TEST_F(HelpWindow, SizedForItsTextWithTheButtonInTheCorner)
{
    WindowMessageDialog& help = WindowMessage();
    const QSize fitted = WindowMessageDialog::fittedSize(SatelliteWindow::kTextSize);
    // The display may be smaller than the text: then the text scrolls.
    const bool scrolls = help.height() < fitted.height();
    EXPECT_EQ(help.width(), fitted.width());
    EXPECT_EQ(!help.ScrollBar1->isHidden(), scrolls);
    if (scrolls) {
        EXPECT_EQ(help.ScrollBar1->maximum(), fitted.height() - help.height());
    }
    EXPECT_EQ(help.PushButton1->geometry(), QRect(help.width() - 85, help.height() - 40, 60, 20));
    EXPECT_EQ(help.LabelEnter->geometry().topLeft(), QPoint(help.width() - 110, help.height() - 17));
    EXPECT_TRUE(help.PushButton1->isDefault());
}

// Cut shorter than its text, the window scrolls the text above the Close
// button and the hint: the screen shows no text in the strip they stand in
// (the 46 pixels at the bottom), at any scroll position, left of the hint.
TEST_F(HelpWindow, ScrolledTextStaysAboveTheCloseButton)
{
    itype = 4; // one of the two longest texts
    WindowMessageDialog& help = WindowMessage();
    help.layOut(300);
    ASSERT_FALSE(help.ScrollBar1->isHidden());
    for (const int scrolled : {0, help.ScrollBar1->maximum() / 2}) {
        help.ScrollBar1->setValue(scrolled);
        const QImage shown = help.grab().toImage();
        const int strip = help.height() - 46;
        int ink = 0;
        for (int y = strip; y < help.height(); ++y)
            for (int x = 0; x < help.width() - 110; ++x)
                ink += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_EQ(ink, 0) << "scrolled " << scrolled;
        // The text itself is still drawn above it.
        int above = 0;
        for (int y = 0; y < strip; ++y)
            for (int x = 0; x < help.width() - 110; ++x)
                above += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(above, 0) << "scrolled " << scrolled;
    }
}

TEST_F(HelpWindow, PaintDrawsTheTextOfTheCurrentType)
{
    WindowMessageDialog& help = WindowMessage();
    for (Integer t : {3, 12, 23, 36, 60}) {
        itype = t;
        RecordingGraphics g;
        g.setTextSize(SatelliteWindow::kTextSize);
        help.drawFace(g);
        RecordingGraphics expected;
        expected.setTextSize(SatelliteWindow::kTextSize);
        help::drawHelp(expected, t, 16 - (help.ScrollBar1->isHidden() ? 0 : help.ScrollBar1->value()));
        EXPECT_EQ(g.allText(), expected.allText()) << t;
        EXPECT_EQ(g.ops().empty(), t == 60) << t;
    }
}

TEST_F(HelpWindow, MasterIonTypeClosesItAfterTheMainRepaint)
{
    itype = 3;
    WindowMessage();
    itype = 21;
    RecordingGraphics canvas;
    main->Paint(canvas); // asks the help window to repaint
    EXPECT_TRUE(windowMessageisopen) << "a paint never closes a window";
    main->Paint(canvas);
    runEvents();
    EXPECT_FALSE(windowMessageisopen);
    // A type without text but not closing keeps it open and blank.
    itype = 3;
    WindowMessage();
    itype = 60;
    main->Paint(canvas);
    runEvents();
    EXPECT_TRUE(windowMessageisopen);
}

TEST_F(HelpWindow, WhoOpensAndClosesIt)
{
    // The acid window's help button opens it.
    itype = 3;
    main->_TitrateAcid_Action();
    ASSERT_TRUE(windowKaisopen);
    WindowKa().BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen);

    // Choosing a plot type (closewindows) leaves it open.
    main->_TitrateKf_Action();
    EXPECT_TRUE(windowMessageisopen);

    // A definition item closes it; so do Close dialog windows and its Close.
    main->_DefinitionLogC_Action();
    EXPECT_FALSE(windowMessageisopen);
    partners::reach(partners::Partner::Message);
    main->_FileClose_Action();
    EXPECT_FALSE(windowMessageisopen);
    WindowMessage().PushButton1->click();
    EXPECT_FALSE(windowMessageisopen);

    // Return presses Close.
    WindowMessageDialog& help = WindowMessage();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&help, &enter);
    EXPECT_FALSE(windowMessageisopen);

    // The shell's table reaches it.
    shell::showDialog(shell::Dialog::Message);
    EXPECT_TRUE(windowMessageisopen);
}

TEST_F(HelpWindow, OpeningWritesItsTraceLine)
{
    track = true;
    WindowMessage();
    EXPECT_TRUE(fake.log.lines.contains("Tracking on: WindowMessage.Opening"));
}

TEST_F(HelpWindow, DarkAppearanceDrawsTheTextWhite)
{
    itype = 11;
    WindowMessageDialog& help = WindowMessage();
    const QPalette before = QApplication::palette();
    for (bool dark : {false, true}) {
        QPalette p = before;
        p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(240, 240, 240));
        p.setColor(QPalette::WindowText, dark ? QColor(230, 230, 230) : QColor(0, 0, 0));
        QApplication::setPalette(p);
        RecordingGraphics g;
        help.drawFace(g);
        ASSERT_FALSE(g.texts().empty());
        for (const DrawOp& op : g.texts())
            EXPECT_EQ(op.color, dark ? QColor(255, 255, 255) : QColor(Qt::black)) << dark;
    }
    QApplication::setPalette(before);
}
