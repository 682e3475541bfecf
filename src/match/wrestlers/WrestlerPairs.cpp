/*
 * Tells whether a slot is the attacking or the defending half of an action two wrestlers perform
 * together. Both queries take the two statuses from LockedPair and look for their actions in one
 * table, read in opposite directions, so a slot is never both.
 */
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

struct ActionPair {
    int32_t attacker;
    int32_t defender;
};

// Both numbers must come from the same row: 24 against 25 is a pair, 24 against 29 is not.
constexpr ActionPair kPairActions[] = {{24, 25}, {28, 29}, {26, 27}, {52, 53},
                                       {64, 65}, {40, 41}, {42, 43}};

// The two statuses of a locked pair, or false when the slot is not in one.
bool LockedPair(const WrestlerSlots& all, int slot, const WrestlerStatus*& own,
                const WrestlerStatus*& other) {
    if (slot < 0 || slot >= WrestlerSlots::kSlots) return false;
    const WrestlerSlot& s = all.slots[slot];
    const int partner = s.partner;
    if (!s.InUse() || !s.status || partner < 0 || partner >= WrestlerSlots::kSlots ||
        partner == slot)
        return false;
    const WrestlerSlot& p = all.slots[partner];
    // The link has to be mutual; a partner who has turned to someone else breaks it.
    if (!p.InUse() || !p.status || p.partner != slot) return false;
    // Release by either wrestler ends the lock for both.
    if ((s.status->flags | p.status->flags) & MoveFlag::kPairReleased) return false;
    own = s.status;
    other = p.status;
    return true;
}

}  // namespace

bool WrestlerSlots::IsPairAttacker(int slot) const {
    const WrestlerStatus* own = nullptr;
    const WrestlerStatus* other = nullptr;
    if (!LockedPair(*this, slot, own, other)) return false;
    for (const ActionPair& pair : kPairActions) {
        if (own->action == pair.attacker && other->action == pair.defender) return true;
    }
    return false;
}

bool WrestlerSlots::IsPairDefender(int slot) const {
    const WrestlerStatus* own = nullptr;
    const WrestlerStatus* other = nullptr;
    if (!LockedPair(*this, slot, own, other)) return false;
    for (const ActionPair& pair : kPairActions) {
        if (own->action == pair.defender && other->action == pair.attacker) return true;
    }
    return false;
}

}  // namespace bex
