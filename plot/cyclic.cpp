// The views of plot type 36, drawn from the kept simulation result. Nothing
// here simulates unless the inputs changed since the last refresh, and
// nothing here touches a window.
#include "plot/cyclic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "model/numtext.h"
#include "model/trace.h"
#include "model/voltammetryparameters.h"
#include "platform/seams.h"
#include "plot/plot.h"

namespace voltammetry {

using namespace Module1;

Integer selectedStep(Integer value, Integer n)
{
    const double k = std::nearbyint(static_cast<double>(value) / static_cast<double>(kStride)) * kStride;
    return std::clamp<Integer>(static_cast<Integer>(k), 0, n);
}

SliderPlace sliderPlace(int windowWidth)
{
    return {static_cast<int>(0.65 * windowWidth), static_cast<int>(yh(0.65f)), static_cast<int>(0.25 * windowWidth)};
}

QString timeLabel(const Result& r, Integer value)
{
    const Run* run = r.runs.empty() ? nullptr : &r.runs.front();
    if (run == nullptr || r.n <= 0)
        return QStringLiteral("0 seconds, 0 volts");
    const double exact = static_cast<double>(value) / static_cast<double>(r.n) * static_cast<double>(run->t);
    const Integer k = selectedStep(value, r.n);
    const QString volts =
        QStringLiteral(" seconds, ") + heldText(run->vv[static_cast<std::size_t>(k)]) + QStringLiteral(" volts");
    // To a thousandth of the sweep's length: a sweep of a few seconds
    // reads in milliseconds, one of minutes in whole seconds.
    const double t = static_cast<double>(run->t);
    const int decimals =
        std::isfinite(t) && t > 0 ? std::clamp(3 - static_cast<int>(std::floor(std::log10(t))), 0, 40) : 0;
    if (decimals > 0) {
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::nearbyint(exact * scale) / scale;
        return str(rounded == 0 ? 0.0 : rounded) + volts;
    }
    const double seconds = std::nearbyint(exact);
    // Whole seconds while they fit the integer (2^63); the longer times of a
    // scan rate near 0 in the scientific form of the 32-bit time.
    constexpr double kIntegerEnd = 9223372036854775808.0;
    QString time = str(Integer{0});
    if (std::fabs(seconds) < kIntegerEnd)
        time = str(static_cast<Integer>(seconds));
    else if (std::fabs(seconds) <= static_cast<double>(std::numeric_limits<Single>::max()))
        time = heldText(static_cast<Single>(seconds));
    else if (std::isfinite(seconds))
        time = str(seconds);
    return time + volts;
}

std::array<QString, 3> speciesCaptions(Integer initialCase, Integer iupac)
{
    std::array<QString, 3> c;
    switch (initialCase) {
    case 0:
        c = {QStringLiteral("Initial"), QStringLiteral("Reduced"), QStringLiteral("Twice reduced")};
        break;
    case 1:
    case 2:
        c = {QStringLiteral("Oxidized"), QStringLiteral("Initial"), QStringLiteral("Reduced")};
        break;
    case 3:
        c = {QStringLiteral("Twice oxidized"), QStringLiteral("Oxidized"), QStringLiteral("Initial")};
        break;
    default:
        return {};
    }
    if (iupac != 0)
        std::swap(c[0], c[2]);
    return c;
}

} // namespace voltammetry

namespace Module1 {

namespace {

using voltammetry::Result;
using voltammetry::Run;

Color seriesTraceColor(Integer l)
{
    // Series 1 near-black, later series their own palette entry.
    return l >= 2 ? paletteColor(l) : nearBlack();
}

bool sameLimits(Integer s)
{
    return cyclic(14, s) == cyclic(15, s);
}

// Decade rounding of the current range: up for the top, down for the
// bottom, at the decade of each value's magnitude.
Single roundOut(Single value, bool up)
{
    const double v = static_cast<double>(value);
    const double a = std::fabs(v);
    // Magnitude above, then the unit as a divisor (>= 1) or a multiplier.
    static const std::pair<double, double> rungs[] = {{10000, 10000}, {1000, 1000}, {100, 100},  {10, 10},
                                                      {1, 1},         {0.1, 10},    {0.01, 100}, {0.001, 1000},
                                                      {1e-4, 1e4},    {1e-5, 1e5},  {1e-6, 1e6}, {1e-7, 1e7}};
    for (auto [above, unit] : rungs) {
        if (a <= above)
            continue;
        if (above >= 1) {
            const double q = v / unit;
            return static_cast<Single>((up ? std::ceil(q) : std::floor(q)) * unit);
        }
        const double q = v * unit;
        return static_cast<Single>((up ? std::ceil(q) : std::floor(q)) / unit);
    }
    return value;
}

struct Mapping {
    double minx, maxx, miny, maxy;
    bool iupac;
    double x(double v) const
    {
        const double p = (v - minx) / (maxx - minx);
        return iupac ? p : 1 - p;
    }
    double y(double i) const
    {
        const double p = (maxy - i) / (maxy - miny);
        return iupac ? 1 - p : p;
    }
};

// A trace segment in fractions of the box, cut at its edges: a later
// series' wider trace never runs over the axes and their labels.
void line(Graphics& g, double fx1, double fy1, double fx2, double fy2)
{
    boxLine(g, fx1, fy1, fx2, fy2);
}

// A trace of many points given in fractions of the box, drawn in canvas
// pixels cut at the box's edges like `line`. A simulated trace has a
// thousand points or more, most a pixel or less apart, and long straight
// runs (a potential sweep, a profile at the bulk concentration): it is
// drawn through the points that stray a tenth of a pixel or more from the
// straight run, as few segments as the eye can tell apart.
class Trace {
  public:
    explicit Trace(Graphics& g)
        : g_(g), map_(boxMapping()), left_(map_.x(0)), right_(map_.x(1)), top_(map_.y(0)), bottom_(map_.y(1))
    {
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    void to(double fx, double fy)
    {
        const double x = map_.x(static_cast<Single>(fx)), y = map_.y(static_cast<Single>(fy));
        if (!std::isfinite(x) || !std::isfinite(y)) {
            end();
            return;
        }
        run_.emplace_back(x, y);
    }

    // Draws what is left of the trace; the next point starts a new one.
    // Called at the end of every trace: what a trace has not drawn when it
    // goes (a failure part way) stays undrawn.
    void end()
    {
        const std::vector<std::size_t> kept = keptPoints(run_, 0.1);
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const QPointF a = run_[kept[i - 1]], b = run_[kept[i]];
            clippedLine(g_, a.x(), a.y(), b.x(), b.y(), left_, top_, right_, bottom_);
        }
        run_.clear();
    }

  private:
    Graphics& g_;
    const BoxMapping map_;
    const double left_, right_, top_, bottom_;
    std::vector<QPointF> run_; // the unbroken run so far, in pixels
};

// ---- Axes ----
// Both scales of a view stand at round values (the axes' one choice of
// round ticks), as fine as their labels' room allows.

// The ticks of the horizontal axis from lo to hi, as fractions from hi:
// neighbouring labels, in the plot's text size, keep a gap of two blanks
// between them.
std::vector<ValueTick> horizontalTicks(Graphics& g, double lo, double hi)
{
    const double width = static_cast<double>(xw(1)) - static_cast<double>(xw(0));
    const double gap = g.textWidth(QStringLiteral("  "));
    // A label is a figure wide at least: no finer step can fit.
    const Integer most = std::max<Integer>(1, static_cast<Integer>(width / (g.textWidth(QStringLiteral("0")) + gap)));
    auto fits = [&](const std::vector<ValueTick>& ticks) {
        if (ticks.size() < 2)
            return true;
        double widest = 0;
        for (const ValueTick& t : ticks)
            widest = std::max(widest, g.textWidth(t.label));
        return widest + gap <= (ticks[1].fraction - ticks[0].fraction) * width;
    };
    return roundTicks(hi, lo, most, fits, 1);
}

void drawHorizontalTicks(Graphics& g, const std::vector<ValueTick>& ticks, bool mirrored)
{
    const double tl = static_cast<double>(tickLength());
    const double labelsUnder = horizontalLabelBaseline(g);
    for (const ValueTick& t : ticks) {
        // Fractions count from the high end: at the left when mirrored.
        const double p = mirrored ? t.fraction : 1 - t.fraction;
        const double x = static_cast<double>(xw(static_cast<Single>(p)));
        g.drawLine(x, yh(1), x, yh(1) - tl);
        g.drawLine(x, yh(0), x, yh(0) + tl);
        g.drawText(t.label, x - 0.5 * g.textWidth(t.label), labelsUnder);
    }
}

// The baseline of the vertical axis's name above the box's top left
// corner: in the margin beside the box it would run into the tick labels or
// the box's edge. Its letters end above the top tick label, centred on the
// box's top.
double nameOverBoxBaseline(Graphics& g)
{
    const double th = g.textHeight(), ascent = g.textAscent();
    const double topLabel = valueLabelBaseline(g, yh(0)) - ascent;
    return std::max(ascent, topLabel - 0.1 * th - (th - ascent));
}

// The ticks of a vertical axis from lo (bottom) to hi (top): labels, in the
// plot's text size, at least a line and a half apart and within the margin
// beside the box (a coarser step has shorter labels).
struct VerticalTicks {
    std::vector<ValueTick> ticks;
    double widest = 0; // of the labels, with the blank that ends them
};

VerticalTicks verticalTicks(Graphics& g, double lo, double hi)
{
    const double height = static_cast<double>(yh(1)) - static_cast<double>(yh(0));
    const double margin = static_cast<double>(xw(0)) - static_cast<double>(x0);
    const double apart = 1.5 * g.textHeight();
    auto widest = [&](const std::vector<ValueTick>& ticks) {
        double w = 0;
        for (const ValueTick& t : ticks)
            w = std::max(w, g.textWidth(t.label + u' '));
        return w;
    };
    auto fits = [&](const std::vector<ValueTick>& ticks) {
        const bool standApart = ticks.size() < 2 || (ticks[1].fraction - ticks[0].fraction) * height >= apart;
        return standApart && widest(ticks) <= margin;
    };
    VerticalTicks v;
    v.ticks = roundTicks(hi, lo, std::max<Integer>(1, static_cast<Integer>(height / apart)), fits, 3);
    v.widest = widest(v.ticks);
    return v;
}

void drawVerticalTicks(Graphics& g, const VerticalTicks& v)
{
    const double tl = static_cast<double>(tickLength());
    for (const ValueTick& t : v.ticks) {
        const double y = static_cast<double>(yh(static_cast<Single>(t.fraction)));
        g.drawLine(xw(0), y, xw(0) + tl, y);
        g.drawLine(xw(1), y, xw(1) - tl, y);
        g.drawText(t.label, static_cast<double>(xw(0)) - g.textWidth(t.label + u' '), valueLabelBaseline(g, y));
    }
}

// What a view's horizontal axis shows: a scale of round values, or none
// (the offset profiles, each species measured from its own electrode, share
// no distance scale).
enum class DistanceScale { Shown, None };

// The axes of a view. The axes routine draws the frame, the horizontal name
// and the title; the ticks of both axes are chosen here, at round values,
// by the room their labels take. The current's turned name stands beside
// the labels where they leave it room; every other vertical name, and the
// current's where the labels leave no room, goes above the box.
void viewAxes(Graphics& g, const QString& xlabel, const QString& ylabel, Single xmin, Single xmax, Single ymin,
              Single ymax, bool mirrored = false, DistanceScale horizontal = DistanceScale::Shown)
{
    const double lo = static_cast<double>(ymin), hi = static_cast<double>(ymax);
    const VerticalTicks v = verticalTicks(g, lo, hi);
    const QString currentName =
        IUPAC != 0 ? QStringLiteral("Oxidation Current, mA") : QStringLiteral("Reduction Current, mA");
    const bool current = ylabel.startsWith(u'i');
    const double blank = g.textWidth(QStringLiteral(" "));
    const double left = static_cast<double>(x0);
    const bool beside = current && v.widest + blank + g.textHeight() <= static_cast<double>(xw(0)) - left;
    // The name first: the axes routine's title keeps clear of it.
    if (beside) {
        g.setColor(Qt::black);
        drawUpwardName(g, currentName, left);
    } else {
        const QString name = u' ' + (current ? currentName : ylabel);
        const double baseline = nameOverBoxBaseline(g);
        g.setColor(nearBlack());
        g.drawText(name, left, baseline);
        keepTitleClearOf(QRectF(left, baseline - g.textAscent(), g.textWidth(name), g.textHeight()));
    }
    axes(g, xlabel, ylabel, xmin, xmax, ymin, ymax, QString(), Scales::ByCaller);
    drawVerticalTicks(g, v);
    if (horizontal == DistanceScale::Shown)
        drawHorizontalTicks(g, horizontalTicks(g, static_cast<double>(xmin), static_cast<double>(xmax)), mirrored);
}

void voltammogram(Graphics& g, const Result& r, const Run& run)
{
    const Integer l = run.series;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        maxx = std::max(maxx, valSingle(cyclic(14, s)));
        minx = std::min(minx, valSingle(cyclic(15, s)));
    }
    if (l == 1) {
        miny = maxy = run.vi[0];
        for (Single i : run.vi) {
            miny = std::min(miny, i);
            maxy = std::max(maxy, i);
        }
        maxy = roundOut(maxy, true);
        miny = roundOut(miny, false);
        if (maxy == miny) {
            maxy = 10;
            miny = -10;
        }
        if (maxx == minx) {
            maxx = 1.5f;
            minx = -1.5f;
        }
        if (iscale >= 1) {
            maxy *= 0.75f;
            miny *= 0.75f;
        }
        // Classical orientation: the potential rises to the left.
        if (IUPAC == 0)
            viewAxes(g, QStringLiteral("Volts"), QStringLiteral("i, mA"), minx, maxx, miny, maxy, true);
        else
            viewAxes(g, QStringLiteral("Volts"), QStringLiteral("i, mA"), minx, maxx, -maxy, -miny);
    }
    if (sameLimits(l) || maxx == minx || maxy == miny)
        return;
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf) + 1);
    g.setColor(seriesTraceColor(l));
    const Mapping map{minx, maxx, miny, maxy, IUPAC != 0};
    const std::size_t k = static_cast<std::size_t>(std::clamp<Integer>(ires + 2, 0, r.n));
    const double v = run.vv[k], i = run.vi[k], half = 0.025 * static_cast<double>(maxy);
    line(g, map.x(v), map.y(i + half), map.x(v), map.y(i - half));
    Trace trace(g);
    for (std::size_t f = 1; f < run.vi.size(); ++f)
        trace.to(map.x(run.vv[f]), map.y(run.vi[f]));
    trace.end();
    g.setColor(nearBlack());
}

void potentialTime(Graphics& g, const Run& run)
{
    const Integer l = run.series;
    if (track)
        trace(QStringLiteral("Module1.displaycyclic,  V(t) series") + str(l));
    if (l == 1) {
        miny = maxy = run.vv[0];
        for (Single v : run.vv) {
            miny = std::min(miny, v);
            maxy = std::max(maxy, v);
        }
        if (maxy == miny) { // a flat trace sits in the middle of a 1 V range
            maxy += 0.5f;
            miny -= 0.5f;
        }
    }
    Single T = run.t;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const Single scan = valSingle(cyclic(12, s));
        if (scan > 0)
            T = std::max(
                T, static_cast<Single>(2.0 * static_cast<double>(valSingle(cyclic(14, s)) - valSingle(cyclic(15, s))) /
                                       static_cast<double>(scan)));
    }
    if (!(T > 0) || !std::isfinite(T))
        T = 1;
    viewAxes(g, QStringLiteral("sec"), QStringLiteral("Volts"), 0, T, miny, maxy);
    const double pen = g.penSize();
    g.setPenSize(2 * pen);
    g.setColor(seriesTraceColor(l));
    const double Td = static_cast<double>(T), top = static_cast<double>(maxy), range = static_cast<double>(maxy - miny);
    Trace trace(g);
    for (std::size_t f = 0; f < run.vv.size(); ++f)
        trace.to(run.vt[f] / Td, (top - run.vv[f]) / range);
    trace.end();
    g.setPenSize(pen);
    g.setColor(nearBlack());
}

// ---- Concentration profiles ----

enum Grid { GridO, GridI, GridR };

QColor shadeOf(Grid grid, Integer i, Integer n)
{
    const int v = std::min(255, static_cast<int>(128.0 * static_cast<double>(i) / static_cast<double>(n) + 64) + 64);
    switch (grid) {
    case GridO:
        return QColor(0, 0, v);
    case GridI:
        return QColor(v, 0, 0);
    default:
        return QColor(0, v, 0);
    }
}

const std::vector<Single>& gridOf(const Run& run, Grid grid)
{
    return grid == GridO ? run.o : grid == GridI ? run.i : run.r;
}

// One profile of step i, clipped to the plot box: fraction u of the
// distance axis (0..1) drawn at offset + u * width.
void profile(Graphics& g, const Result& r, const Run& run, Grid grid, Integer i, double offset, double width)
{
    const std::vector<Single>& c = gridOf(run, grid);
    const double h = static_cast<double>(run.h) / static_cast<double>(maxx);
    const double top = static_cast<double>(maxy);
    auto yOf = [&](Integer x) { return (top - 1000.0 * static_cast<double>(run.profile(c, r.m, i, x))) / top; };
    Trace trace(g);
    double u0 = 0, y0 = 0;
    for (Integer x = 0; x <= r.m - 1; ++x) {
        const double u = static_cast<double>(x) * h, y = yOf(x);
        if (u > 1) { // cut at the right edge of the box
            if (x > 0)
                trace.to(offset + width, y0 + (y - y0) * (1 - u0) / (u - u0));
            break;
        }
        trace.to(offset + u * width, y);
        u0 = u;
        y0 = y;
    }
    trace.end();
}

void smallVoltammogram(Graphics& g, const Result& r, const Run& run, Integer k)
{
    const Integer s = run.series;
    miny = maxy = run.vi[0];
    for (Single i : run.vi) {
        miny = std::min(miny, i);
        maxy = std::max(maxy, i);
    }
    minx = valSingle(cyclic(15, s));
    maxx = valSingle(cyclic(14, s));
    if (sameLimits(s) || maxx == minx || maxy == miny)
        return;
    const double pen = g.penSize();
    g.setPenSize(pen + static_cast<double>(pf));
    const double lo = minx, hi = maxx, bottom = miny, top = maxy;
    const bool iupac = IUPAC != 0;
    auto fx = [&](double E) {
        const double p = (E - lo) / (hi - lo) / 3;
        return iupac ? 0.95 - 1.0 / 3 + p : 0.95 - p;
    };
    auto fy = [&](double above) { // above: maxy - I
        const double p = above / (top - bottom) / 3;
        return iupac ? 1 - p - 0.367 : 0.3 + p;
    };
    const std::size_t p = static_cast<std::size_t>(std::clamp<Integer>(ires + 2, 0, r.n));
    const double mark = 0.025 * top;
    line(g, fx(run.vv[p]), fy(top - run.vi[p] - mark), fx(run.vv[p]), fy(top - run.vi[p] + mark));
    const double radius = 5.0 * static_cast<double>(pf);
    auto circle = [&](std::size_t f) {
        const double x = xw(static_cast<Single>(fx(run.vv[f]))), y = yh(static_cast<Single>(fy(top - run.vi[f])));
        if (std::isfinite(x) && std::isfinite(y))
            g.drawOval(x - radius, y - radius, 2 * radius, 2 * radius);
    };
    Trace trace(g);
    for (std::size_t f = 1; f < run.vi.size(); ++f)
        trace.to(fx(run.vv[f]), fy(top - run.vi[f]));
    trace.end();
    circle(static_cast<std::size_t>(k));
    g.setPenSize(pen);
}

void displaycyclic2(Graphics& g, const Result& r, const Run& run)
{
    if (track)
        trace(QStringLiteral("Module1.displaycyclic2 series") + str(no2));
    if (r.n <= 0 || r.m < 2 || run.o.empty())
        return;
    const bool offsetView = icxbutton > 2 || icxbutton < 0;
    // The offset view draws each species' profiles in a third of the box
    // width, each from its own electrode at 0 cm, the thirds overlapping: no
    // one scale of distances reads true under all three, so it has none.
    if (offsetView)
        viewAxes(g, QStringLiteral("Distance from electrode"), QStringLiteral("mmol/L"), minx, maxx, miny, maxy, false,
                 DistanceScale::None);
    else
        viewAxes(g, QStringLiteral("Distance from electrode, cm"), QStringLiteral("mmol/L"), minx, maxx, miny, maxy);
    if (offsetView) // the base pen of the offset view, whose profiles are drawn a pf narrower
        g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    const Integer k = voltammetry::selectedStep(voltammetry::sliderValue, r.n);
    const bool profilesDrawable = maxx > 0 && maxy > 0 && std::isfinite(maxx) && std::isfinite(maxy);
    const Grid middle = GridI;
    const bool iupac = IUPAC != 0;
    const double base = g.penSize();
    const double pfd = static_cast<double>(pf);
    for (Integer i = 0; profilesDrawable && i <= r.n; i += voltammetry::kStride) {
        const double widen = i == k ? 2 * pfd : 0;
        if (offsetView) {
            g.setPenSize(base - pfd + widen);
            const Grid order[] = {GridO, middle, GridR};
            const double offsets[] = {iupac ? 0.5 : 0.0, 0.25, iupac ? 0.0 : 0.5};
            for (int q = 0; q < 3; ++q) {
                g.setColor(shadeOf(order[q], i, r.n));
                profile(g, r, run, order[q], i, offsets[q], 1.0 / 3);
            }
        } else {
            g.setPenSize(base + widen);
            Grid grid = middle;
            if (icxbutton == 0)
                grid = iupac ? GridR : GridO;
            else if (icxbutton == 2)
                grid = iupac ? GridO : GridR;
            g.setColor(shadeOf(grid, i, r.n));
            profile(g, r, run, grid, i, 0, 1);
        }
    }
    g.setPenSize(base);
    g.setColor(nearBlack());
    if (track)
        trace(QStringLiteral("Module1.displaycyclic2, ") + str(run.initialCase) + u'_' + str(icxbutton) +
              QStringLiteral(", ") + str(k) + u'/' + str(r.n) + QStringLiteral(", ") + str(r.m) + u'/' + str(r.m) +
              QStringLiteral(", ") + str(no2) + u'/' + str(no) + QStringLiteral(" finished"));
    smallVoltammogram(g, r, run, k);
}

} // namespace

void displaycyclic(Graphics& g)
{
    try {
        // A refused scan rate leaves the canvas blank: the simulation would
        // run on a stand-in sweep time that belongs to no input shown.
        if (!voltammetry::scanRatesUsable())
            return;
        const Result& r = voltammetry::result();
        for (const Run& run : r.runs) {
            const Integer s = run.series;
            maxx = valSingle(cyclic(14, s));
            minx = valSingle(cyclic(15, s));
            switch (icyclic) {
            case 0:
                voltammogram(g, r, run);
                break;
            case 1:
                potentialTime(g, run);
                break;
            case 2:
                minx = 0;
                maxx = static_cast<Single>(0.5 * static_cast<double>(r.m) * static_cast<double>(run.h));
                miny = 0;
                maxy = static_cast<Single>(1000.0 * static_cast<double>(run.C));
                try {
                    displaycyclic2(g, r, run);
                } catch (const std::exception&) {
                    platform::showMessage(QStringLiteral("Error in cyclic2"));
                }
                break;
            default:
                break;
            }
        }
    } catch (const std::exception&) {
        platform::showMessage(QStringLiteral("Error in cyclic "));
    }
}

} // namespace Module1
