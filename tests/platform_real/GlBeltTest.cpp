#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/overlays/BeltPresentation.h"

namespace bex::test {
namespace {

constexpr uint32_t kBackground = 0xFF304050u;

// The sample install's heavyweight belt card for one champion on the real GL device, over a
// plain background.
class GlBelt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartLitOverlayGame(gl_, depth_));
        GameContext& g = Game();
        ASSERT_TRUE(g.belt.Load(0, "DORRAN VASK", nullptr, nullptr));
        g.belt.Start();
    }
    void TearDown() override {
        Game().belt.Release();
        depth_.reset();
    }

    GameContext& Game() { return gl_.Headless().Game(); }

    // Draws the card up to the tick and returns that frame alone.
    std::vector<uint32_t> RenderTick(int tick) {
        GameContext& g = Game();
        while (g.belt.tick <= tick) {
            g.graphics.Clear(kBackground, 1.0f, 0);
            g.graphics.BeginScene();
            g.belt.Draw();
            g.graphics.EndScene();
        }
        return ReadBackBuffer(g);
    }

    GlGame gl_;
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlBelt, AtTick46TheBeltAndTheFirstPlateHaveArrived) {
    const std::vector<uint32_t> frame = RenderTick(46);
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), kBackground)) << "the card shows";
    ExpectGolden("belt_tick46", frame);
}

TEST_F(GlBelt, AtTick242TheCardHasSettledWithTheNameAndBothEmblems) {
    const std::vector<uint32_t> frame = RenderTick(242);
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    ExpectGolden("belt_tick242", frame);
}

}  // namespace
}  // namespace bex::test
