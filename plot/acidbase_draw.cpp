// Drawing of the acid-base plots, types 1 to 10: the curves computed in
// acidbase.cpp laid onto the plot box, then the axes, legends and the
// buffer capacity scale.
#include <algorithm>
#include <cmath>
#include <optional>

#include "model/numtext.h"
#include "model/trace.h"
#include "plot/acidbase.h"
#include "plot/labelplacement.h"
#include "plot/legendlayout.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// Where a log C diagram puts a species that is not there at all: far below
// the box, so that clipping at the bottom edge stays finite.
constexpr double kFarBelow = 1e6;

struct Segment {
    double x1, y1, x2, y2;
};

double pen()
{
    return static_cast<double>(linethickness) * static_cast<double>(pf);
}

// A curve segment in canvas pixels, cut at the plot box's edges.
void line(Graphics& g, double x1, double y1, double x2, double y2)
{
    plotBoxLine(g, x1, y1, x2, y2);
}

// The same on the turned panel of the split plot, whose pixel x runs along
// the geometry's yh and pixel y along its xw.
void turnedLine(Graphics& g, double x1, double y1, double x2, double y2)
{
    clippedLine(g, x1, y1, x2, y2, yh(0), xw(0), yh(1), xw(1));
}

// Puts back what a display routine changes, also when drawing fails part way.
class DisplayScope {
  public:
    ~DisplayScope()
    {
        canvaswidth = width_;
        canvasheight = height_;
        x0 = x0_;
        y0 = y0_;
    }

  private:
    Integer width_ = canvaswidth, height_ = canvasheight;
    Single x0_ = x0, y0_ = y0;
};

// Downward box fraction of log C on a scale of `decades` below 0.
double downward(double logC, Single decades)
{
    const double v = -logC / static_cast<double>(decades);
    if (std::isnan(v) || v > kFarBelow)
        return kFarBelow;
    return v;
}

// The part of the segment from pH q (fraction w) to pH p (fraction v) that
// lies above the bottom edge of a log C box, in box fractions (pH / 14,
// downward log C); nothing when both ends are below. Only the bottom cuts.
std::optional<Segment> logCSegment(double q, double w, double p, double v)
{
    const double fq = q / 14.0, fp = p / 14.0;
    if (v <= 1 && w <= 1)
        return Segment{fq, w, fp, v};
    if (v > 1 && w > 1)
        return std::nullopt;
    const double m = (w - v) / (fq - fp);
    const double b = v - m * fp;
    const double cross = (1 - b) / m;
    if (v <= 1)
        return Segment{cross, 1, fp, v};
    return Segment{fq, w, cross, 1};
}

// Draws each species of a series in its species colour.
void drawLogSeries(Graphics& g, const SeriesCurves& sc, bool transposed)
{
    for (std::size_t j = 0; j < sc.species.size(); ++j) {
        g.setColor(paletteColor(static_cast<Integer>(j)));
        const Curve& c = sc.species[j];
        for (std::size_t k = 1; k < c.size(); ++k) {
            const auto seg = logCSegment(c[k - 1].x, downward(c[k - 1].y, maxy), c[k].x, downward(c[k].y, maxy));
            if (!seg)
                continue;
            if (transposed)
                turnedLine(g, yh(static_cast<Single>(seg->y1)), xw(static_cast<Single>(1 - seg->x1)),
                           yh(static_cast<Single>(seg->y2)), xw(static_cast<Single>(1 - seg->x2)));
            else
                line(g, xw(static_cast<Single>(seg->x1)), yh(static_cast<Single>(seg->y1)),
                     xw(static_cast<Single>(seg->x2)), yh(static_cast<Single>(seg->y2)));
        }
    }
}

// Thinner pen for the buffer capacity curve, so that it reads as secondary.
void bufferPen(Graphics& g)
{
    if (linethickness >= 2)
        g.setPenSize(static_cast<double>(linethickness - 1) * static_cast<double>(pf));
}

Single largestTotal()
{
    Single t = 0;
    for (Integer s = 1; s <= seriesCount(); ++s)
        t = std::max(t, C(s));
    return t;
}

// Buffer capacity against pH on a distribution or log C diagram, scaled
// from 0 at the bottom to top at the top; parts at or above top are left out.
void drawBufferAgainstpH(Graphics& g, Single top)
{
    const double T = static_cast<double>(top);
    for (Integer s = 1; s <= seriesCount(); ++s) {
        const Curve c = bufferCapacityCurve(s);
        for (std::size_t k = 1; k < c.size(); ++k) {
            if (!(T > c[k].y && T > c[k - 1].y))
                continue;
            bufferPen(g);
            const double span = static_cast<double>(maxx - minx);
            line(g, xw(static_cast<Single>((c[k - 1].x - static_cast<double>(minx)) / span)),
                 yh(static_cast<Single>(1 - c[k - 1].y / T)),
                 xw(static_cast<Single>((c[k].x - static_cast<double>(minx)) / span)),
                 yh(static_cast<Single>(1 - c[k].y / T)));
            g.setPenSize(pen());
        }
    }
    axes4(g, QStringLiteral("Buffer capacity"), heldText(top), 1.0f);
}

void drawDistribution(Graphics& g)
{
    reserveFractionLegendRoom(g, symbol_alpha);
    maxx = 14;
    minx = iscale == 0 ? 0.0f : -1.0f;
    const auto data = distributionCurves(minx);
    const double span = static_cast<double>(maxx - minx);
    for (const SeriesCurves& sc : data) {
        for (std::size_t j = 0; j < sc.species.size(); ++j) {
            g.setColor(paletteColor(static_cast<Integer>(j)));
            const Curve& c = sc.species[j];
            for (std::size_t k = 1; k < c.size(); ++k)
                line(g, xw(static_cast<Single>((c[k - 1].x - static_cast<double>(minx)) / span)),
                     yh(static_cast<Single>(1 - c[k - 1].y)),
                     xw(static_cast<Single>((c[k].x - static_cast<double>(minx)) / span)),
                     yh(static_cast<Single>(1 - c[k].y)));
        }
    }
    axes(g, QStringLiteral("pH"), symbol_alpha, minx, 14, 0, 0, QString());
    if (ibuffercap == 1)
        drawBufferAgainstpH(g, largestTotal());
}

void drawLogConcentration(Graphics& g)
{
    maxx = 14;
    maxy = iscale == 0 ? 9.0f : 5.0f;
    const auto data = logConcentrationCurves();
    const bool water = itype == 6 || itype == 8 || iKw == 1;
    for (const SeriesCurves& sc : data) {
        drawLogSeries(g, sc, false);
        if (!water)
            continue;
        g.setColor(nearBlack());
        // log[H+] = -pH, then log[OH-] = pH - pKw.
        line(g, xw(0), yh(0), xw(maxy / 14), yh(1));
        const double pKw = sc.pKw;
        const double md = static_cast<double>(maxy);
        if (!std::isfinite(pKw))
            continue;
        if (pKw / 14 > 1)
            line(g, xw(static_cast<Single>((pKw - md) / 14)), yh(1), xw(1), yh(static_cast<Single>((pKw - 14) / md)));
        else if ((pKw - md) / 14 > 0)
            line(g, xw(static_cast<Single>((pKw - md) / 14)), yh(1), xw(static_cast<Single>(pKw / 14)), yh(0));
    }
    axes(g, QStringLiteral("pH"), QStringLiteral("Log C"), 0, 14, 0, maxy, QString());
    if (ibuffercap == 1)
        drawBufferAgainstpH(g, C(1));
}

// The concentration labels of the stacked curves, one per curve drawn, in
// one column with the series in order: at the bottom right corner for a
// base titrant (the curves rise), hanging from the top right for an acid;
// wherever else the curves leave them clear when they run there.
void stackedLabels(Graphics& g, const std::vector<TitrationCurve>& curves, double range)
{
    std::vector<PixelLine> lines;
    std::vector<Integer> series;
    for (const TitrationCurve& curve : curves) {
        if (curve.series == 0)
            continue;
        series.push_back(curve.series);
        for (const TitrationChain& chain : curve.chains)
            for (std::size_t k = 1; k < chain.size(); ++k)
                lines.push_back(
                    {xw(static_cast<Single>(chain[k - 1].x / range)), yh(static_cast<Single>(1 - chain[k - 1].pH / 14)),
                     xw(static_cast<Single>(chain[k].x / range)), yh(static_cast<Single>(1 - chain[k].pH / 14))});
    }
    if (series.empty())
        return;
    // Series 1 on top under a base titrant, at the bottom under an acid.
    const bool base = ab(1) == 1;
    if (!base)
        std::reverse(series.begin(), series.end());
    std::vector<QString> texts;
    for (Integer s : series)
        texts.push_back(format(static_cast<double>(C(s)), QStringLiteral("#.00e")) + QStringLiteral(" M   "));
    const double th = g.textHeight();
    const double count = static_cast<double>(texts.size());
    const LabelColumn preferred{xw(1), base ? yh(1) - th * (count - 1 + 0.6) : yh(0) + th * 1.1};
    const LabelColumn column = placeLabelColumn(g, texts, lines, {preferred});
    for (std::size_t i = 0; i < texts.size(); ++i) {
        g.setColor(seriesColor(series[i]));
        const QPointF at = column.at(i, texts.size(), th);
        g.drawText(texts[i], at.x() - g.textWidth(texts[i]), at.y());
    }
}

void drawSplitLogPanel(Graphics& g);

void drawTitration(Graphics& g)
{
    minx = 0;
    miny = 0;
    if (itype == 4) {
        ibord = 4;
        reserveTitrationLegendRoom(g, symbol_alpha);
    }
    if (itype == 10) {
        canvaswidth = static_cast<Integer>(static_cast<double>(w0) * 0.5);
        x0 = static_cast<Single>(canvaswidth);
        canvasheight = h0;
    }
    if (itype == 9)
        stackSeries();
    maxx = titrationRange();
    maxy = 14;
    if (ind == 1 || ind == 2)
        indicator(g);
    g.setTextSize(labelColumnSize());

    const double range = static_cast<double>(maxx);
    const Single top = itype == 9 ? 3.0f : largestTotal();
    const double T = static_cast<double>(top);
    bool bufferDrawn = false;
    auto X = [&](double x) { return xw(static_cast<Single>(x / range)); };
    auto Y = [&](double v) { return yh(static_cast<Single>(1 - v)); };

    std::vector<TitrationCurve> curves(static_cast<std::size_t>(std::max<Integer>(seriesCount(), 0)));
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (C(s) > 0 && B(s) > 0)
            curves[static_cast<std::size_t>(s - 1)] = titrationCurve(s, maxx);
    if (itype == 9)
        stackedLabels(g, curves, range);
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!(C(s) > 0) || !(B(s) > 0))
            continue;
        const QColor curveColour = seriesColor(s);
        g.setColor(curveColour);
        const TitrationCurve& curve = curves[static_cast<std::size_t>(s - 1)];
        const std::size_t species = static_cast<std::size_t>(constantsOf(s)) + 1;
        for (const TitrationChain& chain : curve.chains) {
            for (std::size_t k = 1; k < chain.size(); ++k) {
                const TitrationPoint& a0 = chain[k - 1];
                const TitrationPoint& a1 = chain[k];
                line(g, X(a0.x), Y(a0.pH / 14), X(a1.x), Y(a1.pH / 14));
                if (itype == 4) {
                    for (std::size_t j = 0; j < species; ++j) {
                        g.setColor(paletteColor(static_cast<Integer>(j)));
                        line(g, X(a0.x), Y(a0.fraction[j]), X(a1.x), Y(a1.fraction[j]));
                    }
                    g.setColor(curveColour);
                }
                if (ibuffercap == 1) {
                    bufferDrawn = true;
                    if (T > a0.beta && T > a1.beta) {
                        bufferPen(g);
                        line(g, X(a0.x), Y(a0.beta / T), X(a1.x), Y(a1.beta / T));
                        g.setPenSize(pen());
                    }
                }
            }
        }
    }

    g.setColor(nearBlack());
    g.setTextSize(static_cast<double>(textfontsize));
    if (ibuffercap == 1) {
        const QString topLabel =
            itype == 9 ? QStringLiteral("3.00") : (bufferDrawn ? heldText(top) : QStringLiteral("0"));
        axes4(g, QStringLiteral("Buffer capacity"), topLabel, itype == 4 ? -1.0f : 1.0f);
    }
    axes(g, imL == 1 ? QStringLiteral("mL") : symbol_phi, QStringLiteral("pH"), 0, maxx, 0, 14, symbol_alpha);
    if (itype == 10)
        drawSplitLogPanel(g);
}

// Plot type 10's left half: the log C diagram on its side, pH upwards on
// the titration panel's scale, log C running left to right.
void drawSplitLogPanel(Graphics& g)
{
    const Integer half = static_cast<Integer>(static_cast<double>(w0) * 0.5);
    // The margins' unit, so that this panel's pH scale meets the titration's.
    x0 = static_cast<Single>(-0.75 * marginUnit());
    y0 = static_cast<Single>(0.75 * marginUnit());
    canvaswidth = h0;
    canvasheight = half;
    g.setPenSize(pen() + 0.5);
    maxx = 14;
    maxy = iscale == 0 ? 9.0f : 5.0f;
    for (const SeriesCurves& sc : logConcentrationCurves())
        drawLogSeries(g, sc, true);
    g.setPenSize(pen());
    g.setColor(nearBlack());
    if (iKw == 1) {
        // Water lines for pKw 14, the panel's own pH span.
        turnedLine(g, yh(0), xw(1), yh(1), xw(1 - maxy / 14));
        turnedLine(g, yh(1), xw(1 - (14 - maxy) / 14), yh(0), xw(0));
    }
    canvaswidth = half;
    canvasheight = h0;
    x0 = 0;
    y0 = 0;
    axes(g, QStringLiteral("Log C"), QStringLiteral("pH"), 0, maxy, 0, 14, QString());
    canvaswidth = w0;
    canvasheight = h0;
}

} // namespace

void display(Graphics& g)
{
    trace(QStringLiteral("Module1.display"));
    PlotDrawing drawing;
    DisplayScope scope;
    g.setPenSize(pen());
    g.setTextSize(static_cast<double>(textfontsize));
    maxy = 0;
    minx = 0;
    w0 = canvaswidth;
    h0 = canvasheight;
    davies(seriesCount());
    switch (itype) {
    case 1:
    case 5:
    case 7:
        drawDistribution(g);
        break;
    case 2:
    case 6:
    case 8:
        drawLogConcentration(g);
        break;
    case 3:
    case 4:
    case 9:
    case 10:
        drawTitration(g);
        break;
    default:
        break;
    }
}

} // namespace Module1
