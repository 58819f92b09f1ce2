// The plot settings of a started program, a 1024 x 768 canvas, and the
// Pourbaix examples stored as the window stores them.
#pragma once

#include "model/module1.h"
#include "tests/plot/plotfixture.h"
#include "windows/pourbaix/pourbaixform.h"

namespace pourbaixtest {

using namespace Module1;

// Stores example 1 (sulfur) or 2 (iron) into series 1, as the window's
// example button does, with the range fields set to emax and emin.
inline void storeExample(int number, const QString& emax = QStringLiteral("2"),
                         const QString& emin = QStringLiteral("-2"))
{
    pourbaix::Form form = pourbaix::example(number).form;
    form.emax = emax;
    form.emin = emin;
    name(3) = pourbaix::example(number).name;
    mytitle(7) = name(3);
    pourbaix::storeForm(form, 1);
}

class PourbaixTest : public plottest::PlotTest {
  protected:
    void SetUp() override
    {
        plottest::PlotTest::SetUp();
        itype = 39;
    }
};

} // namespace pourbaixtest
