// The free-ligand solve at and near a 1:1 equivalence point, where 1 - nL
// is far below a 32-bit step, and a solve whose totals are no amounts.
#include <cmath>

#include "kffixture.h"
#include "model/numtext.h"
#include "windows/metal/ligandsolve.h"

using namespace Module1;

namespace {

// pL of a 1:1 complex from the ligand balance CL = CM K L/(1 + K L) + L/aN,
// which is the quadratic (K/aN) L^2 + (1/aN + K (CM - CL)) L - CL = 0,
// solved in its cancellation-free form.
double oneToOnepL(double logK, double CM, double CL, double aN)
{
    const double K = std::pow(10.0, logK);
    const double a = K / aN;
    const double b = 1 / aN + K * (CM - CL);
    const double root = std::sqrt(b * b + 4 * a * CL);
    const double L = b > 0 ? 2 * CL / (b + root) : (root - b) / (2 * a);
    return -std::log10(L);
}

void solve(WindowKfDialog& w, const char* metal, const char* ligand, const char* fraction)
{
    w.CheckboxLogK->setChecked(true);
    for (QLineEdit* e : w.EditField2)
        e->setText(QString());
    w.EditField2[0]->setText("18.78");
    w.EditField1->setText(QString::fromLatin1(metal));
    w.EditField8->setText(QString::fromLatin1(ligand));
    w.EditField9->setText(QString::fromLatin1(fraction));
    w.PushButton4->click();
}

} // namespace

TEST_F(KfTest, FreeLigandAtAndNearTheEquivalencePoint)
{
    // At equivalence [M] = [L] = sqrt(CM / (K aN)): 0.01 M and log K 18.78
    // give pL 10.390 (the exact mass-and-charge-balance answer).
    struct Case {
        const char* metal;
        const char* ligand;
        const char* fraction;
        const char* readout; // exact solver, rounded to the scan's step
    };
    const Case cases[] = {
        {"0.01", "0.01", "1", "10.390"},     {"0.001", "0.001", "1", "10.890"},
        {"0.01", "0.01", "0.299", "10.652"}, {"0.01", "0.00999", "1", nullptr}, // ratio 0.999: metal in excess
        {"0.01", "0.01001", "1", nullptr},                                      // ratio 1.001: ligand in excess
    };
    WindowKfDialog& w = openFor(16);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.metal) + " / " + c.ligand + " / " + c.fraction);
        solve(w, c.metal, c.ligand, c.fraction);
        ASSERT_EQ(icursor, 1) << cursor_pos.toStdString();
        const double exact = oneToOnepL(18.78, val(c.metal), val(c.ligand), val(c.fraction));
        if (c.readout != nullptr) {
            EXPECT_EQ(cursor_pos, QString::fromLatin1(c.readout));
        }
        EXPECT_NEAR(val(cursor_pos), exact, 0.0011);
    }
}

TEST_F(KfTest, TotalsThatAreNoAmountsGiveTheFailureText)
{
    const QString none = QString::fromLatin1(kNoLigandAnswer);
    struct Case {
        const char* metal;
        const char* ligand;
    };
    WindowKfDialog& w = openFor(16);
    for (const Case& c : {Case{"0.01", "-5"}, Case{"-0.01", "0.01"}, Case{"0.01", ""}, Case{"0.01", "abc"}}) {
        SCOPED_TRACE(std::string(c.metal) + " / " + c.ligand);
        solve(w, c.metal, c.ligand, "1");
        EXPECT_EQ(icursor, 2);
        EXPECT_EQ(cursor_pos, none);
    }
    // The same totals made valid solve again.
    solve(w, "0.01", "0.01", "1");
    EXPECT_EQ(cursor_pos, "10.390");
}
