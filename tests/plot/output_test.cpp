// Printing, PNG and PDF output: sizes, files, texts, suggested names, and
// the screen geometry given back on every path.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "plot/output/output.h"
#include "plot/outputcore.h"
#include "plotfixture.h"
#include "tests/support/fulldisk.h"

using namespace Module1;
using namespace plottest;

namespace {

class Output : public PlotTest {
  protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        acetic(1);
        itype = 3;
        name(0) = QStringLiteral("CH3COOH");
        mytitle(0) = name(0);
    }
    void TearDown() override
    {
        plotoutput::install(nullptr);
        plotoutput::setDefinitionPagePrinter(nullptr);
        PlotTest::TearDown();
    }
    QString path(const QString& file) const { return dir.filePath(file); }

    // The screen geometry of a 1024 x 768 window, as before any output.
    void expectScreenGeometry()
    {
        EXPECT_EQ(pf, 1.0f);
        EXPECT_EQ(canvaswidth, canvasW);
        EXPECT_EQ(canvasheight, canvasH);
        EXPECT_EQ(bord, std::min(canvasW, canvasH) / 20);
        EXPECT_EQ(textfontsize, (std::min(canvasW, canvasH) / 20 + 1) / 2);
        EXPECT_EQ(iprint, 0);
        EXPECT_EQ(symbol_phi, QStringLiteral("Fraction titrated, ") + QChar(0x03D5));
    }

    // Text of a PDF file, or an empty text when the tool is missing.
    static QString pdfText(const QString& file, const QString& tool = QStringLiteral("pdftotext"))
    {
        QProcess p;
        p.start(tool, tool == QStringLiteral("pdfinfo") ? QStringList{file} : QStringList{file, QStringLiteral("-")});
        if (!p.waitForFinished(20000))
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QTemporaryDir dir;
};

// Confirms both printing dialogs and sends the page to a PDF file.
class PdfPrintDialogs : public plotoutput::PrintDialogs {
  public:
    explicit PdfPrintDialogs(QString file) : file_(std::move(file)) {}
    bool pageSetup(QPrinter& printer) override
    {
        ++setups;
        if (landscape)
            printer.setPageOrientation(QPageLayout::Landscape);
        return confirmSetup;
    }
    bool print(QPrinter& printer) override
    {
        ++prints;
        orientationSeen = printer.pageLayout().orientation();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file_);
        printer.setColorMode(colorMode);
        return confirmPrint;
    }
    bool confirmSetup = true, confirmPrint = true, landscape = false;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    int setups = 0, prints = 0;
    QPageLayout::Orientation orientationSeen = QPageLayout::Portrait;

  private:
    QString file_;
};

bool inkIn(const QImage& image, int x0, int y0, int x1, int y1)
{
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

} // namespace

// The picture is the saving multiple of the canvas: 4 x 1024 x 768, or
// half of a 1023 x 767 window, truncated.
TEST_F(Output, PngHasTheSavingSize)
{
    const struct {
        Integer w, h, ipf, pw, ph;
    } cases[] = {
        {1024, 768, 4, 4096, 3072}, {1024, 768, 0, 512, 384}, {1023, 767, 0, 511, 383}, {1024, 768, 1, 1024, 768}};
    for (const auto& c : cases) {
        setCanvas(c.w, c.h);
        ipf = c.ipf;
        platform.dialogs.savePath = path(QStringLiteral("plot.png"));
        QFile::remove(platform.dialogs.savePath);
        saveplotpng();
        const QImage saved(platform.dialogs.savePath);
        EXPECT_EQ(saved.width(), c.pw);
        EXPECT_EQ(saved.height(), c.ph);
        expectScreenGeometry();
    }
    EXPECT_EQ(platform.dialogs.suggestions.last(), QStringLiteral("CH3COOH.png"));
    EXPECT_TRUE(platform.dialogs.filters.last().contains(QStringLiteral("*.png")));
    EXPECT_TRUE(platform.dialogs.messages.isEmpty());
}

// A look at the pixels: the acetic acid curve passes through pH 4.757 at
// half of the two-equivalent range, and nothing is drawn far from it.
TEST_F(Output, PngShowsTheCurveWhereTheChemistryPutsIt)
{
    ipf = 1;
    exportGeometry();
    const QImage picture = renderPicture(timeStampText(QDateTime::currentDateTime()));
    ASSERT_EQ(picture.size(), QSize(1024, 768));
    const int x = static_cast<int>(xw(0.25f));
    const int y = static_cast<int>(yh(1 - 4.757f / 14));
    EXPECT_TRUE(inkIn(picture, x - 2, y - 2, x + 2, y + 2));
    EXPECT_FALSE(inkIn(picture, x - 2, static_cast<int>(yh(0.1f)) - 2, x + 2, static_cast<int>(yh(0.1f)) + 2));
    // The stamp at the bottom edge, under the right half of the box.
    EXPECT_TRUE(inkIn(picture, 700, 745, 985, 767));
    setCanvas(1024, 768);
}

// A picture beyond 20000 pixels a side is refused with a message before
// anything is allocated or asked, in lines of 120 characters at most; the
// geometry is back.
TEST_F(Output, OversizedPngIsRefused)
{
    setCanvas(4100, 3000);
    ipf = 5;
    saveplotpng();
    ASSERT_EQ(platform.dialogs.messages.size(), 1);
    EXPECT_TRUE(platform.dialogs.messages[0].contains(QStringLiteral("20500 x 15000")));
    // Broken at its last blank within 120 characters, as every message.
    EXPECT_EQ(platform.dialogs.messages[0].split(u'\n'),
              (QStringList{QStringLiteral("The picture would be 20500 x 15000 pixels, more than the 20000 on a side "
                                          "that can be saved. Choose a smaller saving size"),
                           QStringLiteral("in the settings.")}));
    EXPECT_TRUE(platform.dialogs.suggestions.isEmpty());
    expectScreenGeometry();
}

// Cancelled: nothing written. Failed: reported, nothing half written. The
// geometry is back either way.
TEST_F(Output, CancelledOrFailedSavesLeaveTheScreenAlone)
{
    platform.dialogs.savePath.clear();
    saveplotpng();
    saveplotpdf();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(platform.dialogs.messages.isEmpty());
    expectScreenGeometry();

    // A folder where the file should go cannot be written.
    QDir(dir.path()).mkdir(QStringLiteral("taken.png"));
    platform.dialogs.savePath = path(QStringLiteral("taken.png"));
    saveplotpng();
    ASSERT_EQ(platform.dialogs.messages.size(), 1);
    EXPECT_TRUE(platform.dialogs.messages[0].startsWith(QStringLiteral("The file could not be saved")));
    expectScreenGeometry();

    platform.dialogs.savePath = path(QStringLiteral("missing/folder/plot.pdf"));
    saveplotpdf();
    ASSERT_EQ(platform.dialogs.messages.size(), 2);
    EXPECT_TRUE(platform.dialogs.messages[1].contains(QStringLiteral("plot.pdf")));
    expectScreenGeometry();
}

// A file that could not be saved is named in a message that reads as every
// message does: the path, from outside the program, quoted as its first 60
// characters, an ellipsis and its last 59, a character of two UTF-16 units
// (an emoji) at a cut left out whole; the reason on a line of its own.
TEST_F(Output, AFailedSaveQuotesALongPathShortened)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // A folder that is not there, an emoji across its 60th character; the
    // file's name starts with an emoji across the 59th character from the end.
    QString folder = dir.path() + u'/';
    ASSERT_LT(folder.size(), 59);
    folder += QString(59 - folder.size(), u'a') + emoji + QString(150, u'b');
    const QString tail = QString(54, u'c') + QStringLiteral(".png");
    const QString file = folder + u'/' + emoji + tail;
    ipf = 0;
    platform.dialogs.savePath = file;
    saveplotpng();
    ASSERT_EQ(platform.dialogs.messages.size(), 1);
    EXPECT_EQ(platform.dialogs.messages[0].split(u'\n'),
              (QStringList{QStringLiteral("The file could not be saved:"), file.left(59) + QChar(0x2026) + tail,
                           QStringLiteral("No such file or directory")}));
    EXPECT_FALSE(QFileInfo::exists(folder));
    expectScreenGeometry();
}

// A picture or document saved again onto a full disk, or a page printed
// again to a PDF file there (no printer installed): the earlier file stays
// byte for byte, no temporary file is left, one message says the file could
// not be saved and why, and the screen geometry is back. (Qt 6.4's commit()
// alone reports success and leaves an empty file; a printer writing its
// file itself empties it first and leaves a broken one.)
class OutputOnAFullDisk : public Output, public ::testing::WithParamInterface<FullDiskFolder::Kind> {};

TEST_P(OutputOnAFullDisk, LeavesTheEarlierFileAsItWas)
{
    struct Case {
        const char* file;
        void (*save)();
    };
    const Case cases[] = {{"CH3COOH.png", saveplotpng}, {"CH3COOH.pdf", saveplotpdf}, {"printed.pdf", printer}};
    FullDiskFolder disk(GetParam());
    if (!disk.ready())
        GTEST_SKIP() << disk.why().toStdString();
    PdfPrintDialogs dialogs(disk.path(QStringLiteral("printed.pdf")));
    plotoutput::install(&dialogs);
    const QByteArray earlier = QByteArray("an earlier plot, ").repeated(50);
    for (const Case& c : cases)
        disk.earlier(c.file, earlier);
    disk.fill();
    ipf = 0; // half the window's size: quick
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform.dialogs.messages.clear();
        const QString file = disk.path(c.file);
        platform.dialogs.savePath = file;
        c.save();
        EXPECT_EQ(disk.contents(c.file).toStdString(), earlier.toStdString());
        ASSERT_EQ(platform.dialogs.messages.size(), 1);
        EXPECT_TRUE(platform.dialogs.messages[0].startsWith(QStringLiteral("The file could not be saved:\n") + file))
            << platform.dialogs.messages[0].toStdString();
        // The reason is one the user can act on, also when the disk took
        // part of the file and then had no room (a write cut short).
        const QString reason = platform.dialogs.messages[0].section(u'\n', -1);
        EXPECT_TRUE(reason == QLatin1String("No space left on device") ||
                    reason == QLatin1String("The disk is full, or the write was cut short."))
            << reason.toStdString();
        expectScreenGeometry();
    }
    EXPECT_EQ(disk.files(), (QStringList{"CH3COOH.pdf", "CH3COOH.png", "printed.pdf"}));
}

// Printing to a PDF file where no file can be made: a folder that is not
// there, a folder in the file's place, a read-only folder. One message
// names the file and the cause, as the exports' do; what was there stays.
TEST_F(Output, PrintingToAFileThatCannotBeMadeSaysWhy)
{
    // Root writes in any folder whatever its permissions: there the folder
    // is a tmpfs mounted read-only; elsewhere one without write permission.
    std::optional<FullDiskFolder> readOnly(std::in_place, FullDiskFolder::Kind::Tmpfs);
    const bool tmpfs = readOnly->ready();
    if (!tmpfs)
        readOnly.emplace(FullDiskFolder::Kind::FailingFlush);
    const QByteArray earlier = QByteArray("an earlier page, ").repeated(40);
    readOnly->earlier(QStringLiteral("page.pdf"), earlier);
    const bool readOnlyMade = readOnly->makeReadOnly();
    QDir(dir.path()).mkdir(QStringLiteral("taken.pdf"));
    struct Case {
        const char* what;
        QString file;
        QString reason;
    };
    const Case cases[] = {
        {"a missing folder", path(QStringLiteral("missing/page.pdf")), "No such file or directory"},
        {"a folder as the file", path(QStringLiteral("taken.pdf")), "Filename refers to a directory"},
        {"a read-only folder", readOnly->path(QStringLiteral("new.pdf")),
         tmpfs ? "Read-only file system" : "Permission denied"},
        {"a file in a read-only folder", readOnly->path(QStringLiteral("page.pdf")),
         "Existing file " + readOnly->path(QStringLiteral("page.pdf")) + " is not writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file.startsWith(readOnly->folder()) && !readOnlyMade) {
            std::cout << "not tried: " << c.what << ", as files can still be made there\n";
            continue;
        }
        platform.dialogs.messages.clear();
        PdfPrintDialogs dialogs(c.file);
        plotoutput::install(&dialogs);
        printer();
        ASSERT_EQ(platform.dialogs.messages.size(), 1);
        EXPECT_EQ(platform.dialogs.messages[0].toStdString(),
                  ("The file could not be saved:\n" + c.file + u'\n' + c.reason).toStdString());
        expectScreenGeometry();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.pdf"))).isDir());
    if (readOnlyMade) {
        EXPECT_EQ(readOnly->contents(QStringLiteral("page.pdf")).toStdString(), earlier.toStdString());
        EXPECT_EQ(readOnly->files(), QStringList{"page.pdf"});
    }
}

// Printed to a PDF file in grayscale, as the print dialog may choose: the
// page holds no colour, where in colour the species' curves of a
// distribution have theirs.
TEST_F(Output, PrintingToAFileInGrayscaleHoldsNoColour)
{
    itype = 1;
    for (QPrinter::ColorMode mode : {QPrinter::Color, QPrinter::GrayScale}) {
        SCOPED_TRACE(mode == QPrinter::Color ? "colour" : "grayscale");
        const QString file = path(mode == QPrinter::Color ? QStringLiteral("colour.pdf") : QStringLiteral("gray.pdf"));
        PdfPrintDialogs dialogs(file);
        dialogs.colorMode = mode;
        plotoutput::install(&dialogs);
        printer();
        ASSERT_TRUE(platform.dialogs.messages.isEmpty());
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                                  QStringLiteral("-singlefile"), file, file});
        if (!render.waitForFinished(20000) || render.exitCode() != 0)
            GTEST_SKIP() << "poppler-utils not installed";
        const QImage page(file + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                coloured += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24;
            }
        if (mode == QPrinter::Color)
            EXPECT_GT(coloured, 20);
        else
            EXPECT_EQ(coloured, 0);
    }
}

// Printed again to the same PDF file: while the page is drawn the earlier
// file is still there byte for byte; a page that cannot be drawn leaves it
// so, with one message; a page drawn replaces it whole (a PDF from its
// header to its end-of-file mark), with no message and no file beside it. A
// printer writing its file itself would empty it when the page begins.
// (The definition page is printed through the same path as a plot, and its
// drawing is where the test looks at the file.)
TEST_F(Output, PrintingToAFileReplacesTheEarlierOneWhole)
{
    const QString file = path(QStringLiteral("printed.pdf"));
    const QByteArray earlier = QByteArray("an earlier page, ").repeated(3);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    const auto contents = [&file] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    PdfPrintDialogs dialogs(file);
    plotoutput::install(&dialogs);
    itype = 41;
    bool fails = true;
    QByteArray whileDrawn;
    plotoutput::setDefinitionPagePrinter([&](Graphics& g) {
        whileDrawn = contents();
        if (fails)
            throw std::runtime_error("no page");
        g.drawText(QStringLiteral("a new page"), 0.25 * g.width(), 0.5 * g.height());
    });

    printer();
    EXPECT_EQ(whileDrawn.toStdString(), earlier.toStdString()) << "the earlier file while the page is drawn";
    EXPECT_EQ(contents().toStdString(), earlier.toStdString()) << "the earlier file after a page not drawn";
    ASSERT_EQ(platform.dialogs.messages.size(), 1);
    EXPECT_TRUE(platform.dialogs.messages[0].contains(QStringLiteral("no page")));
    expectScreenGeometry();

    fails = false;
    whileDrawn.clear();
    platform.dialogs.messages.clear();
    printer();
    EXPECT_EQ(whileDrawn.toStdString(), earlier.toStdString()) << "the earlier file while the page is drawn";
    EXPECT_TRUE(platform.dialogs.messages.isEmpty());
    const QByteArray bytes = contents();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"printed.pdf"});
    expectScreenGeometry();
    if (const QString text = pdfText(file); !text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("a new page")));
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, OutputOnAFullDisk,
                         ::testing::Values(FullDiskFolder::Kind::Tmpfs, FullDiskFolder::Kind::FailingFlush,
                                           FullDiskFolder::Kind::NearlyFull),
                         [](const auto& info) { return std::string(fullDiskName(info.param)); });

// One landscape page of the scaled canvas, creator "Velmo", whose text
// names the axes in plain letters; the screen names come back.
TEST_F(Output, PdfIsOneLandscapePageWithPlainAxisNames)
{
    ipf = 1;
    platform.dialogs.savePath = path(QStringLiteral("plot.pdf"));
    saveplotpdf();
    ASSERT_TRUE(QFile::exists(platform.dialogs.savePath));
    EXPECT_EQ(platform.dialogs.suggestions.last(), QStringLiteral("CH3COOH.pdf"));
    expectScreenGeometry();

    const QString info = pdfText(platform.dialogs.savePath, QStringLiteral("pdfinfo"));
    if (info.isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1024 x 768 pts"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Velmo"))));

    const QString text = pdfText(platform.dialogs.savePath);
    EXPECT_TRUE(text.contains(QStringLiteral("Fraction titrated")));
    EXPECT_FALSE(text.contains(QChar(0x03D5)));
    EXPECT_TRUE(text.contains(QStringLiteral("pH")));
    EXPECT_TRUE(text.contains(QStringLiteral("12")));

    // A distribution names its fraction "a" instead of alpha.
    itype = 1;
    nK(1) = 1;
    ipf = 4;
    platform.dialogs.savePath = path(QStringLiteral("distribution.pdf"));
    saveplotpdf();
    EXPECT_TRUE(pdfText(platform.dialogs.savePath, QStringLiteral("pdfinfo"))
                    .contains(QRegularExpression(QStringLiteral("Page size:\\s+4096 x 3072 pts"))));
    const QString distribution = pdfText(platform.dialogs.savePath);
    EXPECT_FALSE(distribution.contains(QChar(0x03B1)));
    EXPECT_TRUE(distribution.contains(QStringLiteral("a")));
    EXPECT_EQ(symbol_alpha, QString(QChar(0x03B1)));
}

// Printing to a PDF file: a portrait page gets the plot in its upper half,
// a landscape page whole; the screen geometry is back afterwards.
TEST_F(Output, PrintedPageGeometry)
{
    const struct {
        double w, h;
        Integer cw, ch;
    } pages[] = {{612, 792, 612, 396}, {792, 612, 792, 612}, {612, 793, 612, 396}, {600, 600, 600, 600}};
    ipf = 4;
    for (const auto& p : pages) {
        printGeometry(p.w, p.h);
        EXPECT_EQ(canvaswidth, p.cw);
        EXPECT_EQ(canvasheight, p.ch);
        EXPECT_EQ(pf, 4.0f) << "the saving size scales pens and text, not the page";
        EXPECT_EQ(bord, std::min(p.cw, p.ch) / 20);
    }
    setCanvas(1024, 768);
    pf = 1;

    const QString file = path(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    plotoutput::printOn(printer, timeStampText(QDateTime::currentDateTime()));
    expectScreenGeometry();
    ASSERT_TRUE(QFile::exists(file));
    const QString text = pdfText(file);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("Fraction titrated, ") + QChar(0x03D5)));
    }

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                              QStringLiteral("-singlefile"), file, path(QStringLiteral("page"))});
    if (!render.waitForFinished(20000) || render.exitCode() != 0)
        GTEST_SKIP() << "poppler-utils not installed";
    const QImage page(path(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
    EXPECT_TRUE(inkIn(page, 0, 0, page.width(), page.height() / 2 - 1));
    EXPECT_FALSE(inkIn(page, 0, page.height() / 2 + 2, page.width(), page.height()));
}

// The print command: the page setup is kept for the run once confirmed,
// also when the print dialog is then cancelled; a cancel changes nothing else.
TEST_F(Output, PrintingKeepsThePageSetupForTheRun)
{
    const QString file = path(QStringLiteral("printed.pdf"));
    PdfPrintDialogs dialogs(file);
    plotoutput::install(&dialogs);

    dialogs.confirmSetup = false;
    printer();
    EXPECT_TRUE(psettings.isEmpty());
    EXPECT_EQ(dialogs.prints, 0);
    EXPECT_FALSE(QFile::exists(file));

    dialogs.confirmSetup = true;
    dialogs.landscape = true;
    dialogs.confirmPrint = false;
    printer();
    EXPECT_TRUE(psettings.contains(QStringLiteral("landscape")));
    EXPECT_FALSE(QFile::exists(file));
    expectScreenGeometry();

    // The next run starts from the kept setup.
    dialogs.landscape = false;
    dialogs.confirmPrint = true;
    printer();
    EXPECT_EQ(dialogs.orientationSeen, QPageLayout::Landscape);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(platform.dialogs.messages.isEmpty());
    expectScreenGeometry();
}

TEST_F(Output, PrinterSettingsTextRoundTrip)
{
    QPrinter a(QPrinter::HighResolution);
    a.setOutputFormat(QPrinter::PdfFormat);
    a.setPageSize(QPageSize(QPageSize::A5));
    a.setPageOrientation(QPageLayout::Landscape);
    a.setPageMargins(QMarginsF(10, 20, 30, 40), QPageLayout::Point);
    const QString text = plotoutput::printerSettingsText(a);

    QPrinter b(QPrinter::HighResolution);
    b.setOutputFormat(QPrinter::PdfFormat);
    plotoutput::applyPrinterSettings(b, text);
    EXPECT_EQ(b.pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(b.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(b.pageLayout().margins(QPageLayout::Point), QMarginsF(10, 20, 30, 40));

    // Garbage leaves the defaults.
    QPrinter c(QPrinter::HighResolution);
    c.setOutputFormat(QPrinter::PdfFormat);
    const QPageLayout before = c.pageLayout();
    plotoutput::applyPrinterSettings(c, QStringLiteral(";;pageid=zz;page=-1,x;margins=1,2"));
    EXPECT_TRUE(c.pageLayout().isEquivalentTo(before));
}

// The name slot of the plot type, type 10 trying the acid's first; unsafe
// characters removed; "Velmo" when nothing is left.
TEST_F(Output, SuggestedFileBase)
{
    name.fill(QString());
    const struct {
        Integer type;
        int slot;
        const char* text;
        const char* base;
    } cases[] = {{3, 0, "CH3COOH", "CH3COOH"}, {10, 1, "Cu+2", "Cu+2"}, {10, -1, "", "Velmo"},
                 {13, 1, "EDTA", "EDTA"},      {23, 2, "Ag+", "Ag+"},   {23, 4, "AgCl", "Velmo"},
                 {40, 4, "Fe", "Fe"},          {35, 3, "Mn", "Mn"},     {3, 0, "../etc/x\n", "..etcx"},
                 {3, 0, " \t/ ", "Velmo"}};
    for (const auto& c : cases) {
        name.fill(QString());
        if (c.slot >= 0)
            name(c.slot) = QString::fromUtf8(c.text);
        itype = c.type;
        EXPECT_EQ(defaultFileBase(), QString::fromUtf8(c.base)) << c.type << " " << c.text;
    }
    name(0) = QStringLiteral("HA");
    name(1) = QStringLiteral("ML");
    itype = 10;
    EXPECT_EQ(defaultFileBase(), QStringLiteral("HA"));
}

// The stamp text begins with the colon that keeps it plain and ends with a
// blank; printing puts it under the box, the exports at the bottom edge.
TEST_F(Output, TimeStamp)
{
    const QString stamp = timeStampText(QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)));
    EXPECT_TRUE(stamp.startsWith(u':'));
    EXPECT_TRUE(stamp.endsWith(u' '));
    EXPECT_TRUE(stamp.contains(QStringLiteral("09")) && stamp.contains(QStringLiteral("26")));
}
