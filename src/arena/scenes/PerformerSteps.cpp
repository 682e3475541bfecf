/*
 * Moves an entrance performer on by one step: motion and face, place in the arena, bone pose, then
 * the camera's target. AdvanceMotion picks the motion and time that Pose works from. Place must
 * precede Pose, which hands its world matrix to the model manager, and TrackHead, which leans the
 * target toward its probe point. TrackHead also reads the bone matrices, so it belongs after Pose.
 * Without a slot or status, nothing is done beyond running the face clock.
 */
#include <algorithm>
#include <array>

#include "arena/scenes/ScenePerformers.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionEntry.h"
#include "engine/scene/FrameTreeWalks.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kFaceBlendStep = 0.125f;
constexpr uint8_t kNoAction = 255;
// Head points in the spaces of "j_neck", "j_chest" and "n_waist_b".
constexpr std::array<Vec3, 3> kHeadOffsets = {{{0, 17, 0.25f}, {0, 14.5f, -0.15f}, {0, 11.5f, 0}}};
constexpr float kStillDistance = 1.1920929e-7f;
constexpr float kSegmentSpeedPerUnit = 0.01f;
constexpr float kSlowestSegment = 0.02f;
constexpr float kFastestSegment = 0.5f;
// The camera target leans a tenth toward where the performer stands.
constexpr float kTargetLean = 0.1f;

// A face value names a head variant; one past the table has no frame.
const FrameNode* HeadVariant(const WrestlerSlot& s, int32_t index) {
    return index >= 0 && index < WrestlerSlot::kHeadVariants ? s.headFrames[index] : nullptr;
}

Vec3 Least(const Vec3& a, const Vec3& b, const Vec3& c) {
    return {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::min({a.z, b.z, c.z})};
}

Vec3 Greatest(const Vec3& a, const Vec3& b, const Vec3& c) {
    return {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}), std::max({a.z, b.z, c.z})};
}

}  // namespace

void ScenePerformer::AdvanceMotion() {
    const float delta = Shell().frame.delta;
    // The clock counts whole units and drops the fraction of delta. It runs on even when there is
    // nothing to animate.
    faceClock += static_cast<int32_t>(delta);
    if (!slot || !slot->status || chain.empty()) return;
    WrestlerStatus& status = *slot->status;
    PoseBlock& pose = status.pose;

    // With a blendStep of 0.125 the weight goes from 0 to 1 in eight calls.
    if (pose.blending)
        pose.blendWeight = std::min(1.0f, pose.blendWeight + chain[cursor].blendStep);
    pose.motionTime += delta;
    const MotionEntry* playing = chain[cursor].motion;
    const float length = playing ? playing->length : 0.0f;
    if (pose.motionTime >= length) {
        if (cursor + 1 < chain.size()) {
            ++cursor;
            WrestlerSlots& wrestlers = Match().wrestlers;
            wrestlers.ResetForNewAction(*slot);
            wrestlers.ResetRootOffset(*slot);
            pose.rootX = pose.rootY = pose.rootZ = 0.0f;
        } else {
            // The last motion holds its end while the scene goes on.
            pose.motionTime = length - delta;
        }
    }
    // A zero step marks a cut, so blending is switched off before the new motion is posed.
    if (chain[cursor].blendStep == 0.0f) pose.blending = 0;
    pose.motion = chain[cursor].motion;

    int32_t wanted = currentFace;
    const int32_t t = faceClockOffset + faceClock;
    // A negative t means the face tracks haven't begun; the texture and head shape stay as they
    // are until it reaches 0.
    if (!slot->fixedExpression && t >= 0) {
        status.faceTexture = static_cast<uint8_t>(FaceKeyAt(faceTracks[0], t));
        wanted = FaceKeyAt(faceTracks[1], t);
    }
    if (wanted != currentFace) {
        previousFace = currentFace;
        currentFace = wanted;
        // Flipping the weight avoids a jump when a running change is turned back: 0.25 of the way
        // from A to B equals 0.75 of the way from B to A.
        if (faceBlend > 0.0f) faceBlend = 1.0f - faceBlend;
    }
    if (previousFace == currentFace) {
        faceBlend = 0.0f;
        return;
    }
    faceBlend += kFaceBlendStep;
    if (faceBlend >= 1.0f) {
        // Both faces now match, so the blend below writes the final shape once more and later
        // calls return early.
        previousFace = currentFace;
        faceBlend = 0.0f;
    }
    const FrameNode* from = HeadVariant(*slot, previousFace);
    const FrameNode* to = HeadVariant(*slot, currentFace);
    if (hasFaceFrame && from && to) BlendFrameVertices(faceFrame, *from, *to, faceBlend, 1.0f);
}

void ScenePerformer::Place() {
    if (!slot || !slot->status || chain.empty()) return;
    const PoseBlock& pose = slot->status->pose;
    world = Matrix::Identity();
    // Negating x and z is a half turn about the vertical axis.
    world(0, 0) = -1.0f;
    world(2, 2) = -1.0f;
    // The probe point is the position less the motion's root offset, and the ground is sampled
    // there instead of at the position. Motions not marked for ground stay at height 0.
    slot->probePoint.x = slot->position.x - pose.rootX;
    slot->probePoint.z = slot->position.z - pose.rootZ;
    const float height = chain[cursor].ground ? Match().arenaCollision.GroundHeightAt(
                                                    slot->probePoint.x, slot->probePoint.z)
                                              : 0.0f;
    world.SetTranslation({slot->position.x, height, slot->position.z});
    slot->probePoint.y = height;
}

void ScenePerformer::Pose() {
    if (!slot || !slot->status) return;
    WrestlerStatus& status = *slot->status;
    ModelManager& models = Engine().models;
    models.skipAlphaStates = 1;
    status.action = status.lastAction = kNoAction;
    Match().wrestlers.PoseWrestler(*slot, slotNumber);
    // The manager keeps the address of this matrix, so the performer must not move in memory while
    // it is in use.
    models.worldMatrix = &world;
    // The posing left the slot's world matrix as its facing turn at its position.
    Engine().graphics.facing = slot->world;
    Match().bodyScaler.Apply(slot->bodyScales);
    models.BuildPoseWorld();
}

void ScenePerformer::TrackHead() {
    if (!slot || !slot->status) return;
    const Matrix* bones = slot->status->pose.boneMatrices;
    for (size_t i = 0; i < headPoints.size(); ++i) {
        // A missing bone leaves its head point at the last value.
        if (bones && headBones[i])
            headPoints[i] = TransformCoord(kHeadOffsets[i], bones[headBones[i]->index]);
    }

    segmentParameter += segmentSpeed;
    if (segmentParameter > 1.0f) {
        // Subtracting 1 instead of resetting keeps the overshoot: 1.02 carries on at 0.02.
        segmentParameter -= 1.0f;
        segmentA = segmentB;
        // The new segment runs from the old end to the centre of the box the first head point
        // covered meanwhile. The box then shrinks to that centre, ready to gather the next
        // stretch. This smooths small head movements out of the camera target.
        segmentB = (segmentMin + segmentMax) * 0.5f;
        segmentMin = segmentMax = segmentB;
        const float d = Length(segmentB - segmentA);
        // Longer segments are crossed faster, within limits: a distance of 10 gives 0.1 per call,
        // while 1 would give 0.01 and is raised to 0.02. A segment with almost no length takes the
        // fastest speed.
        segmentSpeed = d < kStillDistance
                           ? kFastestSegment
                           : std::clamp(d * kSegmentSpeedPerUnit, kSlowestSegment, kFastestSegment);
    } else {
        const Vec3 least = Least(segmentMin, segmentMax, headPoints[0]);
        segmentMax = Greatest(segmentMin, segmentMax, headPoints[0]);
        segmentMin = least;
    }

    const Vec3 along = Lerp(segmentA, segmentB, segmentParameter);
    cameraTarget = along * (1.0f - kTargetLean) + slot->probePoint * kTargetLean;
}

}  // namespace bex
