// The acid-metal window group working together: the Apply cascades in
// their fixed orders, the ligand's deprotonated fraction carried by one
// Apply, and the fields the acid and metal-ligand windows write into each
// other.
#include <cmath>

#include "kffixture.h"
#include "model/numtext.h"
#include "windows/common/partners.h"

using namespace Module1;

namespace {

// The recomputations in the order they ran.
QStringList processes(const QStringList& log)
{
    QStringList out;
    for (const QString& line : log)
        if (line.endsWith(".process"))
            out << line.mid(QStringLiteral("Tracking on: ").size());
    return out;
}

// Fraction of ethylenediamine (Ka1 1.42e-7, Ka2 1.18e-10 of H2en+2) that
// holds no proton at [H+] = h: K1 K2 / (h^2 + K1 h + K1 K2).
double enFullyDeprotonated(double h)
{
    const double k1 = 1.42e-7, k2 = 1.18e-10;
    return k1 * k2 / (h * h + k1 * h + k1 * k2);
}

// Types the ligand's acid constants into the open acid window.
void typeEthylenediamine(WindowKaDialog& ka, const char* pH)
{
    ka.CheckboxLogK->setChecked(false);
    for (QLineEdit* e : ka.EditField2)
        e->setText(QString());
    ka.EditField2[0]->setText("1.42e-7");
    ka.EditField2[1]->setText("1.18e-10");
    ka.EditField9->setText("+2");
    ka.EditField11->setText(QString::fromLatin1(pH));
}

} // namespace

TEST_F(KfTest, OneApplyCarriesTheLigandFractionIntoTheModel)
{
    WindowKfDialog& w = openFor(13);
    w.BevelButtonExample3->click(); // Co+2 with ethylenediamine
    w.PushButton6->click();         // "Calc": the ligand's acid window
    ASSERT_TRUE(windowKaisopen);
    WindowKaDialog& ka = WindowKa();
    EXPECT_EQ(ka.windowTitle(), "Ligand Acid Dissociation Constants");

    for (const char* pH : {"7", "9", "12"}) {
        SCOPED_TRACE(pH);
        typeEthylenediamine(ka, pH);
        w.PushButton4->click();
        const double expected = enFullyDeprotonated(std::pow(10.0, -val(QString::fromLatin1(pH))));
        EXPECT_NEAR(aN(1), expected, 1e-5 * expected + 1e-9);
        EXPECT_EQ(w.EditField9->text(), Kftext(9, 1));
        EXPECT_EQ(w.StaticText10->text(), QStringLiteral("Fraction of free ligand fully deprotonated at pH ") + pH);
    }
    EXPECT_EQ(Kftext(11, 1), "12.000") << "the pH stored beside the fraction";
}

TEST_F(KfTest, ApplyCascadesInTheirFixedOrders)
{
    WindowKfDialog& w = openFor(13);
    w.BevelButtonExample1->click();
    w.PushButton6->click();
    ASSERT_TRUE(windowKaisopen);
    track = true;

    fake.log.lines.clear();
    w.PushButton4->click();
    EXPECT_EQ(processes(fake.log.lines), QStringList({"WindowKa.process", "WindowKf.process"}));
    fake.log.lines.clear();
    WindowKa().PushButton4->click();
    EXPECT_EQ(processes(fake.log.lines), QStringList({"WindowKa.process", "WindowKf.process"}));

    // With the other-ligand window open too.
    w.PushButton5->click();
    ASSERT_TRUE(windowBufferKfisopen);
    fake.log.lines.clear();
    w.PushButton4->click();
    EXPECT_EQ(processes(fake.log.lines),
              QStringList({"WindowKa.process", "WindowBufferKf.process", "WindowKf.process"}));
    fake.log.lines.clear();
    WindowKa().PushButton4->click();
    EXPECT_EQ(processes(fake.log.lines),
              QStringList({"WindowKa.process", "WindowKf.process", "WindowBufferKf.process"}));

    // Closing the acid window leaves it out; this window's Apply always
    // runs its own process.
    WindowKa().close();
    fake.log.lines.clear();
    w.PushButton4->click();
    EXPECT_EQ(processes(fake.log.lines), QStringList({"WindowBufferKf.process", "WindowKf.process"}));
    doprocess = false;
    fake.log.lines.clear();
    w.PushButton4->click();
    doprocess = true;
    EXPECT_EQ(processes(fake.log.lines).last(), "WindowKf.process") << "Apply tests no doprocess";
}

TEST_F(KfTest, OpeningProcessesOnlyItself)
{
    track = true;
    WindowKfDialog& w = openFor(16);
    w.PushButton6->click();
    ASSERT_TRUE(windowKaisopen);
    w.close();
    fake.log.lines.clear();
    WindowKf();
    EXPECT_EQ(processes(fake.log.lines), QStringList({"WindowKf.process"}));
    EXPECT_EQ(fake.log.lines.value(0), "Tracking on: WindowKf.Opening");
    EXPECT_TRUE(fake.log.lines.contains("Tracking on: WindowKf.store, 1"));
    EXPECT_TRUE(fake.log.lines.contains("Tracking on: WindowKf.wDavies, 1"));
}

TEST_F(KfTest, AcidAndMetalWindowsWriteEachOthersFields)
{
    WindowKfDialog& w = openFor(14);
    w.BevelButtonExample1->click();
    w.PushButton6->click();
    WindowKaDialog& ka = WindowKa();

    // Ionic strength: the metal window's store writes the acid window's
    // field; a change there is copied back at once.
    w.EditField16->setText("0.2");
    w.PushButton4->click();
    EXPECT_EQ(ka.EditField13->text(), "0.2");
    ka.EditField13->setText("0.05");
    EXPECT_EQ(w.EditField16->text(), "0.05");

    // Corrections switched on here reach the acid window's activity inputs
    // through this window's process.
    w.Checkboxf->setChecked(true);
    EXPECT_EQ(iDavies(1), 1);
    EXPECT_TRUE(ka.Checkboxf->isChecked());

    // Stepping series refills the open acid window from the new series.
    Katext(1, 2) = "from series 2";
    Katext(0, 2) = "ligand 2";
    no = 2;
    io = 1;
    w.refresh();
    w.PushButton3->click();
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(name(0), "ligand 2");

    // Closed, neither window is written or reopened by the other.
    w.close();
    ka.EditField13->setText("0.3");
    ka.PushButton4->click();
    EXPECT_FALSE(windowKfisopen);
}
