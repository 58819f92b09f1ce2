// Legend layout: the first arrangement that holds every row, from the
// usual one towards smaller rows, and the species legends of the right
// margin with the room they take from the plot box.
#include "plot/legendlayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "model/formula.h"
#include "model/numtext.h"
#include "platform/seams.h"
#include "plot/metalligand.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// Rows closer than this many text heights, and a pixel, would touch: a
// raised charge stands a quarter line above its row and a lowered figure a
// quarter line below, and a small text's ink fills its line.
constexpr double kClosest = 1.25;
double closestPitch(double th)
{
    return kClosest * th + 1;
}
// Rows are never drawn smaller than this share of the axis labels' size.
constexpr double kSmallest = 0.8;

double rowWidth(Graphics& g, const QString& text, bool alignRight)
{
    // As subscript draws it: no caret, colon or backslash of the notation.
    return formulaWidth(g, alignRight ? text + u' ' : text);
}

// How many leading characters of a row too wide for its column stay
// before an ellipsis: the most that fit with it, at least `fewest`. A row
// widens as characters are added, so the cut is found by halving: a few
// dozen measures for the longest name a field takes, not one per character.
qsizetype keptLength(Graphics& g, const QString& text, qsizetype fewest, double column, bool alignRight)
{
    const QString ellipsis(QChar(0x2026));
    qsizetype lo = fewest;          // kept whether it fits or not
    qsizetype hi = text.size() - 1; // the whole row does not fit
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (rowWidth(g, text.left(mid) + ellipsis, alignRight) <= column)
            lo = mid;
        else
            hi = mid - 1;
    }
    // A character of two code units is kept whole or not at all; the
    // fewest kept take it whole.
    if (platform::insidePair(text, lo))
        lo += lo > fewest ? -1 : 1;
    return lo;
}

// The smallest size of the rows: four fifths of the usual, whole pixels.
double smallestSize(double usual)
{
    return std::max(1.0, std::ceil(kSmallest * usual - 1e-9));
}

// The rows drawn, in order: every row given (blank rows between groups
// too), or the named ones alone.
std::vector<std::size_t> rowOrder(const std::vector<LegendRow>& rows, bool blanks)
{
    std::size_t n = rows.size();
    while (n > 0 && rows[n - 1].text.isEmpty())
        --n;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < n; ++i)
        if (blanks || !rows[i].text.isEmpty())
            order.push_back(i);
    return order;
}

// One arrangement: the rows of `order` in `columns` columns of `perColumn`
// slots, `pitch` apart, in text size `size`.
struct Arrangement {
    double size = 0, pitch = 0, columnWidth = 0, first = 0, gap = 0;
    std::size_t columns = 1, perColumn = 1;
    std::vector<std::size_t> order;
};

// The measures of the rows in one text size.
struct Measures {
    double th = 0, widest = 1, gap = 0, first = 0, height = 0;
};

Measures measure(Graphics& g, const std::vector<LegendRow>& rows, const std::vector<std::size_t>& named,
                 const LegendRoom& room, double size)
{
    g.setTextSize(size);
    Measures m;
    m.th = g.textHeight();
    for (std::size_t i : named)
        m.widest = std::max(m.widest, rowWidth(g, rows[i].text, room.alignRight));
    // Neighbouring columns a blank apart: closer, two rows read as one.
    m.gap = g.textWidth(QStringLiteral(" "));
    // A centred legend keeps its rows' ink, a text height about each
    // baseline, inside the room.
    m.first = room.centred ? room.top + 0.75 * m.th : room.top + room.lead * m.th;
    m.height = room.centred ? room.bottom - room.top - m.th : room.bottom - m.first;
    return m;
}

// Rows a column holds at the closest pitch.
std::size_t mostPerColumn(const Measures& m)
{
    return static_cast<std::size_t>(std::max(0.0, std::floor(m.height / closestPitch(m.th) + 1e-9))) + 1;
}

// The first arrangement that holds every row: at each size from the usual
// down, one column at the usual pitch or closer, then without the blank
// rows, then more columns side by side (with the blank rows if they fit).
bool arrangeAll(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room, Arrangement& out)
{
    const double usual = g.textSize();
    const std::vector<std::size_t> all = rowOrder(rows, true), named = rowOrder(rows, false);
    const double width = room.right - room.left;
    for (double size = usual; size >= smallestSize(usual); size -= 1) {
        const Measures m = measure(g, rows, named, room, size);
        if (m.height < 0 || m.widest > width)
            continue;
        const auto most = static_cast<std::size_t>(std::max(1.0, std::floor((width + m.gap) / (m.widest + m.gap))));
        auto holds = [&](const std::vector<std::size_t>& order, std::size_t columns) {
            const std::size_t per = (order.size() + columns - 1) / columns;
            const double pitch =
                per > 1 ? std::min(room.pitch * m.th, m.height / static_cast<double>(per - 1)) : room.pitch * m.th;
            if (pitch < closestPitch(m.th))
                return false;
            out = {size, pitch, m.widest, m.first, m.gap, columns, per, order};
            return true;
        };
        if (holds(all, 1) || holds(named, 1))
            return true;
        // Columns side by side keep the blank rows where they still fit:
        // the groups (series) read apart.
        for (std::size_t c = 2; c <= most; ++c)
            if (holds(all, c) || holds(named, c))
                return true;
    }
    return false;
}

} // namespace

LegendLayout layoutLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room)
{
    const double usual = g.textSize();
    LegendLayout out;
    out.textSize = usual;
    if (rowOrder(rows, false).empty())
        return out;
    Arrangement c;
    if (!arrangeAll(g, rows, room, c)) {
        // Nothing holds every row: as many as the room takes, in the
        // smallest size, closest, in as many columns as it has.
        c.order = rowOrder(rows, false);
        const Measures m = measure(g, rows, c.order, room, smallestSize(usual));
        const double width = std::max(1.0, room.right - room.left);
        c.size = smallestSize(usual);
        c.pitch = closestPitch(m.th);
        c.columnWidth = std::min(m.widest, width);
        c.first = m.first;
        c.gap = m.gap;
        c.columns = static_cast<std::size_t>(std::max(1.0, std::floor((width + m.gap) / (c.columnWidth + m.gap))));
        c.perColumn = m.height < 0 ? 0 : mostPerColumn(m);
    }
    g.setTextSize(c.size);
    const double th = g.textHeight();
    if (room.centred) {
        const std::size_t tallest = std::max<std::size_t>(std::min(c.order.size(), c.perColumn), 1);
        const double block = static_cast<double>(tallest - 1) * c.pitch;
        c.first = 0.5 * (room.top + room.bottom) - 0.5 * block + 0.25 * th;
    }
    out.textSize = c.size;
    out.pitch = c.pitch;
    const std::size_t capacity = c.columns * c.perColumn;
    const std::size_t n = c.order.size();
    const std::size_t shown = n <= capacity ? n : (capacity > 0 ? capacity - 1 : 0);
    auto place = [&](std::size_t slot, double& left, double& right, double& baseline) {
        const std::size_t column = c.perColumn > 0 ? slot / c.perColumn : 0;
        if (room.alignRight) {
            right = room.right - static_cast<double>(c.columns - 1 - column) * (c.columnWidth + c.gap);
            left = right - c.columnWidth;
        } else {
            left = room.left + static_cast<double>(column) * (c.columnWidth + c.gap);
            right = left + c.columnWidth;
        }
        baseline = c.first + static_cast<double>(c.perColumn > 0 ? slot % c.perColumn : 0) * c.pitch;
    };
    for (std::size_t slot = 0; slot < shown; ++slot) {
        const std::size_t i = c.order[slot];
        if (rows[i].text.isEmpty())
            continue;
        PlacedRow p;
        p.row = i;
        place(slot, p.columnLeft, p.columnRight, p.baseline);
        p.x = room.alignRight ? p.columnRight - rowWidth(g, rows[i].text, true) : p.columnLeft;
        out.rows.push_back(p);
    }
    std::size_t left = 0;
    for (std::size_t slot = shown; slot < n; ++slot)
        if (!rows[c.order[slot]].text.isEmpty())
            ++left;
    if (left > 0) {
        out.more = (room.alignRight ? QString() : QStringLiteral(" ")) + QStringLiteral("+") +
                   str(static_cast<std::int64_t>(left)) + QStringLiteral(" more");
        double l = 0, r = 0;
        place(shown, l, r, out.moreBaseline);
        out.moreX = room.alignRight ? r - g.textWidth(out.more + u' ') : l;
    }
    g.setTextSize(usual);
    return out;
}

void drawLegend(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room)
{
    const double usual = g.textSize();
    const LegendLayout layout = layoutLegend(g, rows, room);
    g.setTextSize(layout.textSize);
    for (const PlacedRow& p : layout.rows) {
        const LegendRow& row = rows[p.row];
        g.setColor(row.color);
        // Every row in the legend's one size: a formula longer than its
        // column (where nothing holds it, the box having given up all it
        // can) loses its leading blank, then its end to an ellipsis; its
        // first letters stay, since a row of "…" alone names nothing.
        QString text = row.text;
        double x = p.x;
        const double column = p.columnRight - p.columnLeft;
        if (rowWidth(g, text, room.alignRight) > column + 0.5) {
            text = text.trimmed();
            constexpr qsizetype kKept = 2;
            if (text.size() > kKept && rowWidth(g, text, room.alignRight) > column + 0.5) {
                const qsizetype kept = keptLength(g, text, kKept, column, room.alignRight);
                if (kept < text.size())
                    text = text.left(kept) + QChar(0x2026);
            }
            x = room.alignRight ? p.columnRight - rowWidth(g, text, true) : p.columnLeft;
        }
        subscript(g, text, static_cast<Single>(x), static_cast<Single>(p.baseline));
    }
    if (!layout.more.isEmpty()) {
        g.setColor(nearBlack());
        g.drawText(layout.more, layout.moreX, layout.moreBaseline);
    }
    g.setTextSize(usual);
}

double scaleGap(Graphics& g)
{
    return g.textWidth(QStringLiteral("0"));
}

// ---- Species legends in the right margin ----

Color potentialSpeciesColor(Integer k, Integer s)
{
    // The distribution during a redox titration: the reductant's species
    // 0 to 3 (a solid first, with no curve of its own), then the oxidant's
    // from its lowest state (names 4 on) following on after the
    // reductant's last species.
    if (itype == 34 && k >= 4)
        return paletteColor(std::clamp<Integer>(nK(s), 0, 3) + 1 + (k - 4));
    // Frost dots, the Pourbaix raster's fields and the reductant: kolor(k).
    return paletteColor(k);
}

std::vector<LegendRow> speciesLegendRows(SpeciesLegend kind)
{
    std::vector<LegendRow> rows;
    // A series overlaid again (the same ladder or the same species) names
    // the same curves in the same colours: a row that repeats one already
    // given, word for word and colour, is not given again, so that the
    // rows of ten series find room where five do.
    std::set<std::pair<QString, QRgb>> given;
    auto add = [&](const QString& text, const QColor& color) {
        if (!given.insert({text, color.rgb()}).second)
            return false;
        rows.push_back({text, color});
        return true;
    };
    if (kind == SpeciesLegend::Potential) {
        // Empty names leave no row; each row in the colour its species is
        // drawn in, series by series.
        const Integer last = itype == 35 ? 8 : (itype == 39 ? seriesRows(1) : 10);
        for (Integer s = 1; s <= seriesCount(); ++s)
            for (Integer k = 0; k <= last; ++k) {
                const QString name = platform::elideLongText(speciesname(k, s));
                if (!name.isEmpty())
                    add(name, potentialSpeciesColor(k, s));
            }
        return rows;
    }
    // A blank row between series.
    if (kind == SpeciesLegend::Log && itype <= 29)
        add(u' ' + masterion(seriesCount()), nearBlack());
    for (Integer s = 1; s <= seriesCount(); ++s) {
        if (!seriesInLegend(s))
            continue;
        const Integer m = seriesRows(s);
        bool any = false;
        for (Integer j = 0; j <= m; ++j)
            any = add(u' ' + speciesname(j, s), paletteColor(j)) || any;
        if (kind == SpeciesLegend::Log && constantspeciesvalue(s) > 0)
            any = add(u' ' + constantspeciesname(s), paletteColor(m + 1)) || any;
        if (any)
            rows.push_back({});
    }
    return rows;
}

LegendRoom speciesLegendRoom(Graphics& g, SpeciesLegend kind)
{
    // From the box to the canvas edge; no row lower than the bottom of the
    // box, and a lowered figure of the lowest row clear above the
    // horizontal axis's labels under the box's corner.
    LegendRoom room;
    room.left = static_cast<double>(xw(1));
    room.right = static_cast<double>(canvaswidth);
    room.top = static_cast<double>(yh(0));
    room.bottom = static_cast<double>(yh(1)) - 0.25 * g.textHeight();
    if (kind == SpeciesLegend::Potential) {
        // Right-aligned at the canvas edge, clear of the fraction scale's
        // labels (" 0.0" from the box) of the redox titrations, and of the
        // Frost dots on the box's right edge, which reach half their size
        // beyond it.
        const double blank = g.textWidth(QStringLiteral(" "));
        if (itype == 35)
            room.left += 5.0 * static_cast<double>(pf) + blank;
        else if (itype == 39)
            room.left += blank;
        else
            room.left += g.textWidth(QStringLiteral(" 0.0")) + scaleGap(g);
        room.lead = 0.75;
        room.alignRight = true;
    }
    return room;
}

void drawSpeciesLegend(Graphics& g, SpeciesLegend kind)
{
    drawLegend(g, speciesLegendRows(kind), speciesLegendRoom(g, kind));
}

namespace {

// The pixels a legend needs beyond its room: none where an arrangement
// holds every row; else the width of the rows in the smallest size,
// without blank rows, in as few columns as the room's height allows.
double roomWanted(Graphics& g, const std::vector<LegendRow>& rows, const LegendRoom& room)
{
    const std::vector<std::size_t> named = rowOrder(rows, false);
    if (named.empty())
        return 0;
    const double usual = g.textSize();
    Arrangement unused;
    if (arrangeAll(g, rows, room, unused)) {
        g.setTextSize(usual);
        return 0;
    }
    const Measures m = measure(g, rows, named, room, smallestSize(usual));
    g.setTextSize(usual);
    if (m.height < 0)
        return 0;
    const std::size_t per = mostPerColumn(m);
    const auto columns = static_cast<double>((named.size() + per - 1) / per);
    const double needed = columns * m.widest + (columns - 1) * m.gap + 1;
    return std::max(0.0, needed - (room.right - room.left));
}

// What the box can give up and keep half the canvas.
double mostToGive()
{
    return std::max(0.0, static_cast<double>(xw(1) - xw(0)) - 0.5 * static_cast<double>(canvaswidth));
}

// The room at the right of the box that a legend of the plot being drawn
// wants, given up only with a legend border and never past half the canvas.
template <typename Wanted>
void reserveRight(Wanted wanted)
{
    PlotDrawing* drawing = currentDrawing();
    if (drawing == nullptr)
        return;
    drawing->right = 0;
    if (ibord < 4)
        return;
    drawing->right = std::min(wanted(), mostToGive());
}

} // namespace

void reserveLegendRoom(Graphics& g, SpeciesLegend kind)
{
    reserveRight([&] { return roomWanted(g, speciesLegendRows(kind), speciesLegendRoom(g, kind)); });
}

// ---- The fraction legends of the acid-base and metal-ligand plots ----

namespace {

// The other ligand's or buffer's curve is drawn by the metal-ligand family
// alone: its legend row goes with it, never onto an acid-base plot.
bool otherLigandDrawn(Integer s)
{
    return itype >= 11 && itype <= 19 && F0prime(s) > 1;
}

// A titration draws the fractions of a series that it titrates: a series
// not yet filled has no titration and no curves.
bool seriesTitrated(Integer s)
{
    if (itype >= 11 && itype <= 19)
        return metalTitratable(s);
    return C(s) > 0 && B(s) > 0;
}

// Species j of every series is drawn in kolor(j): the rows of the series
// with the most species (of those drawn) name every curve. The last row,
// near-black, is the other ligand's where a series draws it.
std::vector<LegendRow> fractionRows(const QString& lead, const QString& symbol, bool titration)
{
    Integer m = -1;
    bool other = false;
    for (Integer s = 1; s <= seriesCount(); ++s)
        if (!titration || seriesTitrated(s)) {
            m = std::max(m, constantsOf(s));
            other = other || otherLigandDrawn(s);
        }
    std::vector<LegendRow> rows;
    for (Integer j = 0; j <= m; ++j)
        rows.push_back({lead + symbol + str(j), paletteColor(j)});
    if (other)
        rows.push_back({lead + symbol + (titration ? QStringLiteral("B ") : QString()), nearBlack()});
    return rows;
}

} // namespace

std::vector<LegendRow> fractionLegendRows(const QString& symbol)
{
    return fractionRows(QStringLiteral(" "), symbol, false);
}

LegendRoom fractionLegendRoom(Graphics& g)
{
    // Two text heights apart, centred on the box, a digit's width left of
    // the fraction scale's labels.
    LegendRoom room;
    room.left = static_cast<double>(x0);
    room.right = static_cast<double>(xw(0)) - g.textWidth(QStringLiteral("0.0 ")) - scaleGap(g);
    room.top = static_cast<double>(yh(0));
    room.bottom = static_cast<double>(yh(1));
    room.pitch = 2;
    room.centred = true;
    return room;
}

std::vector<LegendRow> titrationFractionRows(const QString& symbol)
{
    return fractionRows(QString(), symbol, true);
}

LegendRoom titrationFractionRoom(Graphics& g)
{
    // Two text heights apart, centred on the box, right-aligned at the
    // canvas edge, a digit's width right of the fraction scale's labels
    // (" 0.0" from the box).
    LegendRoom room;
    room.left = static_cast<double>(xw(1)) + g.textWidth(QStringLiteral(" 0.0")) + scaleGap(g);
    room.right = static_cast<double>(canvaswidth);
    room.top = static_cast<double>(yh(0));
    room.bottom = static_cast<double>(yh(1));
    room.pitch = 2;
    room.centred = true;
    room.alignRight = true;
    return room;
}

void reserveTitrationLegendRoom(Graphics& g, const QString& symbol)
{
    reserveRight([&] { return roomWanted(g, titrationFractionRows(symbol), titrationFractionRoom(g)); });
}

void reserveFractionLegendRoom(Graphics& g, const QString& symbol)
{
    PlotDrawing* drawing = currentDrawing();
    if (drawing == nullptr)
        return;
    drawing->left = 0;
    const double wanted = roomWanted(g, fractionLegendRows(symbol), fractionLegendRoom(g));
    drawing->left = std::min(wanted, mostToGive());
}

} // namespace Module1
