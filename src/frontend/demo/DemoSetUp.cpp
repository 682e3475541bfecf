/*
 * Prepares a demo match from start to finish: it resets the shared match state, picks a preset,
 * loads its superstars, queues the entrances and fills open slots with run-ins. An abort is polled
 * between loads, and any abort leaves at once with the root state AbortLoading has set. Only a
 * complete load reaches the state change at the end.
 */
#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/demo/DemoMatch.h"
#include "frontend/demo/DemoRotation.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kLoadingMode = 4;
constexpr int kLoadingArg = 3;
constexpr int kAssumedLoadCount = 6;
constexpr uint8_t kDemoSetUpTag = 1;
}  // namespace

bool DemoMatch::SetUp() {
    MatchRules& rules = Match().rules;
    rules.demoFlag = 1;
    ClearPadWatch();
    SnapshotPads();
    ResetEntrantRecords(Arena().entrants);
    Match().wrestlers.UnloadAll();
    StartLoading();

    preset = Frontend().demoRotation.Choose(Shell().random);
    const DemoPreset chosen = DemoPresetAt(preset);
    // Has to precede the slot loop, where AddRunInCandidates copies entries of this table into the
    // pool.
    ReadRunInTable();
    rules.matchType = chosen.matchType;
    // The match type alone decides the partner bit, overriding whatever the preset's rule word
    // holds there.
    rules.ruleWord = chosen.matchType == kDemoSetUpTag ? chosen.ruleWord | RuleFlag::kPartnerMode
                                                       : chosen.ruleWord & ~RuleFlag::kPartnerMode;
    rules.tournamentMatch = 0;

    aPool.fill(RunInCandidate{});
    nPoolCount = 0;
    // Roster id 0 is valid (preset 5 uses it), so empty slots need 255, not zero.
    abSlotId.fill(kNone);
    abRunIn.fill(0);
    const DemoLayout* layout = DemoLayoutOf(chosen.matchType);
    for (int slot = 0; slot < kSlots; ++slot) {
        const uint8_t id = chosen.ids[static_cast<size_t>(slot)];
        if (id == kNone) continue;
        if (AbortLoading()) return true;
        LoadWrestler(chosen.matchType, slot, id, kCpu, nullptr);
        abSlotId[static_cast<size_t>(slot)] = id;
        // Slots flagged 2 add no relatives to the pool. Without a layout no slot counts as second.
        const bool second = layout && slot < layout->slots &&
                            layout->flags[static_cast<size_t>(slot)] == kSecondFlag;
        if (chosen.runIns && !second) AddRunInCandidates(id, slot);
    }

    // A list an aborted demo left unplayed would run before these entrances.
    Arena().scenePlayer.ClearSceneList();
    AddEntrances(0);
    AddEntrances(1);
    Frontend().loadingScreen.TakeLoadCount();

    // Presets without run-ins leave the pool empty, so their unused slots stay empty.
    if (nPoolCount > 0 && !LoadRunIns(chosen.matchType)) return true;
    if (AbortLoading()) return true;
    GameRoot& root = Shell().root;
    root.skipPresent = 1;
    root.state = RootState::kInitHall;
    return true;
}

void DemoMatch::StartLoading() {
    LoadingScreen& loading = Frontend().loadingScreen;
    // The callback receives a raw pointer to the loading screen, which must therefore outlive its
    // registration.
    Engine().models.SetProgressCallback(&LoadingScreen::ProgressCallback, &loading);
    loading.Start(kLoadingMode, kLoadingArg);
    loading.bNoSkip = 1;
    loading.nLoadCount = kAssumedLoadCount;
}

void DemoMatch::ReadRunInTable() {
    if (!ReadRunInConditionTable(runInTable))
        LoadFailed("Load Failed  %s", RunInConditionTable::kFileName);
}

}  // namespace bex
