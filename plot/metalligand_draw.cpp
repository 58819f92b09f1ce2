// Drawing of the metal-ligand plots, types 11 to 19: the curves computed in
// metalligand.cpp laid onto the plot box, then the axes and legends.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/numtext.h"
#include "model/trace.h"
#include "plot/labelplacement.h"
#include "plot/legendlayout.h"
#include "plot/metalligand.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// Where a log C diagram puts a species that is not there at all: far below
// the box, so that cutting at the bottom edge stays finite.
constexpr double kFarBelow = 1e6;

struct Segment {
    double x1, y1, x2, y2;
};

double pen()
{
    return static_cast<double>(linethickness) * static_cast<double>(pf);
}

// Downward box fraction of log C on a scale of `decades` below 0; nothing
// at all lies far below the box; NaN stays NaN.
double downward(double logC, Single decades)
{
    const double v = -logC / static_cast<double>(decades);
    if (v > kFarBelow)
        return kFarBelow;
    return v;
}

// The part of the segment from (xp, w) to (xc, v), in box fractions with
// the y fraction downward, that lies above the bottom edge: only the bottom
// cuts; nothing when both ends are below it.
std::optional<Segment> aboveBottom(double xp, double w, double xc, double v)
{
    if (!std::isfinite(w) || !std::isfinite(v))
        return std::nullopt;
    if (v <= 1 && w <= 1)
        return Segment{xp, w, xc, v};
    if (v > 1 && w > 1)
        return std::nullopt;
    const double cross = xp + (1 - w) * (xc - xp) / (v - w);
    if (v <= 1)
        return Segment{cross, 1, xc, v};
    return Segment{xp, w, cross, 1};
}

// The part of a segment (x in box fractions, y in pM) within 0..top of pM;
// the curve leaves through the top or bottom edge instead of running over
// the title or the x-axis labels.
std::optional<Segment> withinHeight(Segment s, double top)
{
    if (!(top > 0))
        return std::nullopt;
    double t0 = 0, t1 = 1;
    const double dy = s.y2 - s.y1;
    for (const double edge : {0.0, top}) {
        const bool below = edge == 0.0;
        const bool firstOut = below ? s.y1 < edge : s.y1 > edge;
        const bool secondOut = below ? s.y2 < edge : s.y2 > edge;
        if (firstOut && secondOut)
            return std::nullopt;
        if (firstOut)
            t0 = std::max(t0, (edge - s.y1) / dy);
        else if (secondOut)
            t1 = std::min(t1, (edge - s.y1) / dy);
    }
    if (t0 > t1)
        return std::nullopt;
    const double dx = s.x2 - s.x1;
    return Segment{s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
}

// A fraction curve against pL on the box from minx to maxx.
void drawFractionCurve(Graphics& g, const Curve& c)
{
    const double lo = static_cast<double>(minx);
    const double span = static_cast<double>(maxx - minx);
    for (std::size_t k = 1; k < c.size(); ++k)
        boxLine(g, (c[k - 1].x - lo) / span, 1 - c[k - 1].y, (c[k].x - lo) / span, 1 - c[k].y);
}

// A log C curve against pL 0..maxx on maxy decades, cut at the bottom edge.
void drawLogCurve(Graphics& g, const Curve& c)
{
    const double span = static_cast<double>(maxx);
    for (std::size_t k = 1; k < c.size(); ++k) {
        const auto seg =
            aboveBottom(c[k - 1].x / span, downward(c[k - 1].y, maxy), c[k].x / span, downward(c[k].y, maxy));
        if (seg)
            boxLine(g, seg->x1, seg->y1, seg->x2, seg->y2);
    }
}

// Species k in kolor(k) whatever the series, so a species keeps its colour
// across overlays; the other ligand or buffer in near-black.
void drawSeries(Graphics& g, const LigandSeriesCurves& sc, void (*curve)(Graphics&, const Curve&))
{
    for (std::size_t k = 0; k < sc.species.size(); ++k) {
        g.setColor(paletteColor(static_cast<Integer>(k)));
        curve(g, sc.species[k]);
    }
    if (!sc.other.empty()) {
        g.setColor(nearBlack());
        curve(g, sc.other);
    }
}

void drawDistribution(Graphics& g)
{
    reserveFractionLegendRoom(g, symbol_delta);
    maxx = distributionpLEnd();
    minx = iscale >= 1 ? -1.0f : 0.0f;
    for (const LigandSeriesCurves& sc : metalDistributionCurves(minx, maxx))
        drawSeries(g, sc, drawFractionCurve);
    axes(g, QStringLiteral("pL"), symbol_delta, minx, maxx, 0, 0, QString());
}

void drawLogConcentration(Graphics& g)
{
    maxx = pLupper();
    maxy = iscale >= 1 ? 5.0f : 9.0f;
    for (const LigandSeriesCurves& sc : metalLogConcentrationCurves(maxx))
        drawSeries(g, sc, drawLogCurve);
    axes(g, QStringLiteral("pL"), QStringLiteral("Log C"), 0, maxx, 0, maxy, QString());
}

// The points of a chain that are drawn: its ends and every point that
// lies half a pixel or more from the last one kept, in pM and (with the
// distribution) in every fraction. The scan runs on to pL 40, and its
// points crowd into one pixel wherever the curve flattens out; dropping
// them changes nothing that can be seen.
std::vector<std::size_t> visibleSteps(const MetalTitrationChain& chain, double range, double top, bool fractions)
{
    std::vector<std::size_t> kept;
    if (chain.empty())
        return kept;
    const double width = static_cast<double>(xw(1) - xw(0));
    const double height = static_cast<double>(yh(1) - yh(0));
    const auto apart = [&](const MetalTitrationPoint& a, const MetalTitrationPoint& b) {
        constexpr double kHalfPixel = 0.5;
        if (std::fabs(b.x - a.x) / range * width >= kHalfPixel || !(std::fabs(b.pM - a.pM) / top * height < kHalfPixel))
            return true;
        if (!fractions)
            return false;
        for (std::size_t j = 0; j < a.fraction.size(); ++j)
            if (std::fabs(b.fraction[j] - a.fraction[j]) * height >= kHalfPixel)
                return true;
        return std::fabs(b.other - a.other) * height >= kHalfPixel;
    };
    kept.push_back(0);
    for (std::size_t k = 1; k + 1 < chain.size(); ++k)
        if (apart(chain[kept.back()], chain[k]))
            kept.push_back(k);
    if (chain.size() > 1)
        kept.push_back(chain.size() - 1);
    if (fractions)
        return kept;
    // A run of points along one straight line (the steep rise at an
    // equivalence point comes half a pixel at a time) is drawn as one
    // segment: every point of those kept above that it passes over lies
    // within a quarter pixel of it.
    std::vector<QPointF> pixels;
    pixels.reserve(kept.size());
    for (const std::size_t k : kept)
        pixels.emplace_back(chain[k].x / range * width, static_cast<double>(chain[k].pM) / top * height);
    std::vector<std::size_t> straight;
    for (const std::size_t i : keptPoints(pixels, 0.25))
        straight.push_back(kept[i]);
    return straight;
}

// The label of one stacked curve: its concentration.
QString stackedLabelText(Integer s)
{
    return format(static_cast<double>(CL(s)), QStringLiteral("#.00e")) + QStringLiteral(" M   ");
}

// The pM segments of a chain that are drawn, in fractions of the box.
template <typename Visit>
void pMetalSegments(const MetalTitrationChain& chain, const std::vector<std::size_t>& kept, double range, double top,
                    Visit visit)
{
    for (std::size_t k = 1; k < kept.size(); ++k) {
        const MetalTitrationPoint& a = chain[kept[k - 1]];
        const MetalTitrationPoint& b = chain[kept[k]];
        if (const auto seg = withinHeight({a.x / range, a.pM, b.x / range, b.pM}, top))
            visit(seg->x1, 1 - seg->y1 / top, seg->x2, 1 - seg->y2 / top);
    }
}

// The concentration labels of the stacked curves: one column, the lowest
// concentration at the top, standing on the bottom right corner unless
// the curves run there; then wherever in the box they cross it least.
void stackedLabels(Graphics& g, const std::vector<Integer>& series,
                   const std::vector<std::vector<std::vector<std::size_t>>>& kept,
                   const std::vector<MetalTitrationCurve>& curves, double range, double top)
{
    std::vector<PixelLine> lines;
    const BoxMapping m = boxMapping();
    for (std::size_t i = 0; i < series.size(); ++i)
        for (std::size_t c = 0; c < curves[i].chains.size(); ++c)
            pMetalSegments(curves[i].chains[c], kept[i][c], range, top,
                           [&](double x1, double y1, double x2, double y2) {
                               lines.push_back({m.x(static_cast<Single>(x1)), m.y(static_cast<Single>(y1)),
                                                m.x(static_cast<Single>(x2)), m.y(static_cast<Single>(y2))});
                           });
    std::vector<QString> texts;
    for (auto s = series.rbegin(); s != series.rend(); ++s)
        texts.push_back(stackedLabelText(*s));
    const double th = g.textHeight();
    const LabelColumn column =
        placeLabelColumn(g, texts, lines, {{xw(1), yh(1) - static_cast<double>(texts.size()) * th}});
    // Series 1 first, in the lowest row.
    for (std::size_t i = 0; i < series.size(); ++i) {
        const std::size_t row = series.size() - 1 - i;
        g.setColor(seriesColor(series[i]));
        const QPointF at = column.at(row, texts.size(), th);
        g.drawText(texts[row], at.x() - g.textWidth(texts[row]), at.y());
    }
}

void drawTitration(Graphics& g)
{
    minx = 0;
    miny = 0;
    if (itype == 14) {
        ibord = 4;
        reserveTitrationLegendRoom(g, symbol_delta);
    }
    if (itype == 19)
        stackMetalSeries();
    // The y range is estimated on the fraction-titrated scale in both x units.
    maxy = pMetalRange();
    maxx = metalTitrationRange();
    // The band lies under the curves, on the y range just set.
    if (ind >= 1)
        indicator(g);
    g.setPenSize(pen());
    g.setTextSize(labelColumnSize());

    const double range = static_cast<double>(maxx);
    const double top = static_cast<double>(maxy);
    std::vector<Integer> series;
    std::vector<MetalTitrationCurve> curves;
    std::vector<std::vector<std::vector<std::size_t>>> kept;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!metalTitratable(s))
            continue;
        series.push_back(s);
        curves.push_back(metalTitrationCurve(s, maxx));
        auto& steps = kept.emplace_back();
        for (const MetalTitrationChain& chain : curves.back().chains)
            steps.push_back(visibleSteps(chain, range, top, itype == 14));
    }
    for (std::size_t i = 0; i < series.size(); ++i) {
        const Integer s = series[i];
        const QColor curveColour = seriesColor(s);
        g.setColor(curveColour);
        const std::size_t species = static_cast<std::size_t>(constantsOf(s)) + 1;
        const bool other = F0prime(s) > 1;
        for (std::size_t c = 0; c < curves[i].chains.size(); ++c) {
            const MetalTitrationChain& chain = curves[i].chains[c];
            const std::vector<std::size_t>& steps = kept[i][c];
            if (itype != 14) {
                pMetalSegments(chain, steps, range, top,
                               [&](double x1, double y1, double x2, double y2) { boxLine(g, x1, y1, x2, y2); });
                continue;
            }
            for (std::size_t k = 1; k < steps.size(); ++k) {
                const MetalTitrationPoint& a = chain[steps[k - 1]];
                const MetalTitrationPoint& b = chain[steps[k]];
                const double xa = a.x / range, xb = b.x / range;
                if (const auto seg = withinHeight({xa, a.pM, xb, b.pM}, top))
                    boxLine(g, seg->x1, 1 - seg->y1 / top, seg->x2, 1 - seg->y2 / top);
                // The distribution over the same points, on the full box height.
                for (std::size_t j = 0; j < species; ++j) {
                    g.setColor(paletteColor(static_cast<Integer>(j)));
                    boxLine(g, xa, 1 - a.fraction[j], xb, 1 - b.fraction[j]);
                }
                if (other) {
                    g.setColor(nearBlack());
                    boxLine(g, xa, 1 - a.other, xb, 1 - b.other);
                }
                g.setColor(curveColour);
            }
        }
    }
    if (itype == 19)
        stackedLabels(g, series, kept, curves, range, top);

    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pM"), 0, maxx, 0, maxy, symbol_delta);
}

} // namespace

void display10(Graphics& g)
{
    trace(QStringLiteral("Module1.display10"));
    PlotDrawing drawing;
    g.setPenSize(pen());
    g.setTextSize(static_cast<double>(textfontsize));
    maxy = 0;
    minx = 0;
    // The solve pair 15/16 draws every series with these, the last series'
    // coefficients; the others compute their own per series.
    davies(seriesCount());
    switch (itype) {
    case 11:
    case 15:
    case 17:
        drawDistribution(g);
        break;
    case 12:
    case 16:
    case 18:
        drawLogConcentration(g);
        break;
    case 13:
    case 14:
    case 19:
        drawTitration(g);
        break;
    default:
        break;
    }
}

} // namespace Module1
