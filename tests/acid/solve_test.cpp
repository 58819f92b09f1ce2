// Solving for pH through the acid window (plot types 5 and 6), the chosen-pH
// read-out (7, 8) and the ligand's deprotonated fraction (13-19).
#include <QKeyEvent>
#include <cmath>

#include "acidfixture.h"
#include "model/numtext.h"

using namespace Module1;

namespace {

struct Solution {
    const char* what;
    const char* ka;      // Ka1 as K text, empty for none
    const char* total;   // mol/L
    const char* chargeH; // charge on the fully protonated species
    const char* counter; // spectator ion charge
    const char* readout; // expected read-out text
};

// Textbook values at 25 C with Kw = 1e-14 and no activity corrections:
// strong acid and base pH = -log C and 14 + log C; a weak acid
// [H+] = (-Ka + sqrt(Ka^2 + 4 Ka C))/2 (acetic acid 0.1 M: pH 2.881).
// Solutions beyond either end of the pH scale have no answer on it.
const Solution kSolutions[] = {
    {"water", "", "0", "0", "0", "7.000"},
    {"acetic acid 0.1 M", "1.75e-5", "0.1", "0", "0", "2.881"},
    {"NaOH 0.01 M", "", "0.01", "0", "1", "12.000"},
    {"HCl 0.01 M", "", "0.01", "0", "-1", "2.000"},
    {"HCl 0.1 M (the step at pH 1.000 is an answer)", "", "0.1", "0", "-1", "1.000"},
    {"NaOH 1 M (pH 14, the scan's upper end)", "", "1", "0", "1", " No answer found."},
    {"HCl 2 M (pH -0.3, below the scan)", "", "2", "0", "-1", " No answer found."},
    {"NH4Cl 0.1 M (pKa 9.244): pH 5.122", "5.702e-10", "0.1", "1", "-1", "5.122"},
};

void typeSolution(WindowKaDialog& w, const Solution& c)
{
    w.CheckboxLogK->setChecked(false); // constants typed as K
    for (QLineEdit* e : w.EditField2)
        e->setText(QString());
    w.EditField2[0]->setText(QString::fromLatin1(c.ka));
    w.EditFieldKw->setText("1e-14");
    w.EditField1->setText(QString::fromLatin1(c.total));
    w.EditField9->setText(QString::fromLatin1(c.chargeH));
    w.EditField10->setText(QString::fromLatin1(c.counter));
}

} // namespace

TEST_F(AcidTest, SolvesThePhOfTextbookSolutions)
{
    dlc(1) = -1; // "distribution": plot type 5
    WindowKaDialog& w = openFor(5);
    ASSERT_EQ(itype, 5);
    for (const Solution& c : kSolutions) {
        SCOPED_TRACE(c.what);
        typeSolution(w, c);
        w.PushButton4->click();
        EXPECT_EQ(cursor_pos, QString::fromLatin1(c.readout));
        EXPECT_EQ(maxx, 14.0F);
        const bool found = QString::fromLatin1(c.readout) != " No answer found.";
        EXPECT_EQ(icursor, found ? 1 : 2);
        if (found) {
            EXPECT_EQ(Katext(11, 1), cursor_pos);
            EXPECT_NEAR(H(1), std::pow(10.0, -val(cursor_pos)), 1e-12 * H(1)) << "H follows the text shown";
        }
    }
}

TEST_F(AcidTest, SolveMixesEverySeriesIntoOneSolution)
{
    WindowKaDialog& w = openFor(6);
    typeSolution(w, {"acetic acid", "1.75e-5", "0.1", "0", "0", ""});
    w.PushButton4->click();
    EXPECT_EQ(cursor_pos, "2.881");

    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    ASSERT_EQ(no2, 2);
    // Series 2: sodium acetate (spectator Na+) at the same concentration.
    // An equimolar acetate buffer has pH = pKa = -log 1.75e-5 = 4.757.
    typeSolution(w, {"sodium acetate", "1.75e-5", "0.1", "0", "1", ""});
    w.PushButton4->click();
    EXPECT_EQ(cursor_pos, "4.757");
    EXPECT_EQ(Katext(11, 2), "4.757");

    // Two series of the same acid at 0.05 M are that acid at 0.1 M.
    typeSolution(w, {"acetic acid", "1.75e-5", "0.05", "0", "0", ""});
    w.PushButton3->click(); // no series 3: stores series 2, stays
    w.PushButton2->click(); // stores series 2, edits series 1
    typeSolution(w, {"acetic acid", "1.75e-5", "0.05", "0", "0", ""});
    w.PushButton4->click();
    EXPECT_EQ(cursor_pos, "2.881");
}

TEST_F(AcidTest, SolveShowsMissingTotalAndAcceptsReturn)
{
    WindowKaDialog& w = openFor(6);
    typeSolution(w, {"water", "", "", "0", "0", ""});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    cursor_pos.clear();
    QCoreApplication::sendEvent(w.EditField1, &press);
    EXPECT_EQ(cursor_pos, "7.000") << "Return in a field presses Apply";
    EXPECT_FALSE(w.Label4->isHidden()) << "mol/L required under the visible total";
    EXPECT_TRUE(w.Label5->isHidden()) << "the titrant field is not shown in a solve";
}

TEST_F(AcidTest, ChosenPhIsTheReadOutAsTyped)
{
    WindowKaDialog& w = openFor(7);
    H(1) = 1e-3;
    w.EditField11->setText("4.5");
    w.PushButton4->click();
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "4.5");
    EXPECT_EQ(H(1), 1e-3) << "the table window, not this one, sets the hydrogen ion";
}

TEST_F(AcidTest, LigandFractionFullyDeprotonated)
{
    WindowKaDialog& w = openFor(13);
    EXPECT_EQ(w.windowTitle(), "Ligand Acid Dissociation Constants");
    // No constants: the whole ligand is the deprotonated form.
    for (QLineEdit* e : w.EditField2)
        e->setText(QString());
    w.EditField11->setText(QString());
    w.PushButton4->click();
    EXPECT_EQ(H(1), 1.0);
    EXPECT_EQ(w.StaticText14->text(), "Fraction fully deprotonated = 1");

    // NH4+ at pH = pKa 9.244 is half deprotonated (Henderson-Hasselbalch).
    w.CheckboxLogK->setChecked(true);
    w.EditField2[0]->setText("-9.244");
    w.EditField9->setText("1");
    w.EditField11->setText("9.244");
    w.PushButton4->click();
    const QString text = w.StaticText14->text();
    ASSERT_TRUE(text.startsWith("Fraction fully deprotonated = "));
    EXPECT_NEAR(val(text.mid(30)), 0.5, 1e-5);
}
