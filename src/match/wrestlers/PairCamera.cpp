/*
 * Picks the stage camera's mode for the current tick by a fixed priority: an active inter-scene
 * keeps the camera as it is, then comes a run-in entry, a decided match, a crowd count other than
 * two, and last a grappling pair. Each case returns before the next is looked at. The shared state
 * is the camera record, the run-in state that UpdateRunIns fills, and the pairCamera shot, which
 * remembers from tick to tick whom it films.
 */
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/FilmedGrapple.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Must equal the entry time UpdateRunIns puts in runIn.delay, or the share of time left no longer
// runs from 1 down to 0.
constexpr float kEntryTicks = 120.0f;
constexpr float kEntryFieldOfView = 10.0f;
constexpr uint8_t kReturnSteps = 15;
constexpr float kPairBaseLevel = 0.5f;
constexpr uint16_t kInRing = 1;

// The place in the group the entry camera watches, by the share of the entry time left.
size_t WatchedPlace(int groupSize, float left) {
    // The share falls with time, so the view moves from place 0 to the last place. In a group of
    // three with 84 of 120 ticks left the share is 0.7, which is below 0.733 but not below 0.466,
    // so place 1 is watched.
    switch (groupSize) {
        case 2:
            return left < 0.6f ? 1 : 0;
        case 3:
            return left < 0.466f ? 2 : left < 0.733f ? 1 : 0;
        case 4:
            return left < 0.4f ? 3 : left < 0.6f ? 2 : left < 0.8f ? 1 : 0;
        default:
            return 0;
    }
}

bool InPlayFlags(int slot) {
    return !(Match().rules.participantFlags[static_cast<size_t>(slot)] &
             ParticipantFlag::kNotInPlay);
}

}  // namespace

void WrestlerSlots::UpdatePairCamera() {
    Trace("UpdatePairCamera");
    if (interScene.active) return;
    CameraRecord& record = Match().stage.camera->record;
    const MatchRules& rules = Match().rules;

    if (runIn.inProgress) {
        record.type = CameraMode::kCloseUp;
        const float left = runIn.delay / kEntryTicks;
        if (left < 0.0f) runIn.inProgress = 0;
        // The last 24 of the 120 ticks show the stage instead of a wrestler.
        if (left < 0.2f) {
            record.type = CameraMode::kStageView;
            return;
        }
        // The copy is read because UpdateRunIns empties the queue itself as soon as the group
        // starts.
        const uint8_t target = runIn.queueCopy[WatchedPlace(runIn.queueCount, left)];
        record.slotA = target;
        // The orbit angle is drawn once per change of target; without this return it would jump
        // every tick.
        if (target == runIn.lastCameraTarget) return;
        runIn.lastCameraTarget = target;
        Engine().graphics.fieldOfView = kEntryFieldOfView;
        const auto orbit = static_cast<float>(Shell().random.Next() % 60 + 180);
        // The count goes up first, so odd changes orbit one way and even ones the other.
        record.angle = ++runIn.targetChanges % 2 == 0 ? -orbit : orbit;
        return;
    }

    if (rules.decided) {
        if (rules.winnerSlot == MatchRules::kNone) {
            record.type = CameraMode::kWideOrbit;
        } else {
            record.type = CameraMode::kOrbitHead;
            record.slotA = rules.winnerSlot;
        }
        return;
    }

    if (rules.matchType != 0) {
        activeCount = 0;
        for (const WrestlerSlot& s : slots)
            if (s.InUse() && !s.waitingOutside) ++activeCount;
        if (rules.humanPresent && activeCount != 2) {
            record.type = CameraMode::kGroupView;
            pairCamera.Stop();
            return;
        }
    }

    // Looks for a new pair in slot order and films the first that fits. Both must name each other
    // as partner, and a wrestler who is its own partner is in no pair.
    if (!pairCamera.Filming()) {
        for (int i = 0; i < kSlots; ++i) {
            const WrestlerSlot* attacker = Live(i);
            if (!attacker) continue;
            const int p = attacker->partner;
            const WrestlerSlot* partner = p == i ? nullptr : Live(p);
            if (!partner || partner->partner != i) continue;
            const WrestlerStatus& status = *attacker->status;
            if (!IsFilmedGrappleAction(status.action) || !InPlayFlags(i) || !InPlayFlags(p))
                continue;
            if (!IsHittingGrapple(status.move) || (status.zone & 0xFF) != kInRing) continue;
            pairCamera.Film(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(p)]);
            Match().stage.camera->SetPresetView(i, p);
            Engine().effects.baseLevel = kPairBaseLevel;
            return;
        }
        record.type = CameraMode::kGroupView;
        return;
    }

    const WrestlerSlot* attacker = pairCamera.Attacker();
    const WrestlerSlot* partner = pairCamera.Partner();
    // A stopped shot keeps its pointers and a slot can fall out of use, so both slots and the
    // attacker's status are checked before the action is read.
    const bool stillFilming = attacker && partner && attacker->InUse() && attacker->status &&
                              partner->InUse() && IsFilmedGrappleAction(attacker->status->action);
    // The mode is tested too: a run-in close-up changes it while the shot still counts as filming,
    // and the shot then ends here once the entry is over.
    if (record.type == CameraMode::kFixedZoom && stillFilming) return;
    pairCamera.Stop();
    // The catch-up steps are only for a camera that is still in the fixed zoom when the shot ends.
    if (record.type == CameraMode::kFixedZoom) {
        record.catchUpSteps = kReturnSteps;
        Engine().effects.baseLevel = kPairBaseLevel;
    }
    record.type = CameraMode::kGroupView;
}

}  // namespace bex
