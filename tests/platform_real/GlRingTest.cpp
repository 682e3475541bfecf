#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample install booted on the real GL device to the front end, the ring seen from above
// its near side with the stage behind it.
class GlRing : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        ASSERT_NE(g_.ring.floorModel, nullptr);
    }

    std::vector<uint32_t> DrawRing() {
        AimFrom({-40, 75, -120}, {0, 10, 10});
        g_.app.Device()->SetRenderState(RenderState::CullMode, uint32_t(CullMode::None));
        g_.graphics.Clear(0xFF101018u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.ring.Draw();
        g_.ring.DrawModels();
        g_.graphics.EndScene();
        return ReadBackBuffer(g_);
    }
};

TEST_F(GlRing, TheRingAtRest) {
    g_.ring.Frame();
    const std::vector<uint32_t> frame = DrawRing();
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF101018u)) << "the ring shows";
    ExpectGolden("ring_rest", frame);
}

TEST_F(GlRing, TheRingBouncedWithTheMiddleRopeOfSideZeroPushed) {
    g_.ring.Bounce(1.0f);
    g_.ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
    g_.ring.Frame();
    ExpectGolden("ring_bounced", DrawRing());
}

}  // namespace
}  // namespace bex::test
