/*
 * Puts wrestlers on their starting spots and poses them. PlaceAll picks a spot from the match
 * rules and passes it to PlaceWrestler, which decides from the coordinates whether the wrestler
 * stands on the apron or faces the centre, then sets the action, its base move and the first pose.
 * PoseWrestler plays the current motion through the engine's shared model manager, so the manager
 * has to be pointed at one wrestler before any posing call. SetItemSet exchanges what a wrestler
 * carries and holds.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/BaseMoves.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "match/wrestlers/WrestlerWorld.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr float kRingFloor = 12.0f;
constexpr float kApronLine = 31.0f;
constexpr float kApronEdge = 35.0f;
constexpr int kStandMove = 5;
constexpr int kApronIdleMove = 168;
constexpr int32_t kStandAction = 0;
constexpr int32_t kApronAction = 48;
constexpr int32_t kForceNewAction = 255;
constexpr float kNoPartnerDistance = 65535.0f;
constexpr uint32_t kNewActionResetRan = 0x20;
constexpr int kLastHandShape = WrestlerSlot::kHandShapes - 1;

struct Spot {
    float x, z;
};

// Rows by team 0 to 4, then every other team.
constexpr Spot kLegalSpots[6] = {{-20, -25}, {20, 25}, {-20, 25}, {20, -25}, {-25, 0}, {25, 0}};
// The first two rows lie in the apron bands, x being 33 from the centre, so PlaceWrestler snaps
// those wrestlers to the apron line. The other rows are inside the ring.
constexpr Spot kPartnerModeSpots[6] = {{-33, -22}, {33, 22}, {-20, 20},
                                       {20, -20},  {-25, 0}, {25, 0}};
// One coordinate is 45 in each row, past the apron's edge at 35, so none of these is taken for an
// apron spot.
constexpr Spot kOutsideSpots[6] = {{-20, -45}, {20, 45}, {-45, 20}, {45, -20}, {-45, 0}, {45, 0}};
// By the team's count of wrestlers already placed (the last row for 4 and more), then team.
constexpr Spot kTeamSpots[5][6] = {
    {{-20, -25}, {20, 25}, {-20, 25}, {20, -25}, {-25, 0}, {25, 0}},
    {{-25, -20}, {25, 20}, {-25, 20}, {25, -20}, {-25, -5}, {25, 5}},
    {{-25, -25}, {25, 25}, {-25, 25}, {25, -25}, {-25, 5}, {25, -5}},
    {{-15, -25}, {15, 25}, {-15, 25}, {15, -25}, {-25, -10}, {25, 10}},
    {{-25, -15}, {25, 15}, {-25, 15}, {25, -15}, {-25, 10}, {25, -10}},
};
constexpr Vec3 kStageSpots[4] = {{0, 2, 300}, {15, 2, 320}, {-10, 2, 310}, {5, 2, 310}};
constexpr float kOutsideHeight = 0.0f;

struct ApronSide {
    bool alongX;  // the snapped coordinate is x
    float line;
    float facing;
};

// In the order they are tested.
constexpr ApronSide kApronSides[4] = {
    {false, kApronLine, 0.0f},
    {true, kApronLine, 3.0f * kPi / 2.0f},
    {false, -kApronLine, kPi},
    {true, -kApronLine, kPi / 2.0f},
};

bool Within(float v, float low, float high) {
    return v >= low && v <= high;
}

// The side whose band holds the point, or -1.
int ApronSideAt(float x, float z) {
    // The bands overlap at the corners and the first match wins: (33, 33) is side 0, not side 1.
    // The number returned is an index into kApronSides, so both must keep the same order.
    if (Within(x, -kApronEdge, kApronEdge) && Within(z, kApronLine, kApronEdge)) return 0;
    if (Within(x, kApronLine, kApronEdge) && Within(z, -kApronEdge, kApronEdge)) return 1;
    if (Within(x, -kApronEdge, kApronEdge) && Within(z, -kApronEdge, -kApronLine)) return 2;
    if (Within(x, -kApronEdge, -kApronLine) && Within(z, -kApronEdge, kApronEdge)) return 3;
    return -1;
}

// A table that already exists is reused, so placing a wrestler again allocates nothing new.
// Without memory the result is null.
Matrix* IdentityTable(Matrix* table) {
    if (!table) table = static_cast<Matrix*>(MemAlloc(PoseBlock::kMatrixCount * sizeof(Matrix)));
    if (table) std::fill_n(table, PoseBlock::kMatrixCount, Matrix::Identity());
    return table;
}

// trunc((v + 0.1) x 5) within 0..21; a value that is not a number gives 0.
uint8_t HandShape(float channel) {
    const float shape = (channel + 0.1f) * 5.0f;
    // Written as a negation so that a value that is not a number fails it as well as a negative
    // one. With the cap below, the cast sees only values that fit: a channel of 0.45 gives 2.75
    // and so shape 2, while 5 gives 25.5 and is held at 21.
    if (!(shape >= 0.0f)) return 0;
    if (shape >= kLastHandShape) return kLastHandShape;
    return static_cast<uint8_t>(shape);
}

// Standing (0) and the apron action (48) are among these, so a freshly placed wrestler already
// turns its head to its partner.
bool LooksAtPartner(int32_t action) {
    switch (action) {
        case 0:
        case 2:
        case 17:
        case 48:
        case 50:
        case 51:
        case 56:
        case 57:
            return true;
        default:
            return false;
    }
}

}  // namespace

void WrestlerSlots::PlaceWrestler(int slot, float x, float y, float z) {
    WrestlerSlot* live = Live(slot);
    if (!live) return;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;
    s.position = s.probePoint = s.bodyPoint = {x, y, z};

    const int side = ApronSideAt(x, z);
    const DescB* move = nullptr;
    // The point (-33, -22) is on side 3: x snaps to -31, z stays, and the facing is the side's
    // own. The two other points are copied again after the snap to stay equal to the position.
    if (side >= 0) {
        const ApronSide& apron = kApronSides[side];
        float& snapped = apron.alongX ? s.position.x : s.position.z;
        snapped = apron.line;
        s.probePoint = s.bodyPoint = s.position;
        status.apronSide = static_cast<int8_t>(side);
        s.facing = apron.facing;
        status.action = kApronAction;
        move = BaseMove(s, kApronIdleMove);
    } else {
        GeometryToolbox& toolbox = Engine().toolbox;
        // The ground plane's x and z go into the toolbox's x and y, with the ring's centre as the
        // second point. The heading is negated and wrapped because facings are kept within 0 to 2
        // pi.
        toolbox.a = {s.bodyPoint.x, s.bodyPoint.z, 0.0f};
        toolbox.b = {0.0f, 0.0f, 0.0f};
        s.facing = WrapPeriod(-toolbox.Heading(), kTwoPi);
        status.action = kStandAction;
        move = BaseMove(s, kStandMove);
    }
    status.move = move;
    // Without a base move the motion is null, and the posing below is skipped.
    status.pose.motion = move ? move->pFMO : nullptr;

    s.wantedFacing = s.facing;
    // 255 differs from both actions set above, so the starting action does not equal the last one.
    status.lastAction = kForceNewAction;
    // The sine and cosine are stored copies and have to be renewed whenever the facing is set.
    s.facingSin = std::sin(s.facing);
    s.facingCos = std::cos(s.facing);

    PoseBlock& pose = status.pose;
    // The tables must exist before PoseWrestler, which writes the look-at target into the pose
    // buffer. FreeStatus frees them.
    pose.boneMatrices = IdentityTable(pose.boneMatrices);
    pose.poseBuffer = IdentityTable(pose.poseBuffer);
    pose.blendPose = IdentityTable(pose.blendPose);

    if (pose.motion) {
        UpdateWorld(s);
        ModelManager& models = Engine().models;
        models.worldMatrix = &s.world;
        models.modelScale = s.modelScale;
        models.skeleton = s.skeleton;
        models.pose = &pose;
        models.ResetBoneScales();
        PoseWrestler(slot);
        // Body scales are applied after the motion has posed the bones and before the world pose
        // is built from them.
        Match().bodyScaler.Apply(s.bodyScales);
        models.BuildPoseWorld();
    }
    s.partnerDistance = kNoPartnerDistance;
}

void WrestlerSlots::PlaceAll() {
    const MatchRules& rules = Match().rules;
    int stageCounter = 0;
    std::array<int, 6> teamCounters{};
    for (int i = 0; i < kSlots; ++i) {
        WrestlerSlot& s = slots[i];
        if (!s.InUse()) continue;
        // The two wrestlers of a running scene between matches' stages keep the places they have.
        if (interScene.active && (i == interScene.attackerSlot || i == interScene.entrantSlot)) {
            continue;
        }
        const uint8_t flags = rules.participantFlags[i];
        // Teams from 5 up share the last column of the spot tables.
        const int team = std::min<int>(rules.team[i], 5);
        Vec3 spot;
        // Tested first, so a wrestler who is out is never placed, whatever the other flags say.
        // Below, a stage start wins over outside the ring, then legal, then partner mode.
        if (flags & ParticipantFlag::kOut) {
            s.waitingOutside = 1;
            continue;
        }
        if (s.stageStart) {
            // Wrestlers past the fourth share the last stage spot.
            spot = kStageSpots[std::min(stageCounter++, 3)];
        } else if (flags & ParticipantFlag::kOutsideRing) {
            spot = {kOutsideSpots[team].x, kOutsideHeight, kOutsideSpots[team].z};
        } else if (flags & ParticipantFlag::kLegal) {
            spot = {kLegalSpots[team].x, kRingFloor, kLegalSpots[team].z};
        } else if (rules.ruleWord & RuleFlag::kPartnerMode) {
            spot = {kPartnerModeSpots[team].x, kRingFloor, kPartnerModeSpots[team].z};
        } else {
            // The counter moves only here, so wrestlers placed by the branches above do not use up
            // a team spot. Team 0's third such wrestler gets (-25, -25), and a sixth shares the
            // fifth's spot.
            const Spot& at = kTeamSpots[std::min(teamCounters[team]++, 4)][team];
            spot = {at.x, kRingFloor, at.z};
        }
        PlaceWrestler(i, spot.x, spot.y, spot.z);
    }
}

void WrestlerSlots::SetItemSet(int slot, const ItemSet* set) {
    WrestlerSlot* live = Live(slot);
    if (!set || !live) return;
    WrestlerSlot& s = *live;
    s.status->carriedItems = set->carried;
    ItemHands* hands = Match().itemHands;
    // The old item is taken away before a new one is given, and the pointer is cleared in between,
    // so a set with nothing held leaves the hands empty.
    if (hands && s.heldItem) hands->Remove(s.heldItem);
    s.heldItem = nullptr;
    if (hands && set->held != ItemSet::kNone)
        s.heldItem = hands->GiveItem(set->held, s, s.skeleton);
}

void WrestlerSlots::PoseWrestler(int slot) {
    if (WrestlerSlot* s = Live(slot)) PoseWrestler(*s, slot);
}

void WrestlerSlots::PoseWrestler(WrestlerSlot& s, int self) {
    if (!s.status) return;
    WrestlerStatus& status = *s.status;
    PoseBlock& pose = status.pose;
    ModelManager& models = Engine().models;

    UpdateWorld(s);
    models.worldMatrix = &s.world;
    models.modelScale = s.modelScale;
    models.skeleton = s.skeleton;
    models.pose = &pose;
    models.ResetBoneScales();

    // The look-at bone takes the partner's head as a world point; the motion player turns it
    // into model space instead of sampling the bone.
    const int partner = s.partner;
    BoneEntry* lookAt = models.Special(SpecialBone::NeckEnd);
    // A partner equal to the wrestler itself means none. Without this block the neck end is left
    // to the motion.
    if (partner >= 0 && partner < kSlots && partner != self && LooksAtPartner(status.action) &&
        lookAt && pose.poseBuffer) {
        pose.poseBuffer[lookAt->index].SetTranslation(slots[partner].headPoint);
        lookAt->hasTranslationKeys = 1;
        lookAt->worldTarget = 1;
    }

    // The look-at flags have to be set before this call, and the hand shapes below are read after
    // it because it fills the pose buffer.
    models.ApplyMotion();

    if (pose.poseBuffer) {
        if (const BoneEntry* left = models.Special(SpecialBone::ShapeHandleLeft)) {
            // The handle bone's x translation selects a hand shape, an index from 0 to 21 that
            // fits the slot's arrays of hand frames.
            status.leftHandShape = HandShape(pose.poseBuffer[left->index](3, 0));
        }
        if (const BoneEntry* right = models.Special(SpecialBone::ShapeHandleRight)) {
            status.rightHandShape = HandShape(pose.poseBuffer[right->index](3, 0));
        }
    }
    status.flags2 &= ~kNewActionResetRan;
}

}  // namespace bex
