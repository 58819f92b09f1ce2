/*
 * Checks Module1's species-fraction routines against closed-form values: alpha fills a(i) for an
 * acid series, delta fills d(i) for metal complexes, rhoE and rhoR fill p(k) for redox ladders,
 * and davies fills the activity coefficients f(z). Most tests write constants into the shared
 * model arrays for one series index and then call a routine with a free concentration or
 * potential. They then read the globals it leaves behind, such as a, d, p, D0, F0, nH and nL.
 * Charge-limit warnings go to the FakePlatform's dialog list, or to a queue while painting.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "model/module1.h"
#include "platform/seams.h"
#include "platform/testing/doubles.h"

using namespace Module1;

namespace {

class Fractions : public ::testing::Test {
protected:
    // The model arrays are globals, so each test starts from resetModel. F0prime is set to 1 for
    // series 0 to 20 so it does not scale d(0); CopperAmmineFractionsAtPL3 shows that an F0prime
    // of 2 halves it.
    void SetUp() override
    {
        resetModel();
        for (Integer s = 0; s <= 20; ++s)
            F0prime(s) = 1;
    }
    // Each pKa becomes Ka = 10^-pKa at indices 1, 2, … in the order given, and nK records how many
    // were given. For example, {2, 7} stores Ka(1,s) = 0.01 and Ka(2,s) = 1e-7, and sets nK(s) =
    // 2.
    void setAcid(Integer s, std::initializer_list<double> pKa, Integer charge = 0)
    {
        Integer j = 0;
        for (double pk : pKa)
            Ka(++j, s) = static_cast<Single>(std::pow(10.0, -pk));
        nK(s) = j;
        chargeH(s) = charge;
    }
    // Turns a pH into [H+] as a Single; hOf(7.00) is 1e-7.
    static Single hOf(double pHvalue) { return static_cast<Single>(std::pow(10.0, -pHvalue)); }
    // Being a fixture member, it is built again for every test, so platform.dialogs.messages holds
    // only that test's warnings.
    FakePlatform platform;
};

} // namespace

// Closed-form fractions of H3PO4 (Harris, Quantitative Chemical Analysis).
TEST_F(Fractions, PhosphoricAcidFractionsAtPH7)
{
    setAcid(1, {2.15, 7.20, 12.35});
    alpha(hOf(7.00), 1);
    EXPECT_NEAR(a(0), 8.661e-6, 0.001e-6);
    EXPECT_NEAR(a(1), 0.61313, 0.00002);
    EXPECT_NEAR(a(2), 0.38686, 0.00002);
    EXPECT_NEAR(a(3), 1.728e-6, 0.001e-6);
    EXPECT_NEAR(a(0) + a(1) + a(2) + a(3), 1.0, 1e-12);

    // At a pH equal to pKa1, Ka1/[H+] is 1, so the first two species are equal.
    alpha(hOf(2.15), 1);
    EXPECT_NEAR(a(0), a(1), 1e-6);
}

TEST_F(Fractions, DiproticAcidNormaliserAndProtonsLost)
{
    // With h = 0.01 the terms are 1, Ka1/h = 1 and Ka1·Ka2/h² = 1e-9/1e-4 = 1e-5. So D0 = 2.00001
    // and a(0) = 1/2.00001 = 0.4999975. nH = a(1) + 2·a(2) = 0.4999975 + 9.99995e-6 = 0.5000075.
    setAcid(1, {2, 7});
    alpha(1e-2f, 1);
    EXPECT_NEAR(a(0), 0.4999975, 1e-6);
    EXPECT_NEAR(a(1), 0.4999975, 1e-6);
    EXPECT_NEAR(a(2), 4.999975e-6, 1e-10);
    EXPECT_NEAR(D0, 2.00001, 1e-5);
    EXPECT_NEAR(nH(1), 0.5000075, 1e-6);

    // With no constants only a(0) = 1 remains and D0 is 1. nH then comes from counter and chargeH
    // alone: 1 - 1 = 0.
    nK(2) = 0;
    chargeH(2) = 1;
    counter(2) = -1;
    alpha(1e-7f, 2);
    EXPECT_EQ(a(0), 1.0);
    EXPECT_EQ(D0, 1.0);
    EXPECT_FLOAT_EQ(nH(2), 0.0f); // -counter - chargeH
}

// Stepwise constants of Cu(NH3)n+2 (Martell & Smith), closed form at pL 3.
TEST_F(Fractions, CopperAmmineFractionsAtPL3)
{
    const double logK[] = {4.04, 3.43, 2.80, 1.48};
    for (int j = 0; j < 4; ++j)
        Kf(j + 1, 1) = std::pow(10.0, logK[j]);
    nK(1) = 4;
    // d(i) is βi·L^i over the sum. At L = 1e-3 the terms are 1, 10.96, 29.5, 18.6 and 0.562,
    // summing to 60.6, so d(0) = 1/60.6 = 0.0165.
    delta(1e-3f, 1);
    const double expected[] = {0.01649, 0.18076, 0.48652, 0.30697, 0.00927};
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(d(i), expected[i], 0.00002) << i;

    // With no free ligand only the bare metal is left, so nL is 0.
    delta(0.0f, 1);
    EXPECT_EQ(d(0), 1.0);
    EXPECT_EQ(d(1), 0.0);
    EXPECT_FLOAT_EQ(nL(1), 0.0f);

    // With no constants, F0 takes F0prime's value and d(0) becomes 1/F0.
    F0prime(1) = 2;
    nK(1) = 0;
    delta(1e-3f, 1);
    EXPECT_DOUBLE_EQ(d(0), 0.5);
    EXPECT_DOUBLE_EQ(F0, 2.0);
}

TEST_F(Fractions, DaviesCoefficients)
{
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    // Each higher charge follows f(z) = f(1)^(z²); for example, 0.7807^4 = 0.3714 and 0.7807^9 =
    // 0.1077.
    EXPECT_NEAR(f(1), 0.7807, 0.0001);
    EXPECT_NEAR(f(2), 0.3714, 0.0001);
    EXPECT_NEAR(f(3), 0.1077, 0.0001);
    EXPECT_NEAR(f(4), 0.01903, 0.00001);
    EXPECT_NEAR(f(10), 1.77e-11, 0.01e-11);

    ionicstrength(1) = 0;
    davies(1);
    for (Integer z = 0; z <= 10; ++z)
        EXPECT_EQ(f(z), 1.0f);

    // A negative ionic strength is read as none, never NaN.
    ionicstrength(1) = -0.1f;
    davies(1);
    for (Integer z = 0; z <= 10; ++z)
        EXPECT_EQ(f(z), 1.0f);

    iDavies(1) = 0;
    ionicstrength(1) = 0.1f;
    davies(1);
    EXPECT_EQ(f(3), 1.0f);
    // With itype set to 29, davies applies the correction even though iDavies(1) is 0.
    itype = 29;
    davies(1);
    EXPECT_NEAR(f(1), 0.7807, 0.0001);
}

TEST_F(Fractions, AlphaWithTooLargeChargeIsWhollyUncorrectedAndWarnsOnce)
{
    // The f table stops at charge 10, so any species beyond it switches corrections off for the
    // whole series.
    setAcid(1, {3, 5}, -9); // a(2) would have charge -11
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    alpha(1e-4f, 1);
    EXPECT_EQ(platform.dialogs.messages, QStringList{"Ion charges are too large for activity corrections!"});
    EXPECT_EQ(iDavies(1), 0);
    // Uncorrected closed form: terms 1, 10, 1
    EXPECT_NEAR(a(0), 1 / 12.0, 1e-6);
    EXPECT_NEAR(a(1), 10 / 12.0, 1e-6);
    // iDavies(1) is already 0 after the first call, so a second call raises no further warning.
    alpha(1e-4f, 1);
    EXPECT_EQ(platform.dialogs.messages.size(), 1);
}

TEST_F(Fractions, DeltaChargeChecks)
{
    Kf(1, 1) = 1e3;
    Kf(2, 1) = 1e2;
    Kf(3, 1) = 1e1;
    Kf(4, 1) = 1e1;
    Kf(5, 1) = 1e1;
    nK(1) = 5;
    // The charge of ML5 is 2 + 5·(-3) = -13, which is beyond the f table.
    chargeM(1) = 2;
    chargeL(1) = -3;
    iDavies(1) = 1;
    ionicstrength(1) = 0.1f;
    davies(1);
    delta(1e-2f, 1);
    EXPECT_EQ(platform.dialogs.messages,
              QStringList{"ML5 complex charge of -13  is too large for activity corrections!"});
    EXPECT_EQ(iDavies(1), 0);
    // Whole call uncorrected: d1/d0 = Kf1 L exactly.
    EXPECT_NEAR(d(1) / d(0), 10.0, 1e-5);

    // Series 0 with a metal charge beyond 10 never reads past f(10).
    nK(0) = 1;
    Kf(1, 0) = 10;
    chargeM(0) = 12;
    chargeL(0) = -1;
    iDavies(0) = 1;
    delta(1e-1f, 0);
    EXPECT_EQ(iDavies(0), 0);
    // Kf·L = 10 × 0.1 = 1, so d(0) and d(1) each come to one half.
    EXPECT_NEAR(d(1), 0.5, 1e-7);
}

TEST_F(Fractions, OverflowingProductsGiveTheDominantSpecies)
{
    // Ka = 1e30 and h = 1e-38, so the sixth term is 1e180/1e-228 = 1e408, which overflows a
    // double. alpha must still give a(6) = 1 and a finite a(0).
    setAcid(1, {-30, -30, -30, -30, -30, -30});
    alpha(1e-38f, 1);
    EXPECT_TRUE(std::isfinite(a(0)));
    EXPECT_NEAR(a(6), 1.0, 1e-12);

    for (int j = 1; j <= 6; ++j)
        Kf(j, 1) = 1e300;
    nK(1) = 6;
    delta(1.0f, 1);
    EXPECT_NEAR(d(6), 1.0, 1e-12);
    EXPECT_NEAR(nL(1), 6.0f, 1e-5);
}

TEST_F(Fractions, MessageDuringPaintIsQueuedAndShownOnce)
{
    setAcid(1, {3, 5}, -9);
    iDavies(1) = 1;
    {
        platform::PaintScope painting;
        alpha(1e-4f, 1);
        // iDavies is re-armed so the second call warns again. The queue still holds one entry, so
        // a repeated message is kept only once.
        iDavies(1) = 1;
        alpha(1e-4f, 1);
        EXPECT_TRUE(platform.dialogs.messages.isEmpty());
        EXPECT_EQ(platform::pendingMessages().size(), 1);
    }
    platform::flushMessages();
    EXPECT_EQ(platform.dialogs.messages.size(), 1);
}

TEST_F(Fractions, LogTenConventions)
{
    // log10 returns 0 for zero or NaN input and NaN for a negative one.
    EXPECT_EQ(Module1::log10(0), 0.0f);
    EXPECT_EQ(Module1::log10(100), 2.0f);
    EXPECT_TRUE(std::isnan(Module1::log10(-1)));
    EXPECT_EQ(Module1::log10(std::nan("")), 0.0f);
}

// Nernst: one decade of [Ox]/[Red] per 0.05916 V / n.
TEST_F(Fractions, RedoxLadderFractions)
{
    // With one electron per step, raising E by 0.05916 V multiplies p(1)/p(0) by 10, which gives
    // 10/11 and 1/11.
    nK(1) = 1;
    EE(0, 1, 1) = 0.771f;
    EE(1, 1, 1) = 1;
    rhoE(0.771f, 1);
    EXPECT_NEAR(p(0), 0.5, 1e-6);
    rhoE(0.771f + 0.05916f, 1);
    EXPECT_NEAR(p(1), 10.0 / 11.0, 1e-5);
    EXPECT_NEAR(p(0), 1.0 / 11.0, 1e-5);

    // With EE(2,1,1) = 2 and pH(1) = 1, the ratio at the standard potential becomes 100 for this
    // one-electron step.
    EE(2, 1, 1) = 2;
    pH(1) = 1;
    rhoE(0.771f, 1);
    EXPECT_NEAR(p(1), 100.0 / 101.0, 1e-9);

    // With iMs(1) set on this ladder, rhoE returns p(0) = 1 and does not write p(1), which keeps
    // the 42 placed there.
    iMs(1) = 1;
    p(1) = 42;
    rhoE(0.5f, 1);
    EXPECT_EQ(p(0), 1.0);
    EXPECT_EQ(p(1), 42.0);
}

// Hg(s), Hg2+2, Hg+2 (0.5 Hg2+2 + e- = Hg(s), 0.7973 V; Hg+2 + e- =
// 0.5 Hg2+2, 0.920 V; 0.01 M). Hg+2's share of the dissolved atoms, with
// r = 10^((E - 0.920)/0.05916) = [Hg+2] / [Hg2+2]^0.5: where the solid
// stands (below 0.7292 V) [Hg2+2]^0.5 = 10^((E - 0.7973)/0.05916), so the
// share is K / (2 + K), K = 10^(-0.1227/0.05916), at every E; above it
// y = [Hg2+2]^0.5 solves 2 y^2 + r y = C and the share is r y / C. A
// solid whose row moves no electrons never caps the dissolved total.
TEST_F(Fractions, SolidCapsTheDissolvedTotalOfATwoAtomLadder)
{
    const double c = 0.01;
    const double K = std::pow(10.0, -(0.920 - 0.7973) / 0.05916);
    // While the solid stands, r = K·y. Substituting into 2y² + r·y = c gives y = √(c/(2+K)), and
    // the solid's Nernst line turns that y into this potential.
    const double saturation = 0.7973 + 0.05916 * std::log10(std::sqrt(c / (2 + K)));
    const auto shared = [&](double E) {
        const double r = std::pow(10.0, (E - 0.920) / 0.05916);
        // This is the positive root of 2y² + r·y − c = 0.
        const double y = (std::sqrt(r * r + 8 * c) - r) / 4;
        return r * y / c;
    };
    nK(1) = 2;
    iMs(1) = 1;
    C(1) = static_cast<Single>(c);
    // Row 1 is the Hg(s) couple and row 2 the Hg+2 couple; each has its potential in kind 0 and
    // one electron in kind 1.
    const Single rows[3][6] = {{}, {0.7973f, 1, 0, 0, 0.5f, 1}, {0.920f, 1, 0, 0, 1, 0.5f}};
    for (Integer r = 1; r <= 2; ++r)
        for (Integer kind = 0; kind <= 5; ++kind)
            EE(kind, r, 1) = rows[r][kind];
    const struct {
        double E;
        double share;
    } cases[] = {{0.2, 0.004198}, {0.6, 0.004198}, {0.7, 0.004198}, {0.8, shared(0.8)}, {0.9, shared(0.9)}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.E);
        // This first checks each tabulated share against the piecewise formula, then compares rhoE
        // with a relative tolerance of 2e-4.
        EXPECT_NEAR(e.share, e.E < saturation ? K / (2 + K) : shared(e.E), 1e-6);
        rhoE(static_cast<Single>(e.E), 1);
        EXPECT_NEAR(p(1), e.share, 2e-4 * e.share);
        EXPECT_NEAR(p(0) + p(1), 1, 1e-12);
    }
    // At the saturation both sides meet.
    EXPECT_NEAR(shared(saturation), K / (2 + K), 1e-9);

    // Once the solid's row moves no electrons it caps nothing, so even at 0.2 V the share follows
    // the dissolved-only root.
    EE(1, 1, 1) = 0;
    rhoE(0.2f, 1);
    EXPECT_NEAR(p(1), shared(0.2), 1e-3 * shared(0.2));
}

TEST_F(Fractions, WideScanWithManyElectronsStaysFinite)
{
    // Three electrons over ±20 V span about 3·40/0.05916 ≈ 2000 decades, far beyond a double.
    // Every p(k) must still stay finite and sum to 1.
    nK(1) = 4;
    for (int r = 1; r <= 4; ++r) {
        EE(0, r, 1) = 0.2f * static_cast<float>(r);
        EE(1, r, 1) = 3;
    }
    for (float E = -20; E <= 20; E += 0.5f) {
        rhoE(E, 1);
        double sum = 0;
        for (int k = 0; k <= 4; ++k) {
            ASSERT_TRUE(std::isfinite(p(k))) << E;
            sum += p(k);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
    rhoE(-20, 1);
    EXPECT_NEAR(p(0), 1.0, 1e-12);
    rhoE(20, 1);
    EXPECT_NEAR(p(4), 1.0, 1e-12);
}

TEST_F(Fractions, NineSpeciesLadderKeepsEverySpecies)
{
    // Eight steps all at 0 V make every ratio 1 at E = 0, so each of the nine species gets 1/9.
    nK(1) = 8;
    for (int r = 1; r <= 8; ++r) {
        EE(0, r, 1) = 0.0f;
        EE(1, r, 1) = 1;
    }
    rhoE(0.0f, 1);
    for (int k = 0; k <= 8; ++k)
        EXPECT_NEAR(p(k), 1.0 / 9.0, 1e-12) << k;
}

TEST_F(Fractions, TitrationLaddersAreIndependent)
{
    nK(1) = 1;
    ER(0, 1, 1) = 0.771f;
    ER(1, 1, 1) = 1;
    // Rows 1… of ER, counted by nK, fill p(0) onward. Rows 4… of ER, counted by nK2, fill p(4)
    // onward.
    nK2(1) = 0;
    p(5) = 7;
    rhoR(0.771f, 1);
    EXPECT_NEAR(p(0), 0.5, 1e-6);
    EXPECT_EQ(p(5), 7.0); // untouched without an oxidant ladder

    nK2(1) = 2;
    ER(0, 4, 1) = 1.0f;
    ER(1, 4, 1) = 1;
    ER(0, 5, 1) = 1.5f;
    ER(1, 5, 1) = 2;
    rhoR(1.0f, 1);
    EXPECT_NEAR(p(4) + p(5) + p(6), 1.0, 1e-12);
    EXPECT_NEAR(p(0) + p(1), 1.0, 1e-12);
}

TEST(ModelArrays, IndexOutsideTheBoundsThrows)
{
    // Ka accepts up to (6, 20). C, iMs and the other series indices run up to 20, f starts at 0
    // and p reaches 8; an index outside these ranges throws std::out_of_range.
    EXPECT_NO_THROW(Ka(6, 20));
    EXPECT_THROW(Ka(7, 1), std::out_of_range);
    EXPECT_THROW(C(21), std::out_of_range);
    EXPECT_THROW(f(-1), std::out_of_range);
    EXPECT_NO_THROW(iMs(20));
    EXPECT_NO_THROW(p(8));
}
