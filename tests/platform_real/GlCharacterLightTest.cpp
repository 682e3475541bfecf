#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "engine/models/ModelData.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample hall booted on the real GL device with the sample body standing on the ramp at
// ground (0, 150) over a lit strip 4, drawn the way a scene draws a performer.
class GlCharacterLight : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        body_ = LoadFML("Sample.fml", "Sample\\", 0);
        ASSERT_NE(body_, nullptr);
        Hall& hall = g_.hall;
        hall.sceneLightLevel = 1.0f;
        hall.SetSwitch(0, true);
        // Strip 4 green under the body, its neighbours red and blue.
        for (int i = 0; i < StageLoops::kLoops; ++i)
            hall.loops.SetColour(i, kHallColourPresets[i < 4 ? 1 : 3]);
        hall.loops.SetColour(4, kHallColourPresets[2]);
        hall.loops.Frame();
        g_.characterLight.SetSlot(1, true);
    }
    void TearDown() override {
        g_.models.FreeFML(body_);
        GlFrontEnd::TearDown();
    }

    std::vector<uint32_t> DrawBodyOnTheRamp() {
        AimFrom({0, 9, 92}, {0, 18, 150});
        g_.graphics.Clear(0xFF000000u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.hall.Draw();
        g_.hall.DrawSpotLights();
        // The ramp's height at z 150, from the strip that runs down it (raised 0.07).
        const ColouredVertex* strip = &g_.hall.loops.vertices[4 * 6];
        const float along = (150.0f - strip[2].z) / (strip[0].z - strip[2].z);
        const float ground = strip[2].y + (strip[0].y - strip[2].y) * along - 0.07f;
        // Half a turn: the body faces down the ramp toward the camera.
        world_ = Multiply(Matrix::RotationY(3.14159265f), Matrix::Translation(0, ground, 150));
        RenderDevice& device = *g_.app.Device();
        device.SetRenderState(RenderState::ZEnable, 1);
        device.SetRenderState(RenderState::ZWriteEnable, 1);
        device.SetRenderState(RenderState::AlphaBlendEnable, 0);
        device.SetTextureStageState(0, TextureStageState::ColorOp,
                                    static_cast<uint32_t>(TextureOp::Modulate));
        g_.characterLight.LightAt(0.0f, 150.0f);
        g_.models.model = body_;
        g_.models.worldMatrix = &world_;
        g_.models.DrawModel();
        g_.characterLight.DisableExtraLights();
        g_.graphics.EndScene();
        return ReadBackBuffer(g_);
    }

    ModelData* body_ = nullptr;
    Matrix world_ = Matrix::Identity();
};

int GreenPixels(const std::vector<uint32_t>& frame) {
    int n = 0;
    for (uint32_t p : frame) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        n += g > r + 24 && g > b + 24;
    }
    return n;
}

TEST_F(GlCharacterLight, TheBodyOnTheRampTakesTheGreenOfStripFour) {
    const std::vector<uint32_t> lit = DrawBodyOnTheRamp();
    ASSERT_EQ(lit.size(), size_t{kGoldenWidth} * kGoldenHeight);
    ASSERT_TRUE(g_.app.Device()->GetLightEnable(0));
    ExpectGolden("character_light_ramp", lit);

    g_.characterLight.SetSlot(1, false);
    const std::vector<uint32_t> unlit = DrawBodyOnTheRamp();
    EXPECT_GT(GreenPixels(lit), GreenPixels(unlit) + 100) << "the strip's light tints the body";
}

}  // namespace
}  // namespace bex::test
