/*
 * Draws all wrestlers in one pass with its own render states and lighting. DrawAll saves what the
 * pass changes, sets the common states once, then lights and draws each visible wrestler in slot
 * order, and finally puts everything back. The two lights and the ambient colour are shared by
 * all, so they are set anew before each wrestler. The lists of changed states drive both saving
 * and restoring.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr float kAmbientNear = 55.0f;
constexpr float kAmbientFar = 15.0f;
constexpr float kAmbientFadeFrom = 60.0f;
constexpr float kAmbientFadeLength = 60.0f;
// With the Greater test, pixels of alpha 32 and up are drawn and the rest are dropped.
constexpr uint32_t kAlphaReference = 31;

struct WrestlerLight {
    Vec3 position;
    ColourValue colour;
};

// A warm key light from the front left and a cool fill from behind; both aim at the wrestler.
constexpr std::array<WrestlerLight, 2> kLights = {{
    {{-150.0f, 250.0f, -200.0f}, {0.8f, 0.8f, 0.75f, 1.0f}},
    {{200.0f, 120.0f, 250.0f}, {0.35f, 0.35f, 0.45f, 1.0f}},
}};

// Any render state that SetWrestlerStates sets must be in this list, or it leaks into whatever is
// drawn next. Ambient, VertexBlend and SpecularEnable are kept here as well, though that function
// does not set them.
constexpr std::array kChangedStates = {
    RenderState::CullMode,    RenderState::ZEnable,        RenderState::ZWriteEnable,
    RenderState::Lighting,    RenderState::FogEnable,      RenderState::AlphaTestEnable,
    RenderState::AlphaRef,    RenderState::AlphaFunc,      RenderState::AlphaBlendEnable,
    RenderState::SrcBlend,    RenderState::DestBlend,      RenderState::Ambient,
    RenderState::VertexBlend, RenderState::SpecularEnable,
};
constexpr std::array kChangedStage0 = {TSS::ColorOp, TSS::ColorArg1, TSS::ColorArg2,
                                       TSS::AlphaOp, TSS::AlphaArg1, TSS::AlphaArg2};

// What the wrestler pass changes, put back afterwards: render and stage states, the two lights
// and the light set's ambient colour.
struct SavedWrestlerStates {
    std::array<uint32_t, kChangedStates.size()> states{};
    std::array<uint32_t, kChangedStage0.size()> stage0{};
    std::array<Light, kLights.size()> lights{};
    std::array<bool, kLights.size()> lightOn{};
    std::array<uint8_t, 3> ambient{};

    // Must run before SetWrestlerStates and the first LightWrestler, or the pass would save its
    // own values.
    void Save(const RenderDevice& device, const LightSet& lightSet) {
        for (size_t i = 0; i < kChangedStates.size(); ++i)
            states[i] = device.GetRenderState(kChangedStates[i]);
        for (size_t i = 0; i < kChangedStage0.size(); ++i)
            stage0[i] = device.GetTextureStageState(0, kChangedStage0[i]);
        // The size of kLights fixes how many device lights are saved, switched on and restored,
        // starting from index 0.
        for (uint32_t i = 0; i < kLights.size(); ++i) {
            device.GetLight(i, lights[i]);
            lightOn[i] = device.GetLightEnable(i);
        }
        ambient = {lightSet.ambientRed, lightSet.ambientGreen, lightSet.ambientBlue};
    }

    void Restore(RenderDevice& device, GraphicsDevice& graphics, LightSet& lightSet) const {
        for (size_t i = 0; i < kChangedStates.size(); ++i) {
            // Fog goes back through the graphics object, the same way SetWrestlerStates switched
            // it on.
            if (kChangedStates[i] == RenderState::FogEnable) {
                graphics.SetFogState(RenderState::FogEnable, states[i]);
            } else {
                device.SetRenderState(kChangedStates[i], states[i]);
            }
        }
        for (size_t i = 0; i < kChangedStage0.size(); ++i)
            device.SetTextureStageState(0, kChangedStage0[i], stage0[i]);
        for (uint32_t i = 0; i < kLights.size(); ++i) {
            device.SetLight(i, lights[i]);
            device.LightEnable(i, lightOn[i]);
        }
        // Only the light set's own bytes are put back here; the device's Ambient state was
        // restored in the first loop.
        lightSet.ambientRed = ambient[0];
        lightSet.ambientGreen = ambient[1];
        lightSet.ambientBlue = ambient[2];
    }
};

void SetWrestlerStates(RenderDevice& device, GraphicsDevice& graphics) {
    const auto set = [&device](RenderState state, uint32_t value) {
        device.SetRenderState(state, value);
    };
    const auto u = [](auto value) { return static_cast<uint32_t>(value); };
    set(RenderState::CullMode, u(CullMode::None));
    set(RenderState::ZEnable, 1);
    set(RenderState::ZWriteEnable, 1);
    set(RenderState::Lighting, graphics.lighting ? 1 : 0);
    graphics.SetFogState(RenderState::FogEnable, 1);
    set(RenderState::AlphaTestEnable, 1);
    set(RenderState::AlphaRef, kAlphaReference);
    set(RenderState::AlphaFunc, u(CompareFunc::Greater));
    set(RenderState::AlphaBlendEnable, 1);
    set(RenderState::SrcBlend, u(BlendFactor::SrcAlpha));
    set(RenderState::DestBlend, u(BlendFactor::InvSrcAlpha));
    // Colour and alpha are both texture times diffuse, so the lighting tints the texture and
    // either alpha can fade a pixel.
    device.SetTextureStageState(0, TSS::ColorOp, u(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::ColorArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::ColorArg2, TextureArg::kDiffuse);
    device.SetTextureStageState(0, TSS::AlphaOp, u(TextureOp::Modulate));
    device.SetTextureStageState(0, TSS::AlphaArg1, TextureArg::kTexture);
    device.SetTextureStageState(0, TSS::AlphaArg2, TextureArg::kDiffuse);
    // Only switches the lights on; LightWrestler fills them in before anything is drawn.
    for (uint32_t i = 0; i < kLights.size(); ++i)
        device.LightEnable(i, true);
}

// 55 up to 60 units from the ring centre, falling evenly to 15 at 120 and beyond.
float AmbientLevel(const Vec3& body) {
    // Distance is measured on the ground plane, so a wrestler in the air keeps the same level.
    const float d = std::sqrt(body.x * body.x + body.z * body.z);
    // At distance 90 the fade is 30 / 60 = 0.5 and the level 15 + 40 * 0.5 = 35. Past 120 the fade
    // exceeds 1, and the second max keeps the level from dropping below 15.
    const float fade = std::max(0.0f, d - kAmbientFadeFrom) / kAmbientFadeLength;
    return kAmbientFar + (kAmbientNear - kAmbientFar) * std::max(0.0f, 1.0f - fade);
}

void LightWrestler(const WrestlerSlot& s, GraphicsDevice& graphics, LightSet& lightSet) {
    // The level lies between 15 and 55, so it fits a byte; the fraction is cut off.
    const auto level = static_cast<uint8_t>(AmbientLevel(s.bodyPoint));
    lightSet.ambientRed = lightSet.ambientGreen = lightSet.ambientBlue = level;
    lightSet.ApplyAmbient();
    for (uint32_t i = 0; i < kLights.size(); ++i) {
        const WrestlerLight& source = kLights[i];
        // Points from the light to the body, so it differs for each wrestler. For a body at the
        // origin the key light's direction is (150, -250, 200) over its length of about 354, or
        // roughly (0.42, -0.71, 0.57).
        const Vec3 direction = Normalize(s.bodyPoint - source.position);
        Light light;
        // A directional light falls evenly over the whole wrestler, with no loss over distance.
        light.type = LightType::Directional;
        light.diffuse = source.colour;
        light.specular = source.colour;
        light.position = {source.position.x, source.position.y, source.position.z};
        light.direction = {direction.x, direction.y, direction.z};
        graphics.SetLight(i, light);
    }
}

}  // namespace

void WrestlerSlots::DrawAll() {
    RenderDevice* device = Shell().app.Device();
    // Nothing has been saved or changed yet, so leaving here needs no restore.
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    LightSet& lightSet = Engine().lights;
    SavedWrestlerStates saved;
    saved.Save(*device, lightSet);
    SetWrestlerStates(*device, graphics);
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot& s = slots[i];
        // Wrestlers still waiting to run in are not shown; StartRunIn clears that mark when they
        // enter.
        if (!s.InUse() || s.waitingOutside) continue;
        // Must come right before the draw, as the next wrestler's lighting overwrites this one's.
        LightWrestler(s, graphics, lightSet);
        DrawWrestler(i);
    }
    // There is no way out between the save and this line, so skipped slots do not prevent the
    // restore; keep it so when adding a return.
    saved.Restore(*device, graphics, lightSet);
}

}  // namespace bex
