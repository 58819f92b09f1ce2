// What a user chooses in Settings and the Title window and then reads on
// the plot and in the pictures saved from it: a long title that ends before
// the voltammetry's axis names in every view, and the stacked redox
// titration's pH labels clear of the frame's ticks at every saving size.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/outputcore.h"
#include "plot/plot.h"
#include "settingsfixture.h"
#include "tests/support/measuredrecorder.h"
#include "tests/support/memorypages.h"
#include "windows/cyclic/windowcyclic.h"
#include "windows/pourbaix/windowp.h"
#include "windows/redox/windowr.h"
#include "windows/settings/runsettings.h"
#include "windows/settings/windowpreferences.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

// A drawing of the plot as the user sees it: its texts and lines.
struct Seen {
    std::vector<MeasuredText> texts;
    std::vector<DrawOp> ops;
    double boxTop = 0;
};

// The main canvas as the screen paints it.
Seen onScreen(forms::Window1* main)
{
    screen();
    Seen s;
    QImage canvas(1, 1, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    MeasuredRecorder rec(painter, canvaswidth, canvasheight, false);
    main->Paint(rec);
    s.texts = rec.takeTexts();
    s.ops = rec.takeOps();
    s.boxTop = static_cast<double>(yh(0));
    return s;
}

// The plot as File > Save as PNG or PDF draws it at the saving size chosen
// in Settings, with its time stamp.
Seen saved(bool pdf)
{
    exportGeometry();
    Seen s;
    s.boxTop = static_cast<double>(yh(0));
    MemoryPages pages;
    {
        QPainter painter;
        pages.begin(painter, pdf);
        MeasuredRecorder rec(painter, canvaswidth, canvasheight, false);
        rec.setColor(QColor(1, 1, 1));
        rec.setTextSize(static_cast<double>(textfontsize));
        drawStamped(rec, timeStampText(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))), false);
        s.texts = rec.takeTexts();
        s.ops = rec.takeOps();
    }
    pf = 1; // the screen's geometry back
    screen();
    return s;
}

// Pixels between two boxes, across or up and down: below 1 they touch.
double apart(const QRectF& a, const QRectF& b)
{
    return std::max(std::max(a.left() - b.right(), b.left() - a.right()),
                    std::max(a.top() - b.bottom(), b.top() - a.bottom()));
}

// The title's words (the texts over the box but the name) that come within
// a pixel of the axis name, and whether the name and the title's first and
// last words were found.
struct TitleBesideName {
    QStringList touching;
    bool name = false, first = false, last = false;
};

TitleBesideName titleBesideName(const Seen& s, const QString& name, const QString& typed)
{
    TitleBesideName found;
    const QStringList words = typed.split(u' ');
    std::vector<const MeasuredText*> names, title;
    for (const MeasuredText& t : s.texts) {
        if (t.text == name)
            names.push_back(&t);
        else if (t.box.bottom() < s.boxTop)
            title.push_back(&t);
    }
    found.name = !names.empty();
    for (const MeasuredText* t : title) {
        found.first = found.first || t->text.startsWith(words.first());
        found.last = found.last || t->text.endsWith(words.last());
        for (const MeasuredText* n : names)
            if (apart(t->box, n->box) < 1)
                found.touching << textInBox(t->text, t->box) + QStringLiteral(" and ") + textInBox(n->text, n->box);
    }
    return found;
}

// The words of a saved PDF and their boxes, in points (a canvas pixel each);
// none when pdftotext cannot read it.
struct PdfWord {
    QString text;
    QRectF box;
};

std::vector<PdfWord> pdfWords(const QString& pdf)
{
    QProcess words;
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<PdfWord> found;
    if (!words.waitForFinished(20000) || words.exitCode() != 0)
        return found;
    const QString html = QString::fromUtf8(words.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                                                 "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return found;
}

} // namespace

// Example 1 of the voltammetry with a title of 149 characters typed into
// the Title window and applied, at the window sizes and fonts where it ran
// into the axis name set above the box (every size at the largest font,
// the five smaller at the default one, the two smallest at the one
// between): in each view and orientation the title's words stand clear of
// the axis name, its first and last words kept, on screen and in the
// pictures saved as PNG and PDF (where the time stamp stands clear of the
// distance's name); in the two smallest windows also in the PDF file
// written (its words apart from the name's).
TEST_F(SettingsTest, ALongTitleEndsBeforeTheVoltammetryAxisNames)
{
    const QString typed = QStringLiteral("Distribution of every species while 0.1 M iron(II) sulfate in 1 M sulfuric "
                                         "acid is titrated with 0.02 M potassium permanganate solution at 25 degrees");
    ASSERT_EQ(typed.size(), 149);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    main->show();
    std::vector<std::pair<int, int>> cases; // Settings rows: window size, font button
    for (int size = 0; size < 8; ++size)
        cases.emplace_back(size, 4);
    for (int size = 0; size < 5; ++size)
        cases.emplace_back(size, 2);
    cases.emplace_back(0, 3);
    cases.emplace_back(1, 3);

    for (const auto& [size, font] : cases) {
        SCOPED_TRACE(std::string(runsettings::kPresets[static_cast<std::size_t>(size)].caption) + ", font button " +
                     std::to_string(font));
        for (QAction* a : main->findChildren<QAction*>())
            if (a->isCheckable())
                a->setChecked(false);
        chooseSettings(size, font);
        item("CyclicVoltammetry")->trigger();
        settle();
        WindowCyclicDialog& cv = WindowCyclic();
        cv.BevelButtonExample[0]->click();
        applyTitle(typed);
        ASSERT_EQ(mytitle(6), typed);

        // The views, each with its name: the current's (turned beside its
        // labels or set above the box), "Volts", "mmol/L".
        const struct {
            const char* view;
            QAbstractButton* button;
            bool classical;
        } views[] = {{"i(V)", cv.RadioButton2[0], false},
                     {"i(V) classical", cv.RadioButton2[0], true},
                     {"V(t)", cv.RadioButton2[1], false},
                     {"C(x)", cv.RadioButton2[2], false}};
        for (const auto& v : views) {
            SCOPED_TRACE(v.view);
            if (cv.CheckBoxIUPAC->isChecked() == v.classical)
                cv.CheckBoxIUPAC->click();
            v.button->click();
            settle();
            ASSERT_EQ(IUPAC == 0, v.classical);
            const QString name = icyclic == 0   ? (IUPAC != 0 ? QStringLiteral("Oxidation Current, mA")
                                                              : QStringLiteral("Reduction Current, mA"))
                                 : icyclic == 1 ? QStringLiteral("Volts")
                                                : QStringLiteral("mmol/L");
            std::vector<std::pair<const char*, Seen>> seen;
            seen.emplace_back("screen", onScreen(main));
            seen.emplace_back("PNG", saved(false));
            seen.emplace_back("PDF", saved(true));
            for (const auto& [target, s] : seen) {
                SCOPED_TRACE(target);
                const TitleBesideName t = titleBesideName(s, name, typed);
                EXPECT_TRUE(t.name);
                EXPECT_TRUE(t.first && t.last) << "the title's first and last words";
                EXPECT_TRUE(t.touching.isEmpty()) << t.touching.join(u'\n').toStdString();
                // The time stamp of a saved picture shares the line of the
                // distance's name, which keeps clear of it.
                for (const MeasuredText& stamp : s.texts)
                    if (stamp.text.contains(QStringLiteral("2026")))
                        for (const MeasuredText& other : s.texts)
                            if (&other != &stamp && apart(other.box, stamp.box) < 1)
                                ADD_FAILURE() << textInBox(other.text, other.box).toStdString() << " at the stamp "
                                              << textInBox(stamp.text, stamp.box).toStdString();
            }
        }

        // In i(V), the PDF file written in the two smallest windows: its
        // title words stand apart from the name's.
        if (size > 1) {
            closeAll();
            continue;
        }
        cv.RadioButton2[0]->click();
        settle();
        exportGeometry();
        const double boxTop = static_cast<double>(yh(0));
        pf = 1;
        screen();
        const QString pdf = dir.filePath(QStringLiteral("cv.pdf"));
        QFile::remove(pdf); // a file left from before is no proof
        fake.dialogs.savePath = pdf;
        item("FileSavepdf")->trigger();
        ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "the PDF is written";
        const std::vector<PdfWord> words = pdfWords(pdf);
        ASSERT_FALSE(words.empty()) << "pdftotext reads the PDF's words";
        const QStringList nameWords = {QStringLiteral("Oxidation"), QStringLiteral("Current,"), QStringLiteral("mA")};
        const QStringList titleWords = typed.split(u' ');
        int named = 0;
        for (const PdfWord& n : words) {
            if (!nameWords.contains(n.text))
                continue;
            ++named;
            for (const PdfWord& t : words)
                if (titleWords.contains(t.text) && t.box.bottom() < boxTop && t.box.intersects(n.box))
                    ADD_FAILURE() << "PDF: " << t.text.toStdString() << " over " << n.text.toStdString();
        }
        EXPECT_EQ(named, 3) << "the current's name in the PDF";
        closeAll();
    }
}

// The stacked redox titration at the smallest window and font (Settings
// 640x480, font "-2"), each example, saved as PNG and PDF at every saving
// size: a pixel at least between every tick of the frame and every pH
// label ("pH = 0.00"). The ticks grow with the saving size exactly, the text in whole
// pixels: the blanks after a label were enough on screen and not in a
// large picture.
TEST_F(SettingsTest, TheStackedTitrationsPhLabelsStayClearOfTheTicksInSavedPictures)
{
    main->show();
    chooseSettings(0, 0);
    item("StackedTitrateE")->trigger();
    settle();
    ASSERT_EQ(itype, 40);
    WindowRDialog& w = WindowR();
    for (QPushButton* example : {w.BevelButtonExample1, w.BevelButtonExample2, w.BevelButtonExample3}) {
        SCOPED_TRACE(example->objectName().toStdString());
        example->click();
        settle();
        for (int saving = 0; saving < 6; ++saving) {
            SCOPED_TRACE(testing::Message() << "saving size button " << saving);
            chooseSavingSize(saving);
            for (const bool pdf : {false, true}) {
                SCOPED_TRACE(pdf ? "PDF" : "PNG");
                const Seen s = saved(pdf);
                const double tick = std::floor(5.0 * static_cast<double>(outputScale()));
                int labels = 0;
                for (const MeasuredText& t : s.texts) {
                    if (!t.text.startsWith(QStringLiteral("pH =")))
                        continue;
                    ++labels;
                    for (const DrawOp& l : s.ops) {
                        const bool level = std::fabs(l.y - l.y2) < 0.01, upright = std::fabs(l.x - l.x2) < 0.01;
                        const double length = std::hypot(l.x2 - l.x, l.y2 - l.y);
                        if (l.kind != DrawOp::Line || !(level || upright) || length > tick + 0.01)
                            continue;
                        // A tick is level or upright: the nearest point
                        // of the label lies straight across from it.
                        const double dx =
                            std::max({t.box.left() - std::max(l.x, l.x2), std::min(l.x, l.x2) - t.box.right(), 0.0});
                        const double dy =
                            std::max({t.box.top() - std::max(l.y, l.y2), std::min(l.y, l.y2) - t.box.bottom(), 0.0});
                        if (std::hypot(dx, dy) < 1)
                            ADD_FAILURE() << "tick (" << l.x << ", " << l.y << ")-(" << l.x2 << ", " << l.y2 << ") at "
                                          << textInBox(t.text, t.box).toStdString();
                    }
                }
                EXPECT_EQ(labels, 9) << "a label for each pH, 0 to 8";
            }
        }
    }
}

// A title of 149 characters applied with "Note" on (as the Title window
// opens) is the data note of the open input window too, which its face
// writes on its bottom line: shorter there where the voltammetry's and the
// Pourbaix window's controls stand on that line, never under them.
TEST_F(SettingsTest, ALongDataNoteStaysClearOfTheControlsOnItsLine)
{
    const QString typed = QStringLiteral("Distribution of every species while 0.1 M iron(II) sulfate in 1 M sulfuric "
                                         "acid is titrated with 0.02 M potassium permanganate solution at 25 degrees");
    for (const char* command : {"CyclicVoltammetry", "Pourbaix"}) {
        SCOPED_TRACE(command);
        for (QAction* a : main->findChildren<QAction*>())
            if (a->isCheckable())
                a->setChecked(false);
        item(command)->trigger();
        settle();
        SatelliteWindow* input = nullptr;
        if (QLatin1String(command) == QLatin1String("Pourbaix")) {
            WindowP().BevelButtonExample1->click();
            input = &WindowP();
        } else {
            WindowCyclic().BevelButtonExample[0]->click();
            input = &WindowCyclic();
        }
        main->MenuBarSelected();
        item("OptionTitle")->trigger();
        settle();
        ASSERT_TRUE(WindowTitle().CheckBox3->isChecked()) << "Note";
        WindowTitle().EditField1->setText(typed);
        WindowTitle().PushButton4->click();
        settle();
        ASSERT_EQ(name(3), typed);

        QImage face(input->size(), QImage::Format_ARGB32);
        QPainter painter(&face);
        MeasuredRecorder rec(painter, input->width(), input->height(), false);
        rec.setTextSize(SatelliteWindow::kTextSize);
        input->drawFace(rec);
        int noteWords = 0;
        for (const MeasuredText& t : rec.texts()) {
            if (!typed.contains(t.text) && t.text != QString(QChar(0x2026)))
                continue;
            ++noteWords;
            EXPECT_GE(t.box.left(), 0);
            EXPECT_LE(t.box.right(), input->width());
            for (QWidget* c : input->findChildren<QWidget*>())
                if (c->isVisibleTo(input) && !c->objectName().isEmpty() &&
                    c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
                    QRectF(c->mapTo(input, QPoint(0, 0)), c->size()).intersects(t.box))
                    ADD_FAILURE() << textInBox(t.text, t.box).toStdString() << " under "
                                  << c->objectName().toStdString();
        }
        EXPECT_GT(noteWords, 0) << "the note is written";
        closeAll();
    }
}
