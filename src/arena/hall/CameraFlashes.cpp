/*
 * Decides how often the crowd's flashes start and keeps the ring of live ones. Frame turns the
 * current interval into a threshold, ShouldFlash compares a random draw with it, and Add fills the
 * next slot, which later frames fade out. Density scales a single frame and then returns to 1, so
 * it must be set again before each Frame that needs it.
 */
#include "arena/hall/CameraFlashes.h"

#include <cmath>

#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr float kEpsilon = 1.1920929e-7f;
}  // namespace

void CameraFlashes::Reset() {
    enabled = 0;
    baseInterval = burstInterval = burstTicks = threshold = 0;
    density = 1.0f;
    slots = {};
    nextSlot = 0;
}

int CameraFlashes::IntervalOf(int preset) {
    return preset >= 0 && preset < kPresets ? kIntervals[preset] : 0;
}

void CameraFlashes::SetPreset(int preset) {
    baseInterval = IntervalOf(preset);
}

void CameraFlashes::SetBurst(int preset) {
    // An index outside the table (a wrapped scene value) means no burst.
    const bool known = preset >= 0 && preset < kPresets;
    StartBurst(IntervalOf(preset), known ? kBurstTicks[preset] : 0);
}

void CameraFlashes::StartBurst(int interval, int ticks) {
    burstInterval = interval;
    burstTicks = ticks;
}

bool CameraFlashes::ShouldFlash() {
    return enabled && threshold >= Shell().random.Next();
}

void CameraFlashes::Add(float x, float y, float z) {
    ShellObjects& shell = Shell();
    const int index = nextSlot;
    // The ring moves on even when the option suppresses the flash; the 41st call reuses the first
    // slot.
    nextSlot = (nextSlot + 1) % kSlots;
    if (shell.app.flags.gameOptions & GameOption::kCameraFlashesOff) return;
    HallFog& fog = Arena().hallFog;
    if (fog.hold == 0 && (shell.random.Next() & 7) == 0) fog.hold = shell.random.Next() % 3 + 1;
    Slot& slot = slots[index];
    slot.position = Vec3{x, y, z};
    slot.live = 1;
    // The glow stays hidden until the occlusion test has passed it.
    slot.visible = 0;
    slot.level = 1.0f;
    const float length = std::sqrt(x * x + y * y + z * z);
    // A flash at the origin has no way to face it.
    slot.direction =
        length >= kEpsilon ? Vec3{-x / length, -y / length, -z / length} : Vec3{0.0f, 0.0f, -1.0f};
}

void CameraFlashes::Frame() {
    int interval = baseInterval;
    if (burstTicks > 0) {
        interval = burstInterval;
        --burstTicks;
    }
    if (interval <= 0) {
        enabled = 0;
        threshold = 0;
    } else {
        enabled = 1;
        // Interval 300 gives 32767 / 300 = 109 and 4000 gives 8, so shorter intervals flash more
        // often.
        threshold = static_cast<int>(static_cast<float>(32767 / interval) * density);
    }
    density = 1.0f;
    const float fade = Shell().frame.delta * kFade;
    for (Slot& slot : slots) {
        if (!slot.live) continue;
        slot.level -= fade;
        // At a delta of 1 a flash loses 0.08 a frame and dies on the 13th.
        if (slot.level < 0.0f) slot.live = slot.visible = 0;
    }
}

}  // namespace bex
