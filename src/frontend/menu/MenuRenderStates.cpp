#include "frontend/menu/GameMenu.h"

#include <array>

#include "engine/EngineObjects.h"
#include "frontend/draw/SavedStates.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Depth enable and depth writes are saved twice; the second depth enable follows the depth
// surface when restored.
constexpr std::array<SavedState, GameMenu::kSavedStateCount> kSavedStates = JoinSavedStates(
    kSceneSavedStates, std::array{Render(RenderState::StencilEnable)}, kBlendSavedStates,
    std::array{Render(RenderState::ZEnable), Render(RenderState::ZWriteEnable),
               Render(RenderState::ZFunc)},
    kStageZeroSavedStates, kStageOneSavedStates,
    std::array{Stage(0, TextureStageState::TextureTransformFlags)});
constexpr size_t kSecondDepthEnable = 9;

}  // namespace

void GameMenu::ClearScreen() {
    ShellObjects& shell = Shell();
    shell.app.WaitForDeviceReady();
    Engine().graphics.SetRenderTarget(nullptr, shell.app.Targets().DepthSurface);
}

void GameMenu::DetachDepthSurface() {
    Engine().graphics.SetRenderTarget(nullptr, nullptr);
}

void GameMenu::SetMenuRenderStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::InvSrcAlpha));
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kCurrent);
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::Ambient, 0);
    // The movie wall switches fog back on after its draw, and the plates drawn after it take
    // whatever fog is set then: a hall's (white from near to far after a camera flash) would
    // wash them out. They take the layer's own fog instead, as before any match.
    Engine().graphics.SetFog();
    device->SetRenderState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, StateValue(VertexBlend::Disable));
    // The menus' models take their colours from their vertices. The message window's letters
    // turn vertex colours off, and a match left through the pause menu's question leaves them
    // so: every plate then shows its bare material, pale.
    device->SetRenderState(RenderState::ColorVertex, 1);
    device->SetRenderState(RenderState::DiffuseMaterialSource, StateValue(MaterialSource::Color1));
    device->SetRenderState(RenderState::SpecularMaterialSource, StateValue(MaterialSource::Color2));
    device->SetRenderState(RenderState::AmbientMaterialSource,
                           StateValue(MaterialSource::Material));
    device->SetRenderState(RenderState::EmissiveMaterialSource,
                           StateValue(MaterialSource::Material));
}

void GameMenu::SaveRenderStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    savedStates = ReadSavedStates(*device, kSavedStates);
}

void GameMenu::RestoreRenderStates() {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    for (size_t i = 0; i < kSavedStates.size(); ++i) {
        uint32_t value = savedStates[i];
        if (i == kSecondDepthEnable && !graphics.DepthSurfaceBound()) value = 0;
        WriteSavedState(*device, graphics, kSavedStates[i], value);
    }
}

}  // namespace bex
