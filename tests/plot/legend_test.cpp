// A legend row is drawn only for a curve that is drawn: the other ligand's
// black row belongs to the metal-ligand plots, never to an acid-base plot
// left with a formation function from another family.
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRegularExpression>
#include <set>

#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/legendlayout.h"
#include "plot/redox.h"
#include "plotfixture.h"
#include "windowplot.h"

using namespace Module1;
using namespace plottest;

namespace {

class Legend : public PlotTest {};

int blackRows(const RecordingGraphics& g, const QString& symbol)
{
    int n = 0;
    for (const DrawOp& op : g.texts())
        if (op.text == symbol && op.color == QColor(1, 1, 1))
            ++n;
    return n;
}

} // namespace

TEST_F(Legend, OtherLigandRowOnlyWhereItsCurveIsDrawn)
{
    acetic(1);
    F0prime(1) = 2; // left by the other-ligand window's example
    for (Integer type : {1, 4}) {
        SCOPED_TRACE(type);
        itype = type;
        RecordingGraphics g(1024, 768);
        display(g);
        EXPECT_EQ(blackRows(g, symbol_alpha), 0);
    }

    // Cu2+ with NH3 and a buffer (F0prime 2): the black curve and its row.
    itype = 11;
    Kf(1, 1) = 1e4;
    nK(1) = 1;
    CM(1) = 0.01f;
    CL(1) = 0.1f;
    aN(1) = 1;
    RecordingGraphics g(1024, 768);
    display10(g);
    EXPECT_EQ(blackRows(g, symbol_delta), 1);
}

// A legend takes every row it is given: at its usual pitch where they fit,
// else closer, without its blank rows, in a second column, or smaller (all
// rows alike, never below four fifths of the usual size); what still finds
// no room is counted in a last row.
// Recording metrics: a character is half the size wide, a line 1.25 sizes.
TEST(LegendLayout, EveryRowFitsOrIsCounted)
{
    enum Size { Usual, FullSize, Smaller, Any };
    const struct {
        int rows;
        double right, bottom;
        std::size_t columns; // 0: any
        Size size;
    } cases[] = {
        {5, 100, 500, 1, Usual},     // room to spare
        {10, 40, 316, 1, FullSize},  // rows 32.3 apart instead of 37.5
        {20, 70, 316, 2, FullSize},  // two columns of ten
        {20, 40, 313, 0, Smaller},   // one column too narrow: smaller rows
        {200, 40, 313, 0, Any},      // far too many: a count of the rest
        {7, 100, 500, 1, Usual},     // blank rows between groups kept
        {11, 100, 305, 1, FullSize}, // the two blank rows give way before a second column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        RecordingGraphics g(800, 600);
        g.setTextSize(20);
        std::vector<LegendRow> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back({(c.rows == 7 && i == 3) || (c.rows == 11 && i % 4 == 3) ? QString() : QStringLiteral(" Ab"),
                            Qt::blue});
        LegendRoom room;
        room.right = c.right;
        room.bottom = c.bottom;
        const LegendLayout l = layoutLegend(g, rows, room);
        EXPECT_EQ(g.textSize(), 20);
        EXPECT_GE(l.textSize, 16);
        if (c.size == FullSize) {
            EXPECT_EQ(l.textSize, 20);
        } else if (c.size == Smaller) {
            EXPECT_LT(l.textSize, 20);
        }
        const double th = 1.25 * l.textSize;
        int counted = static_cast<int>(l.rows.size());
        if (!l.more.isEmpty())
            counted += l.more.mid(l.more.indexOf(u'+') + 1).section(u' ', 0, 0).toInt();
        EXPECT_EQ(counted, c.rows == 7 ? 6 : (c.rows == 11 ? 9 : c.rows));
        std::set<double> columns;
        for (std::size_t i = 0; i < l.rows.size(); ++i) {
            const PlacedRow& p = l.rows[i];
            columns.insert(p.x);
            const QRectF box(p.x, p.baseline - l.textSize, 0.5 * l.textSize * 3, th);
            EXPECT_GE(box.left(), room.left);
            EXPECT_LE(box.right(), room.right + 1e-9);
            EXPECT_LE(p.baseline, room.bottom + 1e-9);
            for (std::size_t j = 0; j < i; ++j) {
                const PlacedRow& q = l.rows[j];
                const QRectF other(q.x, q.baseline - l.textSize, 0.5 * l.textSize * 3, th);
                EXPECT_FALSE(box.intersected(other).height() > 0.1 * th && box.intersected(other).width() > 0)
                    << i << " and " << j;
            }
            if (c.size == Usual) {
                EXPECT_DOUBLE_EQ(p.baseline, 25 + 37.5 * static_cast<double>(p.row)); // lead 1, pitch 1.5
            }
        }
        if (c.columns > 0) {
            EXPECT_EQ(columns.size(), c.columns);
        }
    }
}

// A row longer than any room the legend has is cut short, its blank first:
// it keeps the start of its name, never an ellipsis alone, and as much of
// it as fits with the ellipsis (one character more would not fit), however
// long the name.
TEST(LegendLayout, ARowCutShortKeepsTheStartOfItsName)
{
    const QString ellipsis(QChar(0x2026));
    const QString pasted = QStringLiteral(" ") + QStringLiteral("Fe(OH)2").repeated(300);
    // Characters of two UTF-16 units (emoji), one where the fewest kept
    // end: each is kept whole or left out whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString pairs = QStringLiteral(" X") + emoji.repeated(40);
    const struct {
        std::vector<QString> names;
        double width;
    } cases[] = {
        {{QStringLiteral(" Fe(OH)2+"), QStringLiteral(" Cl-")}, 30}, // narrower than " Fe(OH)2+" in any size allowed
        {{pasted}, 150},
        {{QStringLiteral(" Cl-"), pasted}, 97},
        {{pairs}, 10},
        {{pairs}, 150},
    };
    for (const auto& c : cases)
        for (const bool right : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(c.width).arg(right).toStdString());
            MeasuredGraphics g(400, 300);
            g.setTextSize(20);
            std::vector<LegendRow> rows;
            for (const QString& name : c.names)
                rows.push_back({name, Qt::blue});
            LegendRoom room;
            room.left = 100;
            room.right = 100 + c.width;
            room.bottom = 300;
            room.alignRight = right;
            const LegendLayout layout = layoutLegend(g, rows, room);
            drawLegend(g, rows, room);
            ASSERT_EQ(g.inks().size(), c.names.size());
            g.setTextSize(layout.textSize);
            const auto width = [&](const QString& text) { return g.textWidth(right ? text + u' ' : text); };
            for (std::size_t i = 0; i < c.names.size(); ++i) {
                const QString name = c.names[i].trimmed();
                const QString shown = g.inks()[i].text;
                EXPECT_TRUE(QStringView(shown).isValidUtf16()) << shown.toStdString();
                // Its first two characters, whole.
                const qsizetype first = name[1].isHighSurrogate() ? 3 : 2;
                EXPECT_TRUE(shown.startsWith(name.left(first))) << shown.toStdString();
                if (!shown.endsWith(ellipsis))
                    continue;
                const QString kept = shown.chopped(1);
                ASSERT_TRUE(name.startsWith(kept)) << shown.toStdString();
                const double column = layout.rows[i].columnRight - layout.rows[i].columnLeft;
                if (kept.size() > first) {
                    EXPECT_LE(width(shown), column) << shown.toStdString();
                }
                const qsizetype next = kept.size() + (name[kept.size()].isHighSurrogate() ? 2 : 1);
                EXPECT_GT(width(name.left(next) + ellipsis), column) << shown.toStdString();
            }
        }
}

// A right-aligned row ends at its column's edge whatever notation names
// the species: the caret of "Ca^2+" and the colon or backslash that turn
// formatting off are not drawn, so they take no room.
TEST(LegendLayout, RightAlignedRowsEndAlikeInEveryNotation)
{
    const struct {
        const char *typed, *same;
    } cases[] = {
        {"Ca^2+", "Ca+2"},
        {"SO4^2-", "SO4-2"},
        {"VO2^+", "VO2+"},
        {":Ca+2", "\\Ca+2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MeasuredGraphics g(400, 300);
        g.setTextSize(20);
        const std::vector<LegendRow> rows = {{QString::fromUtf8(c.typed), Qt::blue},
                                             {QString::fromUtf8(c.same), Qt::red}};
        LegendRoom room;
        room.left = 100;
        room.right = 380;
        room.bottom = 300;
        room.alignRight = true;
        drawLegend(g, rows, room);
        ASSERT_EQ(g.inks().size(), 2u);
        EXPECT_NEAR(g.inks()[0].box.right(), g.inks()[1].box.right(), 0.01);
    }
}

namespace {

class LegendOnCanvas : public WindowPlotTest {
  protected:
    // The program as started: no window open, the start values.
    void fresh()
    {
        freshStart();
        // No plot command checked, as at the start.
        for (const char* name : {"LogConcE", "DistributionE", "TitrateDistributionVolts", "DistributionKa",
                                 "DistributionKf", "TitrateDistributionAcid", "TitrateDistributionLigand", "Frost"})
            shell::menuItem(QString::fromLatin1(name))->setChecked(false);
    }
};

} // namespace

// Log[CONC] and Distribution vs E with the five examples overlaid, at the
// default and the largest font, on the usual window and a small one: every
// species row of every series is in the legend (no "+N more"), all rows in
// one size of at least four fifths of the axis labels', inside the margin
// beside the box (not down among the horizontal axis's labels), and no two
// rows touch.
TEST_F(LegendOnCanvas, FiveRedoxOverlaysKeepEveryRowBesideTheBox)
{
    const struct {
        const char* command;
        int font; // settings button: 2 the default, 4 "+2"
        int width, height;
    } cases[] = {
        {"LogConcE", 2, 1024, 768}, {"LogConcE", 4, 1024, 768},     {"DistributionE", 4, 1024, 768},
        {"LogConcE", 2, 640, 480},  {"DistributionE", 2, 640, 480}, {"DistributionE", 4, 640, 480},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 font %2 at %3 x %4")
                         .arg(c.command)
                         .arg(c.font)
                         .arg(c.width)
                         .arg(c.height)
                         .toStdString());
        fresh();
        main->resize(c.width, c.height);
        chooseFont(c.font);
        command(c.command);
        example(1);
        for (int n = 2; n <= 5; ++n)
            example(n, true);
        ASSERT_EQ(no, 5);
        auto g = paint();
        g->keep(QStringLiteral("%1_five_font%2_%3").arg(QString::fromLatin1(c.command)).arg(c.font).arg(c.width));
        // The redox plots keep at least two border units right of the box
        // for it; the legend may take more: the box as the plot drew it.
        const QRectF box = drawnFrame(g->ops());
        std::vector<InkText> rows;
        for (const InkText& t : g->inks())
            if (t.box.left() >= box.right() - 0.5 && t.box.top() >= box.top() - g->textHeight())
                rows.push_back(t);
        int expected = 0;
        for (Integer s = 1; s <= no; ++s)
            for (Integer j = 0; j <= nK(s); ++j)
                if (!speciesname(j, s).isEmpty())
                    ++expected;
        // The recorder joins a formula's parts: one text a row.
        QStringList names;
        for (const InkText& t : rows)
            names << t.text;
        EXPECT_EQ(static_cast<int>(rows.size()), expected) << names.join(u' ').toStdString();
        for (const InkText& t : rows) {
            EXPECT_FALSE(t.text.endsWith(QStringLiteral("more"))) << t.text.toStdString();
            EXPECT_EQ(t.size, rows.front().size) << t.text.toStdString();
            EXPECT_GE(t.size, 0.8 * textfontsize) << t.text.toStdString();
            EXPECT_LE(t.box.bottom(), box.bottom() + 0.25 * g->textHeight()) << t.text.toStdString();
            EXPECT_LE(t.box.right(), canvaswidth + 1.0) << t.text.toStdString();
        }
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b)
                EXPECT_FALSE(crossing(rows[a].box, rows[b].box))
                    << rows[a].text.toStdString() << " and " << rows[b].text.toStdString();
    }
}

namespace {

// The coloured texts standing left of the box: the fraction legend.
std::vector<InkText> leftLegend(const MeasuredGraphics& g, const QRectF& box)
{
    std::vector<InkText> rows;
    for (const InkText& t : g.inks())
        if (t.color != QColor(1, 1, 1) && t.color != QColor(Qt::black) && t.box.right() <= box.left())
            rows.push_back(t);
    return rows;
}

// The tick labels of the fraction scale left of the box.
std::vector<InkText> leftScale(const MeasuredGraphics& g, const QRectF& box)
{
    static const QRegularExpression number(QStringLiteral("^\\d\\.\\d$"));
    std::vector<InkText> labels;
    for (const InkText& t : g.inks())
        if (number.match(t.text).hasMatch() && t.box.right() <= box.left())
            labels.push_back(t);
    return labels;
}

// Faults of a fraction legend that must name `names` in turn: a name left
// out or cut short (a row that reads only "…" names nothing), rows of
// different sizes or below four fifths of the plot text, a row touching
// the scale's labels (closer than a digit's width), or at the very edge of
// the canvas (a row stands a blank from it).
QStringList fractionLegendFaults(const MeasuredGraphics& g, const QRectF& box, const QStringList& names)
{
    QStringList faults;
    const std::vector<InkText> rows = leftLegend(g, box);
    QStringList shown;
    for (const InkText& t : rows)
        shown << t.text;
    if (shown != names)
        faults << QStringLiteral("rows \"%1\", not \"%2\"").arg(shown.join(u' '), names.join(u' '));
    QFont f;
    f.setPixelSize(textfontsize);
    const double digit = QFontMetricsF(f).horizontalAdvance(u'0');
    for (const InkText& t : rows) {
        if (t.size != rows.front().size || t.size < std::ceil(0.8 * textfontsize - 1e-9))
            faults << QStringLiteral("size %1 of %2: ").arg(t.size).arg(textfontsize) + textInBox(t.text, t.box);
        QFont rowFont;
        rowFont.setPixelSize(static_cast<int>(t.size));
        if (t.box.left() < QFontMetricsF(rowFont).horizontalAdvance(u' ') - 0.5)
            faults << QStringLiteral("at the canvas's edge: ") + textInBox(t.text, t.box);
        for (const InkText& label : leftScale(g, box))
            if (label.box.top() < t.box.bottom() && t.box.top() < label.box.bottom() &&
                label.box.left() - t.box.right() < digit - 1)
                faults << QStringLiteral("touches ") + textInBox(label.text, label.box) + QStringLiteral(": ") +
                              textInBox(t.text, t.box);
    }
    return faults;
}

} // namespace

// The fraction legend of the acid and metal distributions stands left of
// the fraction scale. At every window size of the settings and every font
// each row names its fraction (alpha 0 to 3 of a triprotic acid, delta 0
// to 4 of copper with ammonia), all in one size of at least four fifths of
// the axis labels and a digit's width clear of the scale's labels.
TEST_F(LegendOnCanvas, FractionLegendNamesEveryRowAtEveryWindowSize)
{
    const struct {
        const char* command;
        int example;
        int rows;
    } plots[] = {{"DistributionKa", 2, 4}, {"DistributionKf", 1, 5}};
    for (const auto& plot : plots)
        for (int size = 0; size <= 7; ++size)
            for (int font = 0; font <= 4; ++font) {
                const QString where =
                    QStringLiteral("%1, window size row %2, font %3").arg(plot.command).arg(size).arg(font);
                SCOPED_TRACE(where.toStdString());
                fresh();
                chooseWindowSize(size);
                chooseFont(font);
                command(plot.command);
                example(plot.example);
                const QString symbol = plot.rows == 4 ? symbol_alpha : symbol_delta;
                QStringList names;
                for (int j = 0; j < plot.rows; ++j)
                    names << symbol + QString::number(j);
                auto g = paint();
                g->keep(QStringLiteral("fraction_legend_%1_%2_font%3").arg(plot.command).arg(size).arg(font));
                for (const QString& fault : fractionLegendFaults(*g, drawnFrame(g->ops()), names))
                    ADD_FAILURE() << fault.toStdString();
            }
}

// Overlaid acid or metal distributions, alone or beside a titration, share
// their species' colours: the legend names every curve drawn, that is the
// rows of the series with the most species, whichever series comes last,
// each in a colour that curves are drawn in.
TEST_F(LegendOnCanvas, OverlaidDistributionsNameEveryCurve)
{
    const struct {
        const char* command;
        int first, overlaid; // examples: the one with more species first
        int rows;
        bool acid; // alpha rows, else delta
        bool left; // the legend at the left of the box, else at the right
    } cases[] = {
        {"DistributionKa", 2, 1, 4, true, true},              // C6H3(COOH)3, then acetic acid
        {"DistributionKf", 1, 2, 5, false, true},             // Cu+2 with NH3, then with ethylenediamine
        {"TitrateDistributionAcid", 2, 1, 4, true, false},    // as the first
        {"TitrateDistributionLigand", 3, 1, 4, false, false}, // Co+2 with ethylenediamine, then with EDTA
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        fresh();
        command(c.command);
        example(c.first);
        example(c.overlaid, true);
        ASSERT_EQ(no, 2);
        auto g = paint();
        g->keep(QStringLiteral("overlaid_%1").arg(QString::fromLatin1(c.command)));
        const QRectF box = drawnFrame(g->ops());
        const QString symbol = c.acid ? symbol_alpha : symbol_delta;
        QStringList names, shown;
        for (int j = 0; j < c.rows; ++j)
            names << symbol + QString::number(j);
        std::set<QRgb> curves;
        for (const DrawOp& op : g->ops())
            if (op.kind == DrawOp::Line && box.adjusted(-1, -1, 1, 1).contains(QPointF(op.x, op.y)))
                curves.insert(op.color.rgb());
        for (const InkText& t : g->inks()) {
            if (t.color == QColor(1, 1, 1) || t.color == QColor(Qt::black))
                continue;
            if (c.left ? t.box.right() > box.left() : t.box.left() < box.right())
                continue;
            shown << t.text;
            EXPECT_TRUE(curves.count(t.color.rgb()) > 0) << "no curve in the colour of " << t.text.toStdString();
        }
        EXPECT_EQ(shown, names) << shown.join(u' ').toStdString();
    }
}

namespace {

// The coloured texts standing right of the box, in the order drawn.
std::vector<InkText> rightLegend(const MeasuredGraphics& g, const QRectF& box)
{
    std::vector<InkText> rows;
    for (const InkText& t : g.inks())
        if (t.color != QColor(1, 1, 1) && t.color != QColor(Qt::black) && t.box.left() >= box.right())
            rows.push_back(t);
    return rows;
}

} // namespace

// Overlaid Frost diagrams: each legend row is drawn in the colour of the
// dot of the species it names (the dot found where that species' point
// lies), whatever series came before it: chlorine with manganese (the
// first and the fifth example), nitrogen with manganese (the fourth and
// the third), and all five examples.
TEST_F(LegendOnCanvas, FrostLegendRowsAreInTheirDotsColours)
{
    for (const std::vector<int>& examples : std::vector<std::vector<int>>{{1, 5}, {4, 3}, {1, 2, 3, 4, 5}}) {
        QStringList named;
        for (int e : examples)
            named << QString::number(e);
        SCOPED_TRACE(named.join(u' ').toStdString());
        fresh();
        command("Frost");
        example(examples.front());
        for (std::size_t n = 1; n < examples.size(); ++n)
            example(examples[n], true);
        auto g = paint();
        g->keep(QStringLiteral("frost_legend_%1").arg(named.join(u'_')));
        const QRectF box = drawnFrame(g->ops());
        std::vector<const DrawOp*> dots;
        for (const DrawOp& op : g->ops())
            if (op.kind == DrawOp::FillOval)
                dots.push_back(&op);
        // The species of each series as the legend lists them, with the
        // colour of the dot drawn at its point (series by series, as drawn).
        std::vector<std::pair<QString, QColor>> expected;
        std::size_t next = 0;
        for (Integer s = 1; s <= no; ++s) {
            const std::vector<FrostPoint> points = frostPoints(s);
            for (std::size_t k = 0; k < points.size(); ++k) {
                const double px = box.left() + (points[k].x - minx) / (maxx - minx) * box.width();
                const double py = box.top() + (1 - (points[k].y - miny) / (maxy - miny)) * box.height();
                ASSERT_LT(next, dots.size());
                const DrawOp& dot = *dots[next++];
                ASSERT_NEAR(dot.x + 0.5 * dot.x2, px, 0.5) << "series " << s << " species " << k;
                ASSERT_NEAR(dot.y + 0.5 * dot.y2, py, 0.5) << "series " << s << " species " << k;
                const QString name = speciesname(static_cast<Integer>(k), s).trimmed();
                if (!name.isEmpty())
                    expected.emplace_back(name, dot.color);
            }
        }
        const std::vector<InkText> rows = rightLegend(*g, box);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(QString(rows[i].text).remove(u' '), QString(expected[i].first).remove(u' '));
            EXPECT_EQ(rows[i].color, expected[i].second) << expected[i].first.toStdString();
        }
    }
}

// The distribution during a redox titration: each legend row is in the
// colour of the curve of the species it names. Read a quarter of the way
// to the equivalence point (fraction titrated 0.25; 25 of 100 mL: 50 mL of
// 0.1 M reductant giving two electrons, 0.1 M oxidant taking one), a
// quarter of the reductant is oxidised and all the oxidant added is
// reduced, its oxidised form left at 1e-10 or less (the potentials over
// ten 59 mV steps apart).
TEST_F(LegendOnCanvas, RedoxTitrationLegendColoursAreCurveColours)
{
    const struct {
        int example;
        std::vector<std::pair<const char*, double>> fractions; // of each species there
    } cases[] = {
        {1, {{"Sn+2", 0.75}, {"Sn+4", 0.25}, {"Fe+3", 0}, {"Fe+2", 1}}},
        {2, {{"U+4", 0.75}, {"UO2+2", 0.25}, {"Ce+4", 0}, {"Ce+3", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        fresh();
        command("TitrateDistributionVolts");
        example(c.example);
        auto g = paint();
        g->keep(QStringLiteral("redox_titration_legend_%1").arg(c.example));
        const QRectF box = drawnFrame(g->ops());
        const double quarter = imL == 1 ? 25.0 : 0.25;
        const double at = box.left() + quarter / static_cast<double>(maxx) * box.width();
        // The fractions that the curves of a colour read there.
        const auto read = [&](const QColor& colour) {
            std::vector<double> out;
            for (const DrawOp& op : g->ops())
                if (op.kind == DrawOp::Line && op.color == colour && std::min(op.x, op.x2) <= at &&
                    std::max(op.x, op.x2) >= at && op.x != op.x2 && box.adjusted(-1, -1, 1, 1).contains(op.x, op.y))
                    out.push_back(1 -
                                  (op.y + (op.y2 - op.y) * (at - op.x) / (op.x2 - op.x) - box.top()) / box.height());
            return out;
        };
        const std::vector<InkText> rows = rightLegend(*g, box);
        QStringList named;
        for (const InkText& row : rows)
            named << QString(row.text).remove(u' ');
        ASSERT_EQ(rows.size(), c.fractions.size()) << named.join(u' ').toStdString();
        for (const auto& [name, fraction] : c.fractions) {
            const qsizetype i = named.indexOf(QString::fromLatin1(name));
            ASSERT_GE(i, 0) << name << " has no row: " << named.join(u' ').toStdString();
            const std::vector<double> curves = read(rows[static_cast<std::size_t>(i)].color);
            EXPECT_TRUE(
                std::any_of(curves.begin(), curves.end(), [&](double f) { return std::abs(f - fraction) < 0.01; }))
                << "the row " << name << " is in the colour of curves at " << ::testing::PrintToString(curves)
                << ", its species' at " << fraction;
        }
    }
}

// The room a legend took from the plot box goes with its plot: a plot drawn
// after another has the box worked by hand from its canvas, not one
// narrowed for the legend before it. At 640 x 480 with the font at +2 the
// canvas is 640 x 461: the border unit u is 23 (461 / 20) times 16 / 12
// (the text size over the 12 the margins are laid out for), 30.67 px. The
// box's left edge is 2u, its top 1.25u, its bottom 461 - 1.75u; with
// Log[CONC] vs E's border of 4u and its rows fitting, its right edge is
// 640 - 2u. The acid's distribution takes 1.29 px at the left for its
// legend. The titration with its distribution gives its legend at the right
// the room its rows need at four fifths of the text size (13 px), where
// they still do not fit in 2u: right of the box the fraction scale's
// labels (" 0.0"), a digit's width, the widest of the rows a0 to a3 with
// the blank after it, and a pixel to spare; its right edge is 640 less all
// these, 577.4 px in the fonts here.
TEST_F(LegendOnCanvas, RoomTakenForALegendEndsWithItsPlot)
{
    const double u = 23.0 * 16.0 / 12.0;
    const auto titrationRight = [] {
        QFont text, rows;
        text.setPixelSize(16);
        rows.setPixelSize(13);
        double widest = 0;
        for (int j = 0; j <= 3; ++j)
            widest = std::max(widest, QFontMetricsF(rows).horizontalAdvance(symbol_alpha + QString::number(j) + u' '));
        const QFontMetricsF m(text);
        return 640 - m.horizontalAdvance(QStringLiteral(" 0.0")) - m.horizontalAdvance(u'0') - widest - 1;
    };
    const struct {
        std::vector<std::pair<const char*, int>> before; // plot and examples overlaid
        const char* plot;
        double right; // 0: the titration's, worked from its legend's rows
    } cases[] = {
        {{}, "LogConcE", 640 - 2 * u},
        {{{"DistributionKa", 1}}, "LogConcE", 640 - 2 * u},
        {{{"DistributionKa", 1}}, "TitrateDistributionAcid", 0},
        {{{"LogConcE", 5}, {"DistributionKa", 1}}, "TitrateDistributionAcid", 0},
    };
    for (const auto& c : cases) {
        QStringList drawn;
        for (const auto& [plot, examples] : c.before)
            drawn << QStringLiteral("%1 x%2").arg(plot).arg(examples);
        SCOPED_TRACE((drawn.join(QStringLiteral(", ")) + QStringLiteral(" then ") + c.plot).toStdString());
        fresh();
        chooseWindowSize(0);
        chooseFont(4);
        for (const auto& [plot, examples] : c.before) {
            command(plot);
            example(plot == std::string("DistributionKa") ? 2 : 1);
            for (int n = 2; n <= examples; ++n)
                example(n, true);
            paint();
        }
        command(c.plot);
        example(c.plot == std::string("LogConcE") ? 1 : 2);
        auto g = paint();
        ASSERT_EQ(canvaswidth, 640);
        ASSERT_EQ(canvasheight, 461);
        const QRectF box = drawnFrame(g->ops());
        EXPECT_NEAR(box.left(), 2 * u, 0.01);
        EXPECT_NEAR(box.top(), 1.25 * u, 0.01);
        EXPECT_NEAR(box.bottom(), 461 - 1.75 * u, 0.01);
        EXPECT_NEAR(box.right(), c.right > 0 ? c.right : titrationRight(), 0.01);
    }
}

// The species names of the redox titration with its distribution stand a
// digit's width clear of the fraction scale's labels beside them ("0.9"
// and "UO2+2" must not read "0.9UO2+2"), at every font, alone and with
// five series.
TEST_F(LegendOnCanvas, TitrationLegendKeepsADigitFromTheFractionScale)
{
    for (const int font : {0, 2, 3, 4}) {
        for (const int series : {1, 5}) {
            SCOPED_TRACE(QStringLiteral("font %1, %2 series").arg(font).arg(series).toStdString());
            fresh();
            chooseFont(font);
            command("TitrateDistributionVolts");
            example(2);
            // The window has three examples: further series repeat them.
            for (int n = 2; n <= series; ++n)
                example(n % 3 + 1, true);
            auto g = paint();
            g->keep(QStringLiteral("titration_legend_font%1_%2").arg(font).arg(series));
            QFont f;
            f.setPixelSize(textfontsize);
            const double digit = QFontMetricsF(f).horizontalAdvance(u'0');
            int names = 0;
            for (const InkText& name : g->inks()) {
                // The right half: the fraction scale and the legend.
                const double half = 0.5 * canvaswidth;
                if (name.color == QColor(1, 1, 1) || name.color == QColor(Qt::black) || name.box.left() < half)
                    continue;
                ++names;
                for (const InkText& label : g->inks()) {
                    static const QRegularExpression number(QStringLiteral("^\\d\\.\\d$"));
                    if (!number.match(label.text).hasMatch() || label.box.left() < half ||
                        label.box.bottom() <= name.box.top() || label.box.top() >= name.box.bottom())
                        continue;
                    // Ink inside the advances: a digit's advance apart
                    // leaves at least that between the inks, less a pixel.
                    EXPECT_GE(name.box.left() - label.box.right(), digit - 1)
                        << label.text.toStdString() << " " << name.text.toStdString();
                }
            }
            EXPECT_GE(names, 4);
        }
    }
}

namespace {

const QRegularExpression kValue(QStringLiteral("^[+-]?\\d*\\.\\d{3}$"));

std::vector<InkText> valueLabels(const MeasuredGraphics& g)
{
    std::vector<InkText> out;
    for (const InkText& t : g.inks())
        if (kValue.match(t.text).hasMatch() && t.box.left() > xw(0) && t.box.right() < xw(1))
            out.push_back(t);
    return out;
}

} // namespace

// Frost with three and with five of the examples overlaid: no value label
// lies on another or on a point; the value labels of the first series are
// all there; the element's 0 of every series is written once.
TEST_F(LegendOnCanvas, FrostValueLabelsStandApart)
{
    command("Frost");
    example(1);
    for (int last : {3, 5}) {
        SCOPED_TRACE(last);
        for (int n = no + 1; n <= last; ++n)
            example(n, true);
        ASSERT_EQ(no, last);
        auto g = paint();
        g->keep(QStringLiteral("frost_%1").arg(last));
        const std::vector<InkText> labels = valueLabels(*g);
        ASSERT_FALSE(labels.empty());
        for (std::size_t a = 0; a < labels.size(); ++a)
            for (std::size_t b = a + 1; b < labels.size(); ++b)
                EXPECT_FALSE(crossing(labels[a].box, labels[b].box))
                    << labels[a].text.toStdString() << " and " << labels[b].text.toStdString();
        for (const DrawOp& op : g->ops())
            if (op.kind == DrawOp::FillOval) {
                for (const InkText& t : labels)
                    EXPECT_FALSE(crossing(QRectF(op.x, op.y, op.x2, op.y2), t.box)) << t.text.toStdString();
            }
        QStringList texts;
        for (const InkText& t : labels)
            texts << t.text;
        for (const FrostPoint& p : frostPoints(1))
            EXPECT_TRUE(texts.contains(format(p.y, QStringLiteral("+##.000")))) << p.y;
        // The element of every series at (0, 0): its 0 written once there
        // (in the box as drawn: the plot's geometry is the screen's again
        // after the paint).
        const QRectF box = drawnFrame(g->ops());
        const double ex = box.left() + -minx / (maxx - minx) * box.width();
        const double ey = box.top() + (1 - (0 - miny) / (maxy - miny)) * box.height();
        int zeros = 0;
        for (const InkText& t : labels)
            if (t.text == format(0.0, QStringLiteral("+##.000")) &&
                QLineF(t.box.center(), QPointF(ex, ey)).length() < 3 * g->textHeight())
                ++zeros;
        EXPECT_EQ(zeros, 1);
    }
}
