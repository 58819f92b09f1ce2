// The saved pictures as a user saves them (Settings' window size, font and
// saving size, the plot and its input window, the time stamp on): every
// text inside the picture or page, its bottom edge included.
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "plot/outputcore.h"
#include "tests/support/memorypages.h"
#include "tests/support/typing.h"
#include "windowplot.h"
#include "windows/master/windowk.h"
#include "windows/settings/runsettings.h"
#include "windows/settings/windowpreferences.h"

using namespace Module1;
using namespace plottest;

namespace {

class SavedEdges : public WindowPlotTest {
  protected:
    void TearDown() override
    {
        for (QAction* a : main->findChildren<QAction*>())
            if (a->isCheckable())
                a->setChecked(false);
        WindowPlotTest::TearDown();
    }

    // The saving size of Settings (0 is "1/2"), chosen as a user does.
    static void chooseSavingSize(int saving)
    {
        QAction* settings = shell::menuItem(QStringLiteral("OptionPreferences"));
        settings->trigger();
        QCoreApplication::processEvents();
        WindowPreferences().RadioButton4[static_cast<std::size_t>(saving)]->click();
        settings->trigger();
        QCoreApplication::processEvents();
    }

    // The texts of the saved PNG or PDF as the program draws them, the
    // stamp too, measured on that kind of target; the screen again after.
    static std::vector<MeasuredText> saved(bool pdf)
    {
        MemoryPages pages;
        QPainter painter;
        EXPECT_TRUE(pages.begin(painter, pdf));
        const Single screenPf = pf;
        exportGeometry();
        MeasuredRecorder g(painter, canvaswidth, canvasheight, false);
        g.setColor(QColor(1, 1, 1));
        g.setTextSize(static_cast<double>(textfontsize));
        drawStamped(g, timeStampText(QDateTime::currentDateTime()), false);
        pf = screenPf;
        screen();
        return g.takeTexts();
    }
};

} // namespace

// The master ion [Fe(CN)6]4- over its distribution and log-concentration
// plots, saved as PNG and PDF at every saving size, in the windows and
// fonts where its name "p[Fe(CN)6]" under the box, with its lowered 6, is
// largest against the picture (1024x768 and 640x480 at "+2", 1920x1080 at
// "-2"): every text's ink lies inside the picture, none past its bottom.
TEST_F(SavedEdges, TheMasterIonsNameStaysInsideTheSavedPicture)
{
    const struct {
        int row, font; // Settings: window size, font button
    } cases[] = {{2, 4}, {0, 4}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(runsettings::kPresets[static_cast<std::size_t>(c.row)].caption) + " font button " +
                     std::to_string(c.font));
        for (const char* item : {"Distribution", "LogConc"}) {
            SCOPED_TRACE(item);
            freshStart();
            chooseSettings(c.row, c.font);
            command(item);
            WindowKDialog& w = WindowK();
            w.BevelButtonExample->click();
            typeOver(w.EditField5, QStringLiteral("[Fe(CN)6]4-"));
            w.PushButton4->click();
            QCoreApplication::processEvents();
            for (int saving = 0; saving <= 5; ++saving) {
                chooseSavingSize(saving);
                for (const bool pdf : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "saving size button " << saving << (pdf ? " PDF" : " PNG"));
                    const std::vector<MeasuredText> texts = saved(pdf);
                    exportGeometry();
                    const QRectF picture(0, 0, static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
                    pf = 1;
                    screen();
                    bool named = false;
                    for (const MeasuredText& t : texts) {
                        named = named || t.text.startsWith(QStringLiteral("p[Fe(CN)6]"));
                        EXPECT_TRUE(picture.contains(t.box)) << textInBox(t.text, t.box).toStdString() << " in "
                                                             << picture.width() << " x " << picture.height();
                    }
                    EXPECT_TRUE(named) << "the axis name is drawn";
                }
            }
        }
    }
}
