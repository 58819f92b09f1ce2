// The definition pages as the main window draws them: on screen at the
// canvas width less 35 and scrolled, fitted whole when printed, the Kf
// table printed as two halves, and a note where a page cannot be loaded.
#include <QCoreApplication>
#include <QScrollBar>

#include "platform/testing/recordinggraphics.h"
#include "tests/support/windowtest.h"
#include "windows/help/bundle.h"
#include "windows/help/definitionpages.h"

using namespace Module1;

namespace {

// A page of a given size whose drawing is one rectangle over all of it, so
// that the recorded rectangle is where the page went.
class SizedPage final : public help::DefinitionPage {
  public:
    SizedPage(double w, double h) : w_(w), h_(h) {}
    double width() const override { return w_; }
    double height() const override { return h_; }
    void draw(Graphics& g) const override { g.drawRect(0, 0, w_, h_); }

  private:
    double w_, h_;
};

std::vector<DrawOp> rects(const RecordingGraphics& g)
{
    std::vector<DrawOp> out;
    for (const DrawOp& op : g.ops())
        if (op.kind == DrawOp::Rect)
            out.push_back(op);
    return out;
}

void expectRect(const DrawOp& op, double x, double y, double w, double h)
{
    EXPECT_DOUBLE_EQ(op.x, x);
    EXPECT_DOUBLE_EQ(op.y, y);
    EXPECT_DOUBLE_EQ(op.x2, w);
    EXPECT_DOUBLE_EQ(op.y2, h);
}

class DefinitionPages : public WindowTest {
  protected:
    void TearDown() override
    {
        help::setPageLoader(nullptr);
        iprint = 0;
        WindowTest::TearDown();
    }
    // Every page has the given size.
    static void pagesOf(double w, double h)
    {
        help::setPageLoader([w, h](const QString&) { return std::make_shared<SizedPage>(w, h); });
    }
    static void noPages()
    {
        help::setPageLoader([](const QString&) { return help::PagePtr(); });
    }
    void drawOn(RecordingGraphics& g, Integer width, Integer height)
    {
        canvaswidth = width;
        canvasheight = height;
        main->display40(g);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(DefinitionPages, ScreenPageSpansTheCanvasAndScrolls)
{
    // h = 3000 x 965 / 1930 = 1500; at 100 % the top is 10 - 820 = -810.
    pagesOf(1930, 3000);
    itype = 42;
    main->ScrollBar1->setValue(100);
    RecordingGraphics g(1000, 700);
    drawOn(g, 1000, 700);
    ASSERT_EQ(rects(g).size(), 1u);
    expectRect(rects(g)[0], 10, -810, 965, 1500);
    EXPECT_FALSE(main->ScrollBar1->isHidden());

    main->ScrollBar1->setValue(0);
    g.clear();
    drawOn(g, 1000, 700);
    expectRect(rects(g)[0], 10, 10, 965, 1500);
}

TEST_F(DefinitionPages, PrintFitsThePageWhole)
{
    struct Case {
        double w, h;
        double x, y, dw, dh;
    };
    // On a 500 x 400 page: a wide page fills the width less 20, a tall one
    // the height less 20.
    const Case cases[] = {{1000, 500, 10, 10, 480, 230}, {1000, 2000, 10, 10, 180, 380}};
    for (const Case& c : cases) {
        pagesOf(c.w, c.h);
        itype = 45;
        main->ScrollBar1->setValue(40);
        iprint = 1;
        RecordingGraphics g(500, 400);
        drawOn(g, 500, 400);
        ASSERT_EQ(rects(g).size(), 1u);
        expectRect(rects(g)[0], c.x, c.y, c.dw, c.dh);
        EXPECT_EQ(main->ScrollBar1->value(), 0) << "printing puts the screen page back at the top";
    }
}

TEST_F(DefinitionPages, KfTablePrintsItsTwoHalvesOnTwoPages)
{
    pagesOf(1000, 1250);
    itype = 54;
    iprint = 1;
    RecordingGraphics g(500, 400);
    g.setPaged(true);
    drawOn(g, 500, 400);
    EXPECT_EQ(iprint, 2);
    ASSERT_EQ(g.ops().size(), 3u);
    EXPECT_EQ(g.ops()[1].kind, DrawOp::NewPage);
    // Each half as high as the page less 20: 1000 x 400 / 1250 - 20 = 300.
    expectRect(g.ops()[0], 10, 10, 300, 380);
    expectRect(g.ops()[2], 10, 10, 300, 380);
}

TEST_F(DefinitionPages, AMissingPageLeavesANote)
{
    noPages();
    itype = 47;
    for (Integer mode : {0, 1}) {
        iprint = mode;
        RecordingGraphics g(1000, 700);
        drawOn(g, 1000, 700);
        ASSERT_EQ(g.texts().size(), 1u) << mode;
        EXPECT_EQ(g.texts()[0].text, "This definition page could not be loaded.");
        EXPECT_EQ(g.texts()[0].x, 10);
        EXPECT_TRUE(main->ScrollBar1->isHidden());
        EXPECT_EQ(g.nonFinite(), 0);
    }
    // Also a page of no size, and a canvas of none.
    pagesOf(0, 0);
    iprint = 0;
    RecordingGraphics g;
    drawOn(g, 0, 0);
    EXPECT_EQ(g.nonFinite(), 0);
    EXPECT_TRUE(main->ScrollBar1->isHidden());
}

TEST_F(DefinitionPages, APageIsLoadedOnceAndAMissingOneAskedForAgain)
{
    int asked = 0;
    bool present = false;
    help::setPageLoader([&](const QString& name) -> help::PagePtr {
        ++asked;
        EXPECT_EQ(name, "solvepHPNG.png"); // its letter case kept
        return present ? std::make_shared<SizedPage>(10, 10) : nullptr;
    });
    EXPECT_EQ(SolvepHPNG(), nullptr);
    EXPECT_EQ(SolvepHPNG(), nullptr);
    EXPECT_EQ(asked, 2);
    present = true;
    const help::DefinitionPage* first = SolvepHPNG();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SolvepHPNG(), first);
    EXPECT_EQ(asked, 3);
}

TEST_F(DefinitionPages, TheBeepIsLookedForOnce)
{
    int looked = 0;
    help::resetSound([&] {
        ++looked;
        return false;
    });
    EXPECT_EQ(beepMP3(), nullptr);
    EXPECT_EQ(beepMP3(), nullptr);
    EXPECT_EQ(looked, 1);
    help::resetSound();
    ASSERT_NE(beepMP3(), nullptr) << "the program's own beep is bundled";
    ibeep = true;
    RecordingGraphics g;
    main->Paint(g);
    EXPECT_EQ(fake.sound.played, QStringList{"beep"});
}
