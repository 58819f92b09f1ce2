// The redox titration road, driven headless from the menus: Plot > Redox
// titration, example 3, Apply, a role switch, Overlay and keep.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "plot/plot.h"
#include "plot/redoxtitration.h"
#include "tests/support/windowtest.h"
#include "windows/redox/windowr.h"

using namespace Module1;

namespace {

class RRoad : public WindowTest {};

} // namespace

TEST_F(RRoad, FromThePlotMenuToTheKeepRecord)
{
    for (const char* item : {"TitrateDistributionVolts", "StackedTitrateE", "TitrateE"}) {
        main->item(item)->trigger();
        ASSERT_TRUE(windowRisopen) << item;
    }
    EXPECT_EQ(itype, 33);
    WindowRDialog& w = WindowR();
    main->show();
    QCoreApplication::processEvents();
    screen();
    const int before = ink(main->Canvas1);

    w.BevelButtonExample3->click();
    w.CheckboxmL->setChecked(true);
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_GT(ink(main->Canvas1), before + 500) << "Apply draws the titration";
    EXPECT_FLOAT_EQ(maxx, 40);

    // MnO4- into the flask: one equivalent of its step (5 e-) in units of
    // the titrant's first step (1 e-) is 50 mL x 5 x 0.1 / 0.1 = 250 mL;
    // the x range runs to twice that.
    w.PopupMenu2->setCurrentIndex(1);
    EXPECT_EQ(ior(1), 1);
    EXPECT_EQ(mytitle(5), "Titration of MnO4- with V+2");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(maxx, 500);

    main->_FileOverlay_Action();
    ASSERT_EQ(no, 2);
    EXPECT_EQ(ior(2), 1) << "a new series takes the role before it";
    EXPECT_EQ(w.LabelOverlay->text(), "Overlay series 2 of 2");
    w.EditField8->setText("0.2");
    w.PushButton4->click();
    EXPECT_FLOAT_EQ(B(2), 0.2f);
    EXPECT_FLOAT_EQ(B(1), 0.1f);

    w.BevelButtonHelp->click();
    EXPECT_TRUE(windowMessageisopen) << "help shows the help window";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    fake.dialogs.savePath = dir.filePath("redox_keep.txt");
    w.BevelButtonKeep->click();
    EXPECT_EQ(fake.dialogs.suggestions.value(0), "Titration of MnO4- with V+2_keep.txt");
    QFile file(fake.dialogs.savePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    EXPECT_EQ(lines.value(0), "Titration of MnO4- with V+2");
    EXPECT_EQ(lines.value(1), "Redox titration, series 1");
    EXPECT_TRUE(lines.contains("Redox titration, series 2"));
    EXPECT_TRUE(lines.contains("Concentration  = 0.2"));
    EXPECT_TRUE(lines.contains("MnO4- + 5 e- + 8 H+ = Mn+2 + 4 H2O, Eo = 1.507"));
}
