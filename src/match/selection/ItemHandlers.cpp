/*
 * Turns button input into the item actions: picking up, throwing, using and letting go. Each
 * handler tests the wrestler and its pad first and starts an action only when everything fits, so
 * a false answer has changed nothing. Picking up needs empty hands, while the other three go
 * through Holder and need an item; the item pointer itself is not changed here.
 */
#include "match/MatchObjects.h"
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

namespace ItemHandlerAction {
constexpr int32_t kPickUp = 144;
constexpr int32_t kThrow = 145;
constexpr int32_t kPutOn = 146;
constexpr int32_t kSetDown = 147;
constexpr int32_t kLetGo = 148;
}  // namespace ItemHandlerAction

constexpr uint8_t kLastPutOnStyle = 4;
constexpr uint8_t kSetDownStyle = 5;

WrestlerSlot* Holder(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    return s && s->heldItem ? s : nullptr;
}

}  // namespace

bool TryItemPickUp(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    const ItemHands* hands = Match().itemHands;
    if (!s || s->heldItem || !hands) return false;
    // Only a fresh press with the keypad at 5, its neutral place, picks up.
    if (!(record.pressed[0] & PadBit::kButton1) || record.direction != 5) return false;
    // Items lie on the ground: the reach is taken at the body's place and the feet's height.
    const Vec3 reach{s->bodyPoint.x, s->position.y, s->bodyPoint.z};
    if (!hands->IsItemNear(reach)) return false;
    Selection::Start(*s->status, ItemHandlerAction::kPickUp);
    return true;
}

bool TryItemDrop(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = Holder(slots, slot);
    // This reads the held word where the other handlers want a new press, so a button already down
    // still counts.
    if (!s || !(record.held[0] & PadBit::kButton3)) return false;
    Selection::Start(*s->status, ItemHandlerAction::kLetGo);
    return true;
}

bool TryItemThrow(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = Holder(slots, slot);
    if (!s || !(record.pressed[0] & PadBit::kButton0)) return false;
    Selection::Start(*s->status, ItemHandlerAction::kThrow);
    return true;
}

bool TryItemUse(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = Holder(slots, slot);
    const ItemHands* hands = Match().itemHands;
    if (!s || !hands || !(record.pressed[0] & PadBit::kButton1)) return false;
    const uint8_t style = hands->HoldStyle(s->heldItem);
    WrestlerStatus& status = *s->status;
    if (style <= kLastPutOnStyle) {
        Selection::Start(status, ItemHandlerAction::kPutOn);
        // The hold style doubles as the sub-index: style 3 starts the put-on action with sub-index
        // 3.
        status.subIndex = static_cast<int8_t>(style);
        return true;
    }
    if (style == kSetDownStyle) {
        Selection::Start(status, ItemHandlerAction::kSetDown);
        return true;
    }
    // Styles above 5 have no use action, so the press is declined.
    return false;
}

}  // namespace bex
