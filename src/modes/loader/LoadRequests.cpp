/*
 * Builds the load request of a preset superstar from its character header. The participant's
 * blocks are allocated first, then filled and hung on the request, whose load slot and controller
 * must already be set because the theme and the results lists are kept by slot. A failed
 * allocation skips the filling and leaves a null pointer in the request.
 */
#include <cstring>
#include <string>

#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/lists/CharacterHeaders.h"
#include "frontend/results/ResultsScreen.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "modes/loader/MatchLoader.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {
constexpr int kEntranceSceneType = 1;

ItemSet* NewEmptyItemSet() {
    ItemSet* set = HeapNew<ItemSet>();
    if (set) {
        set->carried.fill(ItemSet::kNone);
        set->held = ItemSet::kNone;
    }
    return set;
}
}  // namespace

// Overwrites the participant's old pointers without freeing them, since an earlier load's blocks
// passed to a wrestler slot.
void MatchLoader::AllocParticipantBlocks(int participant) {
    const size_t p = static_cast<size_t>(participant);
    apStartValues[p] = HeapNew<AbilityBlock>();
    apMatchItems[p] = NewEmptyItemSet();
    apEntranceItems[p] = NewEmptyItemSet();
}

void MatchLoader::FillPresetRequest(WrestlerLoadRequest& request, int participant,
                                    uint8_t rosterId) {
    const size_t p = static_cast<size_t>(participant);
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    FillPresetNames(rosterId, request);
    request.motionHeaderBase = nullptr;
    request.bodyScales = nullptr;
    if (AbilityBlock* values = apStartValues[p]) FillStartValues(rosterId, *values);
    request.abilities = apStartValues[p];
    if (ItemSet* items = apMatchItems[p]) {
        items->carried = header.matchItems.carried;
        // Only rule value 1 gives the held item; otherwise it stays kNone from NewEmptyItemSet,
        // while carried items are copied either way.
        if (rules[RuleRow::Hardcore] == 1) items->held = header.matchItems.held;
    }
    if (ItemSet* items = apEntranceItems[p]) *items = header.entranceItems;
    request.matchItems = apMatchItems[p];
    request.entranceItems = apEntranceItems[p];
    LoadThemeName(request.slot, rosterId);
    request.themeName = apThemeName[request.slot];

    if (!profile.resultsHandOff) return;
    const size_t slot = request.slot;
    abResultId[slot] = rosterId;
    abResultPicture[slot] = rosterId;
    // Controller 1 gives 0 and the CPU's 5 gives 4, so 5 stays free to mean no owner.
    abResultSide[slot] = static_cast<uint8_t>(request.controller - 1);
    if (ResultsScreen* results = Frontend().menu.Results())
        results->SetEntrantName(static_cast<int8_t>(slot), request.displayName);
}

void MatchLoader::LoadThemeName(int slot, uint8_t rosterId) {
    if (slot < 0 || slot >= kSlots) return;
    auto* block = static_cast<char*>(MemAlloc(kThemeBytes));
    if (block) {
        std::memset(block, 0, kThemeBytes);
        // A header that does not read leaves the theme empty.
        Arena().scenePlayer.ReadSceneMusicName(rosterId, kEntranceSceneType, block);
        // The last byte is forced to zero, so a name keeps at most 31 characters.
        block[kThemeBytes - 1] = '\0';
    }
    apThemeName[static_cast<size_t>(slot)] = block;
}

}  // namespace bex
