// The activity-corrections calculator and its keep record (29), against
// the Davies equation in closed form.
#include <QLineEdit>
#include <cmath>

#include "keep/keep.h"
#include "model/numtext.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowdavies.h"

using namespace Module1;

namespace {

using DaviesTest = WindowTest;

// Closed form: log f = -z² (0.51 √I / (1 + √I) − 0.15 I), the program's
// Davies constants at 25 °C (Davies 1962, with the tabulated A = 0.51).
double daviesF(int z, double I)
{
    const double r = std::sqrt(I);
    return std::pow(10.0, -z * z * (0.51 * r / (1 + r) - 0.15 * I));
}

struct Strength {
    QString typed;
    double f[6]; // published values at this ionic strength
    double Kw;
};

TEST_F(DaviesTest, ShowsCoefficientsAndWaterProductAtTypedStrength)
{
    // Values at I = 0.1 and 0.5 agree with daviesF to the digits given.
    const Strength cases[] = {
        {"0.1", {1, 0.7807, 0.3714, 0.1077, 0.01903, 0.002050}, 1.641e-14},
        {"0.5", {1, 0.7307, daviesF(2, 0.5), daviesF(3, 0.5), daviesF(4, 0.5), daviesF(5, 0.5)}, 1.873e-14},
        {"0", {1, 1, 1, 1, 1, 1}, 1e-14},
    };
    no = 1;
    no2 = 1;
    iDavies(1) = 0; // the window corrects whatever the series' switch says
    WindowDaviesDialog& w = WindowDavies();
    for (const Strength& c : cases) {
        w.EditField3->setText(c.typed);
        for (int z = 0; z <= 5; ++z) {
            EXPECT_NEAR(val(w.EditField1[z]->text()), c.f[z], c.f[z] * 3e-4) << c.typed.toStdString() << " z " << z;
            EXPECT_NEAR(val(w.EditField1[z]->text()), daviesF(z, val(c.typed)), c.f[z] * 3e-4);
        }
        EXPECT_NEAR(val(w.EditField4->text()), c.Kw, c.Kw * 3e-4) << c.typed.toStdString();
        EXPECT_FLOAT_EQ(ionicstrength(1), static_cast<float>(val(c.typed)));
    }
    EXPECT_EQ(iDavies(1), 0);
    EXPECT_EQ(itype, 0); // restored after the computation
}

TEST_F(DaviesTest, ExampleClearAndOverflowingCoefficients)
{
    no = 1;
    no2 = 1;
    WindowDaviesDialog& w = WindowDavies();
    w.BevelButtonExample->click();
    EXPECT_EQ(w.EditField3->text(), "0.1");
    EXPECT_EQ(w.EditField1[1]->text().left(5), "0.780");
    // At I = 20 f4 and f5 exceed the 32-bit range: no text, never "inf".
    w.EditField3->setText("20");
    EXPECT_TRUE(w.EditField1[4]->text().isEmpty());
    EXPECT_TRUE(w.EditField1[5]->text().isEmpty());
    EXPECT_FALSE(w.EditField1[3]->text().isEmpty());
    w.BevelButtonClear->click();
    for (int z = 0; z <= 5; ++z)
        EXPECT_EQ(w.EditField1[z]->text(), "1");
    EXPECT_EQ(w.EditField4->text(), str(1e-14));
}

TEST_F(DaviesTest, OpensWithTheEditedSeriesStrength)
{
    no = 2;
    no2 = 2;
    ionicstrength(1) = 0.3f;
    ionicstrength(2) = 0.5f;
    WindowDaviesDialog& w = WindowDavies();
    EXPECT_TRUE(windowDaviesisopen);
    EXPECT_EQ(w.EditField3->text(), "0.5");
    EXPECT_NEAR(val(w.EditField1[1]->text()), 0.7307, 3e-4);
    w.close();
    EXPECT_FALSE(windowDaviesisopen);
}

TEST_F(DaviesTest, RecordGivesTheCoefficientsOfItsOwnStrength)
{
    no = 2;
    no2 = 1;
    ionicstrength(1) = 0.1f;
    ionicstrength(2) = 0.5f;
    iDavies(1) = 0;
    mytitle(2) = "Title";
    // A later plot of series 2 left its coefficients in f.
    iDavies(2) = 1;
    davies(2);
    const Single left = f(1);
    const QStringList lines = keepRecord(29);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "Title");
    EXPECT_EQ(lines[1], "Davies Activity Corrections");
    EXPECT_EQ(lines[2], "Chosen ionic strength = 0.1");
    for (int z = 1; z <= 5; ++z)
        EXPECT_NEAR(val(lines[2 + z].mid(5)), daviesF(z, 0.1), daviesF(z, 0.1) * 3e-4) << z;
    EXPECT_NEAR(val(lines[8].mid(5)), 1.641e-14, 1e-17);
    EXPECT_EQ(f(1), left); // the work array is put back
}

} // namespace
