// One sweep over every input and option window, the way a user meets them,
// at every window size and every font size of the settings window: each
// plot or solve command from the menu, each example (at the default and
// the largest font; the first at the others), each plot-style switch at the
// size the window opens at (for the voltammetry every view, orientation
// and species, and a fast scan), and, at the default and the largest font,
// overlays of two, five and ten series wherever the window offers Overlay
// (the Frost diagram's at every font: nitrogen, with manganese, then the
// others); then the main canvas drawn in the platform font, on screen and
// at the PNG/PDF export size. What the user reads must be whole: captions,
// field texts and list cells fit their controls, what a window paints on
// its face stays inside it and clear of its controls.
// On the canvas: texts lie inside it without crossing each other, being
// crossed by a line or lying under a dot, curves stay in a framed box that
// has its title and tick labels, tick labels are in the plot's text size at
// round values, an axis's name stands clear of its tick labels, every
// Frost value is written near its dot and nearer it than any other dot,
// its leader crossing no line, dot or text (the diagram looked at in the
// PNG and the PDF at every saving size), legends hold a row for every species
// of every series drawn (a row that reads only "…" names nothing), within
// the box's height, all in one size, each in the colour of a curve drawn,
// a digit's width from any tick label, and no legend stands on a plot that
// draws no curve.
// VELMO_SWEEP_PICTURES=<folder> keeps a picture of every canvas and window
// seen, to look at as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "app/shell.h"
#include "model/numtext.h"
#include "plot/metalligand.h"
#include "plot/outputcore.h"
#include "plot/plot.h"
#include "plot/redox.h"
#include "tests/support/frostrules.h"
#include "tests/support/measuredrecorder.h"
#include "tests/support/memorypages.h"
#include "tests/support/windowtest.h"
#include "windows/common/fitting.h"
#include "windows/settings/runsettings.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

// A text as the user sees it (see MeasuredRecorder).
using Placed = MeasuredText;

// The plot box frames of a drawing (see framesOf) and its lines.
struct Frames {
    std::vector<QRectF> boxes;
    std::vector<const DrawOp*> lines; // every line drawn
    std::vector<bool> isFrame;        // by line
};

// One drawing of the current plot: what was drawn and the picture.
struct Drawing {
    std::vector<DrawOp> ops;
    std::vector<Placed> texts;
    QImage picture;
    double width = 0, height = 0;
    double textSize = 0;                  // the plot text size of the target
    double textHeight = 0;                // and its line height
    double tick = 0;                      // the length of a tick
    double pixel = 1;                     // a screen pixel, scaled for the target
    bool halfSize = false;                // an export at the saving size "1/2"
    mutable std::optional<Frames> frames; // found once, when first asked
};

void measurePlotText(Drawing& d)
{
    d.textSize = static_cast<double>(std::max<Integer>(textfontsize, 1));
    QFont f;
    f.setPixelSize(static_cast<int>(d.textSize));
    d.textHeight = QFontMetricsF(f).height();
    d.tick = std::floor(5.0 * static_cast<double>(pf));
    d.pixel = std::max(1.0, static_cast<double>(pf));
}

// The main canvas as the screen paints it; painted for real only when the
// picture is kept.
Drawing drawCanvas(forms::Window1* main, bool keepPicture)
{
    screen();
    Drawing d;
    d.width = static_cast<double>(canvaswidth);
    d.height = static_cast<double>(canvasheight);
    measurePlotText(d);
    d.picture =
        keepPicture ? QImage(canvaswidth, canvasheight, QImage::Format_ARGB32) : QImage(1, 1, QImage::Format_ARGB32);
    d.picture.fill(Qt::white);
    QPainter painter(&d.picture);
    MeasuredRecorder rec(painter, d.width, d.height, keepPicture);
    main->Paint(rec);
    d.ops = rec.takeOps();
    d.texts = rec.takeTexts();
    return d;
}

// The plot as a PNG or PDF export draws it (scaled by the saving size),
// with the time stamp under it, measured on a picture or on a PDF page.
Drawing drawExport(Integer savingSize, bool pdf = false)
{
    const Single screenPf = pf;
    const Integer chosen = ipf;
    ipf = savingSize;
    exportGeometry();
    Drawing d;
    d.width = static_cast<double>(canvaswidth);
    d.height = static_cast<double>(canvasheight);
    d.halfSize = savingSize == 0;
    measurePlotText(d);
    // Only measured: the export is checked, not kept.
    MemoryPages pages;
    {
        QPainter painter;
        pages.begin(painter, pdf);
        MeasuredRecorder rec(painter, d.width, d.height, false);
        rec.setTextSize(static_cast<double>(textfontsize));
        drawStamped(rec, timeStampText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))), false);
        d.ops = rec.takeOps();
        d.texts = rec.takeTexts();
    }
    pf = screenPf;
    ipf = chosen;
    screen();
    return d;
}

// Slack for antialiasing and rounding to whole pixels.
constexpr double kSlack = 1.0;

QString where(const Placed& p)
{
    return textInBox(p.text, p.box);
}

// Every text lies wholly inside the canvas.
QStringList textsOutsideCanvas(const Drawing& d)
{
    QStringList faults;
    const QRectF canvas(-kSlack, -kSlack, d.width + 2 * kSlack, d.height + 2 * kSlack);
    for (const Placed& p : d.texts)
        if (!canvas.contains(p.box))
            faults << QStringLiteral("outside the canvas: ") + where(p);
    return faults;
}

// The width of a blank in the platform font at a text size.
double blankWidth(double size)
{
    static std::map<int, double> widths;
    const int pixels = std::max(1, static_cast<int>(std::lround(size)));
    auto [at, added] = widths.try_emplace(pixels, 0.0);
    if (added) {
        QFont f;
        f.setPixelSize(pixels);
        at->second = QFontMetricsF(f).horizontalAdvance(u' ');
    }
    return at->second;
}

// No text crosses another or runs into it on its line. A formula drawn in
// parts is one text (see MeasuredRecorder); boxes are the ink's height,
// and must share more than a fifth of the lower one's. Texts one above the
// other, and a turned text beside any other, keep a pixel clear.
QStringList overlappingTexts(const Drawing& d)
{
    QStringList faults;
    for (const Placed& p : d.texts)
        if (p.runTogether)
            faults << QStringLiteral("texts run together: ") + where(p);
    for (std::size_t a = 0; a < d.texts.size(); ++a)
        for (std::size_t b = a + 1; b < d.texts.size(); ++b) {
            const QRectF &p = d.texts[a].box, &q = d.texts[b].box;
            // The same text drawn again in its place (axes drawn once per
            // series) is one text.
            if (d.texts[a].text == d.texts[b].text && p == q && d.texts[a].color == d.texts[b].color)
                continue;
            // Two texts on one baseline closer than half a blank read as
            // one ("-0.9-0.8"); words a blank apart are words of a line,
            // at any size. A part set a little lower or higher beside
            // another is a subscript made by hand ("ke1"), and only
            // crossing counts.
            const bool oneLine = std::fabs(d.texts[a].baseline - d.texts[b].baseline) < 0.01;
            const double gap =
                oneLine ? std::max(0.5, 0.25 * blankWidth(std::min(d.texts[a].size, d.texts[b].size))) : -2 * kSlack;
            const QRectF common = p.adjusted(-gap, 0, gap, 0).intersected(q.adjusted(-gap, 0, gap, 0));
            const double tall = 0.2 * std::min(p.height(), q.height());
            bool crossing = common.width() > 0 && common.height() > std::max(kSlack, tall);
            if (!oneLine) {
                const double across = std::min(p.right(), q.right()) - std::max(p.left(), q.left());
                const double upDown = std::min(p.bottom(), q.bottom()) - std::max(p.top(), q.top());
                const bool turned = std::isnan(d.texts[a].baseline) || std::isnan(d.texts[b].baseline);
                if (across > 2 * kSlack && upDown > -kSlack)
                    crossing = true;
                if (turned && upDown > 2 * kSlack && across > -kSlack)
                    crossing = true;
            }
            if (crossing)
                faults << QStringLiteral("overlap: ") + where(d.texts[a]) + QStringLiteral(" and ") + where(d.texts[b]);
        }
    return faults;
}

bool horizontal(const DrawOp& l)
{
    return std::fabs(l.y - l.y2) < 0.01;
}
bool vertical(const DrawOp& l)
{
    return std::fabs(l.x - l.x2) < 0.01;
}

// The plot box frames: four lines drawn in a row that close a rectangle
// (the axes draw one per panel; a split plot may draw a panel's curves
// after the next panel's frame).

const Frames& framesOf(const Drawing& d)
{
    if (d.frames)
        return *d.frames;
    Frames& f = d.frames.emplace();
    for (const DrawOp& op : d.ops)
        if (op.kind == DrawOp::Line)
            f.lines.push_back(&op);
    f.isFrame.assign(f.lines.size(), false);
    for (std::size_t i = 0; i + 3 < f.lines.size(); ++i) {
        const DrawOp &a = *f.lines[i], &b = *f.lines[i + 1], &c = *f.lines[i + 2], &e = *f.lines[i + 3];
        if (vertical(a) && horizontal(b) && vertical(c) && horizontal(e) && a.x2 == b.x && b.x2 == c.x && c.y2 == e.y &&
            e.x2 == a.x && a.x != c.x && a.y != a.y2) {
            f.boxes.emplace_back(QPointF(std::min(a.x, c.x), std::min(a.y, a.y2)),
                                 QPointF(std::max(a.x, c.x), std::max(a.y, a.y2)));
            for (std::size_t k = i; k < i + 4; ++k)
                f.isFrame[k] = true;
            i += 3;
        }
    }
    return f;
}

// Every line that is not a frame - curve segment, tick, marker - lies
// inside a frame, and a drawing with such lines has a frame.
QStringList curvesOutsideBox(const Drawing& d)
{
    const Frames& f = framesOf(d);
    QStringList faults;
    const bool curves = std::find(f.isFrame.begin(), f.isFrame.end(), false) != f.isFrame.end();
    if (f.boxes.empty()) {
        if (curves)
            faults << QStringLiteral("lines drawn without a framed plot box");
        return faults;
    }
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        if (f.isFrame[i])
            continue;
        const DrawOp& l = *f.lines[i];
        const double s = kSlack + 0.5 * l.penSize;
        const bool inside = std::any_of(f.boxes.begin(), f.boxes.end(), [&](const QRectF& box) {
            const QRectF room = box.adjusted(-s, -s, s, s);
            return room.contains(QPointF(l.x, l.y)) && room.contains(QPointF(l.x2, l.y2));
        });
        if (!inside)
            faults << QStringLiteral("line (%1, %2)-(%3, %4) outside every plot box")
                          .arg(l.x, 0, 'f', 1)
                          .arg(l.y, 0, 'f', 1)
                          .arg(l.x2, 0, 'f', 1)
                          .arg(l.y2, 0, 'f', 1);
    }
    return faults;
}

// Legend rows name every species of each series a plot draws, in the
// species' colours, whether or not that species' curve reaches the box; a
// series that draws nothing has no rows. So a coloured text stands only on
// a canvas where some coloured curve (a line or painted area) is drawn.
// Axis texts are black or near-black.
QStringList legendsWithoutCurve(const Drawing& d)
{
    const auto plain = [](QRgb c) {
        return c == QColor(Qt::black).rgb() || c == nearBlack().rgb() || c == QColor(Qt::white).rgb();
    };
    const bool anyCurve = std::any_of(d.ops.begin(), d.ops.end(), [&](const DrawOp& op) {
        return (op.kind == DrawOp::Line || op.kind == DrawOp::FillRect || op.kind == DrawOp::FillOval ||
                op.kind == DrawOp::Oval) &&
               !plain(op.color.rgb());
    });
    QStringList faults;
    for (const Placed& p : d.texts)
        if (!plain(p.color.rgb()) && !anyCurve)
            faults << QStringLiteral("legend row without a curve: ") + where(p);
    return faults;
}

// No line runs through a text: a curve across a label, a text on the
// frame, a line over the sign of a number. Texts are looked up in cells of the canvas, since a drawing has
// many thousand lines and few texts.
QStringList textsCrossedByLines(const Drawing& d)
{
    constexpr double kCell = 64;
    const int columns = std::max(1, static_cast<int>(std::ceil(d.width / kCell)) + 1);
    const int rows = std::max(1, static_cast<int>(std::ceil(d.height / kCell)) + 1);
    std::vector<std::vector<std::size_t>> cells(static_cast<std::size_t>(columns * rows));
    auto cellRange = [&](double lo, double hi, int count) {
        const int a = std::clamp(static_cast<int>(std::floor(lo / kCell)), 0, count - 1);
        const int b = std::clamp(static_cast<int>(std::floor(hi / kCell)), 0, count - 1);
        return std::pair{a, b};
    };
    // The ink, less a pixel at each side that antialiasing may touch, and
    // a sign whole (see frostrules::runsThrough).
    std::vector<QRectF> ink;
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        ink.push_back(d.texts[i].box);
        if (ink.back().isEmpty())
            continue;
        const auto [c0, c1] = cellRange(ink.back().left(), ink.back().right(), columns);
        const auto [r0, r1] = cellRange(ink.back().top(), ink.back().bottom(), rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells[static_cast<std::size_t>(r * columns + c)].push_back(i);
    }
    std::vector<bool> crossed(d.texts.size(), false);
    QStringList faults;
    for (const DrawOp* line : framesOf(d).lines) {
        const DrawOp& l = *line;
        if (!std::isfinite(l.x) || !std::isfinite(l.y) || !std::isfinite(l.x2) || !std::isfinite(l.y2))
            continue;
        const auto [c0, c1] = cellRange(std::min(l.x, l.x2), std::max(l.x, l.x2), columns);
        const auto [r0, r1] = cellRange(std::min(l.y, l.y2), std::max(l.y, l.y2), rows);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (std::size_t i : cells[static_cast<std::size_t>(r * columns + c)]) {
                    if (crossed[i])
                        continue;
                    if (frostrules::runsThrough(l, d.texts[i])) {
                        crossed[i] = true;
                        faults << QStringLiteral("line (%1, %2)-(%3, %4) through ")
                                          .arg(l.x, 0, 'f', 1)
                                          .arg(l.y, 0, 'f', 1)
                                          .arg(l.x2, 0, 'f', 1)
                                          .arg(l.y2, 0, 'f', 1) +
                                      where(d.texts[i]);
                    }
                }
    }
    return faults;
}

bool isNumber(const QString& text, double* value = nullptr)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    if (!number.match(text).hasMatch())
        return false;
    if (value != nullptr)
        *value = text.toDouble();
    return true;
}

// The tick labels of the axes at the left of a box and under it: numbers
// standing close outside that edge, in order along it.
struct AxisLabels {
    std::vector<const Placed*> left, bottom;
};

AxisLabels axisLabels(const Drawing& d, const QRectF& box)
{
    AxisLabels a;
    const double th = d.textHeight;
    for (const Placed& p : d.texts) {
        if (!std::isfinite(p.baseline) || !isNumber(p.text))
            continue;
        const QPointF c = p.box.center();
        if (p.box.right() <= box.left() + kSlack && p.box.right() >= box.left() - 1.5 * th && c.y() >= box.top() - th &&
            c.y() <= box.bottom() + th)
            a.left.push_back(&p);
        else if (p.box.top() >= box.bottom() - kSlack && p.box.top() <= box.bottom() + 1.5 * th &&
                 c.x() >= box.left() - th && c.x() <= box.right() + th)
            a.bottom.push_back(&p);
    }
    std::sort(a.left.begin(), a.left.end(),
              [](const Placed* p, const Placed* q) { return p->box.top() < q->box.top(); });
    std::sort(a.bottom.begin(), a.bottom.end(),
              [](const Placed* p, const Placed* q) { return p->box.left() < q->box.left(); });
    // A scale drawn again in its place (axes drawn once per series) is one.
    auto same = [](const Placed* p, const Placed* q) { return p->text == q->text && p->box == q->box; };
    for (std::vector<const Placed*>* axis : {&a.left, &a.bottom})
        axis->erase(std::unique(axis->begin(), axis->end(), same), axis->end());
    return a;
}

// A step said in at most two figures (0.25, 0.3, 1.5, 20), not a part of a
// range that needs more (0.0725, 0.1275).
bool roundStep(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return false;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9)) * 10.0;
    return std::fabs(mantissa - std::nearbyint(mantissa)) < 1e-3;
}

// Tick labels are drawn in the plot's text size, never smaller, and name
// round values: evenly spaced by a step of at most two figures.
QStringList tickLabelFaults(const Drawing& d)
{
    QStringList faults;
    for (const QRectF& box : framesOf(d).boxes) {
        const AxisLabels a = axisLabels(d, box);
        for (const std::vector<const Placed*>* axis : {&a.left, &a.bottom}) {
            const QString side = axis == &a.left ? QStringLiteral("left") : QStringLiteral("bottom");
            for (const Placed* p : *axis)
                if (p->size < d.textSize - 0.5)
                    faults << QStringLiteral("%1 tick label in size %2, the plot text is %3: ")
                                      .arg(side)
                                      .arg(p->size)
                                      .arg(d.textSize) +
                                  where(*p);
            if (axis->size() < 2)
                continue;
            std::vector<double> v;
            QStringList shown;
            for (const Placed* p : *axis) {
                double x = 0;
                isNumber(p->text, &x);
                v.push_back(x);
                shown << p->text;
            }
            const double step = std::fabs(v[1] - v[0]);
            bool round = roundStep(step);
            for (std::size_t i = 1; round && i < v.size(); ++i)
                round = std::fabs(std::fabs(v[i] - v[i - 1]) - step) <= 1e-3 * step;
            if (!round)
                faults << QStringLiteral("%1 tick labels not at round values: %2").arg(side, shown.join(u' '));
        }
    }
    return faults;
}

bool inkColoured(const Placed& p)
{
    const QRgb c = p.color.rgb();
    return c != QColor(Qt::black).rgb() && c != nearBlack().rgb();
}

// Legend rows beside a box stay within its height: a row below the box
// stands by the axis texts, or off the canvas.
QStringList legendRowsBesideBox(const Drawing& d)
{
    const Frames& f = framesOf(d);
    QStringList faults;
    for (const Placed& p : d.texts) {
        if (!inkColoured(p))
            continue;
        const QRectF* beside = nullptr;
        double nearest = 0;
        for (const QRectF& box : f.boxes) {
            if (p.box.intersects(box))
                continue;
            const double gap = p.box.left() >= box.right() ? p.box.left() - box.right() : box.left() - p.box.right();
            if (gap < 0)
                continue; // above or under the box: not a margin legend
            if (beside == nullptr || gap < nearest) {
                beside = &box;
                nearest = gap;
            }
        }
        if (beside == nullptr)
            continue;
        const double s = kSlack + 0.25 * d.textHeight;
        if (p.box.top() < beside->top() - s || p.box.bottom() > beside->bottom() + s)
            faults << QStringLiteral("legend row beyond the box's height: ") + where(p);
    }
    return faults;
}

// The margin legends of a drawing: coloured texts beside a box (not in it,
// not turned), by the box and the side they stand at.
std::map<std::pair<std::size_t, bool>, std::vector<const Placed*>> marginLegends(const Drawing& d)
{
    const Frames& f = framesOf(d);
    std::map<std::pair<std::size_t, bool>, std::vector<const Placed*>> legends;
    for (const Placed& p : d.texts) {
        if (!inkColoured(p) || !std::isfinite(p.baseline))
            continue;
        std::optional<std::pair<std::size_t, bool>> beside;
        double nearest = 0;
        for (std::size_t b = 0; b < f.boxes.size(); ++b) {
            const QRectF& box = f.boxes[b];
            if (p.box.intersects(box))
                continue;
            const bool right = p.box.left() >= box.right();
            const double gap = right ? p.box.left() - box.right() : box.left() - p.box.right();
            if (gap < 0)
                continue;
            if (!beside || gap < nearest) {
                beside = std::pair{b, right};
                nearest = gap;
            }
        }
        if (beside)
            legends[*beside].push_back(&p);
    }
    return legends;
}

// The rows of one legend share one size, never less than four fifths of
// the plot text: no row is shrunk alone to fit.
QStringList legendRowsShrunk(const Drawing& d)
{
    QStringList faults;
    for (const auto& [where_, rows] : marginLegends(d)) {
        for (const Placed* p : rows) {
            if (std::fabs(p->size - rows.front()->size) > 0.01)
                faults
                    << QStringLiteral("legend row in size %1 among rows in %2: ").arg(p->size).arg(rows.front()->size) +
                           where(*p);
            if (p->size < std::ceil(0.8 * d.textSize - 1e-9) - 0.01)
                faults << QStringLiteral("legend row in size %1, the plot text is %2: ").arg(p->size).arg(d.textSize) +
                              where(*p);
        }
    }
    return faults;
}

// The width of a digit in the platform font at a text size.
double digitWidth(double size)
{
    QFont f;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    return QFontMetricsF(f).horizontalAdvance(u'0');
}

// A legend text stands at least a digit's width from every tick label on
// its line: closer, the two read as one ("0.9UO2+2").
QStringList textsTouchingScales(const Drawing& d)
{
    QStringList faults;
    for (const Placed& p : d.texts) {
        if (!inkColoured(p) || !std::isfinite(p.baseline))
            continue;
        for (const Placed& q : d.texts) {
            if (inkColoured(q) || !std::isfinite(q.baseline) || !isNumber(q.text))
                continue;
            const bool sameLine = p.box.top() < q.box.bottom() && q.box.top() < p.box.bottom();
            if (!sameLine)
                continue;
            const double gap = std::max(p.box.left() - q.box.right(), q.box.left() - p.box.right());
            // Ink stands inside its advance: a digit's advance apart leaves
            // at least that between the inks, less a pixel of rounding.
            if (gap < digitWidth(q.size) - kSlack)
                faults << QStringLiteral("legend text %1 px from a tick label: ").arg(gap, 0, 'f', 1) + where(p) +
                              QStringLiteral(" and ") + where(q);
        }
    }
    return faults;
}

// A name as the legend draws it: formula formatting marks dropped, its
// first word (the recorder joins the parts of one word).
QString drawnName(const QString& typed)
{
    QString t = platform::elideLongText(typed).trimmed();
    if (t.startsWith(u':'))
        t = t.mid(1).trimmed();
    t = t.section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (t.startsWith(u'\\'))
        t = t.mid(1);
    return t;
}

// The rows a plot's legends hold, as drawn (formula marks dropped): the
// species legend of the master-ion, redox, Frost and Pourbaix plots, a row
// for every species of every series drawn; the fraction legend of the
// acid-base and metal-ligand distributions, alone or beside a titration,
// the fraction symbol and each species' number up to the most species a
// series draws (the species of all series share their colours).
std::vector<QString> wantedLegendRows()
{
    std::vector<QString> wanted;
    auto range = [&](Integer last, Integer series) {
        for (Integer s = 1; s <= series; ++s)
            for (Integer k = 0; k <= (last < 0 ? std::clamp<Integer>(nK(s), 0, 10) : last); ++k)
                if (const QString name = drawnName(speciesname(k, s)); !name.isEmpty())
                    wanted.push_back(name);
    };
    auto fractions = [&](const QString& symbol, const std::function<bool(Integer)>& drawn) {
        Integer most = -1;
        for (Integer s = 1; s <= seriesCount(); ++s)
            if (drawn(s))
                most = std::max(most, constantsOf(s));
        for (Integer j = 0; j <= most; ++j)
            wanted.push_back(symbol + QString::number(j));
    };
    const auto every = [](Integer) { return true; };
    // Redox titrations have a legend only beside the distribution (34).
    if ((itype >= 21 && itype <= 32 && itype != 23 && itype != 24) || itype == 37 || itype == 38)
        range(-1, seriesCount());
    else if (itype == 34)
        range(10, seriesCount());
    else if (itype == 35)
        range(8, seriesCount());
    else if (itype == 39)
        range(-1, 1);
    else if (itype == 1 || itype == 5 || itype == 7)
        fractions(symbol_alpha, every);
    else if (itype == 11 || itype == 15 || itype == 17)
        fractions(symbol_delta, every);
    else if (itype == 4)
        fractions(symbol_alpha, [](Integer s) { return C(s) > 0 && B(s) > 0; });
    else if (itype == 14)
        fractions(symbol_delta, metalTitratable);
    return wanted;
}

// The legends hold every row they must (see wantedLegendRows): the few
// series a user overlays leave no row out ("+3 more"). A series overlaid
// again names the curves of the first in their colours, and its rows may
// stand once. A name cut short ("Fe(O…") stands for the row it begins; a
// row that reads only "…" names nothing and is missing.
QStringList legendRowsMissing(const Drawing& d)
{
    std::map<QString, int> wanted, shown;
    for (const QString& name : wantedLegendRows())
        wanted[name] = 1;
    if (wanted.empty())
        return {};
    QStringList cut;
    for (const Placed& p : d.texts) {
        static const QRegularExpression count(QStringLiteral("^\\+\\d+ more$"));
        if (count.match(p.text).hasMatch())
            return {QStringLiteral("legend leaves rows out: ") + where(p)};
        if (const qsizetype at = p.text.indexOf(QChar(0x2026)); at >= 0) {
            if (const QString kept = p.text.left(at).remove(u' '); !kept.isEmpty())
                cut << kept;
            continue;
        }
        ++shown[QString(p.text).remove(u' ')];
    }
    for (const QString& kept : cut)
        for (auto& [name, n] : wanted)
            if (shown[name] < n && name.startsWith(kept)) {
                ++shown[name];
                break;
            }
    QStringList faults;
    for (const auto& [name, count] : wanted)
        if (shown[name] < count)
            faults << QStringLiteral("legend leaves out \"%1\"").arg(name);
    return faults;
}

// Each legend row is drawn in the colour of what it names: some curve,
// dot or field of that colour is drawn in a plot box. A solid ("(s)") has
// no share of a solution and may have no curve of its own.
QStringList legendColoursWithoutCurve(const Drawing& d)
{
    // A log C plot keeps the row of a species that stays below the lowest
    // decade shown, and draws no line for it.
    const bool logPlot = itype == 2 || itype == 6 || itype == 8 || itype == 12 || itype == 16 || itype == 18 ||
                         itype == 22 || itype == 26 || itype == 28 || itype == 32 || itype == 38;
    if (logPlot)
        return {};
    const Frames& f = framesOf(d);
    std::set<QRgb> drawn;
    auto inBox = [&](const QPointF& a) {
        return std::any_of(f.boxes.begin(), f.boxes.end(),
                           [&](const QRectF& b) { return b.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(a); });
    };
    for (const DrawOp& op : d.ops) {
        if (op.kind == DrawOp::Line) {
            if (inBox(QPointF(op.x, op.y)) && inBox(QPointF(op.x2, op.y2)))
                drawn.insert(op.color.rgb());
        } else if (op.kind == DrawOp::FillOval || op.kind == DrawOp::Oval || op.kind == DrawOp::FillRect) {
            if (inBox(QPointF(op.x + 0.5 * op.x2, op.y + 0.5 * op.y2)))
                drawn.insert(op.color.rgb());
        }
    }
    QStringList faults;
    for (const auto& [side, rows] : marginLegends(d))
        for (const Placed* p : rows)
            if (drawn.count(p->color.rgb()) == 0 && !p->text.contains(QStringLiteral("(s)")))
                faults << QStringLiteral("legend row in a colour that no curve has: ") + where(*p);
    return faults;
}

// The name of a vertical axis stands clear of its tick labels: a blank at
// least from any label on its line ("nE°" and "2.5" must not read "nE°2.5").
// The name is a text in the margin left of the box, not a number and not
// a legend row.
QStringList axisNamesTouchingLabels(const Drawing& d)
{
    const Frames& f = framesOf(d);
    QStringList faults;
    for (const QRectF& box : f.boxes) {
        // The margin runs from the nearest box to the left (a split plot's
        // other panel), or the canvas's edge.
        double margin = 0;
        for (const QRectF& other : f.boxes)
            if (other.right() <= box.left())
                margin = std::max(margin, other.right());
        const std::vector<const Placed*> labels = axisLabels(d, box).left;
        for (const Placed& name : d.texts) {
            if (!std::isfinite(name.baseline) || isNumber(name.text) || inkColoured(name) ||
                name.box.right() > box.left() + kSlack || name.box.left() < margin || name.box.bottom() < box.top() ||
                name.box.top() > box.bottom())
                continue;
            for (const Placed* label : labels) {
                const bool sameLine = name.box.top() < label->box.bottom() && label->box.top() < name.box.bottom();
                const double gap = label->box.left() - name.box.right();
                if (sameLine && gap < blankWidth(std::min(name.size, label->size)) - kSlack)
                    faults << QStringLiteral("axis name %1 px from a tick label: ").arg(gap, 0, 'f', 1) + where(name) +
                                  QStringLiteral(" and ") + where(*label);
            }
        }
    }
    return faults;
}

// No text lies under a dot (a Frost point): a dot on a label hides it.
QStringList textsUnderDots(const Drawing& d)
{
    QStringList faults;
    for (const DrawOp& op : d.ops) {
        if (op.kind != DrawOp::FillOval)
            continue;
        const QRectF dot(op.x, op.y, op.x2, op.y2);
        for (const Placed& p : d.texts) {
            const QRectF common = dot.intersected(p.box.adjusted(kSlack, kSlack, -kSlack, -kSlack));
            if (common.width() > 0 && common.height() > 0)
                faults << QStringLiteral("a dot at (%1, %2) on ")
                                  .arg(op.x + 0.5 * op.x2, 0, 'f', 1)
                                  .arg(op.y + 0.5 * op.y2, 0, 'f', 1) +
                              where(p);
        }
    }
    return faults;
}

// Where a Frost diagram's points fall on the drawn box, with the values
// written for them; none on another plot.
struct FrostValue {
    QPointF at;
    QString value;
    Integer series;
};

std::vector<FrostValue> frostValues(const Drawing& d)
{
    const Frames& f = framesOf(d);
    if (itype != 35 || f.boxes.empty() || !(maxx > minx) || !(maxy > miny))
        return {};
    const QRectF& box = f.boxes.front();
    std::vector<FrostValue> values;
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (ladderEmpty(s))
            continue;
        for (const FrostPoint& pt : frostPoints(s))
            values.push_back({QPointF(box.left() + (pt.x - minx) / (maxx - minx) * box.width(),
                                      box.top() + (1 - (pt.y - miny) / (maxy - miny)) * box.height()),
                              format(pt.y, QStringLiteral("+##.000")), s});
    }
    return values;
}

// Every value of a Frost diagram is written near its dot, within five text
// heights of it (further out than its neighbours' places, a short leader
// line may join them); points of several series at one place with one
// value need it once.
QStringList frostValuesMissing(const Drawing& d)
{
    QStringList faults;
    for (const FrostValue& v : frostValues(d)) {
        const bool written = std::any_of(d.texts.begin(), d.texts.end(), [&](const Placed& p) {
            if (p.text != v.value)
                return false;
            const double dx = std::max({p.box.left() - v.at.x(), v.at.x() - p.box.right(), 0.0});
            const double dy = std::max({p.box.top() - v.at.y(), v.at.y() - p.box.bottom(), 0.0});
            return std::hypot(dx, dy) <= 5 * d.textHeight;
        });
        if (!written)
            faults << QStringLiteral("Frost value %1 of series %2 not written near its dot at (%3, %4)")
                          .arg(v.value)
                          .arg(v.series)
                          .arg(v.at.x(), 0, 'f', 1)
                          .arg(v.at.y(), 0, 'f', 1);
    }
    return faults;
}

// No two texts touch: at least a pixel of white lies between their boxes,
// across or up and down ("0.0" at the left of a corner and "0" under it).
// A text drawn again in its place (axes drawn once per series) is one.
QStringList touchingTexts(const Drawing& d)
{
    QStringList faults;
    for (std::size_t a = 0; a < d.texts.size(); ++a)
        for (std::size_t b = a + 1; b < d.texts.size(); ++b) {
            const Placed &p = d.texts[a], &q = d.texts[b];
            if (p.text == q.text && p.box == q.box && p.color == q.color)
                continue;
            const double across = std::max(p.box.left() - q.box.right(), q.box.left() - p.box.right());
            const double upDown = std::max(p.box.top() - q.box.bottom(), q.box.top() - p.box.bottom());
            if (across < kSlack && upDown < kSlack)
                faults << QStringLiteral("texts touch: ") + where(p) + QStringLiteral(" and ") + where(q);
        }
    return faults;
}

// The ticks along one side of a box: short level lines from that side
// into the box, by their height.
std::vector<double> sideTicks(const Drawing& d, const QRectF& box, bool right)
{
    std::vector<double> ticks;
    const double side = right ? box.right() : box.left();
    for (const DrawOp* l : framesOf(d).lines) {
        if (!horizontal(*l) || l->y < box.top() - kSlack || l->y > box.bottom() + kSlack)
            continue;
        const double from = right ? std::max(l->x, l->x2) : std::min(l->x, l->x2);
        const double to = right ? std::min(l->x, l->x2) : std::max(l->x, l->x2);
        if (std::fabs(from - side) < 0.01 && std::fabs(to - from) > 0 && std::fabs(to - from) <= d.tick + kSlack)
            ticks.push_back(l->y);
    }
    return ticks;
}

// The labels of a scale at the right of a box: numbers in the plot's text
// size just outside its right side.
std::vector<const Placed*> rightLabels(const Drawing& d, const QRectF& box)
{
    std::vector<const Placed*> labels;
    const double th = d.textHeight;
    for (const Placed& p : d.texts) {
        const double y = p.box.center().y();
        if (std::isfinite(p.baseline) && isNumber(p.text) && std::fabs(p.size - d.textSize) < 0.5 &&
            p.box.left() >= box.right() - kSlack && p.box.left() <= box.right() + 1.5 * th && y >= box.top() - th &&
            y <= box.bottom() + th)
            labels.push_back(&p);
    }
    return labels;
}

// Every label of a vertical scale stands at its value: its figures centred
// on a tick of its side within a pixel (the lowest as well, which must
// not sit higher to make room under the corner), and the ticks the labels
// name lie where their values fall on the scale that the first and the
// last named tick give. An export scales the screen's pixel: round figures
// reach a little over and under the others there.
QStringList valueLabelsOffTheirTicks(const Drawing& d)
{
    const double within = kSlack * d.pixel;
    QStringList faults;
    for (const QRectF& box : framesOf(d).boxes)
        for (const bool right : {false, true}) {
            const std::vector<const Placed*> labels = right ? rightLabels(d, box) : axisLabels(d, box).left;
            const std::vector<double> ticks = sideTicks(d, box, right);
            if (labels.empty() || ticks.empty())
                continue;
            std::vector<std::pair<double, double>> named; // value, tick
            for (const Placed* p : labels) {
                const double centre = p->box.center().y();
                const double tick = *std::min_element(ticks.begin(), ticks.end(), [&](double a, double b) {
                    return std::fabs(a - centre) < std::fabs(b - centre);
                });
                if (std::fabs(centre - tick) > within)
                    faults << QStringLiteral("value label %1 px from its tick at %2: ")
                                      .arg(centre - tick, 0, 'f', 1)
                                      .arg(tick, 0, 'f', 1) +
                                  where(*p);
                double v = 0;
                isNumber(p->text, &v);
                named.emplace_back(v, tick);
            }
            std::sort(named.begin(), named.end());
            named.erase(std::unique(named.begin(), named.end()), named.end());
            if (named.size() < 3 || !(named.back().first > named.front().first))
                continue;
            const auto& [v0, y0] = named.front();
            const auto& [v1, y1] = named.back();
            for (const auto& [v, y] : named)
                if (const double at = y0 + (v - v0) / (v1 - v0) * (y1 - y0); std::fabs(y - at) > kSlack)
                    faults << QStringLiteral("value %1 labels the tick at %2, its value lies at %3")
                                  .arg(v)
                                  .arg(y, 0, 'f', 1)
                                  .arg(at, 0, 'f', 1);
        }
    return faults;
}

// The oxidation states under a Frost diagram: two labels at least,
// however short the range (a ladder written over five atoms spans a fifth
// of a state), each centred on its value's place.
QStringList frostStatesOffTheirValues(const Drawing& d)
{
    const Frames& f = framesOf(d);
    if (itype != 35 || f.boxes.empty() || !(maxx > minx))
        return {};
    const QRectF& box = f.boxes.front();
    const std::vector<const Placed*> labels = axisLabels(d, box).bottom;
    QStringList faults;
    if (labels.size() < 2)
        faults << QStringLiteral("%1 oxidation state labels from %2 to %3").arg(labels.size()).arg(minx).arg(maxx);
    for (const Placed* p : labels) {
        double v = 0;
        isNumber(p->text, &v);
        const double at = box.left() + (v - minx) / (maxx - minx) * box.width();
        if (std::fabs(p->box.center().x() - at) > kSlack)
            faults << QStringLiteral("oxidation state %1 centred at x %2, its value at %3")
                          .arg(p->text)
                          .arg(p->box.center().x(), 0, 'f', 1)
                          .arg(at, 0, 'f', 1);
    }
    return faults;
}

// A Frost value stands nearer its own dot than any other dot (but those
// that overlap it), and a leader crosses no line, passes no other dot and
// no text. `full`: a box too full to hold every value so; there a value
// may stand nearer another dot, as the program writes a value rather than
// leave it out, but then a leader from its own dot (crossing nothing)
// says whose it is.
QStringList frostValuesAstray(const Drawing& d, bool full)
{
    const std::vector<FrostValue> values = frostValues(d);
    if (values.empty())
        return {};
    const std::vector<frostrules::DrawnDot> drawn = frostrules::drawnDots(d.ops);
    std::vector<frostrules::ValuedDot> dots;
    for (const FrostValue& v : values)
        for (const frostrules::DrawnDot& dot : drawn)
            if (std::hypot(dot.centre.x() - v.at.x(), dot.centre.y() - v.at.y()) < kSlack) {
                dots.push_back({dot.centre, v.value, dot.size});
                break;
            }
    return (full ? frostrules::valuesBesideOtherDotsWithoutLeader(dots, d.texts, d.ops)
                 : frostrules::valuesBesideOtherDots(dots, d.texts)) +
           frostrules::leaderFaults(d.ops, d.texts);
}

// A plot has its title (where its slot holds one) above the box and tick
// labels under it; the box is the frame, or without one what the lines
// span.
QStringList titleAndTicksMissing(const Drawing& d)
{
    const Frames& f = framesOf(d);
    // Only a box with curves in it: a frame with ticks alone is a plot not
    // yet filled (no range to label).
    std::vector<const DrawOp*> curves;
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        const DrawOp& l = *f.lines[i];
        const bool tick = (horizontal(l) || vertical(l)) && std::hypot(l.x2 - l.x, l.y2 - l.y) <= d.tick + kSlack;
        if (!f.isFrame[i] && !tick)
            curves.push_back(&l);
    }
    std::vector<QRectF> boxes;
    for (const QRectF& b : f.boxes) {
        const QRectF room = b.adjusted(-kSlack, -kSlack, kSlack, kSlack);
        if (std::any_of(curves.begin(), curves.end(), [&](const DrawOp* l) {
                return room.contains(QPointF(l->x, l->y)) && room.contains(QPointF(l->x2, l->y2));
            }))
            boxes.push_back(b);
    }
    if (f.boxes.empty() && !curves.empty()) {
        QRectF span;
        for (const DrawOp* l : f.lines)
            span = span.united(QRectF(QPointF(std::min(l->x, l->x2), std::min(l->y, l->y2)),
                                      QPointF(std::max(l->x, l->x2) + 0.01, std::max(l->y, l->y2) + 0.01)));
        boxes.push_back(span);
    }
    if (boxes.empty())
        return {};
    QStringList faults;
    const Integer slot = titleSlot(itype);
    if (slot >= 0 && !mytitle(slot).trimmed().isEmpty()) {
        const bool titled = std::any_of(d.texts.begin(), d.texts.end(), [&](const Placed& p) {
            return std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                return p.box.bottom() <= b.top() + kSlack && std::fabs(p.box.right() - b.right()) < 2 * d.textHeight;
            });
        });
        if (!titled)
            faults << QStringLiteral("no title over the plot");
    }
    // The voltammetry's offset profiles, each species from its own
    // electrode, share no distance scale.
    const bool ownDistances = itype == 36 && icyclic == 2 && (icxbutton > 2 || icxbutton < 0);
    for (const QRectF& b : boxes)
        if (!ownDistances && axisLabels(d, b).bottom.size() < 2)
            faults << QStringLiteral("no tick labels under the plot box at (%1, %2)")
                          .arg(b.left(), 0, 'f', 1)
                          .arg(b.bottom(), 0, 'f', 1);
    return faults;
}

// Every shown caption and field text of the open windows is whole, and
// every shown cell of a list fits its column.
QStringList cutControls()
{
    QStringList faults;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<SatelliteWindow*>(top);
        if (w == nullptr || !w->isVisible())
            continue;
        w->refresh();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                continue;
            const QString name = w->windowTitle() + QStringLiteral(" / ") + c->objectName();
            if (!textFits(c)) {
                QString text;
                if (auto* field = qobject_cast<QLineEdit*>(c))
                    text = field->text();
                else if (auto* label = qobject_cast<QLabel*>(c))
                    text = label->text();
                else if (auto* button = qobject_cast<QAbstractButton*>(c))
                    text = button->text();
                faults << QStringLiteral("cut: ") + name + QStringLiteral(" \"%1\"").arg(text);
            }
            if (auto* table = qobject_cast<QTableView*>(c)) {
                const QFontMetrics fm(table->font());
                const int rows = std::min(table->model()->rowCount(), 60);
                for (int r = 0; r < rows; ++r)
                    for (int k = 0; k < table->model()->columnCount(); ++k) {
                        const QString text = table->model()->index(r, k).data().toString();
                        // The view keeps a few pixels of margin in a cell.
                        if (fm.horizontalAdvance(text) > table->columnWidth(k) - 6)
                            faults << QStringLiteral("cell cut: ") + name + QStringLiteral(" \"%1\"").arg(text);
                    }
            }
        }
    }
    return faults;
}

// What a window paints on its face (row names, signs, the example's name)
// lies inside the window and clear of its shown controls' texts.
QStringList cutFaces()
{
    QStringList faults;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = qobject_cast<SatelliteWindow*>(top);
        if (w == nullptr || !w->isVisible())
            continue;
        QImage face(w->size(), QImage::Format_ARGB32);
        QPainter painter(&face);
        MeasuredRecorder rec(painter, w->width(), w->height());
        rec.setTextSize(SatelliteWindow::kTextSize);
        w->drawFace(rec);
        Drawing d;
        d.width = w->width();
        d.height = w->height();
        d.texts = rec.takeTexts();
        const QString where = w->windowTitle() + QStringLiteral(" face: ");
        for (const QString& f : textsOutsideCanvas(d) + overlappingTexts(d))
            faults << where + f;
        // The text a shown control draws: a field's or button's whole
        // rectangle, a label's text from its left end.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                continue;
            QRectF area;
            // A painted name that runs up to a label's text reads as one
            // word with it ("H2O" and "+": a cation "H2O+").
            double gap = -2 * kSlack;
            if (qobject_cast<QLineEdit*>(c) != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr) {
                area = QRectF(c->mapTo(w, QPoint(0, 0)), c->size());
            } else if (auto* label = qobject_cast<QLabel*>(c); label != nullptr && !label->text().isEmpty() &&
                                                               label->alignment().testFlag(Qt::AlignLeft) &&
                                                               !label->wordWrap()) {
                const QFontMetrics fm(label->font());
                const QRect room = label->contentsRect();
                area = QRectF(label->mapTo(w, room.topLeft()),
                              QSizeF(std::min(fm.horizontalAdvance(label->text()), room.width()), room.height()));
                // Only the ink of the line, not the label's spare height.
                area.setTop(area.center().y() - 0.5 * fm.ascent());
                area.setBottom(area.center().y() + 0.5 * fm.ascent());
                gap = 1.5;
            } else {
                continue;
            }
            for (const Placed& p : d.texts) {
                const QRectF common = p.box.adjusted(-gap, 0, gap, 0).intersected(area);
                if (common.width() > 0 && common.height() > 0.3 * p.box.height())
                    faults << where + QStringLiteral("\"%1\" under %2").arg(p.text, c->objectName());
            }
        }
    }
    return faults;
}

// A user's round of a window: the command, then each example, then each
// plot-style switch; `switches` are object names of buttons in the window
// that the command opened, clicked in order, or "field=text": the text
// typed into that field and Return pressed (Apply).
struct Case {
    const char* command;
    std::vector<const char*> switches;
    // Those of the later examples and of five overlay series, where not
    // all of them.
    std::vector<const char*> laterSwitches = switches;
    std::vector<const char*> overlaySwitches = switches;
    // The examples of the overlaid series in turn (1 the first button);
    // none: each button in turn from the first.
    std::vector<int> overlayOrder = {};
    // Those used on the first example at every size and font.
    std::vector<const char*> everySize = {};
    // Those used with a long title at every size and font, and those that
    // take the plot back to its style before.
    std::vector<const char*> titleSwitches = {};
    std::vector<const char*> titleSwitchesBack = {};
};

// A title of 149 characters (see Sweep::longTitle).
constexpr const char* kLongTitle = "Distribution of every species while 0.1 M iron(II) sulfate in 1 M sulfuric acid is "
                                   "titrated with 0.02 M potassium permanganate solution at 25 degrees";

// The voltammetry's views: V(t); C(x) with each species, in both
// orientations, and at a fast scan; back to i(V) in both orientations.
// The first example is seen in all of them, the others in each view.
#define CV_VIEWS                                                                                                       \
    "PushButton7", "RadioButton2(1)", "RadioButton2(2)", "RadioButton3(0)", "RadioButton3(1)", "RadioButton3(2)",      \
        "RadioButton3(3)", "CheckBoxIUPAC", "RadioButton3(0)", "RadioButton3(1)", "RadioButton3(2)",                   \
        "RadioButton3(3)", "EditField12=4", "RadioButton3(0)", "RadioButton2(1)", "RadioButton2(0)", "CheckBoxIUPAC"

// Each view of the voltammetry, the offset profiles among them.
#define CV_MAIN_VIEWS "RadioButton2(1)", "RadioButton2(2)", "RadioButton3(3)", "RadioButton2(0)"

// A solving window's two plot styles, each seen with a long title too.
#define SOLVE_STYLES(name)                                                                                             \
    {                                                                                                                  \
        .command = name, .switches = {"RadioButton1(1)", "RadioButton1(0)"}, .titleSwitches = {"RadioButton1(1)"},     \
        .titleSwitchesBack = {                                                                                         \
            "RadioButton1(0)"                                                                                          \
        }                                                                                                              \
    }

// clang-format off
const Case kCases[] = {
    {"LogConcKa", {}}, {"DistributionKa", {}}, {"TitrateAcid", {}}, {"TitrateDistributionAcid", {}},
    {"TitrateLogCONCacid", {}}, {"StackedTitrationpH", {}},
    SOLVE_STYLES("SolveAlpha"), {"SolveHydrogen", {}},
    {"LogConcKf", {}}, {"DistributionKf", {}}, {"TitrateKf", {}}, {"TitrateDistributionLigand", {}},
    {"StackedTitrateKf", {}}, {"SolveDelta", {}}, {"SolveLigand", {}},
    {"LogConc", {}}, {"Distribution", {}}, {"TitrateKs", {}}, {"StackedTitrateKs", {}},
    SOLVE_STYLES("SolveSpecies"), SOLVE_STYLES("SolveMaster"),
    {"LogConcE", {}}, {"DistributionE", {}}, {"TitrateE", {}}, {"TitrateDistributionVolts", {}},
    {"StackedTitrateE", {}},
    // Frost: nitrogen, with manganese (their lines cross and their values
    // crowd), then the others; the iron ladder's first row written over 5
    // to 100 atoms spans a fraction of a state.
    {"Frost", {}, {}, {}, {4, 3, 1, 2, 5},
     {"EditField10(1)=5", "EditField10(1)=10", "EditField10(1)=30", "EditField10(1)=100"}},
    SOLVE_STYLES("SolveRho"),
    {"Pourbaix", {}},
    {"CyclicVoltammetry", {CV_VIEWS}, {CV_MAIN_VIEWS}, {CV_MAIN_VIEWS}, {}, {},
     {CV_MAIN_VIEWS, "CheckBoxIUPAC", "RadioButton2(1)", "RadioButton2(2)", "RadioButton3(0)", "RadioButton2(0)"},
     {"CheckBoxIUPAC"}},
    {"OptionDavies", {}}, {"OptionBaseSaturation", {}},
};
// clang-format on

// The font sizes of the settings window, by its buttons "-2" to "+2".
constexpr int kFontButtons = 5;
constexpr int kDefaultFont = 2;
constexpr int kLargestFont = kFontButtons - 1;
// Overlays drawn and looked at: a pair, five and ten series.
constexpr int kOverlaySeries[] = {2, 5, 10};
// The window sizes of the settings window, by the rows of its menu
// ("640x480" to "1200x600").
constexpr int kWindowSizes = 8;
// The size the main window opens at, where every plot style is looked at.
constexpr int kOpeningSize = 2;

// A window size row and a font button.
using SizeAndFont = std::tuple<int, int>;

class Sweep : public WindowTest, public ::testing::WithParamInterface<SizeAndFont> {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (const QByteArray dir = qgetenv("VELMO_SWEEP_PICTURES"); !dir.isEmpty())
            pictures_ = QString::fromLocal8Bit(dir);
    }

    // Draws the canvas both ways and gathers every fault under `step`;
    // with `savedToo`, the PNG and the PDF at more saving sizes (see below).
    void look(const QString& plainStep, bool savedToo = false)
    {
        const QString step = fontName_ + u' ' + plainStep;
        // The paint fills what lists with the plot (the voltammetry data).
        Drawing screenDrawing = drawCanvas(main, !pictures_.isEmpty());
        // The windows' own texts do not follow the plot font: looked at
        // with the default one, and their faces do not follow the main
        // window's size: looked at at the size it opens at.
        QStringList faults;
        if (font_ == kDefaultFont && size_ == kOpeningSize)
            faults << cutControls() + cutFaces();
        // At the saving size chosen; at the largest font also at the
        // smallest saving size ("1/2"), whose text is the smallest. An
        // export is the screen's drawing scaled, text, pens and marks
        // alike, but for the rounding of whole pixels, which tells most in
        // small text: the saving size chosen (four times the window) is
        // looked at at the size the window opens at, the smallest at every
        // size.
        std::vector<std::pair<QString, Drawing>> drawings;
        drawings.reserve(15);
        drawings.emplace_back(QStringLiteral("screen "), std::move(screenDrawing));
        if (size_ == kOpeningSize)
            drawings.emplace_back(QStringLiteral("export "), drawExport(ipf));
        if (font_ == kLargestFont)
            drawings.emplace_back(QStringLiteral("export 1/2 "), drawExport(0));
        // The Frost values are placed anew for each target: in the PNG and
        // the PDF at every saving size. A long title beside the other texts
        // over the box, and the columns of labels in the box, which stand
        // among ticks that grow with the saving size as text does not
        // quite: in the PNG at one saving size and the PDF at another, in
        // turn by the window size and font, so that each font sees every
        // saving size in both over the window sizes.
        auto saved = [&](Integer saving, bool pdf) {
            if (pdf || !((saving == 0 && font_ == kLargestFont) || (saving == ipf && size_ == kOpeningSize)))
                drawings.emplace_back(QStringLiteral("%1 %2 ").arg(pdf ? "pdf" : "png").arg(saving),
                                      drawExport(saving, pdf));
        };
        if (itype == 35) {
            for (Integer saving = 0; saving <= 5; ++saving)
                for (const bool pdf : {false, true})
                    saved(saving, pdf);
        } else if (savedToo || labelsInTheBox()) {
            saved((size_ + font_) % 6, false);
            saved((size_ + font_ + 3) % 6, true);
        }
        for (const auto& [target, drawing] : drawings) {
            const Drawing* d = &drawing;
            for (const QStringList& found :
                 {textsOutsideCanvas(*d), overlappingTexts(*d), textsCrossedByLines(*d), curvesOutsideBox(*d),
                  titleAndTicksMissing(*d), tickLabelFaults(*d), legendsWithoutCurve(*d), legendRowsBesideBox(*d),
                  legendRowsMissing(*d), legendRowsShrunk(*d), textsTouchingScales(*d), legendColoursWithoutCurve(*d),
                  axisNamesTouchingLabels(*d), textsUnderDots(*d), frostValuesMissing(*d), touchingTexts(*d),
                  valueLabelsOffTheirTicks(*d), frostStatesOffTheirValues(*d), frostValuesAstray(*d, frostBoxFull(*d))})
                for (const QString& f : found)
                    faults << target + f;
        }
        if (!pictures_.isEmpty()) {
            // The font's sign spelt out: "font -1" and "font +1" are two files.
            QString file = step;
            file.replace(u'-', QStringLiteral(" minus ")).replace(u'+', QStringLiteral(" plus "));
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            drawings.front().second.picture.save(pictures_ + u'/' + file + QStringLiteral(".png"));
            int n = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<SatelliteWindow*>(top); w != nullptr && w->isVisible())
                    w->grab().save(pictures_ + u'/' + file + QStringLiteral("_window%1.png").arg(++n));
        }
        faults.removeDuplicates();
        for (const QString& f : faults)
            ADD_FAILURE() << step.toStdString() << ": " << f.toStdString();
    }

    template <typename T> static std::vector<QPointer<T>> controlsOfOpenWindows(const QString& name, bool prefix)
    {
        std::vector<QPointer<T>> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<SatelliteWindow*>(top);
            if (w == nullptr || !w->isVisible())
                continue;
            for (T* b : w->findChildren<T*>()) {
                const QString n = b->objectName();
                if (prefix ? n.startsWith(name) : n == name)
                    found.emplace_back(b);
            }
        }
        return found;
    }
    static std::vector<QPointer<QAbstractButton>> buttonsOfOpenWindows(const char* name, bool prefix)
    {
        return controlsOfOpenWindows<QAbstractButton>(QLatin1String(name), prefix);
    }

    // A switch of the plot style: a button clicked, or a text typed into a
    // field and Return pressed. False when the window shows no such control.
    static bool useSwitch(const char* control)
    {
        const QString text = QLatin1String(control);
        if (const qsizetype eq = text.indexOf(u'='); eq > 0) {
            bool used = false;
            for (const QPointer<QLineEdit>& f : controlsOfOpenWindows<QLineEdit>(text.left(eq), false)) {
                if (f.isNull() || !f->isVisibleTo(f->window()))
                    continue;
                f->setFocus();
                f->selectAll();
                QTest::keyClicks(f, text.mid(eq + 1));
                QTest::keyClick(f, Qt::Key_Return);
                used = true;
            }
            QCoreApplication::processEvents();
            return used;
        }
        bool used = false;
        for (const QPointer<QAbstractButton>& b : buttonsOfOpenWindows(control, false)) {
            if (b.isNull() || !b->isVisibleTo(b->window()))
                continue;
            b->click();
            used = true;
        }
        QCoreApplication::processEvents();
        return used;
    }

    void useSwitches(const std::vector<const char*>& switches, const QString& step)
    {
        for (const char* s : switches)
            if (useSwitch(s))
                look(step + u' ' + QLatin1String(s));
    }

    // A title longer than the room over the box, typed into the Title
    // window (Options > Title) and applied, as the user does: its room
    // ends before every text that stands over the box (an axis's name
    // there, the read-out of a solved value), in every view of the plot, on
    // screen and in the PNG and the PDF. The window is closed again (its
    // field shows the typed title in part).
    void longTitle(const Case& c, const QString& step)
    {
        if (titleSlot(itype) < 0)
            return;
        QAction* title = shell::menuItem(QStringLiteral("OptionTitle"));
        main->MenuBarSelected(); // the menu opened: its items enabled
        title->trigger();
        QCoreApplication::processEvents();
        WindowTitleDialog* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<WindowTitleDialog*>(top); t != nullptr && t->isVisible())
                w = t;
        ASSERT_NE(w, nullptr) << "the Title window";
        // Pasted over the field's text, then Return (Apply).
        w->EditField1->setFocus();
        w->EditField1->setText(QLatin1String(kLongTitle));
        QTest::keyClick(w->EditField1, Qt::Key_Return);
        QCoreApplication::processEvents();
        main->MenuBarSelected();
        title->trigger();
        QCoreApplication::processEvents();
        const QString titled = step + QStringLiteral(" long title");
        look(titled, true);
        for (const char* s : c.titleSwitches)
            if (useSwitch(s))
                look(titled + u' ' + QLatin1String(s), true);
        for (const char* s : c.titleSwitchesBack)
            useSwitch(s);
    }

    static std::vector<QPointer<QAbstractButton>> shownExamples()
    {
        std::vector<QPointer<QAbstractButton>> shown;
        for (const QPointer<QAbstractButton>& e : buttonsOfOpenWindows("BevelButtonExample", true))
            if (!e.isNull() && e->isVisibleTo(e->window()))
                shown.push_back(e);
        return shown;
    }

    void sweep(const Case& c, int size, int font)
    {
        freshStart();
        chooseWindowSize(size);
        chooseFont(font);
        shell::menuItem(QString::fromLatin1(c.command))->trigger();
        QCoreApplication::processEvents();
        const QString command = QString::fromLatin1(c.command);
        look(command);
        // Every example in every plot style at the default and the largest
        // font; at the others the first example, in every plot style.
        const bool everything = font == kDefaultFont || font == kLargestFont;
        const std::vector<QPointer<QAbstractButton>> examples = shownExamples();
        for (const QPointer<QAbstractButton>& example : examples) {
            if (example.isNull() || (!everything && example != examples.front()))
                continue;
            const QString step = command + u' ' + example->objectName();
            example->click();
            QCoreApplication::processEvents();
            look(step);
            // The plot styles at the size the window opens at; the other
            // sizes see each plot in its first style.
            if (size == kOpeningSize)
                useSwitches(example == examples.front() ? c.switches : c.laterSwitches, step);
            if (example == examples.front()) {
                useSwitches(c.everySize, step);
                longTitle(c, step);
            }
        }
        if (everything || valuesAmongLines(c))
            overlays(c, examples, size);
    }

    // The two smallest windows at the largest font, and any saved at half
    // its size, leave no room for the values of five ladders or more, each
    // by its own dot: V2+ and Mn2+, whose dots overlap at (2, -2.25) and
    // (2, -2.364) at the foot of the box, between Fe2+ above, V3+ beside
    // and the lines from 0, 0; there a value by another dot has a leader
    // from its own (see frostValuesAstray).
    bool frostBoxFull(const Drawing& d) const
    {
        return font_ == kLargestFont && (size_ <= 1 || d.halfSize) && seriesCount() >= 5;
    }

    // The Frost diagram's value labels stand among the lines that join its
    // dots, which overlays multiply: its overlays are looked at at every
    // font size.
    // The stacked titrations label their curves in a column inside the box.
    static bool labelsInTheBox() { return itype == 9 || itype == 19 || itype == 24 || itype == 40; }

    static bool valuesAmongLines(const Case& c) { return QLatin1String(c.command) == QLatin1String("Frost"); }

    // Series 1 the first example, each further series the next example in
    // turn (or the case's order), as far as the window offers Overlay;
    // looked at as a pair, as five and as ten series, and the five in each
    // plot style at the size the window opens at.
    void overlays(const Case& c, const std::vector<QPointer<QAbstractButton>>& examples, int size)
    {
        if (examples.empty() || examples.front().isNull())
            return;
        auto exampleOf = [&](int series) -> const QPointer<QAbstractButton>& {
            const std::size_t turn = static_cast<std::size_t>(series - 1);
            if (c.overlayOrder.empty())
                return examples[turn % examples.size()];
            const int number = c.overlayOrder[turn % c.overlayOrder.size()];
            return examples[static_cast<std::size_t>(number - 1) % examples.size()];
        };
        QAction* overlay = shell::menuItem(QStringLiteral("FileOverlay"));
        const QString command = QString::fromLatin1(c.command);
        if (exampleOf(1).isNull())
            return;
        exampleOf(1)->click();
        QCoreApplication::processEvents();
        // A first series other than the first example is looked at alone.
        if (exampleOf(1) != examples.front())
            look(command + QStringLiteral(" 1 series"));
        for (int series = 2; series <= kOverlaySeries[std::size(kOverlaySeries) - 1]; ++series) {
            main->MenuBarSelected();
            if (!overlay->isEnabled())
                return;
            overlay->trigger();
            const QPointer<QAbstractButton>& next = exampleOf(series);
            if (next.isNull())
                return;
            next->click();
            QCoreApplication::processEvents();
            if (std::find(std::begin(kOverlaySeries), std::end(kOverlaySeries), series) == std::end(kOverlaySeries))
                continue;
            const QString step = command + QStringLiteral(" %1 series").arg(series);
            look(step);
            if (series == 5 && size == kOpeningSize)
                useSwitches(c.overlaySwitches, step);
        }
    }

    QString pictures_;
    QString fontName_;
    int font_ = kDefaultFont;
    int size_ = kOpeningSize;
};

TEST_P(Sweep, EveryWindowExampleAndPlotStyleShowsWholeTextsAndBoxedCurves)
{
    const auto [size, font] = GetParam();
    size_ = size;
    font_ = font;
    fontName_ = QString::fromLatin1(runsettings::kPresets[static_cast<std::size_t>(size)].caption).section(u' ', 0, 0) +
                QStringLiteral(" font %1%2").arg(font < kDefaultFont ? "" : "+").arg(font - kDefaultFont);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        sweep(c, size, font);
    }
}

// "W640x480_Minus2": the window size and the font button.
std::string sizeAndFontName(const ::testing::TestParamInfo<SizeAndFont>& info)
{
    const runsettings::SizePreset& p = runsettings::kPresets[static_cast<std::size_t>(std::get<0>(info.param))];
    const int offset = std::get<1>(info.param) - kDefaultFont;
    return QStringLiteral("W%1x%2_").arg(p.width).arg(p.height).toStdString() + (offset < 0 ? "Minus" : "Plus") +
           std::to_string(std::abs(offset));
}

// One test a window size and font; ctest runs the sizes side by side.
INSTANTIATE_TEST_SUITE_P(EverySizeAndFont, Sweep,
                         ::testing::Combine(::testing::Range(0, kWindowSizes), ::testing::Range(0, kFontButtons)),
                         sizeAndFontName);

} // namespace
