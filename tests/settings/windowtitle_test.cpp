// The plot-title editor as a window: size and Tab stops by plot type,
// placement, the width that follows the user, the refill after repaint
// requests and never on a plain repaint, "Apply to" reaching the open
// windows and the plot, the boxes, the menu mark and the headless road.
#include "platform/testing/recordinggraphics.h"
#include "plot/plot.h"
#include "settingsfixture.h"
#include "windows/acid/windowka.h"
#include "windows/calculators/windowks.h"
#include "windows/common/placement.h"
#include "windows/settings/windowtitle.h"

using namespace Module1;

namespace {

// Counts the repaint requests a window receives.
class RepaintSpy : public QObject {
  public:
    explicit RepaintSpy(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

TEST_F(SettingsTest, EditorHeightAndTabStopsFollowThePlotType)
{
    struct Case {
        Integer type;
        int height;
        bool complexation, protonation, titleTabs;
    } cases[] = {{1, 100, false, false, false}, {11, 125, true, false, true}, {12, 125, true, false, true},
                 {13, 150, true, true, true},   {19, 150, true, true, true},  {39, 100, false, false, false},
                 {54, 100, false, false, false}};
    for (const Case& c : cases) {
        itype = c.type;
        WindowTitleDialog& w = WindowTitle();
        EXPECT_EQ(w.height(), c.height) << c.type;
        EXPECT_EQ(w.minimumHeight(), c.height);
        EXPECT_EQ(w.maximumHeight(), c.height);
        EXPECT_EQ(w.EditField2->isVisible(), c.complexation) << c.type;
        EXPECT_EQ(w.EditField3->isVisible(), c.protonation) << c.type;
        EXPECT_EQ(w.EditField1->focusPolicy() == Qt::StrongFocus, c.titleTabs) << c.type;
        EXPECT_EQ(w.EditField2->focusPolicy() == Qt::StrongFocus, c.complexation) << c.type;
        EXPECT_EQ(w.EditField3->focusPolicy() == Qt::StrongFocus, c.protonation) << c.type;
        EXPECT_EQ(w.frame().topLeft(), placement::bottomAligned(main->geometry(), placement::firstDisplay(), w.size()));
        w.close();
        EXPECT_FALSE(windowTitleisopen);
    }
    // Main at (0, 25), 1024 x 768 on a 1920 x 1080 display: the 150-high
    // editor stands at (1024, 643).
    EXPECT_EQ(placement::bottomAligned({0, 25, 1024, 768}, {0, 0, 1920, 1080}, {500, 150}), QPoint(1024, 643));
}

TEST_F(SettingsTest, EditorWidthChangesAndTheFieldsFollow)
{
    itype = 13;
    WindowTitleDialog& w = WindowTitle();
    EXPECT_EQ(w.EditField1->width(), 485);
    w.resize(800, 400);
    EXPECT_EQ(w.size(), QSize(800, 150));
    EXPECT_EQ(w.EditField1->geometry(), QRect(9, 5, 785, 22));
    EXPECT_EQ(w.EditField2->geometry(), QRect(115, 98, 680, 22));
    EXPECT_EQ(w.EditField3->geometry(), QRect(115, 124, 680, 22));
    EXPECT_EQ(w.PushButton4->geometry(), QRect(354, 64, 80, 20)) << "other controls keep their place";
    w.resize(300, 150);
    EXPECT_EQ(w.width(), 500);
    EXPECT_EQ(w.EditField1->width(), 485);
}

TEST_F(SettingsTest, TypedTextSurvivesRepaintsButNotARefreshRequest)
{
    itype = 3;
    name(0) = QStringLiteral("CH3COOH");
    WindowTitleDialog& w = WindowTitle();
    settle();
    EXPECT_EQ(w.EditField1->text(), "CH3COOH") << "the opening's refill";

    w.EditField1->clear();
    type(w.EditField1, QStringLiteral("Vinegar"));
    w.update();
    w.EditField1->update();
    w.repaint();
    settle();
    EXPECT_EQ(w.EditField1->text(), "Vinegar");

    w.refresh(); // what an input window's process asks
    EXPECT_EQ(w.EditField1->text(), "Vinegar") << "the refill is deferred";
    settle();
    EXPECT_EQ(w.EditField1->text(), "CH3COOH");
}

TEST_F(SettingsTest, AnInputWindowsApplyRefillsTheEditor)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKaDialog& ka = WindowKa();
    ka.BevelButtonExample1->click();
    WindowTitleDialog& w = WindowTitle();
    settle();
    const QString example = name(0);
    ASSERT_FALSE(example.isEmpty());
    w.EditField1->setText(QStringLiteral("not applied"));
    ka.PushButton4->click();
    settle();
    EXPECT_EQ(w.EditField1->text(), example);
}

TEST_F(SettingsTest, ApplyReachesTheOpenWindowsAndThePlot)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKaDialog& ka = WindowKa();
    WindowTitleDialog& w = WindowTitle();
    settle();
    RepaintSpy kaSpy(&ka), plotSpy(main->Canvas1);
    main->show();
    settle();
    kaSpy.count = plotSpy.count = 0;

    // The solubility window, open beside, takes its slot too.
    WindowKs();
    settle();
    w.EditField1->setText(QStringLiteral("Vinegar"));
    w.CheckBoxOff->setChecked(true); // applies at once
    settle();
    EXPECT_EQ(name(0), ":Vinegar");
    EXPECT_EQ(name(4), ":Vinegar");
    EXPECT_EQ(mytitle(0), ":Vinegar");
    EXPECT_GT(kaSpy.count, 0);
    EXPECT_GT(plotSpy.count, 0);
    WindowKs().close();

    // Title off: only the note; no plot repaint.
    w.CheckBox2->setChecked(false);
    EXPECT_FALSE(plottitle);
    w.CheckBoxOff->setChecked(false);
    w.EditField1->setText(QStringLiteral("Lemon"));
    plotSpy.count = 0;
    w.PushButton4->click();
    settle();
    EXPECT_EQ(name(0), "Lemon");
    EXPECT_EQ(mytitle(0), ":Vinegar");
    EXPECT_EQ(plotSpy.count, 0);

    // Turning "Title" on applies at once; Return presses "Apply to".
    w.CheckBox2->setChecked(true);
    EXPECT_EQ(mytitle(0), "Lemon");
    w.EditField1->setText(QStringLiteral("Lime"));
    pressReturn(&w);
    EXPECT_EQ(mytitle(0), "Lime");
}

TEST_F(SettingsTest, PlainAppliesInTheMetalLigandTitleKeepOneMark)
{
    itype = 13;
    aN(1) = 0.5f;
    F0prime(1) = 2;
    // The flags of the acid and other-ligand windows with windows behind
    // them, so the repaint requests reach real windows.
    WindowKa();
    shell::showDialog(shell::Dialog::BufferKf);
    WindowTitleDialog& w = WindowTitle();
    settle();
    w.EditField1->setText(QStringLiteral("Ni+2"));
    w.EditField2->setText(QStringLiteral("NH3"));
    w.EditField3->setText(QStringLiteral("en"));
    w.CheckBoxOff->setChecked(true);
    for (int round = 0; round < 3; ++round) {
        w.PushButton4->click();
        settle();
        w.refresh();
        settle();
    }
    EXPECT_EQ(name(0), ":en");
    EXPECT_EQ(name(5), ":NH3");
    EXPECT_EQ(w.EditField3->text(), "en");
    EXPECT_EQ(w.EditField2->text(), "NH3");
    EXPECT_EQ(mytitle(1), ":" + w.EditField1->text() + ", en titrant protonation, NH3 buffer complexation");
}

TEST_F(SettingsTest, NoteGoesOffWithoutAnInputWindow)
{
    itype = 3;
    plotnote = true;
    WindowTitleDialog& w = WindowTitle();
    EXPECT_TRUE(w.CheckBox3->isChecked());
    settle();
    EXPECT_FALSE(w.CheckBox3->isChecked());
    EXPECT_FALSE(plotnote);
    EXPECT_TRUE(doprocess);
}

TEST_F(SettingsTest, TitleItemOpensAndClosesTheEditorAndItsMark)
{
    itype = 3;
    main->MenuBarSelected();
    QAction* title = item("OptionTitle");
    title->trigger();
    EXPECT_TRUE(windowTitleisopen);
    EXPECT_TRUE(title->isChecked());
    WindowTitle().PushButton1->click();
    EXPECT_FALSE(windowTitleisopen);
    EXPECT_FALSE(title->isChecked()) << "the editor takes the mark as it closes";
    title->trigger();
    title->trigger();
    EXPECT_FALSE(windowTitleisopen);
}

TEST_F(SettingsTest, RoadTitleTypedAndAppliedIsDrawnOnThePlot)
{
    main->item(QStringLiteral("TitrateAcid"))->trigger();
    WindowKa().BevelButtonExample1->click();
    main->MenuBarSelected();
    item("OptionTitle")->trigger();
    ASSERT_TRUE(windowTitleisopen);
    settle();
    WindowTitleDialog& w = WindowTitle();
    w.EditField1->setText(QStringLiteral("Vinegar assay"));
    w.PushButton4->click();
    main->show();
    settle();
    screen();
    RecordingGraphics g(static_cast<double>(canvaswidth), static_cast<double>(canvasheight));
    main->Paint(g);
    // Formula text is drawn a character at a time; blanks are skipped.
    EXPECT_TRUE(g.allText().contains(QStringLiteral("Vinegarassay"))) << g.allText().toStdString();
}
