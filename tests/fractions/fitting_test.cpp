// Texts fit their controls: every caption of the built input windows in
// each of their states, and computed numbers written into narrow fields.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "model/numtext.h"
#include "tests/support/windowtest.h"
#include "windows/acid/windowka.h"
#include "windows/common/fitting.h"
#include "windows/fractions/windowalpha.h"
#include "windows/fractions/windowbufferkf.h"
#include "windows/metal/windowkf.h"

namespace {

using Module1::Integer;

class Fitting : public WindowTest {
  protected:
    // Every shown caption of the window that does not fit, by name.
    static QStringList cutCaptions(SatelliteWindow& w)
    {
        w.refresh();
        QStringList cut;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (c->isHidden() || c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                continue;
            if ((qobject_cast<QLabel*>(c) != nullptr || qobject_cast<QAbstractButton*>(c) != nullptr) && !textFits(c))
                cut << c->objectName() + QStringLiteral(": ") + controlText(c);
        }
        return cut;
    }

    static void clickAll(std::initializer_list<QAbstractButton*> buttons)
    {
        for (QAbstractButton* b : buttons)
            if (b != nullptr && !b->isHidden())
                b->click();
    }

    // Twenty series, the last edited: the longest navigator caption.
    static void twentySeries(SatelliteWindow& w)
    {
        Module1::io = 1;
        Module1::no = 20;
        Module1::no2 = 20;
        w.overlay();
    }
};

TEST_F(Fitting, AcidWindowCaptionsFitInEveryPlotTypeAndState)
{
    const Integer types[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (Integer t : types) {
        closeAll();
        Module1::itype = t;
        Module1::no = Module1::no2 = 1;
        WindowKaDialog& w = WindowKa();
        EXPECT_TRUE(cutCaptions(w).isEmpty()) << t << ' ' << cutCaptions(w).join(" | ").toStdString();
        clickAll({w.BevelButtonExample1, w.CheckboxmL, w.Checkboxf, w.CheckboxBuffer});
        // A log Ka typed positive shows the warning.
        w.CheckboxLogK->setChecked(true);
        w.EditField2[0]->setText(QStringLiteral("4.76"));
        w.PushButton4->click();
        twentySeries(w);
        EXPECT_TRUE(cutCaptions(w).isEmpty()) << t << ' ' << cutCaptions(w).join(" | ").toStdString();
    }
}

TEST_F(Fitting, MetalLigandWindowsCaptionsFitInEveryPlotTypeAndState)
{
    for (Integer t = 11; t <= 19; ++t) {
        closeAll();
        Module1::itype = t;
        Module1::no = Module1::no2 = 1;
        WindowKfDialog& kf = WindowKf();
        clickAll({kf.PushButton6, kf.PushButton5, kf.PushButton7}); // acid, other-ligand and table windows
        clickAll({kf.BevelButtonExample3, kf.Checkboxf, kf.CheckboxmL});
        WindowKaDialog& ka = WindowKa();
        clickAll({ka.BevelButtonExample2});
        twentySeries(kf);
        std::vector<SatelliteWindow*> windows = {&kf, &ka};
        if (Module1::windowBufferKfisopen)
            windows.push_back(&WindowBufferKf());
        if (Module1::windowAlphaisopen)
            windows.push_back(&WindowAlpha());
        for (SatelliteWindow* w : windows)
            EXPECT_TRUE(cutCaptions(*w).isEmpty()) << t << ' ' << cutCaptions(*w).join(" | ").toStdString();
    }
}

TEST_F(Fitting, ComputedNumbersFitTheirFieldWithTheirStartAndExponent)
{
    QLineEdit field;
    QFont f = field.font();
    f.setPixelSize(SatelliteWindow::kTextSize);
    field.setFont(f);
    const double values[] = {4.0987661569889e-05, 1.7e25, -0.56925684123456789, 1.2511886468939606,
                             5.7543994457341e-25};
    for (int width : {80, 120}) {
        field.resize(width, 22);
        for (double v : values) {
            const QString text = fittedNumber(&field, v);
            const QString full = Module1::str(v);
            // Fits: at most the width of the full text where that fits.
            EXPECT_LE(QFontMetrics(field.font()).horizontalAdvance(text),
                      std::max(QFontMetrics(field.font()).horizontalAdvance(full), width - 8))
                << text.toStdString();
            // Never cut: the text still reads as the value, to three digits.
            EXPECT_NEAR(Module1::val(text), v, std::fabs(v) * 5e-3) << text.toStdString();
            EXPECT_EQ(text.contains(u'e'), full.contains(u'e')) << text.toStdString();
        }
    }
    // A short value keeps its whole text.
    field.resize(80, 22);
    EXPECT_EQ(fittedNumber(&field, 0.1), QStringLiteral("0.1"));
    EXPECT_EQ(fittedNumber(&field, 0.1F), QStringLiteral("0.1"));
    EXPECT_EQ(fittedNumber(&field, std::nan("")), QString());
}

TEST_F(Fitting, ProgramWrittenFieldsShowTheirStart)
{
    Module1::itype = 17;
    Module1::no = Module1::no2 = 1;
    WindowKfDialog& kf = WindowKf();
    kf.setControlText(QStringLiteral("EditField10"), QStringLiteral("1.2511886468939606"));
    EXPECT_EQ(kf.EditField10->cursorPosition(), 0);
}

} // namespace

namespace {

// A 32-bit value holds about seven significant digits (24 bits): its text
// never says more, though the shortest text that reads back may need nine.
TEST_F(Fitting, SingleValuesShowNoMoreDigitsThanTheyHold)
{
    QLineEdit field;
    field.resize(300, 22);
    // 10^-7.4 = 3.98107170...e-08 (the species table's example): its 32-bit
    // copy reads back as 3.9810715e-08, two digits past what it holds.
    EXPECT_EQ(fittedNumber(&field, static_cast<float>(std::pow(10.0, -7.4))), QStringLiteral("3.981072e-08"));
    EXPECT_EQ(fittedNumber(&field, 1.6408094e-14F), QStringLiteral("1.640809e-14"));
    EXPECT_EQ(fittedNumber(&field, 0.1F), QStringLiteral("0.1"));
    EXPECT_EQ(fittedNumber(&field, -0.0175F), QStringLiteral("-0.0175"));
    // A table cell of a given width: the same rule, fewer digits to fit.
    const QFontMetrics fm(field.font());
    const QString cell = fittedNumber(fm, fm.horizontalAdvance(QStringLiteral("-1.0093e-05")), -1.0092903e-05F);
    EXPECT_LE(fm.horizontalAdvance(cell), fm.horizontalAdvance(QStringLiteral("-1.0093e-05")));
    EXPECT_TRUE(cell.endsWith(QStringLiteral("e-05"))) << cell.toStdString();
    EXPECT_NEAR(Module1::val(cell), -1.0092903e-05, 1e-9);
}

} // namespace
