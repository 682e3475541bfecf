/*
 * Builds the load request for one demo wrestler and hands it to the wrestler slots. The start
 * place, teams and flags come from the match type's layout, the items from the menu's character
 * header, and the theme from the scene player. The request itself lives on the stack, while the
 * blocks it points to are allocated on the game heap and may be null if allocation fails.
 */
#include <cstring>

#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/demo/DemoMatch.h"
#include "frontend/lists/CharacterHeaders.h"
#include "match/MatchObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr int kEntranceSceneType = 1;

// Gives the request a heap copy of its own, so it does not point into the menu's header.
ItemSet* NewItemSet(const ItemSet& from) {
    ItemSet* set = HeapNew<ItemSet>();
    if (set) *set = from;
    return set;
}

// A run-in's trigger holds whether it comes as its target's ally (1) or enemy (0).
RunInTrigger* NewTrigger(const DemoMatch::RunInCandidate& candidate) {
    RunInTrigger* trigger = HeapNew<RunInTrigger>();
    if (!trigger) return nullptr;
    trigger->targetSlot = candidate.slot;
    trigger->opponentMode = candidate.relation == 0 ? 1 : 0;
    for (size_t w = 0; w < candidate.words.size(); ++w)
        trigger->conditions[w] = static_cast<int32_t>(candidate.words[w]);
    return trigger;
}

// The entrance theme; empty when the superstar's entrance header does not read.
char* NewThemeName(uint8_t rosterId) {
    auto* block = static_cast<char*>(MemAlloc(DemoMatch::kThemeBytes));
    if (!block) return nullptr;
    // Zeroed first, so the name is empty if nothing is read into it; the last byte is then forced
    // to zero to keep it terminated.
    std::memset(block, 0, DemoMatch::kThemeBytes);
    Arena().scenePlayer.ReadSceneMusicName(rosterId, kEntranceSceneType, block);
    block[DemoMatch::kThemeBytes - 1] = '\0';
    return block;
}

}  // namespace

void DemoMatch::LoadWrestler(uint8_t matchType, int slot, uint8_t rosterId, uint8_t controller,
                             const RunInCandidate* candidate) {
    if (slot < 0 || slot >= kSlots) return;
    const DemoLayout* layout = DemoLayoutOf(matchType);
    // A match type without a layout uses the default place, and leaves teams and flags as they
    // are.
    const DemoPlace place = layout ? layout->places[static_cast<size_t>(slot)] : DemoPlace{};
    const CharacterHeader& header = Frontend().menu.Header(rosterId);

    WrestlerLoadRequest request{};
    request.slot = static_cast<uint8_t>(slot);
    request.controller = controller;
    FillPresetNames(rosterId, request);
    request.start = {place.x, kStartHeight, place.z};
    request.partner = static_cast<int8_t>(place.target);
    request.abilities = HeapNew<AbilityBlock>();
    if (request.abilities) FillStartValues(rosterId, *request.abilities);

    // A run-in keeps the team and flag it was given when a later wrestler loads.
    if (layout) {
        MatchRules& rules = Match().rules;
        // Writes all the layout's slots on each load, not just this one, so the slots marked in
        // abRunIn must be skipped to keep their values.
        for (size_t s = 0; s < static_cast<size_t>(layout->slots); ++s) {
            if (abRunIn[s]) continue;
            rules.team[s] = layout->teams[s];
            rules.participantFlags[s] = layout->flags[s];
        }
    }

    request.matchItems = NewItemSet(header.matchItems);
    request.entranceItems = NewItemSet(header.entranceItems);
    if (candidate) request.runInTrigger = NewTrigger(*candidate);
    request.themeName = NewThemeName(rosterId);

    WrestlerSlots& slots = Match().wrestlers;
    // The pointer is valid only during this call, so it is cleared before the request goes out of
    // scope.
    slots.pendingRequest = &request;
    slots.LoadWrestler();
    slots.pendingRequest = nullptr;
}

}  // namespace bex
