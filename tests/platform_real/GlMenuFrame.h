#pragma once
#include "frontend/menu/MenuLights.h"
#include "game/GameContext.h"
#include "platform/RenderDevice.h"

namespace bex::test {

// The start of a front-end frame as the menu makes it, for widgets drawn without their screen:
// no texture, the 45-degree projection with 32 left stored, the menu's states and main light,
// wrapping texture addresses, the target and depth cleared to black and 1.0, the scene begun.
inline void BeginMenuFrame(GameContext& g) {
    RenderDevice& device = *g.app.Device();
    device.SetTexture(0, nullptr);
    g.graphics.fieldOfView = 45.0f;
    g.graphics.SetProjection();
    g.graphics.fieldOfView = 32.0f;
    g.menu.SetMenuRenderStates();
    g.models.skipAlphaStates = 1;
    g.models.skipLightingStates = 1;
    g.menu.lights->DisableAll();
    g.menu.lights->SetMainLight();
    const auto wrap = static_cast<uint32_t>(TextureAddress::Wrap);
    device.SetTextureStageState(0, TextureStageState::AddressU, wrap);
    device.SetTextureStageState(0, TextureStageState::AddressV, wrap);
    g.camera.ApplyViewport();
    g.graphics.BeginScene();
    g.graphics.Clear(0xFF000000u, 1.0f, 0);
}

}  // namespace bex::test
