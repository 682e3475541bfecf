/*
 * Animates light strips laid side by side on the entrance ramp. Init builds six vertices per strip
 * and loads the texture; SetMode chooses starting levels, direction and sometimes colours; Frame
 * packs colour times level into the vertices and then moves each level by its speed, turning at 0
 * and 1; Draw adds the vertices to the picture straight from memory. SetMode, SetDirection and
 * SetSpeed all write the same signed speeds, so their order matters.
 */
#include "arena/hall/StageLoops.h"

#include <algorithm>

#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr const char* kTextureName = "Ruvex\\HALL\\STG_SLOOP_L";
constexpr float kLeft = -25.0f;
constexpr float kLoopWidth = 5.5555553f;
constexpr float kTopY = 20.0f;
constexpr float kTopZ = 260.0f;
constexpr float kBottomY = 1.975f;
constexpr float kBottomZ = 114.72f;
constexpr float kStageLoopsLift = 0.07f;
constexpr float kBottomV = 11.0f;
constexpr uint32_t kStageLoopsVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;

// Direction is the sign given to the speeds: 0 holds the strips still and -1 starts them dimming.
struct ModeRow {
    int direction;
    std::array<float, StageLoops::kLoops> levels;
};

constexpr std::array<ModeRow, 8> kModes{{
    {0, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {-1, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {-1, {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f}},
    {-1, {0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
    {-1, {1, 0.8f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f, 0.8f, 1}},
    {-1, {0.2f, 0.4f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.4f, 0.2f}},
    {-1, {1, 0, 1, 0, 1, 0, 1, 0, 1}},
    {-1, {1, 1, 1, 0, 0, 0, 1, 1, 1}},
}};
constexpr int kRandomColours = 8;
constexpr int kOneColour = 9;
constexpr int kDark = 10;

uint32_t Channel(float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

// Alpha is fixed because Draw blends One with One; a strip dims by its colour nearing black, which
// adds nothing.
uint32_t OpaqueColour(const HallColour& colour, float factor) {
    return 0xFF000000u | Channel(colour.r * factor) << 16 | Channel(colour.g * factor) << 8 |
           Channel(colour.b * factor);
}

}  // namespace

bool StageLoops::Init() {
    for (int i = 0; i < kLoops; ++i) {
        const float left = kLeft + kLoopWidth * static_cast<float>(i);
        const float right = kLeft + kLoopWidth * static_cast<float>(i + 1);
        float uLeft = 0.0f, uRight = 0.5f;
        if (i % 2 == 1) {
            // Even strips show the left half of the picture and odd ones the right half, mirrored
            // for strips 5 and 7.
            uLeft = i <= 4 ? 0.5f : 1.0f;
            uRight = i <= 4 ? 1.0f : 0.5f;
        }
        const ColouredVertex topLeft{left, kTopY + kStageLoopsLift, kTopZ, 0xFFFFFFFFu, uLeft,
                                     0.0f};
        const ColouredVertex topRight{right, kTopY + kStageLoopsLift, kTopZ, 0xFFFFFFFFu, uRight,
                                      0.0f};
        const ColouredVertex bottomRight{
            right, kBottomY + kStageLoopsLift, kBottomZ, 0xFFFFFFFFu, uRight, kBottomV};
        const ColouredVertex bottomLeft{
            left, kBottomY + kStageLoopsLift, kBottomZ, 0xFFFFFFFFu, uLeft, kBottomV};
        ColouredVertex* quad = &vertices[static_cast<size_t>(i) * 6];
        quad[0] = topLeft;
        quad[1] = topRight;
        quad[2] = bottomRight;
        quad[3] = topLeft;
        quad[4] = bottomRight;
        quad[5] = bottomLeft;
    }
    texture = Engine().textures.LoadTexture(kTextureName, 0);
    if (!texture) {
        LoadFailed("StageLoops::Init: Load Failed  %s", kTextureName);
        return false;
    }
    SetSpeed(0);
    SetMode(0);
    colours.fill(kHallColourPresets[0]);
    return true;
}

void StageLoops::SetMode(int newMode) {
    // Rows exist for 0 to 7; 8 to 10 are computed and anything else is no mode.
    if (newMode < 0 || newMode > kDark) return;
    mode = static_cast<uint16_t>(newMode);
    // Refills the speeds first, because SetDirection only changes signs and modes 0 and 10 leave
    // the speeds at 0. Without this a switch from mode 0 to mode 1 would stand still.
    SetSpeed(speedStep);
    if (newMode == kRandomColours) {
        for (int i = 0; i < kLoops; ++i) {
            PickRandomColourPreset(colours[static_cast<size_t>(i)]);
            // Gives a starting level in steps of 0.1: a draw of 27 leaves 7 and becomes 0.8.
            levels[static_cast<size_t>(i)] =
                static_cast<float>(Shell().random.Next() % 10 + 1) * 0.1f;
        }
        SetDirection(1);
    } else if (newMode == kOneColour) {
        HallColour picked;
        PickRandomColourPreset(picked);
        colours.fill(picked);
        // The strips start together at 0 with equal speeds, so they turn in the same Frame and
        // take the same new colour.
        levels.fill(0.0f);
        SetDirection(1);
    } else if (newMode == kDark) {
        colours.fill(HallColour{});
        levels.fill(0.0f);
        speeds.fill(0.0f);
    } else {
        const ModeRow& row = kModes[static_cast<size_t>(newMode)];
        levels = row.levels;
        SetDirection(row.direction);
    }
}

void StageLoops::SetDirection(int direction) {
    for (float& speed : speeds) {
        const float size = speed < 0.0f ? -speed : speed;
        speed = direction > 0 ? size : direction < 0 ? -size : 0.0f;
    }
}

void StageLoops::SetSpeed(int step) {
    if (step < 0 || step >= static_cast<int>(kLightSpeedSteps.size())) return;
    speedStep = static_cast<uint16_t>(step);
    const float size = kLightSpeedSteps[static_cast<size_t>(step)];
    // The sign comes from the first strip alone, and 0 counts as positive; strips that were moving
    // opposite ways leave here moving the same way.
    speeds.fill(speeds[0] < 0.0f ? -size : size);
}

void StageLoops::SetColour(int loop, const HallColour& colour) {
    if (loop < 0 || loop >= kLoops) return;
    colours[static_cast<size_t>(loop)] = colour;
}

void StageLoops::Frame() {
    const float sceneLevel = Arena().hall.sceneLightLevel;
    // At a scene level other than 1 the strips are only repainted with their levels scaled; levels
    // and speeds stand still and later resume from the same point.
    if (sceneLevel != 1.0f) {
        for (size_t i = 0; i < kLoops; ++i) {
            const uint32_t packed = OpaqueColour(colours[i], levels[i] * sceneLevel);
            for (size_t k = 0; k < 6; ++k)
                vertices[i * 6 + k].colour = packed;
        }
        return;
    }
    HallColour picked;
    PickRandomColourPreset(picked);
    for (size_t i = 0; i < kLoops; ++i) {
        const uint32_t packed = OpaqueColour(colours[i], levels[i]);
        for (size_t k = 0; k < 6; ++k)
            vertices[i * 6 + k].colour = packed;
        // Painting came first, so the moved level shows on the next Frame.
        levels[i] += speeds[i];
        // Past the bottom the level is reflected: 0.05 with speed -0.1 becomes 0.05 again with
        // speed 0.1. Colours change here, where the strip is near its darkest.
        if (levels[i] < 0.0f) {
            speeds[i] = -speeds[i];
            levels[i] = -levels[i];
            if (mode == kRandomColours) {
                colours[i] = picked;
                // Mode 8 picks afresh for the next strip that turns, while mode 9 shares one pick
                // across the whole Frame.
                PickRandomColourPreset(picked);
            } else if (mode == kOneColour) {
                colours[i] = picked;
            }
        } else if (levels[i] > 1.0f) {
            speeds[i] = -speeds[i];
            levels[i] = 1.0f;
        }
    }
}

void StageLoops::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, static_cast<uint32_t>(BlendFactor::One));
    device->SetRenderState(RenderState::DestBlend, static_cast<uint32_t>(BlendFactor::One));
    device->SetRenderState(RenderState::ZBias, 2);
    device->SetTexture(0, texture ? texture->texture : nullptr);
    device->SetVertexFormat(kStageLoopsVertexFormat);
    // The world matrix and texture stage states are not set here, so the strips take those already
    // on the device.
    device->DrawPrimitiveUP(PrimitiveType::TriangleList, kLoops * 2, vertices.data(),
                            sizeof(ColouredVertex));
    device->SetRenderState(RenderState::ZBias, 0);
    device->SetRenderState(RenderState::Lighting, 0);
}

void StageLoops::Release() {
    if (texture) Engine().textures.ReleaseTexture(texture);
    texture = nullptr;
}

}  // namespace bex
