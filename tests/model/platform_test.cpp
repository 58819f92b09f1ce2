#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <limits>

#include "model/module1.h"
#include "model/trace.h"
#include "platform/paintergraphics.h"
#include "platform/testing/doubles.h"

TEST(Tracing, WritesOnlyWhenTheSwitchIsOn)
{
    FakePlatform fake;
    Module1::track = false;
    Module1::trace("WindowKa.store, 1");
    EXPECT_TRUE(fake.log.lines.isEmpty());
    Module1::track = true;
    Module1::trace("WindowKa.store, 1");
    Module1::track = false;
    EXPECT_EQ(fake.log.lines, QStringList{"Tracking on: WindowKa.store, 1"});
}

TEST(Choice, AnswersFromTheDialogSeam)
{
    FakePlatform fake;
    fake.dialogs.choiceAnswers = {2};
    EXPECT_EQ(Module1::choice("Check?", "why", "OK", "Change", "Cancel"), 2);
    EXPECT_EQ(Module1::choice("Again?", "", "OK", "", ""), 0);
}

TEST(PainterGraphics, DrawsOnAnImageAndDropsNonFiniteCoordinates)
{
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterGraphics g(painter);
        g.setColor(QColor(1, 1, 1));
        g.setPenSize(2);
        g.drawLine(10, 30, 90, 30);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        g.drawLine(nan, 0, 50, 50);
        g.drawText("x", std::numeric_limits<double>::infinity(), 10);
        g.setTextSize(0.2); // drawn at 1
        EXPECT_EQ(g.textSize(), 1.0);
        g.setTextSize(12);
        EXPECT_GT(g.textWidth("Kw"), 0);
        EXPECT_GT(g.textHeight(), g.textAscent());
        EXPECT_FALSE(g.newPage());
        EXPECT_EQ(g.width(), 100);
    }
    EXPECT_EQ(QColor(image.pixel(50, 30)).red(), 1);
    EXPECT_EQ(image.pixel(50, 10), QColor(Qt::white).rgb());
}
