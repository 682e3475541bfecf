/*
 * Runs the tick for all six slots: match-wide steps first, then each wrestler's own update, then
 * hit testing once everyone has moved. The turn record keeps a wrestler from running twice and
 * lets a pair's attacker run straight after its defender. The model manager works on one wrestler
 * at a time through pointers set here, so they must be set again for each slot before its spheres
 * are transformed, tested or emitted.
 */
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/geometry/CollisionSpheres.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "match/wrestlers/WrestlerWorld.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kFinisherReplay = 0x10;
constexpr uint16_t kOutsideRing = 2;
// Chest, belly, back, then the limbs' upper spheres, in the order the ropes take them.
constexpr int kRopeSpheres[] = {13, 12, 14, 8, 9, 10, 11};
// The screen-effect levels while an inter-scene plays: heat, base level, four factors.
constexpr float kInterSceneHeat = 0.6f;
constexpr float kInterSceneBase = 0.6f;
constexpr float kInterSceneFactors[4] = {1.0f, 1.0f, 5.0f, 5.0f};

// Points the model manager at one slot's data for hit testing. The status must not be null. The
// move and the attack serial are copied, so a later change to either needs another call.
void MakeSlotCurrent(ModelManager& models, WrestlerSlot& s, int slot) {
    WrestlerStatus& status = *s.status;
    models.spheres = s.spheres;
    models.pose = &status.pose;
    models.attack = status.move;
    models.attackSerial = status.pose.attackSerial;
    models.hitSlot = static_cast<uint8_t>(slot);
    models.lastAttackers = status.lastAttackers.data();
    models.limbPoints = {&s.position, &s.bodyPoint, &s.leftFootPoint, &s.rightFootPoint,
                         &s.handPoint};
}

}  // namespace

void WrestlerSlots::UpdateAll() {
    PerTickScope tick(Shell().frame);
    if (Match().rules.displayFlags & kFinisherReplay) CheckFinisherCinematic();
    UpdateRunIns();
    UpdateCrowdHeat();
    UpdatePairCamera();
    // Comes after the crowd heat step, which works out the same effect levels; the fixed levels
    // would be overwritten if it came earlier.
    if (interScene.active) {
        ScreenEffects& effects = Engine().effects;
        effects.heat = kInterSceneHeat;
        effects.baseLevel = kInterSceneBase;
        for (int i = 0; i < 4; ++i)
            effects.levelFactors[i] = kInterSceneFactors[i];
    }

    turns.StartTick();
    for (int i = 0; i < kSlots; ++i) {
        WrestlerSlot& s = slots[i];
        if (!s.InUse() || !s.status) continue;
        // Keeps the index valid before it is used: -1 becomes 0 and 9 becomes 5. A partner that is
        // unloaded or still waiting outside is replaced by the slot's own number, which stands for
        // no partner.
        s.partner = static_cast<int8_t>(std::clamp<int>(s.partner, 0, kSlots - 1));
        const WrestlerSlot& partner = slots[s.partner];
        if (!partner.InUse() || !partner.status || partner.waitingOutside)
            s.partner = static_cast<int8_t>(i);
        // With attacker 1 and defender 3, slot 1 is skipped here and runs inside slot 3's update.
        // A slot already run that way is passed over when the loop reaches it.
        if (turns.Updated(i)) continue;
        // A pair's attacker runs right after its defender, unless the defender has had its turn.
        if (IsPairAttacker(i) && !turns.Updated(s.partner)) continue;
        UpdateWrestler(i);
    }
    // An attacker left for its defender, whose defender then broke the pair, has not run yet.
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot& s = slots[i];
        if (s.InUse() && s.status && !turns.Updated(i)) UpdateWrestler(i);
    }

    ModelManager& models = Engine().models;
    // Swapped once, before the first slot is tested, so that the order of the slots does not
    // change which buffer they work with.
    models.SwapHitBuffers();
    for (int i = 0; i < kSlots; ++i) {
        WrestlerSlot& s = slots[i];
        if (!s.InUse() || !s.status || s.waitingOutside) continue;
        MakeSlotCurrent(models, s, i);
        models.StoreLimbPoints();
        // A true answer skips the emission, so this wrestler puts out no attack spheres this tick.
        if (models.TestHits()) continue;
        // Set up again because the test may have changed the status whose move and serial were
        // copied.
        MakeSlotCurrent(models, s, i);
        if (models.EmitAttackSpheres() && s.heldItem) AddItemAttackNodes(i);
    }
    if (models.currentHitCount > 0) WearItemsByHits();
}

// The order matters: control chooses the action, the action feeds the pose, and turning and
// movement settle the facing and position before the world matrix is built. The first pass runs
// the given slot, and a second runs the partner if that slot is still a defender at the end.
void WrestlerSlots::UpdateWrestler(int slot) {
    // The pair's attacker follows its defender; the bound is the pair's two halves.
    for (int turn = 0; turn < 2; ++turn) {
        WrestlerSlot* live = Live(slot);
        if (!live) return;
        WrestlerSlot& s = *live;
        WrestlerStatus& status = *s.status;
        // Taken before the early return for waiting wrestlers, so that UpdateAll does not run them
        // a second time in its catch-up loop.
        turns.Take(slot);
        status.reversalByte = 0;
        status.guardByte = 0;
        if (s.waitingOutside) {
            CheckRunInTrigger(slot);
            return;
        }

        if (!ControlByScene(slot)) {
            // Controllers 1 to 4 are pads; any other value is played by the CPU. Neither is asked
            // when a scene script drove the wrestler.
            if (s.controller >= 1 && s.controller <= 4) {
                ControlByPad(slot);
            } else {
                ControlByCpu(slot);
            }
        }
        Engine().models.skipAlphaStates = 0;
        ActionDispatcher(slot);
        UpdateGauges(slot);
        PoseWrestler(slot);
        s.turning = UpdateTurning(slot) ? 1 : 0;
        MoveAndCollide(slot);

        // The matrix has to be current before the pose is built on it, and the spheres follow the
        // pose. The rope push below reads the world positions of those spheres.
        UpdateWorld(s);
        ModelManager& models = Engine().models;
        models.worldMatrix = &s.world;
        models.modelScale = s.modelScale;
        models.skeleton = s.skeleton;
        models.pose = &status.pose;
        Match().bodyScaler.Apply(s.bodyScales);
        models.BuildPoseWorld();
        models.spheres = s.spheres;
        models.pose = &status.pose;
        models.TransformSpheres();

        PushRopes(slot);
        UpdateHeadPoint(slot);
        AttachHeldItem(slot);
        AddAppealMomentum(slot);

        if (!IsPairDefender(slot)) return;
        // Read only now, since the steps above may have changed the partner.
        slot = s.partner;
        if (Live(slot) && turns.Updated(slot)) return;
    }
}

void WrestlerSlots::PushRopes(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    RingRopes* ring = Match().ringRopes;
    if (!ring || !s.InUse() || !s.status || !s.spheres) return;
    // Only the low byte tells inside from outside; the high byte holds band bits and would spoil a
    // comparison of the whole word.
    if ((s.status->zone & 0xFF) == kOutsideRing) return;
    if (s.status->flags & (MoveFlag::kCornerTop | MoveFlag::kOnApron)) return;
    // A list shorter than the body order leans on the ropes with the spheres it has.
    const auto& spheres = s.spheres->spheres;
    for (int index : kRopeSpheres) {
        if (static_cast<size_t>(index) >= spheres.size()) continue;
        const CollisionSphere& sphere = spheres[index];
        ring->PushRopes(sphere.worldX, sphere.worldY, sphere.worldZ, sphere.radius);
    }
}

void WrestlerSlots::AttachHeldItem(int slot) {
    if (slot < 0 || slot >= kSlots || !slots[slot].InUse()) return;
    AttachHeldItem(slots[slot]);
}

// Places the item from the matrices of both hand bones, so the pose must be built first. If either
// hand is missing from the model, the item is left where it was.
void WrestlerSlots::AttachHeldItem(WrestlerSlot& s) {
    ItemHands* hands = Match().itemHands;
    if (!hands || !s.status || !s.heldItem || !s.status->pose.boneMatrices) return;
    const ModelManager& models = Engine().models;
    const BoneEntry* left = models.Special(SpecialBone::HandLeft);
    const BoneEntry* right = models.Special(SpecialBone::HandRight);
    if (!left || !right) return;
    const Matrix* bones = s.status->pose.boneMatrices;
    hands->HoldInHands(s.heldItem, bones[left->index], bones[right->index]);
}

}  // namespace bex
