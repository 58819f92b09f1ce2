// Solving for the free ligand (plot types 15 and 16) and the chosen-pL
// read-out (17, 18): the pL scan against the ligand mass balance solved
// independently, its end points, its upper end and the text it leaves.
#include <cmath>
#include <vector>

#include "kffixture.h"
#include "model/numtext.h"
#include "windows/metal/ligandsolve.h"

using namespace Module1;

namespace {

// The pL at which total ligand = bound + free, CL = CM nL + L / aN, found
// by bisection in 64-bit arithmetic from the cumulative constants (no
// activity corrections, no other ligand).
double balancedpL(const std::vector<double>& logK, double CM, double CL, double aN = 1)
{
    auto excess = [&](double pL) {
        const double L = std::pow(10.0, -pL);
        double term = 1, sum = 1, bound = 0;
        for (std::size_t i = 0; i < logK.size(); ++i) {
            term *= std::pow(10.0, logK[i]) * L;
            sum += term;
            bound += static_cast<double>(i + 1) * term;
        }
        return CM * bound / sum + L / aN - CL; // falls as pL rises
    };
    double lo = -10, hi = 80;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2;
        (excess(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

struct Solution {
    int example; // distribution data set of the example button
    std::vector<double> logK;
    const char* readout;
};

// The distribution examples at CM = CL = 0.1 mol/L, aN = 1.
const Solution kExamples[] = {
    {1, {3.99, 3.34, 2.73, 1.97}, "3.709"},   // Cu+2 with NH3
    {2, {10.66, 9.33}, "9.995"},              // Cu+2 with ethylenediamine
    {3, {2.23, 1.40}, "1.932"},               // Cu+2 with acetate
    {4, {1.55, 0.65, -0.40, -0.34}, "1.469"}, // Pb+2 with Cl-
    {5, {6.4, 4.5, 3.0, 2.4}, "5.452"},       // Pb+2 with OH-
};

void typeConstants(WindowKfDialog& w, const std::vector<const char*>& texts)
{
    for (QLineEdit* e : w.EditField2)
        e->setText(QString());
    for (std::size_t i = 0; i < texts.size(); ++i)
        w.EditField2[i]->setText(QString::fromLatin1(texts[i]));
}

} // namespace

TEST_F(KfTest, SolvesTheFreeLigandOfTheExamples)
{
    WindowKfDialog& w = openFor(16);
    ASSERT_TRUE(w.CheckboxLogK->isChecked()) << "start-up: constants typed as log K";
    QPushButton* buttons[] = {w.BevelButtonExample1, w.BevelButtonExample2, w.BevelButtonExample3,
                              w.BevelButtonExample4, w.BevelButtonExample5};
    for (const Solution& c : kExamples) {
        SCOPED_TRACE(c.example);
        buttons[c.example - 1]->click();
        ASSERT_EQ(iDavies(1), 0);
        ASSERT_EQ(CM(1), 0.1F);
        ASSERT_EQ(CL(1), 0.1F);
        ASSERT_EQ(aN(1), 1.0F);
        EXPECT_EQ(icursor, 1);
        EXPECT_EQ(cursor_pos, QString::fromLatin1(c.readout));
        // The scan steps 0.001 pL; the mass balance solved exactly lies
        // within one step of the point it picks.
        EXPECT_NEAR(val(cursor_pos), balancedpL(c.logK, 0.1, 0.1), 0.0011);
    }
}

TEST_F(KfTest, AnAnswerBelowPl1IsFound)
{
    // Cu2+ 0.1 M in 1.0 M NH3: nearly all of the ligand stays free,
    // pL = 0.221 (mass balance: 1.0 = 0.1 nL + [L]).
    WindowKfDialog& w = openFor(16);
    typeConstants(w, {"3.99", "3.34", "2.73", "1.97"});
    w.EditField1->setText("0.1");
    w.EditField8->setText("1.0");
    w.PushButton4->click();
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(cursor_pos, "0.221");
    EXPECT_NEAR(val(cursor_pos), balancedpL({3.99, 3.34, 2.73, 1.97}, 0.1, 1.0), 0.0011);
}

TEST_F(KfTest, OnlyTheScansEndsAreNoAnswer)
{
    const QString none = QString::fromLatin1(kNoLigandAnswer);
    struct Case {
        const char* what;
        const char* metal;
        const char* ligand;
        const char* fraction;
        QString readout;
    };
    const Case cases[] = {
        // No ligand, no metal: the residual falls all the way to the end.
        {"nothing in solution", "0", "0", "1", none},
        // aN = 0 makes every L / aN infinite: the best point stays at pL 0.
        {"no deprotonated ligand", "0.1", "0.1", "0", none},
        // 2 M free ligand: the answer lies below pL 0, beyond the scan.
        {"ligand beyond pL 0", "0.1", "2.5", "1", none},
        // 0.1 M ligand and no metal: [L] = 0.1, pL 1.000, an answer.
        {"ligand alone", "0", "0.1", "1", "1.000"},
    };
    WindowKfDialog& w = openFor(16);
    typeConstants(w, {"3.99", "3.34", "2.73", "1.97"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.EditField1->setText(QString::fromLatin1(c.metal));
        w.EditField8->setText(QString::fromLatin1(c.ligand));
        w.EditField9->setText(QString::fromLatin1(c.fraction));
        w.PushButton4->click();
        EXPECT_EQ(cursor_pos, c.readout);
        EXPECT_EQ(icursor, c.readout == none ? 2 : 1);
    }
}

TEST_F(KfTest, UpperEndOfTheScanFollowsTheFirstConstant)
{
    // 5 x round((log Kf1 + 4) / 5), at least 10; every series counts,
    // also those not solved, and the scan always ends.
    struct Case {
        std::vector<double> logKf1; // per series
        Single upper;
    };
    const Case cases[] = {
        {{8.6}, 15},       {{2}, 10},   {{0}, 10}, // 0: an empty first constant
        {{8.6, 18.8}, 25}, {{300}, 40},            // capped: the scan always ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logKf1.front());
        no = static_cast<Integer>(c.logKf1.size());
        for (Integer s = 1; s <= no; ++s) {
            Kf(1, s) = c.logKf1[s - 1] == 0 ? 0 : std::pow(10.0, c.logKf1[s - 1]);
            nK(s) = Kf(1, s) > 0 ? 1 : 0;
            CM(s) = CL(s) = 0.1F;
            aN(s) = 1;
            F0prime(s) = 1;
        }
        const LigandSolve answer = solveLigand();
        EXPECT_EQ(maxx, c.upper);
        EXPECT_EQ(answer.steps, static_cast<Integer>(c.upper * 1000));
    }
}

TEST_F(KfTest, NonFiniteConstantIsRefusedLikeUnreadableText)
{
    // "1e400" and log K 309 overflow the 64-bit constant: both read as no
    // constant, like "abc" typed as K, so the scan keeps its usual end.
    WindowKfDialog& w = openFor(16);
    w.EditField1->setText("0.1");
    w.EditField8->setText("0.1");
    struct Case {
        bool logForm;
        const char* text;
    };
    for (const Case& c : {Case{false, "1e400"}, Case{true, "309"}, Case{true, "1e5"}, Case{false, "abc"}}) {
        SCOPED_TRACE(c.text);
        w.CheckboxLogK->setChecked(c.logForm);
        typeConstants(w, {c.text});
        w.PushButton4->click();
        EXPECT_EQ(Kf(1, 1), 0.0);
        EXPECT_EQ(nK(1), 0);
        EXPECT_EQ(maxx, 10.0F);
    }
    // The largest finite constant is taken as typed and the scan still ends.
    w.CheckboxLogK->setChecked(true);
    typeConstants(w, {"308"});
    w.PushButton4->click();
    EXPECT_EQ(Kf(1, 1), 1e308);
    EXPECT_EQ(maxx, 40.0F);
}

TEST_F(KfTest, SolvedPlIsWrittenInTheFormTheSeriesReadsIt)
{
    WindowKfDialog& w = openFor(16);
    w.BevelButtonExample1->click(); // Cu+2 with NH3: pL 3.709
    ASSERT_EQ(cursor_pos, "3.709");
    EXPECT_EQ(Kftext(13, 1), "3.709");
    EXPECT_FLOAT_EQ(L(1), static_cast<Single>(std::pow(10.0, -3.709)));

    // With the pL switch clear the column holds [L] in mol/L, so that a
    // later store reads the same free ligand.
    w.CheckboxpL->setChecked(false);
    EXPECT_EQ(cursor_pos, "3.709");
    EXPECT_EQ(Kftext(13, 1), heldText(static_cast<Single>(std::pow(10.0, -3.709))));
    const Single solved = L(1);
    w.retrieve(1);
    EXPECT_EQ(w.EditField13->text(), Kftext(13, 1));
    w.store(1);
    EXPECT_EQ(L(1), solved);
    EXPECT_NEAR(-std::log10(L(1)), 3.709, 1e-6);
}

TEST_F(KfTest, SolvesTheLastSeriesWhileAnotherIsEdited)
{
    WindowKfDialog& w = openFor(16);
    w.BevelButtonExample1->click();
    // Three series; series 1 edited, series 3 (acetate) solved.
    no = 3;
    no2 = 1;
    io = 1;
    for (Integer s = 2; s <= 3; ++s) {
        Kf(1, s) = std::pow(10.0, 2.23);
        Kf(2, s) = std::pow(10.0, 1.40);
        nK(s) = 2;
        CM(s) = CL(s) = 0.1F;
        aN(s) = 1;
        F0prime(s) = 1;
        Kftext(13, s) = "x";
    }
    Kftext(13, 1) = "y";
    w.PushButton4->click();
    EXPECT_EQ(cursor_pos, "1.932");
    EXPECT_EQ(Kftext(13, 3), "1.932");
    EXPECT_EQ(Kftext(13, 2), "x");
    EXPECT_EQ(Kftext(13, 1), w.EditField13->text()) << "series 1 stored from the form";
}

TEST_F(KfTest, ChosenPlReadOut)
{
    struct Case {
        bool pLform;
        const char* typed;
        const char* readout;
    };
    const Case cases[] = {{true, "4.50", "4.50"}, {false, "0.0001", "4"}, {false, "", "0"}};
    for (Integer type : {17, 18}) {
        WindowKfDialog& w = openFor(type);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            w.CheckboxpL->setChecked(c.pLform);
            w.EditField13->setText(QString::fromLatin1(c.typed));
            w.PushButton4->click();
            EXPECT_EQ(icursor, 1);
            EXPECT_EQ(cursor_pos, QString::fromLatin1(c.readout));
        }
    }
}

TEST_F(KfTest, PlotTypesWithoutAReadOutKeepTheOldOne)
{
    for (Integer type : {11, 12, 13, 14, 19}) {
        SCOPED_TRACE(type);
        WindowKfDialog& w = openFor(type);
        icursor = 2;
        cursor_pos = "earlier";
        w.PushButton4->click();
        EXPECT_EQ(icursor, 2);
        EXPECT_EQ(cursor_pos, "earlier");
    }
}
