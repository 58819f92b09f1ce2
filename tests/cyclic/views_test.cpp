// The three views drawn on the recording context: series colours, the axis
// convention, labels of small currents, and the profiles with their marks.
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "cyclicfixture.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/cyclic.h"

namespace cyclictest {
namespace {

struct Box {
    double left, right, top, bottom;
};
Box box()
{
    return {xw(0), xw(1), yh(0), yh(1)};
}

RecordingGraphics draw()
{
    RecordingGraphics g(1024, 768);
    display30(g);
    return g;
}

// Colours of the trace segments (pen above the axes' half pen).
std::set<QRgb> traceColours(const RecordingGraphics& g)
{
    std::set<QRgb> out;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.penSize > linethickness * 0.5 + 0.01)
            out.insert(op.color.rgb());
    return out;
}

TEST_F(CyclicTest, SeriesColoursAreNearBlackThenTheirOwnPaletteEntry)
{
    struct Case {
        int series;
        std::set<QRgb> colours;
    };
    const Case cases[] = {
        {1, {nearBlack().rgb()}},
        {3, {nearBlack().rgb(), kolor(2).rgb(), kolor(3).rgb()}},
        // 17 series: the palette wraps (series 16 takes entry 0, 17 entry 1).
        {17,
         [] {
             std::set<QRgb> c{nearBlack().rgb()};
             for (int k = 0; k < 16; ++k)
                 c.insert(kolor(k).rgb());
             return c;
         }()},
    };
    for (const Case& c : cases) {
        for (Integer s = 1; s <= c.series; ++s)
            put(s, oneCouple());
        no = c.series;
        for (Integer view : {0, 1}) {
            icyclic = view;
            const auto g = draw();
            EXPECT_EQ(traceColours(g), c.colours) << c.series << " series, view " << view;
            EXPECT_EQ(g.nonFinite(), 0);
        }
    }
}

TEST_F(CyclicTest, TheReductionPeakPointsUpClassicallyAndDownInIupacOrientation)
{
    put(1, oneCouple()); // reduction peak at -28 mV
    for (Integer iupac : {0, 1}) {
        IUPAC = iupac;
        const auto g = draw();
        const auto& run = voltammetry::result().runs[0];
        // The highest reduction current's point, as drawn.
        std::size_t at = 0;
        for (std::size_t f = 1; f < run.vi.size(); ++f)
            if (run.vi[f] > run.vi[at])
                at = f;
        const QString title = iupac ? "Oxidation Current, mA" : "Reduction Current, mA";
        // Turned beside the tick labels, or above the box where they leave
        // it no room.
        bool titled = false;
        for (const DrawOp& op : g.ops())
            titled = titled || ((op.kind == DrawOp::TextUp || op.kind == DrawOp::Text) && op.text.trimmed() == title);
        EXPECT_TRUE(titled) << iupac;
        // Trace: lines after the axes, the start mark first. Every point of
        // the simulation, at its place in the box, lies on the trace as
        // drawn (within the tenth of a pixel by which a straight run may
        // pass over points).
        std::vector<DrawOp> trace;
        for (const DrawOp& op : g.ops())
            if (op.kind == DrawOp::Line && op.penSize > linethickness * 0.5 + 0.01)
                trace.push_back(op);
        ASSERT_GE(trace.size(), 2u);
        const Box b = box();
        auto place = [&](std::size_t f) {
            const double across = (static_cast<double>(run.vv[f]) - minx) / (maxx - minx);
            const double down = (static_cast<double>(maxy) - run.vi[f]) / (maxy - miny);
            return std::pair{b.left + (iupac ? across : 1 - across) * (b.right - b.left),
                             b.top + (iupac ? 1 - down : down) * (b.bottom - b.top)};
        };
        auto offTrace = [&](double x, double y) {
            double nearest = std::numeric_limits<double>::infinity();
            for (std::size_t i = 1; i < trace.size(); ++i) {
                const DrawOp& l = trace[i];
                const double dx = l.x2 - l.x, dy = l.y2 - l.y, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((x - l.x) * dx + (y - l.y) * dy) / len2, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, std::hypot(x - l.x - t * dx, y - l.y - t * dy));
            }
            return nearest;
        };
        for (std::size_t f = 1; f < run.vi.size(); ++f) {
            const auto [x, y] = place(f);
            if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) {
                ASSERT_LE(offTrace(x, y), 0.11) << "point " << f;
            }
        }
        const auto [peakX, peakY] = place(at);
        const double xFraction = (peakX - b.left) / (b.right - b.left);
        const double yFraction = (peakY - b.top) / (b.bottom - b.top);
        // -28 mV of -0.5..0.5 V: right of centre with the potential
        // rising to the left (classical), left of it in IUPAC orientation.
        if (iupac) {
            EXPECT_LT(xFraction, 0.5);
            EXPECT_GT(yFraction, 0.5); // reduction current downwards
        } else {
            EXPECT_GT(xFraction, 0.5);
            EXPECT_LT(yFraction, 0.5); // reduction current upwards
        }
    }
}

TEST_F(CyclicTest, SmallCurrentsKeepDistinctAxisLabels)
{
    Texts t = oneCouple();
    t.C = "0.0001"; // peak 0.00085 mA
    put(1, t);
    const auto g = draw();
    QStringList labels;
    const Box b = box();
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.x < b.left && op.y > b.top - 1 && op.y < b.bottom + 20)
            labels << op.text;
    // Round values that fit beside the turned name at the axis's own size,
    // never labels drawn smaller to fit more of them.
    ASSERT_GE(labels.size(), 3);
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << labels.join(' ').toStdString();
}

TEST_F(CyclicTest, ProfilesStayInTheBoxWithTheCircleOnTheChosenStep)
{
    put(1, example(1));
    icyclic = 2;
    for (Integer species : {0, 3}) {
        icxbutton = species;
        voltammetry::sliderValue = 134; // shows step 130
        const auto g = draw();
        const Box b = box();
        int profileLines = 0, ovals = 0;
        for (const DrawOp& op : g.ops()) {
            const QColor c = op.color;
            const bool shade = op.kind == DrawOp::Line && c != nearBlack() && c != QColor(Qt::black);
            if (shade) {
                ++profileLines;
                EXPECT_LE(std::max(op.x, op.x2), b.right + 1e-3) << species;
                EXPECT_GE(std::min(op.x, op.x2), b.left - 1e-3) << species;
                EXPECT_LE(std::max({c.red(), c.green(), c.blue()}), 255);
            }
            if (op.kind == DrawOp::Oval) {
                ++ovals;
                // The circle is centred on step 130 of the small voltammogram.
                const auto& run = voltammetry::result().runs[0];
                const double span = 2.0, third = 1.0 / 3; // -1..1 V
                const double fx = 0.95 - third + (run.vv[130] + 1.0) / span * third;
                EXPECT_NEAR(op.x + op.x2 / 2, xw(static_cast<Single>(fx)), 0.6);
            }
        }
        EXPECT_GT(profileLines, 0);
        EXPECT_EQ(ovals, 1);
    }
    voltammetry::sliderValue = 0;
}

TEST_F(CyclicTest, TheLastProfileIsTheBrightestShade)
{
    put(1, oneCouple());
    icyclic = 2;
    icxbutton = 0; // IUPAC: green, the twice-reduced species
    const auto g = draw();
    int brightest = 0;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && op.color.red() == 0 && op.color.blue() == 0)
            brightest = std::max(brightest, op.color.green());
    EXPECT_EQ(brightest, 255);
}

TEST_F(CyclicTest, CaptionsAndTimeLabelOfTheProfiles)
{
    EXPECT_EQ(voltammetry::speciesCaptions(0, 1)[0], "Twice reduced");
    EXPECT_EQ(voltammetry::speciesCaptions(2, 0)[0], "Oxidized");
    EXPECT_EQ(voltammetry::speciesCaptions(3, 0)[2], "Initial");
    EXPECT_EQ(voltammetry::selectedStep(14, 400), 10);
    EXPECT_EQ(voltammetry::selectedStep(16, 400), 20);
    put(1, example(1));
    icyclic = 2;
    // Step 170 of example 1: 17 s at the upper potential, 1 V.
    EXPECT_EQ(voltammetry::timeLabel(voltammetry::result(), 170), "17 seconds, 1 volts");
}

// The slider's time reads to a thousandth of the sweep's length, so that a
// sweep of a second or a few is not "0 seconds" at every position: the
// exact time of a slider value v of n steps is v / n of the sweep.
TEST_F(CyclicTest, TimeLabelShowsTheDigitsTheSweepNeeds)
{
    struct Case {
        Single duration; // s
        Integer value;   // of 400 steps
        const char* seconds;
    };
    const Case cases[] = {
        {1, 170, "0.425"},     // 4 V/s over 2 V and back
        {1, 10, "0.025"},      // one step of the slider
        {1, 400, "1"},         // the end of the sweep
        {2.5F, 100, "0.625"},  // 1.6 V/s
        {0.5F, 2, "0.0025"},   // 8 V/s, a raw value between slider steps
        {40, 171, "17.1"},     // 0.1 V/s
        {40, 170, "17"},       // no trailing zero
        {800, 1, "2"},         // 0.005 V/s: 2 s
        {40000, 171, "17100"}, // 0.0001 V/s: whole seconds
    };
    for (const Case& c : cases) {
        voltammetry::Result r;
        r.n = 400;
        r.runs.resize(1);
        r.runs[0].t = c.duration;
        r.runs[0].vv.assign(401, 0);
        EXPECT_EQ(voltammetry::timeLabel(r, c.value), QString::fromLatin1(c.seconds) + " seconds, 0 volts")
            << c.duration << " s at " << c.value;
    }
    // The user's way: example 1 at 4 V/s lasts 1 s; step 170 is at 1 V.
    Texts t = example(1);
    t.scan = QStringLiteral("4");
    put(1, t);
    icyclic = 2;
    EXPECT_EQ(voltammetry::timeLabel(voltammetry::result(), 170), "0.425 seconds, 1 volts");
}

// A scan rate near 0 makes the sweep last longer than the label's integer
// (2^63 s) holds: such a time is shown in scientific form, never cast.
TEST_F(CyclicTest, TimeLabelBeyondTheIntegerIsScientific)
{
    struct Case {
        Single duration; // s
        Integer value;   // of 400 steps
        const char* label;
    };
    const Case cases[] = {
        {40, 170, "17 seconds, 0 volts"},
        {1e30F, 200, "5e+29 seconds, 0 volts"},
        {1.8e19F, 400, "1.8e+19 seconds, 0 volts"},
        {3e38F, 400, "3e+38 seconds, 0 volts"},
    };
    for (const Case& c : cases) {
        voltammetry::Result r;
        r.n = 400;
        r.runs.resize(1);
        r.runs[0].t = c.duration;
        r.runs[0].vv.assign(401, 0);
        EXPECT_EQ(voltammetry::timeLabel(r, c.value), c.label) << c.duration;
    }

    // The user's way there: scan rate 1e-30 V/s, the concentration view, the
    // slider half-way.
    Texts t = example(1);
    t.scan = QStringLiteral("1e-30");
    put(1, t);
    icyclic = 2;
    const voltammetry::Result& r = voltammetry::result();
    const QString label = voltammetry::timeLabel(r, r.n / 2);
    EXPECT_TRUE(label.contains(QStringLiteral("e+")) && label.endsWith(QStringLiteral(" volts")))
        << label.toStdString();
}

} // namespace
} // namespace cyclictest
