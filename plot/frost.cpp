// The Frost diagram (plot type 35): each species' nE, the free energy of
// its formation from the element in volt-equivalents, against its
// oxidation state, computed from the ladder and drawn as joined dots.
#include <QPointF>
#include <algorithm>
#include <cmath>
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

// Whether a segment runs through a box.
bool crosses(const PixelLine& l, const QRectF& box)
{
    double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    return clipSegment(x1, y1, x2, y2, box.left(), box.top(), box.right(), box.bottom());
}

// The value labels beside the points, series by series: each at its usual
// place (one text height below its point; starting right of the first
// species, ending left of the last, else centred) unless a joining line of
// any series, a point, the frame with its ticks or a label already placed
// is in the way; then above its point, or anywhere round it, nearest
// first, ring by ring out to the whole box. A label more than half a line
// from its dot gets a line to it, which keeps clear of the other points and
// labels, and which the labels placed later keep clear of in turn. A label
// that names the same value at the same point as one already drawn (the
// element of every series at 0, 0) says nothing new and is left out.
void placeFrostLabels(Graphics& g, std::vector<std::vector<FrostDot>>& series, double dot)
{
    const double usualSize = g.textSize();
    // Where the box is crowded a label may be written at four fifths of
    // the usual size, as legends are, before one that lines cross.
    const double smallSize = fourFifthsOf(usualSize);
    double th = 0, ascent = 0, descent = 0, gap = 0, inkHeight = 0;
    const auto measureAt = [&](double size) {
        g.setTextSize(size);
        th = g.textHeight();
        ascent = g.textAscent();
        descent = th - ascent;
        gap = g.textWidth(QStringLiteral("  "));
        // The ink of a label: digits and signs, from about four fifths of
        // the ascent above the baseline to a little below it.
        inkHeight = 0.8 * ascent + 0.1 * th;
    };
    measureAt(usualSize);
    // Inside the frame, clear of the ticks along its edges.
    const double edge = static_cast<double>(tickLength()) + g.penSize();
    const QRectF room = QRectF(QPointF(xw(0), yh(0)), QPointF(xw(1), yh(1))).adjusted(edge, edge, -edge, -edge);
    // A line keeps half its pen and a pixel of air from the ink, and so
    // does every other label and point.
    const double air = 0.5 * g.penSize() + static_cast<double>(pf);
    std::vector<QRectF> taken;
    std::vector<PixelLine> lines, leaders;
    for (const auto& dots : series) {
        const FrostDot* previous = nullptr;
        for (const FrostDot& d : dots) {
            if (!std::isfinite(d.x) || !std::isfinite(d.y))
                continue;
            taken.emplace_back(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot);
            if (previous != nullptr)
                lines.push_back({previous->x, previous->y, d.x, d.y});
            previous = &d;
        }
    }
    std::vector<const FrostDot*> drawn;
    for (auto& dots : series) {
        const std::size_t last = dots.empty() ? 0 : dots.size() - 1;
        for (std::size_t k = 0; k < dots.size(); ++k) {
            FrostDot& d = dots[k];
            if (!std::isfinite(d.x) || !std::isfinite(d.y))
                continue;
            const bool same = std::any_of(drawn.begin(), drawn.end(), [&](const FrostDot* o) {
                return o->label == d.label && std::fabs(o->x - d.x) < 0.5 * dot && std::fabs(o->y - d.y) < 0.5 * dot;
            });
            if (same)
                continue;
            double w = 0, usualLeft = 0;
            const auto measureLabel = [&](double size) {
                measureAt(size);
                w = g.textWidth(d.label);
                usualLeft = d.x - 0.5 * w;
                if (k == 0)
                    usualLeft = d.x + gap;
                else if (k == last)
                    usualLeft = d.x - g.textWidth(d.label + QStringLiteral("  "));
            };
            measureLabel(usualSize);
            const QRectF own(d.x - 0.5 * dot, d.y - 0.5 * dot, dot, dot);
            // Clear of the points, the labels and their lines, and unless
            // told otherwise of the joining lines.
            auto clearOf = [&](const QRectF& r, bool acrossLines) {
                return std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) { return t.intersects(r); }) &&
                       std::none_of(leaders.begin(), leaders.end(),
                                    [&](const PixelLine& l) { return crosses(l, r); }) &&
                       (acrossLines ||
                        std::none_of(lines.begin(), lines.end(), [&](const PixelLine& l) { return crosses(l, r); }));
            };
            // The line from the dot's edge to the nearest point of the ink
            // (with its air), where the ink stands more than half a line
            // off; none where the ink is closer.
            auto leaderTo = [&](const QRectF& ink) -> std::optional<PixelLine> {
                const QRectF near = ink.adjusted(-air, -air, air, air);
                const double qx = std::clamp(d.x, near.left(), near.right());
                const double qy = std::clamp(d.y, near.top(), near.bottom());
                const double length = std::hypot(qx - d.x, qy - d.y);
                if (length <= 0.5 * dot + 0.5 * th)
                    return std::nullopt;
                const double from = 0.5 * dot + air;
                return PixelLine{d.x + (qx - d.x) * from / length, d.y + (qy - d.y) * from / length, qx, qy};
            };
            std::optional<PixelLine> leader;
            auto freeAt = [&](double x, double baseline, bool acrossLines) {
                const QRectF ink(x, baseline - 0.8 * ascent, w, inkHeight);
                if (!room.contains(ink) || !clearOf(ink.adjusted(-air, -air, air, air), acrossLines))
                    return false;
                leader = leaderTo(ink);
                if (!leader)
                    return true;
                // The line runs past no other point or label; the points
                // its own dot overlaps it leaves from.
                return std::none_of(taken.begin(), taken.end(), [&](const QRectF& t) {
                    return !t.intersects(own) && crosses(*leader, t.adjusted(-air, -air, air, air));
                });
            };
            // The usual place and the one over the point first; then all
            // round the point, nearest first, from touching the point's
            // edge outwards, a quarter line further each ring. Where the
            // box is so full that no place is clear, the nearest place that
            // only joining lines run through: the value is still written.
            std::optional<QPointF> chosen;
            for (const QPointF& p : {QPointF(usualLeft, d.y + th), QPointF(usualLeft, d.y - 0.5 * dot - descent)})
                if (!chosen && freeAt(p.x(), p.y(), false))
                    chosen = p;
            const double farthest = std::hypot(room.width(), room.height());
            constexpr int kDirections = 16;
            constexpr double kTurn = 6.283185307179586;
            constexpr int kRingsAtOnce = 7;
            std::vector<std::pair<double, QPointF>> around;
            const std::pair<double, bool> passes[] = {
                {usualSize, false}, {smallSize, false}, {usualSize, true}};
            double chosenSize = usualSize;
            for (const auto& [size, acrossLines] : passes) {
                if (chosen)
                    break;
                measureLabel(size);
                chosenSize = size;
                for (int ring = 0; !chosen; ring += kRingsAtOnce) {
                    const double nearest = 0.5 * dot + 0.25 * gap + 0.25 * ring * th;
                    if (nearest > farthest)
                        break;
                    around.clear();
                    for (int step = ring; step < ring + kRingsAtOnce; ++step) {
                        const double pad = 0.5 * dot + 0.25 * gap + 0.25 * step * th;
                        // Further rings are longer: as many places a line apart.
                        const int directions = std::max(kDirections, static_cast<int>(kTurn * pad / th));
                        for (int a = 0; a < directions; ++a) {
                            const double angle = kTurn * a / directions;
                            const double cx = d.x + std::cos(angle) * (pad + 0.5 * w);
                            const double cy = d.y + std::sin(angle) * (pad + 0.5 * inkHeight);
                            around.emplace_back(std::hypot(cx - d.x, cy - d.y),
                                                QPointF(cx - 0.5 * w, cy + 0.5 * inkHeight - 0.1 * th));
                        }
                    }
                    std::stable_sort(around.begin(), around.end(),
                                     [](const auto& p, const auto& q) { return p.first < q.first; });
                    for (const auto& [distance, place] : around)
                        if (freeAt(place.x(), place.y(), acrossLines)) {
                            chosen = place;
                            break;
                        }
                }
            }
            if (!chosen)
                continue;
            d.place = *chosen;
            d.shown = true;
            d.size = chosenSize;
            d.leader = leader;
            taken.emplace_back(chosen->x(), chosen->y() - 0.8 * ascent, w, inkHeight);
            if (leader)
                leaders.push_back(*leader);
            drawn.push_back(&d);
        }
    }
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
        const double z = static_cast<double>(EE(1, k, s));
        const double E0 = static_cast<double>(EE(0, k, s));
        const double m = static_cast<double>(EE(2, k, s));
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
