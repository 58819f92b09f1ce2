// The Frost diagram (plot type 35): each species' nE, the free energy of
// its formation from the element in volt-equivalents, against its
// oxidation state, computed from the ladder and drawn as joined dots.
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/constants.h"
#include "model/numtext.h"
#include "model/trace.h"
#include "plot/labelplacement.h"
#include "plot/legendlayout.h"
#include "plot/plot.h"
#include "plot/redox.h"

namespace Module1 {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A species' point in canvas pixels, its value label and where it goes.
struct FrostDot {
    double x = 0, y = 0;
    QString label;
    QPointF place; // left end and baseline
    bool shown = false;
    double size = 0; // the text size it is written in
    // A label set further out is joined to its dot by a short line.
    std::optional<PixelLine> leader;
};

// A place tried for a value: the size it is written in, its left end and
// baseline, the box of its ink and, where it stands off its dot, the line
// that joins them.
struct Place {
    double size = 0;
    QPointF at;
    QRectF ink;
    std::optional<PixelLine> leader;
};

// Something drawn in the box that a value and its leader keep clear of.
struct Mark {
    enum Kind { Dot, Line, Text, Leader } kind;
    QRectF box;       // a dot, the ink of a text, or what a line spans
    PixelLine line{}; // a joining line or a leader
    QString value;    // a dot's value
};

// What a segment spans.
QRectF span(const PixelLine& l)
{
    return QRectF(QPointF(std::min(l.x1, l.x2), std::min(l.y1, l.y2)),
                  QPointF(std::max(l.x1, l.x2), std::max(l.y1, l.y2)));
}

// Whether two boxes meet, a box of no width or height included.
bool meet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether a segment runs through a box.
bool crosses(const PixelLine& l, const QRectF& box)
{
    if (!meet(span(l), box))
        return false;
    double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    return clipSegment(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom());
}

// Whether two segments meet.
bool crosses(const PixelLine& a, const PixelLine& b)
{
    const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const double turn = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return (turn > 0) - (turn < 0);
    };
    const int a1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), a2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const int b1 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), b2 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    if (a1 * a2 > 0 || b1 * b2 > 0)
        return false;
    if (a1 != 0 || a2 != 0)
        return true;
    // On one line: they meet where their spans overlap.
    return std::max(std::min(a.x1, a.x2), std::min(b.x1, b.x2)) <=
               std::min(std::max(a.x1, a.x2), std::max(b.x1, b.x2)) &&
           std::max(std::min(a.y1, a.y2), std::min(b.y1, b.y2)) <= std::min(std::max(a.y1, a.y2), std::max(b.y1, b.y2));
}

// From a point to the nearest point of a box.
double distance(const QPointF& p, const QRectF& box)
{
    const double dx = std::max({box.left() - p.x(), p.x() - box.right(), 0.0});
    const double dy = std::max({box.top() - p.y(), p.y() - box.bottom(), 0.0});
    return std::sqrt(dx * dx + dy * dy);
}

// Whether two boxes share more than an edge.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// The farthest a value stands off its dot, in lines: further out it
// stands by other dots, and no longer reads as its own dot's.
constexpr double kFarthestLines = 4;

// A value's text at one size: its line, the width of two blanks before
// it, its own width, and the ink of its digits and signs, from about four
// fifths of the ascent above the baseline to a little below it.
struct TextMeasures {
    double size = 0, th = 0, ascent = 0, descent = 0, gap = 0, width = 0;
    double inkTop() const { return 0.8 * ascent; }
    double inkHeight() const { return 0.8 * ascent + 0.1 * th; }
};

// The value labels beside the points, series by series. Each value is
// tried at places in order, and takes the first that one check finds clear
// of everything drawn in the box: the dots, the joining lines of every
// series, and the values and leaders placed before it. The places: the
// usual one (one text height below its point; starting right of the first
// species, ending left of the last, else centred), the one over the point,
// then round it close enough to need no leader; the same at four fifths of
// the size, as legends shrink where the box is crowded; then further out,
// ring by ring, nearest first, at either size, joined to the dot by a
// leader. A value stands nearer its own dot than any other, since beside
// another dot it reads as that dot's; its leader crosses no line, dot or
// text. A value that names the same value at the same point as one already
// drawn (the element of every series at 0, 0) says nothing new and is left
// out; one with no clear place anywhere is left out too.
void placeFrostLabels(Graphics& g, std::vector<std::vector<FrostDot>>& series, double dot)
{
    const double usualSize = g.textSize();
    const double smallSize = fourFifthsOf(usualSize);
    // Inside the frame, clear of the ticks along its edges.
    const double edge = static_cast<double>(tickLength()) + g.penSize();
    const QRectF room = QRectF(QPointF(xw(0), yh(0)), QPointF(xw(1), yh(1))).adjusted(edge, edge, -edge, -edge);
    // A line keeps half its pen and a pixel of air from the ink, and so
    // does every other label and point.
    const double air = 0.5 * g.penSize() + static_cast<double>(pf);
    // Everything drawn in the box: the dots and joining lines, then each
    // value and its leader as it is placed.
    std::vector<Mark> drawn;
    for (const auto& dots : series) {
        const FrostDot* previous = nullptr;
        for (const FrostDot& d : dots) {
            if (!std::isfinite(d.x) || !std::isfinite(d.y))
                continue;
            drawn.push_back({Mark::Dot, QRectF(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot), {}, d.label});
            if (previous != nullptr)
                drawn.push_back(
                    {Mark::Line, span({previous->x, previous->y, d.x, d.y}), {previous->x, previous->y, d.x, d.y}, {}});
            previous = &d;
        }
    }
    const std::vector<Mark> dotsAndLines = drawn;
    // Every value measured at both sizes, a size at a time: a change of
    // font costs more than a measure.
    std::vector<std::vector<std::array<TextMeasures, 2>>> measures(series.size());
    for (std::size_t s = 0; s < series.size(); ++s)
        measures[s].resize(series[s].size());
    for (std::size_t i = 0; i < 2; ++i) {
        const double size = i == 0 ? usualSize : smallSize;
        g.setTextSize(size);
        TextMeasures m;
        m.size = size;
        m.th = g.textHeight();
        m.ascent = g.textAscent();
        m.descent = m.th - m.ascent;
        m.gap = g.textWidth(QStringLiteral("  "));
        for (std::size_t s = 0; s < series.size(); ++s)
            for (std::size_t k = 0; k < series[s].size(); ++k) {
                m.width = g.textWidth(series[s][k].label);
                measures[s][k][i] = m;
            }
    }
    // The values in the order they are placed: series by series, species
    // by species; where some found no place, those go first in another
    // round, since one placed early takes room that a crowded one needs.
    std::vector<std::pair<std::size_t, std::size_t>> order;
    for (std::size_t s = 0; s < series.size(); ++s)
        for (std::size_t k = 0; k < series[s].size(); ++k)
            if (std::isfinite(series[s][k].x) && std::isfinite(series[s][k].y))
                order.emplace_back(s, k);
    std::vector<std::vector<FrostDot>> best;
    std::pair<std::size_t, std::size_t> bestScore;
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds && (round == 0 || bestScore.second > 0); ++round) {
        drawn = dotsAndLines;
        std::vector<const FrostDot*> named;
        // The values with no place, and those only by other dots.
        std::vector<std::pair<std::size_t, std::size_t>> crowded;
        std::size_t missing = 0;
        for (const auto& [s, k] : order) {
            FrostDot& d = series[s][k];
            d.shown = false;
            d.leader.reset();
            const std::size_t last = series[s].size() - 1;
            const QPointF centre(d.x, d.y);
            if (std::any_of(named.begin(), named.end(), [&](const FrostDot* o) {
                    return o->label == d.label && std::fabs(o->x - d.x) < 0.5 * dot &&
                           std::fabs(o->y - d.y) < 0.5 * dot;
                }))
                continue;
            const QRectF own(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot);
            const std::array<TextMeasures, 2>& sizes = measures[s][k];
            // The value at a left end and baseline, with a leader from the
            // dot's edge to the nearest point of its ink (and air) where
            // that stands more than half a line off the dot.
            const auto placeAt = [&](const TextMeasures& m, double left, double baseline) {
                Place p{m.size, QPointF(left, baseline), QRectF(left, baseline - m.inkTop(), m.width, m.inkHeight()),
                        std::nullopt};
                const QRectF near = p.ink.adjusted(-air, -air, air, air);
                const double qx = std::clamp(d.x, near.left(), near.right());
                const double qy = std::clamp(d.y, near.top(), near.bottom());
                const double length = std::sqrt((qx - d.x) * (qx - d.x) + (qy - d.y) * (qy - d.y));
                if (length > 0.5 * dot + 0.5 * m.th) {
                    const double from = (0.5 * dot + air) / length;
                    p.leader = PixelLine{d.x + (qx - d.x) * from, d.y + (qy - d.y) * from, qx, qy};
                }
                return p;
            };
            // Everything drawn, nearest the dot first, with how far each
            // is: what stands by the dot turns most places away, and past
            // a place's own reach nothing further can (see fits).
            std::vector<std::pair<double, const Mark*>> nearby;
            nearby.reserve(drawn.size());
            for (const Mark& m : drawn)
                nearby.emplace_back(distance(centre, m.box), &m);
            std::sort(nearby.begin(), nearby.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            // The one check of a place against everything drawn, the ink
            // kept `spare` pixels off the lines and dots; `byOtherDots`: it
            // may stand nearer another dot than its own.
            const auto fits = [&](const Place& p, double spare, bool byOtherDots = false) {
                if (!room.contains(p.ink) || (p.leader && !room.contains(QPointF(p.leader->x2, p.leader->y2))))
                    return false;
                const QRectF clear = p.ink.adjusted(-spare, -spare, spare, spare);
                // Texts keep their air from one another whatever the room,
                // and a little more for the ink a measure of the text
                // misses.
                const double apart = air + 0.5 * static_cast<double>(pf);
                const QRectF clearOfTexts = p.ink.adjusted(-apart, -apart, apart, apart);
                const double ownDistance = distance(centre, p.ink);
                // Only a dot may be in the way from afar (standing nearer).
                QRectF near = clearOfTexts.united(clear);
                if (p.leader)
                    near = near.united(span(*p.leader).adjusted(-spare, -spare, spare, spare));
                // A dot nearer the place than its own stands within twice
                // the farthest corner of what the place covers.
                const double corner = std::max(std::fabs(near.left() - d.x), std::fabs(near.right() - d.x)) +
                                      std::max(std::fabs(near.top() - d.y), std::fabs(near.bottom() - d.y));
                for (const auto& [r, mark] : nearby) {
                    if (r > 2 * corner + spare)
                        break;
                    const Mark& m = *mark;
                    if (m.kind != Mark::Dot && !meet(m.box, near))
                        continue;
                    switch (m.kind) {
                    case Mark::Dot:
                        if (overlap(m.box, clear))
                            return false;
                        // Beside another dot a value reads as that dot's;
                        // a dot its own overlaps is one place with it, and
                        // its leader leaves from there.
                        if (!overlap(m.box, own) &&
                            ((!byOtherDots && distance(m.box.center(), p.ink) <= ownDistance + spare) ||
                             (p.leader && crosses(*p.leader, m.box.adjusted(-spare, -spare, spare, spare)))))
                            return false;
                        break;
                    case Mark::Text:
                        if (overlap(m.box, clearOfTexts) ||
                            (p.leader && crosses(*p.leader, m.box.adjusted(-spare, -spare, spare, spare))))
                            return false;
                        break;
                    case Mark::Line:
                    case Mark::Leader:
                        if (crosses(m.line, clear) || (p.leader && crosses(*p.leader, m.line)))
                            return false;
                        break;
                    }
                }
                return true;
            };
            // The places whose ink stands `reach` from the point, all round
            // it `pitch` apart: below it first, then further round both
            // ways, over it last. The ink's centre runs round a
            // rectangle as large as the ink, widened by `reach`, its
            // corners rounded.
            std::optional<Place> chosen;
            // Takes the place where it passes the check: true once taken.
            const auto take = [&](const Place& p, double spare, bool byOtherDots = false) {
                if (fits(p, spare, byOtherDots))
                    chosen = p;
                return chosen.has_value();
            };
            // Offers the places of the ring to `tried`, in turn, until it
            // takes one.
            const auto ring = [&](const TextMeasures& m, double reach, double pitch, const auto& tried) {
                const double a = 0.5 * m.width, b = 0.5 * m.inkHeight(), quarter = 1.5707963267948966 * reach;
                const double length = 4 * a + 4 * b + 4 * quarter;
                const int n = std::max(8, static_cast<int>(length / pitch));
                // From the middle of the side below, along the rounded
                // rectangle: its sides and corners in turn.
                const auto at = [&](double s) {
                    const double sides[] = {a, quarter, 2 * b, quarter, 2 * a, quarter, 2 * b, quarter, a};
                    int i = 0;
                    while (i < 8 && s > sides[i]) {
                        s -= sides[i];
                        ++i;
                    }
                    const double turn = reach > 0 ? s / reach : 0;
                    switch (i) {
                    case 0:
                        return QPointF(s, b + reach);
                    case 1:
                        return QPointF(a + reach * std::sin(turn), b + reach * std::cos(turn));
                    case 2:
                        return QPointF(a + reach, b - s);
                    case 3:
                        return QPointF(a + reach * std::cos(turn), -b - reach * std::sin(turn));
                    case 4:
                        return QPointF(a - s, -b - reach);
                    case 5:
                        return QPointF(-a - reach * std::sin(turn), -b - reach * std::cos(turn));
                    case 6:
                        return QPointF(-a - reach, -b + s);
                    case 7:
                        return QPointF(-a - reach * std::cos(turn), b + reach * std::sin(turn));
                    default:
                        return QPointF(-a + s, b + reach);
                    }
                };
                for (int i = 0; i < n; ++i) {
                    // 0, 1, n - 1, 2, n - 2, ...: both ways round from below.
                    const int j = i % 2 == 1 ? (i + 1) / 2 : (n - i / 2) % n;
                    const QPointF c = centre + at(length * j / n);
                    if (tried(placeAt(m, c.x() - a, c.y() - b + m.inkTop())))
                        return true;
                }
                return false;
            };
            const double nearest = 0.5 * dot + air;
            const auto near = [&](const Place& p) { return !p.leader && take(p, air); };
            for (const TextMeasures& m : sizes) {
                double usualLeft = d.x - 0.5 * m.width;
                if (k == 0)
                    usualLeft = d.x + m.gap;
                else if (k == last)
                    usualLeft = d.x - m.width - m.gap;
                if (near(placeAt(m, usualLeft, d.y + m.th)) || near(placeAt(m, usualLeft, d.y - 0.5 * dot - m.descent)))
                    break;
                for (double reach = nearest; !chosen && reach <= 0.5 * dot + 0.5 * m.th + air; reach += 0.25 * m.th)
                    ring(m, reach, 0.5 * m.th, near);
                if (chosen)
                    break;
            }
            // Further out, joined by a leader, at most a few lines off.
            // Where the box is so full that no such place is left, the
            // nearest that keeps the rules with half the air round the ink;
            // and failing that, rather than no value at all, the nearest
            // that keeps every rule but standing nearer its own dot than
            // the others.
            struct Pass {
                double spare;
                bool byOtherDots;
            };
            const double step = 0.25 * sizes[0].th;
            bool astray = false;
            for (const Pass pass : {Pass{air, false}, Pass{0.5 * air, false}, Pass{air, true}}) {
                const auto further = [&](const Place& p) {
                    return (p.leader || pass.spare < air || pass.byOtherDots) && take(p, pass.spare, pass.byOtherDots);
                };
                for (double reach = nearest; !chosen && reach <= kFarthestLines * sizes[0].th; reach += step)
                    for (const TextMeasures& m : sizes)
                        if (ring(m, reach, step, further))
                            break;
                if (chosen) {
                    astray = pass.byOtherDots;
                    break;
                }
            }
            if (!chosen || astray)
                crowded.emplace_back(s, k);
            if (!chosen) {
                ++missing;
                continue;
            }
            d.place = chosen->at;
            d.size = chosen->size;
            d.leader = chosen->leader;
            d.shown = true;
            drawn.push_back({Mark::Text, chosen->ink, {}, {}});
            if (chosen->leader)
                drawn.push_back({Mark::Leader, span(*chosen->leader), *chosen->leader, {}});
            named.push_back(&d);
        }
        // Another round only while one gains: fewer values missing, or
        // as few and fewer astray.
        const std::pair<std::size_t, std::size_t> score{missing, crowded.size()};
        if (round > 0 && score >= bestScore)
            break;
        bestScore = score;
        best = series;
        std::stable_partition(order.begin(), order.end(), [&](const auto& sk) {
            return std::find(crowded.begin(), crowded.end(), sk) != crowded.end();
        });
    }
    series = std::move(best);
    g.setTextSize(usualSize);
}

} // namespace

std::vector<FrostPoint> frostPoints(Integer s)
{
    const Integer n = ladderRows(s);
    const Integer element = frostElement(s);
    // Coefficients beyond the calculations' reach: no point at all.
    if (!ladderCoefficientsInReach(s))
        return std::vector<FrostPoint>(static_cast<std::size_t>(n + 1), {kNaN, kNaN});
    std::vector<double> electrons(static_cast<std::size_t>(n + 1), 0.0);
    std::vector<double> nE(static_cast<std::size_t>(n + 1), 0.0);
    const double ph = static_cast<double>(pH(s));
    for (Integer k = 1; k <= n; ++k) {
        const double z = static_cast<double>(EE(ee::Electrons, k, s));
        const double E0 = static_cast<double>(EE(ee::Potential, k, s));
        const double m = static_cast<double>(EE(ee::Hydrogen, k, s));
        // A point is per atom of the element, however the row is written:
        // "Cl2 + 2 e- = 2 Cl-" moves two electrons over two atoms, and so
        // does "Cl2 + 2 e- = Cl-" with its coefficients left blank.
        const double atoms = ladderRowAtoms(k, s);
        const auto i = static_cast<std::size_t>(k);
        electrons[i] = electrons[i - 1] + z / atoms;
        nE[i] = nE[i - 1] + (z * E0 - kNernstSlope * m * ph) / atoms;
    }
    const auto e = static_cast<std::size_t>(element);
    std::vector<FrostPoint> out;
    for (std::size_t k = 0; k <= static_cast<std::size_t>(n); ++k)
        out.push_back({electrons[k] - electrons[e], nE[k] - nE[e]});
    return out;
}

double frostDotSize()
{
    return 10.0 * static_cast<double>(pf);
}

FrostRange frostRange()
{
    double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        double lo = 0, hi = 0;
        for (const FrostPoint& pt : frostPoints(s)) {
            xlo = std::min(xlo, pt.x);
            xhi = std::max(xhi, pt.x);
            lo = std::min(lo, pt.y);
            hi = std::max(hi, pt.y);
        }
        ylo = std::min(ylo, std::floor(lo - 0.4));
        yhi = std::max(yhi, std::ceil(hi + 0.4));
    }
    // Absurd typed potentials still give finite 32-bit axes.
    constexpr double kLimit = 1e6;
    const auto held = [&](double v) { return static_cast<Single>(std::clamp(v, -kLimit, kLimit)); };
    FrostRange r;
    r.minx = held(xlo);
    r.maxx = held(xhi);
    if (r.maxx == r.minx) {
        r.minx = 0;
        r.maxx = 4;
    }
    r.miny = held(ylo);
    r.maxy = held(yhi);
    return r;
}

namespace {

// The 0.4 V beyond the lowest and highest nE is less than a dot's radius
// on a range of hundreds of volts: there the ends go out by whole volts
// until every dot lies inside the box, off the labels under and over it.
void keepDotsInside()
{
    double lowest = 0, highest = 0;
    for (Integer s = 1; s <= seriesCount(); ++s)
        for (const FrostPoint& pt : frostPoints(s)) {
            lowest = std::min(lowest, pt.y);
            highest = std::max(highest, pt.y);
        }
    const double height = static_cast<double>(yh(1) - yh(0));
    // Pixels from a dot's centre to the frame, its pen's half and air.
    const double need = 0.5 * frostDotSize() + 2.0 * static_cast<double>(pf);
    if (!(height > 4 * need) || !std::isfinite(lowest) || !std::isfinite(highest))
        return;
    double lo = static_cast<double>(miny), hi = static_cast<double>(maxy);
    // Volts to add beyond a point `inside` volts from its end, on a range
    // of `span` volts.
    auto more = [&](double inside, double span) {
        return std::max(0.0, std::ceil((need * span / height - inside) / (1 - need / height)));
    };
    // Twice: widening one end narrows the other's margin in pixels.
    for (int pass = 0; pass < 2; ++pass) {
        lo -= more(lowest - lo, hi - lo);
        hi += more(hi - highest, hi - lo);
    }
    constexpr double kLimit = 1e6;
    miny = static_cast<Single>(std::max(lo, -kLimit));
    maxy = static_cast<Single>(std::min(hi, kLimit));
}

} // namespace

void drawFrost(Graphics& g)
{
    trace(QStringLiteral("Module1.display30, Frost"));
    ibord = 5;
    reserveLegendRoom(g, SpeciesLegend::Potential);
    const FrostRange r = frostRange();
    minx = r.minx;
    maxx = r.maxx;
    miny = r.miny;
    maxy = r.maxy;
    keepDotsInside();
    const double pen = g.penSize();
    // The frame lies under the lines and dots.
    axes(g, QStringLiteral("Oxidation state"), QStringLiteral("nE") + symbol_degree, minx, maxx, miny, maxy, QString());
    g.setPenSize(pen);

    const double xspan = static_cast<double>(maxx - minx);
    const double yspan = static_cast<double>(maxy - miny);
    const double dot = frostDotSize();
    std::vector<std::vector<FrostDot>> series;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        std::vector<FrostDot>& dots = series.emplace_back();
        // A ladder with no species typed has no point to show.
        if (ladderEmpty(s))
            continue;
        for (const FrostPoint& pt : frostPoints(s))
            dots.push_back({xw(static_cast<Single>((pt.x - static_cast<double>(minx)) / xspan)),
                            yh(static_cast<Single>(1 - (pt.y - static_cast<double>(miny)) / yspan)),
                            format(pt.y, QStringLiteral("+##.000")),
                            {},
                            false,
                            0,
                            std::nullopt});
    }
    placeFrostLabels(g, series, dot);
    for (const std::vector<FrostDot>& dots : series) {
        double px0 = 0, py0 = 0;
        bool joined = false;
        g.setColor(nearBlack());
        for (std::size_t k = 0; k < dots.size(); ++k) {
            const FrostDot& d = dots[k];
            if (!std::isfinite(d.x) || !std::isfinite(d.y))
                continue;
            if (joined)
                g.drawLine(px0, py0, d.x, d.y);
            px0 = d.x;
            py0 = d.y;
            joined = true;
            g.setColor(paletteColor(static_cast<Integer>(k)));
            g.fillOval(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot);
            if (d.shown && d.leader) {
                const double pen = g.penSize();
                g.setPenSize(0.5 * pen);
                g.drawLine(d.leader->x1, d.leader->y1, d.leader->x2, d.leader->y2);
                g.setPenSize(pen);
            }
            if (d.shown) {
                const double usual = g.textSize();
                g.setTextSize(d.size);
                g.drawText(d.label, d.place.x(), d.place.y());
                g.setTextSize(usual);
            }
            g.setColor(nearBlack());
        }
    }
}

} // namespace Module1
