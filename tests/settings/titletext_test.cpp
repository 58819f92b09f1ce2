// What "Apply to" writes into the title and name slots and what it asks to
// repaint, by plot type, boxes and open windows; and what a refill shows
// and does to the slots, the leading ":" above all.
#include <gtest/gtest.h>
#include <map>

#include "app/app.h"
#include "model/module1.h"
#include "windows/settings/titletext.h"

using namespace Module1;
using shell::Dialog;

namespace {

// Each name slot 0 to 6 starts as "old<k>" and each title slot 0 to 7 as "was<k>", so any slot
// that apply or refill leaves alone can still be recognised.
class TitleTextTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        resetModel();
        shell::setStartValues();
        no = no2 = 1;
        for (Integer k = 0; k <= 6; ++k)
            name(k) = QStringLiteral("old%1").arg(k);
        for (Integer k = 0; k <= 7; ++k)
            mytitle(k) = QStringLiteral("was%1").arg(k);
    }
};

// The fields are, in order, the title, the complexation name, the protonation name and the plain
// flag. Plain mode is what puts the leading ":" on written slots.
const titles::EditorTexts kTexts{QStringLiteral("Cu+2"), QStringLiteral("NH3"), QStringLiteral("EDTA"), false};

} // namespace

TEST_F(TitleTextTest, ApplyWritesTheSlotsOfOpenWindowsAndTheCurrentTitle)
{
    // aN(1) and F0prime(1) pick which extra phrases join the title. For type 13, aN 0.5 with f0 1
    // adds only the titrant protonation phrase, and f0 3 adds both phrases.
    struct Case {
        const char* what;
        Integer type;
        float aN;
        double f0;
        bool plain, note, title;
        std::vector<Boolean*> open;
        std::map<Integer, QString> names;     // slots that change
        // The pair names the title slot that changes and its new text. An index of -1 means every
        // title slot must still read "was<k>".
        std::pair<Integer, QString> newTitle; // -1: no title slot changes
        std::vector<Dialog> repainted;
        bool mainRepainted;
    };
    const std::vector<Case> cases = {
        {"note only, acid",
         1,
         1,
         1,
         false,
         true,
         false,
         {&windowKaisopen},
         {{0, "Cu+2"}},
         {-1, ""},
         {Dialog::Ka},
         false},
        {"note only, plain",
         1,
         1,
         1,
         true,
         true,
         false,
         {&windowKaisopen},
         {{0, ":Cu+2"}},
         {-1, ""},
         {Dialog::Ka},
         false},
        {"buffer takes the complexation name",
         11,
         1,
         2,
         false,
         true,
         true,
         {&windowKfisopen, &windowBufferKfisopen},
         {{1, "Cu+2"}, {5, "NH3"}},
         {1, "Cu+2, NH3 buffer complexation"},
         {Dialog::Kf, Dialog::BufferKf},
         true},
        {"titrant protonation only",
         13,
         0.5f,
         1,
         false,
         false,
         true,
         {},
         {},
         {1, "Cu+2, EDTA titrant protonation"},
         {},
         true},
        {"both phrases, plain",
         13,
         0.5f,
         3,
         true,
         false,
         true,
         {},
         {},
         {1, ":Cu+2, EDTA titrant protonation, NH3 buffer complexation"},
         {},
         true},
        {"acid window of a metal-ligand type takes the protonation name",
         13,
         1,
         1,
         false,
         true,
         false,
         {&windowKaisopen},
         {{0, "EDTA"}},
         {-1, ""},
         {Dialog::Ka},
         false},
        {"shared electrochemical slot",
         39,
         1,
         1,
         true,
         true,
         true,
         {&windowEisopen, &windowRisopen, &windowPisopen},
         {{3, ":Cu+2"}},
         {7, ":Cu+2"},
         {Dialog::E, Dialog::R, Dialog::P},
         true},
        {"definition page: no title, main repaints", 45, 1, 1, false, false, true, {}, {}, {-1, ""}, {}, true},
        {"both boxes clear", 1, 1, 1, false, false, false, {&windowKaisopen}, {}, {-1, ""}, {}, false},
        {"master ion, solubility",
         23,
         1,
         1,
         false,
         true,
         true,
         {&windowKsisopen, &windowKisopen},
         {{2, "Cu+2"}, {4, "Cu+2"}},
         {4, "Cu+2"},
         {Dialog::K, Dialog::Ks},
         true},
    };
    for (const Case& c : cases) {
        // SetUp runs again for each case, because all the cases share one test and each must start
        // from the "old"/"was" slots.
        SetUp();
        itype = c.type;
        aN(1) = c.aN;
        F0prime(1) = c.f0;
        plotnote = c.note;
        plottitle = c.title;
        for (Boolean* flag : c.open)
            *flag = true;
        titles::EditorTexts texts = kTexts;
        texts.plain = c.plain;

        // apply returns the input windows to repaint and whether the main window repaints too.
        const titles::Repaints r = titles::apply(texts);

        // Every slot is checked, not only the expected ones, so a stray write to an unlisted slot
        // fails the case.
        for (Integer k = 0; k <= 6; ++k) {
            const auto it = c.names.find(k);
            EXPECT_EQ(name(k), it == c.names.end() ? QStringLiteral("old%1").arg(k) : it->second)
                << c.what << ", name slot " << k;
        }
        for (Integer k = 0; k <= 7; ++k)
            EXPECT_EQ(mytitle(k), k == c.newTitle.first ? c.newTitle.second : QStringLiteral("was%1").arg(k))
                << c.what << ", title slot " << k;
        EXPECT_EQ(r.windows, c.repainted) << c.what;
        EXPECT_EQ(r.main, c.mainRepainted) << c.what;
        // The open-window flags are cleared so the next case sees only its own windows open.
        for (Boolean* flag : c.open)
            *flag = false;
    }
}

TEST_F(TitleTextTest, EmptyTitleInPlainModeLeavesTheMarkAlone)
{
    itype = 2;
    plotnote = plottitle = true;
    windowKaisopen = true;
    // With empty texts in plain mode, type 2 writes name slot 0 and title slot 0 as the mark
    // alone, ":".
    titles::apply({QString(), QString(), QString(), true});
    EXPECT_EQ(name(0), ":");
    EXPECT_EQ(mytitle(0), ":");
}

TEST_F(TitleTextTest, RefillTakesOneMarkOffTheShownSlotAndPutsItBackInPlainMode)
{
    struct Case {
        Integer type;
        QString slot;
        bool plain;
        QString shown, slotAfter;
    } cases[] = {
        {3, ":HOAc", false, "HOAc", "HOAc"},
        {3, ":HOAc", true, "HOAc", ":HOAc"},
        {3, "::HOAc", true, ":HOAc", "::HOAc"},
        {3, ":", false, "", ""},
        {3, ":", true, "", ":"},
        {54, "HCl", true, "HCl", ":HCl"},
    };
    // No SetUp runs between these cases. Each one writes name slot 0 itself, and only that slot is
    // checked.
    for (const Case& c : cases) {
        itype = c.type;
        name(0) = c.slot;
        // Refill runs twice on purpose. The second call must give the same shown text and slot,
        // proving refill takes off exactly one ":" and restores it in plain mode without stacking
        // marks. For example, "::HOAc" shows ":HOAc" and is kept as "::HOAc".
        for (int repeat = 0; repeat < 2; ++repeat) {
            const titles::Refill r = titles::refill(c.plain);
            EXPECT_EQ(r.title, c.shown) << c.slot.toStdString() << " repeat " << repeat;
            EXPECT_EQ(name(0), c.slotAfter) << c.slot.toStdString() << " repeat " << repeat;
        }
    }
}

TEST_F(TitleTextTest, RefillShowsTheSlotOfEachFamily)
{
    const std::pair<Integer, Integer> cases[] = {{0, 0},  {10, 0}, {12, 1}, {21, 2}, {23, 4},
                                                 {24, 4}, {28, 2}, {36, 3}, {40, 3}, {60, 0}};
    // SetUp restores "old<k>", so the shown title names the slot that the type's family reads. For
    // example, type 23 shows "old4".
    for (auto [type, slot] : cases) {
        SetUp();
        itype = type;
        const titles::Refill r = titles::refill(false);
        EXPECT_EQ(r.title, QStringLiteral("old%1").arg(slot)) << type;
        EXPECT_EQ(r.namesShown, titles::metalLigand(type)) << type;
    }
}

TEST_F(TitleTextTest, RepeatedPlainAppliesKeepOneMarkOnTheExtraNames)
{
    // Each refill shows the extra names without their ":", so the next
    // apply does not add a second one.
    itype = 13;
    aN(1) = 0.5f;
    F0prime(1) = 2;
    plotnote = plottitle = true;
    windowKaisopen = windowKfisopen = windowBufferKfisopen = true;
    titles::EditorTexts texts{QStringLiteral("Ni+2"), QStringLiteral("NH3"), QStringLiteral("en"), true};
    // Each round feeds refill's texts back into apply, the way the editor does. After three rounds
    // every written slot still carries exactly one ":".
    for (int round = 0; round < 3; ++round) {
        titles::apply(texts);
        const titles::Refill r = titles::refill(true);
        texts.title = r.title;
        texts.complexation = r.complexation;
        texts.protonation = r.protonation;
    }
    EXPECT_EQ(name(0), ":en");
    EXPECT_EQ(name(5), ":NH3");
    EXPECT_EQ(name(1), ":Ni+2");
    EXPECT_EQ(mytitle(1), ":Ni+2, en titrant protonation, NH3 buffer complexation");
}
