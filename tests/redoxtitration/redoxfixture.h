// Redox titrations stored as the window stores them, on the clean model
// and 1024 x 768 canvas of the plot tests.
#pragma once

#include <cmath>

#include "plot/redoxtitration.h"
#include "tests/plot/plotfixture.h"
#include "windows/redox/windowr_series.h"

namespace redoxtest {

using namespace Module1;
using redoxr::HalfReactionTexts;
using redoxr::RedoxForm;

// Worked example 1-3 stored as series s.
inline void storeExample(int number, Integer s = 1)
{
    name(3) = redoxr::example(number).reductantFirst;
    redoxr::storeSeries(redoxr::example(number).form, s);
}

// 50 mL of 0.02 M MnO4- titrated with 0.1 M Fe+2 in two oxidant steps:
// MnO2/Mn+2 (2 e-, 1.230 V) and MnO4-/MnO2 (3 e-, 1.692 V), Fe+3/Fe+2
// 0.771 V (D. C. Harris, Quantitative Chemical Analysis, Appendix H).
inline RedoxForm permanganateByIron()
{
    RedoxForm f;
    f.species[1] = "Fe+2";
    f.species[2] = "Fe+3";
    f.rows[1] = {"1", "0", "0", "0.771"};
    f.species[5] = "MnO4-";
    f.species[6] = "MnO2";
    f.species[7] = "Mn+2";
    f.rows[4] = {"2", "4", "2", "1.230"};
    f.rows[5] = {"3", "4", "2", "1.692"};
    f.reference = "0";
    f.reductantConcentration = "0.1";
    f.oxidantConcentration = "0.02";
    f.initialmL = "50";
    return f;
}

// Iron metal below Fe+2 and Fe+3 (-0.44 V, 2 e-; 0.771 V, 1 e-; Harris,
// Appendix H), titrated with 0.1 M Ce+4 (1.44 V in 1 M H2SO4).
inline RedoxForm solidIronByCerium()
{
    RedoxForm f = redoxr::example(2).form;
    f.species = {"", "Fe(s)", "Fe+2", "Fe+3", "", "Ce+4", "Ce+3", "", ""};
    f.rows[1] = {"2", "0", "0", "-0.44"};
    f.rows[2] = {"1", "0", "0", "0.771"};
    return f;
}

// The potential of series s's curve at titrant x, on the current ranges.
inline double potentialAt(Integer s, double x)
{
    return redoxPotentialAt(redoxTitrationCurve(s, redoxTitrationRanges()), x);
}

// One step of the potential scan, volts: the curve is read within it.
inline double scanStep()
{
    return 1.0 / static_cast<double>(redoxTitrationPointsPerVolt());
}

class RedoxPlotTest : public plottest::PlotTest {
  protected:
    void SetUp() override
    {
        plottest::PlotTest::SetUp();
        itype = 33;
        imL = 1;
    }
};

} // namespace redoxtest
