/*
 * Chooses superstars who may run in during a match and loads them into its absent slots.
 * Candidates collect in a pool of 20 with their relation and target; PickRunIns draws from it at
 * random into up to four picks, and LoadRunIns pairs those picks with the absent slots in
 * ascending order. The pool and abOwnId have to be filled before the draw. The id, target and
 * relation arrays run in parallel, so one index must serve all three.
 */
#include <algorithm>

#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/lists/CharacterHeaders.h"
#include "match/MatchObjects.h"
#include "modes/loader/MatchLoader.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {
constexpr uint8_t kRandomRelation = 2;
constexpr uint8_t kAllyRelation = 0;
constexpr uint8_t kEnemyRelation = 1;
// Each draw empties a pool entry, so twenty-odd draws normally end the pick; this only bounds a
// generator that never reaches some entry.
constexpr int kMaxDraws = 100000;
}  // namespace

// BeginLoad leaves the pool and picks alone, so this is the step that empties them between loads.
void MatchLoader::ResetRunInPool() {
    abPoolId.fill(kNone);
    abPoolSlot.fill(kNone);
    abPoolRelation.fill(kRandomRelation);
    abRunInId.fill(kNone);
    abRunInTarget.fill(kNone);
    abRunInRelation.fill(kRandomRelation);
}

void MatchLoader::AddRunInCandidate(uint8_t rosterId, uint8_t relation, uint8_t target) {
    if (rosterId >= kFreeId) return;
    // Takes the first free entry; a full pool drops the candidate silently. Duplicates are let in
    // here and weeded out by PickRunIns.
    for (size_t e = 0; e < abPoolId.size(); ++e) {
        if (abPoolId[e] < kFreeId) continue;
        abPoolId[e] = rosterId;
        abPoolRelation[e] = relation;
        abPoolSlot[e] = target;
        return;
    }
}

void MatchLoader::AddPresetRunInCandidates(uint8_t rosterId, int slot) {
    if (rosterId > kLastPreset) return;
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    const auto target = static_cast<uint8_t>(slot);
    for (int n = 0; n < CharacterHeader::kRelated; ++n)
        AddRunInCandidate(header.relatedIds[static_cast<size_t>(n)],
                          header.relations[static_cast<size_t>(n)], target);
}

void MatchLoader::PickRunIns() {
    GameRandom& random = Shell().random;
    const auto hasCandidate = [&] {
        return std::any_of(abPoolId.begin(), abPoolId.end(),
                           [](uint8_t id) { return id < kFreeId; });
    };
    const auto contains = [](const auto& list, uint8_t id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    for (int draws = 0; hasCandidate(); ++draws) {
        if (draws == kMaxDraws) {
            DebugLine("MatchLoader::PickRunIns: no pick after %d draws", draws);
            return;
        }
        const size_t e = static_cast<size_t>(random.Next() % kPool);
        const uint8_t c = abPoolId[e];
        // Emptied before the test, so a rejected candidate is not drawn again and hasCandidate can
        // turn false. The entry's slot and relation stay in place for the copy below.
        abPoolId[e] = kNone;
        // An id that sits in the pool twice with different targets is picked once, with the target
        // of the entry drawn first.
        if (c < kFreeId && !contains(abRunInId, c) && !contains(abOwnId, c)) {
            for (size_t j = 0; j < abRunInId.size(); ++j) {
                if (abRunInId[j] < kFreeId) continue;
                abRunInId[j] = c;
                abRunInTarget[j] = abPoolSlot[e];
                abRunInRelation[j] = abPoolRelation[e];
                break;
            }
        }
        if (std::all_of(abRunInId.begin(), abRunInId.end(),
                        [](uint8_t id) { return id < kFreeId; }))
            return;
    }
}

void MatchLoader::LoadRunIns(std::span<const uint8_t, kSlots> slotParticipant) {
    PickRunIns();
    Trace("LoadRunIns");
    int j = 0;
    for (int i = 0; i < kSlots && j < kRunIns; ++i) {
        // The pick index advances with each absent slot, even when LoadRunIn then loads nothing:
        // if slots 2 and 5 are absent, they get picks 0 and 1.
        if (abSlotAbsent[static_cast<size_t>(i)] != 1) continue;
        LoadRunIn(i, slotParticipant[static_cast<size_t>(i)], j++);
    }
}

void MatchLoader::LoadRunIn(int slot, int participant, int pick) {
    const uint8_t c = abRunInId[static_cast<size_t>(pick)];
    // A free pick is 255 and stops here; so does an id at or above the profile's limit, 47 by
    // default.
    if (c >= kFreeId || c >= profile.runInIdLimit) return;
    if (!IsLoadable(c)) {
        DebugLine("MatchLoader: run-in roster id %d names no superstar; not loaded", c);
        return;
    }
    if (participant < 0 || participant >= kParticipants) return;
    const size_t p = static_cast<size_t>(participant);
    const size_t i = static_cast<size_t>(slot);
    AllocParticipantBlocks(participant);

    MatchRules& rules = Match().rules;
    // Takes the lowest side number not found in the team list, so the run-in stands alone: with
    // only 0 and 1 in use it gets 2. If 0..5 are all taken, the slot keeps its team.
    for (uint8_t k = 0; k < kSlots; ++k) {
        if (std::find(rules.team.begin(), rules.team.end(), k) != rules.team.end()) continue;
        rules.team[i] = k;
        break;
    }
    rules.participantFlags[i] = kRunInFlag;

    // Zeroed for each run-in, so that nothing carries over from the one before.
    WrestlerLoadRequest request{};
    request.slot = static_cast<uint8_t>(slot);
    request.controller = kCpu;
    FillPresetNames(c, request);
    request.scriptName = kEditedScript;
    if (AbilityBlock* values = apStartValues[p]) FillStartValues(c, *values);
    request.abilities = apStartValues[p];
    request.matchItems = apMatchItems[p];
    request.entranceItems = apEntranceItems[p];

    RunInTrigger* trigger = HeapNew<RunInTrigger>();
    apRunInTrigger[p] = trigger;
    GameRandom& random = Shell().random;
    if (trigger) {
        trigger->targetSlot = abRunInTarget[static_cast<size_t>(pick)];
        const uint8_t relation = abRunInRelation[static_cast<size_t>(pick)];
        if (relation == kAllyRelation) {
            trigger->opponentMode = 1;
        } else if (relation == kEnemyRelation) {
            trigger->opponentMode = 0;
        } else {
            // A relation that is neither ally nor enemy is settled by a draw: even gives 1, odd
            // gives 0.
            trigger->opponentMode = random.Next() % 2 == 0 ? 1 : 0;
        }
        // One whole table entry is drawn, so the three conditions stay together.
        const std::array<uint32_t, 3> words =
            runInTable.Entry(random.Next() % RunInConditionTable::kEntries);
        for (size_t w = 0; w < words.size(); ++w)
            trigger->conditions[w] = static_cast<int32_t>(words[w]);
    }
    LoadThemeName(slot, c);
    request.themeName = apThemeName[i];
    request.runInTrigger = trigger;
    LoadPending(request);
}

}  // namespace bex
