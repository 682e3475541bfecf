#pragma once
#include <cstdint>

namespace bex {

class WrestlerSlots;
struct DescB;
struct PadRecord;
struct WrestlerSlot;
struct WrestlerStatus;

// The command handlers away from the ring's edges. Each answers true when it took the command
// (and set the wrestler's next action); a record it needs that the set lacks means it declines.
bool TrySwitchTarget(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryPendingSpecial(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryPushInLockUp(WrestlerSlots& slots, int slot, PadRecord& record);
// Writes the lock-up's choice into the wrestler's input word; takes nothing.
void LockUpInput(int slot, const PadRecord& record, const WrestlerStatus& status);
bool TryHoldRelease(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryHoldEscape(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryKickOut(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryItemPickUp(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryItemDrop(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryItemThrow(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryItemUse(WrestlerSlots& slots, int slot, PadRecord& record);
bool TryGrappleLying(WrestlerSlots& slots, int slot, PadRecord& record);

// What the handlers share.
namespace Selection {
constexpr int32_t kFreshAction = 255;
// The wrestler's partner when it is another loaded wrestler; null otherwise.
WrestlerSlot* Partner(WrestlerSlots& slots, int slot);
// The wrestler plays the action from its start, with the record when one is given.
void Start(WrestlerStatus& status, int32_t action, const DescB* record = nullptr);
}  // namespace Selection

}  // namespace bex
