// Keys as they arrive from a real keyboard: pressed at the window's handle,
// so the shortcut override reaches the window before the focused field. A
// focused text field keeps every key it edits with, whichever keys the
// platform binds (X11 gives a field Ctrl+E, Ctrl+U, Ctrl+D and Ctrl+K), although
// a menu command has the same key; a key the field does not use, and every
// menu key with no field focused, still runs its command. The area runs
// twice: offscreen, and on the xcb platform under Xvfb.
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#ifdef VELMO_TEST_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

#include "app/app.h"
#include "platform/testing/netdoubles.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/placement.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/help/windowintro.h"
#include "windows/help/windowmessage.h"
#include "windows/master/windowk.h"
#include "windows/redox/windowe.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;

namespace {

// A key as the keyboard delivers it to the window in front.
void press(QWidget* window, QKeyCombination key)
{
    QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
}

void pressCtrl(QWidget* window, Qt::Key key)
{
    press(window, QKeyCombination(Qt::ControlModifier, key));
}

// Text typed key by key.
void typeText(QWidget* window, const char* text)
{
    for (const char* c = text; *c != 0; ++c)
        QTest::keyClick(window->windowHandle(), *c);
}

// A mouse click on a control, delivered to its window's handle.
void click(QWidget* control)
{
    QWidget* top = control->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control->mapTo(top, control->rect().center()));
}

bool activate(QWidget* window)
{
    window->show();
    // A window manager that gives the focus to the window under the pointer
    // (twm) may answer the first request while it still maps the window:
    // ask again, with the pointer over the window, before giving up.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0 && window->isVisible())
            QCursor::setPos(window->mapToGlobal(window->rect().center()));
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 3000))
            return true;
    }
    return false;
}

// One editing key, how to set the field up for it and what it must leave.
struct EditingCase {
    const char* what;
    QKeySequence::StandardKey key;
    std::function<void(QLineEdit*)> setUp;
    std::function<void(const QLineEdit*)> check;
};

QClipboard* clipboard()
{
    return QGuiApplication::clipboard();
}

void typeNine(QLineEdit* f)
{
    f->setText("0.125");
    f->end(false);
    QTest::keyClick(f->window()->windowHandle(), Qt::Key_9);
}

const std::vector<EditingCase>& editingCases()
{
    static const std::vector<EditingCase> cases = {
        {"select all", QKeySequence::SelectAll,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(2);
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->selectedText(), "0.125"); }},
        {"copy", QKeySequence::Copy,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->selectAll();
             clipboard()->clear();
         },
         [](const QLineEdit* f) {
             EXPECT_EQ(clipboard()->text(), "0.125");
             EXPECT_EQ(f->text(), "0.125");
         }},
        {"cut", QKeySequence::Cut,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->selectAll();
             clipboard()->clear();
         },
         [](const QLineEdit* f) {
             EXPECT_EQ(clipboard()->text(), "0.125");
             EXPECT_EQ(f->text(), "");
         }},
        {"paste", QKeySequence::Paste,
         [](QLineEdit* f) {
             f->clear();
             clipboard()->setText("7");
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->text(), "7"); }},
        {"undo", QKeySequence::Undo, typeNine, [](const QLineEdit* f) { EXPECT_EQ(f->text(), "0.125"); }},
        {"redo", QKeySequence::Redo,
         [](QLineEdit* f) {
             typeNine(f);
             f->undo();
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->text(), "0.1259"); }},
        {"delete to the end", QKeySequence::DeleteEndOfLine,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(2);
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->text(), "0."); }},
        {"delete the line", QKeySequence::DeleteCompleteLine,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(2);
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->text(), ""); }},
        {"delete", QKeySequence::Delete,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(0);
         },
         [](const QLineEdit* f) { EXPECT_EQ(f->text(), ".125"); }},
        {"to the end of the line", QKeySequence::MoveToEndOfLine,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(1);
         },
         [](const QLineEdit* f) {
             EXPECT_EQ(f->cursorPosition(), 5);
             EXPECT_EQ(f->text(), "0.125");
         }},
        {"to the start of the line", QKeySequence::MoveToStartOfLine,
         [](QLineEdit* f) {
             f->setText("0.125");
             f->setCursorPosition(3);
         },
         [](const QLineEdit* f) {
             EXPECT_EQ(f->cursorPosition(), 0);
             EXPECT_EQ(f->text(), "0.125");
         }},
    };
    return cases;
}

// The platform's Control bindings of a key: the ones a menu command could
// also own. Delete to the end is Ctrl+K on X11 and has no Control binding
// in the offscreen platform's scheme.
QList<QKeyCombination> controlBindings(QKeySequence::StandardKey key)
{
    QList<QKeyCombination> found;
    for (const QKeySequence& s : QKeySequence::keyBindings(key))
        if (s.count() == 1 && s[0].keyboardModifiers() == Qt::ControlModifier)
            found << s[0];
    return found;
}

// Whether the platform binds a key to one of the field's editing keys.
bool editsAField(QKeyCombination key)
{
    for (const EditingCase& c : editingCases())
        if (controlBindings(c.key).contains(key))
            return true;
    return false;
}

QKeyCombination ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}

class FramingManager;

class KeysTest : public WindowTest {
  protected:
    void SetUp() override
    {
        closeAll(); // windows an earlier test of this area left open
        WindowTest::SetUp();
        for (QAction* a : main->menuBar()->findChildren<QAction*>()) {
            a->setChecked(false);
            a->setEnabled(true);
            QObject::connect(a, &QAction::triggered, &recorder, [this, a] { commands << a->objectName(); });
        }
        main->show();
        ASSERT_TRUE(activate(main));
        // A manager that frames the main window anew moves it, and the
        // windows are placed again once it holds still: keys wait for that.
        static_cast<void>(QTest::qWaitFor([] { return placement::settled(); }, 3000));
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        main->hide();
    }

    // Gives a control the focus as the user would (a field is clicked, a
    // button tabbed to), again until it has it: on an X display a window
    // shown just before may take the activation back a moment later.
    static bool focusOn(QWidget* control)
    {
        for (int tries = 0; tries < 20 && QApplication::focusWidget() != control; ++tries) {
            if (!activate(control->window()))
                continue;
            if (qobject_cast<QLineEdit*>(control) != nullptr)
                click(control);
            else
                control->setFocus(Qt::TabFocusReason);
            if (QApplication::focusWidget() != control)
                QTest::qWait(20);
        }
        return QApplication::focusWidget() == control;
    }

    // The first field the user can type in.
    static QLineEdit* firstField(QWidget* window)
    {
        for (QLineEdit* f : window->findChildren<QLineEdit*>())
            if (f->isVisible() && f->isEnabled() && !f->isReadOnly())
                return f;
        return nullptr;
    }

    // The program started as it starts, under a window manager: start
    // values, the main window fitted to the display and placed at the top
    // left of its room, the introduction answered with Return.
    void startAsAUserDoes();
    // Started so under twm (the test skipped where no such display can be
    // had), then CV "example 2" and "C(x)" (the time slider and its
    // read-out show) and the window of the option command named.
    void startManagedWithTheSliderAnd(FramingManager& manager, const char* option);

    QObject recorder; // owns the connections that record the menu commands
    QStringList commands;
};

} // namespace

// Ctrl+1, click Log Ka1, Ctrl+A: the field's text is selected; the plot
// type, the window and the mark stay as they were.
TEST_F(KeysTest, SelectAllInTheAcidWindowSelectsTheField)
{
    pressCtrl(main, Qt::Key_1);
    ASSERT_EQ(commands, QStringList{"LogConcKa"});
    ASSERT_TRUE(windowKaisopen);
    WindowKaDialog& w = WindowKa();
    ASSERT_TRUE(activate(&w));
    const Integer type = itype;
    QLineEdit* logKa1 = w.EditField2[0];
    ASSERT_TRUE(focusOn(logKa1));
    typeText(&w, "-4.76");
    const QString text = logKa1->text();
    ASSERT_EQ(text, "-4.76");
    logKa1->setCursorPosition(1);

    const QPointer<QLineEdit> kept(logKa1);
    pressCtrl(&w, Qt::Key_A);
    ASSERT_FALSE(kept.isNull()) << "the window was rebuilt";
    EXPECT_EQ(logKa1->selectedText(), text);
    EXPECT_EQ(itype, type);
    EXPECT_TRUE(windowKaisopen);
    EXPECT_TRUE(main->item("LogConcKa")->isChecked());
    EXPECT_FALSE(main->item("SolveAlpha")->isChecked());
    EXPECT_EQ(commands, QStringList{"LogConcKa"});
}

// The reduction window with three overlay series: Ctrl+A and Ctrl+K in a
// field neither close it, lose the overlay nor blank the canvas, while
// Ctrl+O, which no field uses, still adds a series.
TEST_F(KeysTest, ReductionOverlaySurvivesTheFieldsEditingKeys)
{
    main->item("LogConcE")->trigger();
    ASSERT_TRUE(windowEisopen);
    WindowEDialog& w = WindowE();
    ASSERT_TRUE(activate(&w));
    w.BevelButtonExample1->click();
    QLineEdit* field = w.EditField5; // pH
    ASSERT_TRUE(focusOn(field));
    pressCtrl(&w, Qt::Key_O);
    pressCtrl(&w, Qt::Key_O);
    ASSERT_EQ(no, 3);
    ASSERT_TRUE(focusOn(field));
    const int drawn = ink(main->Canvas1);
    ASSERT_GT(drawn, 0);
    commands.clear();

    // Rebuilding or closing the window would delete the field.
    const QPointer<QLineEdit> kept(field);
    field->setCursorPosition(0);
    pressCtrl(&w, Qt::Key_A);
    ASSERT_FALSE(kept.isNull()) << "the window was closed or rebuilt";
    EXPECT_EQ(field->selectedText(), field->text());
    // Ctrl+K is the field's where the platform binds it to delete to the
    // end (X11); elsewhere it stays Toggle canvas.
    if (controlBindings(QKeySequence::DeleteEndOfLine).contains(QKeyCombination(Qt::ControlModifier, Qt::Key_K))) {
        field->setText("0.125");
        field->setCursorPosition(2);
        pressCtrl(&w, Qt::Key_K);
        ASSERT_FALSE(kept.isNull()) << "the window was closed or rebuilt";
        EXPECT_EQ(field->text(), "0.");
    }

    EXPECT_TRUE(commands.isEmpty()) << commands.join(' ').toStdString();
    EXPECT_TRUE(windowEisopen);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(no, 3);
    EXPECT_FALSE(main->item("FileClearCanvas")->isChecked());
    EXPECT_GT(ink(main->Canvas1), 0) << "the canvas is not blanked";
}

// Every window the menus open: its first field keeps each editing key the
// platform binds with Control, and no menu command runs.
TEST_F(KeysTest, EveryWindowsFieldKeepsItsEditingKeys)
{
    const char* const openers[] = {"LogConcKa",    "TitrateAcid", "LogConc",           "TitrateKs",
                                   "LogConcKf",    "TitrateKf",   "SolveSpecies",      "LogConcE",
                                   "TitrateE",     "Pourbaix",    "CyclicVoltammetry", "SolveRho",
                                   "OptionDavies", "OptionTitle", "OptionPreferences", "OptionBaseSaturation"};
    int windowsSeen = 0;
    for (const char* opener : openers) {
        main->item(opener)->setEnabled(true);
        main->item(opener)->trigger();
        // The species table of the two species solves, too.
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QPushButton* b : top->findChildren<QPushButton*>())
                if (top->isVisible() && b->isVisible() && b->text() == QLatin1String("Show Table"))
                    b->click();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == main || !top->isVisible())
                continue;
            QLineEdit* field = firstField(top);
            if (field == nullptr)
                continue;
            ++windowsSeen;
            // On an X display a window shown just before may take the
            // activation back a moment later: click until the field has it.
            for (int tries = 0; tries < 20 && QApplication::focusWidget() != field; ++tries) {
                ASSERT_TRUE(activate(top)) << opener;
                click(field);
                if (QApplication::focusWidget() != field)
                    QTest::qWait(20);
            }
            ASSERT_EQ(QApplication::focusWidget(), field) << opener;
            const QPointer<QLineEdit> kept(field);
            for (const EditingCase& c : editingCases()) {
                for (QKeyCombination key : controlBindings(c.key)) {
                    SCOPED_TRACE(std::string(opener) + " " + top->windowTitle().toStdString() + " " +
                                 field->objectName().toStdString() + ": " + c.what);
                    commands.clear();
                    c.setUp(field);
                    press(top, key);
                    // A menu command may have closed the window.
                    ASSERT_FALSE(kept.isNull()) << commands.join(' ').toStdString();
                    c.check(field);
                    EXPECT_TRUE(commands.isEmpty()) << commands.join(' ').toStdString();
                    EXPECT_TRUE(top->isVisible());
                }
            }
        }
        closeAll();
    }
    EXPECT_GE(windowsSeen, 10);
}

// With a button in front instead of a field, Ctrl+A and Ctrl+K are menu
// commands again: Alpha fractions, then Toggle canvas.
TEST_F(KeysTest, MenuKeysActWithNoFieldFocused)
{
    pressCtrl(main, Qt::Key_1);
    WindowKaDialog& w = WindowKa();
    ASSERT_TRUE(activate(&w));
    QPushButton* help = w.BevelButtonHelp;
    ASSERT_TRUE(focusOn(help));
    commands.clear();

    pressCtrl(&w, Qt::Key_A);
    EXPECT_EQ(commands, QStringList{"SolveAlpha"});
    EXPECT_TRUE(main->item("SolveAlpha")->isChecked());
    // The main window in front, its canvas (no field) focused.
    ASSERT_TRUE(focusOn(main->Canvas1));
    pressCtrl(main, Qt::Key_K);
    EXPECT_EQ(commands, (QStringList{"SolveAlpha", "FileClearCanvas"}));
    EXPECT_TRUE(main->item("FileClearCanvas")->isChecked());
}

// Ctrl+1, click Log Ka1, type 123, Home, then the keys X11 gives a field
// (Ctrl+D delete, Ctrl+E to the end, Ctrl+U delete the line): the field
// edits, no menu command runs, the window stays. Where the platform binds
// none of them (offscreen) the next test has them as menu keys.
TEST_F(KeysTest, TypedTextSurvivesTheKeysTheFieldUses)
{
    if (!editsAField(ctrl(Qt::Key_D)) && !editsAField(ctrl(Qt::Key_E)) && !editsAField(ctrl(Qt::Key_U)))
        GTEST_SKIP() << "this platform gives a field none of Ctrl+D, Ctrl+E, Ctrl+U";
    pressCtrl(main, Qt::Key_1);
    ASSERT_TRUE(windowKaisopen);
    WindowKaDialog& w = WindowKa();
    ASSERT_TRUE(activate(&w));
    QLineEdit* logKa1 = w.EditField2[0];
    ASSERT_TRUE(focusOn(logKa1));
    logKa1->clear();
    typeText(&w, "123");
    press(&w, QKeyCombination(Qt::Key_Home));
    commands.clear();
    const QPointer<QLineEdit> kept(logKa1);

    if (editsAField(ctrl(Qt::Key_D))) {
        pressCtrl(&w, Qt::Key_D);
        ASSERT_FALSE(kept.isNull()) << commands.join(' ').toStdString();
        EXPECT_EQ(logKa1->text(), "23");
    }
    if (editsAField(ctrl(Qt::Key_E))) {
        pressCtrl(&w, Qt::Key_E);
        ASSERT_FALSE(kept.isNull()) << commands.join(' ').toStdString();
        EXPECT_EQ(logKa1->cursorPosition(), logKa1->text().size());
        typeText(&w, "4");
        EXPECT_TRUE(logKa1->text().endsWith('4')) << logKa1->text().toStdString();
    }
    if (editsAField(ctrl(Qt::Key_U))) {
        pressCtrl(&w, Qt::Key_U);
        ASSERT_FALSE(kept.isNull()) << commands.join(' ').toStdString();
        EXPECT_EQ(logKa1->text(), "");
    }
    EXPECT_TRUE(commands.isEmpty()) << commands.join(' ').toStdString();
    EXPECT_TRUE(windowKaisopen);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(main->item("LogConcKa")->isChecked());
}

// A menu key the focused field has no use for runs its command as from
// anywhere else: Ctrl+1 and Ctrl+O always, Ctrl+K, Ctrl+E and Ctrl+D where
// the platform binds them to no editing of a field.
TEST_F(KeysTest, KeysTheFieldDoesNotUseRunTheirCommand)
{
    struct Case {
        Qt::Key key;
        const char* item;
    };
    const Case cases[] = {{Qt::Key_1, "LogConcKa"},
                          {Qt::Key_O, "FileOverlay"},
                          {Qt::Key_K, "FileClearCanvas"},
                          {Qt::Key_E, "SolveRho"},
                          {Qt::Key_D, "SolveDelta"}};
    int run = 0;
    for (const Case& c : cases) {
        if (editsAField(ctrl(c.key)))
            continue;
        SCOPED_TRACE(c.item);
        ++run;
        closeAll();
        main->item("LogConcKa")->setChecked(false);
        main->item("LogConcKa")->trigger();
        ASSERT_TRUE(windowKaisopen);
        WindowKaDialog& w = WindowKa();
        ASSERT_TRUE(activate(&w));
        ASSERT_TRUE(focusOn(w.EditField2[0]));
        commands.clear();
        pressCtrl(&w, c.key);
        EXPECT_EQ(commands, QStringList{c.item});
    }
    EXPECT_GE(run, 2);
}

// Ctrl+8, example 1, C(x), then the time slider in the main window: each
// Right steps the shown moment by one step and the keys stay with the
// slider; the parameter window is redrawn, neither raised nor focused.
TEST_F(KeysTest, CvTimeSliderStepsFromTheKeyboard)
{
    pressCtrl(main, Qt::Key_8);
    ASSERT_EQ(commands, QStringList{"CyclicVoltammetry"});
    ASSERT_TRUE(windowCyclicisopen);
    WindowCyclicDialog& cv = WindowCyclic();
    ASSERT_TRUE(activate(&cv));
    click(cv.BevelButtonExample[0]);
    click(cv.RadioButton2[2]); // C(x)
    ASSERT_EQ(icyclic, 2);
    QSlider* slider = main->Slider1;
    ASSERT_TRUE(slider->isVisible());
    ASSERT_TRUE(focusOn(slider));
    ASSERT_EQ(QApplication::activeWindow(), main);
    const int step = slider->singleStep();
    ASSERT_GT(step, 0);
    ASSERT_GE(slider->maximum() - slider->value(), 4 * step) << "room for four steps";

    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const int before = slider->value();
        press(main, QKeyCombination(Qt::Key_Right));
        QCoreApplication::processEvents();
        EXPECT_EQ(slider->value(), before + step);
        EXPECT_EQ(QApplication::focusWidget(), slider);
        EXPECT_EQ(QApplication::activeWindow(), main);
    }
    EXPECT_TRUE(cv.isVisible());
}

namespace {

// A window manager on the X display for the frame test: twm, which frames
// every window with a title bar and places new windows itself. Stopped,
// by its own process, when the test ends.
class FramingManager {
  public:
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("twm"));
        if (program.isEmpty() || !dir_.isValid())
            return false;
        QFile rc(dir_.filePath(QStringLiteral("twmrc")));
        if (!rc.open(QIODevice::WriteOnly))
            return false;
        // Title bars on the tool windows too, as desktop managers give them.
        rc.write("RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\nDecorateTransients\n");
        // Fonts the bare X server has built in.
        for (const char* font : {"TitleFont", "ResizeFont", "MenuFont", "IconFont", "IconManagerFont"})
            rc.write(QByteArray(font) + " \"fixed\"\n");
        // A window dragged by its title bar with the left button (bindings
        // after the variables, or twm stops).
        rc.write("Button1 = : title : f.move\n");
        rc.close();
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(program, {QStringLiteral("-f"), rc.fileName()});
        return process_.waitForStarted(5000);
    }
    ~FramingManager()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
        // The windows go back to the bare display.
        QTest::qWait(100);
    }

  private:
    QTemporaryDir dir_;
    QProcess process_;
};

bool framed(QWidget* w)
{
    return QTest::qWaitFor([w] { return w->windowHandle() != nullptr && w->windowHandle()->frameMargins().top() > 0; },
                           3000);
}

} // namespace

// Under a window manager every window opens with its whole frame, title bar
// included, on the first display, also with the main window in the top-left
// corner: the input windows, the calculators, the title, settings, help,
// update and introduction windows. It runs in the X11 pass with the key
// tests; without X11 or without twm it is skipped (the rule itself is
// tested offscreen in tests/app/placement_test.cpp).
TEST_F(KeysTest, WindowFramesOpenOnTheDisplay)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    FakeNet net;
    FramingManager manager;
    if (!manager.start())
        GTEST_SKIP() << "no window manager (twm) to frame the windows";
    ASSERT_TRUE(framed(main)) << "the manager does not frame the main window";
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    main->move(room.topLeft()); // the frame in the top-left corner
    static_cast<void>(
        QTest::qWaitFor([this, &room] { return main->frameGeometry().topLeft() == room.topLeft(); }, 3000));

    struct Opening {
        const char* what;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"LogConcKa", [this] { main->item("LogConcKa")->trigger(); }},
        {"help", [] { WindowKa().BevelButtonHelp->click(); }},
        {"OptionCheckforupdates", [this] { main->item("OptionCheckforupdates")->trigger(); }},
        {"OptionTitle", [this] { main->item("OptionTitle")->trigger(); }},
        {"OptionPreferences", [this] { main->item("OptionPreferences")->trigger(); }},
        {"OptionDavies", [this] { main->item("OptionDavies")->trigger(); }},
        {"LogConcE", [this] { main->item("LogConcE")->trigger(); }},
        {"Pourbaix", [this] { main->item("Pourbaix")->trigger(); }},
        {"CyclicVoltammetry", [this] { main->item("CyclicVoltammetry")->trigger(); }},
        {"Aboutthisprogram", [this] { main->item("Aboutthisprogram")->trigger(); }},
        // As at start-up: the main window not shown yet, its client area
        // at the top edge, so no frame is known before the introduction
        // window's own.
        {"start-up",
         [this] {
             closeAll();
             delete openWindowIntro();
             main->hide();
             main->setGeometry(0, 0, 1024, 768);
             Module1::about();
         }},
    };
    int seen = 0;
    for (const Opening& o : openings) {
        o.open();
        QTest::qWait(100);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == main || !top->isVisible() || top->windowType() == Qt::ToolTip || top->windowType() == Qt::Popup)
                continue;
            SCOPED_TRACE(std::string(o.what) + ": " + top->windowTitle().toStdString());
            ASSERT_TRUE(framed(top));
            // The first paint's check may move it once more: waited for,
            // up to a bound, so a slow machine reads where it settled.
            const auto settled = [top, &room] {
                return room.contains(top->frameGeometry().topLeft()) && room.contains(top->geometry());
            };
            static_cast<void>(QTest::qWaitFor(settled, 3000));
            const QRect frame = top->frameGeometry();
            EXPECT_TRUE(room.contains(frame.topLeft())) << frame.x() << "," << frame.y();
            EXPECT_GE(frame.y(), room.y()) << "the title bar is above the display";
            EXPECT_TRUE(room.contains(top->geometry())) << top->geometry().x() << "," << top->geometry().y();
            ++seen;
        }
    }
    EXPECT_GE(seen, 11);
    delete openWindowIntro();
}

namespace {

// What a window hides of another where their frames meet: frames that only
// share a border strip (a window beside another) hide nothing.
bool hides(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    return both.width() > 6 && both.height() > 6;
}

// The main window's parts no window may cover: its title bar and menu bar,
// and the time slider, its read-out and the scroll bar while they show.
std::vector<std::pair<const char*, QRect>> mainControls(forms::Window1* main)
{
    const QRect frame = main->frameGeometry();
    const int menuBottom =
        main->geometry().y() + main->menuBar()->mapTo(main, QPoint(0, main->menuBar()->height())).y();
    std::vector<std::pair<const char*, QRect>> parts{
        {"the title and menu bars", QRect(frame.x(), frame.y(), frame.width(), menuBottom - frame.y())}};
    for (const auto& [part, control] : {std::pair<const char*, QWidget*>{"the time slider", main->Slider1},
                                        std::pair<const char*, QWidget*>{"the slider's read-out", main->Label1},
                                        std::pair<const char*, QWidget*>{"the scroll bar", main->ScrollBar1}})
        if (control->isVisible())
            parts.emplace_back(part, QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
    return parts;
}

// A window's title bar on screen.
QRect titleBar(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    return {frame.x(), frame.y(), frame.width(), w->geometry().y() - frame.y()};
}

// A place in room for a frame of that size that hides none of `taken`,
// looked for pixel by pixel (two at a time); none where there is none.
std::optional<QPoint> freePlace(const QSize& frame, const std::vector<QRect>& taken, const QRect& room)
{
    for (int y = room.top(); y + frame.height() <= room.bottom() + 1; y += 2)
        for (int x = room.left(); x + frame.width() <= room.right() + 1; x += 2) {
            const QRect at(QPoint(x, y), frame);
            if (std::none_of(taken.begin(), taken.end(), [&at](const QRect& t) { return hides(at, t); }))
                return at.topLeft();
        }
    return std::nullopt;
}

// The fields and buttons of a window in sight on screen: those a user types
// into and its Apply and Close buttons, which are hidden last, and the
// others.
struct Controls {
    std::vector<QRect> vital, other;
};
Controls fieldsAndButtons(const QWidget* w)
{
    Controls found;
    const QRect client = w->geometry();
    for (const QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible())
            continue;
        const auto* field = qobject_cast<const QLineEdit*>(c);
        const auto* push = qobject_cast<const QPushButton*>(c);
        const bool vital = (field != nullptr && !field->isReadOnly()) ||
                           (push != nullptr && (push->isDefault() || push->text() == QLatin1String("Close") ||
                                                push->text() == QLatin1String("Apply")));
        const bool other = field != nullptr || qobject_cast<const QAbstractButton*>(c) != nullptr ||
                           qobject_cast<const QComboBox*>(c) != nullptr ||
                           qobject_cast<const QAbstractSpinBox*>(c) != nullptr ||
                           qobject_cast<const QTextEdit*>(c) != nullptr;
        // Only what lies in sight: a window cut shorter scrolls the rest.
        const QRect at = QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).intersected(client);
        if ((vital || other) && !at.isEmpty())
            (vital ? found.vital : found.other).push_back(at);
    }
    return found;
}

// The windows as the X display stacks them, bottom first: each by the
// window the manager framed it in, among the display's top windows.
std::vector<QWidget*> stackedOnDisplay(std::vector<QWidget*> windows)
{
#ifdef VELMO_TEST_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr)
        return windows;
    xcb_window_t root = 0;
    const auto frameOf = [c, &root](xcb_window_t w) {
        for (;;) {
            xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            if (r == nullptr)
                return w;
            root = r->root;
            const xcb_window_t parent = r->parent;
            std::free(r);
            if (parent == root || parent == XCB_NONE)
                return w;
            w = parent;
        }
    };
    std::vector<std::pair<xcb_window_t, QWidget*>> framed;
    for (QWidget* w : windows)
        framed.emplace_back(frameOf(static_cast<xcb_window_t>(w->winId())), w);
    xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (r == nullptr)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(r);
    const std::vector<xcb_window_t> stack(children, children + xcb_query_tree_children_length(r));
    std::free(r);
    const auto depth = [&stack](xcb_window_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
    std::stable_sort(framed.begin(), framed.end(),
                     [&depth](const auto& a, const auto& b) { return depth(a.first) < depth(b.first); });
    for (std::size_t i = 0; i < framed.size(); ++i)
        windows[i] = framed[i].second;
#endif
    return windows;
}

// Once the program has placed every window and the manager shows them
// there, unchanged for a while: what a user sees when things stop moving.
void waitTillSettled(QWidget* main)
{
    static_cast<void>(QTest::qWaitFor([] { return placement::settled(); }, 10000));
    const auto frames = [main] {
        std::vector<QRect> all{main->frameGeometry()};
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                all.push_back(top->frameGeometry());
        return all;
    };
    std::vector<QRect> seen = frames();
    for (int still = 0, tries = 0; still < 4 && tries < 50; ++tries) {
        QTest::qWait(50);
        const std::vector<QRect> now = frames();
        still = now == seen && placement::settled() ? still + 1 : 0;
        seen = now;
    }
}

// The pointer rests on the main window's menu bar, at its left end, where
// no window goes and which stays in place as the main window is sized: a manager that gives the focus to the window
// under the pointer (twm) keeps it with the main window while windows move.
void restOnMainMenuBar(forms::Window1* main)
{
    const QMenuBar* bar = main->menuBar();
    QCursor::setPos(bar->mapToGlobal(QPoint(2, bar->height() / 2)));
    QTest::qWait(50);
}

// A window made the active one with the pointer left where it rests: a
// manager that gives the focus to the window under the pointer (twm) keeps
// it there until the pointer crosses into another window.
bool activateWherePointerRests(QWidget* window)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        window->raise();
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 3000))
            return true;
    }
    return false;
}

// The left button pressed at `from` on the X display, the pointer moved
// by `by` in steps, the button released: a drag as the hand makes it, which
// the window manager sees (by the X server's test extension).
bool dragOnDisplay(QPoint from, QPoint by)
{
#ifdef VELMO_TEST_XCB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // The manager grabs the server while it moves a window: the hand's
    // input goes on through the grab.
    xcb_test_grab_control(c, 1);
    const auto input = [c, root](std::uint8_t type, std::uint8_t detail, QPoint at) {
        xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, static_cast<std::int16_t>(at.x()),
                            static_cast<std::int16_t>(at.y()), 0);
        xcb_flush(c);
        QTest::qWait(40);
    };
    input(XCB_MOTION_NOTIFY, 0, from);
    input(XCB_BUTTON_PRESS, 1, from);
    for (int k = 1; k <= 10; ++k)
        input(XCB_MOTION_NOTIFY, 0, from + by * k / 10);
    input(XCB_BUTTON_RELEASE, 1, from + by);
    xcb_test_grab_control(c, 0);
    return true;
#else
    static_cast<void>(from);
    static_cast<void>(by);
    return false;
#endif
}

// The frames of the windows shown but the main window, by window.
std::vector<std::pair<QWidget*, QRect>> satelliteFrames(const QWidget* main)
{
    std::vector<std::pair<QWidget*, QRect>> frames;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
            frames.emplace_back(top, top->frameGeometry());
    return frames;
}

// Why a session under a window manager cannot run here (empty: it can):
// it needs an X display, libxcb to read the stack and move the pointer, and
// twm, which `manager` starts.
std::string whyNoManagedDisplay(FramingManager& manager)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return "needs an X display";
#ifndef VELMO_TEST_XCB
    return "needs libxcb to read how the display stacks the windows";
#endif
    if (!manager.start())
        return "no window manager (twm) to frame the windows";
    return {};
}

} // namespace

void KeysTest::startAsAUserDoes()
{
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    closeAll();
    // Where a manager might put a window it is left to place: the bottom
    // right, clear of the introduction.
    main->move(room.center());
    main->hide();
    App::Opening(); // as at start: start values, the main window fitted and placed, the introduction
    forms::WindowIntro* intro = openWindowIntro();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(activate(intro));
    press(intro, QKeyCombination(Qt::Key_Return));
    ASSERT_TRUE(QTest::qWaitFor([this] { return main->isVisible(); }, 3000));
    ASSERT_TRUE(framed(main));
    waitTillSettled(main);
    EXPECT_EQ(main->frameGeometry().topLeft(), room.topLeft()) << "the program places its main window";
    // Every command starts unchecked, so that each choice opens its window.
    for (QAction* a : main->menuBar()->findChildren<QAction*>())
        a->setChecked(false);
}

namespace {

// What a stack of windows (bottom first) shows amiss, each window judged
// against the main window's parts and the windows under it: it runs off the
// display; it covers a part; it covers the title bar of one under it or
// hides one of its fields typed into, its Apply or Close button.
// `raised`: a window the user brought to the front over the others, which
// no window moves for: only the main window's parts and the display judge it.
std::vector<std::string> judgeStack(forms::Window1* main, const std::vector<QWidget*>& stack, const QRect& room,
                                    const QWidget* raised = nullptr)
{
    std::vector<std::string> problems;
    for (auto w = stack.begin(); w != stack.end(); ++w) {
        const std::string title = (*w)->windowTitle().toStdString();
        const QRect frame = (*w)->frameGeometry();
        if (!room.contains(frame.topLeft()) || !room.contains((*w)->geometry()))
            problems.push_back(title + " runs off the display: " + std::to_string(frame.x()) + "," +
                               std::to_string(frame.y()) + " " + std::to_string(frame.width()) + "x" +
                               std::to_string(frame.height()));
        for (const auto& [part, rect] : mainControls(main))
            if (hides(frame, rect))
                problems.push_back(title + " covers " + part);
        for (auto other = stack.begin(); other != w && *w != raised; ++other) {
            const std::string otherTitle = (*other)->windowTitle().toStdString();
            if (hides(frame, titleBar(*other)))
                problems.push_back(title + " covers the title bar of " + otherTitle);
            const std::vector<QRect> vital = fieldsAndButtons(*other).vital;
            const auto hidden =
                std::count_if(vital.begin(), vital.end(), [&frame](const QRect& c) { return hides(frame, c); });
            if (hidden > 0)
                problems.push_back(title + " hides " + std::to_string(hidden) +
                                   " fields typed into, Apply and Close buttons of " + otherTitle);
        }
    }
    return problems;
}

} // namespace

void KeysTest::startManagedWithTheSliderAnd(FramingManager& manager, const char* option)
{
    if (const std::string why = whyNoManagedDisplay(manager); !why.empty())
        GTEST_SKIP() << why;
    startAsAUserDoes();
    if (HasFatalFailure())
        return;
    main->item("CyclicVoltammetry")->trigger();
    WindowCyclic().BevelButtonExample[1]->click();
    WindowCyclic().RadioButton2[2]->click();
    main->item(option)->trigger();
}

// A session on a small display, as a user meets it under a window manager:
// the program started as it starts (the main window fitted to the display
// and placed at the top left of its room, the introduction answered with
// Return), then the windows a user opens together, and window sizes chosen
// in Settings, with the time slider shown. Judged on the frames the window
// manager reports, the windows as it stacks them: the main window's frame
// lies on the display; no window covers the main window's title bar, menu
// bar, time slider or its read-out, nor the title bar of a window under
// it, also after the main window changed size; a window covers the face of
// one under it only where the display has no room elsewhere for it, and
// then hides no more of their fields and buttons than the best place would
// (found by a search over the whole display), those typed into and Apply
// and Close last; every frame lies on the display, a window too tall for the
// free room cut shorter with its face scrolling.
// Runs at 800 x 600, 1024 x 768, 1366 x 768 and 1920 x 1080
// (app_x11_800x600, app_x11_1024x768, app_x11_1366x768, app_x11_1920x1080)
// and on the large display of the X11 pass. VELMO_X11_PICTURES names a folder for a picture of each session.
TEST_F(KeysTest, WindowsOpenClearOfTheMenusAndOfEachOther)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
#ifndef VELMO_TEST_XCB
    GTEST_SKIP() << "needs libxcb to read how the display stacks the windows";
#endif
    FakeNet net;
    FramingManager manager;
    if (!manager.start())
        GTEST_SKIP() << "no window manager (twm) to frame the windows";
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    startAsAUserDoes();
    if (HasFatalFailure())
        return;
    if (room.width() < 1424) {
        EXPECT_EQ(main->width(), room.width() - 400) << "fitted to the display";
    }
    const QSize started = main->size();

    struct Session {
        const char* what;
        std::vector<std::function<void()>> steps;
        std::function<void()> check = [] {}; // what else the session must show
        bool raisedLast = false;             // its last step brings a window to the front
    };
    const auto choose = [this](const char* name) { return [this, name] { main->item(name)->trigger(); }; };
    // A window size chosen in the Settings window, as a user picks it.
    const auto size = [](int row) { return [row] { WindowPreferences().PopupMenu1->setCurrentIndex(row); }; };
    const auto closeSettings = [] { WindowPreferences().PushButton1->click(); };
    const auto voltammetry = std::vector<std::function<void()>>{
        choose("CyclicVoltammetry"), [] { WindowCyclic().BevelButtonExample[1]->click(); },
        [] { WindowCyclic().RadioButton2[2]->click(); }}; // example 2, C(x): the time slider shows
    const auto then = [](std::vector<std::function<void()>> first, std::vector<std::function<void()>> more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    // The largest preset of the display's width, one larger than it, and
    // the one of the display's own size (fitted to it with the frame).
    const int larger = room.width() >= 1366 ? 5 : 1;   // 1280x720, 800x600
    const int tooLarge = room.width() >= 1920 ? 6 : 3; // 1920x1080, 1200x800
    const int displaySize = room.width() >= 1366 ? 6 : room.width() >= 1024 ? 2 : 1;
    const bool small = room.width() < 1024;
    // The size chosen was cut to the display: Settings says so, and says it
    // again when opened anew.
    const auto saysFitted = [this](int row) {
        return [this, row] {
            const WindowPreferencesDialog& w = WindowPreferences();
            EXPECT_EQ(w.PopupMenu1->currentIndex(), row) << "the size chosen";
            EXPECT_TRUE(w.LabelFitted->isVisible());
            EXPECT_EQ(w.LabelFitted->text(), QStringLiteral("fitted to the display: canvas %1 x %2")
                                                 .arg(main->Canvas1->width())
                                                 .arg(main->Canvas1->height()));
        };
    };
    // A window cut shorter than its face scrolls the rest into sight.
    const auto scrollsWhereCut = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<SatelliteWindow*>(top); w != nullptr && w->isVisible() && w->isCut()) {
                SCOPED_TRACE(w->windowTitle().toStdString());
                ASSERT_NE(w->faceScrollBar(), nullptr);
                EXPECT_TRUE(w->faceScrollBar()->isVisible());
                EXPECT_EQ(w->faceScrollBar()->maximum(), w->faceSize().height() - w->height());
            }
    };
    // The window the user works in: the one opened or activated last.
    QPointer<QWidget> user;
    const Session sessions[] = {
        {"E vs pH", {choose("Pourbaix")}},
        {"reduction", {choose("LogConcE")}},
        {"voltammetry and its data",
         then(voltammetry, {[] { WindowCyclic().PushButton7->click(); },     // the data window
                            [&user] { activate(user = &WindowCyclic()); }}), // the parameters raised again
         [] {}, true},
        {"activity corrections with base saturation", {choose("OptionDavies"), choose("OptionBaseSaturation")}},
        {"acid with activity corrections", {choose("TitrateAcid"), choose("OptionDavies")}},
        {"acid with activity corrections and base saturation",
         {choose("TitrateAcid"), choose("OptionDavies"), choose("OptionBaseSaturation")}},
        {"acid with title and settings", {choose("TitrateAcid"), choose("OptionTitle"), choose("OptionPreferences")}},
        {"acid with help", {choose("LogConcKa"), [] { WindowKa().BevelButtonHelp->click(); }}},
        {"Frost with its help", {choose("Frost"), [] { WindowE().BevelButtonHelp->click(); }}},
        {"reduction with its help", {choose("LogConcE"), [] { WindowE().BevelButtonHelp->click(); }}},
        {"update", {choose("OptionCheckforupdates")}},
        {"voltammetry, then a larger window", then(voltammetry, {choose("OptionPreferences"), size(larger)})},
        {"voltammetry, then a smaller and a larger window",
         then(voltammetry, {choose("OptionPreferences"), size(0), size(larger)})},
        {"voltammetry, then a window larger than the display",
         then(voltammetry, {choose("OptionPreferences"), size(tooLarge)})},
        // The read-out band grows with the font under Settings, the window
        // the user works in: Settings leaves it.
        {"voltammetry, Settings, title and help, then a larger font",
         then(voltammetry,
              {choose("OptionPreferences"), choose("OptionTitle"), [] { WindowCyclic().BevelButtonHelp->click(); },
               [&user] { activateWherePointerRests(user = &WindowPreferences()); },
               [] { WindowPreferences().RadioButton2[4]->click(); }})},
        // The slider shows after the size change; on a small display with
        // Settings open again before.
        {"a window the size of the display, then voltammetry",
         {choose("OptionPreferences"), size(displaySize), closeSettings, choose("CyclicVoltammetry"),
          [] { WindowCyclic().BevelButtonExample[1]->click(); },
          small ? choose("OptionPreferences") : std::function<void()>([] {}),
          [] { WindowCyclic().RadioButton2[2]->click(); }}},
        {"a window larger than the display",
         {choose("LogConcKa"), choose("OptionPreferences"), size(tooLarge), closeSettings, choose("OptionPreferences")},
         saysFitted(tooLarge)},
        // Six windows, more than every stacking order is tried for.
        {"pH titration with five option windows and help",
         {choose("TitrateAcid"), choose("OptionDavies"), choose("OptionBaseSaturation"), choose("OptionTitle"),
          choose("OptionPreferences"), [] { WindowKa().BevelButtonHelp->click(); },
          [&user] { activateWherePointerRests(user = &WindowPreferences()); }, size(0), size(1)}},
        {"master ion", {choose("LogConc")}, scrollsWhereCut},
        {"master ion after a window the size of the display",
         {choose("OptionPreferences"), size(displaySize), closeSettings, choose("LogConc"),
          [] { WindowK().EditField6->setText(QStringLiteral("H2O")); }}, // a constant species: wider
         scrollsWhereCut},
    };
    const QString pictures = qEnvironmentVariable("VELMO_X11_PICTURES");
    int number = 0;
    for (const Session& session : sessions) {
        SCOPED_TRACE(session.what);
        closeAll();
        // Every command starts unchecked, so that each choice opens its window.
        for (QAction* a : main->menuBar()->findChildren<QAction*>())
            a->setChecked(false);
        const QMargins margins = main->windowHandle()->frameMargins();
        main->setGeometry(QRect(room.topLeft() + QPoint(margins.left(), margins.top()), started));
        static_cast<void>(
            QTest::qWaitFor([this, &room] { return main->frameGeometry().topLeft() == room.topLeft(); }, 3000));
        restOnMainMenuBar(main);
        // The windows in the order they opened.
        std::vector<QPointer<QWidget>> shown;
        for (const auto& step : session.steps) {
            step();
            QTest::qWait(100);
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != main && top->isVisible() && top->windowType() != Qt::ToolTip &&
                    top->windowType() != Qt::Popup && std::find(shown.begin(), shown.end(), top) == shown.end()) {
                    shown.push_back(top);
                    user = top;
                }
        }
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [](const QPointer<QWidget>& w) { return w.isNull() || !w->isVisible(); }),
                    shown.end());
        ASSERT_FALSE(shown.empty());
        for (QWidget* w : shown) {
            ASSERT_TRUE(framed(w)) << w->windowTitle().toStdString();
        }
        waitTillSettled(main);
        if (!pictures.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                QStringLiteral("%1/%2x%3-%4.png").arg(pictures).arg(room.width()).arg(room.height()).arg(++number));
        session.check();
        const QRect mainFrame = main->frameGeometry();
        EXPECT_TRUE(room.contains(mainFrame))
            << "the main window's frame runs off the display: " << mainFrame.x() << "," << mainFrame.y() << " "
            << mainFrame.width() << "x" << mainFrame.height();
        const std::vector<QWidget*> stacked = stackedOnDisplay({shown.begin(), shown.end()});
        // The window the user works in (the one activated or opened last)
        // is on top, unless on top it would cover a title bar or hide a
        // field or button of another window.
        for (const std::string& problem : judgeStack(main, stacked, room, session.raisedLast ? user.data() : nullptr))
            ADD_FAILURE() << problem;
        if (const auto at = std::find(stacked.begin(), stacked.end(), user.data()); at != stacked.end()) {
            std::vector<QWidget*> onTop = stacked;
            std::rotate(onTop.begin() + (at - stacked.begin()), onTop.begin() + (at - stacked.begin()) + 1,
                        onTop.end());
            if (stacked.back() != *at) {
                EXPECT_FALSE(judgeStack(main, onTop, room).empty())
                    << (*at)->windowTitle().toStdString() << " is not on top, where it hides nothing";
            }
        }
    }
    closeAll();
    main->resize(1024, 768);
}

// With Settings open beside the voltammetry window, the time slider stepped
// from the keyboard, a step every 100 ms (each new moment a new read-out
// text, of another width): no window moves, as the window manager reports
// their frames after every step and once all has settled.
TEST_F(KeysTest, WindowsHoldStillWhileTheTimeSliderSteps)
{
    FakeNet net;
    FramingManager manager;
    startManagedWithTheSliderAnd(manager, "OptionPreferences");
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(framed(&WindowPreferences()));
    waitTillSettled(main);
    QSlider* slider = main->Slider1;
    ASSERT_TRUE(slider->isVisible());
    ASSERT_TRUE(focusOn(slider));
    waitTillSettled(main);
    const auto before = satelliteFrames(main);
    ASSERT_EQ(before.size(), 2U);
    const int first = slider->value();
    const int steps = std::min(25, (slider->maximum() - first) / slider->singleStep());
    ASSERT_GE(steps, 10);
    QStringList texts;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(k);
        press(main, QKeyCombination(Qt::Key_Right));
        QTest::qWait(100);
        texts << main->Label1->text();
        for (const auto& [w, frame] : before) {
            const QRect now = w->frameGeometry();
            EXPECT_EQ(now, frame) << w->windowTitle().toStdString() << " moved from " << frame.x() << "," << frame.y()
                                  << " to " << now.x() << "," << now.y();
        }
    }
    EXPECT_EQ(slider->value(), first + steps * slider->singleStep()) << "every step reached the slider";
    texts.removeDuplicates();
    EXPECT_GE(texts.size(), steps) << "each step a new read-out";
    waitTillSettled(main);
    EXPECT_EQ(satelliteFrames(main), before);
    // The read-out's band, kept clear of the windows, holds every text.
    const QLabel* readout = main->Label1;
    for (const QString& text : texts)
        EXPECT_LE(readout->fontMetrics().horizontalAdvance(text), readout->contentsRect().width())
            << text.toStdString();
}

// Voltammetry with its slider, and the title window, which the user drags
// by its title bar onto bare canvas where there is room for it; then the
// user drags the main window by its title bar by (+60, +40). Once that drag
// has ended, no window covers the main window's title bar, menu bar, slider
// or read-out, and the title window, where it covers none of them nor the
// other window, stays where the user put it.
TEST_F(KeysTest, WindowsLeaveTheMainWindowDraggedUnderThem)
{
    FakeNet net;
    FramingManager manager;
    startManagedWithTheSliderAnd(manager, "OptionTitle");
    if (IsSkipped() || HasFatalFailure())
        return;
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    waitTillSettled(main);
    QWidget* title = nullptr;
    for (const auto& [w, frame] : satelliteFrames(main))
        if (w != &WindowCyclic())
            title = w;
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(framed(title));
    // Bare canvas: inside the main window's canvas on the display, clear of
    // its parts and of the voltammetry window by more than the main
    // window's move, so that it stays clear after it.
    std::vector<QRect> taken{WindowCyclic().frameGeometry().adjusted(-70, -50, 70, 50)};
    for (const auto& [part, rect] : mainControls(main))
        taken.push_back(rect.adjusted(-70, -50, 70, 50));
    const QRect canvas = QRect(main->Canvas1->mapToGlobal(QPoint(0, 0)), main->Canvas1->size()).intersected(room);
    const std::optional<QPoint> bare = freePlace(title->frameGeometry().size(), taken, canvas);
    if (bare) {
        const QPoint by = *bare - title->frameGeometry().topLeft();
        ASSERT_TRUE(dragOnDisplay(titleBar(title).center(), by));
        ASSERT_TRUE(QTest::qWaitFor([title, &bare] { return title->frameGeometry().topLeft() == *bare; }, 5000));
        waitTillSettled(main);
    }
    const auto before = satelliteFrames(main);
    ASSERT_EQ(before.size(), 2U);
    const QRect from = main->frameGeometry();
    const QPoint by(60, 40);
    ASSERT_TRUE(dragOnDisplay(titleBar(main).center(), by));
    ASSERT_TRUE(
        QTest::qWaitFor([this, &from, &by] { return main->frameGeometry().topLeft() == from.topLeft() + by; }, 5000))
        << "the drag moved the main window to " << main->frameGeometry().x() << "," << main->frameGeometry().y();
    waitTillSettled(main);
    const QString pictures = qEnvironmentVariable("VELMO_X11_PICTURES");
    if (!pictures.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral("%1/%2x%3-dragged.png").arg(pictures).arg(room.width()).arg(room.height()));
    for (const auto& [w, frame] : satelliteFrames(main))
        for (const auto& [part, rect] : mainControls(main))
            EXPECT_FALSE(hides(frame, rect)) << w->windowTitle().toStdString() << " covers " << part;
    if (bare) {
        const QRect frame = title->frameGeometry();
        bool coversNothing = !hides(frame, WindowCyclic().frameGeometry());
        for (const auto& [part, rect] : mainControls(main))
            coversNothing = coversNothing && !hides(frame, rect);
        EXPECT_TRUE(coversNothing);
        EXPECT_EQ(frame.topLeft(), *bare) << "the title window left the place the user put it in";
    }
}

// Voltammetry with its slider and Settings; in Settings, the window the user
// works in, a main window larger than the display chosen with the keyboard.
// The windows are placed again, and Settings stays on top of them all,
// with all its fields and buttons on the display; where it covers none of
// the main window's bars and slider, where it was, with the focus still on
// its size menu.
TEST_F(KeysTest, WindowsPlacedAgainLeaveTheActiveOneOnTop)
{
    FakeNet net;
    FramingManager manager;
    startManagedWithTheSliderAnd(manager, "OptionPreferences");
    if (IsSkipped() || HasFatalFailure())
        return;
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    WindowPreferencesDialog& settings = WindowPreferences();
    ASSERT_TRUE(framed(&settings));
    waitTillSettled(main);
    QComboBox* sizes = settings.PopupMenu1;
    // The pointer over Settings' title bar, as the user's hand is there.
    QCursor::setPos(titleBar(&settings).center());
    ASSERT_TRUE(activateWherePointerRests(&settings));
    sizes->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([sizes] { return QApplication::focusWidget() == sizes; }, 3000));
    waitTillSettled(main);
    const QRect was = settings.frameGeometry();
    // 1200 x 800, the size past the display's: chosen in the menu's list,
    // opened and stepped through from the keyboard.
    const int wanted = sizes->findText(QStringLiteral("1200x800"), Qt::MatchStartsWith);
    ASSERT_GE(wanted, 0);
    ASSERT_NE(sizes->currentIndex(), wanted);
    press(&settings, QKeyCombination(Qt::AltModifier, Qt::Key_Down));
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    QWidget* list = QApplication::activePopupWidget();
    for (int at = sizes->currentIndex(); at != wanted; at += at < wanted ? 1 : -1)
        press(list, QKeyCombination(at < wanted ? Qt::Key_Down : Qt::Key_Up));
    press(list, QKeyCombination(Qt::Key_Return));
    ASSERT_TRUE(QTest::qWaitFor([sizes, wanted] { return sizes->currentIndex() == wanted; }, 3000));
    waitTillSettled(main);
    const QString pictures = qEnvironmentVariable("VELMO_X11_PICTURES");
    if (!pictures.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(
            QStringLiteral("%1/%2x%3-active.png").arg(pictures).arg(room.width()).arg(room.height()));
    std::vector<QWidget*> shown;
    for (const auto& [w, frame] : satelliteFrames(main))
        shown.push_back(w);
    ASSERT_GE(shown.size(), 2U);
    const std::vector<QWidget*> stacked = stackedOnDisplay(shown);
    EXPECT_EQ(stacked.back(), &settings) << stacked.back()->windowTitle().toStdString() << " is over Settings";
    bool coversMain = false;
    for (const auto& [part, rect] : mainControls(main))
        coversMain = coversMain || hides(was, rect);
    // Where it covered none of them, it stays, with the pointer over it and
    // the focus in its size menu; otherwise it moved off them.
    if (!coversMain) {
        EXPECT_EQ(settings.frameGeometry(), was) << "Settings moved";
        EXPECT_EQ(QApplication::activeWindow(), &settings);
        EXPECT_EQ(QApplication::focusWidget(), sizes);
    }
    for (const QRect& c : fieldsAndButtons(&settings).vital)
        EXPECT_TRUE(room.contains(c));
    for (const QRect& c : fieldsAndButtons(&settings).other)
        EXPECT_TRUE(room.contains(c));
    // The other windows go around it where they can: none covers the main
    // window's parts.
    for (QWidget* w : shown)
        for (const auto& [part, rect] : mainControls(main))
            EXPECT_FALSE(hides(w->frameGeometry(), rect)) << w->windowTitle().toStdString() << " covers " << part;
}

// Voltammetry with its slider, the title window and Settings (the window
// the user works in); the main window dragged by its title bar by
// (+60, +40), then back by (-60, -40); and again from (+150, +100) back by
// (-150, -100) to the same place. Each time the windows hide none of each
// other's fields typed into, Apply and Close buttons or title bars, nor the
// main window's bars, slider or read-out; where Settings stands at the same
// place both ways, the other windows stand alike too.
TEST_F(KeysTest, WindowsGetOneLayoutWhenTheMainWindowIsDraggedBack)
{
    FakeNet net;
    FramingManager manager;
    startManagedWithTheSliderAnd(manager, "OptionTitle");
    if (IsSkipped() || HasFatalFailure())
        return;
    main->item("OptionPreferences")->trigger();
    QWidget* settings = &WindowPreferences();
    ASSERT_TRUE(framed(settings));
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    waitTillSettled(main);
    const QPoint home = main->frameGeometry().topLeft();
    const auto dragBy = [this](QPoint by) {
        const QPoint from = main->frameGeometry().topLeft();
        if (!dragOnDisplay(titleBar(main).center(), by))
            return false;
        const bool moved =
            QTest::qWaitFor([this, from, by] { return main->frameGeometry().topLeft() == from + by; }, 5000);
        waitTillSettled(main);
        return moved;
    };
    const auto judged = [this, &room](const char* what) {
        std::vector<QWidget*> shown;
        for (const auto& [w, frame] : satelliteFrames(main))
            shown.push_back(w);
        for (const std::string& problem : judgeStack(main, stackedOnDisplay(shown), room))
            ADD_FAILURE() << what << ": " << problem;
        return satelliteFrames(main);
    };
    ASSERT_TRUE(dragBy({60, 40}));
    static_cast<void>(judged("moved by (+60, +40)"));
    ASSERT_TRUE(dragBy({-60, -40}));
    ASSERT_EQ(main->frameGeometry().topLeft(), home);
    const auto back = judged("back by (-60, -40)");
    const QRect settingsBack = settings->frameGeometry();
    ASSERT_TRUE(dragBy({150, 100}));
    static_cast<void>(judged("moved by (+150, +100)"));
    ASSERT_TRUE(dragBy({-150, -100}));
    ASSERT_EQ(main->frameGeometry().topLeft(), home);
    const auto again = judged("back by (-150, -100)");
    if (settings->frameGeometry() == settingsBack) {
        EXPECT_EQ(again, back) << "the same situation, another layout";
    }
}

// Voltammetry, the title window, Settings and help; in Settings a main
// window larger than the display; then "i(V)" clicked in the parameters
// window, cut shorter where it stands: the parameters window, now the one
// the user works in, stays where it stands at the size it has. Bringing it
// to the front moves no window.
TEST_F(KeysTest, WindowTheUserWorksInStaysWhereItStandsCut)
{
    FakeNet net;
    FramingManager manager;
    startManagedWithTheSliderAnd(manager, "OptionTitle");
    if (IsSkipped() || HasFatalFailure())
        return;
    main->item("OptionPreferences")->trigger();
    WindowCyclic().BevelButtonHelp->click();
    ASSERT_TRUE(activateWherePointerRests(&WindowPreferences()));
    waitTillSettled(main);
    QComboBox* sizes = WindowPreferences().PopupMenu1;
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("1200x800"), Qt::MatchStartsWith));
    waitTillSettled(main);
    WindowCyclicDialog& parameters = WindowCyclic();
    // The pointer over its title bar, as the user's hand is there.
    QCursor::setPos(titleBar(&parameters).center());
    const auto before = satelliteFrames(main);
    ASSERT_TRUE(activateWherePointerRests(&parameters));
    waitTillSettled(main);
    for (const auto& [w, frame] : before)
        EXPECT_EQ(w->frameGeometry(), frame) << w->windowTitle().toStdString() << " moved as the user brought the "
                                             << "parameters window to the front";
    const QRect was = parameters.frameGeometry();
    const bool cut = parameters.isCut();
    parameters.RadioButton2[0]->click(); // i(V): the time slider goes
    waitTillSettled(main);
    bool coversMain = false;
    for (const auto& [part, rect] : mainControls(main))
        coversMain = coversMain || hides(was, rect);
    if (!coversMain) {
        EXPECT_EQ(parameters.frameGeometry(), was) << "the parameters window moved";
        EXPECT_EQ(parameters.isCut(), cut);
    }
    const QRect room = QGuiApplication::screens().first()->availableGeometry();
    std::vector<QWidget*> shown;
    for (const auto& [w, frame] : satelliteFrames(main))
        shown.push_back(w);
    for (const std::string& problem : judgeStack(main, stackedOnDisplay(shown), room))
        ADD_FAILURE() << problem;
}

// The area's second run is on X11: the platform is the one asked for, and
// there a field has Ctrl+E, Ctrl+U, Ctrl+D and Ctrl+K, so the tests above
// cover those keys.
TEST(KeysPlatform, RunsWhereItWasAskedTo)
{
    const QString wanted = qEnvironmentVariable("VELMO_TEST_PLATFORM");
    if (wanted.isEmpty())
        GTEST_SKIP() << "no platform asked for";
    ASSERT_EQ(QGuiApplication::platformName(), wanted);
    if (wanted == QLatin1String("xcb")) {
        for (Qt::Key key : {Qt::Key_E, Qt::Key_U, Qt::Key_D, Qt::Key_K})
            EXPECT_TRUE(editsAField(ctrl(key))) << QKeySequence(ctrl(key)).toString().toStdString();
    }
}
