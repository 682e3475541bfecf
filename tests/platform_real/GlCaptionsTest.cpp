/*
 * Draws the game's captions over a plain background on a GL device: the name plate after its
 * fly-in, and the run-in prompt. Both tests prepare state on the shared game context first, then
 * pass Render a small callable that picks which draw method of Superimpose runs inside the scene.
 * The frame read back goes to ExpectGolden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/overlays/Superimpose.h"
#include "arena/scenes/ScenePlayer.h"

namespace bex::test {
namespace {

constexpr uint32_t kGlCaptionsBackground = 0xFF304050u;

// The sample install's captions on the real GL device, drawn over a plain background.
class GlCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the wrapper, a fatal failure inside the helper would end only the helper, and
        // SetUp would go on to load captions on a half-started game.
        ASSERT_NO_FATAL_FAILURE(StartLitOverlayGame(gl_, depth_));
        ASSERT_TRUE(Game().superimpose.Load());
    }
    // Runs before the members are destroyed, so the captions and the depth surface are let go
    // while gl_ still holds the game.
    void TearDown() override {
        Game().superimpose.Release();
        depth_.reset();
    }

    GameContext& Game() { return gl_.Headless().Game(); }

    template <class DrawPass>
    std::vector<uint32_t> Render(DrawPass draw) {
        GameContext& g = Game();
        g.graphics.Clear(kGlCaptionsBackground, 1.0f, 0);
        g.graphics.BeginScene();
        draw(g.superimpose);
        g.graphics.EndScene();
        return ReadBackBuffer(g);
    }

    GlGame gl_;
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlCaptions, ThePlateAfterTheFlyInShowsAFactionAndATwoLineName) {
    Superimpose& captions = Game().superimpose;
    captions.SetCaptions("Mr. Dorran Vask", "THE IRON GATE", "NORTH CLAN");
    captions.ShowIn();
    // The flags must equal kShown exactly, so any other bit still set keeps the animation
    // stepping, up to 200 times.
    for (int i = 0; i < 200 && captions.flags != CaptionFlag::kShown; ++i)
        captions.Animate();
    ASSERT_EQ(captions.flags, CaptionFlag::kShown);
    const std::vector<uint32_t> frame = Render([](Superimpose& c) { c.Draw(); });
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), kGlCaptionsBackground))
        << "the plate shows";
    ExpectGolden("captions_plate", frame);
}

TEST_F(GlCaptions, TheRunInPromptShowsItsLabelMessageAndSecondMarker) {
    GameContext& g = Game();
    g.scenePlayer.AddScene(0, "NAME", nullptr, "BEX", 0, SceneType::kEntrance, 0,
                           SceneRecord::kNoSlot, SceneRecord::kNoSlot);
    // Scene 0 is made current first because the next line reaches it through Current().
    g.scenePlayer.current = 0;
    g.scenePlayer.Current()->padMask = 1;
    g.wrestlers.slots[0].stageStart = 0x02;
    g.superimpose.prompt = 1;
    const std::vector<uint32_t> frame = Render([](Superimpose& c) { c.DrawRunInPrompt(); });
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    ExpectGolden("captions_runin_prompt", frame);
}

}  // namespace
}  // namespace bex::test
