// The master-ion road from the menus of a fresh start: the distribution
// diagram of the example drawn on the canvas, the solve read out, and an
// overlay series edited through the navigator.
#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "keep/keep.h"
#include "model/numtext.h"
#include "platform/seams.h"
#include "plot/masterion.h"
#include "plot/plot.h"
#include "tests/support/windowtest.h"
#include "windows/master/windowk.h"

using namespace Module1;

namespace {

class MasterRoad : public WindowTest {};

} // namespace

TEST_F(MasterRoad, DistributionFromThePlotMenu)
{
    main->item("Distribution")->trigger();
    ASSERT_TRUE(windowKisopen);
    EXPECT_EQ(itype, 21);
    main->show();
    QCoreApplication::processEvents();
    screen();
    const int before = ink(main->Canvas1);
    WindowKDialog& w = WindowK();
    w.BevelButtonExample->click();
    w.PushButton4->click();
    QCoreApplication::processEvents();
    EXPECT_GT(ink(main->Canvas1), before + 500) << "Apply draws the diagram";
}

// Solve > Master ion concentration reads pCl 2.000 for the example; the
// canvas shows the value over the box.
TEST_F(MasterRoad, SolveFromTheSolveMenu)
{
    main->item("SolveMaster")->trigger();
    ASSERT_TRUE(windowKisopen);
    EXPECT_TRUE(itype == 25 || itype == 26);
    WindowKDialog& w = WindowK();
    w.BevelButtonExample->click();
    EXPECT_EQ(icursor, 1);
    EXPECT_EQ(format(val(cursor_pos), QStringLiteral("0.000")), QStringLiteral("2.000"));
}

// Overlay adds a series that starts as a copy of the last one; the repaint
// it asks for shows the navigator on the new series.
TEST_F(MasterRoad, OverlayAddsASeries)
{
    main->item("LogConc")->trigger();
    WindowKDialog& w = WindowK();
    w.BevelButtonExample->click();
    main->item("FileOverlay")->trigger();
    EXPECT_EQ(no, 2);
    EXPECT_EQ(no2, 2);
    EXPECT_EQ(Ksparsed(0, 2), Ksparsed(0, 1));
    w.refresh();
    EXPECT_FALSE(w.LabelOverlay->isHidden());
    EXPECT_EQ(w.LabelOverlay->text(), QStringLiteral("Overlay series 2 of 2"));
    w.PushButton2->click();
    EXPECT_EQ(no2, 1);
    EXPECT_EQ(w.EditField2[0]->text(), QStringLiteral("Ag+"));
}

// A charge too large in one overlay series leaves the whole plot
// uncorrected for as long as it stands, and only that long: the f box of
// series 1 is still ticked, so once series 2 reads Ag+ again both series are
// corrected, and the record says so.
TEST_F(MasterRoad, MendedChargeBringsTheCorrectionsBack)
{
    // The main window, and with it the check marks, outlives each test: a
    // marked item would be unmarked by this command.
    main->item("LogConc")->setChecked(false);
    main->item("LogConc")->trigger();
    WindowKDialog& w = WindowK();
    w.BevelButtonExample->click();
    w.Checkboxf->setChecked(true);
    w.Editfield9->setText(QStringLiteral("0.1"));
    w.PushButton4->click();
    const Single corrected = Ks(1, 0, 1);
    // Ag+ + Cl- at I 0.1: K / f1^2 with the Davies f1 0.7807 (A 0.509).
    EXPECT_NEAR(corrected, std::pow(10.0, -9.7) / (0.7807 * 0.7807), 0.002e-10);

    main->item("FileOverlay")->trigger();
    w.refresh();
    w.EditField2[0]->setText(QStringLiteral("Ag+11"));
    w.PushButton4->click();
    platform::flushMessages();
    EXPECT_EQ(fake.dialogs.messages.count(QStringLiteral("Ion charges are too large for activity corrections!")), 1);
    EXPECT_FLOAT_EQ(Ks(1, 0, 1), Ksparsed(0, 1)) << "one plot, drawn uncorrected";
    EXPECT_EQ(iDavies(1), 1) << "the user's tick stays";

    w.EditField2[0]->setText(QStringLiteral("Ag+"));
    w.PushButton4->click();
    EXPECT_FLOAT_EQ(Ks(1, 0, 1), corrected);
    const QString record = keepRecord(itype).join(u'\n');
    EXPECT_TRUE(record.contains(QStringLiteral("Logarithmic concentration vs -log[Cl], series 1")))
        << record.toStdString();
    EXPECT_FALSE(record.contains(QStringLiteral("vs pCl")));
}
