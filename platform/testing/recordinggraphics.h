// A Graphics that records every call, with simple fixed text metrics
// (each character 0.5 x size wide, height 1.25 x size), for tests.
#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

#include "platform/graphics.h"

struct DrawOp {
    enum Kind { Line, Text, TextUp, FillRect, Rect, FillOval, Oval, Picture, NewPage } kind;
    QString text;
    double x = 0, y = 0, x2 = 0, y2 = 0; // Line: ends; shapes: x, y, w, h in x, y, x2, y2
    QColor color;
    double penSize = 1;
    double textSize = 0;
    bool bold = false;
    bool italic = false;
};

class RecordingGraphics : public Graphics {
  public:
    RecordingGraphics(double width = 800, double height = 600) : w_(width), h_(height) {}

    void setColor(const QColor& color) override { color_ = color; }
    QColor color() const override { return color_; }
    void setPenSize(double size) override { pen_ = size; }
    double penSize() const override { return pen_; }
    void setTextSize(double size) override { size_ = size < 1 ? 1 : size; }
    double textSize() const override { return size_; }
    void setBold(bool on) override { bold_ = on; }
    bool bold() const override { return bold_; }
    void setItalic(bool on) override { italic_ = on; }
    bool italic() const override { return italic_; }

    double textWidth(const QString& text) override
    {
        measured_ += text.size();
        return 0.5 * size_ * static_cast<double>(text.size());
    }
    double textHeight() override { return 1.25 * size_; }
    double textAscent() override { return size_; }

    void drawLine(double x1, double y1, double x2, double y2) override { add(DrawOp::Line, {}, x1, y1, x2, y2); }
    void drawText(const QString& t, double x, double y) override { add(DrawOp::Text, t, x, y, 0, 0); }
    void drawTextUp(const QString& t, double x, double y) override { add(DrawOp::TextUp, t, x, y, 0, 0); }
    void fillRect(double x, double y, double w, double h) override { add(DrawOp::FillRect, {}, x, y, w, h); }
    void drawRect(double x, double y, double w, double h) override { add(DrawOp::Rect, {}, x, y, w, h); }
    void fillOval(double x, double y, double w, double h) override { add(DrawOp::FillOval, {}, x, y, w, h); }
    void drawOval(double x, double y, double w, double h) override { add(DrawOp::Oval, {}, x, y, w, h); }
    void drawPicture(const QImage&, double x, double y, double w, double h) override
    {
        add(DrawOp::Picture, {}, x, y, w, h);
    }
    bool newPage() override
    {
        add(DrawOp::NewPage, {}, 0, 0, 0, 0);
        return paged_;
    }
    double width() const override { return w_; }
    double height() const override { return h_; }

    void setPaged(bool paged) { paged_ = paged; }
    const std::vector<DrawOp>& ops() const { return ops_; }
    // What was drawn, handed over once (a drawing may have many thousand lines).
    std::vector<DrawOp> takeOps() { return std::move(ops_); }
    void clear() { ops_.clear(); }
    std::vector<DrawOp> texts() const;
    // Concatenation of every text drawn, in order.
    QString allText() const;
    // Number of calls given a non-finite coordinate.
    int nonFinite() const;
    // Characters measured so far: the work of laying text out.
    qsizetype measured() const { return measured_; }

  private:
    void add(DrawOp::Kind kind, const QString& text, double x, double y, double x2, double y2);

    std::vector<DrawOp> ops_;
    qsizetype measured_ = 0;
    QColor color_{Qt::black};
    double pen_ = 1, size_ = 12, w_, h_;
    bool bold_ = false, italic_ = false, paged_ = false;
};
