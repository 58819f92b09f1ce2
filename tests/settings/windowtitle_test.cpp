// The plot-title editor as a window: size and Tab stops by plot type,
// placement, the width that follows the user, the refill after repaint
// requests and never on a plain repaint, "Apply to" reaching the open
// windows and the plot, the boxes, the menu mark and the headless road.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/testing/recordinggraphics.h"
#include "plot/outputcore.h"
#include "plot/plot.h"
#include "settingsfixture.h"
#include "tests/support/measuredrecorder.h"
#include "windows/acid/windowka.h"
#include "windows/calculators/windowks.h"
#include "windows/common/placement.h"
#include "windows/redox/windowr.h"
#include "windows/settings/runsettings.h"
#include "windows/settings/windowpreferences.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

// Counts the repaint requests a window receives.
class RepaintSpy : public QObject {
  public:
    explicit RepaintSpy(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

TEST_F(SettingsTest, EditorHeightAndTabStopsFollowThePlotType)
{
    struct Case {
        Integer type;
        int height;
        bool complexation, protonation, titleTabs;
    } cases[] = {{1, 100, false, false, false}, {11, 125, true, false, true}, {12, 125, true, false, true},
                 {13, 150, true, true, true},   {19, 150, true, true, true},  {39, 100, false, false, false},
                 {54, 100, false, false, false}};
    for (const Case& c : cases) {
        itype = c.type;
        WindowTitleDialog& w = WindowTitle();
        EXPECT_EQ(w.height(), c.height) << c.type;
        EXPECT_EQ(w.minimumHeight(), c.height);
        EXPECT_EQ(w.maximumHeight(), c.height);
        EXPECT_EQ(w.EditField2->isVisible(), c.complexation) << c.type;
        EXPECT_EQ(w.EditField3->isVisible(), c.protonation) << c.type;
        EXPECT_EQ(w.EditField1->focusPolicy() == Qt::StrongFocus, c.titleTabs) << c.type;
        EXPECT_EQ(w.EditField2->focusPolicy() == Qt::StrongFocus, c.complexation) << c.type;
        EXPECT_EQ(w.EditField3->focusPolicy() == Qt::StrongFocus, c.protonation) << c.type;
        EXPECT_EQ(w.frame().topLeft(), placement::bottomAligned(main->geometry(), placement::firstDisplay(), w.size()));
        w.close();
        EXPECT_FALSE(windowTitleisopen);
    }
    // Main at (0, 25), 1024 x 768 on a 1920 x 1080 display: the 150-high
    // editor stands at (1024, 643).
    EXPECT_EQ(placement::bottomAligned({0, 25, 1024, 768}, {0, 0, 1920, 1080}, {500, 150}), QPoint(1024, 643));
}

TEST_F(SettingsTest, EditorWidthChangesAndTheFieldsFollow)
{
    itype = 13;
    WindowTitleDialog& w = WindowTitle();
    EXPECT_EQ(w.EditField1->width(), 485);
    w.resize(800, 400);
    EXPECT_EQ(w.size(), QSize(800, 150));
    EXPECT_EQ(w.EditField1->geometry(), QRect(9, 5, 785, 22));
    EXPECT_EQ(w.EditField2->geometry(), QRect(115, 98, 680, 22));
    EXPECT_EQ(w.EditField3->geometry(), QRect(115, 124, 680, 22));
    EXPECT_EQ(w.PushButton4->geometry(), QRect(354, 64, 80, 20)) << "other controls keep their place";
    w.resize(300, 150);
    EXPECT_EQ(w.width(), 500);
    EXPECT_EQ(w.EditField1->width(), 485);
}

TEST_F(SettingsTest, TypedTextSurvivesRepaintsButNotARefreshRequest)
{
    itype = 3;
    name(0) = QStringLiteral("CH3COOH");
    WindowTitleDialog& w = WindowTitle();
    settle();
    EXPECT_EQ(w.EditField1->text(), "CH3COOH") << "the opening's refill";

    w.EditField1->clear();
    type(w.EditField1, QStringLiteral("Vinegar"));
    w.update();
    w.EditField1->update();
    w.repaint();
    settle();
    EXPECT_EQ(w.EditField1->text(), "Vinegar");

    w.refresh(); // what an input window's process asks
    EXPECT_EQ(w.EditField1->text(), "Vinegar") << "the refill is deferred";
    settle();
    EXPECT_EQ(w.EditField1->text(), "CH3COOH");
}

TEST_F(SettingsTest, AnInputWindowsApplyRefillsTheEditor)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKaDialog& ka = WindowKa();
    ka.BevelButtonExample1->click();
    WindowTitleDialog& w = WindowTitle();
    settle();
    const QString example = name(0);
    ASSERT_FALSE(example.isEmpty());
    w.EditField1->setText(QStringLiteral("not applied"));
    ka.PushButton4->click();
    settle();
    EXPECT_EQ(w.EditField1->text(), example);
}

TEST_F(SettingsTest, ApplyReachesTheOpenWindowsAndThePlot)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKaDialog& ka = WindowKa();
    WindowTitleDialog& w = WindowTitle();
    settle();
    RepaintSpy kaSpy(&ka), plotSpy(main->Canvas1);
    main->show();
    settle();
    kaSpy.count = plotSpy.count = 0;

    // The solubility window, open beside, takes its slot too.
    WindowKs();
    settle();
    w.EditField1->setText(QStringLiteral("Vinegar"));
    w.CheckBoxOff->setChecked(true); // applies at once
    settle();
    EXPECT_EQ(name(0), ":Vinegar");
    EXPECT_EQ(name(4), ":Vinegar");
    EXPECT_EQ(mytitle(0), ":Vinegar");
    EXPECT_GT(kaSpy.count, 0);
    EXPECT_GT(plotSpy.count, 0);
    WindowKs().close();

    // Title off: only the note; no plot repaint.
    w.CheckBox2->setChecked(false);
    EXPECT_FALSE(plottitle);
    w.CheckBoxOff->setChecked(false);
    w.EditField1->setText(QStringLiteral("Lemon"));
    plotSpy.count = 0;
    w.PushButton4->click();
    settle();
    EXPECT_EQ(name(0), "Lemon");
    EXPECT_EQ(mytitle(0), ":Vinegar");
    EXPECT_EQ(plotSpy.count, 0);

    // Turning "Title" on applies at once; Return presses "Apply to".
    w.CheckBox2->setChecked(true);
    EXPECT_EQ(mytitle(0), "Lemon");
    w.EditField1->setText(QStringLiteral("Lime"));
    pressReturn(&w);
    EXPECT_EQ(mytitle(0), "Lime");
}

TEST_F(SettingsTest, PlainAppliesInTheMetalLigandTitleKeepOneMark)
{
    itype = 13;
    aN(1) = 0.5f;
    F0prime(1) = 2;
    // The flags of the acid and other-ligand windows with windows behind
    // them, so the repaint requests reach real windows.
    WindowKa();
    shell::showDialog(shell::Dialog::BufferKf);
    WindowTitleDialog& w = WindowTitle();
    settle();
    w.EditField1->setText(QStringLiteral("Ni+2"));
    w.EditField2->setText(QStringLiteral("NH3"));
    w.EditField3->setText(QStringLiteral("en"));
    w.CheckBoxOff->setChecked(true);
    for (int round = 0; round < 3; ++round) {
        w.PushButton4->click();
        settle();
        w.refresh();
        settle();
    }
    EXPECT_EQ(name(0), ":en");
    EXPECT_EQ(name(5), ":NH3");
    EXPECT_EQ(w.EditField3->text(), "en");
    EXPECT_EQ(w.EditField2->text(), "NH3");
    EXPECT_EQ(mytitle(1), ":" + w.EditField1->text() + ", en titrant protonation, NH3 buffer complexation");
}

TEST_F(SettingsTest, NoteGoesOffWithoutAnInputWindow)
{
    itype = 3;
    plotnote = true;
    WindowTitleDialog& w = WindowTitle();
    EXPECT_TRUE(w.CheckBox3->isChecked());
    settle();
    EXPECT_FALSE(w.CheckBox3->isChecked());
    EXPECT_FALSE(plotnote);
    EXPECT_TRUE(doprocess);
}

TEST_F(SettingsTest, TitleItemOpensAndClosesTheEditorAndItsMark)
{
    itype = 3;
    main->MenuBarSelected();
    QAction* title = item("OptionTitle");
    title->trigger();
    EXPECT_TRUE(windowTitleisopen);
    EXPECT_TRUE(title->isChecked());
    WindowTitle().PushButton1->click();
    EXPECT_FALSE(windowTitleisopen);
    EXPECT_FALSE(title->isChecked()) << "the editor takes the mark as it closes";
    title->trigger();
    title->trigger();
    EXPECT_FALSE(windowTitleisopen);
}

TEST_F(SettingsTest, RoadTitleTypedAndAppliedIsDrawnOnThePlot)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKa().BevelButtonExample1->click();
    main->MenuBarSelected();
    item("OptionTitle")->trigger();
    ASSERT_TRUE(windowTitleisopen);
    settle();
    WindowTitleDialog& w = WindowTitle();
    w.EditField1->setText(QStringLiteral("Vinegar assay"));
    w.PushButton4->click();
    main->show();
    settle();
    screen();
    RecordingGraphics g(static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
    main->Paint(g);
    // Formula text is drawn a character at a time; blanks are skipped.
    EXPECT_TRUE(g.allText().contains(QStringLiteral("Vinegarassay"))) << g.allText().toStdString();
}

namespace {

// The words drawn over the plot box, left to right, as a user reads them.
struct TitleLine {
    QStringList words;
    double left = 1e9, right = -1e9, smallest = 1e9;
};

// The title is the line of texts over the box that begins with the
// leftmost one there: one baseline (a lowered number a quarter line off
// it), a blank between words (the fraction panel's name stands apart).
TitleLine titleOver(const std::vector<MeasuredText>& texts, double boxTop)
{
    std::vector<const MeasuredText*> above;
    for (const MeasuredText& t : texts)
        if (!t.turned && t.box.bottom() < boxTop)
            above.push_back(&t);
    std::sort(above.begin(), above.end(), [](auto* a, auto* b) { return a->box.left() < b->box.left(); });
    TitleLine line;
    if (above.empty())
        return line;
    const double baseline = above.front()->baseline;
    for (const MeasuredText* t : above) {
        if (std::abs(t->baseline - baseline) > 0.3 * t->size * 1.25)
            continue;
        if (!line.words.isEmpty() && t->box.left() - line.right > t->size)
            break; // a blank or two apart: the title's next word
        line.words << t->text;
        line.left = std::min(line.left, t->box.left());
        line.right = std::max(line.right, t->box.right());
        line.smallest = std::min(line.smallest, t->size);
    }
    return line;
}

// Two pictures show the same over rows 0..bottom: every pixel within a few
// grey levels. Qt draws the large glyphs of a big picture a few levels
// lighter or darker by the texts measured on it before; a word drawn
// elsewhere differs by a hundred and more.
bool sameInk(const QImage& a, const QImage& b, int bottom)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < std::min(bottom, a.height()); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 16)
                return false;
    return true;
}

// The darkest columns' first: the leftmost column with ink in rows
// 0..bottom of a picture, or -1 when there is none.
int firstInkColumn(const QImage& picture, int bottom)
{
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < std::min(bottom, picture.height()); ++y)
            if (qGray(picture.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

// The road a user takes to a long title on the redox distribution during
// titration: the window size and font in Settings, the plot and its
// example 1, the title typed into the Title window and applied.
void SettingsTest::titleRedoxTitration(int preset, int font, const QString& typed)
{
    for (QAction* a : main->findChildren<QAction*>())
        if (a->isCheckable())
            a->setChecked(false);
    chooseSettings(preset, font);
    item("TitrateDistributionVolts")->trigger();
    ASSERT_EQ(itype, 34);
    WindowR().BevelButtonExample1->click();
    applyTitle(typed);
}

// A title typed longer than the canvas is wide (103 characters), applied to
// the redox distribution during titration: at each window size and font a
// user can choose it is drawn whole on the canvas, its first and last
// words kept, at no less than four fifths of the plot's text size, with its
// middle left out only where smaller type is not enough; the PNG and the
// PDF saved from it keep its start too.
TEST_F(SettingsTest, ALongTitleStaysWholeOnTheCanvasAtEverySizeAndFont)
{
    const QString typed = QStringLiteral(
        "Titration of 0.1 M iron(II) sulfate with 0.02 M potassium permanganate in 1 M sulfuric acid, Fe+2 MnO4-");
    ASSERT_EQ(typed.size(), 103);
    const QStringList typedWords = typed.split(u' ');
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    main->show();
    const struct {
        int preset, font; // the Settings rows: window size, font button
    } cases[] = {{0, 2}, {0, 4}, {2, 2}, {2, 4}, {7, 4}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(runsettings::kPresets[c.preset].caption) + " font button " + std::to_string(c.font));
        titleRedoxTitration(c.preset, c.font, typed);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(mytitle(titleSlot(itype)), typed);

        QImage canvas(canvaswidth, canvasheight, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        MeasuredRecorder rec(painter, canvaswidth, canvasheight, false);
        main->Paint(rec);
        painter.end();
        const TitleLine line = titleOver(rec.texts(), static_cast<double>(yh(0)));
        ASSERT_GE(line.words.size(), 4);
        EXPECT_GE(line.left, 0.0);
        EXPECT_LE(line.right, static_cast<double>(canvaswidth));
        EXPECT_GE(line.smallest, std::ceil(0.8 * static_cast<double>(textfontsize)));
        EXPECT_EQ(line.words.first(), QStringLiteral("Titration"));
        EXPECT_EQ(line.words.last(), QStringLiteral("MnO4-"));
        if (line.words != typedWords) {
            // Whole words from each end, the middle left out.
            const qsizetype gap = line.words.indexOf(QString(QChar(0x2026)));
            ASSERT_GT(gap, 0) << line.words.join(u' ').toStdString();
            EXPECT_EQ(line.words.mid(0, gap), typedWords.mid(0, gap));
            const qsizetype tail = line.words.size() - gap - 1;
            EXPECT_EQ(line.words.mid(gap + 1), typedWords.mid(typedWords.size() - tail));
        }

        // Saved as PNG (at the saving size) and as PDF.
        const QString png = dir.filePath(QStringLiteral("title.png"));
        fake.dialogs.savePath = png;
        item("FileSavepng")->trigger();
        const QImage picture(png);
        ASSERT_FALSE(picture.isNull());
        // Rows over the box's top edge: the first row mostly dark.
        int frameTop = 0;
        for (int y = 0; y < picture.height() && frameTop == 0; ++y) {
            int dark = 0;
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 128;
            if (dark > picture.width() / 2)
                frameTop = y;
        }
        ASSERT_GT(frameTop, 0);
        const int first = firstInkColumn(picture, frameTop - 2);
        EXPECT_GT(first, 0) << "the title is drawn, and not from the picture's left edge";

        const QString pdf = dir.filePath(QStringLiteral("title.pdf"));
        QFile::remove(pdf); // a file left from before is no proof
        fake.dialogs.savePath = pdf;
        item("FileSavepdf")->trigger();
        ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "the PDF is written";
        QProcess words;
        words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(words.waitForFinished(20000) && words.exitStatus() == QProcess::NormalExit && words.exitCode() == 0)
            << "pdftotext reads the PDF: " << words.errorString().toStdString();
        const QString html = QString::fromUtf8(words.readAllStandardOutput());
        const QRegularExpression word(QStringLiteral("<word xMin=\"([-0-9.]+)\"[^>]*>Titration</word>"));
        const QRegularExpressionMatch m = word.match(html);
        ASSERT_TRUE(m.hasMatch()) << "the PDF's title begins with its first word";
        EXPECT_GE(m.captured(1).toDouble(), 0.0);
        closeAll();
    }
}

// Only a backslash that begins a word turns its formatting off (and is
// not drawn); any other is a character of the word, and nothing of the
// word is left out: a path typed as a title reads whole, and so does an
// emoji before a backslash, never half of it (a lone surrogate) alone. What
// the painter draws on the canvas, the title typed into the Title window
// and applied, at the smallest and the opening window size.
TEST_F(SettingsTest, ABackslashInsideAWordIsDrawnAndDropsNothing)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString typed, drawn;
    } cases[] = {
        {QStringLiteral("C:\\Users\\me"), QStringLiteral("C:\\Users\\me")},
        {emoji + QStringLiteral("\\x"), emoji + QStringLiteral("\\x")},
        {QStringLiteral("Path C:\\Users\\me and ") + emoji + QStringLiteral("\\x"),
         QStringLiteral("Path C:\\Users\\me and ") + emoji + QStringLiteral("\\x")},
        {QStringLiteral("Fe+2 \\Fe+2"), QStringLiteral("Fe+2 Fe+2")},
    };
    main->show();
    for (const int preset : {0, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(runsettings::kPresets[preset].caption) + " " + c.typed.toStdString());
            titleRedoxTitration(preset, 2, c.typed);
            if (HasFatalFailure())
                return;
            QImage canvas(canvaswidth, canvasheight, QImage::Format_ARGB32);
            QPainter painter(&canvas);
            MeasuredRecorder rec(painter, canvaswidth, canvasheight, false);
            main->Paint(rec);
            painter.end();
            EXPECT_EQ(titleOver(rec.texts(), static_cast<double>(yh(0))).words.join(u' '), c.drawn);
            for (const DrawOp& op : rec.ops())
                for (qsizetype k = 0; op.kind == DrawOp::Text && k < op.text.size(); ++k) {
                    const bool paired = op.text[k].isHighSurrogate()
                                            ? k + 1 < op.text.size() && op.text[k + 1].isLowSurrogate()
                                        : op.text[k].isLowSurrogate() ? k > 0 && op.text[k - 1].isHighSurrogate()
                                                                      : true;
                    EXPECT_TRUE(paired) << "half a character drawn alone in " << op.text.toStdString();
                }
            closeAll();
        }
    }
}

namespace {

// The characters of a line of words, without blanks, in their order
// across: one ellipsis, or none, and the same words left out, read the same.
std::string inkOf(const QStringList& words)
{
    return words.join(QString()).toStdString();
}

// The words of a saved PDF's title: those over the box's top edge and left
// of its right edge, where the title ends (in points, one canvas pixel
// each), in their order across.
std::string pdfTitleInk(const QString& pdf, double boxTop, double boxRight)
{
    QProcess words;
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!words.waitForFinished(20000) || words.exitCode() != 0)
        return "(pdftotext failed)";
    const QString html = QString::fromUtf8(words.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"[-0-9.]+\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<std::pair<double, QString>> over;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3).toDouble() < boxTop && m.captured(2).toDouble() <= boxRight + 1)
            over.emplace_back(m.captured(1).toDouble(), m.captured(4));
    }
    std::sort(over.begin(), over.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QString ink;
    for (const auto& w : over)
        ink += w.second;
    return ink.replace(QStringLiteral("&amp;"), QStringLiteral("&")).toStdString();
}

} // namespace

// A title too long for the room over the box, typed into the Title window:
// its middle is left out once, with one ellipsis, however far past 120
// characters it runs, and the PNG and the PDF saved at every saving size
// keep the words the screen keeps (149 characters at 800x600, 103 at
// 640x480 with the largest font).
TEST_F(SettingsTest, ALongTitleIsShortenedOnceAndSavedAsTheScreenShowsIt)
{
    const QString ellipsis(QChar(0x2026));
    const struct {
        int preset, font;
        const char* title;
    } cases[] = {
        {1, 2,
         "Distribution of every species while 0.1 M iron(II) sulfate in 1 M sulfuric acid is titrated with 0.02 M "
         "potassium permanganate solution at 25 degrees"},
        {0, 4,
         "Titration of 0.1 M iron(II) sulfate with 0.02 M potassium permanganate in 1 M sulfuric acid, Fe+2 MnO4-"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    main->show();
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.title);
        SCOPED_TRACE(std::string(runsettings::kPresets[c.preset].caption) + ", font button " + std::to_string(c.font) +
                     ", " + std::to_string(typed.size()) + " characters");
        titleRedoxTitration(c.preset, c.font, typed);
        if (HasFatalFailure())
            return;

        // The screen.
        QImage canvas(canvaswidth, canvasheight, QImage::Format_ARGB32);
        std::string onScreen;
        {
            QPainter painter(&canvas);
            MeasuredRecorder rec(painter, canvaswidth, canvasheight, false);
            main->Paint(rec);
            const TitleLine line = titleOver(rec.texts(), static_cast<double>(yh(0)));
            onScreen = inkOf(line.words);
            EXPECT_TRUE(line.words.contains(ellipsis)) << onScreen;
            EXPECT_EQ(line.words.first(), typed.split(u' ').first());
            EXPECT_EQ(line.words.last(), typed.split(u' ').last());
        }
        EXPECT_EQ(QString::fromStdString(onScreen).count(ellipsis), 1) << onScreen;

        for (int saving = 0; saving < 6; ++saving) {
            SCOPED_TRACE(testing::Message() << "saving size button " << saving);
            chooseSavingSize(saving);

            // The PNG as File > Save plot as png draws it, and its words.
            const QString png = dir.filePath(QStringLiteral("title.png"));
            fake.dialogs.savePath = png;
            item("FileSavepng")->trigger();
            const QImage saved(png);
            ASSERT_FALSE(saved.isNull());
            exportGeometry();
            const double boxTop = static_cast<double>(yh(0));
            const double boxRight = static_cast<double>(xw(1));
            QImage drawn(canvaswidth, canvasheight, QImage::Format_RGB32);
            drawn.fill(Qt::white);
            std::string inPicture;
            {
                QPainter painter(&drawn);
                MeasuredRecorder rec(painter, canvaswidth, canvasheight);
                rec.setColor(QColor(1, 1, 1));
                rec.setTextSize(static_cast<double>(textfontsize));
                drawStamped(rec, timeStampText(QDateTime::currentDateTime()), false);
                inPicture = inkOf(titleOver(rec.texts(), boxTop).words);
            }
            pf = 1; // the screen's geometry back
            screen();
            ASSERT_EQ(saved.size(), drawn.size());
            // The rows over the box are the file's own.
            EXPECT_TRUE(sameInk(saved, drawn, static_cast<int>(boxTop)));
            EXPECT_EQ(inPicture, onScreen);

            const QString pdf = dir.filePath(QStringLiteral("title.pdf"));
            QFile::remove(pdf); // a file left from before is no proof
            fake.dialogs.savePath = pdf;
            item("FileSavepdf")->trigger();
            EXPECT_EQ(pdfTitleInk(pdf, boxTop, boxRight), onScreen);
        }
        closeAll();
    }
}
