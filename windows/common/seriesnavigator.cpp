/*
 * Shows the series caption and the < and > buttons of an input window from Module1::no2 and
 * Module1::no, hiding each button at the end it cannot pass.
 */
#include "windows/common/seriesnavigator.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "model/module1.h"
#include "model/numtext.h"
#include "windows/common/controltable.h"

SeriesNavigator::SeriesNavigator(QLabel* caption, QGroupBox* frame, QPushButton* previous, QPushButton* next,
                                 QString prefix)
    : caption_(caption), frame_(frame), previous_(previous), next_(next), prefix_(std::move(prefix))
{
}

bool SeriesNavigator::overlayMode()
{
    return Module1::io == 1 && Module1::no >= 2;
}

void SeriesNavigator::show(bool shown) const
{
    using Module1::no;
    using Module1::no2;
    if (shown)
        setControlText(caption_, prefix_ + Module1::str(no2) + QStringLiteral(" of ") + Module1::str(no));
    setShown(caption_, shown);
    setShown(frame_, shown);
    // With series 1 of 3, only > shows; with 3 of 3, only < shows.
    setShown(previous_, shown && no2 != 1);
    setShown(next_, shown && no2 != no);
}
