// The solubility constant window: store and retrieve, the Log K reading of
// the typed constant, both examples, the stacked note and the navigator.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "keep/keep.h"
#include "model/numtext.h"
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "plot/precipitation.h"
#include "tests/support/windowtest.h"
#include "windows/calculators/windowks.h"

using namespace Module1;

namespace {

using WindowKsTest = WindowTest;

TEST_F(WindowKsTest, ExamplesStoreTheConstantInBothModes)
{
    struct Case {
        Integer type;
        bool logK;
        QString typed;
        double K; // Harris, appendix F: AgCl 1.8e-10, AgI 8.3e-17
    };
    const Case cases[] = {{23, true, "-9.7", std::pow(10.0, -9.7)},
                          {23, false, "1.8e-10", 1.8e-10},
                          {24, true, "-16.08", std::pow(10.0, -16.08)},
                          {24, false, "8.3e-17", 8.3e-17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        itype = c.type;
        no = no2 = 1;
        WindowKsDialog& w = WindowKs();
        w.CheckboxLogK->setChecked(c.logK);
        w.BevelButtonExample->click();
        EXPECT_EQ(w.EditField2->text(), c.typed);
        EXPECT_EQ(Kstext(4, 1), c.typed);
        EXPECT_FLOAT_EQ(Ks(1, 1, 1), static_cast<float>(c.K));
        EXPECT_EQ(w.EditField12->text(), "50");
        EXPECT_EQ(ianalyte, 1);
        EXPECT_EQ(w.StaticText1->isVisibleTo(&w), true);
        EXPECT_EQ(w.EditField1->isVisibleTo(&w), c.type == 23);
        if (c.type == 23) {
            EXPECT_EQ(name(4), "0.1 M Ag+ titrated with 0.1 M Cl-");
            EXPECT_FLOAT_EQ(C(1), 0.1f);
        } else {
            EXPECT_TRUE(w.StaticText1->text().startsWith("Titrant and analyte"));
        }
        w.close();
    }
}

// The data note along the window's foot: the example's, where the rule
// puts it; a note typed longer than the window, whole inside the window,
// its first and last words kept (each letter 0.5 x size wide in the
// recording double).
TEST_F(WindowKsTest, DataNoteLiesInsideTheWindow)
{
    itype = 23;
    no = no2 = 1;
    WindowKsDialog& w = WindowKs();
    w.BevelButtonExample->click();
    QStringList words;
    for (int k = 1; k <= 30; ++k)
        words << QStringLiteral("note%1").arg(k);
    for (const QString& note : {name(4), QStringLiteral(":") + words.join(u' ')}) {
        SCOPED_TRACE(note.toStdString());
        name(4) = note;
        RecordingGraphics g(w.width(), w.height());
        g.setTextSize(SatelliteWindow::kTextSize);
        w.drawFace(g);
        double left = 1e9, right = -1e9;
        QString drawn;
        for (const DrawOp& op : g.texts())
            if (op.y > w.height() - 2 * SatelliteWindow::kTextSize) {
                drawn += op.text;
                left = std::min(left, op.x);
                right = std::max(right, op.x + 0.5 * op.textSize * static_cast<double>(op.text.size()));
            }
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_GE(left, 0);
        EXPECT_LE(right, w.width());
        if (note.startsWith(u':')) {
            EXPECT_TRUE(drawn.startsWith(QStringLiteral("note1 "))) << drawn.toStdString();
            EXPECT_TRUE(drawn.endsWith(QStringLiteral(" note30"))) << drawn.toStdString();
            EXPECT_TRUE(drawn.contains(QChar(0x2026)));
        } else {
            EXPECT_NEAR(left, 163, 1e-9) << "the example's note where the rule puts it";
        }
    }
    w.close();
}

TEST_F(WindowKsTest, LogBoxRereadsTheTextAndKeepsTheMasterFlag)
{
    itype = 23;
    no = no2 = 1;
    Kslog(1) = 1;
    WindowKsDialog& w = WindowKs();
    w.CheckboxLogK->setChecked(true);
    w.EditField2->setText("-9.7");
    w.pressDefault();
    EXPECT_FLOAT_EQ(Ks(1, 1, 1), 1.995262e-10f);
    w.CheckboxLogK->setChecked(false); // processes: the same text read as K
    EXPECT_EQ(w.EditField2->text(), "-9.7");
    EXPECT_FLOAT_EQ(Ks(1, 1, 1), -9.7f);
    EXPECT_EQ(Kslog(1), 1);
    EXPECT_EQ(Kspreclog(1), 0);
    w.EditField2->setText("");
    w.CheckboxLogK->setChecked(true);
    EXPECT_EQ(Ks(1, 1, 1), 0.0f); // empty: no constant, not 10^0
    ionicstrength(1) = 0.3f;
    w.pressDefault();
    EXPECT_EQ(ionicstrength(1), 0.0f);
}

TEST_F(WindowKsTest, NavigatorStoresStepsAndRetrieves)
{
    itype = 23;
    no = 3;
    no2 = 1;
    io = 1;
    for (Integer s = 1; s <= 3; ++s)
        Kstext(1, s) = str(0.1 * s);
    WindowKsDialog& w = WindowKs();
    w.refresh();
    EXPECT_FALSE(w.PushButton2->isVisibleTo(&w));
    EXPECT_TRUE(w.PushButton3->isVisibleTo(&w));
    EXPECT_EQ(w.LabelOverlay->text(), "Overlay series 1 of 3");
    w.EditField1->setText("0.05");
    w.PushButton3->click();
    EXPECT_EQ(no2, 2);
    EXPECT_FLOAT_EQ(C(1), 0.05f);
    EXPECT_EQ(w.EditField1->text(), "0.2");
    EXPECT_TRUE(w.PushButton2->isVisibleTo(&w));
}

TEST_F(WindowKsTest, KeepAfterTheStackedPlotListsFifteenSeries)
{
    itype = 24;
    no = no2 = 1;
    WindowKsDialog& w = WindowKs();
    w.BevelButtonExample->click();
    RecordingGraphics g(1024, 768);
    display20(g);
    const QStringList lines = keepRecord(24);
    EXPECT_EQ(lines.filter("Precipitation Titration, series ").size(), 15);
    EXPECT_TRUE(lines.contains("Log Ks =  -16.08"));
}

// The keep button applies the form first, which stores the hidden (empty)
// concentration fields of the stacked type; the record still lists the 15
// curves drawn: series 1's name and constant on each, 1 mol/L down to
// 1e-7, and the initial volume spelt right.
TEST_F(WindowKsTest, StackedKeepListsTheCurvesDrawn)
{
    itype = 24;
    no = no2 = 1;
    imL = 1;
    WindowKsDialog& w = WindowKs();
    w.CheckboxLogK->setChecked(true);
    w.BevelButtonExample->click();
    const QString path = QDir::temp().filePath(QStringLiteral("velmo_stacked_precip_keep.txt"));
    fake.dialogs.savePath = path;
    w.BevelButtonKeep->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.remove();
    ASSERT_GE(lines.size(), 1 + 15 * 7);
    for (int s = 1; s <= 15; ++s) {
        SCOPED_TRACE(s);
        const QStringList block = lines.mid(1 + (s - 1) * 7, 7);
        EXPECT_EQ(block[0], QStringLiteral("Precipitation Titration, series %1").arg(s));
        EXPECT_EQ(block[1], "Ag+ with I-");
        EXPECT_EQ(block[2], "Log Ks =  -16.08");
        // 10^((1 - s) / 2) mol/L, both ions.
        const double c = std::pow(10.0, (1.0 - s) / 2.0);
        EXPECT_NEAR(val(block[3].mid(QStringLiteral("Analyte, mol/L = ").size())), c, c * 1e-6);
        EXPECT_NEAR(val(block[4].mid(QStringLiteral("Titrant, mol/L = ").size())), c, c * 1e-6);
        EXPECT_EQ(block[5], "Initial volume, mL = 50");
    }
    EXPECT_EQ(lines[4], "Analyte, mol/L = 1");
}

} // namespace
