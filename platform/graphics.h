// The one drawing interface of every plot, painted label and help line,
// whatever the target: the screen canvas, a PNG picture, a PDF page or a
// printer page. Coordinates are 72-dpi pixels, y downwards; text is placed
// by its left end and baseline.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class Graphics {
  public:
    virtual ~Graphics() = default;

    virtual void setColor(const QColor& color) = 0;
    virtual QColor color() const = 0;
    virtual void setPenSize(double size) = 0;
    virtual double penSize() const = 0;
    // Text size in pixels; a size below 1 is drawn at 1.
    virtual void setTextSize(double size) = 0;
    virtual double textSize() const = 0;
    virtual void setBold(bool on) = 0;
    virtual bool bold() const = 0;
    virtual void setItalic(bool on) = 0;
    virtual bool italic() const = 0;

    virtual double textWidth(const QString& text) = 0;
    virtual double textHeight() = 0;
    virtual double textAscent() = 0;

    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void drawText(const QString& text, double x, double y) = 0;
    // Text turned a quarter to the left (reading upwards); (x, y) is the
    // left end of its baseline before turning, i.e. its lower end.
    virtual void drawTextUp(const QString& text, double x, double y) = 0;
    virtual void fillRect(double x, double y, double w, double h) = 0;
    virtual void drawRect(double x, double y, double w, double h) = 0;
    virtual void fillOval(double x, double y, double w, double h) = 0;
    virtual void drawOval(double x, double y, double w, double h) = 0;
    virtual void drawPicture(const QImage& picture, double x, double y, double w, double h) = 0;

    // Starts a new page where the target has pages (PDF, printer);
    // returns false and does nothing elsewhere.
    virtual bool newPage() = 0;

    // Size of the target in pixels.
    virtual double width() const = 0;
    virtual double height() const = 0;
};
