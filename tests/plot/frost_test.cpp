// The Frost diagram as a user meets it (Ctrl+9, the examples, overlays, the
// font sizes of Settings), measured in the platform font: its oxidation
// state axis names every whole state where the labels have room and keeps 0
// where they do not, and no line runs through a value label, on screen or
// in the saved picture.
#include <QDateTime>
#include <QLineF>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "plot/outputcore.h"
#include "tests/support/frostrules.h"
#include "tests/support/memorypages.h"
#include "tests/support/typing.h"
#include "windowplot.h"
#include "windows/redox/windowe.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;
using namespace plottest;

namespace {

std::unique_ptr<MeasuredRecorder> savedDrawing(QPainter& painter);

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
    // The saving size of Settings (0 is "1/2"), chosen as a user does.
    void chooseSavingSize(int saving)
    {
        command("OptionPreferences");
        WindowPreferencesDialog* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<WindowPreferencesDialog*>(top); p != nullptr && p->isVisible())
                w = p;
        ASSERT_NE(w, nullptr);
        w->RadioButton4[static_cast<std::size_t>(saving)]->click();
        command("OptionPreferences");
        ASSERT_EQ(ipf, saving);
    }
    // At each saving size of Settings, the smallest ("1/2") first, the
    // drawings of the saved PNG and PDF (savedDrawing), each handed to look.
    void eachSavedFile(const std::function<void(int saving, const char* kind, const MeasuredRecorder& g)>& look)
    {
        for (int saving = 0; saving < 6; ++saving) {
            chooseSavingSize(saving);
            if (HasFatalFailure())
                return;
            MemoryPages pages;
            QPainter onPicture, onPage;
            pages.begin(onPicture, false);
            pages.begin(onPage, true);
            for (const auto& [kind, painter] : {std::pair{"png", &onPicture}, std::pair{"pdf", &onPage}})
                look(saving, kind, *savedDrawing(*painter));
        }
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

namespace {

// The dots of the diagram as drawn: centre and diameter.
struct Dot {
    QPointF centre;
    double size = 0;
};

std::vector<Dot> dotsOf(const std::vector<DrawOp>& ops)
{
    std::vector<Dot> dots;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::FillOval)
            dots.push_back({QPointF(op.x + 0.5 * op.x2, op.y + 0.5 * op.y2), op.x2});
    return dots;
}

double number(const QString& text, bool* ok = nullptr)
{
    return QString(text).replace(QChar(0x2212), u'-').toDouble(ok);
}

// The numbers under the plot box (the oxidation states), left to right.
std::vector<const InkText*> stateTexts(const MeasuredGraphics& g, double boxBottom, double lineHeight)
{
    std::vector<const InkText*> under;
    for (const InkText& t : g.inks()) {
        bool ok = false;
        number(t.text, &ok);
        if (ok && t.box.top() > boxBottom && t.box.bottom() < boxBottom + 2 * lineHeight)
            under.push_back(&t);
    }
    std::sort(under.begin(), under.end(),
              [](const InkText* a, const InkText* b) { return a->box.left() < b->box.left(); });
    return under;
}

// 1, 2 or 5 times a power of ten.
bool roundStep(double step)
{
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    return std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6;
}

// Two ink boxes closer than a pixel (texts on one line closer than a
// fifth of a text height, which reads as one word).
bool touching(const InkText& a, const InkText& b)
{
    const bool oneLine = std::fabs(a.baseline - b.baseline) < 0.01;
    const double gap = oneLine ? std::max(1.5, 0.2 * std::min(a.size, b.size)) : 1.0;
    return a.box.adjusted(-gap, -1, gap, 1).intersects(b.box);
}

// The side of the frame at the lowest and the highest oxidation state
// (where those states' dots are) and its bottom.
struct Frame {
    double left = 1e9, right = -1e9, bottom = -1e9;
};

Frame frameOf(const RecordingGraphics& g)
{
    Frame f;
    for (const Dot& d : dotsOf(g.ops())) {
        f.left = std::min(f.left, d.centre.x());
        f.right = std::max(f.right, d.centre.x());
    }
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Line && std::fabs(op.y - op.y2) < 0.01 && std::fabs(op.x - f.left) < 0.5 &&
            std::fabs(op.x2 - f.right) < 0.5)
            f.bottom = std::max(f.bottom, op.y);
    return f;
}

// Each state label under its state, the states from `lowest` to `highest`
// lying on the sides of the frame; labelled states a round step apart.
QStringList stateFaults(const MeasuredGraphics& g, double lowest, double highest)
{
    QStringList faults;
    const Frame f = frameOf(g);
    const std::vector<const InkText*> states = stateTexts(g, f.bottom, 2.5 * textfontsize);
    if (states.size() < 2)
        faults << QStringLiteral("%1 state labels").arg(states.size());
    for (const InkText* t : states) {
        const double x = f.left + (number(t->text) - lowest) / (highest - lowest) * (f.right - f.left);
        if (std::fabs(t->box.center().x() - x) > 1.5)
            faults << QStringLiteral("state %1 at x %2, its state at %3").arg(t->text).arg(t->box.center().x()).arg(x);
    }
    if (states.size() >= 2 && !roundStep(number(states[1]->text) - number(states[0]->text)))
        faults << QStringLiteral("states step by %1").arg(number(states[1]->text) - number(states[0]->text));
    return faults;
}

// No text touches another text or a dot.
QStringList touchFaults(const MeasuredRecorder& g)
{
    QStringList faults;
    const std::vector<Dot> dots = dotsOf(g.ops());
    const std::vector<MeasuredText>& texts = g.texts();
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b)
            if (!(texts[a].text == texts[b].text && texts[a].box == texts[b].box) && touching(texts[a], texts[b]))
                faults << QStringLiteral("\"%1\" touches \"%2\"").arg(texts[a].text, texts[b].text);
        for (const Dot& d : dots) {
            const QRectF disc(d.centre - QPointF(0.5 * d.size, 0.5 * d.size), QSizeF(d.size, d.size));
            if (disc.intersects(texts[a].box))
                faults << QStringLiteral("dot at (%1, %2) covers \"%3\"")
                              .arg(d.centre.x(), 0, 'f', 0)
                              .arg(d.centre.y(), 0, 'f', 0)
                              .arg(texts[a].text);
        }
    }
    return faults;
}

// A value written near its dot: the label's ink within a line of the dot,
// or further out with a line that runs from the dot to it.
bool nearItsDot(const RecordingGraphics& g, const MeasuredText& label, const Dot& dot)
{
    const double line = label.size;
    const double reach = line + 0.5 * dot.size;
    // A line ends a little off the letters' ink (at their line's box).
    const double end = 0.3 * line + 2;
    if (label.box.adjusted(-reach, -reach, reach, reach).contains(dot.centre))
        return true;
    for (const DrawOp& op : g.ops()) {
        if (op.kind != DrawOp::Line)
            continue;
        const QPointF a(op.x, op.y), b(op.x2, op.y2);
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}})
            if (QLineF(from, dot.centre).length() <= 0.8 * dot.size &&
                label.box.adjusted(-end, -end, end, end).contains(to))
                return true;
    }
    return false;
}

// Every dot's value is written near it: one value label for each point
// (a point that several series share, the element at 0, 0, named once).
QStringList valueFaults(const MeasuredRecorder& g)
{
    QStringList faults;
    std::vector<Dot> points;
    for (const Dot& d : dotsOf(g.ops()))
        if (std::none_of(points.begin(), points.end(),
                         [&](const Dot& p) { return QLineF(p.centre, d.centre).length() < 0.5; }))
            points.push_back(d);
    std::vector<const MeasuredText*> values;
    for (const MeasuredText& t : g.texts())
        if (valueLabel(t.text))
            values.push_back(&t);
    if (values.size() != points.size())
        faults << QStringLiteral("%1 values for %2 points").arg(values.size()).arg(points.size());
    for (const Dot& p : points)
        if (std::none_of(values.begin(), values.end(), [&](const MeasuredText* t) { return nearItsDot(g, *t, p); }))
            faults << QStringLiteral("no value near the point at (%1, %2)")
                          .arg(p.centre.x(), 0, 'f', 0)
                          .arg(p.centre.y(), 0, 'f', 0);
    return faults;
}

// The saved file's drawing as PNG or PDF draws it, the time stamp too
// while it is on, measured on its own kind of target, at the saving size
// chosen; the screen's geometry again after.
std::unique_ptr<MeasuredRecorder> savedDrawing(QPainter& painter)
{
    const Single screenPf = pf;
    exportGeometry();
    auto g = std::make_unique<MeasuredRecorder>(painter, canvaswidth, canvasheight, false);
    g->setColor(QColor(1, 1, 1));
    g->setTextSize(static_cast<double>(textfontsize));
    drawStamped(*g, timeStampText(QDateTime::currentDateTime()), false);
    pf = screenPf;
    screen();
    return g;
}

// The recorder of a saved picture: measures without painting the large
// picture.
class MeasuredExport {
  public:
    MeasuredExport() : tiny_(1, 1, QImage::Format_ARGB32), painter_(&tiny_) {}
    std::unique_ptr<MeasuredRecorder> draw() { return savedDrawing(painter_); }

  private:
    QImage tiny_;
    QPainter painter_;
};

} // namespace

// A narrow canvas halves the state scale: nitrogen (NH4+, -3) with
// manganese (MnO4-, +7) overlaid in a main window 480 x 400 reads -2, 0,
// ... 6, each under its state (not -4, -2 ... 8 spread over the same
// points); at the Settings sizes every state or every second one, likewise.
TEST_F(FrostPlot, EveryStateLabelStandsAtItsState)
{
    const struct {
        int width, height; // main window, or
        int row;           // the Settings size
    } cases[] = {{480, 400, -1}, {0, 0, 0}, {0, 0, 2}, {0, 0, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row < 0 ? QStringLiteral("%1x%2").arg(c.width).arg(c.height).toStdString()
                               : "row " + std::to_string(c.row));
        fresh(2);
        if (c.row < 0)
            main->resize(c.width, c.height);
        else
            chooseWindowSize(c.row);
        example(4);
        example(3, true);
        auto g = paint();
        g->keep(QStringLiteral("frost_states_%1x%2").arg(canvaswidth).arg(canvasheight));
        // The textbook states: NH4+ -3 and MnO4- +7 at the sides of the
        // frame, where their dots are.
        for (const QString& f : stateFaults(*g, -3, 7))
            ADD_FAILURE() << f.toStdString();
    }
}

// Examples 1 to 5 overlaid at the default and the largest font: manganese's
// Mn2+ at (2, -2.364) sits beside vanadium's V2+ at (2, -2.25), and both
// values are written, as is every other value of iron, vanadium and
// manganese (nE = the sum of z E° below each species, from the examples'
// potentials: Fe2+ 2 x -0.44; V2+ 2 x -1.125, then -0.255, 0.337, 1.001;
// Mn2+ 2 x -1.182, then 1.56, 0.90, 2 x 2.258, 0.56).
TEST_F(FrostPlot, EveryValueOfFiveOverlaidLaddersIsWritten)
{
    const std::map<int, std::vector<double>> nE = {
        {1, {2 * -0.44, 2 * -0.44 + 0.771}},
        {2, {2 * -1.125, -2.25 - 0.255, -2.505 + 0.337, -2.168 + 1.001}},
        {3, {2 * -1.182, -2.364 + 1.56, -0.804 + 0.90, 0.096 + 2 * 2.258, 4.612 + 0.56}},
    };
    for (int button : {2, 4}) {
        SCOPED_TRACE(button);
        fresh(button);
        overlaid(5);
        auto g = paint();
        g->keep(QStringLiteral("frost_5series_values_font%1").arg(button));
        QStringList written;
        for (const InkText& t : g->inks())
            if (valueLabel(t.text))
                written << QString(t.text).replace(QChar(0x2212), u'-');
        for (const auto& [example, values] : nE)
            for (double v : values) {
                // The pattern "+##.000": a sign, no leading zero.
                const QString text =
                    QString::asprintf("%+.3f", v).replace(QRegularExpression(QStringLiteral("^([+-])0\\.")), "\\1.");
                EXPECT_TRUE(written.contains(text)) << text.toStdString() << " of example " << example;
            }
        for (const QString& f : valueFaults(*g))
            ADD_FAILURE() << f.toStdString();
    }
}

// At every window size of Settings, every font, alone and with 2, 5 and 10
// ladders overlaid: the state labels stand at their states, no text
// touches another or a dot ("nE°" and a tick label, a dot on the left
// side and a label beside it), and every value is written near its dot;
// the same in the saved picture.
TEST_F(FrostPlot, AtEverySizeAndFontTextsStandClearAndEveryValueIsWritten)
{
    const struct {
        std::vector<int> examples;
        double lowest, highest; // oxidation states of the ladders
    } cases[] = {
        {{4}, -3, 5},                            // nitrogen: NH4+ to HNO3
        {{4, 3}, -3, 7},                         // with manganese: to MnO4-
        {{1, 2, 3, 4, 5}, -3, 7},                // chlorine: Cl- -1 to ClO4- +7
        {{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, -3, 7}, // each ladder twice
    };
    MeasuredExport saved;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.examples.size());
        fresh(2);
        example(c.examples[0]);
        for (std::size_t i = 1; i < c.examples.size(); ++i)
            example(c.examples[i], true);
        for (int row = 0; row <= 7; ++row) {
            for (int button = 0; button < 5; ++button) {
                chooseSettings(row, button);
                const std::string where =
                    QStringLiteral("%1x%2 font %3: ").arg(canvaswidth).arg(canvasheight).arg(button).toStdString();
                auto g = paint();
                const QStringList faults = stateFaults(*g, c.lowest, c.highest) + touchFaults(*g) + valueFaults(*g);
                if ((row == 0 && (button == 0 || button == 4)) || !faults.isEmpty())
                    g->keep(
                        QStringLiteral("frost_%1series_%2_font%3").arg(c.examples.size()).arg(canvaswidth).arg(button));
                for (const QString& f : faults)
                    ADD_FAILURE() << where << f.toStdString();
                if (button == 2) {
                    auto e = saved.draw();
                    for (const QString& f : touchFaults(*e) + valueFaults(*e))
                        ADD_FAILURE() << where << "saved: " << f.toStdString();
                }
            }
        }
    }
}

// Manganese's ladder typed over with 10 electrons and 50 V on each of its
// five rows: nE 500, 1000, ... 2500 V (5 x 10 x 50) over the states 0 to
// 50. The nE axis still has labels, a round step apart, each at its value
// between Mn(s) at 0 and MnO4- at 2500, and so has the state axis.
TEST_F(FrostPlot, ALadderOfThousandsOfVoltsIsLabelledAtRoundValues)
{
    fresh(2);
    example(3);
    WindowEDialog& w = WindowE();
    typeOver(w.EditField5, QStringLiteral("0"));
    for (int row = 1; row <= 5; ++row) {
        typeOver(w.EditField2[row], QStringLiteral("10"));
        typeOver(w.EditField4[row], QStringLiteral("50"));
    }
    w.PushButton4->click();
    QCoreApplication::processEvents();
    for (int row : {0, 2})
        for (int button : {0, 2, 4}) {
            chooseSettings(row, button);
            SCOPED_TRACE(QStringLiteral("%1x%2 font %3").arg(canvaswidth).arg(canvasheight).arg(button).toStdString());
            auto g = paint();
            g->keep(QStringLiteral("frost_thousands_of_volts_%1_font%2").arg(canvaswidth).arg(button));
            const std::vector<Dot> dots = dotsOf(g->ops());
            ASSERT_EQ(dots.size(), 6u);
            const double y0 = dots.front().centre.y(), y2500 = dots.back().centre.y();
            const Frame f = frameOf(*g);
            std::vector<std::pair<double, const InkText*>> labels;
            for (const InkText& t : g->inks()) {
                bool ok = false;
                const double v = number(t.text, &ok);
                if (ok && t.box.right() < f.left && t.box.right() > f.left - 3 * textfontsize)
                    labels.emplace_back(v, &t);
            }
            std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            ASSERT_GE(labels.size(), 3u);
            const double step = labels[0].first - labels[1].first;
            EXPECT_TRUE(roundStep(step)) << step;
            for (const auto& [v, t] : labels) {
                EXPECT_NEAR(std::fmod(v, step), 0.0, 1e-9) << t->text.toStdString();
                const double y = y0 + v / 2500 * (y2500 - y0);
                // Half a line off at most: a label at the bottom edge sits on it.
                EXPECT_NEAR(t->box.center().y(), y, 0.5 * textfontsize) << t->text.toStdString();
            }
            for (const QString& fault : stateFaults(*g, 0, 50) + touchFaults(*g) + valueFaults(*g))
                ADD_FAILURE() << fault.toStdString();
        }
}

namespace {

// A species of an example ladder at pH 0, worked by hand: its oxidation
// state and nE, the sum of z E° per atom of the element from the element's
// species up (and, below it, the same sum negated).
struct HandPoint {
    double state, nE;
};

const std::map<int, std::vector<HandPoint>> kHandWorked = {
    // Fe(s), Fe2+ 2 x -0.44, Fe3+ + 0.771
    {1, {{0, 0}, {2, -0.88}, {3, -0.109}}},
    // V(s), V2+ 2 x -1.125, V3+ -0.255, VO2+ +0.337, VO2+ +1.001
    {2, {{0, 0}, {2, -2.25}, {3, -2.505}, {4, -2.168}, {5, -1.167}}},
    // Mn(s), Mn2+ 2 x -1.182, Mn3+ +1.56, MnO2 +0.90, MnO4 2- 2 x 2.258, MnO4- +0.56
    {3, {{0, 0}, {2, -2.364}, {3, -0.804}, {4, 0.096}, {6, 4.612}, {7, 5.172}}},
    // N2 the element: NH4+ -(1.33 + 1.40 - 1.83), N2H5+ -(1.40 - 1.83),
    // NH3OH+ +1.83; N2O 1.769, NO +1.587, HNO2 +0.984, NO2 +1.07, HNO3 +0.798
    {4, {{-3, -0.90}, {-2, 0.43}, {-1, 1.83}, {0, 0}, {1, 1.769}, {2, 3.356}, {3, 4.34}, {4, 5.41}, {5, 6.208}}},
    // Cl2 the element: Cl- -1.396; HOCl 1.630, ClO2- 2 x 1.674, ClO2
    // +1.068, ClO3- +1.130, ClO4- 2 x 1.226
    {5, {{-1, -1.396}, {0, 0}, {1, 1.630}, {3, 4.978}, {4, 6.046}, {5, 7.176}, {7, 9.628}}},
};

// A value as the pattern "+##.000" writes it: a sign, no leading zero;
// zero has no sign.
QString valueText(double v)
{
    if (std::fabs(v) < 5e-4)
        return QStringLiteral(".000");
    return QString::asprintf("%+.3f", v).replace(QRegularExpression(QStringLiteral("^([+-])0\\.")), "\\1.");
}

// The hand-worked points of the ladders drawn, where the drawing's axes put
// them; each must be a dot drawn.
std::vector<frostrules::ValuedDot> handWorkedDots(const std::vector<int>& examples, const std::vector<DrawOp>& ops)
{
    std::vector<frostrules::ValuedDot> dots;
    const std::vector<frostrules::DrawnDot> drawn = frostrules::drawnDots(ops);
    const QRectF box = drawnFrame(ops);
    for (int e : examples)
        for (const HandPoint& p : kHandWorked.at(e)) {
            const QPointF c(box.left() + (p.state - minx) / (maxx - minx) * box.width(),
                            box.top() + (1 - (p.nE - miny) / (maxy - miny)) * box.height());
            const auto at = std::find_if(drawn.begin(), drawn.end(), [&](const frostrules::DrawnDot& d) {
                return QLineF(d.centre, c).length() < 0.5;
            });
            EXPECT_NE(at, drawn.end()) << "no dot at state " << p.state << ", nE " << p.nE;
            dots.push_back({c, valueText(p.nE), at == drawn.end() ? 0.0 : at->size});
        }
    return dots;
}

// Every value written, no line through a text, no leader across
// anything; with `byOwnDots` every value nearer its own dot than any
// other, else every value nearer another dot joined to its own by a
// leader.
QStringList frostFaults(const std::vector<int>& examples, const MeasuredRecorder& g, bool byOwnDots)
{
    const std::vector<frostrules::ValuedDot> dots = handWorkedDots(examples, g.ops());
    QStringList faults = frostrules::leaderFaults(g.ops(), g.texts());
    faults += byOwnDots ? frostrules::valuesBesideOtherDots(dots, g.texts())
                        : frostrules::valuesBesideOtherDotsWithoutLeader(dots, g.texts(), g.ops());
    for (const frostrules::ValuedDot& d : dots)
        if (std::none_of(g.texts().begin(), g.texts().end(), [&](const MeasuredText& t) { return t.text == d.value; }))
            faults << QStringLiteral("%1 not written").arg(d.value);
    for (const DrawOp& l : g.ops())
        for (const MeasuredText& t : g.texts())
            if (l.kind == DrawOp::Line && frostrules::runsThrough(l, t))
                faults << QStringLiteral("line %1 through %2").arg(frostrules::line(l), t.text);
    return faults;
}

const std::vector<int> kFiveLadders = {4, 3, 1, 2, 5};

} // namespace

// Settings 640 x 480 at the default font: nitrogen, then manganese, iron,
// vanadium and chlorine overlaid, a full box where V2+'s -2.250 has to
// find room away from vanadium's VO2+ dot and its -1.167 and from the
// leader of -2.505. Every value stands nearer its own dot than any other,
// and every leader crosses no line, dot or text.
TEST_F(FrostPlot, EveryValueStandsByItsOwnDotAndNoLeaderCrossesAnything)
{
    fresh(2);
    chooseWindowSize(0);
    example(kFiveLadders[0]);
    for (std::size_t i = 1; i < kFiveLadders.size(); ++i)
        example(kFiveLadders[i], true);
    auto g = paint();
    g->keep(QStringLiteral("frost_five_ladders_640x480"));
    for (const QString& f : frostFaults(kFiveLadders, *g, true))
        ADD_FAILURE() << f.toStdString();
}

// A main window dragged to 800 x 800 at the largest font, the same five
// ladders: the box has no place for V3+'s -2.505 nearer its own dot than
// any other (VO2+'s is nearer), and without a leader it would read as
// VO2+'s. A value that stands nearer another dot than its own has a leader from
// its own dot, on screen and in the saved picture; every value is written,
// and no leader crosses anything.
TEST_F(FrostPlot, AValueNearerAnotherDotHasALeaderFromItsOwn)
{
    fresh(4);
    main->resize(800, 800);
    example(kFiveLadders[0]);
    for (std::size_t i = 1; i < kFiveLadders.size(); ++i)
        example(kFiveLadders[i], true);
    auto g = paint();
    g->keep(QStringLiteral("frost_five_ladders_800x800_largest_font"));
    for (const QString& f : frostFaults(kFiveLadders, *g, false))
        ADD_FAILURE() << f.toStdString();
    MeasuredExport saved;
    for (const QString& f : frostFaults(kFiveLadders, *saved.draw(), false))
        ADD_FAILURE() << "saved: " << f.toStdString();
}

// The same five ladders at 640 x 480 and the largest font, saved as PNG
// and as PDF at every saving size of Settings, the smallest ("1/2") first:
// the line from the element to V2+ and Mn2+ passes near the minus of
// -2.250, which would read 2.250 if crossed. Every value is written, clear of
// every line, and no leader crosses anything. (The box is too full here
// for every value to stand nearer its own dot than any other: one that
// does not has a leader from its own; the sweep says where.)
TEST_F(FrostPlot, NoLineHidesASignInTheSavedFiles)
{
    fresh(4);
    chooseWindowSize(0);
    example(kFiveLadders[0]);
    for (std::size_t i = 1; i < kFiveLadders.size(); ++i)
        example(kFiveLadders[i], true);
    eachSavedFile([](int saving, const char* kind, const MeasuredRecorder& g) {
        if (kind == std::string_view("png")) {
            // The saved picture itself, to look at.
            exportGeometry();
            MeasuredGraphics picture(static_cast<int>(canvaswidth), static_cast<int>(canvasheight));
            picture.setTextSize(static_cast<double>(textfontsize));
            outputDispatch(picture);
            picture.keep(QStringLiteral("frost_five_ladders_saved_%1").arg(saving));
            pf = 1;
            screen();
        }
        for (const QString& f : frostFaults(kFiveLadders, g, false))
            ADD_FAILURE() << kind << " at saving size " << saving << ": " << f.toStdString();
    });
}

// A main window sized by hand to 400 x 300 at the default font, each
// example alone, saved as PNG and PDF at every saving size with the time
// stamp on: the axis name "Oxidation state", the stamp beside it and the
// state labels over them stand clear of one another (no text touches
// another or a dot).
TEST_F(FrostPlot, TextsOfASmallHandSizedWindowStandApartInTheSavedFiles)
{
    fresh(2);
    main->resize(400, 300);
    ASSERT_EQ(istamp, 1) << "the time stamp is on";
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(testing::Message() << "example " << n);
        example(n);
        eachSavedFile([](int saving, const char* kind, const MeasuredRecorder& g) {
            for (const QString& f : touchFaults(g))
                ADD_FAILURE() << kind << " at saving size " << saving << ": " << f.toStdString();
        });
    }
}
