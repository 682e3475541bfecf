/*
 * Keeps the hall's fog and writes it to the device. SetMode chooses the fog, Frame counts down the
 * white hold and moves the blend along, and Apply sends the current colour, start and end. While
 * hold is above 0 it overrides the mode, whose blend keeps running underneath.
 */
#include "arena/hall/HallFog.h"

#include <algorithm>

#include "common/OptionFlags.h"
#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr HallColour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kHoldStart = -500.0f;
constexpr float kHoldEnd = 1000.0f;
// The scene fog's distances, where the blend back starts.
constexpr float kSceneStart = -500.0f;
constexpr float kSceneEnd = 2500.0f;

}  // namespace

void HallFog::SetMode(int newMode) {
    // Resets the colour for every mode, so a scene's own colour has to be assigned after this
    // call. Mode 2 leaves start and end alone, and the blend runs towards them.
    colour = kDefaultColour;
    mode = newMode;
    hold = 0;
    progress = 0.0f;
    if (newMode == 0) {
        start = 10.0f;
        end = 800.0f;
    } else if (newMode == 1) {
        start = kSceneStart;
        end = kSceneEnd;
    }
}

HallColour HallFog::CurrentColour() const {
    if (hold > 0) return kWhite;
    if (mode != 2) return colour;
    const HallColour& to = kDefaultColour;
    const float t = progress;
    return {colour.r + t * (to.r - colour.r), colour.g + t * (to.g - colour.g),
            colour.b + t * (to.b - colour.b), colour.a + t * (to.a - colour.a)};
}

float HallFog::CurrentStart() const {
    if (hold > 0) return kHoldStart;
    // With start 10 and progress 0.5 this gives 0.5 * 510 - 500 = -245.
    return mode == 2 ? progress * (start - kSceneStart) + kSceneStart : start;
}

float HallFog::CurrentEnd() const {
    if (hold > 0) return kHoldEnd;
    return mode == 2 ? progress * (end - kSceneEnd) + kSceneEnd : end;
}

void HallFog::Apply() {
    if (hold <= 0 && (mode < 0 || mode > 2)) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetFogState(RenderState::FogEnable, 1);
    graphics.SetFogState(RenderState::FogTableMode, static_cast<uint32_t>(FogMode::Linear));
    constexpr uint32_t kFogCaps = DeviceCaps::kVertexFog | DeviceCaps::kTableFog;
    if (!graphics.fog || !(Shell().app.flags.deviceCapsFlags & kFogCaps)) {
        // The policy has already switched it off; each of the three steps does so again.
        for (int step = 0; step < 3; ++step)
            device->SetRenderState(RenderState::FogEnable, 0);
        return;
    }
    device->SetRenderState(RenderState::FogColor, PackHallColour(CurrentColour()));
    // Render states take a 32-bit integer, so the float's bits are passed unchanged.
    device->SetRenderState(RenderState::FogStart, FloatBits(CurrentStart()));
    device->SetRenderState(RenderState::FogEnd, FloatBits(CurrentEnd()));
}

void HallFog::Frame() {
    if (hold > 0) --hold;
    if (mode != 2) return;
    // Steps of 0.01 make the blend last about 100 frames.
    progress += kBlendStep;
    if (progress > 1.0f) {
        // Not SetMode: the distances the blend ended on stay.
        progress = 0.0f;
        mode = 0;
    }
}

}  // namespace bex
