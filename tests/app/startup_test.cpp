// Start-up: fitting the main window, the start values, the file types, the
// introduction window and its texts, the caution dialog and the canvas paint.
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/filetypes.h"
#include "model/trace.h"
#include "platform/qt/qtseams.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "shellfixture.h"
#include "tests/support/plaintext.h"
#include "windows/common/placement.h"

using namespace Module1;

// fitToDisplay narrows the window to the display width less 400, but never widens it. The height
// shrinks in the same 1024 : 768 ratio and is rounded down, so 966 × 768 / 1024 = 724.5 gives 724.
// On a 400-pixel display, 400 − 400 = 0, which is raised to the 64 × 64 floor.
TEST_F(ShellTest, NarrowDisplaysNarrowTheMainWindow)
{
    // display is the display width passed in; width and height are the window size expected
    // afterwards.
    struct Case {
        int display, width, height;
    };
    // Only the width is tested: display - 400 against the window's 1024.
    for (const Case& c : {Case{1440, 1024, 768}, Case{1424, 1024, 768}, Case{1423, 1023, 767}, Case{1366, 966, 724},
                          Case{1280, 880, 660}, Case{400, 64, 64}}) {
        SCOPED_TRACE(c.display);
        // Each case must start again from 1024 × 768, not from the size the previous case left
        // behind.
        w->resize(1024, 768);
        shell::fitToDisplay(w, c.display);
        EXPECT_EQ(w->width(), c.width);
        EXPECT_EQ(w->height(), c.height);
    }
}

// Opening(1280) sizes the window as fitToDisplay does (880 × 660). It then carves the canvas out
// of the part the menu bar leaves, keeps the main window hidden and puts up the introduction
// window instead.
TEST_F(ShellTest, OpeningFitsTheCanvasBelowTheMenuBar)
{
    // This position must be overridden: Opening moves the window itself.
    w->move(300, 200); // where a window manager might have put it
    App::Opening(1280);
    EXPECT_EQ(w->width(), 880);
    EXPECT_EQ(w->height(), 660);
    // The program places it: its frame at the top left of the display's
    // room, where the windows beside and under it find their place.
    EXPECT_EQ(w->pos(), placement::firstDisplayRoom().topLeft());
    // The menu bar lies inside the window: the canvas is what is left.
    EXPECT_EQ(canvaswidth, 880);
    // The menu bar takes some height out of 660, but less than 60 pixels.
    EXPECT_GT(canvasheight, 600);
    EXPECT_LT(canvasheight, 660);
    EXPECT_EQ(canvasheight, w->Canvas1->height());
    // bord is one twentieth of the canvas height in integer division, so a 640-pixel canvas gives
    // 32.
    EXPECT_EQ(bord, canvasheight / 20);
    // The main window stays hidden until the introduction is dismissed, as the OK and close-box
    // test below shows.
    EXPECT_FALSE(w->isVisible());
    ASSERT_NE(openWindowIntro(), nullptr);
    EXPECT_TRUE(openWindowIntro()->isVisible());
}

TEST_F(ShellTest, StartValuesAreTheOpeningDefaults)
{
    // The model is reset again here so the values come only from Opening, whatever SetUp left
    // behind.
    Module1::resetModel();
    App::Opening(1600);
    EXPECT_EQ(CR, "\n");
    EXPECT_EQ(appname, "Velmo.app");
    EXPECT_EQ(windowgaptop, 20);
    EXPECT_EQ(windowgapside, 4);
    EXPECT_FALSE(track);
    EXPECT_EQ(symbol_alpha, QString(QChar(0x03B1)));
    EXPECT_EQ(symbol_delta, QString(QChar(0x03B4)));
    EXPECT_EQ(symbol_phi, QString("Fraction titrated, ") + QChar(0x03D5));
    EXPECT_EQ(symbol_minus, QString(QChar(0x2212)));
    EXPECT_EQ(symbol_degree, QString(QChar(0x00B0)));
    EXPECT_EQ(pf, 1.0f);
    EXPECT_EQ(ipf, 4);
    // Kw, iKw and the other indexed tables are read one-based by series; index 1 is the first
    // series.
    EXPECT_EQ(Kw(1), 1e-14);
    EXPECT_EQ(Kw(2), 0.0); // other series wait for a store or an overlay
    EXPECT_EQ(iKw, 1);
    EXPECT_EQ(itype, 0);
    EXPECT_EQ(ires, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(io, 0);
    EXPECT_EQ(ab(1), 1);
    EXPECT_EQ(dlc(1), 1);
    EXPECT_EQ(iDavies(1), 0);
    for (Integer z = 0; z <= 10; ++z)
        EXPECT_EQ(f(z), 1.0f) << z; // no activity correction at start
    EXPECT_EQ(ibord, 3);
    EXPECT_EQ(linethickness, 2);
    EXPECT_EQ(istamp, 1);
    EXPECT_EQ(ianalyte, 1);
    EXPECT_EQ(ititrant, 0);
    // The first three ndicator entries start at 5 and the next two at 0.5.
    for (Integer k : {0, 1, 2})
        EXPECT_EQ(ndicator(k), 5.0f);
    for (Integer k : {3, 4})
        EXPECT_EQ(ndicator(k), 0.5f);
    EXPECT_EQ(IUPAC, 1);
    EXPECT_FALSE(ibeep);
    EXPECT_TRUE(plottitle);
    EXPECT_TRUE(plotnote);
    EXPECT_FALSE(doprocess);
    // These four entries are a spot check of the colour table, not the whole of it.
    EXPECT_EQ(kolor(0), QColor(128, 128, 128));
    EXPECT_EQ(kolor(5), QColor(0, 77, 77));
    EXPECT_EQ(kolor(10), QColor(255, 225, 0));
    EXPECT_EQ(kolor(15), QColor(219, 195, 163));
    // Each of the 20 series starts with the same texts and logs. Only cyclic(12, s) differs:
    // series 1 holds "0.1", every later one ".1".
    for (Integer s = 1; s <= 20; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Katext(9, s), "0");
        EXPECT_EQ(Katext(10, s), "0");
        EXPECT_EQ(Kftext(9, s), "1");
        EXPECT_EQ(Kftext(10, s), "1");
        EXPECT_EQ(Kftext(11, s), "14.000");
        EXPECT_EQ(Kflog(s), 1);
        EXPECT_EQ(pLog(s), 1);
        EXPECT_EQ(Kalog(s), 1);
        EXPECT_EQ(Kslog(s), 1);
        EXPECT_EQ(aN(s), 1.0f);
        EXPECT_EQ(F0prime(s), 1.0);
        EXPECT_EQ(cyclic(12, s), s == 1 ? "0.1" : ".1");
    }
    EXPECT_EQ(H(1), 1e-14);
    EXPECT_EQ(speciesname(8, 1), "H+");
    EXPECT_EQ(speciesname(9, 1), "H2O");
    // cv[k − 2] is the expected cyclic(k, 1) for k from 2 to 11. The entries for k = 3, 4 and 5
    // start empty.
    const QString cv[] = {"1", "", "", "", "0.0314", "0.00001", "1", "0", "1", "0"};
    for (Integer k = 2; k <= 11; ++k)
        EXPECT_EQ(cyclic(k, 1), cv[k - 2]) << k;
    // The same version text reappears in the introduction's third label.
    EXPECT_EQ(version, "1.00 December 13, 2026");
    EXPECT_EQ(websource, "https://velmo.example.org/programs/");
}

// Registering is idempotent. A second Text() registration neither adds an entry nor raises its
// registration count.
TEST(FileTypes, TextAndPngAreRegisteredOnceInThatOrder)
{
    FileTypes::registerType(FileTypes::Text());
    FileTypes::registerType(FileTypes::png());
    FileTypes::registerType(FileTypes::Text());
    ASSERT_EQ(FileTypes::all().size(), 2u);
    EXPECT_EQ(FileTypes::all()[0]->typeCode, "TEXT");
    EXPECT_EQ(FileTypes::all()[1]->name, "image/png");
    EXPECT_EQ(FileTypes::Text().registrations, 1);
    EXPECT_EQ(FileTypes::filter("TEXT"), "Text (*.txt)");
    EXPECT_EQ(FileTypes::filter("image/png"), "png (*.png)");
    // A name that was never registered still gets a filter built from the name itself.
    EXPECT_EQ(FileTypes::filter("pdf"), "pdf (*.pdf)");
}

// ------------------------------------------------------------ introduction

namespace {

// These are the expected Label2 text. Several lines keep a space before their newline, and the
// comparison is exact, so those spaces matter.
const char* const kHints = "To begin choose a plot type from the Plot menu, \n"
                           "or a solve type from the Solve menu, \n"
                           "after which the Run command will repeat the same type.\n"
                           "\n"
                           "For multiple acid-base equilibria in the same solution, \n"
                           "or to compare graphs by stacking, use Overlay instead of Run.\n"
                           "\n"
                           "Buttons usually cause immediate changes, but text entries require pressing the "
                           "enter/return key or clicking the apply button before they take effect. The tab key "
                           "is useful when entering data.\n"
                           "\n"
                           "Use menu File/Save plot as png or Ctrl+S to save the picture as png.\n"
                           "Use menu File/Save plot as pdf or Ctrl+N to save the picture as pdf.\n"
                           "The keep button saves a text record of your input parameters.\n"
                           "Double click on Log C diagrams to toggle the y-scale.\n"
                           "Double click on distribution diagrams to toggle the x-scale.\n"
                           "See menu Definitions for the theory and equations used.\n"
                           "\n"
                           "This program does not solve for ionic strength but if you check f\n"
                           "and supply an ionic strength value then the equilibrium constants\n"
                           "will be modified using the Davies activity corrections.";

} // namespace

TEST_F(ShellTest, IntroductionTextsInLightAndDarkAppearance)
{
    // The application palette is restored at the end, so later tests do not inherit the dark one.
    const QPalette saved = QApplication::palette();
    QPalette light = saved;
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    light.setColor(QPalette::WindowText, Qt::black);
    QPalette dark = saved;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));

    const QString versionLine = "Version 1.00 December 13, 2026 (64 bit) HiDPI universal";
    for (bool isDark : {false, true}) {
        SCOPED_TRACE(isDark);
        QApplication::setPalette(isDark ? dark : light);
        // On the second pass about() reuses the window the first pass opened. It must therefore
        // rebuild the texts from the current palette, not only when the window is created.
        about();
        forms::WindowIntro* intro = openWindowIntro();
        ASSERT_NE(intro, nullptr);
        EXPECT_EQ(intro->Label1->text(), "Logarithmic concentration, distribution, and titration plots for acid-base, "
                                         "solubility, metal-ligand and redox equilibria, as well as cyclic "
                                         "voltammograms, Frost, and Pourbaix diagrams.");
        EXPECT_EQ(intro->Label2->text(), kHints);
        // Only the third label depends on the appearance: dark mode appends " dark mode." where
        // light mode appends a plain full stop.
        EXPECT_EQ(intro->Label3->text(),
                  "Copyright \u00A9 2026 the Velmo developers.\n" + versionLine + (isDark ? " dark mode." : "."));
        // Every text fits its label box, unclipped.
        for (QLabel* label : {intro->Label1, intro->Label2, intro->Label3})
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->objectName().toStdString();
    }
    QApplication::setPalette(saved);
}

// A second about() must neither open another introduction window nor move the one the user placed.
TEST_F(ShellTest, AboutTwiceLeavesOneIntroductionWindowWhereItWas)
{
    about();
    forms::WindowIntro* first = openWindowIntro();
    ASSERT_NE(first, nullptr);
    first->move(200, 150);
    const QPoint at = first->pos();
    about();
    EXPECT_EQ(openWindowIntro(), first);
    EXPECT_EQ(first->pos(), at);
    // Every top-level widget is counted, so a hidden stray window or a second visible one would
    // both be caught.
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<forms::WindowIntro*>(top) != nullptr && top->isVisible())
            ++open;
    EXPECT_EQ(open, 1);
}

// The 475 × 520 introduction window is placed against the main window's right edge, 4 pixels in.
// Its x is clamped at 0: 0 + 400 − 475 − 4 = −79 becomes 0.
TEST_F(ShellTest, IntroductionSitsAtTheMainWindowsRightEdge)
{
    struct Case {
        int left, width, expected;
    };
    // 100 + 600 - 475 - 4 = 221; never left of 0.
    for (const Case& c : {Case{100, 600, 221}, Case{0, 400, 0}}) {
        SCOPED_TRACE(c.left);
        w->setGeometry(c.left, 50, c.width, 600);
        // The old window is deleted so that about() builds and places a fresh one; an existing
        // window keeps its position.
        if (forms::WindowIntro* old = openWindowIntro())
            delete old;
        about();
        EXPECT_EQ(openWindowIntro()->geometry().x(), c.expected);
        EXPECT_EQ(openWindowIntro()->size(), QSize(475, 520));
    }
    // A main window running past the display's right edge: the window's
    // whole frame stays on the display, its right edge at the display's.
    const QRect room = placement::firstDisplayRoom();
    // The main window starts 300 pixels short of the room's right edge but is 1024 wide. The edge
    // rule would put the introduction window past the display, so it is pulled back until its
    // right edge meets the room's.
    w->setGeometry(room.right() - 300, 50, 1024, 600);
    if (forms::WindowIntro* old = openWindowIntro())
        delete old;
    about();
    const QRect client = openWindowIntro()->geometry();
    EXPECT_EQ(client.right(), room.right());
    // Only the client area's right edge is checked against the room. The frame, which includes the
    // title bar and borders, must still start inside the room on the left.
    EXPECT_GE(openWindowIntro()->frameGeometry().left(), room.left());
}

// OK shows the main window and hides the introduction. itype stays 0 because no plot type has been
// chosen yet.
TEST_F(ShellTest, IntroductionOkAndTheCloseBoxShowTheMainWindow)
{
    about();
    ASSERT_FALSE(w->isVisible());
    openWindowIntro()->PushButton1->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(openWindowIntro() != nullptr && openWindowIntro()->isVisible());
    EXPECT_EQ(itype, 0);

    // The close box at start-up: no process is left without a window.
    w->hide();
    // Delivering pending deferred deletes removes the closed introduction, so the next about()
    // makes a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed window goes
    about();
    // Closing with the close box must also reveal the main window and must not call the quit
    // handler. Otherwise the process would keep running with no window shown.
    openWindowIntro()->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(quitCode.has_value());
}

TEST_F(ShellTest, IntroductionQuitEndsWithStatusZeroAndEscapePressesNothing)
{
    about();
    forms::WindowIntro* intro = openWindowIntro();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape neither closes the window nor presses a button: the introduction stays up and the
    // main window stays hidden.
    QCoreApplication::sendEvent(intro, &escape);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_FALSE(w->isVisible());
    // Return reaches OK as the default button. Quit is not auto-default, so focus on it does not
    // make Return quit.
    EXPECT_TRUE(intro->PushButton1->isDefault());
    EXPECT_FALSE(intro->PushButton2->autoDefault());
    // The quit handler set in SetUp records the code instead of ending the process.
    intro->PushButton2->click();
    EXPECT_EQ(quitCode, 0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ShellTest, KeyboardHintShowsOnlyWhileTheIntroductionIsActive)
{
    about();
    forms::WindowIntro* intro = openWindowIntro();
    QApplication::setActiveWindow(intro);
    QApplication::processEvents();
    // Some platforms, such as an offscreen one, ignore activation requests, and then the hint
    // cannot be checked.
    if (!intro->isActiveWindow())
        GTEST_SKIP() << "no window activation on this platform";
    EXPECT_FALSE(intro->LabelEnter->isHidden());
    w->show();
    QApplication::setActiveWindow(w);
    QApplication::processEvents();
    EXPECT_TRUE(intro->LabelEnter->isHidden());
}

// ----------------------------------------------------------- caution dialog

namespace {

// Answers the next modal message box by clicking the button of that text
// (none: the box is closed without a button).
void answerNextBox(const QString& button)
{
    // A zero-delay timer runs inside the message box's own event loop, after the box has been
    // shown, so the box is the active modal widget.
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // An empty button text means closing the box with done(0), as a user dismissing it without
        // a button would.
        if (button.isEmpty()) {
            box->done(0);
            return;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                b->click();
                return;
            }
        // When no button matches, the box is closed anyway so that choice() returns and the test
        // does not hang.
        ADD_FAILURE() << "no button " << button.toStdString();
        box->done(0);
    });
}

} // namespace

TEST(Choice, ReturnsWhichButtonClosedTheCautionDialog)
{
    platform::QtDialogs qt;
    // The Qt dialogs are installed for this test only and uninstalled at its end.
    platform::install(&qt);
    struct Case {
        QString alternate, cancel, press;
        int expected;
        int buttons;
    };
    // choice() returns 1, 2 or 3 for the first, alternate or cancel button, and 0 when the box
    // closes without one. Empty alternate and cancel texts leave those buttons out, so two empties
    // leave only OK.
    const Case cases[] = {
        {"", "", "OK", 1, 1},
        {"Change", "Cancel", "OK", 1, 3},
        {"Change", "Cancel", "Change", 2, 3},
        {"Change", "Cancel", "Cancel", 3, 3},
        {"Change", "", "", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press.toStdString());
        int shown = 0;
        bool asTyped = false;
        // This timer is started before the answering one, so that it inspects the box before the
        // answer closes it.
        QTimer::singleShot(0, [&shown, &asTyped] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = static_cast<int>(box->buttons().size());
                const QList<QLabel*> labels = box->findChildren<QLabel*>();
                asTyped = !labels.isEmpty() && std::all_of(labels.begin(), labels.end(), showsTextAsTyped);
            }
        });
        answerNextBox(c.press);
        // Both texts contain tag-like characters. If they were read as rich text the shown wording
        // would change, which the label check catches.
        EXPECT_EQ(Module1::choice("Is 0.1 <b>> 0.2?", "Ka above 1 is <i>unusual</i>.", "OK", c.alternate, c.cancel),
                  c.expected);
        EXPECT_EQ(shown, c.buttons);
        EXPECT_TRUE(asTyped) << "both texts shown as text, not as markup";
    }
    platform::install(static_cast<platform::Dialogs*>(nullptr));
}

// ------------------------------------------------------------------- paint

namespace {

// The paint reads the globals itype, canvaswidth, canvasheight and textfontsize, so they are set
// first. The recording canvas matches the 800 × 560 size.
std::vector<DrawOp> paintedBy(forms::Window1* w, Integer type)
{
    itype = type;
    canvaswidth = 800;
    canvasheight = 560;
    textfontsize = 14;
    RecordingGraphics g(800, 560);
    w->Paint(g);
    return g.ops();
}

} // namespace

TEST_F(ShellTest, PaintFillsWhiteThenDrawsTheWelcomeText)
{
    // Types 0, 29 and 30 all paint the welcome text over a white fill.
    for (Integer t : {0, 29, 30}) {
        SCOPED_TRACE(t);
        const std::vector<DrawOp> ops = paintedBy(w, t);
        ASSERT_EQ(ops.size(), 4u);
        EXPECT_EQ(ops[0].kind, DrawOp::FillRect);
        EXPECT_EQ(ops[0].color, QColor(255, 255, 255));
        EXPECT_EQ(ops[0].x2, 800);
        EXPECT_EQ(ops[0].y2, 560);
        // The recording double's text height, and a pixel between lines.
        const double h = 1.25 * 14 + 1;
        const QString lines[] = {"Choose a plot type from the Plot menu,", "or a solve type from the Solve menu.",
                                 "Use Run or Overlay to repeat the same type."};
        const double baselines[] = {20, 20 + h, 20 + 3 * h}; // a blank line before the third
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(ops[1 + k].text, lines[k]);
            EXPECT_EQ(ops[1 + k].x, 10);
            EXPECT_DOUBLE_EQ(ops[1 + k].y, baselines[k]);
            EXPECT_EQ(ops[1 + k].color, QColor(1, 1, 1));
            EXPECT_EQ(ops[1 + k].textSize, 14);
        }
    }
}

TEST_F(ShellTest, PaintLeavesTheCanvasWhiteWhereNothingIsDrawn)
{
    // These types paint only the white fill, with nothing drawn over it.
    for (Integer t : {20, 55, 59, 60, 75}) {
        SCOPED_TRACE(t);
        const std::vector<DrawOp> ops = paintedBy(w, t);
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, DrawOp::FillRect);
    }
}

TEST_F(ShellTest, PaintBeepsAndTracesOnEveryRepaint)
{
    // The beep and the tracking line come from every paint, whatever the type: both type 0 and
    // type 60 count.
    ibeep = true;
    track = true;
    paintedBy(w, 0);
    paintedBy(w, 60);
    EXPECT_EQ(fake.sound.played.size(), 2);
    EXPECT_EQ(fake.log.lines, (QStringList{"Tracking on: Window1.Paint", "Tracking on: Window1.Paint"}));
    ibeep = false;
    // With ibeep off no sound is added. Tracking is still on, but its log is no longer checked.
    paintedBy(w, 3);
    EXPECT_EQ(fake.sound.played.size(), 2);
}

TEST_F(ShellTest, CanvasPaintCoversTheCanvasAfterAResize)
{
    w->show();
    w->resize(700, 500);
    // The resize only reaches the canvas once events are processed. The canvas then runs screen(),
    // which copies its size into canvaswidth and canvasheight.
    QApplication::processEvents(); // the resize reaches the canvas, which runs screen()
    EXPECT_EQ(w->Canvas1->width(), 700);
    EXPECT_EQ(canvaswidth, w->Canvas1->width());
    EXPECT_EQ(canvasheight, w->Canvas1->height());
    itype = 0;
    const QImage shot = w->Canvas1->grab().toImage();
    ASSERT_EQ(shot.width(), 700);
    // The bottom-right pixel shows the fill reaches the far corner of the resized canvas.
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)), QColor(Qt::white));
    // Some near-black text in the top left.
    bool text = false;
    // The scan looks for any dark pixel where the first welcome line is drawn, without depending
    // on the font's exact shapes.
    for (int y = 5; y < 30 && !text; ++y)
        for (int x = 10; x < 200 && !text; ++x)
            text = QColor(shot.pixel(x, y)).red() < 100;
    EXPECT_TRUE(text);
}
