// The keep record: the frame (file name, dialog, atomic write, failures),
// the shared line writers and the acid-base blocks, compared byte by byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

#include "app/app.h"
#include "keep/keep.h"
#include "model/numtext.h"
#include "platform/testing/doubles.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "tests/support/fulldisk.h"

using namespace Module1;

namespace {

class KeepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetModel();
        shell::setStartValues();
    }
    FakePlatform fake;
};

// The record as the file holds it: every line followed by a line feed.
QByteArray bytes(Integer t)
{
    QByteArray out;
    for (const QString& line : keepRecord(t))
        out += line.toUtf8() + '\n';
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A weak acid HA with Ka = 1e-5 (log K exactly -5) in series s.
void weakAcid(Integer s, const QString& name, Single total)
{
    Katext(0, s) = name;
    Kalog(s) = 1;
    Ka(1, s) = 1e-5F;
    nK(s) = 1;
    Kw(s) = 1e-14;
    C(s) = total;
    B(s) = total;
    ab(s) = 1;
}

// Davies coefficient of charge z at ionic strength I (25 C, I held as a
// 32-bit value), written with the seven digits of a 32-bit value.
QString davies(int z, Single ionic)
{
    const double I = ionic;
    const double g = 0.51 * std::sqrt(I) / (1 + std::sqrt(I)) - 0.15 * I;
    return heldText(static_cast<Single>(std::pow(10.0, -z * z * g)));
}

QByteArray daviesLines(Single I)
{
    QByteArray out = "Chosen ionic strength = " + heldText(I).toUtf8() + "\n";
    for (int z = 1; z <= 5; ++z)
        out += "f" + QByteArray::number(z) + " = " + davies(z, I).toUtf8() + "\n";
    return out;
}

} // namespace

TEST_F(KeepTest, TitrationOfOneSeries)
{
    mytitle(0) = "Titration of HA  ";
    no = 1;
    weakAcid(1, "HA", 0.1F);
    ab(1) = -1;
    chargeH(1) = 1;
    counter(1) = -1;
    imL = 1;
    mL(1) = 50;
    EXPECT_EQ(bytes(3), QByteArray("Titration of HA  \n"
                                   "Acid Base Titration\n"
                                   "HA\n"
                                   "Initial analyte, mol/L = 0.1\n"
                                   "Titrant, mol/L = 0.1\n"
                                   "Titrate with strong acid\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n"
                                   "Fully protonated charge = 1\n"
                                   "Spectator ion charge = -1\n"
                                   "Initial volume, mL = 50\n"
                                   " \n"));
    EXPECT_EQ(bytes(10), bytes(3)) << "every titration code writes the titration block";
}

TEST_F(KeepTest, DistributionOfThreeSeries)
{
    mytitle(0) = QString(); // an empty title gives an empty first line
    no = 3;
    weakAcid(1, "HA", 0.1F);
    weakAcid(2, "HA corrected", 0.1F);
    iDavies(2) = 1;
    ionicstrength(2) = 0.1F;
    // Series 3: no constants, typed as K.
    Katext(0, 3) = "water";
    Kalog(3) = 0;
    Kw(3) = 1e-14;
    // The coefficients left by an earlier computation are not series 2's.
    f.fill(1);
    EXPECT_EQ(bytes(1), QByteArray("\n"
                                   "Acid Base Distribution, series 1\n"
                                   "HA\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n"
                                   " \n"
                                   "Acid Base Distribution, series 2\n"
                                   "HA corrected\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n") +
                            daviesLines(0.1F) +
                            QByteArray(" \n"
                                       "Acid Base Distribution, series 3\n"
                                       "water\n"
                                       "No valid Ka\n"
                                       "Kw = 1e-14\n"
                                       " \n"));
    EXPECT_EQ(f(1), 1.0F) << "the work array is left as it was";

    EXPECT_EQ(keepRecord(2).mid(1, 6), QStringList({"Acid Base Logarithmic Concentration Diagram, series 1", "HA",
                                                    "Log Ka1 = -5", "Log Kw = -14", "Total acid, mol/L = 0.1", " "}));
}

TEST_F(KeepTest, StackedTitrationAfterItsPlot)
{
    mytitle(0) = "HA";
    itype = 9;
    no = no2 = 1;
    weakAcid(1, "HA", 3.16F);
    targetGeometry(800, 600);
    RecordingGraphics g(800, 600);
    display(g); // the stacked plot rewrites series 1-15

    // Analyte = titrant = 10^((2 - s)/2) mol/L, half decades down from 10^0.5,
    // with the seven digits a 32-bit value holds (10^-1.5 is 0.0316227749 in
    // 32 bits, not the "0.031622775" of its shortest text).
    const char* const totals[] = {"3.162278",     "1",           "0.3162278",    "0.1",          "0.03162277",
                                  "0.01",         "0.003162278", "0.001",        "0.0003162278", "1e-04",
                                  "3.162278e-05", "1e-05",       "3.162278e-06", "1e-06",        "3.162278e-07"};
    QByteArray expected = "HA\n";
    for (int s = 1; s <= 15; ++s) {
        expected += "Acid Base Titration, series " + QByteArray::number(s) + "\n";
        expected += "HA\n"; // every stacked curve is series 1's acid, under its name
        expected += QByteArray("Initial analyte, mol/L = ") + totals[s - 1] + "\n";
        expected += QByteArray("Titrant, mol/L = ") + totals[s - 1] + "\n";
        expected += "Titrate with strong base\n"
                    "Log Ka1 = -5\n"
                    "Log Kw = -14\n"
                    "Fully protonated charge = 0\n"
                    "Spectator ion charge = 0\n"
                    " \n";
    }
    EXPECT_EQ(no, 15);
    EXPECT_EQ(bytes(9), expected);
}

TEST_F(KeepTest, SolvePhWithSeriesAndActivityCorrections)
{
    mytitle(0) = "Buffer";
    no = 2;
    weakAcid(1, "HA", 0.1F);
    weakAcid(2, "NaA", 0.1F);
    counter(2) = 1;
    iDavies(2) = 1;
    ionicstrength(2) = 0.1F;
    cursor_pos = "5";
    EXPECT_EQ(bytes(5), QByteArray("Buffer\n"
                                   "Solve pH\n"
                                   "Acid, series  1\n"
                                   "HA\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n"
                                   "CA = 0.1\n"
                                   "Fully protonated charge = 0\n"
                                   "Spectator ion charge = 0\n"
                                   " \n"
                                   "Acid, series  2\n"
                                   "NaA\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n"
                                   "CA = 0.1\n"
                                   "Fully protonated charge = 0\n"
                                   "Spectator ion charge = 1\n"
                                   " \n") +
                            daviesLines(0.1F) + "Found -log[H+] = 5.000\n");

    // A failed solve is written as the window reported it, not as pH 0.
    no = 1;
    icursor = 2;
    cursor_pos = " No answer found.";
    EXPECT_EQ(keepRecord(6).mid(2, 2), QStringList({"Acid ", "HA"}));
    EXPECT_EQ(keepRecord(6).last(), "No answer found.");
}

TEST_F(KeepTest, SolveAlphaWritesSeriesOneFractions)
{
    mytitle(0) = "Acid HA";
    name(0) = "HA";
    no = 2; // series 1 only, whatever the count
    weakAcid(1, "HA", 0.1F);
    HA(1, 1) = "left by a paint"; // the record names species from the charges
    cursor_pos = "5";
    H(1) = 1e-5; // at pH = pKa the acid is half dissociated
    EXPECT_EQ(bytes(7), QByteArray("Acid HA\n"
                                   "Solve alpha\n"
                                   "HA\n"
                                   "Log Ka1 = -5\n"
                                   "Log Kw = -14\n"
                                   "CA = 0.1\n"
                                   "Fully protonated charge = 0\n"
                                   "Chosen pH = 5.000\n"
                                   " \n"
                                   "a0 = 0.5    [HA] = 0.05\n"
                                   "a1 = 0.5    [A-] = 0.05\n"
                                   "Dissociation function = 2\n"
                                   "Protons lost = 0.5\n"
                                   " \n"));
}

// A value worked out from 32-bit inputs is written with the seven digits
// they hold: 10^-1.5 mol/L stored in 32 bits (0.0316227749) reads
// "0.03162277", the fractions of a 32-bit [H+] and their concentrations
// no more digits than that.
TEST_F(KeepTest, ValuesOfThirtyTwoBitInputsKeepTheirDigits)
{
    no = 1;
    Kstext(4, 1) = "1.8e-10";
    C(1) = static_cast<Single>(std::pow(10.0, -1.5));
    B(1) = 0.1F;
    const QStringList record = keepRecord(23);
    EXPECT_TRUE(record.contains(QStringLiteral("Analyte, mol/L = 0.03162277"))) << record.join(u'|').toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("Titrant, mol/L = 0.1")));

    // Ka = 10^-4.76 at pH 6: [A-] = 0.1 Ka / (Ka + 1e-6) = 0.0945587139.
    name(0) = "HA";
    weakAcid(1, "HA", 0.1F);
    Ka(1, 1) = static_cast<Single>(std::pow(10.0, -4.76));
    cursor_pos = "6";
    H(1) = 1e-6;
    bool found = false;
    for (const QString& line : keepRecord(7)) {
        if (!line.startsWith(QStringLiteral("a1 = ")))
            continue;
        found = true;
        // Seven digits, the last within the 32-bit total's own rounding.
        const QString concentration = line.section(QStringLiteral("] = "), 1);
        EXPECT_EQ(concentration.size(), 10) << line.toStdString(); // "0.0945587x"
        EXPECT_NEAR(val(concentration), 0.0945587139, 1e-7 * 0.0945587139) << line.toStdString();
    }
    EXPECT_TRUE(found);
}

TEST_F(KeepTest, SolveAlphaStaysFiniteBeyondThePhScale)
{
    name(0) = "HA";
    no = 1;
    weakAcid(1, "HA", 0.1F);
    for (const auto& [chosen, h] : {std::pair{"40", 1e-40}, std::pair{"60", 0.0}, std::pair{"-3", 1e3}}) {
        SCOPED_TRACE(chosen);
        cursor_pos = chosen;
        H(1) = h;
        const QString record = keepRecord(8).join('\n');
        EXPECT_FALSE(record.contains("inf")) << record.toStdString();
        EXPECT_FALSE(record.contains("nan"));
        EXPECT_TRUE(std::isfinite(D0));
        EXPECT_NEAR(a(0) + a(1), 1.0, 1e-12);
    }
    // Read at the scale's ends: pH 14 leaves the acid dissociated, pH 0 not.
    cursor_pos = "40";
    H(1) = 1e-40;
    EXPECT_TRUE(keepRecord(8).contains("Chosen pH = 14.000"));
    EXPECT_NEAR(a(1), 1.0, 1e-8);
}

TEST_F(KeepTest, LineWritersForConstants)
{
    QStringList out;
    no = 1;
    Kalog(1) = 1;
    Ka(1, 1) = 1e-3F;
    Ka(3, 1) = 1e-9F;
    nK(1) = 3;
    Kw(1) = 0;
    textfileKa(1, out);
    EXPECT_EQ(out, QStringList({"Log Ka1 = -3", "Log Ka2 = 0", "Log Ka3 = -9", "Log Kw = 0"}));

    out.clear();
    nK(1) = 0;
    textfileKf(1, out);
    EXPECT_EQ(out, QStringList({"No valid Kf"}));
    out.clear();
    Kflog(1) = 0;
    Kf(1, 1) = 1e8;
    nK(1) = 1;
    textfileKf(1, out);
    EXPECT_EQ(out, QStringList({"Kf1 = 1e+08"}));
}

TEST_F(KeepTest, SuggestedNameFollowsThePlotFamily)
{
    struct Case {
        Integer type;
        QString slot0, slot1;
        QString expected;
    };
    const Case cases[] = {
        {3, "CH3COOH", "", "CH3COOH_keep.txt"},
        {10, "", "Cu+2", "Cu+2_keep.txt"},     // type 10 tries the acid slot first
        {10, "HA", "Cu+2", "HA_keep.txt"},
        {13, "HA", "", "Velmo_keep.txt"},
        {3, "  ../etc/pass\twd  ", "", "..etcpasswd_keep.txt"}, // no path, no control characters
        {3, "///", "", "Velmo_keep.txt"},
    };
    for (const Case& c : cases) {
        itype = c.type;
        name(0) = c.slot0;
        name(1) = c.slot1;
        EXPECT_EQ(keepFileName(), c.expected);
    }
}

TEST_F(KeepTest, WritesTheChosenFileOrNothing)
{
    QTemporaryDir dir;
    itype = 3;
    no = 1;
    weakAcid(1, "HA", 0.1F);

    // Cancelled: no file.
    fake.dialogs.savePath.clear();
    textfile(3);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(fake.dialogs.filters.value(0), "Text (*.txt)");

    fake.dialogs.savePath = dir.filePath("a.txt");
    textfile(3);
    EXPECT_EQ(readAll(dir.filePath("a.txt")), bytes(3));

    // A code without a block leaves an empty file, replacing the old one.
    textfile(20);
    EXPECT_TRUE(QFile::exists(dir.filePath("a.txt")));
    EXPECT_EQ(readAll(dir.filePath("a.txt")), QByteArray());
    EXPECT_TRUE(fake.dialogs.messages.isEmpty());
}

TEST_F(KeepTest, FailedWriteIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    no = 1;
    weakAcid(1, "HA", 0.1F);
    const QString path = dir.filePath("missing/folder/record.txt");
    fake.dialogs.savePath = path;
    textfile(3);
    ASSERT_EQ(fake.dialogs.messages.size(), 1);
    EXPECT_TRUE(fake.dialogs.messages[0].startsWith("The keep record could not be written to " + path));
    EXPECT_FALSE(QFile::exists(path));

    QString error;
    EXPECT_FALSE(writeKeepFile(path, {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A record kept again onto a full disk: the 800 bytes of the earlier record
// stay byte for byte, no temporary file is left, and one message says the
// record could not be written. (Qt 6.4's commit() alone reports success
// and leaves an empty file.)
class KeepOnAFullDisk : public KeepTest, public ::testing::WithParamInterface<FullDiskFolder::Kind> {};

TEST_P(KeepOnAFullDisk, LeavesTheEarlierRecordAsItWas)
{
    FullDiskFolder disk(GetParam());
    if (!disk.ready())
        GTEST_SKIP() << disk.why().toStdString();
    const QByteArray earlier = QByteArray("Acid Base Titration\n").repeated(40);
    disk.earlier("HA_keep.txt", earlier);
    disk.fill();
    itype = 3;
    no = 1;
    weakAcid(1, "HA", 0.1F);
    const QString path = disk.path("HA_keep.txt");
    fake.dialogs.savePath = path;
    textfile(3);
    EXPECT_EQ(disk.contents("HA_keep.txt").toStdString(), earlier.toStdString());
    EXPECT_EQ(disk.files(), QStringList{"HA_keep.txt"});
    ASSERT_EQ(fake.dialogs.messages.size(), 1);
    EXPECT_TRUE(fake.dialogs.messages[0].startsWith("The keep record could not be written to " + path + "."))
        << fake.dialogs.messages[0].toStdString();
}

// A record larger than the room a nearly full disk has left: the disk
// takes part of it and then no more, a write cut short that sets no error
// of its own. The earlier record stays, and the reason says what happened
// instead of "Unknown error".
TEST(KeepFile, ARecordCutShortByTheDiskNamesTheCause)
{
    FullDiskFolder disk(FullDiskFolder::Kind::NearlyFull);
    if (!disk.ready())
        GTEST_SKIP() << disk.why().toStdString();
    const QByteArray earlier = QByteArray("Acid Base Titration\n").repeated(40);
    disk.earlier("HA_keep.txt", earlier);
    disk.fill();
    // 32 KB of lines, four times the room left.
    const QStringList lines(400, QString(79, u'x'));
    QString error;
    EXPECT_FALSE(writeKeepFile(disk.path("HA_keep.txt"), lines, &error));
    EXPECT_EQ(error, "The disk is full, or the write was cut short.");
    EXPECT_EQ(disk.contents("HA_keep.txt").toStdString(), earlier.toStdString());
    EXPECT_EQ(disk.files(), QStringList{"HA_keep.txt"});
}

INSTANTIATE_TEST_SUITE_P(Disks, KeepOnAFullDisk,
                         ::testing::Values(FullDiskFolder::Kind::Tmpfs, FullDiskFolder::Kind::FailingFlush),
                         [](const auto& info) { return std::string(fullDiskName(info.param)); });
