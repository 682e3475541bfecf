/*
 * Maps action ids to the handlers that run them. The table is built at compile time and sorted by
 * id, because FindAction searches it by halving. An action that treats its ticks alike, such as 1,
 * lists one handler twice, and one with nothing left to do after its start, such as 3, lists
 * Nothing. One handler may serve several ids, as with 50 and 51; it is not passed the id, so it
 * has to read it from the slot's status.
 */
#include "match/actions/ActionTable.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "match/actions/ItemActions.h"
#include "match/actions/Locomotion.h"
#include "match/actions/MatchEndActions.h"
#include "match/actions/RingPositions.h"
#include "match/actions/SingleMoves.h"
#include "match/actions/StandAction.h"
#include "match/pairs/PairHandlers.h"

namespace bex {

namespace {

// Actions with nothing to do after their first tick.
void Nothing(WrestlerSlots&, int) {}

// Entries that leave the fourth field out get false. The dispatcher sets the slot's flag before
// calling the handler, so it applies from the first tick, even if that handler leaves the action
// at once.
constexpr bool kSkip = true;

// In id order.
constexpr std::array kActions = {
    ActionEntry{0, StandFirstTick, StandLaterTicks},
    ActionEntry{1, WalkTick, WalkTick},
    ActionEntry{2, RunFirstTick, RunLaterTicks},
    ActionEntry{3, GuardFirstTick, Nothing},
    ActionEntry{4, BlockFirstTick, BlockLaterTicks},
    ActionEntry{5, ChordMoveFirstTick, ChordMoveLaterTicks},
    ActionEntry{8, SentRunFirstTick, SentRunLaterTicks},
    ActionEntry{9, WhippedRunFirstTick, WhippedRunLaterTicks},
    ActionEntry{10, RopeReboundFirstTick, RopeReboundLaterTicks, kSkip},
    ActionEntry{11, CornerStandFirstTick, Nothing, kSkip},
    ActionEntry{12, StunnedFirstTick, StunnedLaterTicks},
    ActionEntry{16, TurnToNextTick, TurnToNextTick},
    ActionEntry{17, CircleTick, CircleTick},
    ActionEntry{24, LockUpFirstTick, LockUpLaterTicks},
    ActionEntry{25, LockedFirstTick, LockedLaterTicks},
    ActionEntry{26, GrappleFirstTick, GrappleLaterTicks},
    ActionEntry{27, GrappledFirstTick, GrappledLaterTicks},
    ActionEntry{28, PushFirstTick, PushLaterTicks},
    ActionEntry{29, PushedFirstTick, PushedLaterTicks},
    ActionEntry{32, LieFirstTick, LieLaterTicks},
    ActionEntry{33, GetUpFirstTick, GetUpLaterTicks},
    ActionEntry{40, LyingGrappleFirstTick, LyingGrappleLaterTicks},
    ActionEntry{41, LyingGrappledFirstTick, LyingGrappledLaterTicks},
    ActionEntry{42, PinFirstTick, PinLaterTicks},
    ActionEntry{43, PinnedFirstTick, PinnedLaterTicks},
    ActionEntry{48, ApronFirstTick, ApronLaterTicks},
    ActionEntry{49, ApronMoveFirstTick, ApronMoveLaterTicks, kSkip},
    ActionEntry{50, ApronWalkTick, ApronWalkTick},
    ActionEntry{51, ApronWalkTick, ApronWalkTick},
    ActionEntry{52, RopePairFirstTick, RopePairLaterTicks, kSkip},
    ActionEntry{53, RopeHeldFirstTick, RopeHeldLaterTicks, kSkip},
    ActionEntry{56, CornerTopFirstTick, Nothing, kSkip},
    ActionEntry{57, CornerTopItemFirstTick, Nothing, kSkip},
    ActionEntry{64, CornerPairFirstTick, CornerPairLaterTicks, kSkip},
    ActionEntry{65, CornerHeldFirstTick, CornerHeldLaterTicks, kSkip},
    ActionEntry{72, RopeLineFirstTick, Nothing},
    ActionEntry{128, TagFirstTick, TagLaterTicks, kSkip},
    ActionEntry{129, MatchEndFirstTick, MatchEndLaterTicks},
    ActionEntry{130, MatchEndFirstTick, MatchEndLaterTicks},
    ActionEntry{131, MatchEndFirstTick, MatchEndLaterTicks},
    ActionEntry{132, MatchEndFirstTick, MatchEndLaterTicks},
    ActionEntry{144, PickUpFirstTick, PickUpLaterTicks},
    ActionEntry{145, ThrowFirstTick, ThrowLaterTicks},
    ActionEntry{146, PutOnFirstTick, PutOnLaterTicks},
    ActionEntry{147, SetDownFirstTick, SetDownLaterTicks},
    ActionEntry{148, LetGoFirstTick, LetGoLaterTicks},
    ActionEntry{244, AirborneTick, AirborneTick, kSkip},
    ActionEntry{245, ForcedLandingTick, ForcedLandingTick},
    ActionEntry{246, SingleMoveFirstTick, SingleMoveLaterTicks},
    ActionEntry{247, ReleaseFirstTick, ReleaseLaterTicks},
    ActionEntry{248, RopeMoveFirstTick, RopeMoveLaterTicks, kSkip},
    ActionEntry{249, ApronClimbFirstTick, ApronClimbLaterTicks, kSkip},
    ActionEntry{250, CornerClimbFirstTick, CornerClimbLaterTicks, kSkip},
    ActionEntry{251, CornerTopMoveFirstTick, CornerTopMoveLaterTicks, kSkip},
    ActionEntry{252, CornerMoveFirstTick, CornerMoveLaterTicks, kSkip},
};

// Comparing with >= rejects a repeated id as well as one out of order: 50 followed by 50 gives
// false. The loop starts at 1 because it looks back one entry.
constexpr bool InIdOrder() {
    for (size_t i = 1; i < kActions.size(); ++i) {
        if (kActions[i - 1].id >= kActions[i].id) return false;
    }
    return true;
}
// Stops the build when a new entry is put in the wrong place; the search could otherwise miss
// valid ids at run time.
static_assert(InIdOrder());

}  // namespace

// The result points into the static table, so it stays valid and must not be freed. Id 255 has to
// stay unused, because StartActionMotion stores it in lastAction as a value that no action
// matches.
const ActionEntry* FindAction(int32_t id) {
    const auto it = std::lower_bound(std::begin(kActions), std::end(kActions), id,
                                     [](const ActionEntry& e, int32_t v) { return e.id < v; });
    // The search yields the first entry not below the id, so equality must still be checked: 6
    // lands on the entry for 8 and gives null. An id such as 253 lands past the end, which must be
    // tested before the entry is read.
    return it != std::end(kActions) && it->id == id ? &*it : nullptr;
}

}  // namespace bex
