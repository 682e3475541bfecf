#include "match/camera/MatchCamera.h"

#include <algorithm>

#include "match/MatchObjects.h"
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

// Slot bytes come from other parts' records; one outside the six slots names nobody.
const WrestlerSlot* Watched(int slot) {
    if (slot < 0 || slot >= WrestlerSlots::kSlots) return nullptr;
    const WrestlerSlot& s = Match().wrestlers.slots[static_cast<size_t>(slot)];
    return s.InUse() ? &s : nullptr;
}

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

void MatchCamera::ShakeAtLeast(float time, float amplitude) {
    shakeTime = std::max(shakeTime, time);
    shakeAmplitude = std::max(shakeAmplitude, amplitude);
}

void MatchCamera::SetPresetView(int slotA, int slotB) {
    record.type = CameraMode::kFixedZoom;
    record.catchUpSteps = 0;
    record.slotA = static_cast<uint8_t>(slotA);
    record.slotB = static_cast<uint8_t>(slotB);
    const PresetView& preset = kPresets[static_cast<size_t>(Shell().random.Next() % kPresetViews)];
    record.eye = preset.eye;
    record.angle = preset.smallestFov;
    const WrestlerSlot* a = Watched(slotA);
    const WrestlerSlot* b = Watched(slotB);
    if (a && b) record.target = (a->bodyPoint + a->headPoint + b->bodyPoint + b->headPoint) * 0.25f;
}

// The mode steps, the shake's decay and the view are still to come.
void MatchCamera::Update() {
    if (record.catchUpSteps > 0) --record.catchUpSteps;
}

void MatchCamera::ApplyView() {}

void MatchCamera::Step() {}

}  // namespace bex
