#include <gtest/gtest.h>

#include "frontend/loading/LoadingWorld.h"

namespace bex::test {
namespace {

// Draws counted from the mode's start, the drawing that reports done included.
TEST(LoadingModes, EachModeReportsDoneOnItsDraw) {
    struct Case {
        int mode;
        int draws;
    };
    const Case cases[] = {{1, 12}, {2, 1}, {3, 1}, {5, 82}, {6, 102}};
    LoadingWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        w.Screen().Start(c.mode, 0);
        EXPECT_EQ(w.StepsUntilDone(), c.draws);
    }
    w.Screen().Start(0, 0);
    EXPECT_TRUE(w.Screen().Frame());
}

// With two ready wrestlers: the intro takes draws 1..20, each wrestler stays 61 draws, the
// switch to the line-up is the 143rd draw, and the line-up reports done 81 draws later.
TEST(LoadingModes, TheIntroductionNeverFinishesAndHandsOverToTheLineUp) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.FillWrestlers(2, 0);
    screen.Start(4, 0);
    // The match loaders hold the screen while they load.
    screen.bNoSkip = 1;
    screen.nLoadCount = 6;
    for (int draw = 1; draw <= 30; ++draw)
        EXPECT_FALSE(w.Step()) << draw;
    w.world.Game().wrestlers.loadedCount = 2;
    screen.TakeLoadCount();
    EXPECT_EQ(screen.nLoadCount, 2);
    EXPECT_EQ(screen.bNoSkip, 0);

    int switchDraw = 0;
    for (int draw = 31; draw <= 143 && !switchDraw; ++draw) {
        EXPECT_FALSE(w.Step()) << draw;
        if (draw == 21) {
            EXPECT_EQ(screen.nShown, 1);
        }
        if (draw == 82) {
            EXPECT_EQ(screen.nShown, 2);
        }
        if (screen.nMode == 5) switchDraw = draw;
    }
    EXPECT_EQ(switchDraw, 143);
    EXPECT_EQ(w.StepsUntilDone(), 81);
}

// Loading ended: the line-up follows the last shown wrestler's 61 draws once no further one is
// ready, also when a loaded wrestler never becomes ready (it would otherwise wait for ever).
// While the loaders still hold the screen it stays in the introduction.
TEST(LoadingModes, TheIntroductionEndsWithTheWrestlersThatAreReady) {
    struct Case {
        const char* name;
        int ready;
        int loaded;
        bool stillLoading;
        int switchDraw;  // 0: no switch in 300 draws
    };
    const Case cases[] = {
        {"all ready", 2, 2, false, 143},  {"one loaded but never ready", 2, 3, false, 143},
        {"none loaded", 0, 0, false, 21}, {"none ready of two", 0, 2, false, 21},
        {"still loading", 2, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadingWorld w;
        LoadingScreen& screen = w.Screen();
        w.FillWrestlers(c.ready, c.loaded);
        screen.Start(4, 0);
        screen.bNoSkip = c.stillLoading ? 1 : 0;
        int switchDraw = 0;
        for (int draw = 1; draw <= 300 && !switchDraw; ++draw) {
            EXPECT_FALSE(w.Step());
            if (screen.nMode == 5) switchDraw = draw;
        }
        EXPECT_EQ(switchDraw, c.switchDraw);
        if (!c.switchDraw) {
            EXPECT_EQ(screen.nMode, 4);
        }
    }
}

TEST(LoadingModes, AHeldConfirmIsIgnoredWhileTheWrestlersLoad) {
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.HoldConfirm(true);
    for (int mode : {4, 5, 6}) {
        SCOPED_TRACE(mode);
        screen.Start(mode, 0);
        screen.bNoSkip = 1;
        EXPECT_EQ(w.StepsUntilDone(150), -1);
        EXPECT_EQ(screen.bAbort, 0);
    }
    w.HoldConfirm(false);
}

// After the loaders let go, confirm or start held skips: the introduction and the line-up
// finish at once (the introduction's progress step still says no: its caller watches the
// abort), while the letters run to their 102nd draw.
TEST(LoadingModes, AHeldConfirmOrStartSkipsOnceLoadingHasEnded) {
    struct Case {
        int mode;
        uint8_t key;
        int draws;  // -1: never done
    };
    const Case cases[] = {
        {4, Key::kS, -1}, {5, Key::kS, 2}, {5, Key::kReturn, 2}, {6, Key::kS, 102}};
    LoadingWorld w;
    LoadingScreen& screen = w.Screen();
    w.FillWrestlers(2, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " key " << int{c.key});
        w.world.booted.headless.Platform().input.HoldKeys({c.key});
        screen.Start(c.mode, 0);
        EXPECT_EQ(screen.bAbort, 0);
        EXPECT_EQ(w.StepsUntilDone(150), c.draws);
        EXPECT_EQ(screen.bAbort, 1);
        EXPECT_EQ(screen.nMode, c.mode);
        w.HoldConfirm(false);
    }
}

}  // namespace
}  // namespace bex::test
