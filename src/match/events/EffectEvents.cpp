/*
 * Carries out the effect codes of motion events for one live wrestler. RunEffectEvent sorts the
 * code into a range and uses its offset there to index a table, then passes the result to the
 * crowd flashes, the camera, the sweat emitter or the effect list. Codes outside these ranges do
 * nothing.
 */
#include <cstddef>

#include "engine/geometry/CollisionSpheres.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint8_t kFirstFlashBurst = 16;
constexpr uint8_t kLastFlashBurst = 24;
constexpr int kFlashIntervals[] = {1000, 600, 400};
constexpr int kFlashBurstTicks = 60;

constexpr uint8_t kFirstShake = 48;
constexpr uint8_t kLastShake = 50;
struct Shake {
    float time;
    float amplitude;
};
// One entry for each code from kFirstShake to kLastShake; widening the range without adding
// entries would index past the end.
constexpr Shake kShakes[] = {{20, 1.4f}, {15, 1.0f}, {10, 0.6f}};

constexpr uint8_t kFirstSweat = 80;
constexpr uint8_t kLastSweat = 88;
constexpr int kSweatSpheres[] = {2, 3, 6, 7, 0, 1, 4, 5, 14};

constexpr uint8_t kSpray = 240;
constexpr uint8_t kPadsOff = 241;

void StartFlashBurst(uint8_t effect) {
    CrowdFlashes* flashes = Match().cameraFlashes;
    if (!flashes) return;
    // The nine codes form three groups of three: the group picks the interval, the place within it
    // the length. Code 20 gives n = 4, so interval 600 for 120 ticks.
    const int n = effect - kFirstFlashBurst;
    flashes->StartBurst(kFlashIntervals[n / 3], kFlashBurstTicks * (n % 3 + 1));
}

// The pads come off and stay off: the effect list flies them away, and they are not drawn again.
void TakePadsOff(WrestlerSlot& s) {
    // With the pads already gone, a repeated event spawns no second effect.
    if (!s.nearPad && !s.middlePad && !s.farPad) return;
    WrestlerEffects* effects = Match().effectList;
    // Strength 0 is the model effect's default.
    s.padEffect =
        effects ? effects->Spawn(s, WrestlerEffects::kModelParticles, 0) : WrestlerEffects::kNone;
    // The pads go even when there is no effect list to show them flying.
    s.nearPad = s.middlePad = s.farPad = nullptr;
}

}  // namespace

void WrestlerSlots::RunEffectEvent(int slot, uint8_t effect) {
    WrestlerSlot* live = Live(slot);
    if (!live) return;
    WrestlerSlot& s = *live;
    if (effect >= kFirstFlashBurst && effect <= kLastFlashBurst) {
        StartFlashBurst(effect);
    } else if (effect >= kFirstShake && effect <= kLastShake) {
        const Shake& shake = kShakes[effect - kFirstShake];
        Match().stage.camera->ShakeAtLeast(shake.time, shake.amplitude);
    } else if (effect >= kFirstSweat && effect <= kLastSweat) {
        // Code 88 is offset 8 and so takes sphere 14, the highest index in the table.
        const size_t sphere = kSweatSpheres[effect - kFirstSweat];
        // A sphere list shorter than the body order has no sweat point there.
        if (!s.spheres || sphere >= s.spheres->spheres.size()) return;
        const CollisionSphere& at = s.spheres->spheres[sphere];
        EmitSweat({at.worldX, at.worldY, at.worldZ});
    } else if (effect == kSpray) {
        if (WrestlerEffects* effects = Match().effectList)
            effects->SpawnDefault(s, WrestlerEffects::kSpray);
    } else if (effect == kPadsOff) {
        TakePadsOff(s);
    }
}

}  // namespace bex
