// The other ligand or buffer as data: storing the typed texts into series
// 0, the formation function, the buffer pH (with the faults it must not
// have), the built-in data sets and the plot title.
#include <cmath>
#include <gtest/gtest.h>

#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "plot/otherligand.h"

using namespace Module1;

namespace {

class BufferTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        resetModel();
        no = no2 = 1;
        itype = 13;
        Kfblog.fill(1);
        for (Integer s = 1; s <= 20; ++s) {
            Kflog(s) = 1;
            F0prime(s) = 1;
            aN(s) = 1;
        }
    }
    // Base form, acid form, log Ka, log Kf1..6, charges, ionic strength.
    static BufferTexts texts(const char* base, const char* acid, const char* logKa,
                             std::initializer_list<const char*> logKf = {}, const char* zM = "0", const char* zL = "0",
                             const char* strength = "0")
    {
        BufferTexts t;
        t[0] = QString::fromLatin1(base);
        t[1] = QString::fromLatin1(acid);
        t[2] = QString::fromLatin1(logKa);
        std::size_t k = 3;
        for (const char* kf : logKf)
            t[k++] = QString::fromLatin1(kf);
        t[9] = QString::fromLatin1(zM);
        t[10] = QString::fromLatin1(zL);
        t[11] = QString::fromLatin1(strength);
        return t;
    }
    BufferResult run(Integer s, const BufferTexts& t)
    {
        storeBuffer(s, t);
        return computeBuffer(s, t[0], t[1]);
    }
    // Davies at I = 0.1, 25 C.
    static double logf1() { return -(0.51 * std::sqrt(0.1) / (1 + std::sqrt(0.1)) - 0.015); }
    FakePlatform platform;
};

} // namespace

// NH4+/NH3 1:1: [H+] = Ka, so pH = pKa = 9.244 (the base is neutral, so
// activity corrections would not move it either).
TEST_F(BufferTest, AmmoniaBufferpHIsItsPKa)
{
    const BufferResult r = run(1, texts("0.1", "0.1", "-9.244"));
    ASSERT_TRUE(r.hasPH);
    EXPECT_NEAR(r.pH, 9.244, 1e-4);
    EXPECT_EQ(r.pHText, "9.244");
    EXPECT_NEAR(H(1), std::pow(10.0, -9.244), 1e-15);
    EXPECT_EQ(bufferpHCaption(r), "Buffer pH = 9.244");
}

// Acetate 1:1 at I = 0.1 with Davies corrections: the concentration
// constant is Ka / f1^2, so -log[H+] = pKa + 2 log f1 = 4.541.
TEST_F(BufferTest, AcetateBufferWithActivityCorrections)
{
    iDavies(1) = 1;
    const BufferResult r = run(1, texts("0.1", "0.1", "-4.756", {}, "0", "-1", "0.1"));
    ASSERT_TRUE(r.hasPH);
    EXPECT_NEAR(r.pH, 4.756 + 2 * logf1(), 1e-4);
    EXPECT_EQ(r.pHText, "4.541");
    EXPECT_FLOAT_EQ(ionicstrength(1), 0.1F) << "the ionic strength belongs to the edited series";
    EXPECT_EQ(iDavies(0), 1);
}

// One chloro complex, log K1 0.4, at [Cl-] = 0.1: F0 = 1 + K1 [Cl-].
TEST_F(BufferTest, FormationFunctionOfTheSecondLigand)
{
    itype = 11;
    const BufferResult r = run(1, texts("0.1", "", "", {"0.4"}));
    EXPECT_NEAR(r.F0, 1 + std::pow(10.0, 0.4) * 0.1, 1e-6);
    EXPECT_FALSE(r.hasPH) << "no acid form: no buffer pH";
    EXPECT_TRUE(bufferFunctionCaption(11, 1.5).startsWith("Other formation function = "));
    EXPECT_EQ(bufferFunctionCaption(13, 1.5), "Buffer formation function = 1.5");

    EXPECT_DOUBLE_EQ(run(1, texts("", "0.1", "-9", {"0.4"})).F0, 1.0) << "no base form: nothing bound";
    EXPECT_DOUBLE_EQ(run(1, texts("0.1", "0.1", "-9")).F0, 1.0) << "no constants";
}

// An infinite or zero [H+] is no buffer pH: never "-inf", never a
// sentinel, and H(s) keeps the value the acid window set.
TEST_F(BufferTest, OnlyAFinitePositiveHydrogenIonGivesApH)
{
    struct Case {
        const char *base, *acid, *logKa;
    };
    for (const Case c :
         {Case{"0", "0.1", "-9.244"}, Case{"", "0.1", "-9.244"}, Case{"0.1", "0", "-9.244"}, Case{"0.1", "", "-9.244"},
          Case{"0", "0", "-9.244"}, Case{"0.1", "0.1", ""}, Case{"0.1", "-0.1", "-9.244"}}) {
        SCOPED_TRACE(QString("%1 / %2 / %3").arg(c.base, c.acid, c.logKa).toStdString());
        H(1) = 1e-7;
        const BufferResult r = run(1, texts(c.base, c.acid, c.logKa));
        EXPECT_FALSE(r.hasPH);
        EXPECT_TRUE(r.pHText.isEmpty());
        EXPECT_EQ(bufferpHCaption(r), "Buffer pH = none");
        EXPECT_DOUBLE_EQ(H(1), 1e-7);
    }
}

// An empty log Ka field is no acid constant, whatever series was stored
// before it.
TEST_F(BufferTest, EmptyLogKaIsClearedNotInherited)
{
    run(2, texts("0.1", "0.1", "-9.244"));
    ASSERT_GT(Ka(0, 0), 0);
    const BufferResult r = run(1, texts("0.1", "0.1", ""));
    EXPECT_EQ(Ka(0, 0), 0);
    EXPECT_FALSE(r.hasPH);
}

// The ligand charge of series 0 needs f(|zL|) and f(|zL + 1|): beyond 10 the
// corrections go off with the model's message, and nothing is read past
// the end of the table.
TEST_F(BufferTest, LigandChargeBeyondTheCoefficientTable)
{
    struct Case {
        const char* zL;
        Integer davies;
        int messages;
    };
    for (const Case c : {Case{"10", 1, 1}, Case{"-11", 1, 1}, Case{"15", 0, 0}, Case{"-10", 1, 0}}) {
        SCOPED_TRACE(c.zL);
        platform.dialogs.messages.clear();
        iDavies(1) = c.davies;
        BufferResult r;
        EXPECT_NO_THROW(r = run(1, texts("0.1", "0.1", "-9", {}, "0", c.zL, "0.1")));
        ASSERT_TRUE(r.hasPH);
        EXPECT_EQ(platform.dialogs.messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(platform.dialogs.messages.front(), "Ion charges are too large for activity corrections!");
            EXPECT_EQ(iDavies(0), 0);
            EXPECT_NEAR(r.pH, 9.0, 1e-4) << "uncorrected";
        }
    }
}

TEST_F(BufferTest, StoreReadsConstantsByItsOwnLogKFlag)
{
    // The metal-ligand window's box is off: that changes nothing here.
    Kflog(1) = 0;
    run(1, texts("0.1", "", "", {"2"}));
    EXPECT_NEAR(Kf(1, 0), 100.0, 1e-9);
    Kfblog(1) = 0;
    run(1, texts("0.1", "", "", {"2"}));
    EXPECT_DOUBLE_EQ(Kf(1, 0), 2.0);

    struct Case {
        Integer logFlag;
        std::vector<const char*> kf;
        double k1, k2;
        Integer nK;
    };
    const Case cases[] = {
        {1, {"0"}, 1, 0, 1},          // log K 0 is K = 1, counted
        {0, {"0"}, 0, 0, 0},          // K 0 is no constant
        {1, {" "}, 1, 0, 1},          // a blank reads as log K 0
        {1, {"", "1"}, 0, 10, 2},     // a gap before Kf2
        {0, {"10", "-5"}, 10, -5, 1}, // a negative K is stored, not counted
        {1, {"400"}, 0, 0, 0},        // beyond the range of the type: 0
    };
    for (const Case& c : cases) {
        Kfblog(1) = c.logFlag;
        BufferTexts t = texts("0.1", "", "");
        for (std::size_t k = 0; k < c.kf.size(); ++k)
            t[3 + k] = QString::fromLatin1(c.kf[k]);
        storeBuffer(1, t);
        EXPECT_DOUBLE_EQ(Kf(1, 0), c.k1);
        EXPECT_DOUBLE_EQ(Kf(2, 0), c.k2);
        EXPECT_EQ(nK(0), c.nK);
    }
}

TEST_F(BufferTest, StoreKeepsTextsPerSeriesAndChargesTruncated)
{
    name(5) = "Co+2 with NH3";
    iDavies(2) = 1;
    storeBuffer(2, texts("0.2", "0.1", "-9.244", {"1.99"}, "2.7", "-1.9", "0.05"));
    EXPECT_EQ(Kfbtext(0, 2), "Co+2 with NH3");
    EXPECT_EQ(Kfbtext(1, 2), "0.2");
    EXPECT_EQ(Kfbtext(4, 2), "1.99");
    EXPECT_EQ(Kfbtext(10, 2), "2.7");
    EXPECT_EQ(chargeM(0), 2);
    EXPECT_EQ(chargeL(0), -1);
    EXPECT_DOUBLE_EQ(F0prime(0), 1.0);
    EXPECT_EQ(iDavies(0), 1);
    EXPECT_FLOAT_EQ(ionicstrength(2), 0.05F);
    EXPECT_EQ(bufferTexts(2)[3], "1.99");
    for (const char* text : {"+2", "word"}) {
        BufferTexts t = texts("0.1", "", "");
        t[9] = QString::fromLatin1(text);
        storeBuffer(1, t);
        EXPECT_EQ(chargeM(0), text[0] == '+' ? 2 : 0);
    }
    EXPECT_EQ(Kfbtext(1, 2), "0.2") << "series 2 keeps its texts";
}

// The two texts of each constant of a data set are the same value to
// within the rounding of the K text (10^0.06 = 1.15 is given as 1.2, the
// widest gap), so the constants do not depend on the box.
TEST_F(BufferTest, ExamplesGiveTheSameConstantsInBothLogKStates)
{
    for (Integer t : {11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(t);
        const BufferExample* ex = bufferExample(t);
        ASSERT_NE(ex, nullptr);
        Kfblog(1) = 1;
        storeBuffer(1, ex->logK);
        const Single kaLog = Ka(0, 0);
        double kfLog[7];
        for (Integer i = 1; i <= 6; ++i)
            kfLog[i] = Kf(i, 0);
        const Integer nLog = nK(0);
        Kfblog(1) = 0;
        storeBuffer(1, ex->K);
        EXPECT_EQ(nK(0), nLog);
        EXPECT_NEAR(Ka(0, 0), kaLog, 0.01 * kaLog);
        for (Integer i = 1; i <= 6; ++i)
            EXPECT_NEAR(Kf(i, 0), kfLog[i], 0.05 * kfLog[i]);
    }
    EXPECT_EQ(bufferExample(10), nullptr);
    EXPECT_EQ(bufferExample(13)->name, "Co+2 with NH3");
    EXPECT_EQ(bufferExample(16)->name, "Cu+2 with Cl-");
    EXPECT_EQ(bufferExample(12)->suffix, " additional complexation");
}

TEST_F(BufferTest, MetalNameCutAndTitle)
{
    EXPECT_EQ(cutMetalName("Co+2 with NH3, more text"), "Co+2 with NH3");
    EXPECT_EQ(cutMetalName("Cu+2 plus buffer, x"), "Cu+2");
    EXPECT_EQ(cutMetalName(", starts so"), ", starts so");
    EXPECT_EQ(cutMetalName(" plus, y"), " plus");
    EXPECT_EQ(cutMetalName("Cu+2 with NH3"), "Cu+2 with NH3");

    name(0) = "NH4+";
    name(1) = "Cu+2 with NH3";
    name(5) = "Cu+2 with Cl-";
    EXPECT_EQ(bufferTitle(1, " additional complexation"), "Cu+2 with NH3, Cu+2 with Cl- additional complexation");
    EXPECT_EQ(bufferTitle(1, QString()), "Cu+2 with NH3");
    aN(1) = 0.5F;
    EXPECT_EQ(bufferTitle(1, " buffer complexation"),
              "Cu+2 with NH3, NH4+ titrant protonation, Cu+2 with Cl- buffer complexation");
}
