// The base-saturation calculator and its keep record (30): results against
// the exchange equilibria solved independently, missing constants as "—".
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "keep/keep.h"
#include "model/calculators.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowbasesaturation.h"

using namespace Module1;

namespace {

using BaseSaturationTest = WindowTest;

// Independent answer: HX from HX³ = q (1 − BS − HX), q² = K_HCa³ /
// (K_AlCa K_HAl²), by bisection on [0, 1 − BS]; then 10^x = K_HCa BS / HX²
// (the H/Ca exchange: [Ca+2]/[H+]² = K_HCa CaX2 / HX²).
struct Independent {
    double hx, alx3, x;
};
Independent solve(double bs, double kHAl, double kAlCa, double kHCa)
{
    const double q = std::sqrt(std::pow(kHCa, 3) / (kAlCa * kHAl * kHAl));
    double lo = 0, hi = 1 - bs;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (mid * mid * mid - q * (1 - bs - mid) > 0 ? hi : lo) = mid;
    }
    return {lo, 1 - bs - lo, std::log10(kHCa * bs / (lo * lo))};
}

struct Case {
    const char* what;
    QString bs, hAl, alCa, hCa;
    bool logK;
    QString hx, alx3, x; // as drawn and kept
};

// The texts are the published worked example (peat soil, O horizon) and
// its variations; each case with all three constants is checked below
// against the independent solution too.
const Case kCases[] = {
    {"example, log texts", ".5", "6.5", "0.98", "4.62", true, "0.417", "0.083", "+5.079"},
    {"example, K texts", ".5", "3e6", "9.6", "4.2e4", false, "0.420", "0.080", "+5.076"},
    {"H/Ca emptied", ".5", "6.5", "0.98", "", true, "0.000", "0.500", "+4.560"},
    {"log texts read as K", ".5", "6.5", "0.98", "4.62", false, "0.443", "0.057", "+1.070"},
    {"base saturation 0.3", ".3", "6.5", "0.98", "4.62", true, "0.530", "0.170", "+4.649"},
    {"H/Al emptied", ".5", "", "0.98", "4.62", true, "—", "—", "—"},
    {"nothing typed", "", "", "", "", true, "0.000", "1.000", "—"},
};

TEST_F(BaseSaturationTest, ResultsAgreeWithTheExchangeEquilibria)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        baseSaturation(c.bs, c.hAl, c.alCa, c.hCa, c.logK);
        EXPECT_EQ(calculatorText(CaX(1), "0.000"), c.hx);
        EXPECT_EQ(calculatorText(CaX(2), "0.000"), c.alx3);
        EXPECT_EQ(calculatorText(CaX(3), "+0.000"), c.x);
        if (!c.hAl.isEmpty() && !c.hCa.isEmpty()) {
            auto K = [&](const QString& t) { return c.logK ? std::pow(10.0, val(t)) : val(t); };
            const Independent r = solve(val(c.bs), K(c.hAl), K(c.alCa), K(c.hCa));
            EXPECT_NEAR(CaX(1), r.hx, 2e-4);
            EXPECT_NEAR(CaX(2), r.alx3, 2e-4);
            EXPECT_NEAR(CaX(3), r.x, 2e-3);
        }
    }
}

TEST_F(BaseSaturationTest, WindowDrawsResultsAndKeepsItsOwnLogFlag)
{
    no2 = 1;
    Kflog(1) = 1;
    KBSlog = 1;
    WindowBaseSaturationDialog& w = WindowBaseSaturation();
    w.BevelButtonExample->click();
    RecordingGraphics g;
    w.drawFace(g);
    const QString drawn = g.allText().remove(' ');
    EXPECT_TRUE(drawn.contains("HX=0.417")) << drawn.toStdString();
    EXPECT_TRUE(drawn.contains("AlX3=0.083"));
    EXPECT_TRUE(drawn.contains("+5.079"));
    // Read as K: the texts stay, the results change; Kflog is not touched.
    w.CheckboxLogK->setChecked(false);
    EXPECT_EQ(w.EditField3->text(), "6.5");
    EXPECT_EQ(format(CaX(1), "0.000"), "0.443");
    EXPECT_EQ(Kflog(1), 1);
    EXPECT_EQ(KBSlog, 0);
    w.CheckboxLogK->setChecked(true);
    // An emptied constant is no constant, never the one read before.
    w.EditField3->setText("");
    EXPECT_EQ(calculatorText(CaX(1), "0.000"), "—");
    w.EditField3->setText("6.5");
    w.EditField1->setText("50");
    EXPECT_TRUE(w.StaticText26->isVisibleTo(&w));
    w.EditField1->setText("1");
    EXPECT_FALSE(w.StaticText26->isVisibleTo(&w));
    // Clear leaves no constant behind.
    w.BevelButtonClear->click();
    EXPECT_EQ(KBS(1), 0.0f);
    EXPECT_EQ(calculatorText(CaX(3), "+0.000"), "—");
}

TEST_F(BaseSaturationTest, ReopeningRestoresTextsAndRecordHasSevenLines)
{
    KBSlog = 1;
    WindowBaseSaturation().BevelButtonExample->click();
    WindowBaseSaturation().close();
    EXPECT_FALSE(windowBaseSaturationisopen);
    EXPECT_EQ(KBStext(3), "4.62");
    KBS.fill(0);
    WindowBaseSaturationDialog& w = WindowBaseSaturation();
    EXPECT_EQ(w.EditField4->text(), "0.98");
    EXPECT_EQ(keepRecord(30),
              (QStringList{"Base saturation = 0.5", "log KAl  = 6.500", "log KAl/Ca = 0.980", "log KH/Ca = 4.620",
                           "HX = 0.417", "AlX3 = 0.083", "[Ca+2] = 10^+5.079 [H+]2"}));
    w.EditField3->setText("");
    EXPECT_EQ(keepRecord(30)[1], "log KAl  = —");
    EXPECT_EQ(keepRecord(30)[6], "[Ca+2] = 10^— [H+]2");
}

} // namespace
