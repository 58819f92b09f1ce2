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

// Measures what a drawing would cover without drawing: the text state and
// metrics are those of another context, every drawing call does nothing
// until a subclass notes what it would cover.
class MeasuringGraphics : public Graphics {
public:
    explicit MeasuringGraphics(Graphics& g) : g_(g) {}

    void setColor(const QColor& c) override { g_.setColor(c); }
    QColor color() const override { return g_.color(); }
    void setPenSize(double s) override { g_.setPenSize(s); }
    double penSize() const override { return g_.penSize(); }
    void setTextSize(double s) override { g_.setTextSize(s); }
    double textSize() const override { return g_.textSize(); }
    void setBold(bool on) override { g_.setBold(on); }
    bool bold() const override { return g_.bold(); }
    void setItalic(bool on) override { g_.setItalic(on); }
    bool italic() const override { return g_.italic(); }
    double textWidth(const QString& t) override { return g_.textWidth(t); }
    double textHeight() override { return g_.textHeight(); }
    double textAscent() override { return g_.textAscent(); }

    void drawLine(double, double, double, double) override {}
    void drawText(const QString&, double, double) override {}
    void drawTextUp(const QString&, double, double) override {}
    void fillRect(double, double, double, double) override {}
    void drawRect(double, double, double, double) override {}
    void fillOval(double, double, double, double) override {}
    void drawOval(double, double, double, double) override {}
    void drawPicture(const QImage&, double, double, double, double) override {}
    bool newPage() override { return false; }
    double width() const override { return g_.width(); }
    double height() const override { return g_.height(); }

private:
    Graphics& g_;
};
