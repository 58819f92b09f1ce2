// One sweep over every input and option window, the way a user meets them:
// each plot or solve command from the menu, each example, each plot-style
// switch (and, for the voltammetry, its data list and overlays); then the
// main canvas drawn in the platform font, on screen and at the PNG/PDF
// export size. What the user reads must be whole: captions, field texts and
// list cells fit their controls, what a window paints on its face stays
// inside it and clear of its controls, canvas texts lie inside the canvas
// without crossing each other, curves stay in their box, and legend rows
// stand only on a plot that draws curves.
// VELMO_SWEEP_PICTURES=<folder> keeps a picture of every canvas and window
// seen, to look at as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/shell.h"
#include "platform/paintergraphics.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/outputcore.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/common/fitting.h"

using namespace Module1;

namespace {

// A text as the user sees it: its ink box in canvas pixels.
struct Placed {
    QString text;
    QRectF box;
    QColor color;
    double baseline = 0; // of its first piece; NaN for turned text
};

// Records every call and draws it into a picture, measuring texts in the
// platform font as the screen canvas does.
class MeasuredRecorder : public RecordingGraphics {
  public:
    MeasuredRecorder(QPainter& painter, double width, double height)
        : RecordingGraphics(width, height), real_(painter), font_(painter.font())
    {
    }

    void setColor(const QColor& c) override
    {
        RecordingGraphics::setColor(c);
        real_.setColor(c);
    }
    void setPenSize(double s) override
    {
        RecordingGraphics::setPenSize(s);
        real_.setPenSize(s);
    }
    void setTextSize(double s) override
    {
        RecordingGraphics::setTextSize(s);
        real_.setTextSize(s);
    }
    void setBold(bool on) override
    {
        RecordingGraphics::setBold(on);
        real_.setBold(on);
    }
    void setItalic(bool on) override
    {
        RecordingGraphics::setItalic(on);
        real_.setItalic(on);
    }
    double textWidth(const QString& t) override { return real_.textWidth(t); }
    double textHeight() override { return real_.textHeight(); }
    double textAscent() override { return real_.textAscent(); }

    void drawLine(double x1, double y1, double x2, double y2) override
    {
        RecordingGraphics::drawLine(x1, y1, x2, y2);
        real_.drawLine(x1, y1, x2, y2);
    }
    void drawText(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawText(t, x, y);
        real_.drawText(t, x, y);
        const double lead = leadingBlanks(t), ink = real_.textWidth(t.trimmed());
        const double end = x + real_.textWidth(t);
        if (ink <= 0) {
            if (std::fabs(x - penEnd_) < joinSlack())
                penEnd_ = end; // a blank between two pieces
            return;
        }
        // Across, the advance; up and down, the ink (a line's font box is
        // taller than its letters, and close rows of small text would
        // seem to touch).
        const QRectF tight = inkOf(t.trimmed());
        if (tight.isEmpty())
            return;
        const QRectF box(x + lead, y + tight.top(), ink, tight.height());
        // A formula is drawn piece by piece (subscripts, charges, one
        // letter at a time): a piece that starts where the last one ended,
        // near its line, belongs to the same text.
        if (!placed_.empty() && !lastUp_ && std::fabs(x - penEnd_) < joinSlack() &&
            std::fabs(y - baseline_) < 0.6 * real_.textHeight() && placed_.back().color == color()) {
            Placed& last = placed_.back();
            last.text += t;
            last.box = last.box.united(box);
        } else {
            placed_.push_back({t.trimmed(), box, color(), y});
            baseline_ = y;
        }
        penEnd_ = end;
        lastUp_ = false;
    }
    void drawTextUp(const QString& t, double x, double y) override
    {
        RecordingGraphics::drawTextUp(t, x, y);
        real_.drawTextUp(t, x, y);
        const double lead = leadingBlanks(t), ink = real_.textWidth(t.trimmed());
        if (ink > 0)
            placed_.push_back({t.trimmed(), QRectF(x - real_.textAscent(), y - lead - ink, real_.textHeight(), ink),
                               color(), std::nan("")});
        lastUp_ = true;
    }
    void fillRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillRect(x, y, w, h);
        real_.fillRect(x, y, w, h);
    }
    void drawRect(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawRect(x, y, w, h);
        real_.drawRect(x, y, w, h);
    }
    void fillOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::fillOval(x, y, w, h);
        real_.fillOval(x, y, w, h);
    }
    void drawOval(double x, double y, double w, double h) override
    {
        RecordingGraphics::drawOval(x, y, w, h);
        real_.drawOval(x, y, w, h);
    }
    void drawPicture(const QImage& p, double x, double y, double w, double h) override
    {
        RecordingGraphics::drawPicture(p, x, y, w, h);
        real_.drawPicture(p, x, y, w, h);
    }

    const std::vector<Placed>& placed() const { return placed_; }

  private:
    QRectF inkOf(const QString& text)
    {
        QFont f = font_;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize()))));
        f.setBold(bold());
        f.setItalic(italic());
        return QFontMetricsF(f).tightBoundingRect(text);
    }

    // Rounding of piece widths grows with the text size.
    double joinSlack() { return std::max(1.5, 0.1 * real_.textHeight()); }

    double leadingBlanks(const QString& t)
    {
        qsizetype n = 0;
        while (n < t.size() && t[n].isSpace())
            ++n;
        return real_.textWidth(t.left(n));
    }

    PainterGraphics real_;
    QFont font_;
    std::vector<Placed> placed_;
    double baseline_ = 0, penEnd_ = 0; // of the last text piece
    bool lastUp_ = false;
};

// One drawing of the current plot: what was drawn and the picture.
struct Drawing {
    std::vector<DrawOp> ops;
    std::vector<Placed> texts;
    QImage picture;
    double width = 0, height = 0;
};

// The main canvas as the screen paints it.
Drawing drawCanvas(forms::Window1* main)
{
    screen();
    Drawing d;
    d.width = static_cast<double>(canvaswidth);
    d.height = static_cast<double>(canvasheight);
    d.picture = QImage(canvaswidth, canvasheight, QImage::Format_ARGB32);
    d.picture.fill(Qt::white);
    QPainter painter(&d.picture);
    MeasuredRecorder rec(painter, d.width, d.height);
    main->Paint(rec);
    d.ops = rec.ops();
    d.texts = rec.placed();
    return d;
}

// The plot as a PNG or PDF export draws it (scaled by the saving size).
Drawing drawExport()
{
    const Single screenPf = pf;
    exportGeometry();
    Drawing d;
    d.width = static_cast<double>(canvaswidth);
    d.height = static_cast<double>(canvasheight);
    // Only measured: the export is checked, not kept.
    d.picture = QImage(1, 1, QImage::Format_ARGB32);
    {
        QPainter painter(&d.picture);
        MeasuredRecorder rec(painter, d.width, d.height);
        rec.setTextSize(static_cast<double>(textfontsize));
        outputDispatch(rec);
        d.ops = rec.ops();
        d.texts = rec.placed();
    }
    pf = screenPf;
    screen();
    return d;
}

// Slack for antialiasing and rounding to whole pixels.
constexpr double kSlack = 1.0;

QString where(const Placed& p)
{
    return QStringLiteral("\"%1\" at (%2, %3, %4 x %5)")
        .arg(p.text)
        .arg(p.box.x(), 0, 'f', 1)
        .arg(p.box.y(), 0, 'f', 1)
        .arg(p.box.width(), 0, 'f', 1)
        .arg(p.box.height(), 0, 'f', 1);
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

// No text crosses another or runs into it on its line. A formula drawn in
// pieces is one text (see MeasuredRecorder); boxes are the ink's height,
// and must share more than a fifth of the lower one's.
QStringList overlappingTexts(const Drawing& d)
{
    QStringList faults;
    for (std::size_t a = 0; a < d.texts.size(); ++a)
        for (std::size_t b = a + 1; b < d.texts.size(); ++b) {
            // Two texts on one baseline with no gap read as one word; a
            // piece set a little lower or higher beside another is a
            // subscript made by hand ("ke1"), and only crossing counts.
            const bool oneLine = std::fabs(d.texts[a].baseline - d.texts[b].baseline) < 0.01;
            const double gap = oneLine ? 1.5 : -2 * kSlack;
            const QRectF common =
                d.texts[a].box.adjusted(-gap, 0, gap, 0).intersected(d.texts[b].box.adjusted(-gap, 0, gap, 0));
            const double tall = 0.2 * std::min(d.texts[a].box.height(), d.texts[b].box.height());
            if (common.width() > 0 && common.height() > std::max(kSlack, tall))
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
// after the next panel's frame). Every other line - curve segment, tick,
// marker - lies inside a frame.
QStringList curvesOutsideBox(const Drawing& d)
{
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : d.ops)
        if (op.kind == DrawOp::Line)
            lines.push_back(&op);
    std::vector<QRectF> frames;
    std::vector<bool> isFrame(lines.size(), false);
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const DrawOp &a = *lines[i], &b = *lines[i + 1], &c = *lines[i + 2], &e = *lines[i + 3];
        if (vertical(a) && horizontal(b) && vertical(c) && horizontal(e) && a.x2 == b.x && b.x2 == c.x && c.y2 == e.y &&
            e.x2 == a.x && a.x != c.x && a.y != a.y2) {
            frames.emplace_back(QPointF(std::min(a.x, c.x), std::min(a.y, a.y2)),
                                QPointF(std::max(a.x, c.x), std::max(a.y, a.y2)));
            for (std::size_t k = i; k < i + 4; ++k)
                isFrame[k] = true;
            i += 3;
        }
    }
    QStringList faults;
    if (frames.empty())
        return faults;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isFrame[i])
            continue;
        const DrawOp& l = *lines[i];
        const double s = kSlack + 0.5 * l.penSize;
        const bool inside = std::any_of(frames.begin(), frames.end(), [&](const QRectF& box) {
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
        d.texts = rec.placed();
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
// that the command opened.
struct Case {
    const char* command;
    std::vector<const char*> switches;
    bool overlay = false; // the examples again, as overlay series
};

// clang-format off
const Case kCases[] = {
    {"LogConcKa", {}}, {"DistributionKa", {}}, {"TitrateAcid", {}}, {"TitrateDistributionAcid", {}},
    {"TitrateLogCONCacid", {}}, {"StackedTitrationpH", {}},
    {"SolveAlpha", {"RadioButton1(1)", "RadioButton1(0)"}}, {"SolveHydrogen", {}},
    {"LogConcKf", {}}, {"DistributionKf", {}}, {"TitrateKf", {}}, {"TitrateDistributionLigand", {}},
    {"StackedTitrateKf", {}}, {"SolveDelta", {}}, {"SolveLigand", {}},
    {"LogConc", {}}, {"Distribution", {}}, {"TitrateKs", {}}, {"StackedTitrateKs", {}},
    {"SolveSpecies", {"RadioButton1(1)", "RadioButton1(0)"}}, {"SolveMaster", {"RadioButton1(1)", "RadioButton1(0)"}},
    {"LogConcE", {}}, {"DistributionE", {}}, {"TitrateE", {}}, {"TitrateDistributionVolts", {}},
    {"StackedTitrateE", {}}, {"Frost", {}}, {"SolveRho", {"RadioButton1(1)", "RadioButton1(0)"}},
    {"Pourbaix", {}},
    {"CyclicVoltammetry", {"PushButton7", "RadioButton2(1)", "RadioButton2(2)", "RadioButton2(0)"}, true},
    {"OptionDavies", {}}, {"OptionBaseSaturation", {}},
};
// clang-format on

class Sweep : public WindowTest {
  protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main->resize(1024, 768);
        if (const QByteArray dir = qgetenv("VELMO_SWEEP_PICTURES"); !dir.isEmpty())
            pictures_ = QString::fromLocal8Bit(dir);
    }

    // Draws the canvas both ways and gathers every fault under `step`.
    void look(const QString& step)
    {
        // The paint fills what lists with the plot (the voltammetry data).
        const Drawing screenDrawing = drawCanvas(main);
        QStringList faults = cutControls() + cutFaces();
        const Drawing exportDrawing = drawExport();
        for (const Drawing* d : {&screenDrawing, &exportDrawing}) {
            const QString target = d == &screenDrawing ? QStringLiteral("screen ") : QStringLiteral("export ");
            for (const QStringList& found :
                 {textsOutsideCanvas(*d), overlappingTexts(*d), curvesOutsideBox(*d), legendsWithoutCurve(*d)})
                for (const QString& f : found)
                    faults << target + f;
        }
        if (!pictures_.isEmpty()) {
            QString file = step;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
            screenDrawing.picture.save(pictures_ + u'/' + file + QStringLiteral(".png"));
            int n = 0;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* w = qobject_cast<SatelliteWindow*>(top); w != nullptr && w->isVisible())
                    w->grab().save(pictures_ + u'/' + file + QStringLiteral("_window%1.png").arg(++n));
        }
        faults.removeDuplicates();
        for (const QString& f : faults)
            ADD_FAILURE() << step.toStdString() << ": " << f.toStdString();
    }

    static std::vector<QPointer<QAbstractButton>> buttonsOfOpenWindows(const char* name, bool prefix)
    {
        std::vector<QPointer<QAbstractButton>> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<SatelliteWindow*>(top);
            if (w == nullptr || !w->isVisible())
                continue;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                const QString n = b->objectName();
                if (prefix ? n.startsWith(QLatin1String(name)) : n == QLatin1String(name))
                    found.emplace_back(b);
            }
        }
        return found;
    }

    void sweep(const Case& c)
    {
        closeAll();
        Module1::resetModel();
        shell::setStartValues();
        shell::menuItem(QString::fromLatin1(c.command))->trigger();
        QCoreApplication::processEvents();
        const QString command = QString::fromLatin1(c.command);
        look(command);
        const std::vector<QPointer<QAbstractButton>> examples = buttonsOfOpenWindows("BevelButtonExample", true);
        for (const QPointer<QAbstractButton>& example : examples) {
            if (example.isNull() || !example->isVisibleTo(example->window()))
                continue;
            const QString step = command + u' ' + example->objectName();
            example->click();
            QCoreApplication::processEvents();
            look(step);
            for (const char* s : c.switches)
                for (const QPointer<QAbstractButton>& b : buttonsOfOpenWindows(s, false)) {
                    if (b.isNull() || !b->isVisibleTo(b->window()))
                        continue;
                    b->click();
                    QCoreApplication::processEvents();
                    look(step + u' ' + QLatin1String(s));
                }
        }
        // Overlays: each example again as a further series over the last.
        if (!c.overlay)
            return;
        for (const QPointer<QAbstractButton>& example : examples) {
            if (example.isNull() || !example->isVisibleTo(example->window()))
                continue;
            shell::menuItem(QStringLiteral("FileOverlay"))->trigger();
            example->click();
            QCoreApplication::processEvents();
            look(command + QStringLiteral(" overlay ") + example->objectName());
        }
    }

    QString pictures_;
};

TEST_F(Sweep, EveryWindowExampleAndPlotStyleShowsWholeTextsAndBoxedCurves)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.command);
        sweep(c);
    }
}

} // namespace
