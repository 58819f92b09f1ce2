// The reduction equilibria window: its modes by plot type, storing and
// refilling a series, Apply, the navigator, clear, the plot-style switch,
// and the road from the menus to a Frost overlay and a redox-fraction keep
// record, driven headless.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "plot/redox.h"
#include "tests/support/measuredrecorder.h"
#include "tests/support/typing.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowfraction.h"
#include "windows/redox/windowe.h"
#include "windows/redox/windowe_examples.h"

using namespace Module1;

namespace {

class ETest : public WindowTest {
  protected:
    // A type item chosen in one test leaves its mark; the next choice of
    // the same item would switch the type off.
    void TearDown() override
    {
        WindowTest::TearDown();
        for (QAction* a : main->menuBar()->findChildren<QAction*>())
            a->setChecked(false);
    }

    // Opens the window for a plot type the way the Plot and Solve items do.
    WindowEDialog& openFor(Integer plotType, Integer style = 1)
    {
        closeAll();
        icursor = 0;
        itype = plotType;
        no = no2 = 1;
        dlc(1) = style;
        return WindowE();
    }

    // Series s holds a stored ladder of the nitrogen example's first
    // `count` species (species 4 is N2), rows left blank.
    static void holdSpecies(Integer s, int count)
    {
        const eexamples::Example& nitrogen = eexamples::example(4);
        EEtext(1, 1, s) = nitrogen.lowest;
        for (int k = 2; k <= count; ++k)
            EEtext(1, k, s) = nitrogen.rows[static_cast<std::size_t>(k - 2)].upper;
        readLadder(s);
    }

    // Presses a Keep button with `file` chosen in the save dialog and reads
    // back the record's lines; empty when nothing was written.
    QStringList keptLines(QAbstractButton* keep, const QString& file)
    {
        QTemporaryDir dir;
        fake.dialogs.savePath = dir.filePath(file);
        keep->click();
        QFile f(fake.dialogs.savePath);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n');
    }
};

bool shown(const QWidget* w)
{
    return !w->isHidden();
}

} // namespace

TEST_F(ETest, OpensWithTheControlsOfItsPlotType)
{
    // The held ladder's N2H5+ and N2 hold two atoms: its blank rows balance
    // nitrogen, so the shares (31, 37) depend on the concentration too.
    const struct {
        Integer type, style, drawn;
        bool molL, chosenE, style2, elements, table;
    } cases[] = {
        {31, 1, 31, true, false, false, false, false}, {32, 1, 32, true, false, false, false, false},
        {35, 1, 35, false, false, false, true, false}, {37, -1, 37, true, true, true, false, true},
        {37, 1, 38, true, true, true, false, true}, // the style decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.style);
        holdSpecies(1, 4);
        iel(1) = 3;
        WindowEDialog& w = openFor(c.type, c.style);
        EXPECT_TRUE(windowEisopen);
        EXPECT_EQ(w.size(), QSize(550, 490));
        EXPECT_EQ(itype, c.drawn);
        EXPECT_EQ(shown(w.EditField7), c.molL);
        EXPECT_EQ(shown(w.EditField6), c.chosenE);
        EXPECT_EQ(shown(w.GroupBox1), c.style2);
        EXPECT_EQ(shown(w.RadioButton2[0]), c.elements);
        EXPECT_EQ(shown(w.PushButton6), c.table);
        EXPECT_EQ(w.RadioButton1[1]->isChecked(), c.style == 1);
        if (c.elements) {
            EXPECT_TRUE(w.RadioButton2[3]->isChecked());
        }
        EXPECT_EQ(w.Label1->text().contains(QStringLiteral("(0,0)")), c.elements);
    }
    closeAll();
    EXPECT_FALSE(windowEisopen);
}

// Nine species and eight rows go into the model and come back; the pH and
// concentration come back as the numbers' own text.
TEST_F(ETest, StoresAndRefillsTheWholeLadder)
{
    WindowEDialog& w = openFor(32);
    w.BevelButtonExample4->click(); // nitrogen
    EXPECT_EQ(nK(1), 8);
    EXPECT_EQ(iMs(1), 0);
    EXPECT_EQ(iel(1), 3);
    EXPECT_EQ(EEtext(1, 9, 1), QStringLiteral("HNO3"));
    EXPECT_EQ(EEtext(5, 7, 1), QStringLiteral("0"));
    EXPECT_EQ(mytitle(3), QStringLiteral("Nitrogen"));
    EXPECT_EQ(nameleft(3), 248);

    w.EditField7->setText(QStringLiteral("0.10"));
    w.PushButton4->click();
    w.BevelButtonExample1->click(); // iron empties rows 3 to 8
    EXPECT_TRUE(w.EditField1[4]->text().isEmpty());
    EXPECT_EQ(nK(1), 2);
    EXPECT_EQ(iMs(1), 1);

    EEtext(1, 9, 1) = QStringLiteral("X");
    C(1) = 0.1f;
    w.retrieve(1);
    EXPECT_EQ(w.EditField1[9]->text(), QStringLiteral("X"));
    EXPECT_EQ(w.EditField7->text(), QStringLiteral("0.1"));
    EXPECT_EQ(w.EditField1[1]->text(), QStringLiteral("Fe(s)"));
}

TEST_F(ETest, ApplyWarnsWithoutAConcentration)
{
    WindowEDialog& w = openFor(32);
    w.BevelButtonExample1->click();
    EXPECT_TRUE(w.Label7->isHidden());
    w.EditField7->setText(QString());
    w.PushButton4->click();
    EXPECT_FALSE(w.Label7->isHidden());
    EXPECT_EQ(C(1), 0.0f);
    w.EditField7->setText(QStringLiteral("0.1"));
    w.PushButton4->click();
    EXPECT_TRUE(w.Label7->isHidden());
}

// Overlay series 2 of 3: both buttons; ">" stores series 2 and shows 3,
// with the element that series 3 holds; "<" back to series 2, whose empty
// ladder has species 1 as its element.
TEST_F(ETest, NavigatorStepsThroughTheSeries)
{
    WindowEDialog& w = openFor(35);
    io = 1;
    no = 3;
    no2 = 2;
    holdSpecies(3, 3);
    iel(3) = 2;
    w.refresh();
    EXPECT_EQ(w.LabelOverlay->text(), QStringLiteral("Overlay series 2 of 3"));
    EXPECT_TRUE(shown(w.PushButton2) && shown(w.PushButton3));
    w.EditField5->setText(QStringLiteral("4"));
    w.PushButton3->click();
    EXPECT_EQ(no2, 3);
    EXPECT_EQ(pH(2), 4.0f);
    EXPECT_EQ(w.LabelOverlay->text(), QStringLiteral("Overlay series 3 of 3"));
    EXPECT_TRUE(shown(w.PushButton2));
    EXPECT_FALSE(shown(w.PushButton3));
    EXPECT_TRUE(w.RadioButton2[2]->isChecked());
    EXPECT_EQ(iel(3), 2);

    // Series 2 stored no ladder: an element chosen past it is species 1.
    iel(2) = 5;
    w.PushButton2->click();
    EXPECT_EQ(no2, 2);
    EXPECT_TRUE(w.RadioButton2[0]->isChecked());
    EXPECT_EQ(iel(2), 0);

    io = 0;
    w.refresh();
    EXPECT_FALSE(shown(w.GroupBox2));
}

TEST_F(ETest, ClearStoresABlankLadder)
{
    WindowEDialog& w = openFor(35);
    w.BevelButtonExample5->click();
    EXPECT_TRUE(w.RadioButton2[1]->isChecked());
    w.BevelButtonClear->click();
    EXPECT_TRUE(w.RadioButton2[0]->isChecked());
    EXPECT_EQ(iel(1), 0);
    EXPECT_EQ(w.EditField5->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.EditField7->text().isEmpty());
    EXPECT_EQ(nK(1), 0);
    EXPECT_TRUE(name(3).isEmpty());
    EXPECT_TRUE(mytitle(3).isEmpty());
}

// The element radio and the stored element index agree after every opening,
// example and clear, whether or not the radio is shown and whether or not
// the selection had to change.
TEST_F(ETest, ElementRadioAndIndexAgreeAfterOpeningsExamplesAndClear)
{
    auto agree = [](const WindowEDialog& w, Integer k) {
        EXPECT_EQ(iel(no2), k);
        EXPECT_TRUE(w.RadioButton2[static_cast<std::size_t>(k)]->isChecked()) << k;
    };
    for (Integer type : {31, 32, 35, 37}) {
        SCOPED_TRACE(type);
        holdSpecies(1, 4);
        iel(1) = 3;
        WindowEDialog& w = openFor(type);
        agree(w, 3);
        // Button, element member (the solid, "N2", "Cl2").
        const std::pair<QPushButton*, Integer> examples[] = {{w.BevelButtonExample4, 3}, {w.BevelButtonExample1, 0},
                                                             {w.BevelButtonExample5, 1}, {w.BevelButtonExample2, 0},
                                                             {w.BevelButtonExample4, 3}, {w.BevelButtonExample3, 0}};
        for (const auto& [button, k] : examples) {
            button->click();
            agree(w, k);
        }
        w.BevelButtonExample5->click();
        w.BevelButtonClear->click();
        agree(w, 0);
    }
}

// Plot > Distribution vs E, example 4 (nitrogen, element N2), then
// Log[CONC] vs E, example 3 (manganese), then Frost: the manganese diagram
// starts at Mn(s) (0, 0), with MnO2 at (4, 2 x -1.182 + 1.56 + 0.90 = 0.096)
// and MnO4- at (7, 0.096 + 2 x 2.258 + 0.56 = 5.172), from the tabulated
// potentials of the example.
TEST_F(ETest, FrostAfterOtherModesStartsAtTheExamplesElement)
{
    main->item("DistributionE")->trigger();
    WindowE().BevelButtonExample4->click();
    ASSERT_EQ(iel(1), 3);
    main->item("LogConcE")->trigger();
    WindowE().BevelButtonExample2->click(); // "example 3"
    main->item("Frost")->trigger();
    ASSERT_EQ(itype, 35);
    WindowEDialog& w = WindowE();
    EXPECT_EQ(name(3), QStringLiteral("Manganese"));
    EXPECT_EQ(iel(1), 0);
    EXPECT_TRUE(w.RadioButton2[0]->isChecked());
    const std::vector<FrostPoint> points = frostPoints(1);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_NEAR(points[0].x, 0, 1e-6);
    EXPECT_NEAR(points[0].y, 0, 1e-6);
    EXPECT_NEAR(points[3].x, 4, 1e-6);
    EXPECT_NEAR(points[3].y, 0.096, 1e-3);
    EXPECT_NEAR(points[5].x, 7, 1e-6);
    EXPECT_NEAR(points[5].y, 5.172, 1e-3);
}

namespace {

// In the manganese example: MnO2 (species 4) chosen as the element, then
// every species above Mn+3 and the rows that reach them cleared.
void chooseMnO2AndCutToMn3(WindowEDialog& w)
{
    w.RadioButton2[3]->click();
    ASSERT_EQ(iel(1), 3);
    for (std::size_t k = 4; k <= 6; ++k)
        w.EditField1[k]->clear();
    for (std::size_t i = 3; i <= 5; ++i)
        for (QLineEdit* field :
             {w.EditField9[i], w.EditField2[i], w.EditField3[i], w.EditField10[i], w.EditField8[i], w.EditField4[i]})
            field->clear();
}

} // namespace

// Frost, manganese, MnO2 (species 4) chosen as the element, then the
// ladder cut to Mn(s), Mn+2, Mn+3 and applied: MnO2 is gone, so Mn(s),
// species 1, is the element in the window, the plot and the record alike.
// From the example's potentials: Mn+2 at (2, 2 x -1.182 = -2.364), Mn+3 at
// (3, -2.364 + 1.56 = -0.804).
TEST_F(ETest, ElementBeyondAShortenedLadderIsTheLowestEverywhere)
{
    main->item("Frost")->trigger();
    ASSERT_EQ(itype, 35);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample2->click(); // "example 3": manganese
    chooseMnO2AndCutToMn3(w);
    if (HasFatalFailure())
        return;
    w.PushButton4->click();

    EXPECT_TRUE(w.RadioButton2[0]->isChecked());
    EXPECT_FALSE(w.RadioButton2[3]->isChecked());
    EXPECT_EQ(iel(1), 0);
    const std::vector<FrostPoint> points = frostPoints(1);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NEAR(points[0].x, 0, 1e-6);
    EXPECT_NEAR(points[0].y, 0, 1e-6);
    EXPECT_NEAR(points[1].x, 2, 1e-6);
    EXPECT_NEAR(points[1].y, -2.364, 1e-4);
    EXPECT_NEAR(points[2].x, 3, 1e-6);
    EXPECT_NEAR(points[2].y, -0.804, 1e-4);
    const QStringList lines = keptLines(w.BevelButtonKeep, QStringLiteral("mn_keep.txt"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Element is species 1")));
    EXPECT_FALSE(lines.contains(QStringLiteral("Element is species 4")));
}

// The record's own rule: series 1, manganese with MnO2 (species 4) chosen,
// is cut to Mn(s), Mn+2, Mn+3 and left with ">" for series 2 without Apply,
// so that nothing resets its element. Keep, from series 2, names species 1
// as series 1's element, the one its Frost points start from.
TEST_F(ETest, RecordNamesTheElementOfASeriesLeftShortenedWithoutApply)
{
    main->item("Frost")->trigger();
    ASSERT_EQ(itype, 35);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample2->click(); // "example 3": manganese
    main->item("FileOverlay")->trigger();
    w.BevelButtonExample1->click(); // "example 1", iron, for series 2
    ASSERT_EQ(no, 2);
    w.PushButton2->click(); // "<": series 1
    ASSERT_EQ(no2, 1);
    chooseMnO2AndCutToMn3(w);
    if (HasFatalFailure())
        return;
    w.PushButton3->click(); // ">": series 1 stored as typed, series 2 shown
    ASSERT_EQ(no2, 2);
    ASSERT_EQ(iel(1), 3);
    ASSERT_EQ(frostPoints(1).size(), 3u);
    EXPECT_NEAR(frostPoints(1)[0].y, 0, 1e-6); // Mn(s) at 0: the element

    const QStringList lines = keptLines(w.BevelButtonKeep, QStringLiteral("mn_keep.txt"));
    const qsizetype second = lines.indexOf(QStringLiteral("Frost Oxidation State Diagram, series 2"));
    ASSERT_GT(second, 0) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.mid(0, second).contains(QStringLiteral("Element is species 1")))
        << lines.join(u'|').toStdString();
}

TEST_F(ETest, PlotStyleSwitchesBetween37And38)
{
    WindowEDialog& w = openFor(37, -1);
    w.BevelButtonExample1->click();
    EXPECT_EQ(cursor_pos, QStringLiteral(".5"));
    EXPECT_EQ(icursor, 1);
    w.RadioButton1[1]->setChecked(true);
    EXPECT_EQ(itype, 38);
    EXPECT_EQ(dlc(1), 1);
    EXPECT_TRUE(shown(w.EditField7));
    w.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 37);
    EXPECT_FALSE(shown(w.EditField7));

    // The two radio sets never reach each other.
    EXPECT_TRUE(w.RadioButton2[0]->isChecked());
    w.RadioButton2[4]->setChecked(true);
    EXPECT_TRUE(w.RadioButton1[0]->isChecked());
    EXPECT_FALSE(w.RadioButton2[0]->isChecked());
}

// The ladder drawn beside the fields: names only on rows with an upper
// species, the words and the sign on all eight rows.
TEST_F(ETest, DrawsTheLadderBesideItsFields)
{
    WindowEDialog& w = openFor(31);
    w.BevelButtonExample1->click();
    RecordingGraphics g(550, 490);
    w.drawFace(g);
    const QString text = g.allText();
    EXPECT_EQ(text.count(QStringLiteral("H")), 16); // "H+" and "H2O" on every row
    EXPECT_TRUE(text.contains(QStringLiteral("Iron")));
    int lines = 0;
    for (const DrawOp& op : g.ops())
        lines += op.kind == DrawOp::Line ? 1 : 0;
    EXPECT_EQ(lines, 32);
}

// A species name wider than its gap, typed into both names of the first
// row, is drawn smaller, down to 6 px, and below that with its middle left
// out ("…"), its start and its end kept: it ends before the painted "+"
// after it (at 89 and 311), never under the electrons field or over the
// "+". What the painter draws in the platform font.
TEST_F(ETest, ALongSpeciesNameStaysInItsGap)
{
    WindowEDialog& w = openFor(31);
    w.BevelButtonExample1->click();
    const struct {
        QString typed, first, last; // the name and its ends as drawn
    } cases[] = {
        {QStringLiteral("10^-14 Ca^2+ [Fe(CN)6]4- Hg2++"), QStringLiteral("10"), QStringLiteral("Hg2++")},
        {QStringLiteral("Hexacyanoferrate(III)"), QStringLiteral("H"), QStringLiteral(")")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typeOver(w.EditField1[1], c.typed);
        typeOver(w.EditField1[2], c.typed);
        QImage face(w.size(), QImage::Format_ARGB32);
        QPainter painter(&face);
        MeasuredRecorder rec(painter, w.width(), w.height(), false);
        rec.setTextSize(SatelliteWindow::kTextSize);
        w.drawFace(rec);
        painter.end();
        const double baseline = 35 + static_cast<double>(static_cast<Integer>(rec.textHeight() + 34));
        for (const auto& [left, plus] : {std::pair{32.0, 89.0}, std::pair{259.0, 311.0}}) {
            SCOPED_TRACE(left);
            QStringList drawn;
            double right = left, smallest = 1e9;
            for (const MeasuredText& t : rec.texts())
                if (t.box.left() >= left - 1 && t.box.left() < plus && std::abs(t.baseline - baseline) < 10) {
                    drawn << t.text;
                    right = std::max(right, t.box.right());
                    smallest = std::min(smallest, t.size);
                }
            ASSERT_FALSE(drawn.isEmpty());
            EXPECT_LE(right, plus) << drawn.join(u' ').toStdString();
            EXPECT_GE(smallest, 6.0);
            EXPECT_TRUE(drawn.first().startsWith(c.first)) << drawn.join(u' ').toStdString();
            EXPECT_TRUE(drawn.last().endsWith(c.last)) << drawn.join(u' ').toStdString();
            EXPECT_TRUE(drawn.join(u' ').contains(QChar(0x2026))) << drawn.join(u' ').toStdString();
        }
    }
}

// From the menus: the Frost diagram of manganese at pH 0, then an overlay
// at pH 7 (MnO2 at 0.096 - 4 x 0.05916 x 7 = -1.560 V, Nernst).
TEST_F(ETest, FrostOverlayFromTheMenus)
{
    main->item("Frost")->trigger();
    ASSERT_TRUE(windowEisopen);
    EXPECT_EQ(itype, 35);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample2->click(); // "example 3": manganese
    EXPECT_EQ(name(3), QStringLiteral("Manganese"));
    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    w.EditField5->setText(QStringLiteral("7"));
    w.PushButton4->click();
    EXPECT_EQ(pH(1), 0.0f);
    EXPECT_EQ(pH(2), 7.0f);
    EXPECT_NEAR(frostPoints(1)[3].y, 0.096, 1e-3);
    EXPECT_NEAR(frostPoints(2)[3].y, -1.560, 1e-3);
    RecordingGraphics g(1024, 768);
    display30(g);
    EXPECT_EQ(miny, -3.0f);
    EXPECT_EQ(maxy, 6.0f);
    int dots = 0;
    for (const DrawOp& op : g.ops())
        dots += op.kind == DrawOp::FillOval ? 1 : 0;
    EXPECT_EQ(dots, 12);
}

// Solve > Redox fractions, an example, keep: the record holds the Nernst
// fractions at 0.5 V (see plots_test), copied from the species table, which
// the keep opens and fills and which stays open.
TEST_F(ETest, RedoxFractionsKeepFromTheMenus)
{
    dlc(1) = -1;
    main->item("SolveRho")->trigger();
    ASSERT_TRUE(windowEisopen);
    EXPECT_EQ(itype, 37);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample3->click(); // "example 2": vanadium
    const QStringList lines = keptLines(w.BevelButtonKeep, QStringLiteral("v_keep.txt"));
    EXPECT_EQ(fake.dialogs.suggestions.value(0), QStringLiteral("Vanadium_keep.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"Vanadium", "Solve redox fractions", "Vanadium", "E = .5", "pH = 0"}));
    EXPECT_EQ(lines.value(5), QStringLiteral("V(s) = solid"));
    EXPECT_NEAR(val(lines.value(7).section(QStringLiteral(" = "), 1)), 1.754e-3, 1e-6);
    EXPECT_NEAR(val(lines.value(8).section(QStringLiteral(" = "), 1)), 0.99825, 1e-5);
    ASSERT_TRUE(windowFractionisopen);
    const WindowFractionDialog& table = WindowFraction();
    for (std::size_t k = 0; k <= 4; ++k)
        EXPECT_EQ(lines.value(5 + static_cast<int>(k)).section(QStringLiteral(" = "), 1), table.EditField2[k]->text());
}

// With the table open, the record copies what it shows, and a chosen
// potential typed in the table is the one written.
TEST_F(ETest, RedoxFractionsKeepCopiesTheOpenTable)
{
    dlc(1) = -1;
    main->item("SolveRho")->trigger();
    WindowEDialog& w = WindowE();
    w.BevelButtonExample1->click(); // iron
    w.PushButton6->click();         // Show Table
    ASSERT_TRUE(windowFractionisopen);
    WindowFractionDialog& table = WindowFraction();
    table.EditField3->setText(QStringLiteral("0.771")); // E° of Fe+3/Fe+2: half and half (Nernst)
    const QStringList lines = keptLines(table.BevelButtonKeep, QStringLiteral("fe_keep.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.value(3), QStringLiteral("E = 0.771"));
    EXPECT_EQ(lines.value(5), QStringLiteral("Fe(s) = solid"));
    EXPECT_EQ(lines.value(6), QStringLiteral("Fe+2 = ") + table.EditField2[1]->text());
    EXPECT_EQ(lines.value(7), QStringLiteral("Fe+3 = ") + table.EditField2[2]->text());
    EXPECT_NEAR(val(table.EditField2[1]->text()), 0.5, 1e-3);
    EXPECT_NEAR(val(table.EditField2[2]->text()), 0.5, 1e-3);
}

// The mol/L pair shows wherever the drawn shares depend on the
// concentration: always for the log concentrations, and for the shares
// (31, 37) where the edited series' ladder has a coefficient other than 1
// (chlorine's and nitrogen's dimers), never for the Frost diagram.
TEST_F(ETest, MolLShowsWhereTheSharesDependOnTheConcentration)
{
    const struct {
        Integer type, style;
        int example;
        bool molL;
    } cases[] = {
        {31, 1, 5, true},  {31, 1, 4, true},   {31, 1, 1, false}, {32, 1, 1, true}, {35, 1, 5, false},
        {37, -1, 5, true}, {37, -1, 1, false}, {37, 1, 1, true},  {37, 1, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("type %1 style %2 example %3").arg(c.type).arg(c.style).arg(c.example).toStdString());
        WindowEDialog& w = openFor(c.type, c.style);
        QPushButton* const buttons[] = {w.BevelButtonExample1, w.BevelButtonExample3, w.BevelButtonExample2,
                                        w.BevelButtonExample4, w.BevelButtonExample5};
        buttons[c.example - 1]->click();
        EXPECT_EQ(shown(w.EditField7), c.molL);
        EXPECT_EQ(shown(w.Label6), c.molL);
        // Closed and opened again, the stored ladder decides at once.
        w.close();
        WindowEDialog& again = openFor(c.type, c.style);
        EXPECT_EQ(shown(again.EditField7), c.molL);
    }

    // Switching distribution and log conc keeps the pair for chlorine.
    WindowEDialog& w = openFor(37, -1);
    w.BevelButtonExample5->click();
    w.RadioButton1[1]->setChecked(true);
    EXPECT_EQ(itype, 38);
    w.RadioButton1[0]->setChecked(true);
    EXPECT_EQ(itype, 37);
    EXPECT_TRUE(shown(w.EditField7));
    // A coefficient typed into iron's ladder shows it at Apply.
    w.BevelButtonExample1->click();
    EXPECT_FALSE(shown(w.EditField7));
    QTest::keyClicks(w.EditField9[2], QStringLiteral("0.5"));
    QTest::keyClick(w.EditField9[2], Qt::Key_Return);
    EXPECT_TRUE(shown(w.EditField7));
}

// Plot > Distribution vs E with a ladder typed by hand, 0.5 Cl2 + e- =
// Cl-: the mol/L field shows as soon as the coefficient is typed, before
// any Apply, and nothing is stored until Apply. The first Apply then draws
// the shares at the typed 0.1 M: at E = E° (r = 1) y + 2 y^2 = C for
// y = [Cl-], so Cl-'s share of the atoms is (sqrt(1 + 8 C) - 1) / (4 C) =
// 0.8541.
TEST_F(ETest, MolLShowsWhileTheCoefficientIsTyped)
{
    main->item("DistributionE")->trigger();
    ASSERT_EQ(itype, 31);
    WindowEDialog& w = WindowE();
    ASSERT_FALSE(shown(w.EditField7));
    typeInto(w.EditField1[1], QStringLiteral("Cl-"));
    typeInto(w.EditField1[2], QStringLiteral("Cl2"));
    typeInto(w.EditField2[1], QStringLiteral("1"));
    typeInto(w.EditField4[1], QStringLiteral("1.396"));
    EXPECT_FALSE(shown(w.EditField7));
    typeInto(w.EditField9[1], QStringLiteral("0.5"));
    EXPECT_TRUE(shown(w.EditField7));
    EXPECT_TRUE(shown(w.Label6));
    // Asked, not applied: the series holds nothing of the typed ladder.
    EXPECT_EQ(nK(1), 0);
    EXPECT_TRUE(EEtext(6, 1, 1).isEmpty());
    EXPECT_TRUE(speciesname(1, 1).isEmpty());

    // Taking the coefficient back hides the field again, still before Apply.
    QTest::keyClick(w.EditField9[1], Qt::Key_Backspace);
    QTest::keyClick(w.EditField9[1], Qt::Key_Backspace);
    QTest::keyClick(w.EditField9[1], Qt::Key_Backspace);
    EXPECT_FALSE(shown(w.EditField7));
    typeInto(w.EditField9[1], QStringLiteral("0.5"));
    ASSERT_TRUE(shown(w.EditField7));

    typeOver(w.EditField7, QStringLiteral("0.1"));
    QTest::keyClick(w.EditField7, Qt::Key_Return); // the first Apply
    EXPECT_FLOAT_EQ(C(1), 0.1f);
    EXPECT_FALSE(shown(w.Label7));
    const auto rows = redoxFractionRows(1, QStringLiteral("1.396"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(val(rows[0]), (std::sqrt(1 + 8 * 0.1) - 1) / (4 * 0.1), 1e-4);
}

// With overlays the pair follows the series being edited: chlorine in
// series 1, iron in series 2 of a distribution plot.
TEST_F(ETest, MolLFollowsTheEditedSeries)
{
    main->item("DistributionE")->trigger();
    ASSERT_EQ(itype, 31);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample5->click();
    EXPECT_TRUE(shown(w.EditField7));
    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    ASSERT_EQ(no2, 2);
    w.BevelButtonExample1->click();
    EXPECT_FALSE(shown(w.EditField7));
    w.PushButton2->click(); // "<": series 1, chlorine
    EXPECT_EQ(no2, 1);
    EXPECT_TRUE(shown(w.EditField7));
    EXPECT_EQ(w.EditField7->text(), QStringLiteral("0.1"));
    w.PushButton3->click(); // ">": series 2, iron
    EXPECT_EQ(no2, 2);
    EXPECT_FALSE(shown(w.EditField7));
}

// Solve > Redox fractions with chlorine, the mol/L emptied: the warning
// shows; 0.001 M applied goes into the record, whose shares are those of
// 0.001 M. At 1.38 V, pH 0, with y = [Cl-], [Cl2] = r^2 y^2 and [HOCl] =
// q r y (r = 10^(-0.016/0.05916), q = 10^(-0.25/0.05916)), and each higher
// species a fixed multiple of HOCl by its row's Nernst ratio, so that the
// atoms add up to C in a quadratic: 2 r^2 y^2 + (1 + q r h) y = C, h the
// sum of the multiples. Cl2's share 2 r^2 y^2 / C is 7.016e-5 at 0.001 M
// and 6.920e-3 at 0.1 M.
TEST_F(ETest, RedoxFractionsOfADimerLadderRecordTheConcentration)
{
    dlc(1) = -1;
    main->item("SolveRho")->trigger();
    ASSERT_EQ(itype, 37);
    WindowEDialog& w = WindowE();
    w.BevelButtonExample5->click();
    ASSERT_TRUE(shown(w.EditField7));
    w.EditField6->setText(QStringLiteral("1.38"));
    w.EditField7->setText(QString());
    w.PushButton4->click();
    EXPECT_TRUE(shown(w.Label7));
    w.EditField7->setText(QStringLiteral("0.001"));
    w.PushButton4->click();
    EXPECT_FALSE(shown(w.Label7));
    const QStringList lines = keptLines(w.BevelButtonKeep, QStringLiteral("cl_keep.txt"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.mid(3, 3), (QStringList{"E = 1.38", "pH = 0", "Concentration  = 0.001"}));
    const auto chlorineShare = [](double c) {
        const double E = 1.38;
        const double r = std::pow(10.0, (E - 1.396) / 0.05916);
        const double q = std::pow(10.0, (E - 1.630) / 0.05916);
        // ClO2-, ClO2, ClO3-, ClO4- over HOCl: electrons and E° of rows 3-6.
        double h = 1, chain = 1;
        for (const auto& [n, E0] : {std::pair{2.0, 1.674}, {1.0, 1.068}, {1.0, 1.130}, {2.0, 1.226}}) {
            chain *= std::pow(10.0, n * (E - E0) / 0.05916);
            h += chain;
        }
        const double a = 2 * r * r, b = 1 + q * r * h;
        const double y = (std::sqrt(b * b + 4 * a * c) - b) / (2 * a);
        return a * y * y / c;
    };
    EXPECT_NEAR(chlorineShare(0.001), 7.016e-5, 1e-8);
    EXPECT_NEAR(chlorineShare(0.1), 6.920e-3, 1e-6);
    EXPECT_EQ(lines.value(7).section(QStringLiteral(" = "), 0, 0), QStringLiteral("Cl2"));
    EXPECT_NEAR(val(lines.value(7).section(QStringLiteral(" = "), 1)), chlorineShare(0.001), 1e-3 * 7.016e-5);
}

// The trace lines of the opening, in order; Return presses Apply.
TEST_F(ETest, OpeningTracesAndReturnApplies)
{
    track = true;
    WindowEDialog& w = openFor(31);
    EXPECT_EQ(fake.log.lines.mid(0, 4), (QStringList{"Tracking on: WindowE.Opening", "Tracking on: WindowE.retrieve, 1",
                                                     "Tracking on: WindowE.process", "Tracking on: WindowE.store, 1"}));
    track = false;
    w.EditField1[1]->setText(QStringLiteral("Fe"));
    w.EditField1[2]->setText(QStringLiteral("Fe+2"));
    EXPECT_EQ(nK(1), 0) << "typing stores nothing";
    w.pressDefault();
    EXPECT_EQ(nK(1), 1);
    EXPECT_EQ(speciesname(1, 1), QStringLiteral("Fe+2"));
}

namespace {

// A ladder as a teacher types it into the reduction window: species 1 and
// each row's fields (coefficient of the upper species, upper species,
// electrons, H+, coefficient of the lower species, H2O, E°).
struct TypedLadder {
    QString lowest;
    std::vector<eexamples::Row> rows;
};

void typeLadder(WindowEDialog& w, const TypedLadder& l, const QString& conc)
{
    w.BevelButtonClear->click();
    w.EditField1[1]->setText(l.lowest);
    std::size_t i = 0;
    for (const eexamples::Row& r : l.rows) {
        ++i;
        w.EditField9[i]->setText(r.upperCoefficient);
        w.EditField1[i + 1]->setText(r.upper);
        w.EditField2[i]->setText(r.electrons);
        w.EditField3[i]->setText(r.hydrogen);
        w.EditField10[i]->setText(r.lowerCoefficient);
        w.EditField8[i]->setText(r.water);
        w.EditField4[i]->setText(r.potential);
    }
    w.EditField5->setText(QStringLiteral("0"));
    w.EditField7->setText(conc);
    w.PushButton4->click();
}

// y of a curve at a grid potential; NaN when the curve has no point there.
double curveAt(const Curve& c, double E)
{
    for (const CurvePoint& pt : c)
        if (std::fabs(pt.x - E) < 1e-9)
            return pt.y;
    return std::nan("");
}

// 10^(n (E - E°) / 0.05916): a row's ratio of upper to lower species at
// pH 0 (Nernst, 25 °C).
double nernst(double n, double E, double E0)
{
    return std::pow(10.0, n * (E - E0) / 0.05916);
}

// Concentrations of species in a chain of unit-coefficient rows, shares
// of C by the products of the rows' ratios.
std::vector<double> chain(double c, std::vector<double> ratios)
{
    std::vector<double> terms{1};
    for (double r : ratios)
        terms.push_back(terms.back() * r);
    double sum = 0;
    for (double t : terms)
        sum += t;
    for (double& t : terms)
        t = c * t / sum;
    return terms;
}

} // namespace

// The notations a teacher types for the species of a ladder, each typed
// into the window as Log[CONC] vs E (mol/L 0.1, pH 0) and then drawn as a
// Frost diagram with the chosen element, against hand-worked values:
// Frost points (oxidation state, nE = the sum of n E° from the element,
// per atom of the element), the saturation of a solid, E°1 + (0.05916/n1)
// log C, where the first dissolved species holds C, and each dissolved
// species' log C and share of the element at one potential (Nernst).
//  Iron in four notations, Fe+3, Fe3+, Fe+++ and Fe(III): (2, -0.880) and
//   (3, -0.880 + 0.771 = -0.109); saturation -0.44 - 0.02958 = -0.4696 V.
//  V(II)..V(V), one electron a row: (1, -0.255), (2, -0.255 + 0.337 =
//   0.082), (3, 0.082 + 1.001 = 1.083).
//  Cu(s), Cu2+ (2 e-, 0.34 V): (2, 0.68); saturation 0.34 - 0.02958 =
//   0.3104 V; above it all of C is Cu2+.
//  N2H5+, N2, N2O (element N2): (-2, 0.46), (1, 1.77); at 1.77 V N2 and
//   N2O hold half the nitrogen each, 0.025 M of each molecule.
//  S4O6-2 + 2 e- = 2 S2O3-2 (0.08 V): S +2 to +2.5, (0.5, 0.04); at E° K = 1
//   and 2 y + 4 y^2 = C, y = (sqrt(1 + 4 C) - 1) / 4 = 0.045804 M. Typed
//   without coefficients the row settles them, 1 and 2, for every view:
//   the same point and the same concentrations.
//  Cl-, Cl2 without coefficients, one electron: 0.5 Cl2 + e- = Cl-, the
//   same (1, 1.396); with r = 10^((E - 1.396) / 0.05916) = [Cl2]^0.5 / y,
//   y + 2 r^2 y^2 = C.
//  C6H5NH2, C6H5NO2 (6 e-, 6 H+, E° typed 0.87 V): both C and N balance;
//   N, one atom, is the element: (6, 6 x 0.87 = 5.22), C/2 of each at E°.
TEST_F(ETest, TeachersNotationsDrawTheirHandWorkedPoints)
{
    using R = eexamples::Row;
    const auto iron = [](const char* two, const char* three) {
        return TypedLadder{"Fe(s)", {R{"", two, "2", "0", "", "0", "-0.44"}, R{"", three, "1", "0", "", "0", "0.771"}}};
    };
    // Fe+2 and Fe+3 at 0.77 V, above the saturation.
    const auto ironAt = [](double E) { return chain(0.1, {nernst(1, E, 0.771)}); };
    const double nan = std::nan("");
    const struct {
        const char* name;
        TypedLadder ladder;
        Integer element;
        std::vector<std::pair<double, double>> frost;
        double saturation; // NaN: no solid
        double E;
        std::vector<double> atoms; // of each dissolved species
        std::function<std::vector<double>(double)> concentrations;
    } cases[] = {
        {"Fe+3", iron("Fe+2", "Fe+3"), 0, {{0, 0}, {2, -0.880}, {3, -0.109}}, -0.46958, 0.77, {1, 1}, ironAt},
        {"Fe3+", iron("Fe2+", "Fe3+"), 0, {{0, 0}, {2, -0.880}, {3, -0.109}}, -0.46958, 0.77, {1, 1}, ironAt},
        {"Fe+++", iron("Fe++", "Fe+++"), 0, {{0, 0}, {2, -0.880}, {3, -0.109}}, -0.46958, 0.77, {1, 1}, ironAt},
        {"Fe(III)", iron("Fe(II)", "Fe(III)"), 0, {{0, 0}, {2, -0.880}, {3, -0.109}}, -0.46958, 0.77, {1, 1}, ironAt},
        {"V(IV)",
         {"V(II)",
          {R{"", "V(III)", "1", "0", "", "0", "-0.255"}, R{"", "V(IV)", "1", "2", "", "1", "0.337"},
           R{"", "V(V)", "1", "2", "", "1", "1.001"}}},
         0,
         {{0, 0}, {1, -0.255}, {2, 0.082}, {3, 1.083}},
         nan,
         0.335,
         {1, 1, 1, 1},
         [](double E) {
             return chain(0.1, {nernst(1, E, -0.255), nernst(1, E, 0.337), nernst(1, E, 1.001)});
         }},
        {"Cu2+",
         {"Cu(s)", {R{"", "Cu2+", "2", "0", "", "0", "0.34"}}},
         0,
         {{0, 0}, {2, 0.68}},
         0.31042,
         0.5,
         {1},
         [](double) { return std::vector<double>{0.1}; }},
        {"N2O",
         {"N2H5+", {R{"1", "N2", "4", "5", "1", "0", "-0.23"}, R{"1", "N2O", "2", "2", "1", "1", "1.77"}}},
         1,
         {{-2, 0.46}, {0, 0}, {1, 1.77}},
         nan,
         1.77,
         {2, 2, 2},
         [](double) {
             return std::vector<double>{0, 0.025, 0.025};
         }},
        {"S4O6-2",
         {"S2O3-2", {R{"1", "S4O6-2", "2", "0", "2", "0", "0.08"}}},
         0,
         {{0, 0}, {0.5, 0.04}},
         nan,
         0.08,
         {2, 4},
         [](double) {
             const double y = (std::sqrt(1 + 4 * 0.1) - 1) / 4;
             return std::vector<double>{y, y * y};
         }},
        {"S4O6-2 without coefficients",
         {"S2O3-2", {R{"", "S4O6-2", "2", "0", "", "0", "0.08"}}},
         0,
         {{0, 0}, {0.5, 0.04}},
         nan,
         0.08,
         {2, 4},
         [](double) {
             const double y = (std::sqrt(1 + 4 * 0.1) - 1) / 4;
             return std::vector<double>{y, y * y};
         }},
        {"Cl-, Cl2 without coefficients",
         {"Cl-", {R{"", "Cl2", "1", "0", "", "0", "1.396"}}},
         0,
         {{0, 0}, {1, 1.396}},
         nan,
         1.395,
         {1, 2},
         [](double E) {
             const double r2 = std::pow(10.0, 2 * (E - 1.396) / 0.05916);
             const double y = (std::sqrt(1 + 8 * r2 * 0.1) - 1) / (4 * r2);
             return std::vector<double>{y, r2 * y * y};
         }},
        {"nitrobenzene",
         {"C6H5NH2", {R{"", "C6H5NO2", "6", "6", "", "2", "0.87"}}},
         0,
         {{0, 0}, {6, 5.22}},
         nan,
         0.87,
         {1, 1},
         [](double) {
             return std::vector<double>{0.05, 0.05};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowEDialog& logC = openFor(32);
        typeLadder(logC, c.ladder, QStringLiteral("0.1"));
        const PotentialRange range = redoxPotentialRange();
        const auto logs = redoxLogConcentrationCurves(range);
        const auto shares = redoxFractionRows(1, QString::number(c.E));
        const std::vector<double> expected = c.concentrations(c.E);
        ASSERT_EQ(logs[0].species.size(), expected.size());
        const std::size_t first = ladderHasSolid(1) ? 1 : 0;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(k);
            // A species of no visible share: below the box, whatever its log.
            if (expected[k] > 1e-12) {
                EXPECT_NEAR(curveAt(logs[0].species[k], c.E), std::log10(expected[k]), 1e-4);
            }
            EXPECT_NEAR(val(shares.at(first + k)), c.atoms[k] * expected[k] / 0.1, 1e-4);
        }
        if (std::isnan(c.saturation)) {
            EXPECT_TRUE(std::isnan(logs[0].saturation));
        } else {
            EXPECT_NEAR(logs[0].saturation, c.saturation, 1e-4);
        }

        WindowEDialog& frost = openFor(35);
        frost.RadioButton2[static_cast<std::size_t>(c.element)]->setChecked(true);
        frost.PushButton4->click();
        const std::vector<FrostPoint> points = frostPoints(1);
        ASSERT_EQ(points.size(), c.frost.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, c.frost[k].first, 1e-6) << k;
            EXPECT_NEAR(points[k].y, c.frost[k].second, 1e-4) << k;
        }
        EXPECT_TRUE(fake.dialogs.messages.isEmpty());
    }
}

// Ladders typed as textbooks write them, each row with its real electron
// count, applied as a Frost diagram at pH 0, against per-atom points worked
// by hand from the oxidation states: each row moves n / (a X(upper))
// electrons per atom of the element and adds n E° / (a X(upper)) volts, X
// the element's atoms in a species. Where both coefficients are blank the
// row is the half-reaction a Upper + m H+ + n e- = b Lower + w H2O a
// chemist balances: per formula where each species holds one atom
// (Fe3+/Fe2+, V(IV)/V(III), nitrobenzene, VO2+ beside V3+ whatever VO2+ is
// read as); else a X(upper) = b X(lower) and the scale that balances O
// (with the water), H (with the H+ and the water; with the water blank,
// O and H together) and charge, the one most of them give:
//  Cr2O7-2 + 14 H+ + 6 e- = 2 Cr+3 + 7 H2O: O 7a = 7, charge -2a + 14 - 6
//   = 6a, a 1; 3 e- a Cr, 6 x 1.33 / 2 = 3.99 V. Per atom, 3 e-, 7 H+,
//   beside Cr(III) (no charge or water written): O and H, 14a = 7, a 1/2.
//  S4O6-2 + 2 e- = 2 S2O3-2: charge, a 1; (0.5, 0.04). Cl2 + 2 e- = 2 Cl-:
//   a 1, (-1, -1.358) below Cl2; with 1 e-, a 1/2: (1, 1.396).
//  2 HOCl + 2 H+ + 2 e- = Cl2 + 2 H2O: O a = 2, H a + 2 = 4: a 2, one
//   electron a chlorine (1, 1.611), as HOCl + H+ + e- = 1/2 Cl2 + H2O.
//  2 HNO2 + 6 H+ + 6 e- = N2 + 4 H2O: a 2, (3, 6 x 1.454 / 2 = 4.362).
//  O2 + 2 H+ + 2 e- = H2O, O2 the element: H 2 = 2b, b 1, a 1/2: H2O two
//   electrons below, (-2, -2.458); written whole with 4, 4 the same.
//  S8(s) + 2 H+ + 2 e- = H2S: H 2 = 2b, a 1/8: (-2, -0.288) below S8.
//  I3- + 2 e- = 3 I-: charge, a 1; (2/3, 0.357). I2(s) + 2 e- = I3-: a 3,
//   b 2; (1/3, 0.263).
//  Hg+2 + 2 e- = Hg2+2: charge, a 2, one electron a mercury (2, 1.717).
// Where nothing settles the scale (Cl in Hg2Cl2 beside Hg or Hg+2 is left
// out of the row, so its charge cannot count; S8 and H2S with the H+ left
// empty) the smallest whole numbers, unless an atom then moves by a
// fraction of an electron; then one atom: Hg2Cl2(s) + 2 e- = 2 Hg(l) and
// per atom with 1 e-, (1, 0.268); 2 Hg+2 + 2 e- = Hg2Cl2(s), (1, 0.9) above
// Hg2Cl2; S8 + 16 e- = 8 H2S (2, 0.288).
// A lone symbol's digit is its charge, whatever the element, and so are
// digits after a square bracket or a caret: one atom in each species, per
// formula, Cr3+ + 3 e- = Cr6+ (3, 3.000); Mn(s), Mn2+ .. Mn7+ sums 2 x
// -1.18 = -2.36, -0.86, 0.09, 4.61, 5.17; [Fe(CN)6]3- + e- = [Fe(CN)6]4-
// (1, 0.360); VO^2+ and VO2^+, V at -2.350, -2.605, -2.268, -1.267.
// Repeated signs are the charge, the digits before them counts: Hg2++ two
// mercury atoms, as Hg2+2 above.
// A species typed without its charge counts it 0: the rest still settles
// the row. 4 HSO4- + 16 H+ + 14 e- = S4O6 + 10 H2O: O 2.5a = 10, H a = 20
// - 16, both 4 (the charge alone would give 2): S +6 to +2.5, (3.5, 1.75).
// Cr2O7 + 14 H+ + 6 e- = 2 Cr+3 with the water blank: O and H give 1, the
// charge 4/3, no majority: the smallest whole numbers, a 1 again, (3, 3.99).
// Coefficients typed are used as typed: 0.5 Cl2 + e- -> Cl- (1, 1.396);
// Cl2 + 2 e- -> 2 Cl- (1, 1.358), also with only the 2 typed, or only the
// upper 1 (the lower then balances the element); 2 Hg+2 + 2 e- -> Hg2+2
// (1, 0.920); Cl2 + 2 e- -> Cl- typed 1 and 1 balance no element and are
// read as typed, two electrons a unit (2, 2.716). Names that are no formula
// are read as typed, with unit coefficients: (1, 0.771).
TEST_F(ETest, RowsWithTheirRealElectronCountGivePerAtomFrostPoints)
{
    using R = eexamples::Row;
    const struct {
        const char* name;
        TypedLadder ladder;
        std::size_t element;
        std::vector<std::pair<double, double>> frost;
    } cases[] = {
        {"Cr(s)..Cr2O7-2",
         {"Cr(s)",
          {R{"", "Cr+2", "2", "0", "", "0", "-0.91"}, R{"", "Cr+3", "1", "0", "", "0", "-0.41"},
           R{"", "Cr2O7-2", "6", "14", "", "7", "1.33"}}},
         0,
         {{0, 0}, {2, -1.82}, {3, -2.23}, {6, 1.76}}},
        {"Cr+3, Cr2O7-2", {"Cr+3", {R{"", "Cr2O7-2", "6", "14", "", "7", "1.33"}}}, 0, {{0, 0}, {3, 3.99}}},
        {"S2O3-2, S4O6-2", {"S2O3-2", {R{"", "S4O6-2", "2", "", "", "", "0.08"}}}, 0, {{0, 0}, {0.5, 0.04}}},
        {"Cl-, Cl2, 2 e-", {"Cl-", {R{"", "Cl2", "2", "", "", "", "1.358"}}}, 1, {{-1, -1.358}, {0, 0}}},
        {"Hg(l), Hg2Cl2(s)", {"Hg(l)", {R{"", "Hg2Cl2(s)", "2", "", "", "", "0.268"}}}, 0, {{0, 0}, {1, 0.268}}},
        {"Hg(l), Hg2+2, Hg+2",
         {"Hg(l)", {R{"", "Hg2+2", "2", "", "", "", "0.797"}, R{"", "Hg+2", "2", "", "", "", "0.920"}}},
         0,
         {{0, 0}, {1, 0.797}, {2, 1.717}}},
        {"I-, I3-", {"I-", {R{"", "I3-", "2", "", "", "", "0.536"}}}, 0, {{0, 0}, {2.0 / 3, 0.357333}}},
        {"H2S, S8(s)", {"H2S", {R{"", "S8(s)", "16", "", "", "", "0.144"}}}, 0, {{0, 0}, {2, 0.288}}},
        {"I3-, I2(s)", {"I3-", {R{"", "I2(s)", "2", "", "", "", "0.789"}}}, 0, {{0, 0}, {1.0 / 3, 0.263}}},
        {"Fe3+",
         {"Fe(s)", {R{"", "Fe2+", "2", "0", "", "0", "-0.44"}, R{"", "Fe3+", "1", "0", "", "0", "0.771"}}},
         0,
         {{0, 0}, {2, -0.880}, {3, -0.109}}},
        {"V(IV)",
         {"V(II)",
          {R{"", "V(III)", "1", "0", "", "0", "-0.255"}, R{"", "V(IV)", "1", "2", "", "1", "0.337"},
           R{"", "V(V)", "1", "2", "", "1", "1.001"}}},
         0,
         {{0, 0}, {1, -0.255}, {2, 0.082}, {3, 1.083}}},
        {"Cl-, Cl2, 1 e-", {"Cl-", {R{"", "Cl2", "1", "0", "", "0", "1.396"}}}, 0, {{0, 0}, {1, 1.396}}},
        {"nitrobenzene", {"C6H5NH2", {R{"", "C6H5NO2", "6", "6", "", "2", "0.87"}}}, 0, {{0, 0}, {6, 5.22}}},
        {"0.5 Cl2 typed", {"Cl-", {R{"0.5", "Cl2", "1", "0", "1", "0", "1.396"}}}, 0, {{0, 0}, {1, 1.396}}},
        {"Cl2, 2 Cl- typed", {"Cl-", {R{"1", "Cl2", "2", "0", "2", "0", "1.358"}}}, 0, {{0, 0}, {1, 1.358}}},
        {"2 Cl- typed", {"Cl-", {R{"", "Cl2", "2", "0", "2", "0", "1.358"}}}, 0, {{0, 0}, {1, 1.358}}},
        {"Cl2 1 typed", {"Cl-", {R{"1", "Cl2", "2", "0", "", "0", "1.358"}}}, 0, {{0, 0}, {1, 1.358}}},
        {"S4O6-2, 2 S2O3-2 typed",
         {"S2O3-2", {R{"1", "S4O6-2", "2", "0", "2", "0", "0.08"}}},
         0,
         {{0, 0}, {0.5, 0.04}}},
        {"Cr2O7-2, 2 Cr+3 typed", {"Cr+3", {R{"1", "Cr2O7-2", "6", "14", "2", "7", "1.33"}}}, 0, {{0, 0}, {3, 3.99}}},
        {"2 Hg+2, Hg2+2 typed", {"Hg2+2", {R{"2", "Hg+2", "2", "0", "1", "0", "0.920"}}}, 0, {{0, 0}, {1, 0.920}}},
        {"Cl2, Cl- typed 1, 1", {"Cl-", {R{"1", "Cl2", "2", "0", "1", "0", "1.358"}}}, 0, {{0, 0}, {2, 2.716}}},
        {"names", {"ferrous", {R{"", "ferric", "1", "0", "", "0", "0.771"}}}, 0, {{0, 0}, {1, 0.771}}},
        {"Cr3+, Cr6+", {"Cr3+", {R{"", "Cr6+", "3", "0", "", "", "1.0"}}}, 0, {{0, 0}, {3, 3.0}}},
        {"Cr(s)..Cr6+",
         {"Cr(s)",
          {R{"", "Cr2+", "2", "0", "", "", "-0.91"}, R{"", "Cr3+", "1", "0", "", "", "-0.41"},
           R{"", "Cr6+", "3", "0", "", "", "1.33"}}},
         0,
         {{0, 0}, {2, -1.82}, {3, -2.23}, {6, 1.76}}},
        {"Mn(s)..Mn7+",
         {"Mn(s)",
          {R{"", "Mn2+", "2", "0", "", "", "-1.18"}, R{"", "Mn3+", "1", "0", "", "", "1.5"},
           R{"", "Mn4+", "1", "0", "", "", "0.95"}, R{"", "Mn6+", "2", "0", "", "", "2.26"},
           R{"", "Mn7+", "1", "0", "", "", "0.56"}}},
         0,
         {{0, 0}, {2, -2.36}, {3, -0.86}, {4, 0.09}, {6, 4.61}, {7, 5.17}}},
        {"H2O, O2, 2 e-", {"H2O", {R{"", "O2", "2", "2", "", "", "1.229"}}}, 1, {{-2, -2.458}, {0, 0}}},
        {"H2O, O2, 4 e-", {"H2O", {R{"", "O2", "4", "4", "", "", "1.229"}}}, 1, {{-2, -2.458}, {0, 0}}},
        {"2 HOCl, Cl2", {"Cl2", {R{"", "HOCl", "2", "2", "", "2", "1.611"}}}, 0, {{0, 0}, {1, 1.611}}},
        {"HOCl, Cl2 per atom", {"Cl2", {R{"", "HOCl", "1", "1", "", "1", "1.611"}}}, 0, {{0, 0}, {1, 1.611}}},
        {"2 HNO2, N2", {"N2", {R{"", "HNO2", "6", "6", "", "4", "1.454"}}}, 0, {{0, 0}, {3, 4.362}}},
        {"Hg(l), Hg2Cl2(s), 1 e-", {"Hg(l)", {R{"", "Hg2Cl2(s)", "1", "0", "", "", "0.268"}}}, 0, {{0, 0}, {1, 0.268}}},
        {"Hg(l), Hg2Cl2(s), 2 e-", {"Hg(l)", {R{"", "Hg2Cl2(s)", "2", "0", "", "", "0.268"}}}, 0, {{0, 0}, {1, 0.268}}},
        {"Hg2Cl2(s), Hg2+", {"Hg2Cl2(s)", {R{"", "Hg2+", "2", "0", "", "", "0.9"}}}, 0, {{0, 0}, {1, 0.9}}},
        {"[Fe(CN)6]4-, [Fe(CN)6]3-",
         {"[Fe(CN)6]4-", {R{"", "[Fe(CN)6]3-", "1", "0", "", "", "0.36"}}},
         0,
         {{0, 0}, {1, 0.36}}},
        {"V(s)..VO2+",
         {"V(s)",
          {R{"", "V2+", "2", "0", "", "", "-1.175"}, R{"", "V3+", "1", "0", "", "", "-0.255"},
           R{"", "VO2+", "1", "2", "", "1", "0.337"}, R{"", "VO2+", "1", "2", "", "1", "1.001"}}},
         0,
         {{0, 0}, {2, -2.35}, {3, -2.605}, {4, -2.268}, {5, -1.267}}},
        {"Cr(0)..Cr2O72-",
         {"Cr(0)",
          {R{"", "Cr(II)", "2", "0", "", "", "-0.91"}, R{"", "Cr(III)", "1", "0", "", "", "-0.41"},
           R{"", "Cr2O72-", "3", "7", "", "", "1.33"}}},
         0,
         {{0, 0}, {2, -1.82}, {3, -2.23}, {6, 1.76}}},
        {"H2S, S8(s), per atom", {"H2S", {R{"", "S8(s)", "2", "2", "", "", "0.144"}}}, 1, {{-2, -0.288}, {0, 0}}},
        {"S4O6 without its charge, 4 HSO4-",
         {"S4O6", {R{"", "HSO4-", "14", "16", "", "10", "0.5"}}},
         0,
         {{0, 0}, {3.5, 1.75}}},
        {"Cr2O7 without its charge, 2 Cr+3",
         {"Cr+3", {R{"", "Cr2O7", "6", "14", "", "", "1.33"}}},
         0,
         {{0, 0}, {3, 3.99}}},
        {"V(s)..VO2^+",
         {"V(s)",
          {R{"", "V2+", "2", "0", "", "", "-1.175"}, R{"", "V3+", "1", "0", "", "", "-0.255"},
           R{"", "VO^2+", "1", "2", "", "1", "0.337"}, R{"", "VO2^+", "1", "2", "", "1", "1.001"}}},
         0,
         {{0, 0}, {2, -2.35}, {3, -2.605}, {4, -2.268}, {5, -1.267}}},
        {"Hg(l), Hg2++, Hg++",
         {"Hg(l)", {R{"", "Hg2++", "2", "", "", "", "0.797"}, R{"", "Hg++", "2", "", "", "", "0.920"}}},
         0,
         {{0, 0}, {1, 0.797}, {2, 1.717}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowEDialog& w = openFor(35);
        typeLadder(w, c.ladder, QString());
        w.RadioButton2[c.element]->setChecked(true);
        w.PushButton4->click();
        EXPECT_TRUE(fake.dialogs.messages.isEmpty());
        const std::vector<FrostPoint> points = frostPoints(1);
        ASSERT_EQ(points.size(), c.frost.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            EXPECT_NEAR(points[k].x, c.frost[k].first, 1e-6) << k;
            EXPECT_NEAR(points[k].y, c.frost[k].second, 1e-4) << k;
        }
        // The main window's plot writes each species' value beside its dot.
        screen();
        RecordingGraphics g(static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
        main->Paint(g);
        const QString drawn = g.allText();
        for (std::size_t k = 0; k < c.frost.size(); ++k)
            if (k != c.element) {
                EXPECT_TRUE(drawn.contains(format(c.frost[k].second, QStringLiteral("+##.000")))) << k;
            }
    }
}

// A water field left blank takes whatever water balances the row, a field
// holding 0 none: HNO2 + 2 H+ + 2 e- = 1/2 N2O + 3/2 H2O, written per atom,
// settles by O and H together, a 1: N +3 two electrons above N2O (+1),
// (2, 2 x 1.29). Typed 0 first and applied, then blanked and applied: the
// row is balanced anew.
TEST_F(ETest, AWaterFieldLeftBlankTakesTheWaterThatBalancesTheRow)
{
    using R = eexamples::Row;
    WindowEDialog& w = openFor(35);
    typeLadder(w, {"N2O(g)", {R{"", "HNO2", "2", "2", "", "", "1.29"}}}, QString());
    for (const char* water : {"0", "1.5", "0", ""}) {
        SCOPED_TRACE(water);
        w.EditField8[1]->setText(QString::fromLatin1(water));
        w.PushButton4->click();
        const std::vector<FrostPoint> points = frostPoints(1);
        ASSERT_EQ(points.size(), 2u);
        // Water typed 0 balances no oxygen: the row is read as the smallest
        // whole numbers, 2 HNO2 to N2O, one electron an atom.
        const double electrons = std::string_view(water) == "0" ? 1 : 2;
        EXPECT_NEAR(points[1].x, electrons, 1e-6);
        EXPECT_NEAR(points[1].y, electrons * 1.29, 1e-4);
    }
}

// The reference ladders (data/frost-ladders.json): 345 ladders of 16
// elements written the ways textbooks and teachers write them (every
// notation of a charge, solids and gases marked, rows whole or per atom,
// coefficients blank, one or both typed, water typed or left out), each
// with its Frost points worked by hand from the oxidation states of its
// species, per atom of the element and counted from the element's species,
// at pH 0. Each is typed into the window as a Frost diagram with its
// element chosen and applied; the points and the values the painted plot
// writes beside the dots are its own.
TEST_F(ETest, ReferenceLaddersGiveTheirHandWorkedFrostPoints)
{
    QFile file(QStringLiteral(VELMO_TEST_DATA "/frost-ladders.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray ladders = QJsonDocument::fromJson(file.readAll()).object().value(u"ladders").toArray();
    ASSERT_EQ(ladders.size(), 345);
    WindowEDialog& w = openFor(35);
    screen();
    int wrong = 0;
    for (const QJsonValue& value : ladders) {
        const QJsonObject l = value.toObject();
        const QJsonArray species = l.value(u"species").toArray(), rows = l.value(u"rows").toArray(),
                         points = l.value(u"points").toArray();
        TypedLadder typed{species[0].toString(), {}};
        QStringList written{species[0].toString()};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // electrons, H+, E°, H2O, coefficient of the upper species, of the lower
            const QJsonArray f = rows[i].toArray();
            const QString upper = species[i + 1].toString();
            typed.rows.push_back(eexamples::Row{f[4].toString(), upper, f[0].toString(), f[1].toString(),
                                                f[5].toString(), f[3].toString(), f[2].toString()});
            QStringList fields;
            for (const QJsonValue& t : f)
                fields << (t.toString().isEmpty() ? QStringLiteral("-") : t.toString());
            written << fields.join(u' ') << upper;
        }
        const auto element = static_cast<std::size_t>(l.value(u"element").toInt());
        SCOPED_TRACE(written.join(QStringLiteral(" | ")).toStdString());
        typeLadder(w, typed, QString());
        w.RadioButton2[element]->setChecked(true);
        w.PushButton4->click();
        const std::vector<FrostPoint> got = frostPoints(1);
        RecordingGraphics g(static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
        main->Paint(g);
        const QString drawn = g.allText();
        bool right = got.size() == static_cast<std::size_t>(points.size());
        for (std::size_t k = 0; right && k < got.size(); ++k) {
            const QJsonArray p = points[static_cast<qsizetype>(k)].toArray();
            // A hand-worked value half way between two written ones may be
            // written either way.
            const double y = p[1].toDouble();
            const auto written = [&](double v) { return drawn.contains(format(v, QStringLiteral("+##.000"))); };
            right = std::fabs(got[k].x - p[0].toDouble()) <= 1e-4 && std::fabs(got[k].y - y) <= 1e-3 &&
                    (k == element || written(y - 1e-6) || written(y + 1e-6));
        }
        if (!right) {
            ++wrong;
            QStringList seen;
            for (const FrostPoint& pt : got)
                seen << QStringLiteral("(%1, %2)").arg(pt.x).arg(pt.y);
            ADD_FAILURE() << "points " << seen.join(u' ').toStdString();
        }
    }
    EXPECT_EQ(wrong, 0) << "of " << ladders.size();
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
}

// Species coefficients beyond what the calculations hold, typed into the
// nitrogen example: every one 1e-30, or 1e30, or 0.001 (each row's atoms
// per electron a thousandfold), the upper ones 1e-30 and the lower 1e30
// (atoms 1e60-fold a row), only the lower ones 1e-40, or 0.01 above 1 in
// every row (atoms 100-fold a row, 1e16 over the ladder). Apply says so;
// no plot draws a curve or a point as if it were the answer, and the
// fractions read "no answer". Coefficients of 0.01 and 100 themselves, and
// 0.5 throughout, are drawn. The message is read whole, broken into lines
// at a blank, once for the Apply: keep and the repaints say nothing more.
// Keep without Apply says it once as well, and writes the record.
TEST_F(ETest, CoefficientsBeyondReachAreRefusedWithAMessage)
{
    const struct {
        const char *upper, *lower;
        bool refused;
    } cases[] = {
        {"1e-30", "1e-30", true}, {"1e30", "1e30", true},   {"0.001", "0.001", true},
        {"1e-30", "1e30", true},  {nullptr, "1e-40", true}, {"0.01", "1", true},
        {"0.01", "0.01", false},  {"100", "100", false},    {"0.5", "0.5", false},
    };
    const QStringList refusal{
        QStringLiteral("Species coefficients from 0.01 to 100 are required, and the atoms they give the species "
                       "may differ at most 10000-fold:\nthis ladder cannot be drawn.")};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.upper ? c.upper : "as typed") << " / " << c.lower);
        const auto typed = [&] {
            WindowEDialog& w = openFor(31);
            w.BevelButtonExample4->click();
            fake.dialogs.messages.clear();
            for (std::size_t r = 1; r <= 8; ++r) {
                if (c.upper != nullptr)
                    w.EditField9[r]->setText(QString::fromLatin1(c.upper));
                w.EditField10[r]->setText(QString::fromLatin1(c.lower));
            }
            return &w;
        };
        EXPECT_FALSE(keptLines(typed()->BevelButtonKeep, QStringLiteral("n_keep.txt")).isEmpty());
        EXPECT_EQ(fake.dialogs.messages, c.refused ? refusal : QStringList()) << "keep without Apply";

        WindowEDialog& w = *typed();
        w.PushButton4->click();
        keptLines(w.BevelButtonKeep, QStringLiteral("n_keep.txt"));
        main->show();
        main->Canvas1->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(fake.dialogs.messages, c.refused ? refusal : QStringList());
        // The Frost diagram with the example's element, N2, and with NH4+,
        // whose point (0, 0) needs no row.
        for (const auto& [t, element] : {std::pair<Integer, Integer>{31, 3}, {32, 3}, {35, 3}, {35, 0}}) {
            SCOPED_TRACE(testing::Message() << "type " << t << ", element " << element);
            itype = t;
            iel(1) = element;
            RecordingGraphics g(1024, 768);
            display30(g);
            EXPECT_EQ(g.nonFinite(), 0);
            int curves = 0, dots = 0;
            for (const DrawOp& op : g.ops()) {
                curves += op.kind == DrawOp::Line && op.color != nearBlack() ? 1 : 0;
                dots += op.kind == DrawOp::FillOval ? 1 : 0;
            }
            EXPECT_EQ(curves + dots > 0, !c.refused);
        }
        for (const String& row : redoxFractionRows(1, QStringLiteral(".5")))
            EXPECT_EQ(row == QStringLiteral("no answer"), c.refused) << row.toStdString();
    }
}
