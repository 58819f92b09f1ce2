// The species fraction window: its form, where it opens and with which
// footnote, the table it shows with the acid and the metal-ligand window,
// the live edits and their mirroring (one recomputation per keystroke),
// the captions of the mode and the painted row labels.
#include <cmath>

#include "fractionsfixture.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/fractiontable.h"
#include "windows/common/placement.h"

using namespace Module1;

namespace {

// The next control that Tab reaches.
QWidget* nextTabStop(QWidget* from)
{
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    return nullptr;
}

double number(const QLineEdit* field)
{
    return val(field->text());
}

class AlphaTest : public FractionsTest {
  protected:
    // The acid window in plot type 7 or 8 with one constant Ka1 = 1e-5, a
    // neutral acid, total 0.1 M and the chosen pH 5; then "Show Table".
    WindowKaDialog& acidWithTable(Integer plotType)
    {
        itype = plotType;
        dlc(1) = plotType == 7 ? -1 : 1;
        WindowKaDialog& ka = WindowKa();
        ka.EditField2[0]->setText("-5");
        ka.EditField1->setText("0.1");
        ka.EditField9->setText("0");
        ka.EditField11->setText("5");
        ka.PushButton6->click();
        return ka;
    }
    // Metal mode without a partner window: Kf1 = 1000, CM 0.01, pL 3.
    WindowAlphaDialog& metalTable(Integer plotType = 17)
    {
        itype = plotType;
        Kf(1, 1) = 1000;
        nK(1) = 1;
        CM(1) = 0.01F;
        cursor_pos = "3";
        return WindowAlpha();
    }
};

} // namespace

TEST_F(AlphaTest, FormAsBuiltIsTheAcidForm)
{
    WindowAlphaDialog w;
    QStringList expected = {"StaticText3", "StaticText4",     "StaticText5", "StaticText6", "Label1",
                            "Label2",      "EditField3",      "EditField4",  "EditField5",  "EditField6",
                            "PushButton1", "BevelButtonKeep", "LabelExample"};
    for (int r = 0; r < 8; ++r)
        expected << QStringLiteral("EditField1(%1)").arg(r) << QStringLiteral("EditField2(%1)").arg(r);
    expected.sort();
    EXPECT_EQ(shownNames(w), expected);
    EXPECT_EQ(w.size(), QSize(370, 510));
    EXPECT_EQ(w.windowTitle(), "Acid Dissociation");
    EXPECT_EQ(w.StaticText3->text(), "Chosen pH");
    EXPECT_EQ(w.StaticText4->text(), "Total A, mol/L");
    EXPECT_EQ(w.StaticText11->text(), "Fraction free ligand\nfully deprotonated\nwas chosen as 1.");
    EXPECT_FALSE(w.Label1->isEnabled());
    EXPECT_EQ(w.EditField2[7]->geometry(), QRect(226, 287, 120, 22));
    EXPECT_EQ(w.StaticText1[1]->width(), 32);
    EXPECT_EQ(w.StaticText2[7]->geometry(), QRect(194, 79, 30, 20));
    EXPECT_EQ(w.StaticText2[8]->text(), "1");
    EXPECT_EQ(w.StaticText2[0], nullptr);

    EXPECT_EQ(nextTabStop(w.EditField3), w.EditField4);
    EXPECT_EQ(nextTabStop(w.EditField4), w.EditField1[0]);
    EXPECT_EQ(nextTabStop(w.EditField1[0]), w.EditField2[0]);
    EXPECT_EQ(nextTabStop(w.EditField2[0]), w.EditField1[1]);
    EXPECT_EQ(nextTabStop(w.EditField2[7]), w.EditField5);
    EXPECT_EQ(nextTabStop(w.EditField9), w.Editfield10);
    EXPECT_FALSE(windowAlphaisopen) << "constructing is not opening";
    EXPECT_EQ(cursor_pos, "") << "building runs no handler";
}

// Ka1 = 1e-5 at pH 5: [A-] = [HA] (Henderson-Hasselbalch), D0 = 2.
TEST_F(AlphaTest, ShowTableInAcidModeShowsTheHalfDissociatedAcid)
{
    acidWithTable(7);
    ASSERT_TRUE(windowAlphaisopen);
    WindowAlphaDialog& w = WindowAlpha();
    EXPECT_EQ(w.EditField3->text(), "5");
    EXPECT_EQ(w.EditField4->text(), "0.1");
    EXPECT_NEAR(number(w.EditField1[0]), 0.5, 1e-6);
    EXPECT_NEAR(number(w.EditField1[1]), 0.5, 1e-6);
    EXPECT_NEAR(number(w.EditField2[1]), 0.05, 1e-7);
    EXPECT_NEAR(number(w.EditField5), 2.0, 1e-5);
    EXPECT_NEAR(number(w.EditField6), 0.5, 1e-6);
    for (int r = 2; r < 8; ++r)
        EXPECT_TRUE(w.EditField1[r]->text().isEmpty() && w.EditField2[r]->text().isEmpty()) << r;
    EXPECT_EQ(w.LabelExample->text(), "See menu Definitions/Acid alpha fractions for details.");
    EXPECT_EQ(HA(0, 1), "A-");
    EXPECT_EQ(HA(1, 1), "HA");

    // Pressing it again neither reopens nor moves the table.
    const QRect before = w.frame();
    WindowKa().PushButton6->click();
    EXPECT_EQ(&WindowAlpha(), &w);
    EXPECT_EQ(w.frame(), before);
}

// Corrections on at I = 0.1: the activity pH is -log(f1 [H+]) = 5.1075 at
// -log[H+] = 5 (Davies: log f1 = -0.1075).
TEST_F(AlphaTest, ActivitypHFieldWithCorrections)
{
    WindowKaDialog& ka = acidWithTable(8);
    WindowAlphaDialog& w = WindowAlpha();
    EXPECT_TRUE(w.EditField8->isHidden());
    ka.EditField13->setText("0.1");
    ka.Checkboxf->setChecked(true);
    ASSERT_EQ(iDavies(1), 1);
    EXPECT_FALSE(w.EditField8->isHidden());
    EXPECT_EQ(w.StaticText8->text(), "pH");
    EXPECT_EQ(w.StaticText3->text(), "Chosen " + symbol_minus + "log[H+]");
    EXPECT_FALSE(w.Editfield10->isHidden());
    EXPECT_EQ(w.Editfield10->text(), "0.1");
    EXPECT_NEAR(number(w.EditField8), 5.1075, 1e-4);

    ka.Checkboxf->setChecked(false);
    EXPECT_TRUE(w.EditField8->isHidden());
    EXPECT_EQ(w.StaticText3->text(), "Chosen pH");
}

// Every keystroke in a mirrored field, in either window, recomputes the
// table exactly once and leaves both fields with the same text.
TEST_F(AlphaTest, EachKeystrokeRecomputesOnceInEitherWindow)
{
    WindowKaDialog& ka = acidWithTable(7);
    WindowAlphaDialog& w = WindowAlpha();
    ka.EditField13->setText("0.1");
    ka.Checkboxf->setChecked(true);
    track = true;

    struct Case {
        QLineEdit* typedIn;
        QLineEdit* mirror;
        const char* keys;
    };
    const Case cases[] = {
        {ka.EditField11, w.EditField3, "6"}, {w.EditField3, ka.EditField11, ".5"}, {ka.EditField1, w.EditField4, "5"},
        {w.EditField4, ka.EditField1, "2"},  {ka.EditField13, w.Editfield10, "5"}, {w.Editfield10, ka.EditField13, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedIn->objectName().toStdString() + " " + c.keys);
        for (char key : std::string(c.keys)) {
            fake.log.lines.clear();
            type(c.typedIn, QString(QChar(key)));
            EXPECT_EQ(traced("WindowAlpha.process"), 1);
            EXPECT_EQ(c.mirror->text(), c.typedIn->text());
        }
        fake.log.lines.clear();
        backspace(c.typedIn);
        EXPECT_EQ(traced("WindowAlpha.process"), 1);
        EXPECT_EQ(c.mirror->text(), c.typedIn->text());
    }
    EXPECT_EQ(cursor_pos, ka.EditField11->text());
}

// What a live edit stores, at the table's chosen pH 6: Ka/[H+] = 10, so
// the base form is 10/11 of the total.
TEST_F(AlphaTest, LiveEditsStoreTheirValues)
{
    WindowKaDialog& ka = acidWithTable(7);
    WindowAlphaDialog& w = WindowAlpha();
    w.EditField3->setText("6");
    EXPECT_EQ(cursor_pos, "6");
    EXPECT_EQ(ka.EditField11->text(), "6");
    EXPECT_NEAR(number(w.EditField1[1]), 10.0 / 11.0, 1e-6);
    w.EditField4->setText("abc");
    EXPECT_EQ(C(1), 0) << "text that is no number stores 0";
    EXPECT_EQ(ka.EditField1->text(), "abc") << "the partner receives the text itself";
    w.Editfield10->setText("0.05");
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.05F);

    // The program's own fills store nothing.
    doprocess = false;
    w.EditField3->setText("9");
    w.EditField4->setText("0.3");
    EXPECT_EQ(cursor_pos, "6");
    EXPECT_EQ(C(1), 0);
    doprocess = true;
}

// Three placement rules: left of the metal-ligand window, left of the acid
// window, beside the main window; each partner names its footnote.
TEST_F(AlphaTest, PlacementAndFootnoteByPartner)
{
    const int gap = static_cast<int>(windowgapside);
    // Beside the main window: its right edge, or pulled back to end at the
    // display's right edge.
    itype = 7;
    main->setGeometry(10, 20, 150, 300);
    WindowAlphaDialog* w = &WindowAlpha();
    EXPECT_EQ(w->frame().topLeft(), QPoint(160, 20));
    EXPECT_EQ(w->LabelExample->text(), "");
    closeAll();
    main->setGeometry(100, 50, 4000, 768);
    w = &WindowAlpha();
    const QRect display = placement::firstDisplay();
    EXPECT_EQ(w->frame().topLeft(), QPoint(display.x() + display.width() - 370, 50));
    closeAll();

    // Left of the acid window, where the user put it; clamped at the
    // screen's left edge it stands over the acid window's fields: it opens
    // there, the window the user works in now, and the acid window goes off
    // it.
    for (const auto& [left, expected] : {std::pair{600, QPoint(600 - 370 - gap, 80)}, std::pair{300, QPoint(0, 80)}}) {
        SCOPED_TRACE(left);
        itype = 7;
        WindowKaDialog& ka = WindowKa();
        ka.setGeometry(left, 80, 370, 510);
        ka.PushButton6->click();
        w = &WindowAlpha();
        EXPECT_EQ(w->frame().topLeft(), expected);
        EXPECT_FALSE(hidesAField(*w, ka));
        EXPECT_EQ(w->LabelExample->text(), "See menu Definitions/Acid alpha fractions for details.");
        closeAll();
    }

    // The metal-ligand window wins over the acid window.
    itype = 17;
    SatelliteWindow* kf = openKf();
    if (kf == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    WindowKa().setGeometry(900, 10, 370, 510);
    kf->setGeometry(700, 90, 370, 510);
    w = &WindowAlpha();
    EXPECT_EQ(w->frame().topLeft(), QPoint(700 - 370 - gap, 90));
    EXPECT_EQ(w->LabelExample->text(), "See menu Definitions/Metal ligand fractions for details.");
}

// Kf1 = 1000 at pL 3 with CM = 0.01: half the metal is complexed; total L
// = [L] + CM nL = 0.006 with aN = 1, 0.007 with aN = 0.5 (L/aN unbound).
// A side reaction F0' = 1.5 adds a row of 0.5/2.5 = 0.2.
TEST_F(AlphaTest, MetalModeTableCaptionsAndOtherLigandRow)
{
    WindowAlphaDialog& w = metalTable();
    EXPECT_EQ(w.windowTitle(), "Metal Ligand Formation");
    EXPECT_EQ(w.StaticText3->text(), "Chosen pL");
    EXPECT_EQ(w.StaticText4->text(), "Total M, mol/L");
    EXPECT_EQ(w.StaticText5->text(), "Formation Function, Fo");
    EXPECT_EQ(w.StaticText6->text(), "Ligands gained");
    EXPECT_EQ(w.StaticText8->text(), "Uncomplexed L");
    for (QWidget* shown : {static_cast<QWidget*>(w.EditField7), static_cast<QWidget*>(w.EditField8),
                           static_cast<QWidget*>(w.EditField9), static_cast<QWidget*>(w.StaticText11)})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_EQ(w.EditField4->text(), "0.01");
    EXPECT_NEAR(number(w.EditField1[0]), 0.5, 1e-6);
    EXPECT_NEAR(number(w.EditField1[1]), 0.5, 1e-6);
    EXPECT_NEAR(number(w.EditField5), 2.0, 1e-5);
    EXPECT_NEAR(number(w.EditField7), 0.006, 1e-9);
    EXPECT_NEAR(number(w.EditField8), 0.001, 1e-9);
    EXPECT_NEAR(number(w.EditField9), 0.001, 1e-9);
    EXPECT_TRUE(w.EditField1[2]->text().isEmpty());

    aN(1) = 0.5F;
    w.process();
    EXPECT_NEAR(number(w.EditField7), 0.007, 1e-9);
    EXPECT_NEAR(number(w.EditField8), 0.002, 1e-9);
    EXPECT_TRUE(w.StaticText11->isHidden());

    F0prime(1) = 1.5;
    w.process();
    EXPECT_NEAR(number(w.EditField5), 2.5, 1e-5);
    EXPECT_NEAR(number(w.EditField1[0]), 0.4, 1e-6);
    EXPECT_NEAR(number(w.EditField1[1]), 0.4, 1e-6);
    EXPECT_NEAR(number(w.EditField1[2]), 0.2, 1e-6);
    EXPECT_NEAR(number(w.EditField2[2]), 0.002, 1e-9);

    iDavies(1) = 1;
    w.process();
    EXPECT_EQ(w.StaticText3->text(), "Chosen " + symbol_minus + "log[L]");
    EXPECT_FALSE(w.Editfield10->isHidden());
}

// With the ligand typed as [L] in the metal-ligand window, the table's pL
// goes there as a concentration.
TEST_F(AlphaTest, ChosenpLReachesTheMetalLigandWindow)
{
    itype = 17;
    SatelliteWindow* kf = openKf();
    if (kf == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    WindowAlphaDialog& w = WindowAlpha();
    track = true;
    for (const Integer pLogFlag : {1, 0}) {
        pLog(1) = pLogFlag;
        fake.log.lines.clear();
        w.EditField3->setText(pLogFlag == 1 ? "4" : "3");
        EXPECT_EQ(kf->controlText("EditField13"), pLogFlag == 1 ? "4" : "0.001");
        EXPECT_EQ(traced("WindowAlpha.process"), 1);
    }
    fake.log.lines.clear();
    w.EditField4->setText("0.02");
    EXPECT_EQ(kf->controlText("EditField1"), "0.02");
    EXPECT_FLOAT_EQ(CM(1), 0.02F);
    EXPECT_EQ(traced("WindowAlpha.process"), 1);
    fake.log.lines.clear();
    type(w.Editfield10, "3");
    EXPECT_EQ(kf->controlText("EditField16"), w.Editfield10->text());
    EXPECT_EQ(traced("WindowAlpha.process"), 1);
}

TEST_F(AlphaTest, OtherPlotTypesEmptyTheRowsOnly)
{
    WindowAlphaDialog& w = metalTable();
    const QString function = w.EditField5->text();
    itype = 15;
    w.EditField4->setText("0.5");
    EXPECT_FLOAT_EQ(CM(1), 0.01F) << "no total is stored outside the two modes";
    for (int r = 0; r < 8; ++r)
        EXPECT_TRUE(w.EditField1[r]->text().isEmpty());
    EXPECT_EQ(w.EditField5->text(), function);
    w.retrieve(1);
    EXPECT_EQ(w.EditField4->text(), "0.5") << "retrieve leaves the total";
    EXPECT_TRUE(doprocess);
}

// Acid rows are named by the protons they hold, with lowered counts and
// raised charges; metal rows by their ligands, the side reaction as
// "[MBuffer]" starting left of the column.
TEST_F(AlphaTest, PaintedRowLabels)
{
    itype = 7;
    nK(1) = 3;
    chargeH(1) = 0;
    for (Integer j = 1; j <= 3; ++j)
        Ka(j, 1) = 1e-3F;
    WindowAlphaDialog& w = WindowAlpha();
    RecordingGraphics g;
    w.drawFace(g);
    EXPECT_EQ(g.allText(), "[H3A][H2A-][HA-2][A-3]" + symbol_alpha + "0" + symbol_alpha + "1" + symbol_alpha + "2" +
                               symbol_alpha + "3");
    const double y0 = std::floor(g.textHeight() + 77);
    double baseline = 0, three = 0, minus = 0;
    for (const DrawOp& op : g.texts()) {
        if (op.text == "H" && op.x == 178 + g.textWidth("[") && baseline == 0)
            baseline = op.y;
        if (op.text == "3" && op.x == 178 + g.textWidth("[H") && three == 0)
            three = op.y;
        if (op.text == "-" && op.y > y0 + 15 && op.y < y0 + 45)
            minus = op.y;
    }
    EXPECT_EQ(baseline, y0);
    EXPECT_GT(three, baseline) << "the count is lowered";
    EXPECT_LT(minus, y0 + 30) << "the charge is raised";
    for (Integer n = 0; n <= 3; ++n)
        EXPECT_EQ(HA(n, 1), acidSpeciesName(n, 1));

    closeAll();
    itype = 17;
    nK(1) = 2;
    Kf(1, 1) = 10;
    Kf(2, 1) = 10;
    F0prime(1) = 3;
    WindowAlphaDialog& m = WindowAlpha();
    g.clear();
    m.drawFace(g);
    EXPECT_EQ(g.allText(),
              "[M][ML][ML2][MBuffer]" + symbol_delta + "0" + symbol_delta + "1" + symbol_delta + "2" + symbol_delta);
    const auto ops = g.texts();
    const auto buffer = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "B"; });
    ASSERT_NE(buffer, ops.end());
    EXPECT_DOUBLE_EQ(buffer->y, y0 + 90);
    EXPECT_LT(buffer->x, 190 + g.textWidth("[M")) << "starts left of the species column";
    F0prime(1) = 1;
    g.clear();
    m.drawFace(g);
    EXPECT_FALSE(g.allText().contains("Buffer"));

    itype = 15;
    g.clear();
    m.drawFace(g);
    EXPECT_TRUE(g.allText().isEmpty());
}

TEST_F(AlphaTest, CloseAndKeepButtons)
{
    WindowAlphaDialog& w = metalTable(18);
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions.size(), 1) << "keep asks for a file";
    w.PushButton1->click();
    EXPECT_FALSE(windowAlphaisopen);
    EXPECT_FLOAT_EQ(L(1), 0.001F) << "closing keeps the table's point";
}

// The keep record of the delta solve takes the chosen value from the model,
// the same line the table shows: writing it never opens the table.
TEST_F(AlphaTest, KeepRecordReadsTheChosenValueWithoutOpeningTheTable)
{
    itype = 17;
    SatelliteWindow* kf = openKf();
    if (kf == nullptr)
        GTEST_SKIP() << "the metal-ligand window is not part of the program yet";
    kf->setControlText("EditField13", "3");
    kf->process();
    ASSERT_FALSE(windowAlphaisopen);
    QStringList record = keepRecord(17);
    EXPECT_FALSE(windowAlphaisopen);
    EXPECT_TRUE(record.contains("Chosen pL = 3")) << record.join("|").toStdString();

    WindowAlphaDialog& w = WindowAlpha();
    iDavies(1) = 1;
    w.process();
    record = keepRecord(17);
    // The table's caption, with the record's one minus sign, the hyphen.
    EXPECT_TRUE(record.contains(w.StaticText3->text().replace(QChar(0x2212), u'-') + " = " + w.EditField3->text()))
        << record.join("|").toStdString();
}

// A zero fraction aN has no finite unbound ligand: those outputs stay
// empty rather than showing "inf". The labels are white in the dark
// appearance.
TEST_F(AlphaTest, NonFiniteOutputsAndDarkAppearance)
{
    WindowAlphaDialog& w = metalTable();
    aN(1) = 0;
    w.process();
    EXPECT_TRUE(w.EditField7->text().isEmpty());
    EXPECT_TRUE(w.EditField8->text().isEmpty());
    EXPECT_NEAR(number(w.EditField1[1]), 0.5, 1e-6) << "the fractions do not depend on aN";

    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    RecordingGraphics g;
    w.drawFace(g);
    QApplication::setPalette(light);
    ASSERT_FALSE(g.texts().empty());
    for (const DrawOp& op : g.texts())
        EXPECT_EQ(op.color, QColor(255, 255, 255)) << op.text.toStdString();
}
