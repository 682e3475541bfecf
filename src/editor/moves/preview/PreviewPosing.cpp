// Posing the preview wrestler along its chain of motions, and its partner beside it.
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kBlendTime = 10.0f;
constexpr int32_t kNoAction = 255;
constexpr int kTopRopeDives = 16;
// A dive from the post falls this far in frame f of its second step: f squared times the fall,
// down to the mat, moving forward while it falls.
constexpr float kFall = 0.013611111f;
constexpr float kPosePostHeight = 12.3f;
constexpr float kForwardPerFrame = 0.6f;
// A partner held in step stops this many frames before the end of its motion.
constexpr float kPartnerHold = 5.0f;

float Frames(const MotionEntry* motion) {
    return motion ? static_cast<float>(motion->length) : 0.0f;
}

void PosePlace(WrestlerSlot& s, const Vec3& at, float facingDegrees) {
    s.position = at;
    s.facing = facingDegrees * kRadiansPerDegree;
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);
    s.status->action = kNoAction;
    s.status->lastAction = kNoAction;
}

// The pose of a posed slot made world, scaled, with its spheres and limb points.
void Build(WrestlerSlot& s) {
    Match().bodyScaler.Apply(s.bodyScales);
    ModelManager& models = Engine().models;
    models.spheres = s.spheres;
    models.pose = &s.status->pose;
    models.limbPoints = {&s.position, &s.bodyPoint, &s.leftFootPoint, &s.rightFootPoint,
                         &s.handPoint};
    models.BuildPoseWorld();
    models.TransformSpheres();
    models.StoreLimbPoints();
}

bool Loaded(const WrestlerSlot& s) {
    return s.InUse() && s.status;
}

}  // namespace

void MovePreview::PoseWrestler() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    WrestlerSlot& s = wrestlers.slots[PreviewWrestler::kPreviewSlot];
    if (!Loaded(s)) return;
    State& m = state;
    const auto& chain = m.wrestlerMotions;
    m.motionClock += Shell().frame.delta;
    const float c = m.motionClock;
    const float a = Frames(chain[0]);
    const float b = Frames(chain[1]);
    PoseBlock& pose = s.status->pose;
    if (c < a) {
        pose.motion = chain[0];
        pose.motionTime = c;
    } else if (chain[1] && c < a + b) {
        const float f = c - a;
        pose.motion = chain[1];
        pose.motionTime = f;
        if (editor.Moves().CurrentMoveGroup() == kTopRopeDives) {
            const float y = -kFall * f * f;
            if (y > -kPosePostHeight) {
                m.rootOffset.y = y;
                m.rootOffset.z += kForwardPerFrame;
            } else {
                m.rootOffset.y = -kPosePostHeight;
            }
        }
    } else if (chain[1] && chain[2] && c < a + b + Frames(chain[2])) {
        pose.motion = chain[2];
        pose.motionTime = c - a - b;
    }
    const Placement& at = m.placements[kWrestlerPlacement];
    PosePlace(s, {at.x + m.rootOffset.x, at.y + m.rootOffset.y, at.z + m.rootOffset.z}, at.facing);
    wrestlers.UpdateBlend(PreviewWrestler::kPreviewSlot, kBlendTime);
    wrestlers.PoseWrestler(PreviewWrestler::kPreviewSlot);
    editor.Preview().ApplyScales(s.bodyScales);
    Build(s);
}

void MovePreview::PosePartner() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    WrestlerSlot& s = wrestlers.slots[PreviewWrestler::kPartnerSlot];
    if (!Loaded(s)) return;
    MotionEntry* motion = state.partnerMotions[0];
    PoseBlock& pose = s.status->pose;
    pose.motion = motion;
    if (editor.requests[WrestlerEditor::kPairedMotion]) {
        const float c = state.motionClock;
        const float p = Frames(motion);
        pose.motionTime = c < p ? c : std::max(p - kPartnerHold, 0.0f);
    } else {
        pose.motionTime += Shell().frame.delta;
    }
    const Placement& at = state.placements[kPartnerPlacement];
    PosePlace(s, {at.x, at.y, at.z}, at.facing);
    wrestlers.UpdateBlend(PreviewWrestler::kPartnerSlot, kBlendTime);
    wrestlers.PoseWrestler(PreviewWrestler::kPartnerSlot);
    Build(s);
}

// After the wrestler is drawn: when the next frame's clock reaches the end of a step (the clock
// at a step's end already plays the step after it), the next step starts where this one took
// the body, cross-faded; after the last step, or at a missing one, the chain starts over.
void MovePreview::ChainMotions() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    WrestlerSlot& s = wrestlers.slots[PreviewWrestler::kPreviewSlot];
    if (!Loaded(s)) return;
    State& m = state;
    const auto& chain = m.wrestlerMotions;
    const float d = Shell().frame.delta;
    const float c = m.motionClock;
    const float a = Frames(chain[0]);
    const float b = Frames(chain[1]);
    auto restart = [&m] {
        m.motionClock = 0.0f;
        m.rootOffset = {};
    };
    auto next = [&](bool exists, bool add) {
        if (!exists) {
            restart();
            return;
        }
        const float x = s.bodyPoint.x - s.position.x;
        const float z = s.bodyPoint.z - s.position.z;
        m.rootOffset.x = add ? m.rootOffset.x + x : x;
        m.rootOffset.z = add ? m.rootOffset.z + z : z;
        m.rootOffset.y = 0.0f;
        if (s.status->pose.blendPose) wrestlers.ResetForNewAction(PreviewWrestler::kPreviewSlot);
    };
    if (c < a) {
        if (a <= c + d) next(chain[1] != nullptr, false);
    } else if (chain[1] && c < a + b) {
        if (a + b <= c + d) next(chain[2] != nullptr, true);
    } else if (!chain[1] || !chain[2] || a + b + Frames(chain[2]) <= c + d) {
        restart();
    }
}

}  // namespace bex
