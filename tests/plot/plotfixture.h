// A clean model with the start-up plot settings, a 1024 x 768 canvas and
// the worked acids the plot tests draw.
#pragma once

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

#include "model/module1.h"
#include "platform/testing/doubles.h"
#include "plot/plot.h"

namespace plottest {

using namespace Module1;

// The canvas size the main window reports to screen().
inline Integer canvasW = 1024;
inline Integer canvasH = 768;

inline void setCanvas(Integer w, Integer h)
{
    canvasW = w;
    canvasH = h;
    setCanvasSizeSource([](Integer& width, Integer& height) {
        width = canvasW;
        height = canvasH;
    });
    screen();
}

// The start-up values the plots read.
inline void plotDefaults()
{
    resetModel();
    pf = 1;
    ibord = 3;
    linethickness = 2;
    ires = 1;
    ipf = 4;
    istamp = 1;
    no = 1;
    no2 = 1;
    iKw = 1;
    const QColor palette[16] = {{0, 0, 255},   {255, 0, 0},   {0, 160, 0},  {200, 0, 200},
                                {0, 170, 170}, {230, 120, 0}, {120, 60, 0}, {100, 100, 100},
                                {0, 0, 128},   {128, 0, 0},   {0, 90, 0},   {120, 0, 120},
                                {0, 100, 100}, {160, 100, 0}, {60, 60, 60}, {255, 0, 128}};
    for (int k = 0; k < 16; ++k)
        kolor(k) = palette[k];
    symbol_alpha = QString(QChar(0x03B1));
    symbol_delta = QString(QChar(0x03B4));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    symbol_degree = QString(QChar(0x00B0));
    CR = QStringLiteral("\n");
    for (Integer s = 0; s <= 20; ++s)
        F0prime(s) = 1;
    ndicator(0) = ndicator(1) = ndicator(2) = 5;
    ndicator(3) = ndicator(4) = 0.5f;
    setCanvas(1024, 768);
}

// Acid data common to the worked examples: 0.1 M analyte and titrant, 50 mL.
inline void solution(Integer s, std::initializer_list<float> ka, Integer chargeOfAcid, Integer titrant)
{
    Integer j = 0;
    for (float k : ka)
        Ka(++j, s) = k;
    nK(s) = j;
    chargeH(s) = chargeOfAcid;
    counter(s) = 0;
    ab(s) = titrant;
    C(s) = 0.1f;
    B(s) = 0.1f;
    mL(s) = 50;
    Kw(s) = 1e-14;
}

// Acetic acid titrated with strong base.
inline void acetic(Integer s)
{
    solution(s, {1.75e-5f}, 0, 1);
}
// Phosphoric acid titrated with strong base.
inline void phosphoric(Integer s)
{
    solution(s, {7.1e-3f, 6.3e-8f, 4.5e-13f}, 0, 1);
}
// Ethylenediamine, fully protonated charge +2, titrated with HCl.
inline void ethylenediamine(Integer s)
{
    solution(s, {1.42e-7f, 1.18e-10f}, 2, -1);
}

class PlotTest : public ::testing::Test {
  protected:
    void SetUp() override { plotDefaults(); }
    void TearDown() override { setCanvasSizeSource({}); }
    FakePlatform platform;
};

} // namespace plottest
