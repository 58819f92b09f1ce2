// Precipitation titrations (plot types 23, 24): ranges, curves against the
// closed-form titration of a 1:1 precipitate, the stacked family and the
// keep record.
#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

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

// The exact titration with dilution (Harris, Quantitative Chemical
// Analysis, precipitation titrations): the totals at fraction titrated phi
// are A = C / (1 + r phi) and T = C phi / (1 + r phi), r = C / B. While
// A T <= Ks there is no solid and [A] = A; beyond it [A] − [T] = A − T
// with [A][T] = Ks.
double pAgWithDilution(double phi, double K, double c, double b)
{
    const double r = c / b;
    const double A = c / (1 + r * phi), T = c * phi / (1 + r * phi);
    if (A * T <= K)
        return -std::log10(A);
    const double d = A - T;
    return -std::log10(d / 2 + std::sqrt(d * d / 4 + K));
}

// A precipitate forms only once the ion product of the totals passes Ks:
// before that the analyte is only diluted.
TEST_F(PrecipitationTest, NoSolidBeforeTheIonProductPassesKs)
{
    struct Case {
        double c, logK;
        double pAg[7]; // at phi 0, 0.5, 0.9, 1, 1.1, 1.5, 2, from the exact balance above
    };
    const Case cases[] = {
        {1e-3, -6, {3.000, 3.176, 3.279, 3.301, 3.322, 3.398, 3.477}},   // no solid anywhere
        {1e-5, -9.7, {5.000, 5.176, 5.279, 5.301, 5.322, 5.398, 5.477}}, // no solid anywhere
        {1e-4, -9.7, {4.000, 4.414, 4.770, 4.850, 4.923, 5.136, 5.286}}, // solid from phi 0.021 to 48
        {0.1, -9.7, {1.000, 1.477, 2.279, 4.850, 7.378, 8.001, 8.223}},  // as before
    };
    const double phis[] = {0, 0.5, 0.9, 1, 1.1, 1.5, 2};
    ires = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, c.logK));
        C(1) = B(1) = static_cast<Single>(c.c);
        mL(1) = 50;
        const Single top = precipitationRangeY();
        const auto segments = precipitationSegments(1, 2, top);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(pAnalyteAt(segments, phis[i]), c.pAg[i], 0.002) << "phi " << phis[i];
        // The curve runs over the whole axis, 0 to 2.
        double lo = 2, hi = 0;
        for (const PrecipitationSegment& g : segments) {
            lo = std::min({lo, g.x1, g.x2});
            hi = std::max({hi, g.x1, g.x2});
        }
        EXPECT_EQ(lo, 0.0);
        EXPECT_EQ(hi, 2.0);
    }
    // Without a solid the titrant too is only diluted: 1e-3 M at phi 1 is
    // 5e-4 M, pCl 3.301.
    Ks(1, 1, 1) = 1e-6f;
    C(1) = B(1) = 1e-3f;
    const auto segments = precipitationSegments(1, 2, 6);
    bool found = false;
    for (const PrecipitationSegment& g : segments)
        if (g.x1 == 1.0 || g.x2 == 1.0) {
            EXPECT_NEAR(g.x1 == 1.0 ? g.pT1 : g.pT2, 3.301, 0.001);
            found = true;
        }
    EXPECT_TRUE(found);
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

// Every stacked curve runs from phi 0 to 2 and follows the exact titration:
// with log Ks -9.7 the curves of 1e-5 M and below never form a solid.
TEST_F(PrecipitationTest, StackedCurvesFollowTheExactTitrationOverTheWholeAxis)
{
    itype = 24;
    ianalyte = 1;
    ires = 4;
    Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, -9.7));
    C(1) = B(1) = 0.1f;
    mL(1) = 50;
    plottest::setCanvas(1024, 768);
    RecordingGraphics g(1024, 768);
    display20(g);
    ASSERT_EQ(no, 15);
    EXPECT_EQ(maxy, 10.0f);
    for (Integer s = 1; s <= 15; ++s) {
        SCOPED_TRACE(s);
        const auto segments = precipitationSegments(s, 2, 10);
        ASSERT_FALSE(segments.empty());
        for (double phi : {0.0, 0.5, 0.9, 1.5, 2.0})
            EXPECT_NEAR(pAnalyteAt(segments, phi), pAgWithDilution(phi, std::pow(10.0, -9.7), C(s), B(s)), 0.003)
                << phi;
    }
    // 3.16e-5 M just forms a solid near phi 1 (C B / 4 = 2.5e-10 > Ks) and
    // starts at its own concentration, pAg 4.5.
    EXPECT_NEAR(pAnalyteAt(precipitationSegments(10, 2, 10), 0), 4.5, 0.001);
    EXPECT_TRUE(precipitationWindow(10).forms);
    EXPECT_FALSE(precipitationWindow(11).forms);

    // With log Ks -6 the dilute curves lie below pKs: 1e-7 M diluted to a
    // third at phi 2 is pAg 7.477, so the y range reaches 8 and holds them.
    Ks(1, 1, 1) = 1e-6f;
    RecordingGraphics again(1024, 768);
    display20(again);
    EXPECT_EQ(maxy, 8.0f);
    for (Integer s = 1; s <= 15; ++s)
        for (const PrecipitationSegment& g : precipitationSegments(s, 2, 8))
            EXPECT_LE(-g.logA2, 8.0) << s;
    EXPECT_NEAR(pAnalyteAt(precipitationSegments(15, 2, 8), 2), 7.477, 0.001);
}

// The concentration labels stand where no curve runs: no label's text box
// is met by any drawn curve segment.
TEST_F(PrecipitationTest, StackedLabelsStandClearOfTheCurves)
{
    struct Case {
        double logK;
        Integer analyte, titrant;
    };
    // Silver iodide (the window's example, -16.08) and silver chloride
    // (-9.7), with the analyte curves (the example's) or the titrant's.
    const Case cases[] = {{-16.08, 1, 0}, {-9.7, 1, 0}, {-16.08, 0, 1}, {-9.7, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("log Ks %1, analyte %2").arg(c.logK).arg(c.analyte).toStdString());
        plottest::plotDefaults();
        itype = 24;
        ianalyte = c.analyte;
        ititrant = c.titrant;
        Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, c.logK));
        C(1) = B(1) = 0.1f;
        mL(1) = 50;
        plottest::setCanvas(1024, 768);
        RecordingGraphics g(1024, 768);
        display20(g);
        std::vector<QRectF> boxes;
        for (const DrawOp& op : g.texts())
            if (op.text.endsWith(" M   "))
                boxes.emplace_back(op.x, op.y - op.textSize, 0.5 * op.textSize * op.text.size(), 1.25 * op.textSize);
        ASSERT_EQ(boxes.size(), 15u);
        std::set<QRgb> curveColours;
        for (const DrawOp& op : g.ops()) {
            if (op.kind != DrawOp::Line || op.color == nearBlack())
                continue; // the frame and ticks are near-black
            curveColours.insert(op.color.rgb());
            for (const QRectF& box : boxes) {
                const QLineF line(op.x, op.y, op.x2, op.y2);
                // Sampled along the segment, finer than a pixel.
                const int n = 1 + static_cast<int>(line.length() * 4);
                for (int i = 0; i <= n; ++i)
                    ASSERT_FALSE(box.contains(line.pointAt(static_cast<double>(i) / n)))
                        << "label at " << box.x() << "," << box.y() << " crossed";
            }
        }
        EXPECT_EQ(curveColours.size(), 15u); // every curve drawn
    }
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
        "Initial volume, mL = 50",           " "};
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

namespace {

// Where the solid appears and dissolves, in closed form: the ion product
// of the diluted totals, C phi C / (1 + r phi)^2 with r = C / B, equals Ks
// at the two roots of r^2 Ks phi^2 + (2 r Ks - C^2) phi + Ks = 0.
std::vector<double> solidCorners(double c, double b, double K)
{
    const double r = c / b;
    const double qa = r * r * K, qb = 2 * r * K - c * c, disc = qb * qb - 4 * qa * K;
    if (!(disc > 0))
        return {};
    return {(-qb - std::sqrt(disc)) / (2 * qa), (-qb + std::sqrt(disc)) / (2 * qa)};
}

// The curve keeps to the exact titration where the solid appears or
// dissolves and at the right end of the axis, also at the coarsest
// resolution: a chord from the corner to the next grid point, or one cut
// at the axis end, strays by up to 0.05 pAg.
TEST_F(PrecipitationTest, CornersAndAxisEndFollowTheExactCurve)
{
    struct Case {
        const char* what;
        double c, b, logK;
        Integer resolution, mLaxis;
    };
    const Case cases[] = {
        {"dilute titrant, solid from phi 1e-5", 1e-2, 1e-4, -9, 0, 0},
        {"the same at the default resolution", 1e-2, 1e-4, -9, 1, 0},
        {"the same on the mL axis", 1e-2, 1e-4, -9, 0, 1},
        {"solid only about the equivalence point", 1e-4, 1e-4, -8.65, 0, 0},
        {"silver chloride", 0.1, 0.1, -9.7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plottest::plotDefaults();
        itype = 23;
        ires = c.resolution;
        imL = c.mLaxis;
        Ks(1, 1, 1) = static_cast<Single>(std::pow(10.0, c.logK));
        C(1) = static_cast<Single>(c.c);
        B(1) = static_cast<Single>(c.b);
        mL(1) = 50;
        const double K = Ks(1, 1, 1), conc = C(1), titrant = B(1);
        const Single right = precipitationRangeX(), top = precipitationRangeY();
        const double perPhi = c.mLaxis == 1 ? 50.0 * conc / titrant : 1.0; // axis units per fraction titrated
        const double phiRight = right / perPhi;
        const auto segments = precipitationSegments(1, right, top);
        auto stray = [&](double phi) {
            return std::fabs(pAnalyteAt(segments, phi * perPhi) - pAgWithDilution(phi, K, conc, titrant));
        };
        EXPECT_LT(stray(phiRight), 1e-3) << "axis end";
        int inside = 0;
        for (double corner : solidCorners(conc, titrant, K)) {
            if (!(corner > 0 && corner < phiRight))
                continue;
            ++inside;
            EXPECT_LT(stray(corner), 1e-3) << "corner at phi " << corner;
            // The stretch over the solid from the corner to the first point
            // of the pTitrant grid (k / a, a = 4 ires + 4 per p unit), where
            // the fraction titrated is the closed form of the balance.
            const double a = 4.0 * c.resolution + 4, r = conc / titrant;
            const double pCorner = -std::log10(conc * corner / (1 + r * corner));
            const bool appears = corner < 1 / r;
            const double pGrid = (appears ? std::floor(pCorner * a) : std::ceil(pCorner * a)) / a;
            const double x = std::pow(10.0, -pGrid);
            const double phiGrid = (K - conc * x - x * x) * (titrant / conc) / (x * x - titrant * x - K);
            const double from = std::min(corner, phiGrid), to = std::min(std::max(corner, phiGrid), phiRight);
            ASSERT_LT(from, to);
            double worst = 0, at = corner;
            for (int i = 0; i <= 400; ++i) {
                const double phi = from + (to - from) * i / 400;
                if (stray(phi) > worst) {
                    worst = stray(phi);
                    at = phi;
                }
            }
            EXPECT_LT(worst, 1e-3) << "from the corner at phi " << corner << " to " << phiGrid << ", worst at " << at;
        }
        EXPECT_GE(inside, 1);
    }
}

// Typed numbers at the ends of what a 32-bit value holds draw a finite
// curve (or none) in bounded time, with every conversion to an integer in
// range: the sanitizer build stops at the first one that is not.
TEST_F(PrecipitationTest, ExtremeTypedValuesDrawFiniteCurves)
{
    enum Field { Titrant, Analyte, Constant };
    struct Value {
        Field field;
        Single value;
    };
    const Value values[] = {
        {Titrant, 1e4f},    {Titrant, 1e30f},      {Titrant, 3.4e38f}, {Titrant, 1e-38f}, {Titrant, 1e-45f},
        {Analyte, 1e4f},    {Analyte, 1e30f},      {Analyte, 3.4e38f}, {Analyte, 1e-38f}, {Analyte, 1e-45f},
        {Constant, 1e-30f}, {Constant, 5.83e-38f}, {Constant, 1e-45f}, {Constant, 1e4f},  {Constant, 3.4e38f},
    };
    for (Integer type : {23, 24})
        for (Integer axis : {0, 1})
            for (const Value& v : values) {
                SCOPED_TRACE(QStringLiteral("type %1, mL axis %2, field %3 = %4")
                                 .arg(type)
                                 .arg(axis)
                                 .arg(static_cast<int>(v.field))
                                 .arg(static_cast<double>(v.value))
                                 .toStdString());
                plottest::plotDefaults();
                itype = type;
                imL = axis;
                ianalyte = 1;
                ititrant = 1;
                ires = 4;
                silverChloride(1, static_cast<Single>(std::pow(10.0, -9.7)));
                if (v.field == Titrant)
                    B(1) = v.value;
                else if (v.field == Analyte)
                    C(1) = v.value;
                else
                    Ks(1, 1, 1) = v.value;
                plottest::setCanvas(1024, 768);
                RecordingGraphics g(1024, 768);
                display20(g);
                EXPECT_EQ(g.nonFinite(), 0);
                EXPECT_TRUE(std::isfinite(maxx) && maxx >= 0) << maxx;
                EXPECT_TRUE(std::isfinite(maxy) && maxy >= 1) << maxy;
                for (Integer s = 1; s <= no; ++s)
                    for (const PrecipitationSegment& p : precipitationSegments(s, maxx, maxy)) {
                        ASSERT_TRUE(p.x1 >= 0 && p.x1 <= maxx && p.x2 >= 0 && p.x2 <= maxx) << p.x1 << " " << p.x2;
                        ASSERT_TRUE(std::isfinite(p.logA1) && std::isfinite(p.logA2));
                    }
                EXPECT_LT(g.ops().size(), 20000u);
            }
}

} // namespace
