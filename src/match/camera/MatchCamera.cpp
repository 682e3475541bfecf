/*
 * Owns the camera's state between ticks and hands it to the graphics device. Update advances the
 * record through the mode step and wears down the shake; ApplyView then copies the record out and
 * builds the view. The shake is added only to the device's copy, so it never feeds back into the
 * easing.
 */
#include "match/camera/MatchCamera.h"

#include <algorithm>

#include "engine/EngineObjects.h"
#include "match/camera/WatchedSlot.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

struct PresetView {
    Vec3 eye;
    float smallestFov;
};

constexpr PresetView kPresets[MatchCamera::kPresetViews] = {
    {{-5, 17, -90}, 1},   {{5, 17, -90}, 1},    {{-20, 13, -35}, 1},  {{20, 13, -35}, 1},
    {{-35, 13, -15}, 1},  {{35, 13, -15}, 1},   {{-20, 13, 35}, 1},   {{20, 13, 35}, 1},
    {{-35, 13, 15}, 1},   {{35, 13, 15}, 1},    {{-50, 30, 40}, 1},   {{50, 30, 40}, 1},
    {{-60, 140, 300}, 4}, {{60, 140, 300}, 4},  {{0, 22, -240}, 6},   {{-70, 170, 29}, 7},
    {{70, 170, 29}, 7},   {{-35, 160, 30}, 7},  {{35, 160, 30}, 7},   {{-190, 40, 0}, 9},
    {{190, 40, 0}, 9},    {{-135, 22, 20}, 12}, {{135, 22, -20}, 12}, {{0, 40, 280}, 6.4f},
};

}  // namespace

MatchCamera::MatchCamera() {
    record.type = CameraMode::kInterSceneClose;
    record.slotA = 0;
    record.slotB = 1;
    record.direction = 0;
    record.eye = {0, 20, -40};
    record.target = {0, 0, 20};
    spareRecords[0].type = 129;
    spareRecords[1].type = 128;
    for (CameraRecord& spare : spareRecords) {
        spare.eye = {0, 40, 100};
        spare.target = {0, 0, 0};
    }
}

// Taking the larger of each keeps a weak shake from cutting short a stronger one; the time and the
// amplitude may come from different calls.
void MatchCamera::ShakeAtLeast(float time, float amplitude) {
    shakeTime = std::max(shakeTime, time);
    shakeAmplitude = std::max(shakeAmplitude, amplitude);
}

void MatchCamera::SetPresetView(int slotA, int slotB) {
    record.type = CameraMode::kFixedZoom;
    record.catchUpSteps = 0;
    record.slotA = static_cast<uint8_t>(slotA);
    record.slotB = static_cast<uint8_t>(slotB);
    // The fixed-zoom mode leaves the eye where it is, so the preset drawn here holds until
    // something else moves it.
    const PresetView& preset = kPresets[static_cast<size_t>(Shell().random.Next() % kPresetViews)];
    record.eye = preset.eye;
    record.angle = preset.smallestFov;
    const WrestlerSlot* a = WatchedSlot(slotA);
    const WrestlerSlot* b = WatchedSlot(slotB);
    // Set outright so that the shot does not pan in from the old target. If either wrestler is
    // missing, the old target stays.
    if (a && b) record.target = (a->bodyPoint + a->headPoint + b->bodyPoint + b->headPoint) * 0.25f;
}

void MatchCamera::Update() {
    // The mode runs at least once: a count of 3 gives 4 steps this tick, then 3, then 2, then 1
    // from there on.
    for (int i = 0; i <= record.catchUpSteps; ++i)
        Step();
    if (record.catchUpSteps > 0) --record.catchUpSteps;

    if (shakeTime > 1.0f) {
        shakeTime -= Shell().frame.delta;
        shakePhase ^= 1;
        // Once the time is down to 1 the factor is 0 or below (or divides by 0): no shake left.
        shakeAmplitude = shakeTime > 1.0f ? shakeAmplitude * (1.0f - 1.0f / shakeTime) : 0.0f;
    } else {
        shakeTime = 0.0f;
        shakeAmplitude = 0.0f;
    }
}

void MatchCamera::ApplyView() {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.eye = record.eye;
    graphics.target = record.target;
    graphics.up = record.up;
    // The phase flips on each shaking update, so the offset shows on every second one and the
    // picture jumps between shifted and true.
    if (shakeTime >= 1.0f && shakeAmplitude > 0.0f && shakePhase != 0) {
        GameRandom& random = Shell().random;
        const auto sign = [&random] { return (random.Next() & 1) ? 1.0f : -1.0f; };
        const float dx = sign() * 0.25f * shakeAmplitude;
        const float dy = sign() * shakeAmplitude;
        const float dz = sign() * 0.25f * shakeAmplitude;
        const Vec3 offset{dx, dy, dz};
        // Eye and target move by the same offset, which shifts the view without turning it.
        graphics.eye = graphics.eye + offset;
        graphics.target = graphics.target + offset;
    }
    graphics.SetView();
    graphics.UpdateViewProjection();
    record.view = graphics.view;
}

}  // namespace bex
