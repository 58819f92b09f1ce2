// The master-ion window: its layout by plot type, widths and placement,
// captions, the equation fields' places, the navigator and f box, the
// example and clear, and Apply through to the model and the read-out.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "tests/support/plaintext.h"
#include "tests/support/typing.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowfraction.h"
#include "windows/master/windowk.h"

using namespace Module1;

namespace {

class KTest : public WindowTest {
  protected:
    // Opens the window for a plot type the way the Plot and Solve items do.
    WindowKDialog& openFor(Integer plotType)
    {
        closeAll();
        icursor = 0;
        itype = plotType;
        no = no2 = 1;
        return WindowK();
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

} // namespace

TEST_F(KTest, LayoutByPlotType)
{
    const struct {
        Integer type;
        bool numbers, style, chosen;
    } cases[] = {
        {21, true, false, false}, {22, false, false, false}, {25, true, true, false},
        {26, false, true, false}, {27, true, true, true},    {28, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        dlc(1) = (c.type % 2 == 0) ? 1 : -1;
        WindowKDialog& w = openFor(c.type);
        EXPECT_EQ(itype, c.type);
        EXPECT_EQ(shown(w.StaticText1), c.numbers);
        EXPECT_EQ(shown(w.EditField1[9]), c.numbers);
        EXPECT_EQ(shown(w.Separator2), c.numbers);
        EXPECT_EQ(shown(w.GroupBox1), c.style);
        EXPECT_EQ(shown(w.EditField10), c.chosen);
        EXPECT_EQ(shown(w.StaticText40), c.chosen);
        EXPECT_EQ(shown(w.PushButton6), c.chosen);
        EXPECT_TRUE(shown(w.Checkboxf));
        EXPECT_FALSE(shown(w.LabelExample));
        EXPECT_TRUE(windowKisopen);
    }
    // A remembered "log conc" turns 25 into 26 at opening.
    dlc(1) = 1;
    WindowKDialog& w = openFor(25);
    EXPECT_EQ(itype, 26);
    EXPECT_FALSE(shown(w.StaticText1));
    EXPECT_TRUE(w.RadioButton1[1]->isChecked());
    // The pair moves the type and the column; "distribution" writes dlc of
    // the last series.
    w.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 25);
    EXPECT_EQ(dlc(1), -1);
    EXPECT_TRUE(shown(w.StaticText1));
}

// 370 wide beside the main window (kept on the first display), 490 while
// a constant species is named, with its value and exponent column.
TEST_F(KTest, WidthAndPlacementFollowTheConstantSpecies)
{
    WindowKDialog& w = openFor(21);
    const QRect mainFrame = shell::mainFrame();
    const int display = QGuiApplication::screens().first()->geometry().width();
    EXPECT_EQ(w.frame().width(), 370);
    EXPECT_EQ(w.frame().left(), std::min(mainFrame.left() + mainFrame.width(), display - 370));
    EXPECT_EQ(w.frame().top(), mainFrame.top());
    w.EditField6->setText(QStringLiteral("CO2(g)"));
    EXPECT_EQ(w.frame().width(), 490);
    EXPECT_EQ(w.frame().left(), std::min(mainFrame.left() + mainFrame.width(), display - 490));
    EXPECT_TRUE(shown(w.EditField7) && shown(w.EditField8[0]) && shown(w.EditField8[9]));
    EXPECT_EQ(constantspeciesname(1), QStringLiteral("CO2(g)"));
    w.EditField7->setText(QStringLiteral("1"));
    w.EditField6->setText(QString());
    EXPECT_EQ(w.frame().width(), 370);
    EXPECT_FALSE(shown(w.EditField7) || shown(w.EditField8[0]));
    EXPECT_EQ(w.EditField7->text(), QStringLiteral("1")); // hidden, not emptied
    // Every control of the lower panel fits the narrow width.
    for (QWidget* c : {static_cast<QWidget*>(w.BevelButtonKeep), static_cast<QWidget*>(w.EditField4[9])})
        EXPECT_LE(c->geometry().right() + 1, 370);
}

// On a display too small for it the window is cut shorter: its face, the
// fields and the painted captions, scrolls beside a scroll bar, and a field
// tabbed to scrolls into sight; the window the user works in stays cut when
// the windows are placed again.
TEST_F(KTest, CutShorterItsFaceScrolls)
{
    WindowKDialog& w = openFor(21);
    ASSERT_EQ(w.size(), QSize(370, 590));
    const QRect lowest = w.EditField4[9]->geometry();
    w.fitHeight(300);
    EXPECT_TRUE(w.isCut());
    EXPECT_EQ(w.size(), QSize(385, 300));
    EXPECT_EQ(w.faceSize(), QSize(370, 590));
    ASSERT_NE(w.faceScrollBar(), nullptr);
    EXPECT_FALSE(w.faceScrollBar()->isHidden());
    EXPECT_EQ(w.faceScrollBar()->geometry(), QRect(370, 0, 15, 300));
    EXPECT_EQ(w.faceScrollBar()->maximum(), 290);
    EXPECT_EQ(w.EditField4[9]->geometry(), lowest); // in place on the face
    // The lowest row is out of sight until it takes the focus.
    const auto inSight = [&w](const QWidget* c) {
        return w.rect().contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
    };
    EXPECT_FALSE(inSight(w.EditField4[9]));
    w.activateWindow();
    w.EditField4[9]->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inSight(w.EditField4[9]));
    EXPECT_GT(w.faceScrollBar()->value(), 0);
    // Placed again at the constant species' wider form, the window the
    // user works in keeps the size it has: still cut, its face wider, the
    // lowest row in sight where the user scrolled it.
    w.EditField6->setText(QStringLiteral("CO2(g)"));
    EXPECT_TRUE(w.isCut());
    EXPECT_EQ(w.size(), QSize(490 + 15, 300));
    EXPECT_EQ(w.faceSize(), QSize(490, 590));
    EXPECT_FALSE(w.faceScrollBar()->isHidden());
    EXPECT_TRUE(inSight(w.EditField4[9]));
}

TEST_F(KTest, ChosenpXCaptionFollowsTheMasterIon)
{
    WindowKDialog& w = openFor(27);
    // The last shown as typed, not as markup ("Chosen pCl" in bold).
    const struct {
        const char* ion;
        const char* caption;
    } cases[] = {{"H+", "Chosen pH"},
                 {"Cl-", "Chosen pCl"},
                 {"CO3-2", "Chosen pCO3"},
                 {"Fe+3", "Chosen pFe"},
                 {"NH3", "Chosen pNH3"},
                 {"", "Chosen pX"},
                 {"SO42-", "Chosen pSO4"},
                 {"Fe3+", "Chosen pFe"},
                 {"Hg22+", "Chosen pHg2"},
                 {"NO3-", "Chosen pNO3"},
                 {"CO32-", "Chosen pCO3"},
                 {"Hg2++", "Chosen pHg2"},
                 {"Ba++", "Chosen pBa"},
                 {"Ca^2+", "Chosen pCa"},
                 {"VO2^+", "Chosen pVO2"},
                 {"Cr6+", "Chosen pCr"},
                 {"[Fe(CN)6]4-", "Chosen p[Fe(CN)6]"},
                 {"Ca 2+", "Chosen pCa"},
                 {"SO4 2-", "Chosen pSO4"},
                 {"Ca(2+)", "Chosen pCa"},
                 {"S(-II)", "Chosen pS"},
                 {"Mg (2+)", "Chosen pMg"},
                 {"NO3 -", "Chosen pNO3"},
                 {"Ca +2", "Chosen pCa"},
                 {"Fe(+3)", "Chosen pFe"},
                 {"Fe(-2)", "Chosen pFe"},
                 {"Fe 3+(aq)", "Chosen pFe"},
                 {"no3-", "Chosen pno3"},
                 {"nh4+", "Chosen pnh4"},
                 {"cu2+", "Chosen pcu"},
                 {"NMe4+", "Chosen pNMe4"},
                 {"<b>Cl<i>", "Chosen p<b>Cl<i>"}};
    for (const auto& c : cases) {
        if (c.ion[0] == '\0')
            w.EditField5->clear();
        else
            typeOver(w.EditField5, QString::fromUtf8(c.ion));
        EXPECT_EQ(w.StaticText40->text(), QString::fromUtf8(c.caption)) << c.ion;
        EXPECT_TRUE(showsTextAsTyped(w.StaticText40)) << c.ion;
        EXPECT_EQ(masterion(1), QString::fromUtf8(c.ion));
    }
    w.EditField5->setText(QStringLiteral("Cl-"));
    w.Checkboxf->setChecked(true);
    w.refresh();
    EXPECT_EQ(w.StaticText40->text(), QStringLiteral("Chosen -log[Cl]"));
}

// Log K mode raises the constant field as the exponent of "10"; K mode sets
// it level with the species field, wider. The n field follows the text of
// the bracketed master ion.
TEST_F(KTest, RowFieldsFollowTheEquationText)
{
    WindowKDialog& w = openFor(21);
    w.EditField5->setText(QStringLiteral("H+"));
    w.refresh();
    for (int r : {0, 4, 9}) {
        EXPECT_EQ(w.EditField2[r]->y(), 93 + 35 * r);
        EXPECT_EQ(w.EditField3[r]->y(), 82 + 35 * r);
        EXPECT_EQ(w.EditField3[r]->width(), 65);
        EXPECT_GT(w.EditField4[r]->x(), w.EditField3[r]->x() + 65);
    }
    EXPECT_EQ(w.EditField1[0]->y(), 90); // the number field never moves
    EXPECT_EQ(w.EditField1[1]->y(), 126);
    const int nShort = w.EditField4[0]->x();
    w.EditField5->setText(QStringLiteral("SO4-2"));
    w.refresh();
    EXPECT_GT(w.EditField4[0]->x(), nShort);
    w.CheckboxExp->setChecked(false);
    EXPECT_EQ(Kslog(1), 0);
    w.refresh();
    EXPECT_EQ(w.EditField3[2]->y(), w.EditField2[2]->y());
    EXPECT_EQ(w.EditField3[2]->width(), 70);
}

// The example in both modes, applied: the silver chloride system solves to
// pCl 2.000 (0.01 M K+ balances 0.01 M Cl-).
TEST_F(KTest, ExampleSolvesInBothModes)
{
    for (bool logMode : {true, false}) {
        SCOPED_TRACE(logMode);
        Kslog(1) = logMode ? 1 : 0;
        dlc(1) = -1;
        WindowKDialog& w = openFor(25);
        w.BevelButtonExample->click();
        EXPECT_EQ(w.EditField3[0]->text(), logMode ? QStringLiteral("-9.7") : QStringLiteral("1.8e-10"));
        EXPECT_EQ(w.EditField5->text(), QStringLiteral("Cl-"));
        EXPECT_EQ(nK(1), 5);
        EXPECT_EQ(mytitle(2), QStringLiteral("AgCl(s) with 0.01 M K+"));
        EXPECT_EQ(nameleft(2), 208);
        EXPECT_EQ(icursor, 1);
        EXPECT_EQ(format(val(cursor_pos), QStringLiteral("0.000")), QStringLiteral("2.000"));
        EXPECT_EQ(Kslog(1), logMode ? 1 : 0);
    }
}

// A charge is read the same however a teacher writes it: after the sign
// ("SO4-2", "Cu+2") or before it as textbooks print it ("SO42-", "Cu2+"),
// after a square bracket ("[Fe(CN)6]4-"), after a caret ("Ca^2+"), as
// repeated signs ("Ba++"), a digit after a group's last atom a count
// ("NO3-"), triiodide no I(3-).
// Each system's charge balance solved by hand:
//  - BaSO4(s) in 0.002 M Na+: 2 Ksp/x + 0.002 = 2x, x = (0.002 +
//    sqrt(0.002^2 + 16 Ksp))/4 = 0.0010001 M (Ksp 1.1e-10), pSO4 3.000;
//  - a spectator ion alone, held at c: |zX| x = |z| c.
TEST_F(KTest, ChargesReadAsTypedInEveryNotation)
{
    struct Row {
        const char *species, *K, *n;
    };
    const struct {
        const char* master;
        std::vector<Row> rows;
        double pX;
    } cases[] = {
        {"SO4-2", {{"Ba+2", "1.1e-10", "-1"}, {"Na+", ".002", "0"}}, 3.000},
        {"SO42-", {{"Ba2+", "1.1e-10", "-1"}, {"Na+", ".002", "0"}}, 3.000},
        {"SO42-", {{"Ba+2", "1.1e-10", "-1"}, {"Na+", ".002", "0"}}, 3.000},
        {"Cu+2", {{"NO3-", ".01", "0"}}, 2.301}, // x = 0.01/2
        {"Cu2+", {{"NO3-", ".01", "0"}}, 2.301},
        {"Cl-", {{"Fe3+", ".001", "0"}}, 2.523}, // x = 3 x 0.001
        {"Cl-", {{"Fe+3", ".001", "0"}}, 2.523},
        {"Hg22+", {{"NO3-", ".002", "0"}}, 3.000}, // x = 0.002/2
        {"Hg2+2", {{"NO3-", ".002", "0"}}, 3.000},
        {"NO3-", {{"Ca2+", ".001", "0"}}, 2.699},    // x = 2 x 0.001
        {"I3-", {{"K+", ".001", "0"}}, 3.000},       // triiodide, charge 1-
        {"PO43-", {{"Na+", ".003", "0"}}, 3.000},    // x = 0.003/3
        {"Fe(CN)64-", {{"K+", ".004", "0"}}, 3.000}, // x = 0.004/4
        {"S2-", {{"Na+", ".002", "0"}}, 3.000},      // sulfide, charge 2-
        // Each notation of a row beside the one with its number after the
        // sign: the same charge, the same balance.
        {"Cl-", {{"[Cu(NH3)4]2+", ".001", "0"}}, 2.699}, // x = 2 x 0.001
        {"Cl-", {{"[Cu(NH3)4]+2", ".001", "0"}}, 2.699},
        {"K+", {{"[Fe(CN)6]4-", ".001", "0"}}, 2.398}, // x = 4 x 0.001
        {"K+", {{"[Fe(CN)6]-4", ".001", "0"}}, 2.398},
        {"Cl-", {{"Ba++", ".001", "0"}}, 2.699},
        {"Cl-", {{"Ba+2", ".001", "0"}}, 2.699},
        {"Cl-", {{"Fe+++", ".001", "0"}}, 2.523},
        {"Cl-", {{"Ca^2+", ".001", "0"}}, 2.699},
        {"Cl-", {{"Ca+2", ".001", "0"}}, 2.699},
        {"Cl-", {{"Cr6+", ".001", "0"}}, 2.222}, // x = 6 x 0.001
        // The same notations for the master ion, x = |z| c / |zX|.
        {"[Cu(NH3)4]2+", {{"NO3-", ".002", "0"}}, 3.000},
        {"[Cu(NH3)4]+2", {{"NO3-", ".002", "0"}}, 3.000},
        {"[Fe(CN)6]4-", {{"K+", ".004", "0"}}, 3.000},
        {"[Fe(CN)6]-4", {{"K+", ".004", "0"}}, 3.000},
        {"Ba++", {{"NO3-", ".002", "0"}}, 3.000},
        {"Ba+2", {{"NO3-", ".002", "0"}}, 3.000},
        {"Fe+++", {{"NO3-", ".003", "0"}}, 3.000},
        {"Fe+3", {{"NO3-", ".003", "0"}}, 3.000},
        {"Ca^2+", {{"Cl-", ".002", "0"}}, 3.000},
        {"Ca+2", {{"Cl-", ".002", "0"}}, 3.000},
        {"Hg2++", {{"NO3-", ".002", "0"}}, 3.000},
        // Charges written apart, in brackets, after a name of no formula:
        // x = |z| 0.002.
        {"Cl-", {{"Ca 2+", ".002", "0"}}, 2.398},
        {"Na+", {{"SO4 2-", ".002", "0"}}, 2.398},
        {"Cl-", {{"Fe 3+", ".002", "0"}}, 2.222},
        {"Na+", {{"Cr2O7 2-", ".002", "0"}}, 2.398},
        {"NO3-", {{"Hg2 2+", ".002", "0"}}, 2.398},
        {"K+", {{"[Fe(CN)6] 4-", ".002", "0"}}, 2.097},
        {"Cl-", {{"Ca(2+)", ".002", "0"}}, 2.398},
        {"Na+", {{"EDTA4-", ".002", "0"}}, 2.097},
        {"Na+", {{"Ox2-", ".002", "0"}}, 2.398},
        {"Ca 2+", {{"Cl-", ".002", "0"}}, 3.000},
        // Formulas in lower case and with the usual abbreviations of groups
        // or D: digits before the sign are counts, a lone symbol's digit its
        // charge; a name of no formula in any case keeps its digits as the
        // charge, one with capitals read in its own case ("NTA3-", "Sal2-").
        {"Na+", {{"no3-", ".002", "0"}}, 2.699},
        {"Na+", {{"h2po4-", ".002", "0"}}, 2.699},
        {"Na+", {{"hso4-", ".002", "0"}}, 2.699},
        {"Na+", {{"mno4-", ".002", "0"}}, 2.699},
        {"Cl-", {{"nh4+", ".002", "0"}}, 2.699},
        {"Cl-", {{"NMe4+", ".002", "0"}}, 2.699},
        {"Cl-", {{"PPh4+", ".002", "0"}}, 2.699},
        {"Cl-", {{"MeNH3+", ".002", "0"}}, 2.699},
        {"Cl-", {{"PhNH3+", ".002", "0"}}, 2.699},
        {"Cl-", {{"Me2NH2+", ".002", "0"}}, 2.699},
        {"Na+", {{"BPh4-", ".002", "0"}}, 2.699},
        {"Cl-", {{"ND4+", ".002", "0"}}, 2.699},
        {"Na+", {{"D2PO4-", ".002", "0"}}, 2.699},
        {"Na+", {{"edta4-", ".002", "0"}}, 2.097},
        {"Na+", {{"NTA3-", ".002", "0"}}, 2.222},
        {"Na+", {{"Sal2-", ".002", "0"}}, 2.398},
        {"Cl-", {{"cu2+", ".002", "0"}}, 2.398},
        {"Cl-", {{"fe3+", ".002", "0"}}, 2.222},
        {"nh4+", {{"Cl-", ".002", "0"}}, 2.699}, // x = 0.002/1
        {"no3-", {{"Ca2+", ".001", "0"}}, 2.699},
        // A blank or a bracket before the charge, a state after it.
        {"Cl-", {{"Mg (2+)", ".002", "0"}}, 2.398},
        {"Na+", {{"NO3 -", ".002", "0"}}, 2.699},
        {"Cl-", {{"Ca +2", ".002", "0"}}, 2.398},
        {"Cl-", {{"Fe(+3)", ".002", "0"}}, 2.222},
        {"Na+", {{"Fe(-2)", ".002", "0"}}, 2.398},
        {"Cl-", {{"Fe 3+(aq)", ".002", "0"}}, 2.222},
        {"Fe 3+(aq)", {{"NO3-", ".003", "0"}}, 3.000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.master << " with " << c.rows.front().species);
        Kslog(1) = 0;
        dlc(1) = -1;
        WindowKDialog& w = openFor(25);
        w.BevelButtonClear->click();
        w.EditField5->setText(QString::fromLatin1(c.master));
        for (std::size_t r = 0; r < c.rows.size(); ++r) {
            w.EditField1[r]->setText(QStringLiteral("1"));
            w.EditField2[r]->setText(QString::fromLatin1(c.rows[r].species));
            w.EditField3[r]->setText(QString::fromLatin1(c.rows[r].K));
            w.EditField4[r]->setText(QString::fromLatin1(c.rows[r].n));
        }
        w.PushButton4->click();
        ASSERT_EQ(icursor, 1) << cursor_pos.toStdString();
        EXPECT_NEAR(val(cursor_pos), c.pX, 0.0015);
    }
}

TEST_F(KTest, ClearEmptiesTheRowsAndKeepsTheMasterIon)
{
    WindowKDialog& w = openFor(21);
    w.BevelButtonExample->click();
    w.EditField6->setText(QStringLiteral("CO2(g)"));
    w.BevelButtonClear->click();
    for (int r = 0; r < 10; ++r)
        EXPECT_TRUE(w.EditField3[r]->text().isEmpty());
    EXPECT_EQ(Ks(1, 0, 1), 0);
    EXPECT_TRUE(speciesname(0, 1).isEmpty());
    EXPECT_EQ(w.EditField5->text(), QStringLiteral("Cl-"));
    EXPECT_EQ(w.Editfield9->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(name(2).isEmpty() && mytitle(2).isEmpty());
    EXPECT_EQ(w.frame().width(), 370);
}

// An emptied constant makes its row absent: K+ before the silver rows
// keeps pCl at 2.000, emptying it gives the silver balance alone, 4.850.
TEST_F(KTest, EmptiedRowLeavesTheSolve)
{
    WindowKDialog& w = openFor(25);
    w.BevelButtonExample->click();
    // Move K+ to row 0 and the silver rows after it.
    for (int r = 5; r >= 1; --r)
        for (auto* col : {&w.EditField1, &w.EditField2, &w.EditField3, &w.EditField4})
            (*col)[r]->setText((*col)[r - 1]->text());
    w.EditField1[0]->setText(QStringLiteral("0"));
    w.EditField2[0]->setText(QStringLiteral("K+"));
    w.EditField3[0]->setText(QStringLiteral("-2"));
    w.EditField4[0]->setText(QStringLiteral("0"));
    w.PushButton4->click();
    EXPECT_NEAR(val(cursor_pos), 2.0, 0.001);
    w.EditField3[0]->setText(QString());
    w.PushButton4->click();
    EXPECT_NEAR(val(cursor_pos), 4.850, 0.001);
}

// Overlay: the navigator names the edited series; < and > store and show
// the neighbour, and the f box follows the series shown.
TEST_F(KTest, NavigatorAndActivityBox)
{
    WindowKDialog& w = openFor(21);
    w.BevelButtonExample->click();
    io = 1;
    no = 3;
    no2 = 3;
    iDavies(3) = 1;
    w.refresh();
    EXPECT_TRUE(shown(w.LabelOverlay));
    EXPECT_EQ(w.LabelOverlay->text(), QStringLiteral("Overlay series 3 of 3"));
    EXPECT_TRUE(shown(w.PushButton2));
    EXPECT_FALSE(shown(w.PushButton3));
    EXPECT_TRUE(w.Checkboxf->isChecked());
    EXPECT_TRUE(shown(w.Editfield9));
    w.PushButton2->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(Ktext(2, 0, 3), QStringLiteral("Ag+")); // the series left was stored
    EXPECT_FALSE(w.Checkboxf->isChecked());
    EXPECT_FALSE(shown(w.Editfield9));
    EXPECT_TRUE(shown(w.PushButton2) && shown(w.PushButton3));
    io = 0;
    w.refresh();
    EXPECT_FALSE(shown(w.LabelOverlay) || shown(w.GroupBox2));
}

// Two series with corrections at I 0.1 and 0.5, applied twice: each silver
// constant is corrected once, 10^-9.7 / f1^2 with Davies f1 0.7807 and
// 0.7307.
TEST_F(KTest, ApplyTwiceCorrectsOnce)
{
    WindowKDialog& w = openFor(21);
    w.BevelButtonExample->click();
    w.Checkboxf->setChecked(true);
    io = 1;
    no = 2;
    no2 = 2;
    w.refresh();
    w.Checkboxf->setChecked(true);
    w.Editfield9->setText(QStringLiteral("0.5"));
    for (int run = 0; run < 2; ++run) {
        w.PushButton4->click();
        EXPECT_NEAR(Ks(1, 0, 1), 3.274e-10, 0.001e-10);
        EXPECT_NEAR(Ks(1, 0, 2), 3.737e-10, 0.001e-10);
    }
}

// After a solve without an answer, Species concentrations opens with an
// empty chosen pX and no read-out line; charges beyond the coefficients
// give one message and no fault.
TEST_F(KTest, FailedSolveIsNoChosenpX)
{
    WindowKDialog& w = openFor(25);
    w.EditField5->setText(QStringLiteral("Cl-"));
    w.EditField2[0]->setText(QStringLiteral("AgCl(aq)"));
    w.EditField3[0]->setText(QStringLiteral("-6.4"));
    w.EditField4[0]->setText(QStringLiteral("0"));
    w.PushButton4->click();
    EXPECT_EQ(icursor, 2);
    EXPECT_EQ(cursor_pos, QStringLiteral(" No answer found."));
    WindowKDialog& chosen = openFor(27);
    EXPECT_TRUE(chosen.EditField10->text().isEmpty());
    EXPECT_EQ(icursor, 1);
    EXPECT_FALSE(holdsNumber(cursor_pos));

    chosen.EditField5->setText(QStringLiteral("Fe+12"));
    chosen.Checkboxf->setChecked(true);
    EXPECT_NO_THROW(chosen.PushButton4->click());
    platform::flushMessages();
    EXPECT_GE(fake.dialogs.messages.count(QStringLiteral("Ion charges are too large for activity corrections!")), 1);
    EXPECT_TRUE(chosen.Checkboxf->isChecked());
}

// Keep applies first, then writes the record of the current plot type.
TEST_F(KTest, KeepWritesTheAppliedForm)
{
    WindowKDialog& w = openFor(22);
    w.BevelButtonExample->click();
    const QString path = QDir::temp().filePath(QStringLiteral("velmo_master_keep.txt"));
    fake.dialogs.savePath = path;
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions.value(0), QStringLiteral("AgCl(s) with 0.01 M K+_keep.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    EXPECT_EQ(lines.value(1), QStringLiteral("Logarithmic concentration vs pCl"));
    EXPECT_EQ(lines.value(3), QStringLiteral("[Ag+] = 10^-9.7 x [Cl-]^-1"));
    file.remove();
}

// Species concentrations, keep: the record opens and fills the species
// table and copies it as shown. With the example's Ks = 10^-9.7 at pCl 3,
// [Ag+] = 10^-9.7 / 10^-3 = 10^-6.7 = 1.995e-7 mol/L (solubility product).
// With activity corrections the caption reads "Chosen -log[Cl]" with the
// ASCII hyphen, whatever minus sign the table shows.
TEST_F(KTest, SpeciesKeepOpensAndCopiesTheTable)
{
    WindowKDialog& w = openFor(27);
    w.BevelButtonExample->click();
    w.EditField10->setText(QStringLiteral("3"));
    w.PushButton4->click();
    ASSERT_FALSE(windowFractionisopen);
    const QString path = QDir::temp().filePath(QStringLiteral("velmo_species_keep.txt"));
    fake.dialogs.savePath = path;
    auto keep = [&] {
        w.BevelButtonKeep->click();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        file.remove();
        return text;
    };

    QStringList lines = keep().split(u'\n');
    ASSERT_TRUE(windowFractionisopen);
    const WindowFractionDialog& table = WindowFraction();
    const int chosenLine = static_cast<int>(lines.indexOf(QStringLiteral("Chosen pCl = 3")));
    ASSERT_GT(chosenLine, 0) << lines.join('|').toStdString();
    EXPECT_EQ(lines.value(chosenLine + 1), QStringLiteral("[Ag+] = ") + table.EditField2[0]->text());
    EXPECT_NEAR(val(table.EditField2[0]->text()), 1.995e-7, 0.001e-7);
    // Every row as the table shows it; the master ion last, 10^-3 by pCl.
    const QStringList rows = lines.mid(chosenLine + 1);
    ASSERT_GE(rows.size(), 2);
    for (int k = 0; k < rows.size() && !rows[k].isEmpty(); ++k)
        EXPECT_EQ(rows[k].section(QStringLiteral("] = "), 1), table.EditField2[static_cast<std::size_t>(k)]->text());
    const QString last = rows.last().isEmpty() ? rows.value(rows.size() - 2) : rows.last();
    ASSERT_TRUE(last.startsWith(QStringLiteral("[Cl-] = "))) << last.toStdString();
    EXPECT_NEAR(val(last.mid(8)), 1e-3, 1e-9);

    w.Checkboxf->setChecked(true);
    w.PushButton4->click();
    ASSERT_EQ(table.StaticText3->text(), QStringLiteral("Chosen ") + symbol_minus + QStringLiteral("log[Cl]"));
    const QString text = keep();
    EXPECT_TRUE(text.contains(QStringLiteral("\nChosen -log[Cl] = 3\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x2212)));
}

// With "exponents" clear the constants are K: the example's log K -9.7 and
// a typed 0 are no K at all. The window shows "K > 0 required" and the
// canvas stays blank (no legend without curves); K values, or the box
// ticked again, draw the plot and hide the warning.
TEST_F(KTest, KAtOrBelowZeroIsRequiredAndDrawsNothing)
{
    main->show();
    WindowKDialog& w = openFor(21);
    QCoreApplication::processEvents();
    Module1::screen();
    w.BevelButtonExample->click();
    QCoreApplication::processEvents();
    const int drawn = ink(main->Canvas1);
    ASSERT_GT(drawn, 500);
    ASSERT_TRUE(w.Label1->isHidden());

    w.CheckboxExp->setChecked(false);
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Label1->isHidden());
    EXPECT_EQ(w.Label1->text(), QStringLiteral("K > 0 required"));
    EXPECT_EQ(ink(main->Canvas1), 0);

    // The example again, now as K: every constant above 0.
    w.BevelButtonExample->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.EditField3[0]->text(), QStringLiteral("1.8e-10"));
    EXPECT_TRUE(w.Label1->isHidden());
    EXPECT_GT(ink(main->Canvas1), 500);

    w.EditField3[2]->setText(QStringLiteral("0"));
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Label1->isHidden());
    EXPECT_EQ(ink(main->Canvas1), 0);

    w.CheckboxExp->setChecked(true); // log K 0 is K = 1
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.Label1->isHidden());
    EXPECT_GT(ink(main->Canvas1), 500);
}

// The paint draws every row's equation text around the fields: "[", then
// "] = 10" (log K) or "] =" (K), the bracketed master ion after the
// constant field, and the example name two pixels smaller at nameleft(2).
TEST_F(KTest, PaintDrawsTheEquationRows)
{
    WindowKDialog& w = openFor(21);
    w.BevelButtonExample->click();
    auto texts = [&w](const QString& text) {
        RecordingGraphics g(490, 590);
        g.setTextSize(SatelliteWindow::kTextSize);
        w.drawFace(g);
        int n = 0;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Text && op.text == text)
                ++n;
        return std::pair<int, RecordingGraphics>{n, g};
    };
    // Each row's own bracket, and the one before the master ion.
    EXPECT_EQ(texts(QStringLiteral("[")).first, 20);
    EXPECT_EQ(texts(QStringLiteral("] = 10")).first, 10);
    // The example name starts at the example button's left edge + 2.
    const auto [n, g] = texts(QStringLiteral("A"));
    ASSERT_GE(n, 1);
    bool nameAt208 = false;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.text == QStringLiteral("A") && op.x == 208 &&
            op.textSize == SatelliteWindow::kTextSize - 2)
            nameAt208 = true;
    EXPECT_TRUE(nameAt208);
    w.CheckboxExp->setChecked(false);
    w.refresh();
    EXPECT_EQ(texts(QStringLiteral("] =")).first, 10);
    EXPECT_EQ(texts(QStringLiteral("] = 10")).first, 0);
}
