// The parameter window and the data list, driven headless: the table kept
// verbatim, the navigator, the view's controls, the warnings, the examples,
// Clear, and the road from the menu to a keep record.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "model/voltammetry.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/common/placement.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/cyclic/windowedata.h"

using namespace Module1;

namespace {

class CyclicWindowTest : public WindowTest {
  protected:
    WindowCyclicDialog& open()
    {
        closeAll();
        voltammetry::forget();
        itype = 36;
        no = no2 = 1;
        return WindowCyclic();
    }
    static QString warning(WindowCyclicDialog& w) { return w.Label3->isHidden() ? QString() : w.Label3->text(); }
};

TEST_F(CyclicWindowTest, TextsAreStoredVerbatimAndANewSeriesRetrievesEmpty)
{
    WindowCyclicDialog& w = open();
    w.EditField[5]->setText(" 0.01 mol");
    w.EditField[3]->setText("");
    w.RadioButton1[1]->setChecked(true);
    w.PushButton4->click();
    EXPECT_EQ(cyclic(5, 1), " 0.01 mol");
    EXPECT_EQ(cyclic(3, 1), "");
    EXPECT_EQ(cyclic(16, 1), "falling");
    // Series 2 after start-up holds only ".1" as scan rate.
    w.retrieve(2);
    EXPECT_EQ(w.EditField[12]->text(), ".1");
    EXPECT_EQ(w.EditField[2]->text(), "");
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    EXPECT_EQ(name(3), "");
    EXPECT_TRUE(doprocess);
}

// The next control Tab reaches from w.
QWidget* tabAfter(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) != 0 && next->isVisibleTo(w->window()))
            return next;
    return w;
}

TEST_F(CyclicWindowTest, FixedFormTabsThroughTheFieldsAndTheListOpensBelow)
{
    WindowCyclicDialog& w = open();
    EXPECT_EQ(w.size(), QSize(370, 520));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    // Scan rate, initial, upper, lower, then the left column top down.
    const int order[] = {12, 13, 14, 15, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k)
        EXPECT_EQ(tabAfter(w.EditField[order[k]]), w.EditField[order[k + 1]]) << order[k];
    // The list opens under the parameter window, gap 20, inside the display.
    windowgaptop = 20;
    w.move(30, 0);
    w.PushButton7->click();
    const QRect list = WindowEData().frame();
    const QRect form = w.frame();
    const int bottom = QGuiApplication::screens().first()->geometry().bottom() + 1;
    EXPECT_EQ(list.left(), std::max(form.left(), 0));
    EXPECT_EQ(list.top(), std::min(form.top() + form.height() + 20, bottom - list.height()));
}

// The list the user made taller keeps its height when the windows are
// placed again after the main window changed: it is not cut back to the
// height it opened with.
TEST_F(CyclicWindowTest, TheListKeepsTheSizeTheUserGaveIt)
{
    WindowCyclicDialog& w = open();
    w.PushButton7->click();
    WindowEDataDialog& list = WindowEData();
    list.resize(list.width(), list.height() + 150);
    const QSize sized = list.size();
    main->show();
    placement::mainWindowChanged();
    EXPECT_TRUE(QTest::qWaitFor([] { return placement::settled(); }, 5000));
    EXPECT_EQ(list.size(), sized);
    EXPECT_FALSE(list.isCut());
    main->hide();
}

TEST_F(CyclicWindowTest, TheNavigatorShowsWhereItLeads)
{
    WindowCyclicDialog& w = open();
    io = 1;
    no = 3;
    struct Case {
        Integer edited;
        bool previous, next;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, true}, Case{3, true, false}}) {
        no2 = c.edited;
        w.refresh();
        EXPECT_EQ(!w.PushButton2->isHidden(), c.previous) << c.edited;
        EXPECT_EQ(!w.PushButton3->isHidden(), c.next) << c.edited;
        EXPECT_FALSE(w.Label8->isHidden());
        EXPECT_EQ(w.LabelOverlay->text(), QString("Overlay series %1 of 3").arg(c.edited));
        EXPECT_EQ(w.GroupBox6->title(),
                  QString("Select series %1 species to appear in concentration plot").arg(c.edited));
    }
    // Stepping stores the edited series before moving.
    no2 = 2;
    w.EditField[13]->setText("0.25");
    w.PushButton3->click();
    EXPECT_EQ(cyclic(13, 2), "0.25");
    EXPECT_EQ(no2, 3);
    io = 0;
    w.refresh();
    EXPECT_TRUE(w.GroupBox2->isHidden());
    EXPECT_TRUE(w.Label8->isHidden());
    EXPECT_EQ(w.GroupBox6->title(), "Select species to appear in concentration plot");
}

TEST_F(CyclicWindowTest, TheViewChoosesWhichControlsShow)
{
    WindowCyclicDialog& w = open();
    w.PushButton7->click(); // the data list
    ASSERT_TRUE(WindowEDataisopen);
    w.RadioButton2[2]->setChecked(true);
    EXPECT_EQ(icyclic, 2);
    EXPECT_FALSE(WindowEDataisopen) << "the profile view closes the list";
    for (QWidget* c :
         std::initializer_list<QWidget*>{w.Label5, w.GroupBox6, w.RadioButton3[3], main->Slider1, main->Label1})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    EXPECT_TRUE(w.Label11->isHidden());
    EXPECT_TRUE(w.PushButton7->isHidden());
    w.RadioButton2[1]->setChecked(true);
    EXPECT_TRUE(w.GroupBox6->isHidden());
    EXPECT_TRUE(main->Slider1->isHidden());
    EXPECT_FALSE(w.PushButton7->isHidden());
    EXPECT_FALSE(WindowEDataisopen);
    w.CheckBoxIUPAC->setChecked(false);
    EXPECT_EQ(IUPAC, 0);
}

TEST_F(CyclicWindowTest, WarningsFollowTheirRulesInOrder)
{
    WindowCyclicDialog& w = open();
    struct Case {
        const char *scan, *initial, *upper, *lower, *E1, *E2;
        QString expected;
    };
    const QString cr = "\n";
    const Case cases[] = {
        {"", "0", "1", "-1", "", "", "Scan rate is required." + cr + "Try 0.1 volts/sec."},
        {"0.1", "1.5", "1", "2", "", "", "Upper must be more positive than lower volts."},
        {"0.1", "5", "3", "-1", "", "", "Initial cannot be outside" + cr + "upper and lower range."},
        {"0.1", "0", "2", "-1", "", "", ""},
        {"0.1", "0", "2.01", "-1", "", "", "Upper volts is too large" + cr + "for a real solvent."},
        {"0.1", "0", "1", "-2.6", "", "", "Lower volts is too small" + cr + "for a real solvent."},
        {"0.1", "0.35", "1", "-1", "", "0.3", "Initial volts should not be" + cr + "close to a redox potential."},
        {"0.1", "", "1", "0.2", "", "", "Initial cannot be outside" + cr + "upper and lower range."},
        {"0.1", "-0.7", "1", "-1", ".337", "-.255", ""},
    };
    for (const Case& c : cases) {
        w.EditField[12]->setText(c.scan);
        w.EditField[13]->setText(c.initial);
        w.EditField[14]->setText(c.upper);
        w.EditField[15]->setText(c.lower);
        w.EditField[1]->setText(c.E1);
        w.EditField[3]->setText(c.E2);
        w.PushButton4->click();
        EXPECT_EQ(warning(w), c.expected) << c.scan << " " << c.initial << " " << c.upper << " " << c.lower;
    }
}

// A scan rate of 0 or less, or one the simulation cannot hold in 32 bits
// (1e400 overflows, 1e-46 and 1e-300 underflow to 0, 1e-40 is below the
// normal numbers), is refused with the window's warning and leaves no
// voltammogram on the canvas, no rows in the data list and none in the
// keep record; a usable rate draws again and clears the warning.
TEST_F(CyclicWindowTest, RefusedScanRateWarnsAndLeavesTheCanvasBlank)
{
    main->show();
    WindowCyclicDialog& w = open();
    QCoreApplication::processEvents();
    Module1::screen();
    w.BevelButtonExample[0]->click();
    QCoreApplication::processEvents();
    const int drawn = ink(main->Canvas1);
    ASSERT_GT(drawn, 500);
    w.PushButton7->click(); // the data list
    ASSERT_TRUE(WindowEDataisopen);
    const int rows = WindowEData().rows()->rowCount();
    ASSERT_GT(rows, 0);
    const QString required = QStringLiteral("Scan rate is required.\nTry 0.1 volts/sec.");
    QTemporaryDir dir;
    fake.dialogs.savePath = dir.filePath("kept.txt");
    for (const char* rate : {"-0.1", "0", "1e400", "-1e-9", "1e-46", "1e-300", "1e-40"}) {
        SCOPED_TRACE(rate);
        w.EditField[12]->setText(rate);
        w.PushButton4->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(warning(w), required);
        EXPECT_EQ(ink(main->Canvas1), 0) << "no stale or stand-in voltammogram";
        EXPECT_EQ(WindowEData().rows()->rowCount(), 0);
        w.BevelButtonKeep->click();
        QFile file(fake.dialogs.savePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString kept = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(kept.contains(QStringLiteral("Scan rate, V/s = ") + rate));
        EXPECT_FALSE(kept.contains(QStringLiteral("Index1"))) << "no rows of a stand-in sweep";
    }
    w.EditField[12]->setText("0.1");
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(warning(w), QString());
    EXPECT_EQ(ink(main->Canvas1), drawn);
    EXPECT_EQ(WindowEData().rows()->rowCount(), rows);

    // The sweep's duration, 2 (upper - lower) / rate, must be a 32-bit
    // number too: over 4.5 V at 1.2e-38 V/s it is 7.5e38 s, beyond the
    // largest (3.4e38); ten times faster it holds.
    w.EditField[14]->setText("2");
    w.EditField[15]->setText("-2.5");
    w.EditField[13]->setText("0");
    for (auto [rate, refused] : {std::pair{"1.2e-38", true}, {"1.2e-37", false}}) {
        SCOPED_TRACE(rate);
        w.EditField[12]->setText(rate);
        w.PushButton4->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(warning(w), refused ? required : QString());
        EXPECT_EQ(WindowEData().rows()->rowCount() == 0, refused);
    }
}

TEST_F(CyclicWindowTest, ExamplesChooseTheInitialSpeciesByTheAxisConventionAndClearResets)
{
    WindowCyclicDialog& w = open();
    for (auto [iupac, species] : {std::pair{1, 0}, {0, 2}}) {
        w.CheckBoxIUPAC->setChecked(iupac == 1);
        w.BevelButtonExample[0]->click();
        EXPECT_EQ(icxbutton, species) << iupac;
        EXPECT_TRUE(w.RadioButton3[static_cast<std::size_t>(species)]->isChecked());
    }
    EXPECT_EQ(mytitle(6), "V+2 as bulk solution, rising");
    EXPECT_EQ(cyclic(0, 1), "V+2 as bulk solution, rising");
    w.BevelButtonExample[3]->click();
    EXPECT_EQ(cyclic(16, 1), "falling");
    EXPECT_EQ(cyclic(13, 1), "0");
    EXPECT_EQ(warning(w), "");
    w.BevelButtonClear->click();
    EXPECT_EQ(name(3), " ");
    EXPECT_EQ(mytitle(6), "");
    EXPECT_EQ(cyclic(1, 1), "");
    EXPECT_EQ(cyclic(6, 1), "0.0314");
    EXPECT_EQ(cyclic(12, 1), "0.1");
    EXPECT_EQ(cyclic(16, 1), "falling") << "Clear keeps the direction";
    EXPECT_EQ(warning(w), "");
}

TEST_F(CyclicWindowTest, FromTheMenuToAKeepRecord)
{
    main->show();
    ASSERT_EQ(main->item("CyclicVoltammetry")->shortcut(), QKeySequence("Ctrl+8"));
    main->item("CyclicVoltammetry")->trigger();
    ASSERT_TRUE(windowCyclicisopen);
    EXPECT_EQ(itype, 36);
    WindowCyclicDialog& w = WindowCyclic();
    QCoreApplication::processEvents();
    Module1::screen();
    const int before = ink(main->Canvas1);
    w.BevelButtonExample[1]->click();
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_GT(ink(main->Canvas1), before + 500) << "Apply draws the voltammogram";
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());

    // The data list holds the run: a heading, a start row and 400 steps.
    w.PushButton7->click();
    ASSERT_TRUE(WindowEDataisopen);
    EXPECT_EQ(WindowEData().rows()->rowCount(), 402);
    EXPECT_EQ(WindowEData().rows()->index(1, 2).data().toString(), "0.7");

    // The profiles follow the slider: its label names the chosen step.
    w.RadioButton2[2]->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->Slider1->maximum(), 400);
    main->Slider1->setValue(170);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->Label1->text(), "17 seconds, -1 volts");
    EXPECT_EQ(w.RadioButton3[2]->text(), "Initial") << "VO+2 starts above both, IUPAC order";

    // Keep in the current view writes the parameters and the rows.
    w.RadioButton2[0]->setChecked(true);
    QTemporaryDir dir;
    fake.dialogs.savePath = dir.filePath("kept.txt");
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions.last(), "VO+2 as bulk solution, falling_keep.txt");
    QFile file(fake.dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_EQ(lines[0], "VO+2 as bulk solution, falling");
    EXPECT_TRUE(lines.contains("Index1\tSeconds\tApplied volts\tMilliamps"));
    EXPECT_EQ(lines.size(), 20 + 402 + 1 + 1); // the last line feed leaves an empty tail
}

} // namespace
