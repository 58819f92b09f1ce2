// The help texts as drawn: which lines each plot type draws, where they
// stand, and where their raised, lowered and fraction fragments go.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>

#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"
#include "windows/help/helptext.h"
#include "windows/help/windowmessage.h"

using Module1::Integer;

namespace {

// Text height 1.25 x 12.48 = 15.6 in the recording double: step 16.
constexpr double kSize = 12.48;
constexpr double kH = 15.6;
constexpr double kCharW = 0.5 * kSize;

bool isMargin(double x)
{
    return x == 40 || x == 50 || x == 100;
}

// The first fragments drawn: texts at a margin on a baseline 16 + k x 4.
std::vector<DrawOp> firstFragments(const RecordingGraphics& g)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : g.texts()) {
        const double k = (op.y - 16) / 4;
        if (isMargin(op.x) && k == static_cast<int>(k))
            out.push_back(op);
    }
    return out;
}

const DrawOp* findText(const RecordingGraphics& g, const QString& text, double y)
{
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Text && op.text == text && std::abs(op.y - y) < 1e-9)
            return &op;
    return nullptr;
}

} // namespace

TEST(HelpText, EachPlotTypeDrawsItsLinesToTheirLastPosition)
{
    // Lines drawn and the last line's position in line steps, counted from
    // the line tables of the four texts.
    const std::map<Integer, std::pair<int, double>> expected = {
        {1, {29, 30.25}}, {2, {30, 31.75}}, {3, {35, 37.25}}, {4, {37, 39.75}},  {5, {33, 35.25}}, {6, {34, 36.75}},
        {7, {32, 34.25}}, {8, {33, 35.75}}, {9, {32, 33.75}}, {10, {37, 39.75}}, {11, {19, 21.5}}, {12, {20, 23}},
        {13, {24, 27}},   {14, {26, 29.5}}, {15, {25, 28.5}}, {16, {25, 28.5}},  {17, {23, 26}},   {18, {24, 27.5}},
        {19, {21, 24}},   {23, {8, 10.5}},  {24, {8, 10.5}},  {31, {12, 16.5}},  {32, {14, 19}},   {33, {20, 26.5}},
        {34, {22, 29}},   {35, {17, 23}},   {36, {28, 33.5}}, {37, {13, 18}},    {38, {15, 20.5}}, {39, {10, 15}},
        {40, {20, 26.5}},
    };
    ASSERT_EQ(help::typesWithText().size(), expected.size());
    for (const auto& [type, want] : expected) {
        SCOPED_TRACE(type);
        RecordingGraphics g;
        g.setTextSize(kSize);
        ASSERT_DOUBLE_EQ(g.textHeight(), kH);
        EXPECT_EQ(help::lineStep(g), 16);
        const double last = help::drawHelp(g, type);
        EXPECT_DOUBLE_EQ(last, want.second);
        const std::vector<DrawOp> lines = firstFragments(g);
        ASSERT_EQ(static_cast<int>(lines.size()), want.first);
        EXPECT_DOUBLE_EQ(lines.front().y, 32);
        EXPECT_DOUBLE_EQ(lines.back().y, 16 + want.second * 16);
        // No line is left bold or italic for the next one.
        EXPECT_FALSE(g.bold());
        EXPECT_FALSE(g.italic());
    }
    // The last line of plot type 1 stands at 16 + 30.25 x 16 = 500.
    RecordingGraphics g;
    g.setTextSize(kSize);
    help::drawHelp(g, 1);
    EXPECT_EQ(firstFragments(g).back().text, "acids or bases are added. See menu/Definitions/Buffer capacity.");
    EXPECT_DOUBLE_EQ(firstFragments(g).back().y, 500);
}

TEST(HelpText, TypesWithoutTextDrawNothing)
{
    for (Integer t : {0, 20, 21, 22, 25, 29, 30, 41, 54, 60, -3}) {
        RecordingGraphics g;
        EXPECT_EQ(help::drawHelp(g, t), 0) << t;
        EXPECT_TRUE(g.ops().empty()) << t;
    }
    for (Integer t : {21, 22, 25, 26, 27, 28, 29})
        EXPECT_EQ(help::actionFor(t), help::Action::Close) << t;
    for (Integer t : {0, 20, 30, 41, 60, -1})
        EXPECT_EQ(help::actionFor(t), help::Action::Blank) << t;
}

TEST(HelpText, FragmentsStandAtTheirOffsets)
{
    struct Case {
        const char* what;
        Integer type;
        QString text;
        double x, y;
        bool italic;
    };
    // Baselines: plot type 1 line 1 at 32, line 2 at 48; plot type 31's
    // Nernst line at position 4.5 (88); plot type 36's line 48 at 27 (448).
    const QString b19(19, u' ');
    const Case cases[] = {
        {"sub", 1, "a", 100 + kCharW, 32 + 0.25 * kH, false},
        {"sup", 1, "+", 100 + 25 * kCharW, 48 - 0.25 * kH, false},
        {"at 325", 1, "K", 325, 48, false},
        {"after K from 325", 1, "a1", 325 + kCharW, 48 + 0.25 * kH, false},
        {"num", 31, "RT", 100 + 10 * kCharW, 88 - 0.5 * kH, true},
        {"den", 31, "nF", 100 + 10 * kCharW, 88 + 0.5 * kH, true},
        {"den-sup", 31, "+", 100 + 23 * kCharW, 88 + 0.3 * kH, false},
        {"low", 36, "e", 40 + kCharW, 448 + 0.2 * 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingGraphics g;
        g.setTextSize(kSize);
        help::drawHelp(g, c.type);
        const DrawOp* op = findText(g, c.text, c.y);
        ASSERT_NE(op, nullptr);
        EXPECT_DOUBLE_EQ(op->x, c.x);
        EXPECT_EQ(op->italic, c.italic);
    }
    // The Nernst line's four fraction bars, 0.3 text heights above it.
    RecordingGraphics g;
    g.setTextSize(kSize);
    help::drawHelp(g, 31);
    std::vector<DrawOp> bars;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line)
            bars.push_back(op);
    ASSERT_EQ(bars.size(), 4u);
    for (const DrawOp& bar : bars) {
        EXPECT_DOUBLE_EQ(bar.y, 88 - 0.3 * kH);
        EXPECT_DOUBLE_EQ(bar.y2, bar.y);
        EXPECT_GT(bar.x2, bar.x);
    }
    // The first bar spans "RT": from width("E = E  -  ") to width("E = E  - RT ").
    EXPECT_DOUBLE_EQ(bars[0].x, 100 + 10 * kCharW);
    EXPECT_DOUBLE_EQ(bars[0].x2, 100 + 12 * kCharW);
}

TEST(HelpText, DegreeSignJoinsItsLine)
{
    Module1::symbol_degree = QString(QChar(0x00B0));
    RecordingGraphics g;
    help::drawHelp(g, 35);
    EXPECT_TRUE(g.allText().contains(QString::fromUtf8("is E\u00B0 for")));
}

TEST(HelpText, RealFontFitsTheFittedWindow)
{
    // With the desktop's font the longest lines reach past the layout's 475
    // pixels; the window grows to hold them, with the Close button below.
    for (double size : {13.0, 16.0}) {
        SCOPED_TRACE(size);
        const QSize fitted = WindowMessageDialog::fittedSize(size);
        EXPECT_GE(fitted.width(), 475);
        EXPECT_GE(fitted.height(), 700);
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        QFont font = QGuiApplication::font();
        font.setPixelSize(static_cast<int>(size));
        painter.setFont(font);
        PainterGraphics g(painter);
        g.setTextSize(size);
        for (Integer t : help::typesWithText()) {
            const QSizeF e = help::helpExtent(g, t);
            EXPECT_LE(e.width(), fitted.width()) << t;
            EXPECT_LE(e.height(), fitted.height() - 40) << t; // above the Close button
        }
    }
}
