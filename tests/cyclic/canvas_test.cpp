// The voltammetry canvas the way a user meets it: Ctrl+8, an example, a
// view, a species, the axis convention, overlays, the scan rate, and a font
// size and window size chosen in Settings; drawn in the platform font.
// Every text must be readable: inside the canvas, clear of every other
// text and of the plot box's edges, and never smaller than the plot's text
// size. VELMO_CYCLIC_PICTURES=<folder> keeps a picture of each canvas.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <limits>

#include "measured.h"
#include "plot/outputcore.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/common/fitting.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;

namespace {

using cyclictest::InkText;
using cyclictest::MeasuredGraphics;

struct Canvas {
    std::vector<DrawOp> ops;
    std::vector<InkText> texts;
    QImage picture;
};

Canvas paint(forms::Window1* main)
{
    Module1::screen();
    Canvas c;
    c.picture = QImage(static_cast<int>(canvaswidth), static_cast<int>(canvasheight), QImage::Format_ARGB32);
    c.picture.fill(Qt::white);
    QPainter painter(&c.picture);
    MeasuredGraphics g(painter, static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
    main->Paint(g);
    c.ops = g.ops();
    c.texts = g.texts();
    return c;
}

// The plot as a PNG or PDF export draws it, at the saving size; measured
// only. The faults are read in the export's geometry.
QStringList unreadable(const Canvas& c);
QStringList unreadableExport()
{
    const Single screenPf = pf;
    exportGeometry();
    QImage one(1, 1, QImage::Format_ARGB32);
    Canvas c;
    {
        QPainter painter(&one);
        MeasuredGraphics g(painter, static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
        g.setTextSize(static_cast<double>(textfontsize));
        outputDispatch(g);
        c.ops = g.ops();
        c.texts = g.texts();
    }
    QStringList faults;
    for (const QString& f : unreadable(c))
        faults << QStringLiteral("export: ") + f;
    pf = screenPf;
    Module1::screen();
    return faults;
}

QString where(const InkText& t)
{
    return textInBox(t.text, t.box);
}

// What a reader would find wrong with the texts of a canvas.
QStringList unreadable(const Canvas& c)
{
    QStringList faults;
    const double slack = 0.5; // antialiasing
    const QRectF canvas(-slack, -slack, static_cast<double>(canvaswidth) + 2 * slack,
                        static_cast<double>(canvasheight) + 2 * slack);
    const double left = xw(0), right = xw(1), top = yh(0), bottom = yh(1);
    for (std::size_t a = 0; a < c.texts.size(); ++a) {
        const InkText& t = c.texts[a];
        if (!canvas.contains(t.box))
            faults << QStringLiteral("outside the canvas: ") + where(t);
        if (t.size + 1e-9 < std::max<double>(1, static_cast<double>(textfontsize)))
            faults << QStringLiteral("smaller than the text size %1: ").arg(textfontsize) + where(t);
        // The box's edges: a text touching one reads as struck through.
        const QRectF ink = t.box.adjusted(slack, slack, -slack, -slack);
        const bool acrossVertical =
            ink.top() < bottom && ink.bottom() > top &&
            ((ink.left() < left && ink.right() > left) || (ink.left() < right && ink.right() > right));
        const bool acrossHorizontal =
            ink.left() < right && ink.right() > left &&
            ((ink.top() < top && ink.bottom() > top) || (ink.top() < bottom && ink.bottom() > bottom));
        if (acrossVertical || acrossHorizontal)
            faults << QStringLiteral("on the box's edge: ") + where(t);
        for (std::size_t b = a + 1; b < c.texts.size(); ++b) {
            // The same text drawn again in its place (the axes of the
            // potential-time view, drawn in every series' pass) reads once.
            if (c.texts[b].text == t.text && c.texts[b].box == t.box)
                continue;
            // Texts closer than a pixel across read as one word.
            const QRectF common = t.box.adjusted(-1, 0, 1, 0).intersected(c.texts[b].box.adjusted(-1, 0, 1, 0));
            if (common.width() > 0 && common.height() > slack)
                faults << QStringLiteral("overlap: ") + where(t) + QStringLiteral(" and ") + where(c.texts[b]);
        }
    }
    return faults;
}

class CyclicCanvasTest : public WindowTest {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main->show();
        pictures_ = QString::fromLocal8Bit(qgetenv("VELMO_CYCLIC_PICTURES"));
        // The menu's check mark outlives a test: Ctrl+8 on a checked
        // item would clear it.
        main->item("CyclicVoltammetry")->setChecked(false);
        main->item("CyclicVoltammetry")->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(itype, 36);
    }

    void TearDown() override
    {
        main->item("CyclicVoltammetry")->setChecked(false);
        WindowTest::TearDown();
    }

    static WindowCyclicDialog& window() { return WindowCyclic(); }

    // The Settings window's font size (0..4: -2 .. +2) and window size row.
    static void settings(int font, int sizeRow)
    {
        WindowPreferencesDialog& p = WindowPreferences();
        p.RadioButton2[static_cast<std::size_t>(font)]->click();
        p.PopupMenu1->setCurrentIndex(sizeRow);
        QCoreApplication::processEvents();
    }

    void look(const QString& step)
    {
        const Canvas c = paint(main);
        if (!pictures_.isEmpty()) {
            QString file = step;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.+-]+")), QStringLiteral("_"));
            c.picture.save(pictures_ + u'/' + file + QStringLiteral(".png"));
        }
        QStringList faults = unreadable(c) + unreadableExport();
        // The time and potential of the profiles, under the slider.
        if (main->Label1->isVisibleTo(main) && !textFits(main->Label1))
            faults << QStringLiteral("cut: the slider's label \"%1\"").arg(main->Label1->text());
        faults.removeDuplicates();
        for (const QString& f : faults)
            ADD_FAILURE() << step.toStdString() << ": " << f.toStdString();
    }

    QString pictures_;

    // Every view of the shown series: i(V), V(t), and C(x) with each
    // species and all three offset, in both axis conventions.
    void everyView(const QString& step)
    {
        main->Slider1->setValue(133); // between two steps of the slider
        for (int iupac : {1, 0}) {
            window().CheckBoxIUPAC->setChecked(iupac == 1);
            for (int view = 0; view < 3; ++view) {
                window().RadioButton2[static_cast<std::size_t>(view)]->click();
                for (int s = 0; s < (view == 2 ? 4 : 1); ++s) {
                    if (view == 2)
                        window().RadioButton3[static_cast<std::size_t>(s)]->click();
                    QCoreApplication::processEvents();
                    look(step + QStringLiteral(" iupac%1 view%2 species%3").arg(iupac).arg(view).arg(s));
                }
            }
        }
    }

    void example(int k, const char* scan)
    {
        window().BevelButtonExample[static_cast<std::size_t>(k - 1)]->click();
        window().EditField[12]->setText(QString::fromLatin1(scan));
        window().PushButton4->click();
    }
};

// Example 1 at 0.1 V/s starts below both couples, example 4 at 4 V/s
// between them, with profiles a fifth as long.
TEST_F(CyclicCanvasTest, EveryViewAtEveryFontSizeShowsReadableTexts)
{
    const int rows[] = {0, 2}; // 640x480, 1024x768
    const std::pair<int, const char*> runs[] = {{1, "0.1"}, {4, "4"}};
    for (int row : rows)
        for (int font = 0; font < 5; ++font) {
            settings(font, row);
            for (auto [k, scan] : runs) {
                example(k, scan);
                everyView(QStringLiteral("size%1 font%2 scan%3 example%4").arg(row).arg(font).arg(scan).arg(k));
            }
        }
}

// Ranges typed with odd ends and a concentration of three digits, and the
// small currents of a slow sweep, in small windows with the largest text:
// the ticks still fall where their labels have room.
TEST_F(CyclicCanvasTest, OddRangesInTheSmallestWindowShowReadableTexts)
{
    settings(4, 0);
    example(1, "0.1");
    window().EditField[5]->setText(QStringLiteral("0.0123"));
    window().EditField[13]->setText(QStringLiteral("-0.2"));
    window().EditField[14]->setText(QStringLiteral("0.45"));
    window().EditField[15]->setText(QStringLiteral("-0.3"));
    window().PushButton4->click();
    everyView(QStringLiteral("odd ranges"));
    // Small currents of a slow sweep: labels of three decimals would be
    // wider than the margin of an 800 x 600 window.
    settings(4, 1);
    example(2, "0.005");
    everyView(QStringLiteral("slow sweep"));
}

// The four examples as overlay series, each at its own scan rate.
TEST_F(CyclicCanvasTest, OverlaysShowReadableTexts)
{
    const char* scans[] = {"0.1", "4", "0.02", "1"};
    example(1, scans[0]);
    for (int k = 2; k <= 4; ++k) {
        main->item("FileOverlay")->trigger();
        QCoreApplication::processEvents();
        example(k, scans[k - 1]);
    }
    ASSERT_EQ(no, 4);
    for (int font : {0, 4}) {
        settings(font, 2);
        everyView(QStringLiteral("overlays font%1").arg(font));
    }
}

// The offset view is a plot like the others, framed and titled; its three
// species are drawn in overlapping thirds of the box, each from its own
// electrode at 0 cm, so no one distance scale reads true under all three:
// it shows no distance numbers. The single species' view has its scale,
// whose "0" stands where the profiles start, at the electrode.
TEST_F(CyclicCanvasTest, TheOffsetViewHasItsFrameAndTitleAndNoDistanceNumbers)
{
    example(1, "0.1");
    window().RadioButton2[2]->click();
    const QRegularExpression number(QStringLiteral("^[0-9.]+$"));
    for (int font : {0, 2, 4}) {
        SCOPED_TRACE(font);
        settings(font, 2);
        window().RadioButton3[3]->click();
        QCoreApplication::processEvents();
        Canvas c = paint(main);
        QStringList texts;
        for (const InkText& t : c.texts) {
            texts << t.text.trimmed();
            if (t.box.top() > yh(1) && number.match(t.text.trimmed()).hasMatch())
                ADD_FAILURE() << "a distance number under the offset profiles: " << where(t).toStdString();
        }
        // A text drawn word by word reads as its words in a row.
        const QString read = texts.join(u' ');
        EXPECT_TRUE(read.contains(mytitle(6))) << read.toStdString();
        EXPECT_TRUE(read.contains(QStringLiteral("Distance from electrode"))) << read.toStdString();
        EXPECT_FALSE(read.contains(QStringLiteral("cm")));
        int edges = 0; // the box's right and top edges
        for (const DrawOp& op : c.ops) {
            const bool right = op.kind == DrawOp::Line && std::fabs(op.x - xw(1)) < 0.01 &&
                               std::fabs(op.x2 - xw(1)) < 0.01 &&
                               std::fabs(std::fabs(op.y2 - op.y) - (yh(1) - yh(0))) < 0.01;
            const bool top = op.kind == DrawOp::Line && std::fabs(op.y - yh(0)) < 0.01 &&
                             std::fabs(op.y2 - yh(0)) < 0.01 &&
                             std::fabs(std::fabs(op.x2 - op.x) - (xw(1) - xw(0))) < 0.01;
            edges += right || top ? 1 : 0;
        }
        EXPECT_GE(edges, 2) << "the right and top edges of the box";

        // One species: the profiles start at the electrode, under "0".
        window().RadioButton3[1]->click();
        QCoreApplication::processEvents();
        c = paint(main);
        double start = std::numeric_limits<double>::infinity();
        for (const DrawOp& op : c.ops)
            if (op.kind == DrawOp::Line && op.color.red() > 0 && op.color.green() == 0 && op.color.blue() == 0)
                start = std::min({start, op.x, op.x2});
        const InkText* zero = nullptr;
        int distances = 0;
        for (const InkText& t : c.texts)
            if (t.box.top() > yh(1) && number.match(t.text.trimmed()).hasMatch()) {
                ++distances;
                if (t.text.trimmed() == QStringLiteral("0"))
                    zero = &t;
            }
        EXPECT_GE(distances, 3);
        ASSERT_NE(zero, nullptr);
        EXPECT_NEAR(zero->box.center().x(), start, 1.0);
    }
}

} // namespace
