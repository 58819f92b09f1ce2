// What a Frost diagram's values keep to, read from a drawing as a user
// reads it: each value nearer its own dot than any other dot; a leader (a
// line in a dot's colour, from the dot out to its value) crosses no other
// line, passes no other dot and no text; and no line runs through a text,
// its sign included, which a line across it hides: "-2.250" reads
// "2.250".
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "tests/support/measuredrecorder.h"

namespace frostrules {

// A dot as drawn and the value it stands for.
struct ValuedDot {
    QPointF centre;
    QString value;
    double size = 0; // its diameter
};

struct DrawnDot {
    QPointF centre;
    double size = 0;
};

inline std::vector<DrawnDot> drawnDots(const std::vector<DrawOp>& ops)
{
    std::vector<DrawnDot> dots;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::FillOval)
            dots.push_back({QPointF(op.x + 0.5 * op.x2, op.y + 0.5 * op.y2), op.x2});
    return dots;
}

inline double distance(const QPointF& p, const QRectF& box)
{
    const double dx = std::max({box.left() - p.x(), p.x() - box.right(), 0.0});
    const double dy = std::max({box.top() - p.y(), p.y() - box.bottom(), 0.0});
    return std::hypot(dx, dy);
}

inline double distance(const QPointF& p, const DrawOp& l)
{
    const double dx = l.x2 - l.x, dy = l.y2 - l.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x() - l.x) * dx + (p.y() - l.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(l.x + t * dx - p.x(), l.y + t * dy - p.y());
}

inline bool meet(const DrawOp& a, const DrawOp& b)
{
    const auto side = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const double turn = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return (turn > 0) - (turn < 0);
    };
    const int a1 = side(a.x, a.y, a.x2, a.y2, b.x, b.y), a2 = side(a.x, a.y, a.x2, a.y2, b.x2, b.y2);
    const int b1 = side(b.x, b.y, b.x2, b.y2, a.x, a.y), b2 = side(b.x, b.y, b.x2, b.y2, a.x2, a.y2);
    return a1 * a2 <= 0 && b1 * b2 <= 0 && (a1 != 0 || a2 != 0 || b1 != 0 || b2 != 0);
}

inline bool through(const DrawOp& l, const QRectF& box)
{
    double x1 = l.x, y1 = l.y, x2 = l.x2, y2 = l.y2;
    return !box.isEmpty() && Module1::clipSegment(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom());
}

inline QString line(const DrawOp& l)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(l.x, 0, 'f', 1)
        .arg(l.y, 0, 'f', 1)
        .arg(l.x2, 0, 'f', 1)
        .arg(l.y2, 0, 'f', 1);
}

// A text that names a dot's value standing nearer a dot of another value
// than any dot of its own value (a pixel's rounding allowed), but for the
// dots that overlap that one: they are one place, and its values stand by
// it.
struct Astray {
    const MeasuredText* text;
    const ValuedDot* own;
    const ValuedDot* other;
};

inline std::vector<Astray> astrayValues(const std::vector<ValuedDot>& dots, const std::vector<MeasuredText>& texts)
{
    std::vector<Astray> astray;
    for (const MeasuredText& t : texts) {
        const ValuedDot* own = nullptr;
        for (const ValuedDot& d : dots)
            if (d.value == t.text && (own == nullptr || distance(d.centre, t.box) < distance(own->centre, t.box)))
                own = &d;
        if (own == nullptr)
            continue;
        const double ownDistance = distance(own->centre, t.box);
        for (const ValuedDot& d : dots) {
            const bool overlapsOwn = QLineF(d.centre, own->centre).length() < 0.5 * (d.size + own->size);
            if (d.value != t.text && !overlapsOwn && distance(d.centre, t.box) < ownDistance - 1.0)
                astray.push_back({&t, own, &d});
        }
    }
    return astray;
}

inline QString astrayFault(const Astray& a)
{
    return QStringLiteral("value %1 at (%2, %3) is %4 px from its dot, %5 px from the dot of %6 at (%7, %8)")
        .arg(a.text->text)
        .arg(a.text->box.center().x(), 0, 'f', 1)
        .arg(a.text->box.center().y(), 0, 'f', 1)
        .arg(distance(a.own->centre, a.text->box), 0, 'f', 1)
        .arg(distance(a.other->centre, a.text->box), 0, 'f', 1)
        .arg(a.other->value)
        .arg(a.other->centre.x(), 0, 'f', 1)
        .arg(a.other->centre.y(), 0, 'f', 1);
}

// Each text that names a dot's value stands nearer a dot of that value
// than any dot of another value (see astrayValues).
inline QStringList valuesBesideOtherDots(const std::vector<ValuedDot>& dots, const std::vector<MeasuredText>& texts)
{
    QStringList faults;
    for (const Astray& a : astrayValues(dots, texts))
        faults << astrayFault(a);
    return faults;
}

// Whether a leader joins a dot to a text: a line in the text's colour from
// the dot's edge (or within it) to the text's ink, or as near it as the
// air a line keeps off the ink and the ink a measure of the text misses.
inline bool ledTo(const std::vector<DrawOp>& ops, const ValuedDot& dot, const MeasuredText& t)
{
    return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& l) {
        return l.kind == DrawOp::Line && l.color == t.color &&
               std::hypot(l.x - dot.centre.x(), l.y - dot.centre.y()) <= dot.size &&
               distance(QPointF(l.x2, l.y2), t.box) <= 0.5 * dot.size;
    });
}

// Where a box is too full for every value to stand nearer its own dot
// than any other: one that stands nearer another dot has a leader from its
// own dot that says whose it is.
inline QStringList valuesBesideOtherDotsWithoutLeader(const std::vector<ValuedDot>& dots,
                                                      const std::vector<MeasuredText>& texts,
                                                      const std::vector<DrawOp>& ops)
{
    QStringList faults;
    for (const Astray& a : astrayValues(dots, texts))
        if (!ledTo(ops, *a.own, *a.text))
            faults << astrayFault(a) + QStringLiteral(", with no leader from its own dot");
    return faults;
}

// The leaders: lines in a colour, not the near-black of the joining lines
// and the frame, that start at a dot's edge.
inline QStringList leaderFaults(const std::vector<DrawOp>& ops, const std::vector<MeasuredText>& texts)
{
    const std::vector<DrawnDot> dots = drawnDots(ops);
    const auto plain = [](const QColor& c) { return c.red() <= 1 && c.green() <= 1 && c.blue() <= 1; };
    QStringList faults;
    for (const DrawOp& l : ops) {
        if (l.kind != DrawOp::Line || plain(l.color))
            continue;
        const DrawnDot* own = nullptr;
        for (const DrawnDot& d : dots)
            if (std::hypot(l.x - d.centre.x(), l.y - d.centre.y()) <= d.size &&
                (own == nullptr || std::hypot(l.x - d.centre.x(), l.y - d.centre.y()) <
                                       std::hypot(l.x - own->centre.x(), l.y - own->centre.y())))
                own = &d;
        if (own == nullptr) {
            faults << QStringLiteral("leader %1 starts at no dot").arg(line(l));
            continue;
        }
        for (const DrawOp& m : ops)
            if (m.kind == DrawOp::Line && &m != &l && meet(l, m))
                faults << QStringLiteral("leader %1 crosses the line %2").arg(line(l), line(m));
        for (const DrawnDot& d : dots) {
            const bool overlapsOwn =
                std::hypot(d.centre.x() - own->centre.x(), d.centre.y() - own->centre.y()) < 0.5 * (d.size + own->size);
            if (!overlapsOwn && distance(d.centre, l) < 0.5 * d.size)
                faults << QStringLiteral("leader %1 passes the dot at (%2, %3)")
                              .arg(line(l))
                              .arg(d.centre.x(), 0, 'f', 1)
                              .arg(d.centre.y(), 0, 'f', 1);
        }
        for (const MeasuredText& t : texts)
            if (through(l, t.box.adjusted(0.5, 0.5, -0.5, -0.5)))
                faults << QStringLiteral("leader %1 through ").arg(line(l)) + textInBox(t.text, t.box);
    }
    return faults;
}

// The ink of a text's leading sign, where it has one; none otherwise.
inline QRectF signInk(const MeasuredText& t)
{
    if (t.turned || t.text.isEmpty() || !(t.text[0] == u'-' || t.text[0] == u'+' || t.text[0] == QChar(0x2212)))
        return {};
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(t.size))));
    const QRectF sign = QFontMetricsF(f).tightBoundingRect(t.text.left(1));
    return sign.translated(t.box.left(), t.baseline);
}

// A line through a text: through its ink (a pixel at each side that
// antialiasing may touch left out), or through the ink of its sign, which
// is thin and at the text's end.
inline bool runsThrough(const DrawOp& l, const MeasuredText& t)
{
    return through(l, t.box.adjusted(1, 1, -1, -1)) || through(l, signInk(t));
}

} // namespace frostrules
