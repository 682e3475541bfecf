/*
 * Advances the crowd by one step per call of Frame. Facing the wrestlers and animating the figures
 * fall on different calls of a three-call cycle, while zone colours, the preset countdown and zone
 * movement are handled on every call. Blocks and groups move only while the last cull left them in
 * view.
 */
#include "arena/crowd/Audience.h"
#include "match/MatchObjects.h"

namespace bex {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kWatchRange = 200.0f;
constexpr float kNobodyWatched = 1.0e9f;

enum Phase : int16_t { kRestart = 0, kFace = 1, kAnimate = 2, kCycleLength = 3 };

void Animate(Audience& audience) {
    const bool running = audience.presetCountdown > 0;
    const bool lively = running || audience.excited;
    // The pair swaps when the crowd is lively: preset 0 gives 2000 and 10 at rest, but 10 and 2000
    // once excited is set.
    const int a = lively ? audience.p1 : audience.p2;
    const int b = lively ? audience.p2 : audience.p1;
    for (CrowdBlock& block : audience.blocks) {
        if (block.inView) block.Step(a, b);
    }
    for (CrowdGroup& group : audience.groups) {
        if (group.inView) group.Step(a, b);
    }
    audience.banks.Step(a, b);
    audience.cards.Animate(running ? 1 : 0);
}

}  // namespace

void Audience::Frame() {
    ++frames;
    // The wrestlers raise their flag with every crowd heat update; here it is never lowered.
    if (Match().wrestlers.audienceExcited) excited = 1;

    for (CrowdLightZone& zone : zones) {
        zone.zone.lightFactor = zone.level;
        zone.zone.UpdateColour(colour.r, colour.g, colour.b);
    }

    // From 1 the phase falls to 0; the next call lifts 0 to 3 and lowers it to 2, which animates
    // and returns to 1.
    if (phase == kFace) {
        FaceWrestlers();
    } else if (phase == kAnimate) {
        Animate(*this);
    } else if (phase <= kRestart || phase > kCycleLength) {
        phase = kCycleLength;
    }
    --phase;

    // Preset 0 has zero ticks, so loading it does not start another countdown.
    if (presetCountdown > 0 && --presetCountdown == 0) SetCrowdPreset(0);

    if (lighting) MoveZones();
}

void Audience::FaceWrestlers() {
    const auto& slots = Match().wrestlers.slots;
    for (CrowdBlock& block : blocks) {
        const Vec3& centre = block.points[4];
        const WrestlerSlot* nearest = nullptr;
        float nearestDistance = kNobodyWatched;
        for (const WrestlerSlot& slot : slots) {
            float distance = 0.0f;
            if (!slot.loaded || !IsNearXZBox(centre, slot.position, kWatchRange, distance))
                continue;
            // At equal distances the earlier slot wins.
            if (distance < nearestDistance) {
                nearest = &slot;
                nearestDistance = distance;
            }
        }
        if (!nearest) {
            block.facing = block.defaultFacing;
            block.watching = false;
            block.watchedDistance = kNobodyWatched;
            continue;
        }
        const float heading =
            HeadingXZ(centre.x, centre.z, nearest->position.x, nearest->position.z);
        // Turns radians into degrees and reverses the direction: a heading of a quarter turn, 90
        // degrees, becomes a facing of 270.
        block.facing = 360.0f - heading * kDegreesPerRadian;
        block.watched = nearest->position;
        block.watching = true;
        block.watchedDistance = nearestDistance;
    }
}

}  // namespace bex
