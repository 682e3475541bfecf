/*
 * Drives the match banner through its choice of kind, its countdown and its animation, using a
 * loaded BannerWorld whose match rules the tests write directly. A Frame call turns the rule words
 * into a banner kind and moves the timer on, while AnimateBanner called alone runs the animation
 * for a kind and timer set by hand. Both leave their result in the shared banner matrix, the timer
 * and the alpha, which the tests read back. Load has to come first, so the fixture does it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arena/overlays/BannerWorld.h"

namespace bex::test {
namespace {

class InfoDrawBanner : public ::testing::Test {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not allow.
    InfoDrawBanner() { EXPECT_TRUE(world.Banners().Load()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            banners.Frame();
    }
    Vec3 Position() const { return banners.banner.GetTranslation(); }

    // Must stay declared before the two references below, which are initialised from it in
    // declaration order.
    BannerWorld world;
    InfoDraw& banners = world.Banners();
    MatchRules& rules = world.Rules();
};

TEST_F(InfoDrawBanner, TheFirstCallOfAFixedPriorityWins) {
    struct Case {
        const char* name;
        std::function<void(MatchRules&)> raise;
        int32_t kind;
    };
    // Neighbouring priorities are raised together in pairs, so a swap of two checks shows up as
    // the wrong kind. In pinState, 0x4 | 0x2 is a fall and 0x4 | 0x8 a near fall.
    const Case cases[] = {
        {"time up, start and pin shown together",
         [](MatchRules& r) {
             r.timeState = 0x1;
             r.startState = 0x1;
             r.pinState = 0x4 | 0x2;
         },
         InfoDraw::kTimeUp},
        {"rope break over a fall",
         [](MatchRules& r) {
             r.ropeBreakDisplay.showing = 0x1;
             r.pinState = 0x4 | 0x2;
         },
         InfoDraw::kRopeBreak},
        {"a near fall over a count-out",
         [](MatchRules& r) {
             r.pinState = 0x4 | 0x8;
             r.countOutState = 0x4;
         },
         InfoDraw::kNearFall},
        {"a count-out over a disqualification",
         [](MatchRules& r) {
             r.countOutState = 0x4;
             r.dqDisplay.showing = 0x1;
         },
         InfoDraw::kCountOut},
        {"a disqualification over a submission",
         [](MatchRules& r) {
             r.dqDisplay.showing = 0x1;
             r.submissionDisplay.showing = 0x1;
         },
         InfoDraw::kDisqualification},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns through the reference, so the world's own rules are cleared. The Reset after it
        // drops the previous case's banner, letting the next one start afresh at 100.
        rules = MatchRules{};
        banners.Reset();
        c.raise(rules);
        banners.Frame();
        EXPECT_EQ(banners.kind, c.kind);
        // Newly started: 100, one tick for the start and one for the frame.
        EXPECT_EQ(banners.timer, 98);
    }
}

TEST_F(InfoDrawBanner, ABitThatStaysOnKeepsItsBannerUntilItWasOffForAFrame) {
    rules.startState = 0x1;
    Frames(10);
    // The first frame takes two ticks and the other nine take one: 100 - 2 - 9 = 89.
    EXPECT_EQ(banners.timer, 89);
    // 0x5 still contains 0x1, so the banner goes on counting down instead of restarting.
    rules.startState = 0x5;  // other bits of the word come and go
    Frames(1);
    EXPECT_EQ(banners.timer, 88);
    // One frame with the bit off is enough for the next 0x1 to count as a new start.
    rules.startState = 0x0;
    Frames(1);
    rules.startState = 0x1;
    Frames(1);
    EXPECT_EQ(banners.kind, InfoDraw::kStart);
    EXPECT_EQ(banners.timer, 98);
    // Restarted at 100: the first two shake entries, (0, 80) and (40, 70).
    EXPECT_FLOAT_EQ(Position().x, 20.0f);
    EXPECT_FLOAT_EQ(Position().y, 75.0f);
    EXPECT_FLOAT_EQ(Position().z, -280.0f);
}

TEST_F(InfoDrawBanner, ZoomsFadesAndShakesByItsTimer) {
    struct Case {
        int32_t timer;
        uint32_t alpha;
        float scale;  // 0: not checked
        float x, y;   // the shake's point
    };
    // Timer 90 is ten ticks in. The sine is about 0.471, so the expected scale is 1.5 - 0.236 =
    // 1.264.
    const float s90 = std::sin(0.04908f * 10.0f);
    const Case cases[] = {
        {90, 120, 1.5f - 0.5f * s90, 0.0f, 70.0f},  // shake entries 5 and 5
        {77, 230, 0.0f, 0.0f, 69.5f},               // entries 11 (0, 69) and 12 (0, 70)
        {50, 254, 0.0f, 0.0f, 70.0f},               // between fade-in and fade-out: kept
        {20, 160, 0.0f, 0.0f, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        banners.kind = InfoDraw::kStart;
        banners.timer = 100;
        banners.AnimateBanner();
        world.Game().frame.delta = 1.0f;
        // Steps down instead of jumping to the wanted timer, because the alpha at 50 is the one
        // the fade-in left behind.
        while (banners.timer > c.timer)
            banners.AnimateBanner();
        // This call animates at exactly c.timer and then ticks, which is why the timer ends one
        // lower.
        banners.AnimateBanner();
        EXPECT_EQ(world.Alpha(InfoDraw::kStart), c.alpha);
        if (c.scale != 0.0f) {
            EXPECT_FLOAT_EQ(banners.banner(0, 0), c.scale);
        }
        EXPECT_FLOAT_EQ(Position().x, c.x);
        EXPECT_FLOAT_EQ(Position().y, c.y);
        EXPECT_EQ(banners.timer, c.timer - 1);
    }
}

TEST_F(InfoDrawBanner, SettlesAtTheShakesLastPointWhateverTheFrameLength) {
    // 100 is not a multiple of 3, so that length also covers a countdown that does not land on
    // zero by itself.
    for (float delta : {1.0f, 3.0f, 4.0f}) {
        SCOPED_TRACE(delta);
        world.Game().frame.delta = delta;
        banners.kind = InfoDraw::kStart;
        banners.timer = 100;
        while (banners.timer > 60)
            banners.AnimateBanner();
        EXPECT_FLOAT_EQ(Position().x, 0.0f);
        EXPECT_FLOAT_EQ(Position().y, 70.0f);
        while (banners.timer > 0)
            banners.AnimateBanner();
        // One call more after the end: the timer must stay at 0 and the banner must be fully
        // transparent.
        banners.AnimateBanner();
        EXPECT_EQ(banners.timer, 0);
        EXPECT_EQ(world.Alpha(InfoDraw::kStart), 0u);
    }
}

TEST_F(InfoDrawBanner, ARunInShowsItsBannerUntilItsTimeRunsOut) {
    banners.Show();
    EXPECT_EQ(banners.timer, 100);
    int frames = 0;
    // The limit of 200 ends the loop if the flag is never cleared.
    while (banners.runIn && frames < 200) {
        banners.Frame();
        EXPECT_EQ(banners.kind, InfoDraw::kRunIn);
        ++frames;
    }
    // 100 ticks: the frame that starts it takes two.
    EXPECT_EQ(frames, 99);
    EXPECT_EQ(banners.timer, 0);
    // With the run-in over, an ordinary rule bit can choose the banner again.
    rules.startState = 0x1;
    banners.Frame();
    EXPECT_EQ(banners.kind, InfoDraw::kStart);
}

TEST_F(InfoDrawBanner, AResetKeepsTheRunInFlag) {
    banners.Show();
    banners.Reset();
    EXPECT_EQ(banners.runIn, 1);
    EXPECT_EQ(banners.timer, 0);
}

}  // namespace
}  // namespace bex::test
