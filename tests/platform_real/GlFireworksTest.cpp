#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample's two firework definitions launched together from the first launch position,
// (0, 20, 300): sparks, and beside them a fountain of streaks with a fire sprite, smoke puffs
// and a star flare.
class GlFireworks : public ::testing::Test {
protected:
    void SetUp() override {
        StartLitOverlayGame(gl_, depth_);
        ASSERT_TRUE(g_.lights.Load());
        g_.app.flags.gameOptions = 0;
        g_.graphics.eye = {40.0f, 60.0f, 80.0f};
        g_.graphics.target = {40.0f, 70.0f, 300.0f};
        g_.graphics.SetView();
        g_.graphics.SetProjection();
        g_.random.Reset();
        g_.fireworks.LoadTextureLists();
    }
    void TearDown() override {
        g_.fireworks.Release();
        g_.lights.Release();
        depth_.reset();
    }

    GlGame gl_;
    GameContext& g_ = gl_.Headless().Game();
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlFireworks, TwoDefinitionsThirtyTicksAfterTheirLaunch) {
    FireworkList list;
    list.entries = {{0, 0, 0}, {0, 1, 0}};
    ASSERT_EQ(g_.fireworks.LoadList(list), 2);
    for (int tick = 0; tick < 30; ++tick)
        g_.fireworks.Frame(1.0f / 60.0f);
    g_.graphics.Clear(0xFF000000u, 1.0f, 0);
    g_.graphics.BeginScene();
    g_.fireworks.Draw();
    g_.graphics.EndScene();
    std::vector<uint32_t> frame = ReadBackBuffer(g_);
    for (uint32_t& pixel : frame)
        pixel |= 0xFF000000u;
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF000000u)) << "the fireworks show";
    ExpectGolden("fireworks_defs01", frame);
}

}  // namespace
}  // namespace bex::test
