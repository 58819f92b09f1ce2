// The master-ion systems the plot, solve, table and keep tests use, typed
// into the model as the master-ion window stores them, on the clean model
// and 1024 x 768 canvas of the plot tests.
#pragma once

#include <QString>
#include <initializer_list>

#include "plot/masterion.h"
#include "tests/plot/plotfixture.h"

namespace mastertest {

using namespace Module1;

// One typed equation row: number in distribution, species, K or log K, n, m.
struct Row {
    const char* number;
    const char* species;
    const char* constant;
    const char* n;
    const char* m = "";
};

// Types the rows into a form and stores it as series s (log K mode when
// logForm); returns the form as the store left it.
inline MasterForm typeSeries(Integer s, const char* ion, std::initializer_list<Row> rows, bool logForm = true,
                             const char* constantName = "", const char* constantValue = "")
{
    Kslog(s) = logForm ? 1 : 0;
    MasterForm form;
    Integer r = 0;
    for (const Row& row : rows) {
        form.rows[r] = {QString::fromUtf8(row.number), QString::fromUtf8(row.species), QString::fromUtf8(row.constant),
                        QString::fromUtf8(row.n), QString::fromUtf8(row.m)};
        ++r;
    }
    form.masterion = QString::fromUtf8(ion);
    form.constantName = QString::fromUtf8(constantName);
    form.constantValue = QString::fromUtf8(constantValue);
    form.ionicStrength = QStringLiteral("0.1");
    storeMasterSeries(s, form);
    return form;
}

// Silver chloride with 0.01 M K+, chloride the master ion: the window's
// example, with its log K or K texts.
inline void silverChloride(Integer s, bool logForm = true)
{
    if (logForm)
        typeSeries(s, "Cl-",
                   {{"1", "Ag+", "-9.7", "-1"},
                    {"1", "AgCl(aq)", "-6.4", "0"},
                    {"1", "AgCl2-", "-4.4", "1"},
                    {"1", "AgCl3-2", "-3.4", "2"},
                    {"1", "AgCl4-3", "-3.7", "3"},
                    {"0", "K+", "-2", "0"}});
    else
        typeSeries(s, "Cl-",
                   {{"1", "Ag+", "1.8e-10", "-1"},
                    {"1", "AgCl(aq)", "4.0e-7", "0"},
                    {"1", "AgCl2-", "4.0e-5", "1"},
                    {"1", "AgCl3-2", "4.0e-4", "2"},
                    {"1", "AgCl4-3", "2.0e-4", "3"},
                    {"0", "K+", ".01", "0"}},
                   false);
}

// Water in equilibrium with the air's CO2 (3.162e-4 atm), H+ the master
// ion: OH-, HCO3- and CO3-2 from Kw and the carbonate constants with
// Henry's law folded in.
inline void carbonatedWater(Integer s)
{
    typeSeries(s, "H+",
               {{"1", "OH-", "-14", "-1"}, {"1", "HCO3-", "-7.82", "-1", "1"}, {"1", "CO3-2", "-18.15", "-2", "1"}},
               true, "CO2(g)", "3.162e-4");
}

class MasterTest : public plottest::PlotTest {
  protected:
    void SetUp() override
    {
        plottest::PlotTest::SetUp();
        Ksparsed.fill(0);
        itype = 21;
    }
};

} // namespace mastertest
