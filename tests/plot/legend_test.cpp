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
        {10, 40, 313, 1, FullSize},  // rows 32 apart instead of 37.5
        {20, 70, 313, 2, FullSize},  // two columns of ten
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

namespace {

class LegendOnCanvas : public WindowPlotTest {
  protected:
    // The program as started: no window open, the start values.
    void fresh()
    {
        freshStart();
        // No plot command checked, as at the start.
        for (const char* name : {"LogConcE", "DistributionE", "TitrateDistributionVolts"})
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
        ibord = 4;
        g->setTextSize(static_cast<double>(textfontsize));
        reserveLegendRoom(*g, QString::fromLatin1(c.command) == QLatin1String("LogConcE") ? SpeciesLegend::Log
                                                                                          : SpeciesLegend::Fraction);
        const double right = xw(1);
        ibord = 3;
        legendReserve = 0;
        std::vector<InkText> rows;
        for (const InkText& t : g->inks())
            if (t.box.left() >= right - 0.5 && t.box.top() >= yh(0) - g->textHeight())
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
            EXPECT_LE(t.box.bottom(), yh(1) + 0.25 * g->textHeight()) << t.text.toStdString();
            EXPECT_LE(t.box.right(), canvaswidth + 1.0) << t.text.toStdString();
        }
        for (std::size_t a = 0; a < rows.size(); ++a)
            for (std::size_t b = a + 1; b < rows.size(); ++b)
                EXPECT_FALSE(crossing(rows[a].box, rows[b].box))
                    << rows[a].text.toStdString() << " and " << rows[b].text.toStdString();
    }
}

// The room a wide legend took from the plot box goes with its plot: the
// titration with its distribution drawn next has the same box as from a
// fresh start, not one narrowed for the legend before it.
TEST_F(LegendOnCanvas, RoomTakenForALegendEndsWithItsPlot)
{
    const auto titrationBoxRight = [this] {
        command("TitrateDistributionAcid");
        example(1);
        // Painted as the window paints, with the geometry as it stands.
        MeasuredGraphics g(canvaswidth, canvasheight);
        g.setTextSize(static_cast<double>(textfontsize));
        main->Paint(g);
        ibord = 4; // the border that plot draws with
        const double right = xw(1);
        ibord = 3;
        return right;
    };
    fresh();
    chooseFont(4);
    const double fromStart = titrationBoxRight();
    fresh();
    chooseFont(4);
    command("LogConcE");
    example(1);
    for (int n = 2; n <= 5; ++n)
        example(n, true);
    paint();
    EXPECT_DOUBLE_EQ(titrationBoxRight(), fromStart);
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
        // The element of every series at (0, 0): its 0 written once there.
        const double ex = xw(-minx / (maxx - minx)), ey = yh(1 - (0 - miny) / (maxy - miny));
        int zeros = 0;
        for (const InkText& t : labels)
            if (t.text == format(0.0, QStringLiteral("+##.000")) &&
                QLineF(t.box.center(), QPointF(ex, ey)).length() < 3 * g->textHeight())
                ++zeros;
        EXPECT_EQ(zeros, 1);
    }
}
