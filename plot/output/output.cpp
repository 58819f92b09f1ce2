// The three output commands of the File menu: print the plot, save it as a
// PNG picture, save it as a PDF document. Each draws with the plot routines
// of the screen on a geometry of its own and gives the screen geometry back
// however it ends: confirmed, cancelled, or failed.
#include "plot/output/output.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <memory>

#include "model/numtext.h"
#include "platform/paintergraphics.h"
#include "platform/savefile.h"
#include "platform/seams.h"
#include "plot/output/pdfpagesetup.h"
#include "plot/outputcore.h"
#include "plot/plot.h"

using namespace Module1;

namespace plotoutput {

namespace {

QPointer<QWidget> mainWindow;
std::function<void()> repaintMain;

class QtPrintDialogs final : public PrintDialogs {
  public:
    bool pageSetup(QPrinter& printer) override
    {
        if (!nativePageSetup(printer)) {
            // Qt's dialog refuses to run without a native printer.
            printer.setOutputFormat(QPrinter::PdfFormat);
            PdfPageSetupDialog dialog(printer, mainWindow);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            dialog.applyTo(printer);
            return true;
        }
        QPageSetupDialog dialog(&printer, mainWindow);
        return dialog.exec() == QDialog::Accepted;
    }
    bool print(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, mainWindow);
        return dialog.exec() == QDialog::Accepted;
    }
};

QtPrintDialogs qtPrintDialogs;
PrintDialogs* currentPrintDialogs = &qtPrintDialogs;
std::function<void(Graphics&)> definitionPagePrinter;

// Gives back pf = 1 and the main window's geometry, and asks for a repaint,
// when an output command leaves its drawing, whichever way it leaves.
class ScreenRestore {
  public:
    ScreenRestore() = default;
    ~ScreenRestore()
    {
        pf = 1;
        iprint = 0;
        canvaswidth = width_;
        canvasheight = height_;
        screen();
        if (repaintMain)
            repaintMain();
    }
    ScreenRestore(const ScreenRestore&) = delete;
    ScreenRestore& operator=(const ScreenRestore&) = delete;

  private:
    Integer width_ = canvaswidth, height_ = canvasheight;
};

QString stampNow()
{
    return timeStampText(QDateTime::currentDateTime());
}

// Shown at once (an output command is no paint of the window), broken
// into lines as every message is.
void report(const QString& text)
{
    platform::dialogs().message(platform::breakLongLines(text));
}

void reportDrawingFailure(const std::exception& e)
{
    report(QStringLiteral("The plot could not be drawn: ") + platform::elideLongText(QString::fromLocal8Bit(e.what())));
}

// Writes through a QSaveFile, so that a failed write leaves no partial file
// and an earlier file intact; a failure is reported, never passed over.
bool saveFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QString why;
    if (platform::saveFile(path, write, &why))
        return true;
    // The path and the system's reason (which may quote the path) are
    // outside text: shortened as any quoted text is.
    report(QStringLiteral("The file could not be saved:\n") + platform::elideLongText(path) +
           (why.isEmpty() ? QString() : u'\n' + platform::elideLongText(why)));
    return false;
}

QString pixels(Integer w, Integer h)
{
    return str(w) + QStringLiteral(" x ") + str(h) + QStringLiteral(" pixels");
}

} // namespace

void install(PrintDialogs* dialogs)
{
    currentPrintDialogs = dialogs != nullptr ? dialogs : &qtPrintDialogs;
}

void setMainWindow(QWidget* window, std::function<void()> repaint)
{
    mainWindow = window;
    repaintMain = std::move(repaint);
}

void setDefinitionPagePrinter(std::function<void(Graphics&)> draw)
{
    definitionPagePrinter = std::move(draw);
}

QString printerSettingsText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    const QString comma = QStringLiteral(",");
    QStringList parts;
    parts << QStringLiteral("printer=") + QString::fromLatin1(QUrl::toPercentEncoding(printer.printerName()))
          << QStringLiteral("pageid=") + str(static_cast<Integer>(layout.pageSize().id()))
          << QStringLiteral("page=") + str(size.width()) + comma + str(size.height())
          << QStringLiteral("orientation=") + (layout.orientation() == QPageLayout::Landscape
                                                   ? QStringLiteral("landscape")
                                                   : QStringLiteral("portrait"))
          << QStringLiteral("margins=") + str(m.left()) + comma + str(m.top()) + comma + str(m.right()) + comma +
                 str(m.bottom());
    return parts.join(u';');
}

void applyPrinterSettings(QPrinter& printer, const QString& text)
{
    QString pageId, page, orientation, margins;
    for (const QString& part : text.split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = part.left(eq);
        const QString value = part.mid(eq + 1);
        if (key == QStringLiteral("printer")) {
            const QString name = QUrl::fromPercentEncoding(value.toLatin1());
            // A printer that has gone away since keeps the default one.
            if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull())
                printer.setPrinterName(name);
        } else if (key == QStringLiteral("pageid")) {
            pageId = value;
        } else if (key == QStringLiteral("page")) {
            page = value;
        } else if (key == QStringLiteral("orientation")) {
            orientation = value;
        } else if (key == QStringLiteral("margins")) {
            margins = value;
        }
    }
    const bool digits =
        !pageId.isEmpty() && std::all_of(pageId.begin(), pageId.end(), [](QChar c) { return c.isDigit(); });
    const int id = digits ? static_cast<int>(val(pageId)) : -1;
    if (id >= 0 && id != QPageSize::Custom && id <= QPageSize::LastPageSize) {
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
    } else {
        const QStringList wh = page.split(u',');
        if (wh.size() == 2 && val(wh[0]) > 0 && val(wh[1]) > 0)
            printer.setPageSize(QPageSize(QSizeF(val(wh[0]), val(wh[1])), QPageSize::Point));
    }
    if (!orientation.isEmpty())
        printer.setPageOrientation(orientation == QStringLiteral("landscape") ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    const QStringList m = margins.split(u',');
    if (m.size() == 4)
        printer.setPageMargins(QMarginsF(val(m[0]), val(m[1]), val(m[2]), val(m[3])), QPageLayout::Point);
}

namespace {

// Colours and pictures as a grayscale printer gives them (a gray of the
// same lightness): the print dialog's choice of grayscale, for a page drawn
// by a PDF writer, which has no such choice of its own.
class GrayGraphics final : public PainterGraphics {
  public:
    using PainterGraphics::PainterGraphics;
    void setColor(const QColor& color) override
    {
        const int v = qGray(color.rgb());
        PainterGraphics::setColor(QColor(v, v, v, color.alpha()));
    }
    void drawPicture(const QImage& picture, double x, double y, double w, double h) override
    {
        QImage gray = picture.convertToFormat(QImage::Format_ARGB32);
        for (int row = 0; row < gray.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(gray.scanLine(row));
            for (int col = 0; col < gray.width(); ++col) {
                const int v = qGray(line[col]);
                line[col] = qRgba(v, v, v, qAlpha(line[col]));
            }
        }
        PainterGraphics::drawPicture(gray, x, y, w, h);
    }
};

// Draws the printed page: the plot and its stamp, or the definition page.
// False when a plot routine failed; the failure is reported.
bool drawPrintedPage(QPainter& painter, QPagedPaintDevice& pages, const QString& stamp, bool grayscale = false)
{
    try {
        platform::PaintScope painting;
        const std::unique_ptr<PainterGraphics> drawing = grayscale ? std::make_unique<GrayGraphics>(painter, &pages)
                                                                   : std::make_unique<PainterGraphics>(painter, &pages);
        Graphics& g = *drawing;
        printGeometry(painter.device()->width(), painter.device()->height());
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(textfontsize));
        if (itype > 40) {
            iprint = 1;
            if (definitionPagePrinter)
                definitionPagePrinter(g);
            iprint = 0;
        } else {
            drawStamped(g, stamp, true);
        }
    } catch (const std::exception& e) {
        painter.end();
        reportDrawingFailure(e);
        return false;
    }
    painter.end();
    return true;
}

// Printing to a file: the printer would write the file itself, emptying the
// earlier one first and keeping quiet about a full disk. So the page is
// drawn into memory as a PDF of the printer's page, resolution, names and
// colour mode, and saved as the PDF export saves: whole, or not at all, and
// a failure says why.
void printToFile(const QPrinter& printer, const QString& stamp)
{
    QByteArray document;
    {
        QBuffer buffer(&document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer)) {
            report(QStringLiteral("The page could not be printed."));
            return;
        }
        if (!drawPrintedPage(painter, writer, stamp, printer.colorMode() == QPrinter::GrayScale))
            return;
    }
    saveFile(printer.outputFileName(), [&](QIODevice& device) { return device.write(document) == document.size(); });
}

} // namespace

void printOn(QPrinter& printer, const QString& stamp)
{
    ScreenRestore restore;
    if (!printer.outputFileName().isEmpty()) {
        printToFile(printer, stamp);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        report(QStringLiteral("The page could not be printed."));
        return;
    }
    if (drawPrintedPage(painter, printer, stamp) && printer.printerState() == QPrinter::Error)
        report(QStringLiteral("The page could not be printed."));
}

} // namespace plotoutput

namespace Module1 {

void printer()
{
    const QString stamp = plotoutput::stampNow();
    QPrinter setup(QPrinter::HighResolution);
    if (!psettings.isEmpty())
        plotoutput::applyPrinterSettings(setup, psettings);
    if (!plotoutput::currentPrintDialogs->pageSetup(setup))
        return;
    psettings = plotoutput::printerSettingsText(setup);
    if (!plotoutput::currentPrintDialogs->print(setup))
        return;
    plotoutput::printOn(setup, stamp);
}

void saveplotpng()
{
    const QString stamp = plotoutput::stampNow();
    QImage picture;
    {
        // The picture is drawn first, and the screen geometry is back before
        // the dialog opens, so that the window never paints at the export's.
        plotoutput::ScreenRestore restore;
        try {
            exportGeometry();
            if (canvaswidth > kMaxPictureSide || canvasheight > kMaxPictureSide) {
                plotoutput::report(QStringLiteral("The picture would be ") +
                                   plotoutput::pixels(canvaswidth, canvasheight) + QStringLiteral(", more than the ") +
                                   str(kMaxPictureSide) +
                                   QStringLiteral(" on a side that can be saved. Choose a smaller saving size in "
                                                  "the settings."));
                return;
            }
            if (canvaswidth < 1 || canvasheight < 1) {
                plotoutput::report(QStringLiteral("There is no plot to save: the window has no size."));
                return;
            }
            platform::PaintScope painting;
            picture = renderPicture(stamp);
            if (picture.isNull()) {
                plotoutput::report(QStringLiteral("There is not enough memory for a picture of ") +
                                   plotoutput::pixels(canvaswidth, canvasheight) + u'.');
                return;
            }
        } catch (const std::exception& e) {
            plotoutput::reportDrawingFailure(e);
            return;
        }
    }
    const QString path =
        platform::dialogs().saveFile(defaultFileBase() + QStringLiteral(".png"), QStringLiteral("PNG image (*.png)"));
    if (path.isEmpty())
        return;
    plotoutput::saveFile(path, [&](QIODevice& device) { return writePng(picture, device); });
}

void saveplotpdf()
{
    const QString stamp = plotoutput::stampNow();
    QByteArray document;
    {
        plotoutput::ScreenRestore restore;
        try {
            exportGeometry();
            if (canvaswidth < 1 || canvasheight < 1) {
                plotoutput::report(QStringLiteral("There is no plot to save: the window has no size."));
                return;
            }
            platform::PaintScope painting;
            document = renderPdf(stamp);
        } catch (const std::exception& e) {
            plotoutput::reportDrawingFailure(e);
            return;
        }
    }
    const QString path = platform::dialogs().saveFile(defaultFileBase() + QStringLiteral(".pdf"),
                                                      QStringLiteral("PDF document (*.pdf)"));
    if (path.isEmpty())
        return;
    plotoutput::saveFile(path, [&](QIODevice& device) { return device.write(document) == document.size(); });
}

} // namespace Module1
