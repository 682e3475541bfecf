#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/BootedGame.h"
#include "support/DrawsDuring.h"

namespace bex {
namespace {

// The 23 saved states; depth enable and depth writes twice, as they are saved.
struct StateRef {
    int stage;  // -1 a render state
    uint32_t state;
};
const std::vector<StateRef> kDistinctStates = {
    {-1, StateValue(RenderState::VertexBlend)},
    {-1, StateValue(RenderState::Lighting)},
    {-1, StateValue(RenderState::FogEnable)},
    {-1, StateValue(RenderState::ZWriteEnable)},
    {-1, StateValue(RenderState::StencilEnable)},
    {-1, StateValue(RenderState::AlphaBlendEnable)},
    {-1, StateValue(RenderState::SrcBlend)},
    {-1, StateValue(RenderState::DestBlend)},
    {-1, StateValue(RenderState::ZEnable)},
    {-1, StateValue(RenderState::ZFunc)},
    {0, StateValue(TextureStageState::ColorOp)},
    {0, StateValue(TextureStageState::ColorArg1)},
    {0, StateValue(TextureStageState::ColorArg2)},
    {0, StateValue(TextureStageState::AlphaOp)},
    {0, StateValue(TextureStageState::AlphaArg1)},
    {0, StateValue(TextureStageState::AlphaArg2)},
    {0, StateValue(TextureStageState::MipFilter)},
    {0, StateValue(TextureStageState::TexCoordIndex)},
    {1, StateValue(TextureStageState::ColorOp)},
    {1, StateValue(TextureStageState::AlphaOp)},
    {0, StateValue(TextureStageState::TextureTransformFlags)},
};

class MenuRenderStatesTest : public ::testing::Test {
protected:
    RenderDevice& Device() { return booted.Device(); }
    uint32_t Get(const StateRef& s) {
        return s.stage < 0 ? Device().GetRenderState(static_cast<RenderState>(s.state))
                           : Device().GetTextureStageState(static_cast<uint32_t>(s.stage),
                                                           static_cast<TextureStageState>(s.state));
    }
    void Set(const StateRef& s, uint32_t value) {
        if (s.stage < 0) {
            Device().SetRenderState(static_cast<RenderState>(s.state), value);
        } else {
            Device().SetTextureStageState(static_cast<uint32_t>(s.stage),
                                          static_cast<TextureStageState>(s.state), value);
        }
    }
    // Every saved state to a value of its own (1 for the on/off ones), saved, then all changed.
    void SaveThenScramble() {
        for (size_t i = 0; i < kDistinctStates.size(); ++i)
            Set(kDistinctStates[i], Value(i));
        booted.Game().menu.SaveRenderStates();
        for (const StateRef& s : kDistinctStates)
            Set(s, 0);
    }
    static uint32_t Value(size_t i) {
        return i < 6 || i == 8 ? 1u : 10u + static_cast<uint32_t>(i);
    }

    test::BootedGame booted;
};

TEST_F(MenuRenderStatesTest, TwentyThreeStatesComeBack) {
    GraphicsDevice& graphics = booted.Game().graphics;
    graphics.lighting = true;
    graphics.fog = true;
    booted.Game().app.flags.deviceCapsFlags |= DeviceCaps::kVertexFog;
    ASSERT_TRUE(graphics.DepthSurfaceBound());
    SaveThenScramble();
    // What was saved is what was set: the fourteen distinct values once each, and the on/off
    // states' 1 nine times (depth enable and depth writes are saved twice).
    const auto& saved = booted.Game().menu.savedStates;
    for (size_t i = 0; i < kDistinctStates.size(); ++i) {
        if (Value(i) == 1u) continue;
        EXPECT_EQ(std::count(saved.begin(), saved.end(), Value(i)), 1) << "state " << i;
    }
    EXPECT_EQ(std::count(saved.begin(), saved.end(), 1u), 9);
    booted.Game().menu.RestoreRenderStates();
    for (size_t i = 0; i < kDistinctStates.size(); ++i)
        EXPECT_EQ(Get(kDistinctStates[i]), Value(i)) << "state " << i;
}

TEST_F(MenuRenderStatesTest, LightingAndDepthFollowTheLayerWhenRestored) {
    GraphicsDevice& graphics = booted.Game().graphics;
    SaveThenScramble();
    graphics.lighting = false;
    booted.Game().menu.DetachDepthSurface();
    booted.Game().menu.RestoreRenderStates();
    EXPECT_EQ(Device().GetRenderState(RenderState::Lighting), 0u) << "lighting flag off";
    EXPECT_EQ(Device().GetRenderState(RenderState::ZEnable), 0u) << "no depth surface";
    EXPECT_EQ(Device().GetRenderState(RenderState::ZWriteEnable), 1u) << "writes come back";
}

// The message window's letters leave vertex colours off and their own material sources (a
// match left through the pause menu's save question ends on them); every menu frame takes the
// vertex colours back.
TEST_F(MenuRenderStatesTest, TheMenuFrameTakesTheVertexColoursBackFromTheMessageWindow) {
    RenderDevice& device = Device();
    const struct {
        RenderState state;
        uint32_t left, menu;
    } cases[] = {
        {RenderState::ColorVertex, 0, 1},
        {RenderState::DiffuseMaterialSource, StateValue(MaterialSource::Color1),
         StateValue(MaterialSource::Color1)},
        {RenderState::AmbientMaterialSource, StateValue(MaterialSource::Color1),
         StateValue(MaterialSource::Material)},
        {RenderState::SpecularMaterialSource, StateValue(MaterialSource::Material),
         StateValue(MaterialSource::Color2)},
        {RenderState::EmissiveMaterialSource, StateValue(MaterialSource::Color1),
         StateValue(MaterialSource::Material)},
    };
    for (const auto& c : cases)
        device.SetRenderState(c.state, c.left);
    booted.Game().menu.SetMenuRenderStates();
    for (const auto& c : cases)
        EXPECT_EQ(device.GetRenderState(c.state), c.menu) << StateValue(c.state);
}

// A camera flash holds the hall's fog white from near to far, and a match left through the
// pause menu while it held left that fog on the device. The menu's movie wall switches fog back
// on after its own draw, so the plates drawn after it came out washed out; they are to be fogged
// only as the layer's own fog fogs them, as before any match.
TEST_F(MenuRenderStatesTest, MenuDrawsAreFoggedOnlyByTheLayersOwnFog) {
    GraphicsDevice& graphics = booted.Game().graphics;
    booted.Game().app.flags.deviceCapsFlags |= DeviceCaps::kVertexFog;
    ASSERT_TRUE(graphics.fog);
    RenderDevice& device = Device();
    graphics.SetFogState(RenderState::FogEnable, 1);
    graphics.SetFogState(RenderState::FogTableMode, StateValue(FogMode::Linear));
    device.SetRenderState(RenderState::FogColor, 0xFFFFFFFFu);
    device.SetRenderState(RenderState::FogStart, FloatBits(-500.0f));
    device.SetRenderState(RenderState::FogEnd, FloatBits(1000.0f));

    GameMenu& menu = booted.Game().menu;
    menu.screenIndex = GameMenu::kMainMenu;
    menu.lastScreenIndex = GameMenu::kMainMenu;
    const auto draws = test::DrawsDuring(booted.Device(), [&] {
        for (int frame = 0; frame < 30; ++frame)
            menu.Frame();
    });
    const FogRecord& own = graphics.fogRecord;
    int fogged = 0, foreign = 0;
    for (const RecordedDraw& draw : draws) {
        const uint32_t none = StateValue(FogMode::None);
        if (!draw.State(RenderState::FogEnable) ||
            (draw.State(RenderState::FogVertexMode) == none &&
             draw.State(RenderState::FogTableMode) == none))
            continue;
        ++fogged;
        if (draw.State(RenderState::FogColor) != own.Colour() ||
            draw.State(RenderState::FogStart) != FloatBits(own.start) ||
            draw.State(RenderState::FogEnd) != FloatBits(own.end))
            ++foreign;
    }
    ASSERT_GT(fogged, 0) << "the movie wall turns fog back on for the plates after it";
    EXPECT_EQ(foreign, 0) << "of " << fogged << " fogged draws";
}

}  // namespace
}  // namespace bex
