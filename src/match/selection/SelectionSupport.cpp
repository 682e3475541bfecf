/*
 * Resolves the wrestler a slot targets and puts a status into a new action.
 */
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex::Selection {

WrestlerSlot* Partner(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    // A slot that names itself as partner has no target.
    if (!s || s->partner == slot) return nullptr;
    return slots.Live(s->partner);
}

void Start(WrestlerStatus& status, int32_t action, const DescB* record) {
    status.action = action;
    status.lastAction = kFreshAction;
    if (record) status.move = record;
}

}  // namespace bex::Selection
