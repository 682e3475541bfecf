/*
 * Settles a lock-up by giving one wrestler the applying action 26 and the other the held action
 * 27, with matching records. The given slot's flags choose both the record block and the loser.
 */
#include "engine/motion/MotionHeaders.h"
#include "match/hits/WrestlerHitResponses.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kLosesLockUp = 0x10000;
constexpr int32_t kApplyingHold = 26;
constexpr int32_t kHeld = 27;

// The third-table block of the lock-up's variant; its records 2 and 3 are the winner's and the
// loser's halves.
int LockUpBase(uint32_t flags) {
    const bool variant = flags & MoveFlag::kVariant;
    // The corner outranks the stun check when both flags are set. In a corner with the variant the
    // base is 284, so the winner gets record 286 and the loser 287.
    if (flags & MoveFlag::kInCorner) return variant ? 284 : 256;
    if (flags & MoveFlag::kStunCheck) return variant ? 168 : 76;
    return variant ? 48 : 0;
}

}  // namespace

bool WrestlerSlots::ResolveLockUp(int slot) {
    WrestlerSlot* s = Live(slot);
    WrestlerSlot* p = s ? Live(s->partner) : nullptr;
    if (!p || p == s) return false;
    const uint32_t flags = s->status->flags;
    const int base = LockUpBase(flags);
    // Both halves come from this slot's headers, whoever wins, and are found before anything is
    // written, so a false result leaves both wrestlers unchanged.
    const DescB* winning = ThirdTableRecord(s->motionHeaders, base + 2);
    const DescB* losing = ThirdTableRecord(s->motionHeaders, base + 3);
    if (!winning || !losing) return false;
    const bool loses = flags & kLosesLockUp;
    WrestlerStatus& own = *s->status;
    WrestlerStatus& other = *p->status;
    own.action = loses ? kHeld : kApplyingHold;
    other.action = loses ? kApplyingHold : kHeld;
    own.move = loses ? losing : winning;
    other.move = loses ? winning : losing;
    return true;
}

}  // namespace bex
