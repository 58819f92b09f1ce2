// The keep blocks of the metal-ligand plot types, compared byte by byte,
// and the keep button of the window writing a solve record whose numbers
// satisfy the ligand mass balance.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "keep/keep.h"
#include "keep/metalligand.h"
#include "kffixture.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/otherligand.h"
#include "plot/plot.h"

using namespace Module1;

namespace {

using KfKeepTest = KfTest;

// The record as the file holds it: every line followed by a line feed.
QByteArray bytes(Integer t)
{
    // Each line is encoded as UTF-8 and followed by '\n', so every expected literal ends in "\n",
    // including the closing " " line of a series.
    QByteArray out;
    for (const QString& line : keepRecord(t))
        out += line.toUtf8() + '\n';
    return out;
}

// A metal with two constants typed as log K, log Kf = 4 and 2 exactly.
void metal(Integer s, const QString& name, Single total)
{
    // The record writes these constants as "Log Kf1 = 4" and "Log Kf2 = 2" because Kflog is 1. A
    // test that clears Kflog gets "Kf1 = 10000" and "Kf2 = 100" instead.
    Kftext(0, s) = name;
    Kflog(s) = 1;
    Kf(1, s) = 1e4;
    Kf(2, s) = 1e2;
    // This matches the two constants set above. The third series of LogConcentrationOfThreeSeries
    // sets it to 0 and clears both constants, and its record then says "No valid Kf".
    nK(s) = 2;
    CM(s) = total;
    CL(s) = total;
    F0prime(s) = 1;
    aN(s) = 1;
    chargeM(s) = 2;
    chargeL(s) = -1;
}

// Davies coefficient of charge z at ionic strength I (25 C), 32-bit.
QString davies(int z, Single ionic)
{
    const double I = ionic;
    const double g = 0.51 * std::sqrt(I) / (1 + std::sqrt(I)) - 0.15 * I;
    // The value is rounded to Single before heldText, so the expected digits are those of the
    // 32-bit number.
    return heldText(static_cast<Single>(std::pow(10.0, -z * z * g)));
}

QByteArray daviesLines(Single I)
{
    // These are the six lines a series with corrections on writes after its charges: the chosen
    // ionic strength, then the coefficients f1 to f5.
    QByteArray out = "Chosen ionic strength = " + heldText(I).toUtf8() + "\n";
    for (int z = 1; z <= 5; ++z)
        out += "f" + QByteArray::number(z) + " = " + davies(z, I).toUtf8() + "\n";
    return out;
}

// It takes the first line that starts with the literal and reads the number after it.
double numberAfter(const QStringList& lines, const QString& literal)
{
    for (const QString& line : lines)
        if (line.startsWith(literal))
            return val(line.mid(literal.size()));
    // A missing line is a non-fatal failure, and 0 is returned so the remaining checks still run.
    ADD_FAILURE() << "no line " << literal.toStdString();
    return 0;
}

} // namespace

// For type 11 the record has the title, then the plot name, then the series name. A lone " " line
// closes the series.
TEST_F(KfKeepTest, DistributionOfOneSeries)
{
    mytitle(1) = "Cu+2 with NH3";
    no = 1;
    metal(1, "Cu+2 with NH3", 0.1F);
    EXPECT_EQ(bytes(11), QByteArray("Cu+2 with NH3\n"
                                    "Metal Ligand Distribution\n"
                                    "Cu+2 with NH3\n"
                                    "Log Kf1 = 4\n"
                                    "Log Kf2 = 2\n"
                                    "\n" // no other ligand: its empty name
                                    "Other formation function = 1\n"
                                    "Other ligand, mol/L = \n"
                                    " \n"));
}

TEST_F(KfKeepTest, LogConcentrationOfThreeSeries)
{
    // An empty title leaves the record's first line empty.
    mytitle(1) = QString();
    no = 3;
    metal(1, "A", 0.1F);
    metal(2, "B", 0.01F);
    // Only series 2 has corrections on, so only its block gets the charge lines and the Davies
    // lines. Series 1 and 3 go straight from the constants to their empty other-ligand name.
    iDavies(2) = 1;
    ionicstrength(2) = 0.1F;
    // Kfbtext slot 0 is written as the other ligand's name and slot 1 as "Other ligand, mol/L".
    // Slot 11 is written as "other ligand charge", as typed, here -1.5.
    Kfbtext(0, 2) = "glycine";
    Kfbtext(1, 2) = "0.05";
    Kfbtext(5, 2) = "8.1"; // field 2
    Kfbtext(7, 2) = "x";   // field 4
    Kfbtext(11, 2) = "-1.5";
    F0prime(2) = 2.5;
    metal(3, "C", 1);
    // With Kflog 0 and no constants, the log/plain switch has no effect on this series' text.
    Kflog(3) = 0; // typed as K
    nK(3) = 0;
    Kf(1, 3) = Kf(2, 3) = 0;
    f.fill(1);
    EXPECT_EQ(bytes(12), QByteArray("\n"
                                    "Metal Ligand Logarithmic Concentration Diagram, series 1\n"
                                    "A\n"
                                    "Total metal, mol/L = 0.1\n"
                                    "Log Kf1 = 4\n"
                                    "Log Kf2 = 2\n"
                                    "\n"
                                    "Other formation function = 1\n"
                                    "Other ligand, mol/L = \n"
                                    " \n"
                                    "Metal Ligand Logarithmic Concentration Diagram, series 2\n"
                                    "B\n"
                                    "Total metal, mol/L = 0.01\n"
                                    "Log Kf1 = 4\n"
                                    "Log Kf2 = 2\n"
                                    "metal charge = 2\n"
                                    "ligand charge = -1\n") +
                             daviesLines(0.1F) +
                             QByteArray("glycine\n"
                                        "Other formation function = 2.5\n"
                                        "Other ligand, mol/L = 0.05\n"
                                        "Other Log Kf2 = 8.1\n"
                                        "Other Log Kf4 = x\n"
                                        "other ligand charge = -1.5\n"
                                        " \n"
                                        "Metal Ligand Logarithmic Concentration Diagram, series 3\n"
                                        "C\n"
                                        "Total metal, mol/L = 1\n"
                                        "No valid Kf\n"
                                        "\n"
                                        "Other formation function = 1\n"
                                        "Other ligand, mol/L = \n"
                                        " \n"));
    EXPECT_EQ(f(1), 1.0F) << "the work array is left as it was";
}

TEST_F(KfKeepTest, TitrationEndsEachSeriesWithAnEmptyLine)
{
    mytitle(1) = "Co+2 with NTA";
    no = 1;
    metal(1, "Co+2 with N(CH2COO)3-3", 0.1F);
    Kflog(1) = 0;
    // Ka(2, 1) is never set, so the record skips "Titrant Log Ka2". Ka values are written as logs
    // even though Kflog is 0: 1e-2 becomes -2.
    Katext(0, 1) = "HN(CH2COOH)3+";
    Ka(1, 1) = 1e-2F;
    Ka(3, 1) = 1e-10F; // the empty second field keeps its number
    aN(1) = 0.5F;
    // The buffer's -log[H+] line is derived from this value: 1e-14 gives 14.
    H(1) = 1e-14;
    EXPECT_EQ(bytes(13), QByteArray("Co+2 with NTA\n"
                                    "Metal Ligand Titration\n"
                                    "Co+2 with N(CH2COO)3-3\n"
                                    "initial metal, mol/L = 0.1\n"
                                    "ligand titrant, mol/L = 0.1\n"
                                    "Titrant\n"
                                    "Kf1 = 10000\n"
                                    "Kf2 = 100\n"
                                    " \n"
                                    "Buffer pH\n"
                                    "\n"
                                    "Buffer Log Ka = \n"
                                    "Buffer base form, mol/L = \n"
                                    "Buffer acid form, mol/L = \n"
                                    "Buffer -log[H+] = 14\n"
                                    " \n"
                                    "Buffer complexation\n"
                                    "\n"
                                    "Buffer formation function = 1\n"
                                    " \n"
                                    "Titrant acid dissociation\n"
                                    "HN(CH2COOH)3+\n"
                                    "Titrant Log Ka1 = -2\n"
                                    "Titrant Log Ka3 = -10\n"
                                    "Fraction full deprotonated = 0.5\n"
                                    "\n"));
    // Types 13 and 14 write byte-identical records.
    EXPECT_EQ(bytes(14), bytes(13));

    // With corrections on: the charges, the coefficients and the buffer
    // ligand's charge as a whole number.
    iDavies(1) = 1;
    ionicstrength(1) = 0.1F;
    // The expected "Buffer ligand charge = -1" shows -1.7 written as a whole number, dropping the
    // fraction toward zero rather than rounding to -2.
    Kfbtext(11, 1) = "-1.7";
    const QStringList lines = keepRecord(19);
    // For type 19 the charge labels are capitalized and sit at indexes 8 and 9, directly before
    // the chosen ionic strength.
    EXPECT_EQ(lines.mid(8, 2), QStringList({"Metal charge = 2", "Ligand charge = -1"}));
    EXPECT_EQ(lines.at(10), "Chosen ionic strength = 0.1");
    EXPECT_TRUE(lines.contains("Buffer ligand charge = -1"));
}

TEST_F(KfKeepTest, StackedTitrationAfterItsPlot)
{
    mytitle(1) = "EDTA";
    itype = 19;
    no = no2 = 1;
    metal(1, "Co+2 with EDTA", 0.1F);
    targetGeometry(800, 600);
    RecordingGraphics g(800, 600);
    // After drawing, no is 15 and every series from 1 to 15 has been rewritten. That is why the
    // record is built only after display10.
    display10(g); // the stacked plot rewrites series 1-15
    ASSERT_EQ(no, 15);
    const QStringList lines = keepRecord(19);
    EXPECT_EQ(lines.count("Metal Ligand Titration, series 15"), 1);
    // Metal = titrant = 10^((1 - s)/2): 1 for series 1, 0.1 for series 3.
    EXPECT_EQ(lines.at(1), "Metal Ligand Titration, series 1");
    // Series 1 gives 10^((1 - 1)/2) = 1. Series 3, checked below, gives 10^(-1) = 0.1 for both
    // metal and titrant.
    EXPECT_EQ(lines.at(3), "initial metal, mol/L = 1");
    const int third = static_cast<int>(lines.indexOf("Metal Ligand Titration, series 3"));
    EXPECT_EQ(lines.at(third + 2), "initial metal, mol/L = 0.1");
    EXPECT_EQ(lines.at(third + 3), "ligand titrant, mol/L = 0.1");
    // The name line sits one line after each series heading.
    EXPECT_EQ(lines.at(third + 1), "Co+2 with EDTA") << "each stacked curve is series 1's";
}

TEST_F(KfKeepTest, FailedLigandSolveIsWrittenAsTheWindowReportedIt)
{
    mytitle(1) = "T";
    itype = 16;
    no = no2 = 1;
    metal(1, "M+2 with L-", 0.5F);
    Kf(1, 1) = 1;
    L(1) = 1;
    icursor = 2;
    // The record holds this message without its leading space. With icursor 2, it also has no
    // "Chosen" or "Found" line.
    cursor_pos = " No answer was found in plot range. Please check entered values.";
    const QStringList lines = keepRecord(16);
    EXPECT_TRUE(lines.contains("No answer was found in plot range. Please check entered values."));
    EXPECT_TRUE(lines.filter("Chosen").isEmpty());
    EXPECT_TRUE(lines.filter("Found").isEmpty());
}

TEST_F(KfKeepTest, SolveLigandFractionsAtTheFreeLigand)
{
    // Kf1 = 1, Kf2 = 2 at [L] = 1: terms 1, 1, 2 of 4, so the fractions
    // are 1/4, 1/4, 1/2 and the metal holds 1.25 ligands.
    mytitle(1) = "T";
    itype = 16;
    no = no2 = 1;
    metal(1, "M+2 with L-", 0.5F);
    Kflog(1) = 0;
    Kf(1, 1) = 1;
    Kf(2, 1) = 2;
    // L = 1 gives pL = 0. The cursor text "0.000" is echoed as "Chosen pL = 0.000".
    L(1) = 1;
    aN(1) = 0.5F;
    cursor_pos = "0.000";
    // Each ML value is 0.5 times its fraction: 0.125, 0.125 and 0.25. The formation function is 1
    // + 1 + 2 = 4, and the uncomplexed L is [L] / aN = 1 / 0.5 = 2.
    EXPECT_EQ(bytes(16), QByteArray("T\n"
                                    "Solve ligand\n"
                                    "M+2 with L-\n"
                                    "Log Kf1 = 0\n"
                                    "Log Kf2 = ") +
                             heldText(static_cast<Single>(std::log10(2.0))).toUtf8() +
                             QByteArray("\n"
                                        "CM = 0.5\n"
                                        "pL = 0\n"
                                        "aN = 0.5\n"
                                        "F0prime = 1\n"
                                        "\n"
                                        "Chosen pL = 0.000\n"
                                        "d0 0.25    ML0 0.125\n"
                                        "d1 0.25    ML1 0.125\n"
                                        "d2 0.5    ML2 0.25\n"
                                        "Formation function = 4\n"
                                        "Ligands gained = 1.25\n"
                                        "Total L = 2.625\n" // 0.5 x 1.25 bound + 1 / 0.5 free
                                        "Uncomplexed L = 2\n"
                                        "[L] = 1\n"
                                        " \n"));

    // No deprotonated ligand: the quotients have no number.
    aN(1) = 0;
    // Type 15 writes the same quotients, and dividing by aN = 0 turns both into "no answer".
    const QStringList lines = keepRecord(15);
    EXPECT_TRUE(lines.contains("Uncomplexed L = no answer"));
    EXPECT_TRUE(lines.contains("Total L = no answer"));
}

TEST_F(KfKeepTest, SolveDeltaWritesSeriesOneOnce)
{
    mytitle(1) = "T";
    itype = 18;
    no = 2;
    no2 = 1;
    metal(1, "series name", 0.5F);
    metal(2, "other series", 0.5F);
    // The third line is taken from name(1), not from the series text. The second series' name must
    // not appear anywhere in the record.
    name(1) = "slot name";
    iDavies(1) = 1;
    ionicstrength(1) = 0.1F;
    L(1) = 1e-3F;
    cursor_pos = "3";
    const QStringList lines = keepRecord(18);
    const QStringList head = {"T", "Solve delta", "slot name", "Chosen ionic strength = 0.1"};
    EXPECT_EQ(lines.mid(0, 4), head);
    // With corrections on, the charges come at indexes 9 and 10, ahead of the constants, unlike in
    // types 12 and 19.
    EXPECT_EQ(lines.mid(9, 4), QStringList({"Metal charge = 2", "Ligand charge = -1", "Log Kf1 = 4", "Log Kf2 = 2"}));
    // One minus sign in every record: the ASCII hyphen.
    EXPECT_TRUE(lines.contains("Chosen -log[L] = 3"));
    EXPECT_FALSE(lines.join("\n").contains(QChar(0x2212)));
    EXPECT_FALSE(lines.join("\n").contains("other series"));
    // Exactly one " " line, at the end: series 1 is written once even though no is 2.
    EXPECT_EQ(lines.last(), " ");
    EXPECT_EQ(lines.count(" "), 1);
}

TEST_F(KfTest, KeepButtonWritesTheSolvedRecord)
{
    QTemporaryDir dir;
    fake.dialogs.savePath = dir.filePath("Cu_keep.txt");
    WindowKfDialog& w = openFor(16);
    w.BevelButtonExample1->click(); // Cu+2 with NH3, CM = CL = 0.1
    w.BevelButtonKeep->click();
    // The suggested file name is the title followed by "_keep.txt".
    EXPECT_EQ(fake.dialogs.suggestions.value(0), "Cu+2 with NH3_keep.txt");
    QFile file(fake.dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Cu+2 with NH3", "Solve ligand", "Cu+2 with NH3"}));
    // The expected constant is 3.99 after a round trip through 10^3.99 and Module1::log10, not the
    // typed text "3.99".
    EXPECT_EQ(lines.at(3), "Log Kf1 = " + heldText(Module1::log10(std::pow(10.0, 3.99))));
    // The record is at the solved free ligand, so its own totals balance:
    // bound plus free ligand is the 0.1 mol/L typed (within the scan step),
    // and the fractions of the metal add up to 1 (each written with the
    // seven digits a 32-bit free ligand gives it).
    EXPECT_NEAR(numberAfter(lines, "pL = "), 3.709, 1e-5);
    // The 0.0005 tolerance covers the 0.001 pL step of the scan that picked 3.709.
    EXPECT_NEAR(numberAfter(lines, "Total L = "), 0.1, 0.0005);
    double sum = 0;
    for (int k = 0; k <= 4; ++k)
        sum += val(lines.filter(QRegularExpression(QStringLiteral("^d%1 ").arg(k))).value(0).mid(3));
    EXPECT_NEAR(sum, 1.0, 1e-6);
    EXPECT_EQ(lines.filter("Chosen").value(0), "Chosen pL = 3.709"); // the solved pL, not a pH
    // The file ends in '\n', so split leaves an empty last element. The closing " " line is
    // therefore the second to last.
    EXPECT_EQ(lines.at(lines.size() - 2), " ");
}

// The other-ligand window keeps its own Log K switch: texts typed as plain K
// are labelled as K, never as logarithms.
TEST_F(KfKeepTest, OtherLigandLabelsFollowItsOwnLogKSwitch)
{
    no = 1;
    metal(1, "A", 0.1F);
    Kfbtext(1, 1) = "0.05";
    // Kfbtext slot 4 is written as the first other constant, "Kf1". Only its label changes with
    // Kfblog; the number stays as typed.
    Kfbtext(4, 1) = "1000";
    for (Integer flag : {0, 1}) {
        Kfblog(1) = flag;
        const QByteArray record = bytes(12);
        EXPECT_EQ(record.contains("Other Kf1 = 1000\n"), flag == 0) << flag;
        EXPECT_EQ(record.contains("Other Log Kf1 = 1000\n"), flag == 1) << flag;
    }
    Kfblog(1) = 1;
}
