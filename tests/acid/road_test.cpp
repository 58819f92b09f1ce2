// The main road, driven headless: Plot > pH titration, an example, Apply,
// the curve on the canvas, Overlay, the series navigator, the pH solve and
// a keep record.
#include <QFile>
#include <cmath>
#include <QImage>
#include <QTemporaryDir>

#include "acidfixture.h"
#include "model/numtext.h"
#include "plot/plot.h"

using namespace Module1;

namespace {

// A file that cannot be opened reads as an empty array, so a missing record fails the comparison
// below instead of stopping the run.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(AcidTest, TitrationFromMenuToKeepRecord)
{
    // The TitrateAcid menu item opens plot type 3.
    WindowKaDialog& w = openFromMenu("TitrateAcid");
    EXPECT_EQ(itype, 3);
    EXPECT_TRUE(windowKaisopen);
    main->show();
    QCoreApplication::processEvents();
    // The canvas geometry is set before the baseline is taken, so the ink count after Apply is
    // measured on the same canvas.
    screen(); // the canvas geometry, as start-up computes it
    const int before = ink(main->Canvas1);

    w.BevelButtonExample1->click();
    EXPECT_EQ(Katext(0, 1), "CH3COOH");
    EXPECT_GT(ink(main->Canvas1), before + 500) << "Apply draws the titration curve";

    // Overlay adds a second series and edits it; after the refresh the navigator offers only <,
    // since series 2 is the last.
    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    WindowKa().refresh();
    EXPECT_EQ(w.LabelOverlay->text(), "Equilibrium series 2 of 2");
    EXPECT_FALSE(w.PushButton2->isHidden());
    EXPECT_TRUE(w.PushButton3->isHidden());
    w.BevelButtonExample2->click();
    EXPECT_EQ(Katext(0, 2), "C6H3(COOH)3");
    EXPECT_EQ(nK(2), 3);

    // < stores series 2 and retrieves series 1, whose single log Ka comes back as typed, with the
    // next constant field empty.
    w.PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w.EditField2[0]->text(), "-4.76");
    EXPECT_EQ(w.EditField2[1]->text(), QString());
    EXPECT_EQ(mytitle(0), "CH3COOH");

    QTemporaryDir dir;
    // The fake save dialog answers with this path and records the suggested name, which is the
    // first series' name plus _keep.txt.
    fake.dialogs.savePath = dir.filePath("record.txt");
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions, QStringList{"CH3COOH_keep.txt"});
    // The record starts with the title, then has one block per series, each ending in a line that
    // holds a single space.
    EXPECT_EQ(readAll(fake.dialogs.savePath),
              QByteArray("CH3COOH\n"
                         "Acid Base Titration, series 1\n"
                         "CH3COOH\n"
                         "Initial analyte, mol/L = 0.1\n"
                         "Titrant, mol/L = 0.1\n"
                         "Titrate with strong base\n"
                         "Log Ka1 = -4.76\n"
                         "Log Kw = -14\n"
                         "Fully protonated charge = 0\n"
                         "Spectator ion charge = 0\n"
                         " \n"
                         "Acid Base Titration, series 2\n"
                         "C6H3(COOH)3\n"
                         "Initial analyte, mol/L = 0.1\n"
                         "Titrant, mol/L = 0.1\n"
                         "Titrate with strong base\n"
                         "Log Ka1 = -2.88\n"
                         "Log Ka2 = -4.75\n"
                         "Log Ka3 = -7.13\n"
                         "Log Kw = -14\n"
                         "Fully protonated charge = 0\n"
                         "Spectator ion charge = 0\n"
                         " \n"));

    w.PushButton1->click();
    EXPECT_FALSE(windowKaisopen);
    main->hide();
}

TEST_F(AcidTest, SolvePhFromMenu)
{
    WindowKaDialog& w = openFromMenu("SolveHydrogen");
    EXPECT_EQ(itype, 6);
    // In plot type 6 the example's click also solves, so the read-out is there without Apply.
    w.BevelButtonExample1->click(); // 0.1 M acetic acid, log Ka -4.76
    // Weak acid, closed form: [H+] = (-Ka + sqrt(Ka^2 + 4 Ka C)) / 2.
    const double ka = std::pow(10.0, -4.76);
    const double h = (-ka + std::sqrt(ka * ka + 4 * ka * 0.1)) / 2;
    EXPECT_NEAR(val(cursor_pos), -std::log10(h), 0.0011);
    EXPECT_EQ(cursor_pos.size(), 5) << "three decimals";
    EXPECT_EQ(icursor, 1);
}

TEST_F(AcidTest, KeepOfChosenPhOpensTheFractionTableFirst)
{
    // Setting dlc(1) = -1 before opening keeps SolveAlpha on plot type 7, which is checked next.
    dlc(1) = -1;
    WindowKaDialog& w = openFromMenu("SolveAlpha");
    ASSERT_EQ(itype, 7);
    w.BevelButtonExample1->click(); // acetic acid, log Ka -4.76, chosen pH 6
    ASSERT_FALSE(windowAlphaisopen);
    QTemporaryDir dir;
    fake.dialogs.savePath = dir.filePath("alpha.txt");
    w.BevelButtonKeep->click();
    EXPECT_TRUE(windowAlphaisopen) << "the table is opened and computed before the record";
    // Counting from 0, record entry 1 names the plot, entry 7 holds the chosen pH and entry 10
    // holds the fraction a1 with its concentration.
    const QList<QByteArray> lines = readAll(fake.dialogs.savePath).split('\n');
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[1], "Solve alpha");
    EXPECT_EQ(lines[7], "Chosen pH = 6.000");
    // Fraction dissociated at pH 6: Ka / (Ka + [H+]).
    const double ka = std::pow(10.0, -4.76);
    // At pH 6, [H+] = 1e-6, so a1 = 1.738e-5 / 1.838e-5 ≈ 0.946.
    const double a1 = ka / (ka + 1e-6);
    ASSERT_TRUE(lines[10].startsWith("a1 = "));
    EXPECT_NEAR(val(QString::fromLatin1(lines[10].mid(5))), a1, 1e-6);
    EXPECT_TRUE(lines[10].contains("    [A-] = "));

    // A titration's keep opens no table.
    closeKa();
    // After the acid window is closed, a keep in titration type 3 must leave the fraction table
    // closed.
    WindowKaDialog& t = openFor(3);
    t.BevelButtonKeep->click();
    EXPECT_FALSE(windowAlphaisopen);
}
