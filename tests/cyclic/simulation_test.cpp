// The potential programme, the sizes, the data list and inputs that must
// never put inf or NaN anywhere.
#include <cmath>

#include "cyclicfixture.h"

namespace cyclictest {
namespace {

TEST_F(CyclicTest, ExampleOneFollowsItsPotentialProgramme)
{
    const auto run = simulate(example(1));
    // 2 V range, 400 steps: 0.01 V per step, turning at 1 V after step 170.
    const std::pair<int, float> points[] = {{0, -0.7f},   {1, -0.69f},  {170, 1.0f},
                                            {171, 0.99f}, {370, -1.0f}, {400, -0.7f}};
    for (auto [f, v] : points)
        EXPECT_FLOAT_EQ(run.vv[f], v) << "step " << f;
    EXPECT_FLOAT_EQ(run.vt[400], 40.0f); // 2 * 2 V / 0.1 V/s
    EXPECT_EQ(run.initialCase, 3);       // V+2 below both standard potentials
}

TEST_F(CyclicTest, ResolutionSetsStepsAndPointsAndTheListHasARowPerStep)
{
    for (auto [setting, n, m] : {std::tuple{0, 200, 20}, {4, 1000, 100}}) {
        ires = setting;
        EXPECT_EQ(voltammetry::timeSteps(), n);
        EXPECT_EQ(voltammetry::profilePoints(), m);
    }
    ires = 1;
    put(1, example(1));
    put(2, example(2));
    no = 2;
    const auto& r = voltammetry::result();
    const QStringList rows = voltammetry::dataRows(r);
    ASSERT_EQ(rows.size(), 804);
    EXPECT_EQ(rows[0], "Index1\tSeconds\tApplied volts\tMilliamps");
    EXPECT_EQ(rows[1], "0\t0\t-0.7\t");
    EXPECT_EQ(rows[402], "Index2\tSeconds\tApplied volts\tMilliamps");
    EXPECT_TRUE(rows[2].startsWith("1\t0.1\t-0.69\t"));
}

TEST_F(CyclicTest, AStartOutsideTheRangeIsListedButNotSteppedAndKeepsItsOwnState)
{
    put(1, example(1));
    Texts outside = example(2);
    outside.initial = "3";
    put(2, outside);
    no = 2;
    const auto& r = voltammetry::result();
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FALSE(r.runs[1].stepped);
    EXPECT_EQ(voltammetry::dataRowCount(r), 402 + 2);
    for (std::size_t f = 0; f < r.runs[1].vi.size(); ++f) {
        EXPECT_EQ(r.runs[1].vi[f], 0.0f);
        EXPECT_EQ(r.runs[1].vv[f], 3.0f);
    }
}

TEST_F(CyclicTest, TheConcentrationViewSimulatesTheEditedSeriesAlone)
{
    for (Integer s = 1; s <= 3; ++s)
        put(s, example(static_cast<int>(s)));
    no = 3;
    no2 = 2;
    icyclic = 2;
    const auto& r = voltammetry::result();
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_EQ(r.runs[0].series, 2);
    EXPECT_EQ(r.runs[0].initialCase, 0); // VO+2 above both
    EXPECT_EQ(r.runs[0].o.size(), static_cast<std::size_t>(401 * 41));
}

TEST_F(CyclicTest, ACoupleTypedAsTheSecondOneCarriesCurrentAfterTheExchange)
{
    // Only the second couple typed, more positive than the (empty) first:
    // after ordering it must still carry the Randles-Sevcik current.
    Texts t = oneCouple();
    t.E1 = "";
    t.E2 = "0";
    t.n2 = "1";
    const auto p = peaks(simulate(t));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].mA, 0.08509, 0.001); // Randles-Sevcik, as in peaks_test
}

bool finite(const voltammetry::Run& run)
{
    for (const auto* a : {&run.vt, &run.vv, &run.vi})
        for (float x : *a)
            if (!std::isfinite(x))
                return false;
    const Integer n = voltammetry::timeSteps(), m = voltammetry::profilePoints();
    for (Integer f = 0; f <= n; ++f) {
        for (auto* a : {&kvf, &kvb, &kvf2, &kvb2, &jox, &jox2})
            if (!std::isfinite((*a)(f)))
                return false;
        for (Integer x = 0; x <= m; ++x)
            for (auto* g : {&dco, &dcr, &dco2, &dcr2})
                if (!std::isfinite((*g)(f, x)))
                    return false;
    }
    return true;
}

TEST_F(CyclicTest, NoInputPutsInfOrNaNAnywhere)
{
    struct Case {
        const char* what;
        QString Texts::*field;
        const char* value;
        bool current; // still carries current
    };
    const Case cases[] = {
        {"D 0", &Texts::D, "0", false},
        {"D negative", &Texts::D, "-1e-5", false},
        {"numerically equal limits", &Texts::lower, "0.5", false},
        {"huge n", &Texts::n1, "1e30", true},
        {"n 3 far from E0", &Texts::n1, "3", true},
        {"negative ke", &Texts::ke1, "-1", false},
        {"negative kc", &Texts::kc1, "-5", true},
        {"kc1 1e6", &Texts::kc1, "1e6", true},
        {"tiny ke", &Texts::ke1, "1e-44", false},
        {"huge C", &Texts::C, "3e38", true},
        {"scan 0", &Texts::scan, "0", true},
    };
    for (const Case& c : cases) {
        Texts t = oneCouple();
        t.*c.field = c.value;
        if (QString(c.what) == "n 3 far from E0") {
            t.E1 = "1";
            t.lower = "-2.5";
            t.initial = "0.5";
        }
        const auto run = simulate(t);
        EXPECT_TRUE(finite(run)) << c.what;
        double biggest = 0;
        for (float x : run.vi)
            biggest = std::max(biggest, std::fabs(static_cast<double>(x)));
        EXPECT_EQ(biggest > 0, c.current) << c.what;
    }
    // Upper and lower typed alike ("1" and "1.0" differ as texts) stay flat.
    Texts same = oneCouple();
    same.upper = "1";
    same.lower = "1.0";
    same.initial = "1";
    const auto flat = simulate(same);
    EXPECT_TRUE(finite(flat));
    EXPECT_EQ(flat.vv.back(), 1.0f);
}

Texts with(Texts t, QString Texts::*field, const char* value)
{
    t.*field = value;
    return t;
}

TEST_F(CyclicTest, ARateTooLargeToHoldIsTheFastestRateNotNone)
{
    // 1e30 cm/s is a reversible couple; "1e39" (beyond a Single), "1e400"
    // (beyond a double) and "inf" must not read as no reaction at all.
    const auto reference = peaks(simulate(with(oneCouple(), &Texts::ke1, "1e30")));
    ASSERT_EQ(reference.size(), 2u);
    for (const char* typed : {"1e39", "1e400", "inf", "+Infinity"}) {
        const auto p = peaks(simulate(with(oneCouple(), &Texts::ke1, typed)));
        ASSERT_EQ(p.size(), 2u) << typed;
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(p[k].mA, reference[k].mA, 1e-4 * std::fabs(reference[k].mA)) << typed;
            EXPECT_NEAR(p[k].volts, reference[k].volts, 1e-4) << typed;
        }
    }
    // A decay too fast to hold: the product is gone at once, so the
    // transfer (ke 1 cm/s) runs one way only, a totally irreversible wave
    // with no return peak: ip = 0.4958 FAC sqrt(alpha FvD/RT) = 0.0668 mA
    // (Bard & Faulkner, Electrochemical Methods, 2nd ed., section 6.3).
    for (const char* typed : {"1e39", "inf"}) {
        const auto run = simulate(with(oneCouple(), &Texts::kc1, typed));
        EXPECT_TRUE(finite(run)) << typed;
        const auto p = peaks(run);
        ASSERT_EQ(p.size(), 1u) << typed;
        EXPECT_NEAR(p[0].mA, 0.0668, 0.01 * 0.0668) << typed;
    }
    // Negative or not a number still means none.
    for (const char* typed : {"-1e39", "-inf", "nan"})
        EXPECT_TRUE(peaks(simulate(with(oneCouple(), &Texts::ke1, typed))).empty()) << typed;
}

// Twenty series of every kind: the examples, kinetic and EC cases, both
// couples, fast and slow sweeps, one that never starts.
void twentySeries()
{
    no = 20;
    for (Integer s = 1; s <= 20; ++s) {
        Texts t = s <= 4 ? example(static_cast<int>(s)) : oneCouple();
        const char* ke[] = {"1", "0.01", "0.001", "1e6"};
        const char* kc[] = {"0", "1", "10", "10000"};
        t.ke1 = ke[s % 4];
        t.kc1 = kc[(s / 4) % 4];
        if (s % 3 == 0)
            t.scan = "100";
        if (s % 5 == 0)
            t.n1 = "2";
        if (s == 17)
            t.initial = "3"; // outside its range: not stepped
        put(s, t);
    }
}

bool sameRuns(const voltammetry::Run& a, const voltammetry::Run& b)
{
    return a.series == b.series && a.initialCase == b.initialCase && a.stepped == b.stepped && a.h == b.h &&
           a.t == b.t && a.vt == b.vt && a.vv == b.vv && a.vi == b.vi && a.o == b.o && a.i == b.i && a.r == b.r;
}

TEST_F(CyclicTest, SeriesSimulatedTogetherMatchTheOneThreadRunExactly)
{
    twentySeries();
    const voltammetry::Result alone = voltammetry::simulate(1);
    for (unsigned threads : {2u, 8u, 0u}) {
        const voltammetry::Result together = voltammetry::simulate(threads);
        ASSERT_EQ(together.runs.size(), 20u) << threads;
        for (std::size_t k = 0; k < 20; ++k)
            EXPECT_TRUE(sameRuns(alone.runs[k], together.runs[k])) << "series " << k + 1 << ", threads " << threads;
        // The work arrays hold the last series, as after one thread.
        for (Integer f = 0; f <= together.n; ++f)
            ASSERT_EQ(vi(f), together.runs.back().vi[static_cast<std::size_t>(f)]) << f;
    }
    // The concentration view: the edited series alone, with its profiles.
    icyclic = 2;
    no2 = 7;
    const voltammetry::Result one = voltammetry::simulate(1), many = voltammetry::simulate(8);
    ASSERT_EQ(many.runs.size(), 1u);
    EXPECT_TRUE(sameRuns(one.runs[0], many.runs[0]));
    EXPECT_FALSE(many.runs[0].o.empty());
}

TEST_F(CyclicTest, TheKeptResultRenewsOnlyChangedSeriesAndMatchesAFreshRun)
{
    twentySeries();
    const voltammetry::Result& first = voltammetry::result();
    const std::uint64_t generation = first.generation;
    EXPECT_EQ(voltammetry::result().generation, generation); // nothing changed: kept
    cyclic(12, 5) = "1";                                     // a new scan rate for series 5
    cyclic(8, 11) = "0.05";                                  // a new ke1 for series 11
    const voltammetry::Result& renewed = voltammetry::result();
    EXPECT_GT(renewed.generation, generation);
    const voltammetry::Result fresh = voltammetry::simulate(1);
    ASSERT_EQ(renewed.runs.size(), fresh.runs.size());
    for (std::size_t k = 0; k < fresh.runs.size(); ++k)
        EXPECT_TRUE(sameRuns(renewed.runs[k], fresh.runs[k])) << "series " << k + 1;
    // Fewer series, then a new resolution: the shape changes, all renewed.
    no = 12;
    EXPECT_EQ(voltammetry::result().runs.size(), 12u);
    ires = 0;
    EXPECT_EQ(voltammetry::result().runs[0].vi.size(), 201u);
}

} // namespace
} // namespace cyclictest
