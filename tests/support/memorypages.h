// Somewhere to paint an export only to measure it: a one-pixel picture, as
// a PNG is drawn, or a PDF page at 72 dots an inch held in memory.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

class MemoryPages {
  public:
    MemoryPages() : page_(&file_)
    {
        file_.open(QIODevice::WriteOnly);
        page_.setResolution(72);
    }
    MemoryPages(const MemoryPages&) = delete;
    MemoryPages& operator=(const MemoryPages&) = delete;

    // Begins painter on the PDF page, or else on the picture.
    bool begin(QPainter& painter, bool pdf) { return pdf ? painter.begin(&page_) : painter.begin(&picture_); }

  private:
    QImage picture_{1, 1, QImage::Format_ARGB32};
    QBuffer file_;
    QPdfWriter page_;
};
