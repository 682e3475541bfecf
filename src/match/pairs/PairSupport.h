#pragma once
#include <cstdint>

namespace bex {

class WrestlerSlots;
struct DescB;
struct WrestlerSlot;
struct WrestlerStatus;

// Bits of the state flag word (WrestlerStatus::flags2) the pair moves use.
namespace PairState {
// Released from a pair: the idle hub reads the two together.
constexpr uint32_t kReleasedA = 0x1;
constexpr uint32_t kReleasedB = 0x4;
constexpr uint32_t kReleased = kReleasedA | kReleasedB;
constexpr uint32_t kBusy = 0x2;
constexpr uint32_t kDropToGround = 0x200;
// The throw of the running pair record has landed.
constexpr uint32_t kHitLanded = 0x2000;
}  // namespace PairState

// Actions 53 and 65 look their apron side or corner up: it must be one of the four.
bool EdgeInRange(const WrestlerStatus& status);
// True when the two actions are the two halves of one pair, in either order.
bool ArePairActions(int32_t a, int32_t b);
// The first-table lock-up block a defender's move flags choose.
int LockUpPairBase(uint32_t moveFlags);
// The partner of a loaded slot when it names another loaded slot; null otherwise.
WrestlerSlot* PairPartner(WrestlerSlots& slots, int slot);
// The partner's record's next link, in the set that holds that record.
const DescB* NextOfPartnerRecord(const WrestlerSlot& self, const WrestlerSlot& partner);
// Action 0 and whatever the action the pair broke in sets on leaving.
void LeavePair(WrestlerSlots& slots, int slot);
// The intact test of the handlers: false, and the pair left, when it does not hold.
bool StillPaired(WrestlerSlots& slots, int slot);

}  // namespace bex
