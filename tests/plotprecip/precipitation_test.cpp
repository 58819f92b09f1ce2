// Precipitation titrations (plot types 23, 24): ranges, curves against the
// closed-form titration of a 1:1 precipitate, the stacked family and the
// keep record.
#include <algorithm>
#include <cmath>

#include "keep/keep.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/precipitation.h"
#include "tests/plot/plotfixture.h"

using namespace Module1;

namespace {

class PrecipitationTest : public plottest::PlotTest {};

// 50 mL of Ag+ titrated with Cl-, both 0.1 M.
void silverChloride(Integer s, Single K)
{
    Ks(1, 1, s) = K;
    C(s) = 0.1f;
    B(s) = 0.1f;
    mL(s) = 50;
}

// Closed form (Harris, Quantitative Chemical Analysis, precipitation
// titration with dilution): with B = C, [Ag] − [Cl] = C (1 − φ)/(1 + φ) and
// [Ag][Cl] = Ks, so [Ag] = d/2 + √(d²/4 + Ks).
double pAgExact(double phi, double K, double c)
{
    const double d = c * (1 - phi) / (1 + phi);
    return -std::log10(d / 2 + std::sqrt(d * d / 4 + K));
}

TEST_F(PrecipitationTest, SilverChlorideAgainstTheClosedForm)
{
    struct Case {
        double K;
        double pAg[4]; // at φ 0.5, 1, 1.5, 2: published worked values
    };
    const Case cases[] = {{std::pow(10.0, -9.7), {1.477, 4.850, 8.001, 8.223}},
                          {1.8e-10, {1.477, 4.872, 8.046, 8.268}}};
    const double phis[] = {0.5, 1, 1.5, 2};
    ires = 4; // the finest resolution
    for (const Case& c : cases) {
        silverChloride(1, static_cast<Single>(c.K));
        EXPECT_EQ(precipitationRangeX(), 2.0f);
        EXPECT_EQ(precipitationRangeY(), 10.0f);
        const auto segments = precipitationSegments(1, 2, 10);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(pAnalyteAt(segments, phis[i]), c.pAg[i], 0.002) << c.K << " phi " << phis[i];
            EXPECT_NEAR(pAnalyteAt(segments, phis[i]), pAgExact(phis[i], c.K, 0.1), 0.002);
        }
    }
    imL = 1;
    EXPECT_EQ(precipitationRangeX(), 100.0f); // twice the 50 mL equivalence volume
    const auto mLsegments = precipitationSegments(1, 100, 10);
    EXPECT_NEAR(pAnalyteAt(mLsegments, 50), 4.872, 0.002);
}

TEST_F(PrecipitationTest, UnusableSeriesStayOutOfTheRanges)
{
    struct Case {
        const char* what;
        Single K, c, b, volume;
        Integer mLaxis;
    };
    const Case cases[] = {
        {"empty constant", 0, 0.1f, 0.1f, 50, 0},
        {"no analyte", 2e-10f, 0, 0.1f, 50, 0},
        {"no titrant", 2e-10f, 0.1f, 0, 50, 1},
        {"no initial volume on the mL axis", 2e-10f, 0.1f, 0.1f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plottest::plotDefaults();
        itype = 23;
        no = 2;
        ianalyte = 1;
        imL = c.mLaxis;
        Ks(1, 1, 1) = c.K;
        C(1) = c.c;
        B(1) = c.b;
        mL(1) = c.volume;
        silverChloride(2, 1e-4f); // pKs 4
        C(2) = 0.01f;
        B(2) = 0.1f;
        mL(2) = 10;
        EXPECT_TRUE(precipitationSegments(1, 2, 10).empty());
        EXPECT_EQ(precipitationRangeY(), 4.0f);
        EXPECT_FLOAT_EQ(precipitationRangeX(), 2.0f); // 2, or 10 mL × 2 × 0.01 / 0.1
        plottest::setCanvas(1024, 768);
        RecordingGraphics g(1024, 768);
        display20(g);
        EXPECT_EQ(g.nonFinite(), 0);
    }
    // Nothing to draw at all on the mL axis: a frame, no division by 0.
    plottest::plotDefaults();
    itype = 23;
    imL = 1;
    silverChloride(1, 2e-10f);
    mL(1) = 0;
    plottest::setCanvas(1024, 768);
    RecordingGraphics g(1024, 768);
    display20(g);
    EXPECT_EQ(maxx, 0.0f);
    EXPECT_EQ(maxy, 1.0f);
    EXPECT_EQ(g.nonFinite(), 0);
}

TEST_F(PrecipitationTest, StackedSilverIodideLabelsFifteenCurves)
{
    itype = 24;
    ianalyte = 1;
    ires = 4;
    Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, -16.08));
    C(1) = 0.5f;
    B(1) = 0.5f;
    mL(1) = 50;
    plottest::setCanvas(1024, 768);
    RecordingGraphics g(1024, 768);
    display20(g);
    EXPECT_EQ(no, 15);
    EXPECT_EQ(maxy, 17.0f);
    EXPECT_EQ(C(1), 1.0f);
    QStringList labels;
    for (const DrawOp& op : g.texts())
        if (op.text.endsWith(" M   "))
            labels << op.text;
    ASSERT_EQ(labels.size(), 15);
    EXPECT_EQ(labels.first(), "1.00e+0 M   ");
    EXPECT_EQ(labels.last(), "1.00e-7 M   ");
    // At equivalence [Ag] = √Ks whatever the concentration: pAg = pKs / 2.
    for (Integer s = 1; s <= 15; ++s)
        EXPECT_NEAR(pAnalyteAt(precipitationSegments(s, 2, 17), 1.0), 8.040, 0.002) << s;
    // The record lists the 15 series the plot made.
    const QStringList lines = keepRecord(24);
    EXPECT_EQ(lines.filter("Precipitation Titration, series ").size(), 15);
    EXPECT_TRUE(lines.contains("Precipitation Titration, series 15"));
    EXPECT_EQ(lines[3 + 1], "Analyte, mol/L = 1");
}

TEST_F(PrecipitationTest, RecordWritesTypedConstantsWithTheirOwnLabel)
{
    itype = 23;
    no = 3;
    mytitle(4) = "Silver";
    const char* typed[] = {"-9.7", "1.8e-10", "-12.3"};
    const Integer logFlag[] = {1, 0, 1};
    for (Integer s = 1; s <= 3; ++s) {
        silverChloride(s, 2e-10f);
        Kstext(0, s) = QStringLiteral("name %1").arg(s);
        Kstext(4, s) = typed[s - 1];
        Kspreclog(s) = logFlag[s - 1];
        Kslog(s) = 1 - logFlag[s - 1]; // the master-ion window's flag says nothing here
    }
    imL = 1;
    ianalyte = 1;
    ititrant = 1;
    const QStringList lines = keepRecord(23);
    const QStringList series2 = {
        "Precipitation Titration, series 2", "name 2", "Ks =  1.8e-10", "Analyte, mol/L = 0.1", "Titrant, mol/L = 0.1",
        "Initital volume, mL = 50",          " "};
    ASSERT_EQ(lines.size(), 1 + 3 * 7 + 3);
    EXPECT_EQ(lines[0], "Silver");
    EXPECT_EQ(lines.mid(8, 7), series2);
    EXPECT_EQ(lines[3], "Log Ks =  -9.7");
    EXPECT_EQ(lines.mid(22), (QStringList{"plot analyte", "plot titrant", " "}));
    no = 1;
    imL = 0;
    ititrant = 0;
    EXPECT_EQ(keepRecord(23), (QStringList{"Silver", "Precipitation Titration", "name 1", "Log Ks =  -9.7",
                                           "Analyte, mol/L = 0.1", "Titrant, mol/L = 0.1", " ", "plot analyte", " "}));
}

} // namespace

namespace {

// The indicator at pX 5 (the start value of this family) lays its band over
// pX 4 to 6 under the curves.
TEST_F(PrecipitationTest, IndicatorBandSpansOnePUnitEachSide)
{
    itype = 23;
    ind = 1;
    ndicator(2) = 5;
    silverChloride(1, static_cast<Single>(std::pow(10.0, -9.7)));
    plottest::setCanvas(1024, 768);
    RecordingGraphics g(1024, 768);
    display20(g);
    const auto band = std::find_if(g.ops().begin(), g.ops().end(), [](const DrawOp& op) {
        return op.kind == DrawOp::FillRect && op.color == QColor(255, 255, 150);
    });
    ASSERT_NE(band, g.ops().end());
    EXPECT_NEAR(band->y, yh(1 - 6.0f / 10), 1.0);
    EXPECT_NEAR(band->y + band->y2, yh(1 - 4.0f / 10), 1.5);
}

} // namespace
