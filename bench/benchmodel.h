// The acid the plot benchmarks draw: acetic acid for the stacked titration
// (type 9), phosphoric acid otherwise, on a 1024 x 768 canvas.
#pragma once

#include <QColor>

#include "bench/paint.h"
#include "model/module1.h"
#include "plot/plot.h"

namespace benchmodel {

using namespace Module1;

inline void exampleModel(Integer type, Integer resolution)
{
    benchpaint::plotSettings(type, resolution);
    iKw = 1;
    symbol_alpha = QString(QChar(0x03B1));
    symbol_phi = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    symbol_minus = QString(QChar(0x2212));
    for (Integer s = 0; s <= 20; ++s)
        F0prime(s) = 1;
    setCanvasSizeSource([](Integer& w, Integer& h) {
        w = 1024;
        h = 768;
    });
    screen();
    mytitle(0) = type == 9 ? QStringLiteral("CH3COOH") : QStringLiteral("H3PO4");
    C(1) = B(1) = 0.1f;
    mL(1) = 50;
    Kw(1) = 1e-14;
    ab(1) = 1;
    if (type == 9) {
        // Acetic acid.
        nK(1) = 1;
        Ka(1, 1) = 1.75e-5f;
    } else {
        // Phosphoric acid.
        nK(1) = 3;
        Ka(1, 1) = 7.1e-3f;
        Ka(2, 1) = 6.3e-8f;
        Ka(3, 1) = 4.5e-13f;
    }
}

} // namespace benchmodel
