/*
 * Drives the ring's ropes from a motion file. Load finds a track for each of the twelve rope
 * points by bone name and keeps its index, so Tick needs no name search. Each Tick samples those
 * tracks, takes the offset from the rest position, turns it for its side and passes it to the ring
 * as an override. Without a loaded motion, Tick does nothing.
 */
#include <array>

#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/BoneRegistry.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionFile.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr std::array<const char*, RopeMotion::kPoints> kTrackNames = {
    "SA1_R_eff", "SA2_R_eff", "SA3_R_eff", "SB1_R_eff", "SB2_R_eff", "SB3_R_eff",
    "SC1_R_eff", "SC2_R_eff", "SC3_R_eff", "SD1_R_eff", "SD2_R_eff", "SD3_R_eff"};

constexpr std::array<Vec3, RopeMotion::kPoints> kRestPositions = {{
    {0.0f, 24.3f, 31.0f},
    {0.0f, 20.2f, 31.0f},
    {0.0f, 16.1f, 31.0f},
    {31.0f, 24.3f, 0.0f},
    {31.0f, 20.2f, 0.0f},
    {31.0f, 16.1f, 0.0f},
    {0.0f, 24.3f, -31.0f},
    {0.0f, 20.2f, -31.0f},
    {0.0f, 16.1f, -31.0f},
    {-31.0f, 24.3f, 0.0f},
    {-31.0f, 20.2f, 0.0f},
    {-31.0f, 16.1f, 0.0f},
}};

// Tracks and ring points are numbered one side apart: track 0 drives point 3, and track 9 drives
// point 0.
constexpr std::array<int, RopeMotion::kPoints> kRingPoints = {3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2};

// Stored key units back to the ring's space: the motion's x and z axes point the other way.
constexpr float kUnitsX = -0.013333334f;
constexpr float kUnitsY = 0.013333334f;
constexpr float kUnitsZ = -0.013333334f;

// Each side of the ring turns its offset into the ring's frame.
Vec3 TurnBySide(int k, const Vec3& d) {
    // Three consecutive tracks make a side, and the height is never changed. For the offset (1, 2,
    // 3), track 0 gives (-3, 2, 1) and track 4 gives (-1, 2, -3).
    switch (k / 3) {
        case 0:
            return {-d.z, d.y, d.x};
        case 1:
            return {-d.x, d.y, -d.z};
        case 2:
            return {d.z, d.y, -d.x};
        default:
            return d;
    }
}

float SampleChannel(const MotionTrack& track, int channel, float t) {
    // The hint starts at 0 on each call, so no search position is carried from one tick to the
    // next.
    uint16_t hint = 0;
    // The rope's bones are never posed: their has-keys bytes stay untouched.
    uint8_t hasKeys = 0;
    const auto c = static_cast<size_t>(channel);
    return SampleMotionKeys(t, hint, track.keyCounts[c], track.keys[c].data(), hasKeys);
}

}  // namespace

bool RopeMotion::Load(const std::string& path) {
    time = 0.0f;
    motion = LoadFMO(path.c_str());
    if (!motion) {
        DebugLine("RopeMotion: %s does not load", path.c_str());
        return false;
    }
    for (int k = 0; k < kPoints; ++k) {
        const std::string_view name = kTrackNames[static_cast<size_t>(k)];
        bool found = false;
        for (size_t i = 0; i < motion->tracks.size() && !found; ++i) {
            const BoneEntry* bone = motion->tracks[i].bone;
            if (!bone || bone->name != name) continue;
            trackIndexes[static_cast<size_t>(k)] = static_cast<uint16_t>(i);
            found = true;
        }
        if (!found) {
            DebugLine("RopeMotion: %s has no track %s", path.c_str(), kTrackNames[k]);
            // One missing track refuses the whole motion, since Tick reads a track for each point
            // without checking.
            Release();
            return false;
        }
    }
    return true;
}

void RopeMotion::Tick(bool advance) {
    if (!motion) return;
    // Without advance the time stands still, but the overrides are still sampled and written
    // again.
    if (advance) {
        time += Shell().frame.delta;
        // The loop restarts at exactly 0 and drops the overshoot: with length 60, 59.5 plus 1
        // gives 0, not 0.5.
        if (time >= static_cast<float>(motion->length)) time = 0.0f;
    }
    Ring& ring = Arena().ring;
    for (int k = 0; k < kPoints; ++k) {
        const auto index = static_cast<size_t>(k);
        const MotionTrack& track = motion->tracks[trackIndexes[index]];
        // Channels 3 to 5 hold the position. A stored z of 2325 becomes about -31, the rest z of
        // track 6, and so gives no offset there.
        const Vec3 point = {SampleChannel(track, 3, time) * kUnitsX,
                            SampleChannel(track, 4, time) * kUnitsY,
                            SampleChannel(track, 5, time) * kUnitsZ};
        ring.SetRopeOverride(kRingPoints[index], TurnBySide(k, point - kRestPositions[index]));
    }
}

void RopeMotion::Release() {
    Engine().models.ReleaseFMO(motion);
    // Clearing the pointer is what makes later Ticks return at once.
    motion = nullptr;
    time = 0.0f;
    trackIndexes = {};
}

}  // namespace bex
