// Graphics over a QPainter: the screen canvas, a QImage, a QPdfWriter or a
// QPrinter. Fonts use pixel sizes (one point is one pixel); non-finite
// coordinates are dropped here so that QPainter never sees them.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <map>
#include <optional>
#include <tuple>

#include "platform/graphics.h"

class QPagedPaintDevice;

class PainterGraphics : public Graphics {
  public:
    // pages: the paged device behind the painter (PDF or printer), or null.
    explicit PainterGraphics(QPainter& painter, QPagedPaintDevice* pages = nullptr);

    void setColor(const QColor& color) override;
    QColor color() const override { return color_; }
    void setPenSize(double size) override;
    double penSize() const override { return penSize_; }
    void setTextSize(double size) override;
    double textSize() const override { return textSize_; }
    void setBold(bool on) override;
    bool bold() const override { return font_.bold(); }
    void setItalic(bool on) override;
    bool italic() const override { return font_.italic(); }

    double textWidth(const QString& text) override;
    double textHeight() override;
    double textAscent() override;

    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawText(const QString& text, double x, double y) override;
    void drawTextUp(const QString& text, double x, double y) override;
    void fillRect(double x, double y, double w, double h) override;
    void drawRect(double x, double y, double w, double h) override;
    void fillOval(double x, double y, double w, double h) override;
    void drawOval(double x, double y, double w, double h) override;
    void drawPicture(const QImage& picture, double x, double y, double w, double h) override;
    bool newPage() override;
    double width() const override;
    double height() const override;

  private:
    void applyPen();
    void applyFont();
    const QFontMetricsF& metrics();

    QPainter& p_;
    QPagedPaintDevice* pages_;
    QColor color_{Qt::black};
    double penSize_ = 1;
    double textSize_ = 12;
    QFont font_;
    // The metrics of font_, made on first use after each font change: a
    // plot measures hundreds of texts, and making them anew costs more than
    // the measuring.
    std::optional<QFontMetricsF> metrics_;
    // The widths measured in font_ on this painter's device, kept from
    // paint to paint (see paintergraphics.cpp): found by the device and the
    // painter's font once, by size, bold and italic at each font change.
    QString fontHome_;
    std::map<std::tuple<int, bool, bool>, QHash<QString, double>*> widthsByStyle_;
    QHash<QString, double>* widths_ = nullptr;
};
