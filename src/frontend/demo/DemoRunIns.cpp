/*
 * Gathers superstars related to those in the match into a bounded pool, then fills the empty load
 * slots from it. The pool has to be built before LoadRunIns runs, and abSlotId links the two
 * phases: it tells which slots are open and which ids are already used.
 */
#include <algorithm>

#include "frontend/FrontendObjects.h"
#include "frontend/demo/DemoMatch.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint8_t kRandomRelation = 2;
// Only bounds a scripted generator that never names a free candidate; the game's own reaches
// every candidate within a few draws.
constexpr int kDemoRunInsMaxDraws = 10000;
constexpr uint8_t kLastTeam = 5;
}  // namespace

void DemoMatch::AddRunInCandidates(uint8_t rosterId, int slot) {
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    GameRandom& random = Shell().random;
    // A full pool ends the loop, so relations beyond the twentieth candidate are dropped.
    for (size_t n = 0; n < header.relatedIds.size() && nPoolCount < kPool; ++n) {
        const uint8_t related = header.relatedIds[n];
        if (related >= kRunInIdLimit) continue;
        RunInCandidate& candidate = aPool[static_cast<size_t>(nPoolCount++)];
        candidate.id = related;
        candidate.relatedId = rosterId;
        candidate.slot = static_cast<uint8_t>(slot);
        const uint8_t relation = header.relations[n];
        // Relations 0 and 1 are kept; anything higher is settled by the low bit of a draw, so a
        // draw of 7 gives 1, an enemy.
        candidate.relation =
            relation < kRandomRelation ? relation : static_cast<uint8_t>(random.Next() & 1);
        candidate.words = runInTable.Entry(random.Next() % RunInConditionTable::kEntries);
    }
}

// A candidate not yet in the match, or -1 when every one is.
int DemoMatch::DrawCandidate() {
    // Compared by id, not by pool entry: an id pooled twice is drawn more often, but both entries
    // stop being free once it is loaded.
    const auto free = [&](int e) {
        const uint8_t id = aPool[static_cast<size_t>(e)].id;
        return std::find(abSlotId.begin(), abSlotId.end(), id) == abSlotId.end();
    };
    // Finding a free entry first proves that the draws can succeed, and returns before the modulo
    // when the pool is empty.
    int first = -1;
    for (int e = 0; e < nPoolCount && first < 0; ++e)
        if (free(e)) first = e;
    if (first < 0) return -1;
    GameRandom& random = Shell().random;
    for (int draws = 0; draws < kDemoRunInsMaxDraws; ++draws) {
        const int e = random.Next() % nPoolCount;
        if (free(e)) return e;
    }
    return first;
}

// The smallest team 1..5 that no other wrestler of the match is on; 0 when all are taken.
uint8_t DemoMatch::FreeTeam(int slot) const {
    const MatchRules& rules = Match().rules;
    for (uint8_t team = 1; team <= kLastTeam; ++team) {
        bool used = false;
        // Empty slots are skipped because their team values do not count. With the others on teams
        // 0 and 1, the result is 2.
        for (size_t s = 0; s < static_cast<size_t>(kSlots); ++s)
            used |= static_cast<int>(s) != slot && abSlotId[s] != kNone && rules.team[s] == team;
        if (!used) return team;
    }
    return 0;
}

bool DemoMatch::LoadRunIns(uint8_t matchType) {
    MatchRules& rules = Match().rules;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<size_t>(slot);
        if (abSlotId[s] != kNone) continue;
        if (AbortLoading()) return false;
        const int e = DrawCandidate();
        if (e < 0) continue;
        const RunInCandidate& candidate = aPool[static_cast<size_t>(e)];
        LoadWrestler(matchType, slot, candidate.id, kCpu, &candidate);
        // Recorded before the next slot is handled, so that DrawCandidate cannot pick the same
        // superstar again and FreeTeam sees this slot as occupied.
        abSlotId[s] = candidate.id;
        abRunIn[s] = 1;
        rules.team[s] = FreeTeam(slot);
        rules.participantFlags[s] = kRunInFlag;
    }
    return true;
}

}  // namespace bex
