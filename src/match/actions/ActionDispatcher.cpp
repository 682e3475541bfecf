/*
 * Runs one tick of a slot's action: its first-tick or later-tick handler, then the motion clock,
 * the blend and the motion events. A handler moves on by changing status.action, and the new
 * action's handler runs within the same tick. The lastAction recorded once the handlers settle is
 * what tells a first tick from a later one on the next call.
 */
#include "match/actions/ActionDispatcher.h"

#include "common/DebugText.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionSupport.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// Runs handlers until one leaves the action as it found it; false for an id without one.
bool RunHandlers(WrestlerSlot& s, WrestlerSlots& slots, int slot, ActionLookup lookup) {
    WrestlerStatus& status = *s.status;
    for (int switches = 0;; ++switches) {
        const ActionEntry* entry = lookup(status.action);
        if (!entry) {
            DebugLine("*** Error *** UnKnown Action");
            return false;
        }
        // Sixteen handlers may run in a tick; after that the action last set stands and the rest
        // of the tick goes on.
        if (switches == kMaxActionSwitches) {
            DebugLine(
                "ActionDispatcher: slot %d still changing action after %d changes; "
                "action %d kept",
                slot, kMaxActionSwitches, static_cast<int>(status.action));
            return true;
        }
        if (entry->skipGround) s.skipGround = 1;
        const int32_t action = status.action;
        const ActionHandler handler =
            action != status.lastAction ? entry->firstTick : entry->laterTicks;
        if (handler) handler(slots, slot);
        if (status.action == action) return true;
    }
}

void AdvanceMotionClock(WrestlerSlot& s, WrestlerSlots& slots) {
    WrestlerStatus& status = *s.status;
    // A freeze lasts one tick and wins: a partner request set with it stays pending for the next
    // tick.
    if (status.freezeClock) {
        status.freezeClock = 0;
        return;
    }
    if (status.followPartnerClock) {
        status.followPartnerClock = 0;
        const WrestlerSlot* partner = s.partner != s.id ? slots.Live(s.partner) : nullptr;
        if (partner) {
            status.pose.motionTime = partner->status->pose.motionTime;
            return;
        }
    }
    status.pose.motionTime += FrameDelta();
}

}  // namespace

void DispatchAction(WrestlerSlots& slots, int slot, ActionLookup lookup) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    s->moveDelta = {};
    // For an unknown id lastAction, clock, blend and events are left alone, though moveDelta is
    // already cleared.
    if (!RunHandlers(*s, slots, slot, lookup)) return;
    WrestlerStatus& status = *s->status;
    status.lastAction = status.action;
    // The clock moves first because the blend weight is computed from the new motionTime.
    AdvanceMotionClock(*s, slots);
    slots.UpdateBlend(slot, status.move ? status.move->BlendTime() : 0.0f);
    slots.RunMotionEvents(slot);
}

void WrestlerSlots::ActionDispatcher(int slot) {
    DispatchAction(*this, slot, FindAction);
}

}  // namespace bex
