// The Frost diagram as a user meets it (Ctrl+9, the examples, overlays, the
// font sizes of Settings), measured in the platform font: its oxidation
// state axis names every whole state where the labels have room and keeps 0
// where they do not, and no line runs through a value label, on screen or
// in the saved picture.
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>

#include "plot/outputcore.h"
#include "windowplot.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;
using namespace plottest;

namespace {

class FrostPlot : public WindowPlotTest {
  protected:
    void SetUp() override
    {
        WindowPlotTest::SetUp();
        main->resize(1024, 768);
    }
    void TearDown() override
    {
        // The menu's check mark outlives a test: the command on a checked
        // item would clear it.
        shell::menuItem(QStringLiteral("Frost"))->setChecked(false);
        WindowPlotTest::TearDown();
    }
    // A fresh start at a font size, the Frost diagram opened.
    void fresh(int button)
    {
        freshStart();
        chooseFont(button);
        shell::menuItem(QStringLiteral("Frost"))->setChecked(false);
        command("Frost");
        ASSERT_EQ(itype, 35);
    }
    // Series 1 the first example, each further series the next one.
    void overlaid(int series)
    {
        example(1);
        for (int s = 2; s <= series; ++s)
            example(s, true);
        ASSERT_EQ(no, series);
    }
};

bool valueLabel(const QString& text)
{
    static const QRegularExpression value(QStringLiteral("^[-+\u2212]?\\d*\\.\\d{3}$"));
    return value.match(text).hasMatch();
}

// Lines through the ink of the value labels (a pixel of antialiasing at
// each side allowed), read from what a drawing recorded.
QStringList crossedValues(const std::vector<DrawOp>& ops, const std::vector<InkText>& inks)
{
    QStringList faults;
    for (const InkText& t : inks) {
        if (!valueLabel(t.text))
            continue;
        const QRectF ink = t.box.adjusted(1, 1, -1, -1);
        for (const DrawOp& op : ops) {
            if (op.kind != DrawOp::Line)
                continue;
            double x1 = op.x, y1 = op.y, x2 = op.x2, y2 = op.y2;
            if (clipSegment(x1, y1, x2, y2, ink.left(), ink.top(), ink.right(), ink.bottom())) {
                faults << QStringLiteral("line (%1, %2)-(%3, %4) through %5")
                              .arg(op.x, 0, 'f', 1)
                              .arg(op.y, 0, 'f', 1)
                              .arg(op.x2, 0, 'f', 1)
                              .arg(op.y2, 0, 'f', 1)
                              .arg(t.text);
                break;
            }
        }
    }
    return faults;
}

// The saved picture's drawing, in the export geometry; the screen's again
// after it.
QStringList crossedInExport()
{
    const Single screenPf = pf;
    exportGeometry();
    auto g = std::make_unique<MeasuredGraphics>(static_cast<int>(canvaswidth), static_cast<int>(canvasheight));
    g->setTextSize(static_cast<double>(textfontsize));
    outputDispatch(*g);
    QStringList faults;
    for (const QString& f : crossedValues(g->ops(), g->inks()))
        faults << QStringLiteral("export: ") + f;
    pf = screenPf;
    screen();
    return faults;
}

// Numbers under the box, left to right.
QStringList stateLabels(const MeasuredGraphics& g)
{
    std::vector<const InkText*> under;
    for (const InkText& t : g.inks()) {
        bool number = false;
        QString(t.text).replace(QChar(0x2212), u'-').toInt(&number);
        if (number && t.box.top() > yh(1) && t.box.bottom() < yh(1) + 2 * textfontsize)
            under.push_back(&t);
    }
    std::sort(under.begin(), under.end(),
              [](const InkText* a, const InkText* b) { return a->box.left() < b->box.left(); });
    QStringList out;
    for (const InkText* t : under)
        out << QString(t->text).replace(QChar(0x2212), u'-');
    return out;
}

} // namespace

// Five series overlaid: iron 0..3, vanadium 0..5, manganese 0..7, nitrogen
// -3..5 and chlorine -1..7, so the states -3 to 7. At the default font every
// whole state is named; at the largest, where they are thinned, 0 keeps its
// label and the others step from it.
TEST_F(FrostPlot, OxidationStatesAreNamedFromZero)
{
    for (int button : {2, 4}) {
        SCOPED_TRACE(button);
        fresh(button);
        overlaid(5);
        auto g = paint();
        const QStringList labels = stateLabels(*g);
        if (button == 2) {
            EXPECT_EQ(labels, (QStringList{"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6", "7"}));
            continue;
        }
        ASSERT_GE(labels.size(), 3);
        EXPECT_TRUE(labels.contains(QStringLiteral("0"))) << labels.join(' ').toStdString();
        const int step = labels[1].toInt() - labels[0].toInt();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].toInt() % step, 0) << labels.join(' ').toStdString();
            if (i > 0) {
                EXPECT_EQ(labels[i].toInt() - labels[i - 1].toInt(), step);
            }
        }
    }
}

// Nitrogen alone names all nine species' values at every font size; with
// two and five series, every value drawn stands clear of every line, the
// joining lines of every series and the frame with its ticks, on screen and
// in the saved picture.
TEST_F(FrostPlot, NoLineRunsThroughAValueLabel)
{
    for (int button = 0; button < 5; ++button) {
        SCOPED_TRACE(button);
        fresh(button);
        example(4);
        auto g = paint();
        g->keep(QStringLiteral("frost_nitrogen_font%1").arg(button));
        int values = 0;
        for (const InkText& t : g->inks())
            values += valueLabel(t.text) ? 1 : 0;
        EXPECT_EQ(values, 9);
        for (const QString& f : crossedValues(g->ops(), g->inks()) + crossedInExport())
            ADD_FAILURE() << "nitrogen: " << f.toStdString();
        for (int series : {2, 5}) {
            fresh(button);
            overlaid(series);
            auto o = paint();
            o->keep(QStringLiteral("frost_%1series_font%2").arg(series).arg(button));
            for (const QString& f : crossedValues(o->ops(), o->inks()) + crossedInExport())
                ADD_FAILURE() << series << " series: " << f.toStdString();
        }
    }
}
