// The faster PNG compression the program saves with is still lossless.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "plot/outputcore.h"

TEST(PngWrite, FasterCompressionReadsBackPixelForPixel)
{
    // The antialiased line and ellipse add many in-between colours, so any lossy step would change
    // some pixel.
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(1, 1, 1), 3));
        p.drawLine(10, 190, 290, 10);
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawEllipse(40, 40, 120, 80);
        p.fillRect(200, 120, 60, 40, QColor(255, 255, 150));
    }
    QByteArray data;
    QBuffer buffer(&data);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(Module1::writePng(picture, buffer));
    // Every PNG stream starts with the signature byte 0x89 followed by "PNG".
    EXPECT_TRUE(data.startsWith("\x89PNG"));
    QImage back;
    ASSERT_TRUE(back.loadFromData(data, "PNG"));
    // The loader may pick another pixel format, so the image is converted back before the
    // pixel-for-pixel compare.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}
