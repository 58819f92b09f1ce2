// The commands of the menu bar: plot and solve types with their marks,
// definitions, options, closing the dialog windows, Run, Overlay and
// Toggle canvas, and the canvas's own events.
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cmath>

#include "app/inputwindows.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/otherligand.h"
#include "plot/plot.h"
#include "shellfixture.h"
#include "tests/support/typing.h"
#include "windows/acid/windowka.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/fractions/windowalpha.h"
#include "windows/metal/windowkf.h"
#include "windows/pourbaix/windowp.h"
#include "windows/redox/windowe.h"
#include "windows/redox/windowe_examples.h"
#include "windows/redox/windowr.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

struct TypeCase {
    const char* item;
    Integer type;      // dlc(1) = 1, the start value
    Integer typeDistr; // dlc(1) = -1: the odd member of a solve pair
    shell::Dialog window;
};

// Every Plot and Solve item: its plot type and the window it opens.
const TypeCase kTypes[] = {
    {"DistributionKa", 1, 1, shell::Dialog::Ka},
    {"LogConcKa", 2, 2, shell::Dialog::Ka},
    {"TitrateAcid", 3, 3, shell::Dialog::Ka},
    {"TitrateDistributionAcid", 4, 4, shell::Dialog::Ka},
    {"SolveHydrogen", 6, 5, shell::Dialog::Ka},
    {"SolveAlpha", 8, 7, shell::Dialog::Ka},
    {"StackedTitrationpH", 9, 9, shell::Dialog::Ka},
    {"TitrateLogCONCacid", 10, 10, shell::Dialog::Ka},
    {"DistributionKf", 11, 11, shell::Dialog::Kf},
    {"LogConcKf", 12, 12, shell::Dialog::Kf},
    {"TitrateKf", 13, 13, shell::Dialog::Kf},
    {"TitrateDistributionLigand", 14, 14, shell::Dialog::Kf},
    {"SolveLigand", 16, 15, shell::Dialog::Kf},
    {"SolveDelta", 18, 17, shell::Dialog::Kf},
    {"StackedTitrateKf", 19, 19, shell::Dialog::Kf},
    {"Distribution", 21, 21, shell::Dialog::K},
    {"LogConc", 22, 22, shell::Dialog::K},
    {"TitrateKs", 23, 23, shell::Dialog::Ks},
    {"StackedTitrateKs", 24, 24, shell::Dialog::Ks},
    {"SolveMaster", 26, 25, shell::Dialog::K},
    {"SolveSpecies", 28, 27, shell::Dialog::K},
    {"DistributionE", 31, 31, shell::Dialog::E},
    {"LogConcE", 32, 32, shell::Dialog::E},
    {"TitrateE", 33, 33, shell::Dialog::R},
    {"TitrateDistributionVolts", 34, 34, shell::Dialog::R},
    {"Frost", 35, 35, shell::Dialog::E},
    {"CyclicVoltammetry", 36, 36, shell::Dialog::Cyclic},
    {"SolveRho", 38, 37, shell::Dialog::E}, // the window follows the plot style
    {"Pourbaix", 39, 39, shell::Dialog::P},
    {"StackedTitrateE", 40, 40, shell::Dialog::R},
};

const std::pair<const char*, Integer> kPages[] = {
    {"DefinitionLogC", 41},           {"DefinitionAlpha", 42},         {"DefinitionSolvepH", 43},
    {"DefinitionTitration", 44},      {"DefinitionBuffer", 45},        {"DefinitionDelta", 46},
    {"DefinitionRedox", 47},          {"DefinitionEHpH", 48},          {"DefinitionCyclic", 49},
    {"DefinitionBaseSaturation", 50}, {"DefinitionIonicStrength", 51}, {"DefinitionFrost", 52},
    {"DefinitionRozaDraw", 53},       {"DefinitionKfTable", 54},
};

} // namespace

TEST_F(ShellTest, TypeItemsSetTheirPlotTypeAndOneSeries)
{
    for (Integer plotStyle : {1, -1}) {
        for (const TypeCase& c : kTypes) {
            SCOPED_TRACE(c.item);
            dlc(1) = plotStyle;
            no = 5;
            no2 = 3;
            icursor = 1;
            iscale = 1;
            w->ScrollBar1->show();
            choose(c.item);
            EXPECT_EQ(itype, plotStyle == 1 ? c.type : c.typeDistr);
            EXPECT_EQ(no, 1);
            EXPECT_EQ(no2, 1);
            if (c.window == shell::Dialog::None) {
                EXPECT_EQ(icursor, 0); // an opened window may solve and set it
            }
            EXPECT_EQ(iscale, 0);
            EXPECT_TRUE(w->ScrollBar1->isHidden());
            EXPECT_EQ(checkedItems(), QStringList{c.item});
            EXPECT_TRUE(doprocess);
            EXPECT_EQ(shell::runWindowFor(itype), c.window);
        }
        choose(kTypes[std::size(kTypes) - 1].item); // off again
    }
}

TEST_F(ShellTest, ChoosingTheCheckedTypeItemSwitchesTheTypeOff)
{
    // The mark is read as it was before the click: a click on the marked
    // item removes the mark and leaves plot type 0.
    choose("TitrateAcid");
    ASSERT_TRUE(item("TitrateAcid")->isChecked());
    ASSERT_EQ(itype, 3);
    no = 4;
    choose("TitrateAcid");
    EXPECT_FALSE(item("TitrateAcid")->isChecked());
    EXPECT_TRUE(checkedItems().isEmpty());
    EXPECT_EQ(itype, 0);
    EXPECT_EQ(icursor, 0);
    EXPECT_EQ(no, 4); // kept when the type goes off
    choose("TitrateAcid");
    EXPECT_TRUE(item("TitrateAcid")->isChecked());
    EXPECT_EQ(itype, 3);
}

TEST_F(ShellTest, TypeCommandsClearEveryOtherMarkButPreferences)
{
    const char* marked[] = {"DefinitionAlpha", "FileClearCanvas",      "OptionTitle", "OptionIndicatorRange",
                            "OptionDavies",    "OptionBaseSaturation", "SolveRho",    "OptionPreferences"};
    for (const char* name : marked)
        item(name)->setChecked(true);
    choose("LogConcKf");
    // Preferences keeps its mark through clearmenucheck; closewindows takes
    // it only when the settings window is open.
    EXPECT_EQ(checkedItems(), (QStringList{"LogConcKf", "OptionPreferences"}));
}

TEST_F(ShellTest, DefinitionItemsShowTheirPageAndKeepTheSeries)
{
    for (const auto& [name, page] : kPages) {
        SCOPED_TRACE(name);
        no = 3;
        no2 = 2;
        icursor = 1;
        w->ScrollBar1->setValue(50);
        windowMessageisopen = true; // closed by the command
        choose(name);
        EXPECT_EQ(itype, page);
        EXPECT_EQ(w->ScrollBar1->value(), 0);
        EXPECT_EQ(checkedItems(), QStringList{name});
        EXPECT_FALSE(windowMessageisopen);
        EXPECT_EQ(no, 3);
        EXPECT_EQ(no2, 2);
        EXPECT_EQ(icursor, 1);
    }
    w->ScrollBar1->setValue(30);
    choose("DefinitionKfTable");
    EXPECT_EQ(itype, 0);
    EXPECT_TRUE(checkedItems().isEmpty());
    EXPECT_EQ(w->ScrollBar1->value(), 30);
}

TEST_F(ShellTest, ClosewindowsClosesByFlagAndTakesTheFourMarks)
{
    FakeLog& log = fake.log;
    Boolean* flags[] = {&windowKaisopen,
                        &windowKfisopen,
                        &windowAlphaisopen,
                        &windowBufferKfisopen,
                        &windowBaseSaturationisopen,
                        &windowKisopen,
                        &windowTitleisopen,
                        &windowIndicatorisopen,
                        &windowDaviesisopen,
                        &windowFractionisopen,
                        &windowKsisopen,
                        &windowEisopen,
                        &windowRisopen,
                        &windowCyclicisopen,
                        &WindowEDataisopen,
                        &windowPisopen,
                        &windowPreferencesisopen,
                        &windowColorisopen};
    // Every window is opened for real.
    itype = 11;
    no = no2 = 1;
    using D = shell::Dialog;
    for (D d : {D::Kf, D::Alpha, D::BufferKf, D::Ka, D::BaseSaturation, D::K, D::Title, D::Indicator, D::Davies,
                D::Fraction, D::Ks, D::E, D::R, D::Cyclic, D::EData, D::P, D::Preferences, D::Color})
        shell::showDialog(d);
    for (Boolean* f : flags)
        *f = true;
    windowMessageisopen = true;
    for (const char* name : {"OptionBaseSaturation", "OptionIndicatorRange", "OptionDavies", "OptionPreferences",
                             "OptionTitle", "TitrateAcid"})
        item(name)->setChecked(true);
    track = true;
    doprocess = false;
    closewindows();
    track = false;
    for (Boolean* f : flags)
        EXPECT_FALSE(*f);
    EXPECT_TRUE(windowMessageisopen); // the help window is not its to close
    EXPECT_TRUE(doprocess);
    // The type mark stays; the title window takes its own mark as it closes.
    EXPECT_EQ(checkedItems(), (QStringList{"TitrateAcid"}));
    EXPECT_EQ(log.lines, QStringList{"Tracking on: Module1.closewindows"});

    // A mark whose window is not open stays (the indicator left on).
    item("OptionIndicatorRange")->setChecked(true);
    closewindows();
    EXPECT_TRUE(item("OptionIndicatorRange")->isChecked());
}

TEST_F(ShellTest, CloseDialogWindowsAndAboutKeepTheTypeMark)
{
    choose("SolveHydrogen");
    windowMessageisopen = true;
    windowKaisopen = true;
    choose("FileClose");
    EXPECT_FALSE(windowMessageisopen);
    EXPECT_FALSE(windowKaisopen);
    EXPECT_EQ(checkedItems(), QStringList{"SolveHydrogen"});

    windowMessageisopen = true;
    windowKaisopen = true;
    choose("Aboutthisprogram");
    EXPECT_FALSE(windowKaisopen);
    EXPECT_TRUE(windowMessageisopen); // About leaves the help window open
    EXPECT_EQ(checkedItems(), QStringList{"SolveHydrogen"});
    ASSERT_NE(openWindowIntro(), nullptr);
    EXPECT_TRUE(openWindowIntro()->isVisible());
}

TEST_F(ShellTest, OptionItemsToggleTheirMarkAndLeaveThePlot)
{
    choose("TitrateAcid");
    for (const char* name : {"OptionTitle", "OptionDavies", "OptionBaseSaturation", "OptionPreferences"}) {
        SCOPED_TRACE(name);
        choose(name);
        EXPECT_TRUE(item(name)->isChecked());
        choose(name);
        EXPECT_FALSE(item(name)->isChecked());
        EXPECT_EQ(itype, 3);
        EXPECT_TRUE(item("TitrateAcid")->isChecked());
    }
}

TEST_F(ShellTest, IndicatorItemMovesBetweenOffAndOn)
{
    choose("TitrateAcid");
    track = true;
    choose("OptionIndicatorRange"); // Off -> On
    EXPECT_TRUE(item("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(ind, 1);
    choose("OptionIndicatorRange"); // On -> Off
    EXPECT_FALSE(item("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(ind, 0);
    EXPECT_EQ(
        fake.log.lines,
        (QStringList{"Tracking on: WindowIndicator.Opening", "Tracking on: WindowIndicator.process",
                     "Tracking on: Window1.OptionIndicatorRange 1", "Tracking on: Window1.OptionIndicatorRange 0"}));
    // Left on (window closed by hand, band off): a type command clears it.
    item("OptionIndicatorRange")->setChecked(true);
    ind = 2;
    choose("TitrateKf");
    EXPECT_FALSE(item("OptionIndicatorRange")->isChecked());
    EXPECT_EQ(ind, 0) << "without its mark the band is off";
}

TEST_F(ShellTest, RunRestartsWithOneSeries)
{
    choose("TitrateAcid");
    no = 5;
    no2 = 3;
    io = 1;
    iscale = 1;
    choose("FileRun");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(io, 0);
    EXPECT_EQ(iscale, 0);
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
    EXPECT_EQ(itype, 3);
}

TEST_F(ShellTest, RunAndOverlayWithoutAPlotTypeAskForOne)
{
    itype = 0;
    w->_FileRun_Action();
    EXPECT_EQ(fake.dialogs.messages, QStringList{"First use Plot or Solve menu to select type."});
}

TEST_F(ShellTest, OverlayAddsASeriesThatStartsAsTheEditedOne)
{
    choose("TitrateAcid");
    // Series 1 as its form stores it.
    Ka(1, 1) = 1.75e-5f;
    Katext(1, 1) = "1.75e-5";
    nK(1) = 1;
    C(1) = 0.1f;
    Katext(11, 1) = "0.1";
    ior(1) = 1;
    ab(1) = -1;
    // Leftovers of an earlier run in series 2.
    Ka(1, 2) = 9.9e-3f;
    C(2) = 7.0f;
    Katext(1, 2) = "old";
    Kfblog(1) = 0; // the other-ligand texts of series 1 are plain K
    Kfblog(2) = 1;

    choose("FileOverlay");
    EXPECT_EQ(no, 2);
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(io, 1);
    EXPECT_EQ(ior(2), 1);
    EXPECT_EQ(ab(2), -1);
    // A repaint before the next Apply draws real data: the edited series.
    EXPECT_EQ(Ka(1, 2), 1.75e-5f);
    EXPECT_EQ(C(2), 0.1f);
    EXPECT_EQ(nK(2), 1);
    EXPECT_EQ(Katext(1, 2), "1.75e-5");
    EXPECT_EQ(Katext(11, 2), "0.1");
    EXPECT_EQ(Katext(9, 2), "0"); // the start texts come along too
    EXPECT_EQ(Kfblog(2), 0);      // and the switch that says how to read them
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
}

TEST_F(ShellTest, OverlayOnASolvePairTakesActivityFromTheEditedSeries)
{
    choose("SolveHydrogen"); // plot type 6
    no = 3;
    no2 = 1; // stepped back to series 1 of 3
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    iDavies(3) = 0;
    ionicstrength(3) = 0.5f;
    ior(3) = 1;
    ab(3) = -1;
    ior(1) = 0;
    ab(1) = 1;
    choose("FileOverlay");
    EXPECT_EQ(no, 4);
    EXPECT_EQ(no2, 4);
    EXPECT_EQ(iDavies(4), 1);
    EXPECT_EQ(ionicstrength(4), 0.1f);
    EXPECT_EQ(ior(4), 1); // the titration choices follow the last series
    EXPECT_EQ(ab(4), -1);
}

TEST_F(ShellTest, OverlayStopsAtTwentySeries)
{
    choose("TitrateAcid");
    no = 20;
    no2 = 7;
    io = 1;
    iscale = 1;
    w->_FileOverlay_Action();
    EXPECT_EQ(fake.dialogs.messages,
              QStringList{"Sorry.\nThis program has a maximum of 20 overlay series.\nUse Run to start a new series."});
    EXPECT_EQ(no, 20);
    EXPECT_EQ(no2, 7);
    EXPECT_EQ(io, 1);
    EXPECT_EQ(iscale, 0);
}

TEST(InputWindows, RunAndOverlayBringUpTheWindowOfThePlotType)
{
    using shell::Dialog;
    struct Row {
        std::vector<int> types;
        Dialog run, overlay;
    };
    const Row rows[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 10}, Dialog::Ka, Dialog::Ka},
        {{9}, Dialog::Ka, Dialog::None},
        {{11, 12, 13, 14, 15, 16, 17, 18}, Dialog::Kf, Dialog::Kf},
        {{19}, Dialog::Kf, Dialog::None},
        {{21, 22, 25, 26, 27, 28}, Dialog::K, Dialog::K},
        {{23}, Dialog::Ks, Dialog::Ks},
        {{24}, Dialog::Ks, Dialog::None},
        {{31, 32, 35, 37, 38}, Dialog::E, Dialog::E},
        {{33, 34}, Dialog::R, Dialog::R},
        {{40}, Dialog::R, Dialog::None},
        {{36}, Dialog::Cyclic, Dialog::Cyclic},
        {{39}, Dialog::P, Dialog::P},
        {{0, 20, 29, 30, 41, 50, 54, 60}, Dialog::None, Dialog::None},
    };
    for (const Row& r : rows)
        for (int t : r.types) {
            SCOPED_TRACE(t);
            EXPECT_EQ(shell::runWindowFor(t), r.run);
            EXPECT_EQ(shell::overlayWindowFor(t), r.overlay);
        }
}

TEST_F(ShellTest, ToggleCanvasBlanksOnceAndKeepsThePlotType)
{
    choose("TitrateAcid");
    w->Slider1->show();
    w->Label1->show();
    choose("FileClearCanvas");
    EXPECT_TRUE(item("FileClearCanvas")->isChecked());
    EXPECT_EQ(itype, 3);
    EXPECT_TRUE(w->Slider1->isHidden());
    EXPECT_TRUE(w->Label1->isHidden());
    choose("FileClearCanvas");
    EXPECT_FALSE(item("FileClearCanvas")->isChecked());
    EXPECT_EQ(itype, 3);
}

TEST_F(ShellTest, ToggleCanvasShowsTheTimeSliderOnlyOnConcentrationProfiles)
{
    struct Case {
        Integer type, view;
        bool slider;
    };
    for (const Case& c : {Case{36, 2, true}, Case{36, 1, false}, Case{3, 2, false}, Case{33, 2, false}}) {
        SCOPED_TRACE(c.type);
        itype = c.type;
        icyclic = c.view;
        item("FileClearCanvas")->setChecked(false);
        w->_FileClearCanvas_Action(); // blank
        w->_FileClearCanvas_Action(); // plot again
        EXPECT_EQ(!w->Slider1->isHidden(), c.slider);
        EXPECT_EQ(!w->Label1->isHidden(), c.slider);
    }
}

TEST_F(ShellTest, DoubleClickTogglesTheScaleOnEveryPlotType)
{
    for (Integer t : {0, 2, 13, 60}) {
        itype = t;
        iscale = 0;
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w->Canvas1, &click);
        EXPECT_EQ(iscale, 1);
        QCoreApplication::sendEvent(w->Canvas1, &click);
        EXPECT_EQ(iscale, 0);
    }
}

TEST_F(ShellTest, MouseWheelScrollsDefinitionPagesOnly)
{
    auto wheelDown = [this] {
        QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w->Canvas1, &e);
        return e.isAccepted();
    };
    itype = 3;
    EXPECT_FALSE(wheelDown()); // never marked as handled
    EXPECT_EQ(w->ScrollBar1->value(), 0);
    itype = 42;
    wheelDown();
    wheelDown();
    EXPECT_EQ(w->ScrollBar1->value(), 2);
}

TEST_F(ShellTest, QuitAndClosingTheMainWindowEndWithStatusZero)
{
    choose("FileQuit");
    EXPECT_EQ(quitCode, 0);
    quitCode.reset();
    w->show();
    w->close();
    EXPECT_EQ(quitCode, 0);
}

namespace {

// The button of a window captioned `caption` ("example 3"), as the user
// finds it.
QPushButton* captioned(QWidget& window, const QString& caption)
{
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

void press(QWidget& window, const char* caption)
{
    QPushButton* b = captioned(window, QString::fromLatin1(caption));
    ASSERT_NE(b, nullptr) << caption;
    b->click();
}

// What the main window paints on its canvas, shown at 1024 x 768.
std::vector<DrawOp> painted(forms::Window1* w)
{
    w->show();
    w->resize(1024, 768);
    QApplication::processEvents(); // the resize reaches the canvas, which runs screen()
    RecordingGraphics g(canvaswidth, canvasheight);
    w->Paint(g);
    return g.ops();
}

// Significant digits of a plain number text ("0.09455871" has 7).
int significantDigits(const QString& text)
{
    QString mantissa = text.section(u'e', 0, 0);
    mantissa.remove(u'-').remove(u'.');
    while (mantissa.startsWith(u'0'))
        mantissa.remove(0, 1);
    return static_cast<int>(mantissa.size());
}

} // namespace

// Log[CONC] vs E with iron, an overlay of manganese, then Solve > Redox
// fractions: the solve starts again from series 1, iron, and its plot is
// titled for iron, not for the manganese last chosen in series 2.
TEST_F(ShellTest, TitleNamesTheSeriesShownAfterATypeCommand)
{
    choose("LogConcE");
    ASSERT_TRUE(windowEisopen);
    press(WindowE(), "example 1");
    choose("FileOverlay");
    ASSERT_EQ(no2, 2);
    press(WindowE(), "example 3");
    ASSERT_EQ(mytitle(titleSlot(itype)), eexamples::example(3).name);

    choose("SolveRho");
    ASSERT_EQ(no, 1);
    EXPECT_EQ(speciesname(1, 1), QStringLiteral("Fe+2"));
    EXPECT_EQ(mytitle(titleSlot(itype)), eexamples::example(1).name);
}

// A chosen value belongs to the family of plots that chose it: the pH of
// Solve > Alpha fractions is no potential for Solve > Redox fractions. The
// reduction window's own chosen potential stays with its family.
TEST_F(ShellTest, ChosenValueOfAnotherFamilyIsNotCarriedOver)
{
    choose("SolveAlpha");
    press(WindowKa(), "example 1");
    ASSERT_FALSE(cursor_pos.isEmpty());

    choose("SolveRho");
    EXPECT_TRUE(WindowE().EditField6->text().isEmpty()) << WindowE().EditField6->text().toStdString();
    // Nothing for the canvas to mark as a chosen potential either.
    EXPECT_FALSE(holdsNumber(cursor_pos)) << cursor_pos.toStdString();

    press(WindowE(), "example 1");
    const QString chosen = WindowE().EditField6->text();
    ASSERT_FALSE(chosen.isEmpty());
    choose("LogConcE");
    choose("SolveRho");
    EXPECT_EQ(WindowE().EditField6->text(), chosen);
}

// Log[CONC] vs pH example 1 leaves 0.1 mol/L in series 1; Log[CONC] vs E
// with no species typed then has nothing to draw: no curve, no legend row.
TEST_F(ShellTest, EmptyLadderAfterAnotherFamilyDrawsNothing)
{
    choose("LogConcKa");
    press(WindowKa(), "example 1");
    choose("LogConcE");
    ASSERT_EQ(itype, 32);
    const std::vector<DrawOp> ops = painted(w);
    ASSERT_FALSE(ops.empty());
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Line || op.kind == DrawOp::Text) {
            EXPECT_EQ(op.color, nearBlack()) << op.text.toStdString();
        }
    }
}

// The species fraction table shows each value with the seven digits its
// 32-bit inputs hold. Acetic acid (example 1) at its chosen pH:
// [A-] = C Ka / (Ka + [H+]) by the closed form; the free
// ligand of Solve > Delta fractions example 1 beside its uncomplexed total.
TEST_F(ShellTest, FractionTableShowsTheDigitsItsInputsHold)
{
    choose("SolveAlpha");
    WindowKaDialog& ka = WindowKa();
    press(ka, "example 1");
    ka.PushButton6->click(); // Show Table
    ASSERT_TRUE(windowAlphaisopen);
    WindowAlphaDialog& table = WindowAlpha();
    const double K = static_cast<double>(Ka(1, 1));
    const double h = std::pow(10.0, -val(ka.EditField11->text()));
    const double exactA = static_cast<double>(C(1)) * K / (K + h);
    const QString shownA = table.EditField2[1]->text();
    EXPECT_LE(significantDigits(shownA), kSingleDigits) << shownA.toStdString();
    EXPECT_NEAR(val(shownA), exactA, 1e-6 * exactA) << shownA.toStdString();
    for (QLineEdit* f : table.findChildren<QLineEdit*>()) {
        if (holdsNumber(f->text())) {
            EXPECT_LE(significantDigits(f->text()), kSingleDigits)
                << f->objectName().toStdString() << " " << f->text().toStdString();
        }
    }

    choose("SolveDelta");
    WindowKfDialog& kf = WindowKf();
    press(kf, "example 1");
    kf.PushButton7->click(); // Show Table
    ASSERT_TRUE(windowAlphaisopen);
    WindowAlphaDialog& metal = WindowAlpha();
    const double freeL = val(metal.EditField9->text());
    ASSERT_GT(freeL, 0);
    const QString uncomplexed = metal.EditField8->text();
    EXPECT_LE(significantDigits(uncomplexed), kSingleDigits) << uncomplexed.toStdString();
    EXPECT_NEAR(val(uncomplexed), freeL / static_cast<double>(aN(1)), 1e-6 * val(uncomplexed));
    for (QLineEdit* f : metal.findChildren<QLineEdit*>()) {
        if (holdsNumber(f->text())) {
            EXPECT_LE(significantDigits(f->text()), kSingleDigits)
                << f->objectName().toStdString() << " " << f->text().toStdString();
        }
    }
}

namespace {

// A road to a typed title: the plot command that opens the window, and the
// commands after the title is applied that open the window again.
struct TitleRoad {
    const char* first;
    std::vector<const char*> then;
    QWidget& (*window)();
};

QWidget& reductionWindow()
{
    return WindowE();
}
QWidget& titrationWindow()
{
    return WindowR();
}
QWidget& pourbaixWindow()
{
    return WindowP();
}
QWidget& cyclicWindow()
{
    return WindowCyclic();
}

const TitleRoad kTitleRoads[] = {
    {"LogConcE", {"DistributionE"}, reductionWindow},
    {"LogConcE", {"Frost"}, reductionWindow},
    {"TitrateE", {"TitrateDistributionVolts"}, titrationWindow},
    {"TitrateE", {"StackedTitrateE"}, titrationWindow},
    {"Pourbaix", {"LogConcE", "Pourbaix"}, pourbaixWindow},
    {"CyclicVoltammetry", {"LogConcE", "CyclicVoltammetry"}, cyclicWindow},
};

} // namespace

// Example 1, then Options > Title: "My lab title" typed and applied, with
// the data note on and off; then another plot type of the same window (or
// another plot and back): the plot and the keep record keep the typed
// title, not the example's name.
TEST_F(ShellTest, TypedTitleStaysWhenTheWindowOpensAgain)
{
    const QString typed = QStringLiteral("My lab title");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const TitleRoad& road : kTitleRoads) {
        for (bool note : {true, false}) {
            SCOPED_TRACE(std::string(road.first) + " then " + road.then.back() + (note ? ", note on" : ", note off"));
            Module1::closewindows();
            // A fresh start: the type item chosen last carries no mark, so
            // choosing it again selects it.
            for (QAction* a : w->menuBar()->findChildren<QAction*>())
                a->setChecked(false);
            choose(road.first);
            press(road.window(), "example 1");
            const QString exampleName = name(3);
            ASSERT_FALSE(exampleName.isEmpty());
            ASSERT_EQ(mytitle(titleSlot(itype)), exampleName);

            choose("OptionTitle");
            ASSERT_TRUE(windowTitleisopen);
            WindowTitleDialog& editor = WindowTitle();
            ASSERT_TRUE(editor.CheckBox2->isChecked());
            if (editor.CheckBox3->isChecked() != note)
                editor.CheckBox3->click();
            typeOver(editor.EditField1, typed);
            editor.PushButton4->click(); // Apply to
            ASSERT_EQ(mytitle(titleSlot(itype)), typed);

            for (const char* command : road.then)
                choose(command);
            EXPECT_EQ(mytitle(titleSlot(itype)), typed);
            // The main window's canvas, shown at 1024 x 768: the title has
            // its room.
            w->show();
            w->resize(1024, 768);
            QApplication::processEvents();
            screen();
            RecordingGraphics g(canvaswidth, canvasheight);
            w->Paint(g);
            // The title is drawn word by word.
            const QString drawn = g.allText();
            EXPECT_TRUE(drawn.contains(QString(typed).remove(u' '))) << drawn.toStdString();
            EXPECT_FALSE(drawn.contains(QString(exampleName).remove(u' '))) << drawn.toStdString();

            // The keep record's title line is the same slot; the series'
            // own name stays in it as its data note.
            fake.dialogs.savePath = dir.filePath(QStringLiteral("kept.txt"));
            press(road.window(), "keep");
            QFile kept(fake.dialogs.savePath);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly | QIODevice::Text));
            const QStringList lines = QString::fromUtf8(kept.readAll()).split(u'\n');
            EXPECT_EQ(lines.value(0), typed) << lines.join(u'|').toStdString();
            kept.remove();
        }
    }
}

// A typed title stays until an example or clear writes the slot again;
// from then on the title follows the series shown once more.
TEST_F(ShellTest, ExampleOrClearAfterATypedTitleWritesTheSlotAgain)
{
    choose("LogConcE");
    press(WindowE(), "example 1");
    choose("OptionTitle");
    typeOver(WindowTitle().EditField1, QStringLiteral("My lab title"));
    WindowTitle().PushButton4->click();
    ASSERT_EQ(mytitle(3), QStringLiteral("My lab title"));

    press(WindowE(), "example 3");
    EXPECT_EQ(mytitle(3), eexamples::example(3).name);
    choose("DistributionE");
    EXPECT_EQ(mytitle(3), eexamples::example(3).name);

    choose("LogConcE");
    choose("OptionTitle");
    typeOver(WindowTitle().EditField1, QStringLiteral("My lab title"));
    WindowTitle().PushButton4->click();
    press(WindowE(), "clear");
    EXPECT_TRUE(mytitle(3).isEmpty());
    choose("DistributionE");
    EXPECT_TRUE(mytitle(3).isEmpty());
}
