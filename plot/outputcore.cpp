// The steps that printing, PNG and PDF output share, and the drawing of
// the plot into a picture or a PDF document.
#include "plot/outputcore.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "model/formula.h"
#include "platform/paintergraphics.h"
#include "plot/plot.h"

namespace Module1 {

namespace {

// The Greek symbols of the axis names written as plain text for as long as
// it lives, and given back afterwards, however drawing ends.
class PlainSymbols {
  public:
    PlainSymbols() : alpha_(symbol_alpha), delta_(symbol_delta), phi_(symbol_phi)
    {
        symbol_alpha = QStringLiteral("a");
        symbol_delta = QStringLiteral("d");
        symbol_phi = QStringLiteral("Fraction titrated");
    }
    ~PlainSymbols()
    {
        symbol_alpha = alpha_;
        symbol_delta = delta_;
        symbol_phi = phi_;
    }
    PlainSymbols(const PlainSymbols&) = delete;
    PlainSymbols& operator=(const PlainSymbols&) = delete;

  private:
    QString alpha_, delta_, phi_;
};

// A medium time: the locale's short form with the seconds added.
QString mediumTimeFormat(const QLocale& locale)
{
    QString f = locale.timeFormat(QLocale::ShortFormat);
    if (!f.contains(u's'))
        f.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
    return f;
}

} // namespace

Single outputScale()
{
    return ipf == 0 ? 0.5f : static_cast<Single>(ipf);
}

void exportGeometry()
{
    pf = outputScale();
    screen();
    const Integer w = static_cast<Integer>(static_cast<double>(pf) * static_cast<double>(canvaswidth));
    const Integer h = static_cast<Integer>(static_cast<double>(pf) * static_cast<double>(canvasheight));
    targetGeometry(w, h);
}

void printGeometry(double pageWidth, double pageHeight)
{
    Integer w = std::isfinite(pageWidth) ? static_cast<Integer>(pageWidth) : 0;
    Integer h = std::isfinite(pageHeight) ? static_cast<Integer>(pageHeight) : 0;
    if (w < h)
        h = static_cast<Integer>(static_cast<double>(h) * 0.5);
    pf = outputScale();
    targetGeometry(w, h);
}

void outputDispatch(Graphics& g)
{
    if (itype <= 10)
        display(g);
    else if (itype <= 19)
        display10(g);
    else if (itype <= 29)
        display20(g);
    else if (itype <= 40)
        display30(g);
}

QString timeStampText(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return u':' + locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(when.time(), mediumTimeFormat(locale)) + u' ';
}

namespace {

// The left end of the stamp.
double timeStampLeft(Graphics& g, const QString& stamp)
{
    const double tw = g.textWidth(stamp);
    return itype == 10 ? static_cast<double>(xw(1)) * 0.5 - tw * 0.5 : static_cast<double>(xw(1)) - tw;
}

} // namespace

void drawTimeStamp(Graphics& g, const QString& stamp, bool printing)
{
    const double th = g.textHeight();
    const double x = timeStampLeft(g, stamp);
    const double y = printing ? static_cast<double>(yh(1)) + static_cast<double>(bord) + th : nameLineBaseline(g);
    subscript(g, stamp, static_cast<Single>(x), static_cast<Single>(y));
}

namespace {

// The plot, its horizontal axis's name clear of the stamp to come. The plot
// routine leaves the geometry and the text size as it found them: the
// stamp stands where it is measured before.
void dispatchBesideStamp(Graphics& g, const QString& stamp)
{
    if (istamp != 1) {
        outputDispatch(g);
        return;
    }
    const double left = timeStampLeft(g, stamp);
    const StampBeside beside(left, left + g.textWidth(stamp));
    outputDispatch(g);
}

} // namespace

void drawStamped(Graphics& g, const QString& stamp, bool printing)
{
    dispatchBesideStamp(g, stamp);
    if (istamp == 1)
        drawTimeStamp(g, stamp, printing);
}

QString safeFileBase(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            continue;
        out.append(c);
    }
    out = out.trimmed();
    return out.isEmpty() ? QStringLiteral("Velmo") : out;
}

QString defaultFileBase()
{
    if (itype == 10 && !name(0).isEmpty())
        return safeFileBase(name(0));
    const Integer slot = std::clamp<Integer>(itype / 10, 0, 6);
    return safeFileBase(name(slot));
}

QImage renderPicture(const QString& stamp)
{
    if (canvaswidth < 1 || canvasheight < 1)
        return QImage();
    QImage picture(static_cast<int>(canvaswidth), static_cast<int>(canvasheight), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterGraphics g(painter);
    g.setColor(QColor(1, 1, 1));
    g.setTextSize(static_cast<double>(textfontsize));
    drawStamped(g, stamp, false);
    return picture;
}

// Qt's PNG quality: 100 - quality, scaled to 0..9, is the zlib level.
constexpr int kPngQuality = 80;

bool writePng(const QImage& picture, QIODevice& device)
{
    QImageWriter writer(&device, "png");
    writer.setQuality(kPngQuality);
    return writer.write(picture);
}

QByteArray renderPdf(const QString& stamp)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Velmo"));
        // One canvas unit to one point.
        writer.setResolution(72);
        const double w = static_cast<double>(std::max<Integer>(canvaswidth, 1));
        const double h = static_cast<double>(std::max<Integer>(canvasheight, 1));
        // Page sizes are given upright; the landscape flag turns the page so
        // that it has the canvas's size and orientation.
        const bool landscape = w >= h;
        const QPageSize size(landscape ? QSizeF(h, w) : QSizeF(w, h), QPageSize::Point, QString(),
                             QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter(&writer);
        PainterGraphics g(painter, &writer);
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(textfontsize));
        {
            PlainSymbols plain;
            dispatchBesideStamp(g, stamp);
        }
        if (istamp == 1)
            drawTimeStamp(g, stamp, false);
        painter.end();
    }
    return bytes;
}

} // namespace Module1
