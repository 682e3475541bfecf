/*
 * Tells whether a loaded wrestler occupies a given ring corner, which takes both a matching corner
 * number and an action that holds it.
 */
#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"

namespace bex {

namespace {

constexpr uint16_t kCornerZoneBits = 0xF000;

bool HoldsCorner(const WrestlerStatus& status) {
    switch (status.action) {
        case 11:
        case 56:
        case 57:
        case 249:
        case 251:
        case 252:
            return true;
        // Action 250 without kExtraSpirit holds the corner as it is; with the flag, one of the top
        // four zone bits must be set too.
        case 250:
            return !(status.flags & MoveFlag::kExtraSpirit) || (status.zone & kCornerZoneBits);
        case 25:
            return (status.flags & MoveFlag::kInCorner) != 0;
        default:
            return false;
    }
}

}  // namespace

bool MatchRules::IsCornerTaken(int corner) const {
    // Corner bytes outside 0..3 name no corner.
    if (corner < 0 || corner > 3) return false;
    for (const WrestlerSlot& s : Match().wrestlers.slots) {
        if (!s.loaded || !s.status || s.status->corner != corner) continue;
        if (HoldsCorner(*s.status)) return true;
    }
    return false;
}

}  // namespace bex
