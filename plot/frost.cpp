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

// A value to place: its dot, its text at the usual size and at four
// fifths of it, and which way its usual place runs from the dot: right of
// the first species, left of the last, else centred under it (a ladder of
// one species takes the first rule).
struct Value {
    QPointF centre;
    double dot = 0; // the dot's diameter
    std::array<TextMeasures, 2> sizes;
    enum Side { Right, Centred, Left } side = Centred;
};

// The rules a place is held to: its ink inside `room`, `spare` pixels off
// the lines and dots and `apart` off every text; `byOtherDots`: it may
// stand nearer another dot than its own, joined to its own by a leader.
struct Rules {
    QRectF room;
    double apart = 0, spare = 0;
    bool byOtherDots = false;
};

// Everything drawn in the box as seen from a value's dot: that dot, and
// every mark nearest it first, with how far each is, since what stands by
// the dot turns most places away, and past a place's own reach nothing
// further can (see fits).
struct Surroundings {
    QPointF centre;
    QRectF own;
    std::vector<std::pair<double, const Mark*>> nearby;
};

Surroundings surroundings(const Value& v, const std::vector<Mark>& drawn)
{
    Surroundings around{v.centre, QRectF(v.centre.x() - 0.5 * v.dot, v.centre.y() - 0.5 * v.dot, v.dot, v.dot), {}};
    around.nearby.reserve(drawn.size());
    for (const Mark& m : drawn)
        around.nearby.emplace_back(distance(v.centre, m.box), &m);
    std::sort(around.nearby.begin(), around.nearby.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return around;
}

// The one check of a place against everything drawn: its ink inside the
// room, clear of every dot, line, text and leader; its leader crossing no
// line, dot or text; and the value nearer its own dot than any other (a
// dot its own overlaps is one place with it, and its leader leaves from
// there), since beside another dot a value reads as that dot's. Where the
// rules let it stand by other dots, only a leader from its own dot says
// whose it is: without one it still may not.
bool fits(const Place& p, const Surroundings& around, const Rules& rules)
{
    if (!rules.room.contains(p.ink) || (p.leader && !rules.room.contains(QPointF(p.leader->x2, p.leader->y2))))
        return false;
    const double spare = rules.spare;
    const QRectF clear = p.ink.adjusted(-spare, -spare, spare, spare);
    const QRectF clearOfTexts = p.ink.adjusted(-rules.apart, -rules.apart, rules.apart, rules.apart);
    const double ownDistance = distance(around.centre, p.ink);
    // By another dot only where the rules allow it, and then with a leader.
    const bool byOtherDots = rules.byOtherDots && p.leader;
    // Only a dot may be in the way from afar (standing nearer).
    QRectF near = clearOfTexts.united(clear);
    if (p.leader)
        near = near.united(span(*p.leader).adjusted(-spare, -spare, spare, spare));
    // A dot nearer the place than its own stands within twice the
    // farthest corner of what the place covers.
    const double x = around.centre.x(), y = around.centre.y();
    const double corner = std::max(std::fabs(near.left() - x), std::fabs(near.right() - x)) +
                          std::max(std::fabs(near.top() - y), std::fabs(near.bottom() - y));
    for (const auto& [r, mark] : around.nearby) {
        if (r > 2 * corner + spare)
            break;
        const Mark& m = *mark;
        if (m.kind != Mark::Dot && !meet(m.box, near))
            continue;
        switch (m.kind) {
        case Mark::Dot:
            if (overlap(m.box, clear))
                return false;
            if (!overlap(m.box, around.own) &&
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
}

// One step of the search for a value's place: its usual place, or the one
// over its dot, at one of its two sizes; or rings of places all round the
// dot, `pitch` apart, their ink `nearest` off its centre, then ring by ring
// `outward` further to `farthest`, at one size or at either in turn. A
// step takes places without a leader, with one, or either, and holds them
// to its rules.
struct Step {
    enum Kind { Usual, Over, Rings } kind = Usual;
    std::size_t size = 0;    // 0 the usual size, 1 four fifths of it
    bool eitherSize = false; // each ring at the usual size, then at four fifths
    double nearest = 0, farthest = 0, outward = 0, pitch = 0;
    enum Leader { Without, With, Either } leader = Without;
    Rules rules;
};

// The order in which a value's places are tried: the usual place, the one
// over the point, then round it close enough to need no leader; the same
// at four fifths of the size, as legends shrink where the box is crowded;
// then further out, ring by ring, nearest first, at either size, joined to
// the dot by a leader, at most a few lines off. Where the box is so full
// that no such place is left, the nearest that keeps the rules with half
// the air round the ink; and failing that, rather than no value at all,
// the nearest that keeps every rule but standing nearer its own dot than
// the others: there a leader from its own dot says whose it is. `air`:
// what a line keeps off the ink; `box`: the room and the air between texts
// that every step keeps.
std::vector<Step> searchOrder(const std::array<TextMeasures, 2>& sizes, double dot, double air, const Rules& box)
{
    const Rules clear{box.room, box.apart, air, false};
    const double nearest = 0.5 * dot + air;
    std::vector<Step> steps;
    steps.reserve(3 * sizes.size() + 3);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const TextMeasures& m = sizes[i];
        const double near = 0.5 * dot + 0.5 * m.th + air;
        steps.push_back({Step::Usual, i, false, 0, 0, 0, 0, Step::Without, clear});
        steps.push_back({Step::Over, i, false, 0, 0, 0, 0, Step::Without, clear});
        steps.push_back({Step::Rings, i, false, nearest, near, 0.25 * m.th, 0.5 * m.th, Step::Without, clear});
    }
    const double pitch = 0.25 * sizes[0].th, farthest = kFarthestLines * sizes[0].th;
    steps.push_back({Step::Rings, 0, true, nearest, farthest, pitch, pitch, Step::With, clear});
    steps.push_back({Step::Rings, 0, true, nearest, farthest, pitch, pitch, Step::Either,
                     Rules{box.room, box.apart, 0.5 * air, false}});
    steps.push_back(
        {Step::Rings, 0, true, nearest, farthest, pitch, pitch, Step::Either, Rules{box.room, box.apart, air, true}});
    return steps;
}

// A ring of places round a dot for a text of one size: the ink's centre
// runs round a rectangle as large as the ink, widened by `reach`, its
// corners rounded; `count` places along it, `pitch` apart or closer, eight
// at least.
struct RingShape {
    double a = 0, b = 0, reach = 0, quarter = 0, length = 0;
    int count = 0;
    // From the middle of the side below: its sides and corners in turn.
    std::array<double, 9> sides{};

    RingShape() = default;
    RingShape(const TextMeasures& m, double reachOut, double pitch)
        : a(0.5 * m.width), b(0.5 * m.inkHeight()), reach(reachOut), quarter(1.5707963267948966 * reachOut),
          length(4 * a + 4 * b + 4 * quarter), count(std::max(8, static_cast<int>(length / pitch)))
    {
        sides = {a, quarter, 2 * b, quarter, 2 * a, quarter, 2 * b, quarter, a};
    }

    // Where the ink's centre stands off the dot's at place `i`: 0, 1,
    // count - 1, 2, count - 2, ... along the ring from the middle of the
    // side below, so below the dot first, then further round both ways,
    // over it last.
    QPointF offset(int i) const
    {
        const int j = i % 2 == 1 ? (i + 1) / 2 : (count - i / 2) % count;
        return along(length * j / count);
    }

    // `s` along the rounded rectangle from the middle of the side below.
    QPointF along(double s) const
    {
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
    }
};

// A place tried and the step it belongs to.
struct Candidate {
    Place place;
    const Step* step = nullptr;
};

// A value's places in the order of the steps (see searchOrder), one at a
// time, as most values take one of the first few; each step's places that
// it does not take (with a leader where it wants none, or the reverse)
// left out.
class Candidates {
  public:
    Candidates(const Value& v, const std::vector<Step>& steps, double air) : v_(v), steps_(steps), air_(air) {}

    // The next place, none after the last.
    const Candidate* next()
    {
        while (step_ < steps_.size()) {
            const Step& s = steps_[step_];
            if (i_ == count_) {
                if (!turn(s)) {
                    ++step_;
                    fresh_ = true;
                }
                continue;
            }
            place(s, i_++, current_.place);
            current_.step = &s;
            if (s.leader == Step::Either || (s.leader == Step::With) == current_.place.leader.has_value())
                return &current_;
        }
        return nullptr;
    }

  private:
    // Starts step `s`, or its next ring: false where it has no more.
    bool turn(const Step& s)
    {
        i_ = 0;
        count_ = 0;
        if (s.kind != Step::Rings) {
            size_ = s.size;
            count_ = fresh_ ? 1 : 0;
            fresh_ = false;
            return count_ > 0;
        }
        if (fresh_) {
            size_ = s.size;
            reach_ = s.nearest;
        } else if (s.eitherSize && size_ == 0) {
            size_ = 1;
        } else {
            size_ = s.size;
            reach_ += s.outward;
        }
        fresh_ = false;
        if (!(reach_ <= s.farthest))
            return false;
        ring_ = RingShape(v_.sizes[size_], reach_, s.pitch);
        count_ = ring_.count;
        return true;
    }

    // Place `i` of step `s`, written into `p`.
    void place(const Step& s, int i, Place& p) const
    {
        const TextMeasures& m = v_.sizes[size_];
        if (s.kind == Step::Rings) {
            const QPointF c = v_.centre + ring_.offset(i);
            placeAt(m, c.x() - ring_.a, c.y() - ring_.b + m.inkTop(), p);
            return;
        }
        double usualLeft = v_.centre.x() - 0.5 * m.width;
        if (v_.side == Value::Right)
            usualLeft = v_.centre.x() + m.gap;
        else if (v_.side == Value::Left)
            usualLeft = v_.centre.x() - m.width - m.gap;
        const double baseline = s.kind == Step::Usual ? v_.centre.y() + m.th : v_.centre.y() - 0.5 * v_.dot - m.descent;
        placeAt(m, usualLeft, baseline, p);
    }

    // The value at a left end and baseline, with a leader from the dot's
    // edge to the nearest point of its ink (and air) where that stands
    // more than half a line off the dot.
    void placeAt(const TextMeasures& m, double left, double baseline, Place& p) const
    {
        p.size = m.size;
        p.at = QPointF(left, baseline);
        p.ink = QRectF(left, baseline - m.inkTop(), m.width, m.inkHeight());
        p.leader.reset();
        const double x = v_.centre.x(), y = v_.centre.y();
        const QRectF near = p.ink.adjusted(-air_, -air_, air_, air_);
        const double qx = std::clamp(x, near.left(), near.right());
        const double qy = std::clamp(y, near.top(), near.bottom());
        const double length = std::sqrt((qx - x) * (qx - x) + (qy - y) * (qy - y));
        if (length > 0.5 * v_.dot + 0.5 * m.th) {
            const double from = (0.5 * v_.dot + air_) / length;
            p.leader = PixelLine{x + (qx - x) * from, y + (qy - y) * from, qx, qy};
        }
    }

    const Value& v_;
    const std::vector<Step>& steps_;
    double air_;
    std::size_t step_ = 0, size_ = 0;
    bool fresh_ = true; // step_ not begun
    double reach_ = 0;
    int i_ = 0, count_ = 0;
    RingShape ring_;
    Candidate current_;
};

// What every value's search shares: the dots and joining lines of every
// series, what a line keeps off the ink, the order of the places with
// their rules, and every value, by series and species.
struct Search {
    std::vector<Mark> dotsAndLines;
    double air = 0;
    std::vector<Step> steps;
    std::vector<std::vector<Value>> values;
};

// Where a value goes: the first of its places that fits among what is
// drawn, held to the rules of its step; `astray` where found by the step
// that lets it stand by other dots.
struct Found {
    Place place;
    bool astray = false;
};

std::optional<Found> findPlace(const Value& v, const Surroundings& around, const Search& search)
{
    Candidates places(v, search.steps, search.air);
    while (const Candidate* c = places.next())
        if (fits(c->place, around, c->step->rules))
            return Found{c->place, c->step->rules.byOtherDots};
    return std::nullopt;
}

// The dots and the lines that join them, series by series.
std::vector<Mark> dotsAndLinesOf(const std::vector<std::vector<FrostDot>>& series, double dot)
{
    std::vector<Mark> marks;
    for (const auto& dots : series) {
        const FrostDot* previous = nullptr;
        for (const FrostDot& d : dots) {
            if (!std::isfinite(d.x) || !std::isfinite(d.y))
                continue;
            marks.push_back({Mark::Dot, QRectF(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot), {}, d.label});
            if (previous != nullptr)
                marks.push_back(
                    {Mark::Line, span({previous->x, previous->y, d.x, d.y}), {previous->x, previous->y, d.x, d.y}, {}});
            previous = &d;
        }
    }
    return marks;
}

// Every value measured at the usual size and at four fifths of it, a size
// at a time: a change of font costs more than a measure.
Search prepare(Graphics& g, const std::vector<std::vector<FrostDot>>& series, double dot)
{
    Search search;
    // Inside the frame, clear of the ticks along its edges.
    const double edge = static_cast<double>(tickLength()) + g.penSize();
    Rules box;
    box.room = QRectF(QPointF(xw(0), yh(0)), QPointF(xw(1), yh(1))).adjusted(edge, edge, -edge, -edge);
    // A line keeps half its pen and a pixel of air from the ink, and so
    // does every other label and point; texts keep their air from one
    // another whatever the room, and a little more for the ink a measure of
    // the text misses.
    search.air = 0.5 * g.penSize() + static_cast<double>(pf);
    box.apart = search.air + 0.5 * static_cast<double>(pf);
    search.dotsAndLines = dotsAndLinesOf(series, dot);
    search.values.resize(series.size());
    for (std::size_t s = 0; s < series.size(); ++s) {
        search.values[s].reserve(series[s].size());
        for (std::size_t k = 0; k < series[s].size(); ++k) {
            const Value::Side side = k == 0 ? Value::Right : (k == series[s].size() - 1 ? Value::Left : Value::Centred);
            search.values[s].push_back({QPointF(series[s][k].x, series[s][k].y), dot, {}, side});
        }
    }
    const double usualSize = g.textSize();
    std::array<TextMeasures, 2> sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        TextMeasures& m = sizes[i];
        m.size = i == 0 ? usualSize : fourFifthsOf(usualSize);
        g.setTextSize(m.size);
        m.th = g.textHeight();
        m.ascent = g.textAscent();
        m.descent = m.th - m.ascent;
        m.gap = g.textWidth(QStringLiteral("  "));
        for (std::size_t s = 0; s < series.size(); ++s)
            for (std::size_t k = 0; k < series[s].size(); ++k) {
                search.values[s][k].sizes[i] = m;
                search.values[s][k].sizes[i].width = g.textWidth(series[s][k].label);
            }
    }
    g.setTextSize(usualSize);
    search.steps = searchOrder(sizes, dot, search.air, box);
    return search;
}

using ValueIndex = std::pair<std::size_t, std::size_t>; // series, species

// What a round left: the values with no place, and those with none or
// only by other dots.
struct RoundResult {
    std::size_t missing = 0;
    std::vector<ValueIndex> crowded;
};

// One round: each value in `order` at the first of its places that fits
// among the dots, the lines and the values placed before it. A value that
// names the same value at the same point as one already placed (the
// element of every series at 0, 0) says nothing new and is left out; one
// with no place anywhere is left out too.
RoundResult placeRound(std::vector<std::vector<FrostDot>>& series, const std::vector<ValueIndex>& order,
                       const Search& search)
{
    std::vector<Mark> drawn = search.dotsAndLines;
    std::vector<const FrostDot*> named;
    RoundResult result;
    for (const auto& [s, k] : order) {
        FrostDot& d = series[s][k];
        d.shown = false;
        d.leader.reset();
        const Value& v = search.values[s][k];
        if (std::any_of(named.begin(), named.end(), [&](const FrostDot* o) {
                return o->label == d.label && std::fabs(o->x - d.x) < 0.5 * v.dot &&
                       std::fabs(o->y - d.y) < 0.5 * v.dot;
            }))
            continue;
        const std::optional<Found> found = findPlace(v, surroundings(v, drawn), search);
        if (!found || found->astray)
            result.crowded.emplace_back(s, k);
        if (!found) {
            ++result.missing;
            continue;
        }
        d.place = found->place.at;
        d.size = found->place.size;
        d.leader = found->place.leader;
        d.shown = true;
        drawn.push_back({Mark::Text, found->place.ink, {}, {}});
        if (d.leader)
            drawn.push_back({Mark::Leader, span(*d.leader), *d.leader, {}});
        named.push_back(&d);
    }
    return result;
}

// The value labels beside the points, series by series, each at the first
// of its places that one check finds clear of everything drawn in the box
// (see searchOrder and fits). One placed early takes room that a crowded
// one needs: where some found no place, or only by other dots, those go
// first in another round, while one gains.
void placeFrostLabels(Graphics& g, std::vector<std::vector<FrostDot>>& series, double dot)
{
    const Search search = prepare(g, series, dot);
    std::vector<ValueIndex> order;
    for (std::size_t s = 0; s < series.size(); ++s)
        for (std::size_t k = 0; k < series[s].size(); ++k)
            if (std::isfinite(series[s][k].x) && std::isfinite(series[s][k].y))
                order.emplace_back(s, k);
    std::vector<std::vector<FrostDot>> best;
    std::pair<std::size_t, std::size_t> bestScore;
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds && (round == 0 || bestScore.second > 0); ++round) {
        const RoundResult result = placeRound(series, order, search);
        // Another round only while one gains: fewer values missing, or
        // as few and fewer astray.
        const std::pair<std::size_t, std::size_t> score{result.missing, result.crowded.size()};
        if (round > 0 && score >= bestScore)
            break;
        bestScore = score;
        best = series;
        std::stable_partition(order.begin(), order.end(), [&](const ValueIndex& sk) {
            return std::find(result.crowded.begin(), result.crowded.end(), sk) != result.crowded.end();
        });
    }
    series = std::move(best);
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

namespace {

// Every series' points, worked once a paint: each reads its ladder anew.
std::vector<std::vector<FrostPoint>> allFrostPoints()
{
    std::vector<std::vector<FrostPoint>> all;
    for (Integer s = 1; s <= seriesCount(); ++s)
        all.push_back(frostPoints(s));
    return all;
}

// The axes of the diagram over series 1..no: x from the lowest to the
// highest oxidation state (0..4 when no row moves an electron), y in whole
// volts at least 0.4 V beyond the lowest and highest nE, both holding 0.
struct FrostRange {
    Single minx = 0, maxx = 0, miny = 0, maxy = 0;
};

FrostRange rangeOf(const std::vector<std::vector<FrostPoint>>& all)
{
    double xlo = 0, xhi = 0, ylo = 0, yhi = 0;
    for (const std::vector<FrostPoint>& points : all) {
        double lo = 0, hi = 0;
        for (const FrostPoint& pt : points) {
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

// The 0.4 V beyond the lowest and highest nE is less than a dot's radius
// on a range of hundreds of volts: there the ends go out by whole volts
// until every dot lies inside the box, off the labels under and over it.
void keepDotsInside(const std::vector<std::vector<FrostPoint>>& all)
{
    double lowest = 0, highest = 0;
    for (const std::vector<FrostPoint>& points : all)
        for (const FrostPoint& pt : points) {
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
    const std::vector<std::vector<FrostPoint>> points = allFrostPoints();
    const FrostRange r = rangeOf(points);
    minx = r.minx;
    maxx = r.maxx;
    miny = r.miny;
    maxy = r.maxy;
    keepDotsInside(points);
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
        for (const FrostPoint& pt : points[static_cast<std::size_t>(s - 1)])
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
