// The axes of every plot family: the frame and the horizontal axis, the
// vertical axis by kind (pH-like, logarithmic, fraction, potential, Frost,
// current), the legends that belong to them, the plot title, the cursor
// read-out, and the second y axis of buffer capacity curves.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "model/formula.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "platform/seams.h"
#include "plot/legendlayout.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

// Beyond this many ticks a scale is unreadable: none are drawn.
constexpr int kMaxTicks = 2000;
// A range typed as 0.03 is 0.029999999 in 32 bits: counting its intervals
// allows for that, so that it gives the intervals of 0.03.
constexpr double kUnitSlack = 1.0 + 1e-6;

QString traceArgs(const QString& xlabel, const QString& ylabel, Single a, Single b, Single c, Single d,
                  const QString& y2label)
{
    const QString sep = QStringLiteral(", ");
    return xlabel + sep + ylabel + sep + str(a) + sep + str(b) + sep + str(c) + sep + str(d) + sep + y2label;
}

// Text right-aligned against x, a blank's gap before it.
double rightAligned(Graphics& g, const QString& text, double x)
{
    return x - g.textWidth(text + u' ');
}

// ---- Label spacing ----
// A larger font makes the labels of a scale need more room than its ticks
// leave them: then only every second (fifth, tenth, ...) tick is labelled,
// so that labels never run together, and where the ticks lie at round
// values the labelled ones stay round (a step of 2 is labelled every 10,
// not every 4).

// 1, 2 or 5 times a power of ten.
bool isRoundStep(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (const double m : {1.0, 2.0, 5.0, 10.0})
        if (std::fabs(mantissa - m) < 1e-6 * m)
            return true;
    return false;
}

// A round step, 1, 2 or 5 x 10^k, and the next coarser one.
struct RoundStep {
    double decade = 1;
    int mantissa = 1;
    double value() const { return mantissa * decade; }
    RoundStep coarser() const
    {
        if (mantissa == 1)
            return {decade, 2};
        if (mantissa == 2)
            return {decade, 5};
        return {decade * 10, 1};
    }
};

// The round step of the decade below `value`.
RoundStep roundStepBelow(double value)
{
    return {std::pow(10.0, std::floor(std::log10(value))), 1};
}

// How many ticks apart labels stand on a scale whose ticks lie `pitch`
// pixels and `step` in value apart, when each label needs `room` pixels.
// Labels step by a round value (1, 2 or 5 x 10^k) that is a whole number
// of ticks: ticks every 0.25 are labelled every 0.5, or every 1 where the
// labels need more room, never every 0.25 or 1.25. Only a step that no
// round value is a multiple of is thinned by the count alone.
int labelStride(double pitch, double room, double step)
{
    if (!(pitch > 0) || !std::isfinite(pitch))
        return 1;
    constexpr double kMost = 1e9; // more ticks than any scale draws
    if (step > 0 && std::isfinite(step)) {
        for (RoundStep r = roundStepBelow(step); r.value() <= step * kMost; r = r.coarser()) {
            const double ticks = r.value() / step;
            const double whole = std::nearbyint(ticks);
            if (whole < 1 || std::fabs(ticks - whole) > 1e-6 * ticks)
                continue;
            if (pitch * whole >= room)
                return static_cast<int>(whole);
        }
    }
    if (!(room > pitch))
        return 1;
    return static_cast<int>(std::min(std::ceil(room / pitch), kMost));
}

// Whether the tick with this value, the index-th of its scale, carries a
// label when every stride-th is labelled. Where the ticks lie on multiples
// of their step (the scale holds a tick at 0, or would if it reached 0),
// the labelled ones are the multiples of stride steps: 0 keeps its label
// and the others step from it. Otherwise by the count from the first.
bool labelledTick(double value, double step, Integer index, int stride)
{
    if (stride <= 1)
        return true;
    auto multiple = [](double v, double of) {
        const double q = v / of;
        return std::isfinite(q) && std::fabs(q - std::nearbyint(q)) < 1e-6 * std::max(1.0, std::fabs(q));
    };
    if (multiple(value, step))
        return multiple(value, step * stride);
    return index % stride == 0;
}

// Labels of the horizontal axis: every stride-th labelled, and whether
// the half-way labels of a short range (fewer than 5 units) fit.
struct HorizontalLabels {
    int stride = 1;
    bool halves = true;
};

HorizontalLabels spaceHorizontalLabels(Graphics& g, const std::vector<QString>& labels, double pitch, double step)
{
    HorizontalLabels h;
    if (labels.empty())
        return h;
    double widest = 0;
    for (const QString& label : labels)
        widest = std::max(widest, g.textWidth(label));
    // A blank between neighbours; the half-way labels are as wide again.
    const double room = widest + g.textWidth(QStringLiteral(" "));
    h.halves = 0.5 * pitch >= room + 0.5 * g.textWidth(QStringLiteral(".5"));
    h.stride = labelStride(pitch, room, step);
    return h;
}

// The value step of the ticks of a horizontal axis: the table's step in
// scaled units over the scale where that is 1, 2, 2.5 or 5 x 10^k; a
// halved scale (a narrow canvas, the split titration's halves) gives steps
// such as 0.8 or 0.04, which go up to the next round value.
double horizontalTickStep(Integer scaledStep, Single scale)
{
    const double step = static_cast<double>(scaledStep) / static_cast<double>(scale);
    if (isRoundStep(step) || isRoundStep(step / 2.5))
        return step;
    RoundStep r = roundStepBelow(step);
    while (r.value() < step * (1 - 1e-9))
        r = r.coarser();
    return r.value();
}

// The room a label of a vertical scale needs: its figures' height and a
// little air.
double verticalLabelRoom(Graphics& g)
{
    return g.textAscent() + static_cast<double>(pf);
}

// Ticks at both sides of the box and "1.0" to "0.0" at the left.
void fractionScaleLeft(Graphics& g)
{
    const double tl = static_cast<double>(tickLength());
    const int stride = labelStride((yh(1) - yh(0)) / 10.0, verticalLabelRoom(g), 0.1);
    g.setColor(nearBlack());
    for (int j = 0; j <= 10; ++j) {
        const Single p = static_cast<Single>(j) / 10.0f;
        g.drawLine(xw(0), yh(p), xw(0) + tl, yh(p));
        g.drawLine(xw(1), yh(p), xw(1) - tl, yh(p));
        if (!labelledTick(10 - j, 1, j, stride))
            continue;
        const QString label = format(1.0 - static_cast<double>(j) / 10.0, QStringLiteral("0.0"));
        g.drawText(label, rightAligned(g, label, xw(0)), valueLabelBaseline(g, yh(p)));
    }
}

// Ticks at the right side and " 1.0" to " 0.0" outside it.
void fractionScaleRight(Graphics& g)
{
    const double tl = static_cast<double>(tickLength());
    const int stride = labelStride((yh(1) - yh(0)) / 10.0, verticalLabelRoom(g), 0.1);
    for (int k = 0; k <= 10; ++k) {
        const Single p = static_cast<Single>(k) / 10.0f;
        g.drawLine(xw(1), yh(p), xw(1) - tl, yh(p));
        if (labelledTick(10 - k, 1, k, stride))
            g.drawText(u' ' + format(1.0 - static_cast<double>(k) / 10.0, QStringLiteral("0.0")), xw(1),
                       valueLabelBaseline(g, yh(p)));
    }
}

// The widest of the labels (with their blank's gap) that stand beside a
// turned axis name of `nameLength` centred on the middle of the box; all
// of them without a name (`nameLength` 0 counts every label).
double widestBesideName(Graphics& g, const std::vector<ValueTick>& ticks, double nameLength)
{
    const double th = g.textHeight(), ascent = g.textAscent();
    const double middle = static_cast<double>(yh(0.5f));
    double widest = 0;
    for (const ValueTick& t : ticks) {
        const double baseline = valueLabelBaseline(g, yh(static_cast<Single>(t.fraction)));
        const bool beside = nameLength <= 0 || (baseline + (th - ascent) > middle - 0.5 * nameLength &&
                                                baseline - ascent < middle + 0.5 * nameLength);
        if (beside)
            widest = std::max(widest, g.textWidth(t.label + u' '));
    }
    return widest;
}

// Where the labels of a value axis end, right-aligned left of the box: a
// blank's gap before it, and on a Frost diagram clear of the dots that sit
// on the left side of the frame (the lowest oxidation state).
double valueLabelsEnd(Graphics& g)
{
    double gap = g.textWidth(QStringLiteral(" "));
    if (itype == 35)
        gap = std::max(gap, 0.5 * frostDotSize() + 2.0 * static_cast<double>(pf));
    return static_cast<double>(xw(0)) - gap;
}

// Where a horizontal axis name (" Volts", " nE°") stands in the margin left
// of the box: as near the middle as the value labels leave it a line of
// its own, clear of every label it would reach across to. Nothing when the
// name is wider than the margin or no gap between the labels holds it.
std::optional<double> nameBaseline(Graphics& g, const std::vector<ValueTick>& ticks, const QString& name)
{
    const double th = g.textHeight(), ascent = g.textAscent(), descent = th - ascent;
    const double blank = g.textWidth(QStringLiteral(" "));
    const double nameEnd = static_cast<double>(x0) + g.textWidth(name);
    if (nameEnd > static_cast<double>(xw(0)) - blank)
        return std::nullopt;
    // The lines taken by the labels that reach as far left as the name
    // and a blank after it, top to bottom, a pixel of air round each.
    const double air = static_cast<double>(pf);
    const double end = valueLabelsEnd(g);
    std::vector<std::pair<double, double>> taken;
    for (const ValueTick& t : ticks)
        if (end - g.textWidth(t.label) < nameEnd + blank) {
            const double b = valueLabelBaseline(g, yh(static_cast<Single>(t.fraction)));
            taken.emplace_back(b - ascent - air, b + descent + air);
        }
    std::sort(taken.begin(), taken.end());
    // The free stretches between them, within the height of the box, and
    // in each the baseline nearest to the usual one.
    const double usual = static_cast<double>(yh(0.45f)) + 0.25 * th;
    std::optional<double> best;
    double top = static_cast<double>(yh(0));
    auto consider = [&](double bottom) {
        if (bottom - top >= th) {
            const double b = std::clamp(usual, top + ascent, bottom - descent);
            if (!best || std::fabs(b - usual) < std::fabs(*best - usual))
                best = b;
        }
    };
    for (const auto& [from, to] : taken) {
        consider(from);
        top = std::max(top, to);
    }
    consider(static_cast<double>(yh(1)));
    return best;
}

// The ticks of a potential, Frost or current axis of `parts` equal parts:
// round ticks instead where those would need long labels, or labels wider
// than the margin left of the box (beside a turned axis name `turned`,
// whose letters take a text height, or leaving a horizontal name `name` no
// line of its own) or closer than a line and a fifth; the labels keep the
// axis's own text size whatever the ticks.
std::vector<ValueTick> potentialTicks(Graphics& g, Single top, Single bottom, Integer parts, const QString& turned,
                                      const QString& name)
{
    const double th = g.textHeight();
    const double height = static_cast<double>(yh(1) - yh(0));
    const Integer most = std::clamp<Integer>(static_cast<Integer>(height / (1.5 * th)), 1, 10);
    const double nameLength = turned.isEmpty() ? 0.0 : g.textWidth(turned);
    const double nameRoom = turned.isEmpty() ? 0.0 : th + g.textWidth(QStringLiteral(" "));
    const double end = valueLabelsEnd(g);
    auto fits = [&](const std::vector<ValueTick>& ticks) {
        double widest = 0;
        for (const ValueTick& t : ticks)
            widest = std::max(widest, g.textWidth(t.label + u' '));
        const double beside = widestBesideName(g, ticks, nameLength);
        const double apart = ticks.size() > 1 ? height * (ticks[1].fraction - ticks[0].fraction) : height;
        const double room = end + g.textWidth(QStringLiteral(" "));
        return widest <= room && beside + nameRoom <= room && apart >= 1.2 * th &&
               (name.isEmpty() || nameBaseline(g, ticks, name).has_value());
    };
    return valueTicks(static_cast<double>(top), static_cast<double>(bottom), parts, most, fits);
}

} // namespace

Integer tickLength()
{
    return static_cast<Integer>(pf * 5.0f);
}

TickFreeBox tickFreeBox()
{
    const double clear = static_cast<double>(tickLength()) + std::max(1.0, static_cast<double>(pf));
    return {static_cast<double>(xw(0)) + clear, static_cast<double>(yh(0)) + clear, static_cast<double>(xw(1)) - clear,
            static_cast<double>(yh(1)) - clear};
}

namespace {
// The height of a label's figures: about four fifths of the font's ascent.
// Hinting rounds them to whole pixels, up to a little more than a pixel
// taller at small sizes.
double figureHeight(Graphics& g)
{
    return 0.8 * g.textAscent();
}
constexpr double kHintedTaller = 1.2;
} // namespace

double valueLabelBaseline(Graphics& g, double y)
{
    return y + 0.5 * figureHeight(g);
}

double horizontalLabelBaseline(Graphics& g)
{
    // Under a label centred on the bottom edge lie half its figures, and
    // a pixel more where a point hangs below its baseline; then a pixel of
    // air, and the figures of the labels under the box at their tallest.
    // Round figures (0, 3, 6) reach past the others above and below by a
    // few hundredths of their height: pixels in a large saved picture.
    const double fig = figureHeight(g);
    const double overshoot = 0.05 * fig;
    const double clear = 0.5 * fig + 1.0 + 1.0 + fig + kHintedTaller + overshoot;
    return static_cast<double>(yh(1)) + std::max(g.textHeight(), clear);
}

double nameLineBaseline(Graphics& g, double drop)
{
    const double fig = figureHeight(g);
    const double overshoot = 0.05 * fig;
    const double bottom = static_cast<double>(canvasheight);
    const double inside = bottom - std::max(0.25 * g.textHeight(), drop + overshoot);
    // The line's letters reach a figure's height and its overshoot above
    // the baseline, the labels' figures their overshoot below theirs.
    const double clear = horizontalLabelBaseline(g) + overshoot + 1.0 + fig + overshoot;
    return std::max(inside, std::min(clear, bottom));
}

double labelColumnSize()
{
    const double usual = static_cast<double>(textfontsize);
    return std::max(usual - 3.0 * static_cast<double>(pf), fourFifthsOf(usual));
}

double fourFifthsOf(double size)
{
    return std::max(1.0, std::ceil(0.8 * size - 1e-9));
}

Integer seriesRows(Integer s)
{
    return std::clamp<Integer>(nK(std::clamp<Integer>(s, 0, 20)), 0, 10);
}

QRectF upwardNameInk(Graphics& g, const QString& text, double left)
{
    const double length = g.textWidth(text);
    return {left, static_cast<double>(yh(0.5f)) - 0.5 * length, g.textHeight(), length};
}

void drawUpwardName(Graphics& g, const QString& text, double left)
{
    keepTitleClearOf(upwardNameInk(g, text, left));
    g.drawTextUp(text, left + g.textAscent(), static_cast<double>(yh(0.5f)) + 0.5 * g.textWidth(text));
}

Integer titleSlot(Integer type)
{
    if (type >= 1 && type <= 10)
        return 0;
    if (type >= 11 && type <= 19)
        return 1;
    if (type == 21 || type == 22 || (type >= 25 && type <= 28))
        return 2;
    if (type == 31 || type == 32 || type == 35 || type == 37 || type == 38)
        return 3;
    if (type == 23 || type == 24)
        return 4;
    if (type == 33 || type == 34 || type == 40)
        return 5;
    if (type == 36)
        return 6;
    if (type == 39)
        return 7;
    return -1;
}

namespace {

// The name of the x axis with activity corrections on: concentrations, not
// activities, are plotted.
QString correctedXName(const QString& xlabel)
{
    const QString minus = symbol_minus;
    if (xlabel == QStringLiteral("pH"))
        return minus + QStringLiteral("log[H+]");
    if (xlabel == QStringLiteral("pL"))
        return minus + QStringLiteral("log[L]");
    const QString c = masterIonStem(masterion(std::clamp<Integer>(no2, 0, 20)));
    if (xlabel == QStringLiteral("p") + c)
        return minus + QStringLiteral("log[") + c + u']';
    return xlabel;
}

bool anyCorrections()
{
    // A master-ion plot that cannot correct one series draws none corrected.
    const bool master = itype == 21 || itype == 22 || (itype >= 25 && itype <= 28);
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (master ? masterCorrected(s) : iDavies(s) == 1)
            return true;
    return false;
}

} // namespace

namespace {
// Series 0..20 left out of the species legend of the current display.
bool leftOut[21] = {};
} // namespace

void resetLegendSeries()
{
    std::fill(std::begin(leftOut), std::end(leftOut), false);
}

void leaveOutOfLegend(Integer s)
{
    if (s >= 0 && s <= 20)
        leftOut[s] = true;
}

bool seriesInLegend(Integer s)
{
    return s < 0 || s > 20 || !leftOut[s];
}

String masterIonStem(const String& masterionText)
{
    return formulaStem(masterionText);
}

String tickText(double value, double step)
{
    if (!std::isfinite(value))
        return {};
    if (!(std::isfinite(step) && step > 0))
        return str(std::round(value * 1000.0) / 1000.0);
    // From the step's decimal place, up to four more: enough for any tick
    // of n equal parts of a range typed with a few decimals.
    const int first = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 15);
    const double close = 1e-3 * step;
    double rounded = value;
    for (int d = first; d <= std::min(first + 4, 15); ++d) {
        const double scale = std::pow(10.0, d);
        rounded = std::nearbyint(value * scale) / scale;
        if (std::fabs(rounded - value) <= close)
            break;
    }
    // A tick at zero reads "0", never "-0".
    return str(rounded == 0 ? 0.0 : rounded);
}

std::vector<ValueTick> equalPartTicks(double top, double bottom, Integer parts)
{
    std::vector<ValueTick> ticks;
    if (parts <= 0 || parts > kMaxTicks || !std::isfinite(top) || !std::isfinite(bottom))
        return ticks;
    const double step = (top - bottom) / static_cast<double>(parts);
    for (Integer j = 0; j <= parts; ++j)
        ticks.push_back(
            {static_cast<double>(j) / static_cast<double>(parts), tickText(top - static_cast<double>(j) * step, step)});
    return ticks;
}

namespace {

// Ends typed as 0.03 are 0.029999999 in 32 bits: a round value that close
// to an end is inside the range.
constexpr double kEndSlack = 1e-6;

// Whole multiples of a step from the top down to the bottom.
struct Multiples {
    double first = 0, last = 0; // top and bottom multiple
    double count() const { return first - last + 1; }
};

Multiples multiplesOf(double step, double top, double bottom)
{
    return {std::floor(top / step + kEndSlack), std::ceil(bottom / step - kEndSlack)};
}

// The finest round step that leaves at most `maxIntervals` intervals
// between round ticks inside the range.
RoundStep finestRoundStep(double top, double bottom, Integer maxIntervals)
{
    const double span = top - bottom;
    RoundStep step{
        std::pow(10.0, std::floor(std::log10(span / static_cast<double>(std::max<Integer>(maxIntervals, 1))))), 1};
    for (int tries = 0; tries < 180; ++tries, step = step.coarser())
        if (multiplesOf(step.value(), top, bottom).count() - 1 <= static_cast<double>(maxIntervals))
            return step;
    return step;
}

// The ticks at the multiples of a round step, from the top down: whole
// multiples, so that no sum of steps drifts off a round value.
std::vector<ValueTick> ticksAt(double step, double top, double bottom)
{
    std::vector<ValueTick> ticks;
    const double span = top - bottom;
    const Multiples m = multiplesOf(step, top, bottom);
    if (!(m.count() <= kMaxTicks + 1))
        return ticks;
    for (double i = m.first; i >= m.last; --i) {
        const double v = i * step;
        ticks.push_back({std::clamp((top - v) / span, 0.0, 1.0), tickText(v, step)});
    }
    return ticks;
}

} // namespace

std::vector<ValueTick> roundTicks(double top, double bottom, Integer maxIntervals, const TicksFit& fits,
                                  std::size_t fewest)
{
    const double span = top - bottom;
    if (!(span > 0) || !std::isfinite(span))
        return {};
    RoundStep step = finestRoundStep(top, bottom, maxIntervals);
    std::vector<ValueTick> ticks = ticksAt(step.value(), top, bottom);
    if (!fits || fits(ticks))
        return ticks;
    // Coarser steps say their values in fewer figures and stand further
    // apart; the coarsest that keeps `fewest` ticks is the last tried.
    for (int tries = 0; tries < 180; ++tries) {
        step = step.coarser();
        if (multiplesOf(step.value(), top, bottom).count() < static_cast<double>(fewest))
            break;
        ticks = ticksAt(step.value(), top, bottom);
        if (fits(ticks))
            break;
    }
    return ticks;
}

int labelDecimals(const String& label)
{
    const qsizetype e = label.indexOf(u'e');
    const QString mantissa = e < 0 ? label : label.left(e);
    const qsizetype dot = mantissa.indexOf(u'.');
    int decimals = dot < 0 ? 0 : static_cast<int>(mantissa.size() - dot - 1);
    if (e >= 0)
        decimals -= label.mid(e + 1).toInt();
    return std::max(0, decimals);
}

std::vector<ValueTick> valueTicks(double top, double bottom, Integer parts, Integer maxIntervals, const TicksFit& fits)
{
    if (!(top > bottom))
        return equalPartTicks(top, bottom, parts);
    // More parts than a scale can show (a range of thousands of volts in
    // half volts): round ticks alone.
    if (parts > kMaxTicks)
        return roundTicks(top, bottom, maxIntervals, fits, 3);
    std::vector<ValueTick> ticks = equalPartTicks(top, bottom, parts);
    if (ticks.empty())
        return ticks;
    int needed = 0;
    for (const ValueTick& t : ticks)
        needed = std::max(needed, labelDecimals(t.label));
    const double step = finestRoundStep(top, bottom, maxIntervals).value();
    const int roundDecimals = labelDecimals(tickText(step, step));
    if (needed <= roundDecimals + 1 && (!fits || fits(ticks)))
        return ticks;
    // Fewer than two round values in the range leave the equal parts,
    // which say more.
    std::vector<ValueTick> round = roundTicks(top, bottom, maxIntervals, fits, 3);
    return round.size() < 2 ? ticks : round;
}

Single tickScale(Single range, Integer canvasWidth)
{
    Single f = 1;
    if (range < 0.02f)
        f = 10000;
    else if (range < 0.05f)
        f = 5000;
    else if (range < 0.1f)
        f = 1000;
    else if (range < 0.2f)
        f = 500;
    else if (range < 0.5f)
        f = 200;
    else if (range < 1)
        f = 100;
    else if (range < 2)
        f = 50;
    else if (range < 5)
        f = 20;
    else if (range < 10)
        f = 10;
    if (canvasWidth <= 499)
        f = f / 2;
    return f;
}

Integer tickStep(Integer units, Integer plotType)
{
    Integer s = 1;
    if (units >= 2000)
        s = 500;
    else if (units >= 1000)
        s = 200;
    else if (units >= 750)
        s = 100;
    else if (units >= 500)
        s = 50;
    else if (units >= 200)
        s = 20;
    else if (units >= 100)
        s = 10;
    else if (units >= 50)
        s = 5;
    else if (units >= 20)
        s = 2;
    if (plotType == 10)
        s = s * 2;
    return s;
}

void axes(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax, String y2label,
          Scales scales)
{
    if (track)
        trace(QStringLiteral("Module1.axes, ") + traceArgs(xlabel, ylabel, xmin, xmax, ymin, ymax, y2label));
    const double tl = static_cast<double>(tickLength());

    g.setColor(nearBlack());
    g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf) * 0.5);
    g.drawLine(xw(0), yh(0), xw(0), yh(1));
    g.drawLine(xw(0), yh(1), xw(1), yh(1));
    g.drawLine(xw(1), yh(1), xw(1), yh(0));
    g.drawLine(xw(1), yh(0), xw(0), yh(0));

    if (btype)
        g.drawText(str(itype), 0.5 * static_cast<double>(textfontsize), static_cast<double>(textfontsize));

    if (anyCorrections())
        xlabel = correctedXName(xlabel);

    drawCentredName(g, xlabel, static_cast<double>(xw(0.5f)));

    const Single f = tickScale(xmax - xmin, canvaswidth);
    const double scaledLo = static_cast<double>(xmin) * static_cast<double>(f);
    const double scaledHi = static_cast<double>(xmax) * static_cast<double>(f);
    Integer lo = 0, hi = 0;
    // A range beyond any sensible scale gets no ticks rather than an
    // overflow or a loop without end.
    const bool sane =
        std::isfinite(scaledLo) && std::isfinite(scaledHi) && std::fabs(scaledLo) < 1e12 && std::fabs(scaledHi) < 1e12;
    if (sane) {
        lo = std::llround(scaledLo);
        hi = std::llround(scaledHi);
    }
    const Integer n = hi - lo;
    Integer step = tickStep(n, itype);
    // Oxidation states are whole numbers: a tick at every one (every
    // second where the scale is halved, on a narrow canvas with a wide
    // range), each labelled where the labels have room. A ladder written
    // over several atoms may span less than one state: its ticks are the
    // scale's, twice the table's step, at round values.
    if (itype == 35)
        step = xmax - xmin < 1 ? 2 * step : std::max<Integer>(1, std::llround(f));
    // Each tick stands at its own value, a whole multiple of the step: the
    // ends of the range need not lie on the steps (oxidation states from -3
    // to 7 ticked every 2 on a narrow canvas: -2, 0, ... 6).
    const double left = static_cast<double>(xmin), right = static_cast<double>(xmax);
    const double t = horizontalTickStep(step, f);
    const double firstTick = std::ceil(left / t - 1e-6), lastTick = std::floor(right / t + 1e-6);
    if (scales == Scales::Drawn && n > 0 && right > left && lastTick - firstTick <= kMaxTicks) {
        const bool logAxis = xlabel.left(3) == QStringLiteral("Log");
        const bool fallingPotential = itype == 36 && IUPAC == 0 && icyclic == 0;
        const double span = right - left;
        // The box fraction of a value: the potential of the classical
        // voltammogram rises to the left.
        auto fraction = [&](double v) { return fallingPotential ? (right - v) / span : (v - left) / span; };
        auto tickPair = [&](double p) {
            const Single fp = static_cast<Single>(p);
            g.drawLine(xw(fp), yh(1), xw(fp), yh(1) - tl);
            g.drawLine(xw(fp), yh(0), xw(fp), yh(0) + tl);
        };
        const double labelsUnder = horizontalLabelBaseline(g);
        auto centred = [&](const QString& label, double p) {
            g.drawText(label, xw(static_cast<Single>(p)) - 0.5 * g.textWidth(label), labelsUnder);
        };
        // The multiples of the step on the axis, left to right.
        std::vector<double> values;
        for (double i = firstTick; i <= lastTick; ++i)
            values.push_back(i * t);
        if (fallingPotential)
            std::reverse(values.begin(), values.end());
        std::vector<QString> labels;
        for (const double v : values)
            labels.push_back(tickText(logAxis ? -v : v, t));
        const double pitch = static_cast<double>(xw(1) - xw(0)) * t / span;
        const HorizontalLabels spaced = spaceHorizontalLabels(g, labels, pitch, t);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double v = values[i];
            tickPair(fraction(v));
            // A range of a few units has a tick half-way on, inside the
            // box, labelled where there is room.
            const double half = v + 0.5 * t;
            if (n < 5 && half <= right + 1e-6 * t) {
                tickPair(fraction(half));
                if (spaced.halves)
                    centred(tickText(logAxis ? -half : half, 0.5 * t), fraction(half));
            }
            if (labelledTick(v, t, static_cast<Integer>(i), spaced.stride))
                centred(labels[i], fraction(v));
        }
    }

    axes2(g, xlabel, ylabel, static_cast<Single>(lo), static_cast<Single>(hi), ymin, ymax, y2label, scales);
}

void axes2(Graphics& g, String xlabel, String ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           String y2label, Scales scales)
{
    if (track)
        trace(QStringLiteral("Module1.axes2, ") + traceArgs(xlabel, ylabel, xmin, xmax, ymin, ymax, y2label));
    const double tl = static_cast<double>(tickLength());
    double th = g.textHeight();
    const QString first = ylabel.left(1);

    if (scales == Scales::ByCaller) {
        // The caller draws the vertical axis.
    } else if (first == QStringLiteral("p")) {
        if (itype == 23 || itype == 24) {
            axes3(g, xlabel, ylabel, xmin, xmax, ymin, ymax, y2label);
        } else {
            const QString minusLog = symbol_minus + QStringLiteral("log[H+]");
            if (ylabel == QStringLiteral("pH") && anyCorrections())
                ylabel = minusLog;
            if (ylabel != minusLog) {
                subscript(g, u' ' + ylabel, x0, static_cast<Single>(yh(0.5f) + 1.25 * th));
            } else {
                // The longer name in a smaller font, small enough that it
                // ends before the axis and its ticks.
                const double room = static_cast<double>(xw(0) - x0) - tl;
                double size = static_cast<double>(textfontsize - 2);
                g.setTextSize(size);
                while (size > 1 && g.textWidth(ylabel) > room)
                    g.setTextSize(--size);
                subscript(g, ylabel, x0, static_cast<Single>(yh(0.5f) + 1.25 * g.textHeight()));
                g.setTextSize(static_cast<double>(textfontsize));
                th = g.textHeight();
            }
        }
        Integer t = 1;
        if (ymax > 30)
            t = 5;
        if (ymax > 60)
            t = 10;
        // A flat or absurd range has no tick positions.
        if (ymax > 0 && std::isfinite(ymax) && ymax / static_cast<Single>(t) <= kMaxTicks) {
            const double pitch =
                static_cast<double>(yh(1) - yh(0)) * static_cast<double>(t) / static_cast<double>(ymax);
            const int stride = labelStride(pitch, verticalLabelRoom(g), static_cast<double>(t));
            for (Integer j = 0; static_cast<Single>(j) <= ymax; j += t) {
                const Single p = static_cast<Single>(j) / ymax;
                g.drawLine(xw(0), yh(p), xw(0) + tl, yh(p));
                if (ibord == 3)
                    g.drawLine(xw(1), yh(p), xw(1) - tl, yh(p));
                const Single value = ymax - static_cast<Single>(j);
                if (!labelledTick(static_cast<double>(value), static_cast<double>(t), j / t, stride))
                    continue;
                const QString label = str(value);
                g.drawText(label, rightAligned(g, label, xw(0)), valueLabelBaseline(g, yh(p)));
            }
        }
        if (ibord >= 4) {
            // Fraction legend and scale of a titration with its distribution.
            const std::vector<LegendRow> rows = titrationFractionRows(y2label);
            const LegendRoom room = titrationFractionRoom(g);
            const bool other = !rows.empty() && rows.back().color == nearBlack();
            const LegendLayout layout = layoutLegend(g, rows, room);
            const double usual = g.textSize();
            g.setTextSize(layout.textSize);
            for (const PlacedRow& p : layout.rows) {
                g.setColor(rows[p.row].color);
                const Single baseline = static_cast<Single>(p.baseline);
                if (other && p.row + 1 == rows.size()) {
                    const double right = p.columnRight;
                    subscript(g, y2label, static_cast<Single>(right - g.textWidth(y2label + QStringLiteral("B  "))),
                              baseline);
                    subscript(g, QStringLiteral("B"), static_cast<Single>(right - g.textWidth(QStringLiteral("B  "))),
                              static_cast<Single>(p.baseline + 0.25 * g.textHeight()));
                } else {
                    subscript(g, rows[p.row].text, static_cast<Single>(p.x), baseline);
                }
            }
            g.setTextSize(usual);
            g.setColor(nearBlack());
            fractionScaleRight(g);
        }
    } else if (first == QStringLiteral("L")) {
        g.drawText(u' ' + ylabel, x0, yh(0.5f) + 0.25 * th);
        if (ymax > 0 && std::isfinite(ymax) && ymax <= kMaxTicks) {
            const double pitch = static_cast<double>(yh(1) - yh(0)) / static_cast<double>(ymax);
            const int stride = labelStride(pitch, verticalLabelRoom(g), 1);
            for (Integer j = 0; static_cast<Single>(j) <= ymax; ++j) {
                const Single p = static_cast<Single>(j) / ymax;
                g.drawLine(xw(0), yh(p), xw(0) + tl, yh(p));
                g.drawLine(xw(1), yh(p), xw(1) - tl, yh(p));
                if (!labelledTick(static_cast<double>(-j), 1, j, stride))
                    continue;
                const QString label = str(-j);
                g.drawText(label, rightAligned(g, label, xw(0)), valueLabelBaseline(g, yh(p)));
            }
        }
        // Species legend of the master-ion and redox log plots.
        if (itype >= 21 && itype <= 40)
            drawSpeciesLegend(g, SpeciesLegend::Log);
    } else {
        axes3(g, xlabel, ylabel, xmin, xmax, ymin, ymax, y2label);
    }

    // The cursor's line across the box, where its value has a place on
    // the axis.
    g.setColor(nearBlack());
    if (const std::optional<Single> p = cursorFraction())
        g.drawLine(xw(*p), yh(0), xw(*p), yh(1));
    // The title and the read-out over the box.
    drawPlotTitle(g);
}

void axes3(Graphics& g, const String& xlabel, const String& ylabel, Single xmin, Single xmax, Single ymin, Single ymax,
           const String& y2label)
{
    if (track)
        trace(QStringLiteral("Module1.axes3, ") + traceArgs(xlabel, ylabel, xmin, xmax, ymin, ymax, y2label));
    const double tl = static_cast<double>(tickLength());
    const double th = g.textHeight();
    const double x0d = static_cast<double>(x0);

    if (itype == 23 || itype == 24) {
        // Titrant and analyte names, turned, one text line apart; the
        // analyte's alone takes the first line, so that it keeps clear of
        // the tick labels.
        const QColor before = g.color();
        g.setColor(Qt::black);
        if (ititrant == 1)
            drawUpwardName(g, ylabel, x0d);
        if (ititrant == 1 && ianalyte == 1 && itype == 23)
            g.setColor(QColor(0, 0, 255));
        if (ianalyte == 1)
            drawUpwardName(g, y2label, ititrant == 1 ? x0d + th : x0d);
        g.setColor(before);
        return;
    }

    const bool potential = itype == 33 || itype == 34 || itype == 35 || itype == 36 || itype == 39 || itype == 40;
    if (potential) {
        const Single r = ymax - ymin;
        Integer n = 0;
        bool turnedName = false;
        bool horizontalName = true;
        if (itype == 35 || itype == 39) {
            const double two = 2.0 * static_cast<double>(r) * kUnitSlack;
            n = std::isfinite(two) && two > 0 ? static_cast<Integer>(std::min(two, 1e6)) : 0;
        } else if (itype == 36 && ylabel.left(1) == QStringLiteral("i")) {
            double units = static_cast<double>(r) * 1000000.0 * kUnitSlack;
            if (!std::isfinite(units) || units < 0)
                units = 0;
            units = std::min(units, 1e15); // keeps the truncation in range
            n = static_cast<Integer>(units);
            while (n >= 26)
                n = n / 10;
            if (n <= 5)
                n = 2 * n;
            turnedName = true;
            horizontalName = false;
        } else {
            n = 10;
        }
        const QString turned =
            IUPAC != 0 ? QStringLiteral("Oxidation Current, mA") : QStringLiteral("Reduction Current, mA");
        const QString name = u' ' + ylabel;
        const std::vector<ValueTick> ticks =
            potentialTicks(g, ymax, ymin, n, turnedName ? turned : QString(), horizontalName ? name : QString());
        if (horizontalName) {
            // Beside the labels where they leave it a line; else above the
            // box, clear of the top label.
            double baseline = 0;
            if (const std::optional<double> beside = nameBaseline(g, ticks, name)) {
                baseline = *beside;
            } else {
                const double topLabel = valueLabelBaseline(g, yh(0)) - g.textAscent();
                baseline = std::max(g.textAscent(), topLabel - 0.1 * th - (th - g.textAscent()));
            }
            g.drawText(name, x0d, baseline);
            keepTitleClearOf(QRectF(x0d, baseline - g.textAscent(), g.textWidth(name), th));
        }
        if (turnedName) {
            // Left of the widest tick label beside it, a blank's gap from
            // it, as far as the canvas allows.
            const double widest = widestBesideName(g, ticks, g.textWidth(turned));
            const double room = static_cast<double>(xw(0)) - widest - g.textWidth(QStringLiteral(" ")) - th;
            const QColor before = g.color();
            g.setColor(Qt::black);
            drawUpwardName(g, turned, std::max(0.0, std::min(x0d, room)));
            g.setColor(before);
        }
        const double labelsEnd = valueLabelsEnd(g);
        for (const ValueTick& t : ticks) {
            const Single p = static_cast<Single>(t.fraction);
            g.drawLine(xw(0), yh(p), xw(0) + tl, yh(p));
            if (itype != 34)
                g.drawLine(xw(1), yh(p), xw(1) - tl, yh(p));
            g.drawText(t.label, labelsEnd - g.textWidth(t.label), valueLabelBaseline(g, yh(p)));
        }
        if (ibord < 4)
            return;
        if (seriesCount() == 1) {
            // Over the fraction scale, above the box: at the middle it
            // would run into the scale's "0.5". Its lowest ink stays clear
            // above the top label "1.0" at any font.
            const double scaleTop = valueLabelBaseline(g, yh(0)) - g.textAscent();
            g.setTextSize(static_cast<double>(textfontsize - 2));
            const double below = g.textHeight() - g.textAscent() + static_cast<double>(pf);
            subscript(g, y2label, static_cast<Single>(static_cast<double>(canvaswidth) - g.textWidth(y2label + u' ')),
                      static_cast<Single>(std::min(yh(0) - 0.4 * th, scaleTop - below)));
            g.setTextSize(static_cast<double>(textfontsize));
        }
        drawSpeciesLegend(g, SpeciesLegend::Potential);
        g.setColor(nearBlack());
        if (itype == 35 || itype == 39)
            return;
        fractionScaleRight(g);
        return;
    }

    if (itype >= 21 && itype <= 40) {
        // Master-ion and redox distributions: turned name, species legend.
        const QColor before = g.color();
        g.setColor(Qt::black);
        drawUpwardName(g, ylabel, x0d);
        g.setColor(before);
        drawSpeciesLegend(g, SpeciesLegend::Fraction);
    } else {
        // Acid-base and metal-ligand distributions: fraction legend at the
        // left, centred on the box.
        drawLegend(g, fractionLegendRows(ylabel), fractionLegendRoom(g));
    }
    fractionScaleLeft(g);
}

void axes4(Graphics& g, const String& axisname, const String& toplabel, Single offset)
{
    if (track)
        trace(QStringLiteral("Module1.axes4, ") + axisname + QStringLiteral(", ") + toplabel + QStringLiteral(", ") +
              str(offset));
    const double off = static_cast<double>(offset);
    g.setTextSize(static_cast<double>(textfontsize) - 2.0 * static_cast<double>(pf));
    const double th = g.textHeight();
    const double column = static_cast<double>(xw(1)) + g.textWidth(QStringLiteral("W")) * off;
    for (qsizetype i = 0; i < axisname.size(); ++i) {
        const QString ch = axisname.mid(i, 1);
        g.drawText(ch, column - 0.5 * g.textWidth(ch), yh(0.3f) + static_cast<double>(i + 1) * th);
    }
    g.setTextSize(static_cast<double>(textfontsize) - 4.0 * static_cast<double>(pf));
    const double thn = g.textHeight();
    const Single e = static_cast<Single>(g.textWidth(QStringLiteral(".")) * off);
    const QString zero = QStringLiteral("0.00");
    const double edge = static_cast<double>(xw(1)) + static_cast<double>(e);
    if (e < 0) {
        g.drawText(zero, edge - g.textWidth(zero), yh(1) - 0.5 * thn);
        g.drawText(toplabel, edge - g.textWidth(toplabel), yh(0) + thn);
    } else {
        g.drawText(zero, edge, yh(1) + 0.25 * thn);
        g.drawText(toplabel, edge + g.textWidth(zero) - g.textWidth(toplabel), yh(0) - 0.25 * thn);
    }
    g.setTextSize(static_cast<double>(textfontsize));
}

void indicator(Graphics& g)
{
    trace(QStringLiteral("Module1.indicator ") + str(ind));
    if (ind == 1) {
        const Single a = itype < 31 ? 1.0f : 0.05916f;
        const Single n = ndicator(std::clamp<Integer>(itype / 10, 0, 4));
        const Single fa = (n + a - miny) / (maxy - miny);
        const Single fb = (n - a - miny) / (maxy - miny);
        g.setPenSize(1);
        // Only the part of the band inside the box is drawn: an indicator
        // typed far off the scale leaves no coordinate beyond the canvas.
        const auto inBox = [](Single f) { return f >= 0 && f <= 1; };
        if (fa >= 0 && fb <= 1 && fa >= fb) {
            const Single top = std::min(fa, 1.0f), bottom = std::max(fb, 0.0f);
            g.setColor(QColor(255, 255, 150));
            g.fillRect(xw(0) + 1, yh(1 - top), xw(1) - xw(0) - 1, yh(top) - yh(bottom) + 1);
        }
        g.setColor(nearBlack());
        if (inBox(fa))
            g.drawLine(xw(0), yh(1 - fa), xw(1), yh(1 - fa));
        if (inBox(fb))
            g.drawLine(xw(0), yh(1 - fb), xw(1), yh(1 - fb));
        g.setPenSize(static_cast<double>(linethickness) * static_cast<double>(pf));
    } else {
        g.setColor(Qt::white);
        g.fillRect(0, 0, static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
        g.setColor(nearBlack());
    }
}

} // namespace Module1
