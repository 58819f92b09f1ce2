// The Pourbaix window driven headless: the road from the menu to the
// coloured diagram and the keep file, the form's fill and clear, what is
// kept across a close, the navigator and the painted half reactions.
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <set>

#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/pourbaix/windowp.h"

using namespace Module1;

namespace {

class WindowPTest : public WindowTest {
  protected:
    WindowPDialog& open()
    {
        // The main window lives on between tests, and with it the mark.
        main->item("Pourbaix")->setChecked(false);
        main->item("Pourbaix")->trigger();
        EXPECT_TRUE(windowPisopen);
        return WindowP();
    }
};

// The colours of the canvas as painted.
std::set<QRgb> coloursOf(QWidget* canvas)
{
    const QImage image = canvas->grab().toImage();
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y) | 0xff000000u);
    return seen;
}

} // namespace

TEST_F(WindowPTest, MenuExampleApplyDrawsTheIronDiagramAndKeepWritesIt)
{
    WindowPDialog& w = open();
    EXPECT_EQ(itype, 39);
    EXPECT_EQ(no, 1);
    // The first opening of a run: water and H+ named, nothing else.
    EXPECT_EQ(w.EditField1[8]->text(), "H+");
    EXPECT_EQ(w.EditField1[9]->text(), "H2O");
    EXPECT_EQ(nK(1), 0);
    EXPECT_EQ(speciesname(8, 1), "H+");

    main->show();
    QCoreApplication::processEvents();
    screen();
    w.BevelButtonExample2->click();
    EXPECT_EQ(nK(1), 5);
    EXPECT_EQ(mytitle(7), "Iron");
    EXPECT_EQ(nameleft(3), 527);
    QCoreApplication::processEvents();
    const std::set<QRgb> seen = coloursOf(main->Canvas1);
    for (int k = 0; k <= 5; ++k) // the element and its five species
        EXPECT_TRUE(seen.count(kolor(k).rgb())) << "no cell in the colour of row " << k;

    QTemporaryDir dir;
    fake.dialogs.savePath = dir.filePath("iron.txt");
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions.value(0), "Iron_keep.txt");
    QFile file(fake.dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 21); // 20 lines, each ended by a line feed
    EXPECT_EQ(lines[16], "Fe(s) + 3 H2O + -3 H+ + -3 e- = Fe(OH)3(s), Reduction half reaction Eo = 0.0547");
    EXPECT_EQ(lines[19], "Emin, V = -2");
}

TEST_F(WindowPTest, FormHasItsFieldSetsAndTheSeparator)
{
    WindowPDialog& w = open();
    for (int i = 0; i <= 9; ++i)
        ASSERT_NE(w.EditField1[i], nullptr) << i;
    for (int r = 1; r <= 7; ++r)
        for (QLineEdit* f : {w.EditField2[r], w.EditField3[r], w.EditField4[r], w.EditField5[r]})
            ASSERT_NE(f, nullptr) << r;
    EXPECT_EQ(w.EditField2[0], nullptr); // the row sets have no member 0
    ASSERT_NE(w.Separator1, nullptr);
    EXPECT_EQ(w.Separator1->geometry(), QRect(359, 45, 1, 246));
    EXPECT_FALSE(w.Separator1->isHidden());
    EXPECT_EQ(w.EditField5[7]->geometry(), QRect(676, 268, 60, 22));
    EXPECT_EQ(w.size(), QSize(750, 410));
    EXPECT_EQ(w.windowTitle(), "Pourbaix Diagrams");

    // Tab runs along the names, then row by row, then Emax and Emin (the
    // hidden activity field between them is passed over).
    auto nextField = [](QWidget* from) {
        QWidget* n = from->nextInFocusChain();
        while (n != from && (!(n->focusPolicy() & Qt::TabFocus) || n->isHidden()))
            n = n->nextInFocusChain();
        return n;
    };
    EXPECT_EQ(nextField(w.EditField1[9]), w.EditField2[1]);
    EXPECT_EQ(nextField(w.EditField4[3]), w.EditField5[3]);
    EXPECT_EQ(nextField(w.EditField5[7]), w.EditField7);
    EXPECT_EQ(nextField(w.EditField7), w.EditField8);
}

TEST_F(WindowPTest, ClearKeepsTheMasterIonOtherSpeciesAndNamePlace)
{
    WindowPDialog& w = open();
    w.BevelButtonExample1->click();
    w.EditField1[8]->setText("H3O+");
    w.EditField1[9]->setText("OH2");
    w.BevelButtonClear->click();
    for (int r = 1; r <= 7; ++r)
        for (QLineEdit* f : {w.EditField1[r], w.EditField2[r], w.EditField3[r], w.EditField4[r], w.EditField5[r]})
            EXPECT_TRUE(f->text().isEmpty());
    EXPECT_TRUE(w.EditField1[0]->text().isEmpty());
    EXPECT_EQ(w.EditField1[8]->text(), "H3O+");
    EXPECT_EQ(w.EditField1[9]->text(), "OH2");
    EXPECT_EQ(w.EditField7->text(), "2");
    EXPECT_EQ(w.EditField8->text(), "-2");
    EXPECT_EQ(nameleft(3), 447);
    EXPECT_TRUE(name(3).isEmpty());
    EXPECT_TRUE(mytitle(7).isEmpty());
    EXPECT_EQ(nK(1), 0); // stored: the plot draws the emptied series
}

TEST_F(WindowPTest, AnExampleEmptiesTheRowsItDoesNotUse)
{
    WindowPDialog& w = open();
    w.EditField1[6]->setText("X");
    w.EditField5[7]->setText("0.5");
    w.BevelButtonExample2->click();
    EXPECT_TRUE(w.EditField1[6]->text().isEmpty());
    EXPECT_TRUE(w.EditField5[7]->text().isEmpty());
    EXPECT_EQ(w.EditField5[1]->text(), "-.440"); // as written, no leading zero
}

TEST_F(WindowPTest, TypingStoresNothingUntilApplyAndIsLostOnClose)
{
    WindowPDialog& w = open();
    w.BevelButtonExample2->click();
    w.EditField1[1]->setText("Fe+7");
    EXPECT_EQ(speciesname(1, 1), "Fe+2");
    w.PushButton1->click();
    EXPECT_FALSE(windowPisopen);

    WindowPDialog& again = open();
    EXPECT_EQ(again.EditField1[1]->text(), "Fe+2");
    EXPECT_EQ(again.EditField5[4]->text(), "0.0547");
    EXPECT_EQ(name(3), "Iron");
    again.EditField1[1]->setText("Fe+7");
    again.PushButton4->click();
    EXPECT_EQ(speciesname(1, 1), "Fe+7");
}

TEST_F(WindowPTest, RunReopensAClosedWindowAndLeavesAnOpenOneAsTyped)
{
    WindowPDialog& w = open();
    w.BevelButtonExample1->click();
    w.EditField1[2]->setText("typed");
    main->_FileRun_Action(); // open: only a repaint, the typing stays
    EXPECT_EQ(&WindowP(), &w);
    EXPECT_EQ(w.EditField1[2]->text(), "typed");

    w.PushButton1->click();
    ASSERT_FALSE(windowPisopen);
    main->_FileRun_Action(); // closed: a new window, filled from series 1
    ASSERT_TRUE(windowPisopen);
    EXPECT_EQ(WindowP().EditField1[2]->text(), "SO4-2");
    EXPECT_EQ(name(3), "Sulfur");
}

TEST_F(WindowPTest, NavigatorFollowsTheSeries)
{
    WindowPDialog& w = open();
    struct Case {
        Integer io, no, no2;
        bool label, back, next;
    } cases[] = {
        {0, 3, 2, false, false, false}, {1, 1, 1, false, false, false}, {1, 3, 1, true, false, true},
        {1, 3, 2, true, true, true},    {1, 3, 3, true, true, false},
    };
    for (const Case& c : cases) {
        io = c.io;
        no = c.no;
        no2 = c.no2;
        w.overlay();
        EXPECT_EQ(!w.Label01->isHidden(), c.label);
        EXPECT_EQ(!w.GroupBox2->isHidden(), c.label);
        EXPECT_EQ(!w.PushButton2->isHidden(), c.back);
        EXPECT_EQ(!w.PushButton3->isHidden(), c.next);
        if (c.label) {
            EXPECT_EQ(w.Label01->text(), "Overlay series " + QString::number(c.no2) + " of 3");
        }
    }
    // An example fills the edited series only; ">" stores the series left
    // and refills the form from the next one.
    w.BevelButtonExample1->click();
    EXPECT_EQ(EHtext(1, 0, 3), "S(s)");
    EXPECT_TRUE(EHtext(1, 0, 2).isEmpty());
    no2 = 2;
    w.EditField1[0]->setText("Fe(s)");
    w.PushButton3->click();
    EXPECT_EQ(no2, 3);
    EXPECT_EQ(EHtext(1, 0, 2), "Fe(s)");
    EXPECT_EQ(w.EditField1[0]->text(), "S(s)");
}

TEST_F(WindowPTest, PaintShowsNamesAndHalfReactionsWithoutMarks)
{
    WindowPDialog& w = open();
    w.BevelButtonExample2->click();
    RecordingGraphics g;
    w.drawFace(g);
    for (const DrawOp& op : g.texts())
        EXPECT_FALSE(op.text.contains(u'\\')) << op.text.toStdString();
    // Row 3 of the iron example, right of the separator, and the example
    // name at its place under the pressed button.
    const double top = std::trunc(g.textHeight() + 23); // the paint's size
    bool reaction = false, nameShown = false;
    for (const DrawOp& op : g.texts()) {
        if (op.x == 365 && op.text == "F" && std::abs(op.y - (top + 105)) < 1e-9)
            reaction = true;
        if (op.x == 527 && op.text == "I")
            nameShown = true;
    }
    EXPECT_TRUE(reaction);
    EXPECT_TRUE(nameShown);

    // Long names and reactions are drawn smaller, within their gaps: the
    // element before the first "+" (48), the species before the separator
    // (359), the reaction before the "E° =" labels (642).
    w.EditField1[0]->setText("Fe(s)Fe(s)Fe(s)");
    w.EditField1[3]->setText("Fe(OH)2(s)Fe(OH)2(s)");
    RecordingGraphics again;
    w.drawFace(again);
    for (const DrawOp& op : again.texts()) {
        const double right = op.x + 0.5 * op.textSize * static_cast<double>(op.text.size());
        EXPECT_GE(op.x, 0);
        const double limit = op.x < 48 ? 48 : op.x < 290 ? 290 : op.x < 365 ? 359 : 642;
        if (op.y < 300) { // the rows, not the example name
            EXPECT_LE(right, limit) << op.text.toStdString() << " at " << op.x;
        }
    }
}

// A species name of thousands of characters typed into the iron example's
// first name field: each of the five rows in use draws it elided as a
// message line is, its first 60 characters, an ellipsis and its last 59,
// once in the element's gap and once in the half reaction. Laying the
// whole face out measures fewer characters than 30 passes over the name
// (drawn whole, each character would be placed by measuring the name up
// to it: seconds for a long name).
TEST_F(WindowPTest, LongNamesAreDrawnElided)
{
    WindowPDialog& w = open();
    w.BevelButtonExample2->click();
    const QString name = QStringLiteral("Fe") + QString(3000, u'x') + QStringLiteral("(s)");
    w.EditField1[0]->setText(name);
    RecordingGraphics g;
    w.drawFace(g);
    const QString drawn = g.allText();
    EXPECT_EQ(drawn.count(QChar(0x2026)), 10);
    // 114 of the name's x in the element's gap; fewer in a half reaction,
    // which as a whole is elided again.
    const qsizetype shownOfName = (60 - 2) + (59 - 3);
    EXPECT_GE(drawn.count(u'x'), 5 * shownOfName);
    EXPECT_LE(drawn.count(u'x'), 10 * shownOfName);
    EXPECT_LT(g.measured(), 30 * name.size());
}
