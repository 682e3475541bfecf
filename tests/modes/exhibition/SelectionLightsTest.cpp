#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

constexpr float kBandZ = -83.6f;

struct BandRun {
    // The band's world matrix in every draw of it, in order.
    std::vector<Matrix> band;
    // The band's x in each frame, by the clock the frame found.
    std::vector<std::pair<float, float>> x;
    GameRandom start;
    GameRandom end;
    int frames = 0;
    int shakeFrames = 0;
};

// A fresh game through the mains' light band of a fatal 4-way, from 70 to past 145.
BandRun RunBand() {
    BandRun run;
    FrontEndWorld world;
    EXPECT_TRUE(world.RunUntil([&] { return world.Menu().GetScreen() == 0; }));
    world.Menu().screenIndex = GameMenu::kExhibition;
    world.Frame();
    auto* screen = dynamic_cast<ExhibitionScreen*>(world.Menu().Screen(GameMenu::kExhibition));
    EXPECT_NE(screen, nullptr);
    if (!screen) return run;
    screen->bExhibitionType = 4;
    screen->clockTimeline.Set(70.0f);
    run.start = world.Game().random;
    for (int limit = 0; limit < 200 && screen->fClock < 150.0f; ++limit) {
        // On past the mains' hold as their confirm would.
        if (screen->fClock == 120.0f) screen->clockTimeline.Set(121.0f);
        const float c = screen->fClock;
        if (c >= 90.0f && c < 100.0f) ++run.shakeFrames;
        const size_t mark = world.Device().Draws().size();
        world.Frame();
        ++run.frames;
        const auto& draws = world.Device().Draws();
        bool first = true;
        for (size_t k = mark; k < draws.size(); ++k) {
            if (draws[k].world(3, 2) != kBandZ) continue;
            run.band.push_back(draws[k].world);
            if (first) run.x.emplace_back(c, draws[k].world(3, 0));
            first = false;
        }
    }
    run.end = world.Game().random;
    return run;
}

TEST(SelectionLightsTest, TwoRunsFromAFreshGameDrawTheSameBandAndLeaveTheSameGenerator) {
    const BandRun a = RunBand();
    const BandRun b = RunBand();
    ASSERT_FALSE(a.band.empty());
    EXPECT_TRUE(a.band == b.band);
    EXPECT_EQ(a.end.State(), b.end.State());

    // The game loop takes one number a frame; the shake takes x and y in each of its frames.
    GameRandom expected = a.start;
    for (int k = 0; k < a.frames + 2 * a.shakeFrames; ++k)
        expected.Next();
    EXPECT_EQ(a.shakeFrames, 10);
    EXPECT_EQ(a.end.State(), expected.State());
}

TEST(SelectionLightsTest, TheBandSlidesInShakesRestsAndSlidesOut) {
    const BandRun run = RunBand();
    ASSERT_FALSE(run.x.empty());
    EXPECT_EQ(run.x.front().first, 70.0f) << "drawn from 70";
    // 2.2 x (1 + 1/2 + ... + 1/20) at 70, nothing left at 89.
    EXPECT_NEAR(run.x.front().second, 2.2f * 3.5977397f, 1e-4f);
    bool shook = false;
    for (const auto& [c, x] : run.x) {
        if (c == 89.0f) {
            EXPECT_NEAR(x, 2.2f, 1e-5f);
        }
        if (c >= 90.0f && c < 100.0f) {
            EXPECT_GE(x, 0.0f);
            EXPECT_LE(x, 0.09f + 1e-6f);
            shook = shook || x != 0.0f;
        }
        if (c >= 100.0f && c < 125.0f) {
            EXPECT_EQ(x, 0.0f);
        }
        if (c == 135.0f) {
            EXPECT_NEAR(x, 0.05f * 45.0f, 1e-5f);
        }
        EXPECT_LT(c, 145.0f) << "gone from 145";
    }
    EXPECT_TRUE(shook);
}

}  // namespace
}  // namespace bex::test
