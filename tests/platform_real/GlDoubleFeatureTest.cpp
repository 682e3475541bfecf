#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr uint32_t kLiveView = 0xFF404850u;
constexpr uint32_t kCurrentFrame = 0xFF20A040u;
constexpr uint32_t kNextFrame = 0xFFC02890u;

// The sample booted on the real GL device, its replay ring's current frame one flat colour and
// the next frame another, the live view a plain grey where the match would show.
class GlDoubleFeature : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        ScreenEffects& effects = g_.effects;
        ASSERT_TRUE(effects.CreateReplayRing());
        const ReplayRing& ring = effects.Ring();
        const ReplayNode& current = ring.Node(ring.Playback());
        Fill(current, kCurrentFrame);
        Fill(ring.Node(current.next), kNextFrame);
        effects.replayPlaying = 1;
    }

    // The recorded frames are managed textures of 32-bit texels.
    static void Fill(const ReplayNode& node, uint32_t colour) {
        ASSERT_NE(node.texture, nullptr);
        LockedRect locked{};
        ASSERT_EQ(node.texture->LockRect(0, locked, 0), DeviceResult::Ok);
        for (uint32_t y = 0; y < ReplayRing::kSide; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.bits) +
                                                    size_t{y} * static_cast<size_t>(locked.pitch));
            std::fill(row, row + ReplayRing::kSide, colour);
        }
        node.texture->UnlockRect(0);
    }

    // The picture-in-picture layout at progress p, as the screen effects shrink the live view.
    std::vector<uint32_t> DrawAt(float p, float accumulator) {
        ScreenEffects& effects = g_.effects;
        effects.pipProgress = p;
        effects.replayOverlayFactor = std::clamp(2.0f * p - 0.5f, 0.0f, 1.0f);
        effects.playbackAccumulator = accumulator;
        Camera& camera = g_.camera;
        camera.secondViewport = Camera::kFullScreen;
        const float d = std::min(1.5f * p, 1.0f);
        const auto width = static_cast<uint32_t>(468.0f * d + 640.0f * (1.0f - d));
        const auto height = static_cast<uint32_t>(352.0f * d + 480.0f * (1.0f - d));
        camera.thirdViewport = {640 - width, 480 - height, width, height, 0.0f, 1.0f};

        RenderDevice& device = *g_.app.Device();
        g_.graphics.SetRenderTarget(device.GetBackBuffer(), nullptr);
        g_.graphics.Clear(kLiveView, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.doubleFeature.Start();
        g_.doubleFeature.Draw();
        g_.graphics.EndScene();
        return ReadBackBuffer(g_);
    }
};

TEST_F(GlDoubleFeature, HalfwayThePanelSwingsInShowingTheCurrentFrame) {
    ExpectGolden("double_feature_half", DrawAt(0.5f, 0.0f));
}

TEST_F(GlDoubleFeature, AtFullSizeTheNextFrameFadesInOverTheCurrentOne) {
    ExpectGolden("double_feature_full", DrawAt(1.0f, 2.0f));
}

}  // namespace
}  // namespace bex::test
