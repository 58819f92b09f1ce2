/*
 * Draws through a QPainter, keeping colour, pen size and font in fields and pushing them to the
 * painter after each change. Text widths come from a per-thread store keyed by device, font and
 * style, so a label repeated from paint to paint is shaped once. Each painter looks up its style's
 * hash in that store once and keeps a pointer to it. Every drawing call drops non-finite
 * coordinates, and calls that change brush or pen save and restore the painter so the change does
 * not leak into later calls.
 */
#include "platform/paintergraphics.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <cmath>
#include <map>
#include <tuple>

namespace {
bool isFinite(double a) { return std::isfinite(a); }
bool isFinite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }
bool isFinite(double a, double b, double c, double d) { return isFinite(a, b) && isFinite(c, d); }

// Widths measured, by device kind, resolution and font, then text: a plot
// measures each label to place it and again to draw it, and repaints with
// the same labels as its slider or cursor moves, while each measuring
// shapes the text anew. Painting is on one thread; the store is let go
// whole once it holds more text than a few megabytes.
struct WidthStore {
    // By the device and the painter's font, then pixel size, bold and
    // italic; a painter keeps its fonts' entries.
    std::map<std::tuple<QString, int, bool, bool>, QHash<QString, double>> byFont;
    qsizetype characters = 0;
};
WidthStore& widthStore()
{
    // thread_local gives each painting thread its own store. std::map never moves its values, so
    // the hash pointers that painters keep stay valid as more fonts are added.
    thread_local WidthStore store;
    return store;
}
constexpr qsizetype kMostCharacters = 2'000'000;
} // namespace

PainterGraphics::PainterGraphics(QPainter& painter, QPagedPaintDevice* pages) : p_(painter), pages_(pages)
{
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    font_ = p_.font();
    // The key starts with device type, logical DPI and pixel ratio because one font measures
    // differently on a screen, an image or a PDF page. Without a device, only the font's key is
    // used.
    if (const QPaintDevice* d = p_.device())
        fontHome_ = QStringLiteral("%1 %2 %3 %4 ")
                        .arg(d->devType())
                        .arg(d->logicalDpiX())
                        .arg(d->logicalDpiY())
                        .arg(d->devicePixelRatioF());
    fontHome_ += font_.key();
    applyFont();
    applyPen();
}

void PainterGraphics::applyPen()
{
    QPen pen(color_);
    pen.setWidthF(penSize_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
}

void PainterGraphics::applyFont()
{
    // Rounds to whole pixels, at least 1: a size of 12.4 becomes 12 and 1.3 becomes 1.
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(textSize_))));
    p_.setFont(font_);
    // The old metrics belong to the old font; metrics() makes new ones only when something is
    // measured.
    metrics_.reset();
    const std::tuple<int, bool, bool> style{font_.pixelSize(), font_.bold(), font_.italic()};
    // A reference to the map slot: the first use of a style on this painter fills it from the
    // shared store, and later uses reuse the pointer.
    QHash<QString, double>*& widths = widthsByStyle_[style];
    if (widths == nullptr)
        widths = &widthStore().byFont[std::tuple_cat(std::make_tuple(fontHome_), style)];
    widths_ = widths;
}

const QFontMetricsF& PainterGraphics::metrics()
{
    if (!metrics_)
        metrics_.emplace(font_, p_.device());
    return *metrics_;
}

void PainterGraphics::setColor(const QColor& color)
{
    color_ = color;
    applyPen();
}

void PainterGraphics::setPenSize(double size)
{
    // NaN, infinities, zero and negative sizes all fall back to 1.
    penSize_ = isFinite(size) && size > 0 ? size : 1;
    applyPen();
}

void PainterGraphics::setTextSize(double size)
{
    textSize_ = isFinite(size) && size >= 1 ? size : 1;
    applyFont();
}

void PainterGraphics::setBold(bool on)
{
    font_.setBold(on);
    applyFont();
}

void PainterGraphics::setItalic(bool on)
{
    font_.setItalic(on);
    applyFont();
}

double PainterGraphics::textWidth(const QString& text)
{
    const auto found = widths_->constFind(text);
    if (found != widths_->cend())
        return *found;
    const double width = metrics().horizontalAdvance(text);
    WidthStore& store = widthStore();
    // Past two million stored characters, every hash is emptied but none is erased, so the
    // pointers held by any live painter still point at valid hashes.
    if (store.characters + text.size() > kMostCharacters) {
        // Let go of every font's widths but keep this one's hash in place.
        for (auto& [font, widths] : store.byFont)
            widths.clear();
        store.characters = 0;
    }
    widths_->insert(text, width);
    store.characters += text.size();
    return width;
}

double PainterGraphics::textHeight() { return metrics().height(); }

double PainterGraphics::textAscent() { return metrics().ascent(); }

void PainterGraphics::drawLine(double x1, double y1, double x2, double y2)
{
    if (isFinite(x1, y1, x2, y2))
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void PainterGraphics::drawText(const QString& text, double x, double y)
{
    if (isFinite(x, y))
        p_.drawText(QPointF(x, y), text);
}

void PainterGraphics::drawTextUp(const QString& text, double x, double y)
{
    if (!isFinite(x, y))
        return;
    p_.save();
    p_.translate(x, y);
    // rotate(-90) turns the axes counterclockwise about (x, y), so the text starts at that point
    // and reads upwards.
    p_.rotate(-90);
    p_.drawText(QPointF(0, 0), text);
    p_.restore();
}

void PainterGraphics::fillRect(double x, double y, double w, double h)
{
    if (isFinite(x, y, w, h))
        p_.fillRect(QRectF(x, y, w, h), color_);
}

void PainterGraphics::drawRect(double x, double y, double w, double h)
{
    if (!isFinite(x, y, w, h))
        return;
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(x, y, w, h));
    p_.restore();
}

void PainterGraphics::fillOval(double x, double y, double w, double h)
{
    if (!isFinite(x, y, w, h))
        return;
    p_.save();
    // Only the brush paints: clearing the pen adds no outline around the oval.
    p_.setPen(Qt::NoPen);
    p_.setBrush(color_);
    p_.drawEllipse(QRectF(x, y, w, h));
    p_.restore();
}

void PainterGraphics::drawOval(double x, double y, double w, double h)
{
    if (!isFinite(x, y, w, h))
        return;
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QRectF(x, y, w, h));
    p_.restore();
}

void PainterGraphics::drawPicture(const QImage& picture, double x, double y, double w, double h)
{
    if (isFinite(x, y, w, h) && !picture.isNull())
        p_.drawImage(QRectF(x, y, w, h), picture);
}

// False for screen and image painters, which were made without a paged device.
bool PainterGraphics::newPage() { return pages_ != nullptr && pages_->newPage(); }

double PainterGraphics::width() const { return p_.device() ? p_.device()->width() : 0; }

double PainterGraphics::height() const { return p_.device() ? p_.device()->height() : 0; }
