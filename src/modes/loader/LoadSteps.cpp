/*
 * Runs the shared steps that take a mode screen from its menu into a match. BeginLoad clears what
 * the previous load left and reads the run-in table and temporary headers; LoadParticipant then
 * turns a chosen superstar into a request that LoadPending hands to the wrestler slots. Slots
 * marked absent on the way are the ones LoadCountAndRunIns can fill with run-ins, so it has to
 * follow the participants. EnterMatch comes last, because it switches the root state.
 */
#include <algorithm>

#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/results/ResultsScreen.h"
#include "match/MatchObjects.h"
#include "match/body/EditPartList.h"
#include "modes/loader/MatchLoader.h"
#include "shell/ShellObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {
constexpr int kLoadingMode = 4;
constexpr int kAssumedLoadCount = 6;
constexpr uint32_t kMatchSounds = 8;
// Lies outside the loadable ids 0..46 and 50, so an empty slot cannot pass for a superstar.
constexpr uint8_t kNoResult = 100;
constexpr uint8_t kNoOwner = 5;
constexpr float kStartHeight = 12.0f;
}  // namespace

MatchLoader::MatchLoader(const LoaderProfile& loaderProfile) : profile(loaderProfile) {
    abOwnId.fill(kNone);
    abResultId.fill(kNoResult);
    abResultPicture.fill(kNoResult);
    abResultSide.fill(kNoOwner);
    ResetRunInPool();
}

MatchLoader::~MatchLoader() {
    // Freeing goes through Engine(), so it is skipped when there is no context.
    if (HasContext()) FreeTempHeaders();
}

void MatchLoader::BeginLoad() {
    StartLoadingScreen();
    ResetEntrants();
    ResetResults();
    ReadRunInTable();
    LoadTempHeaders();
    // What the last load handed over belongs to the wrestler slots now.
    apStartValues.fill(nullptr);
    apRunInTrigger.fill(nullptr);
    apMatchItems.fill(nullptr);
    apEntranceItems.fill(nullptr);
    apBodyScales.fill(nullptr);
    apThemeName.fill(nullptr);
    // LoadRunIns fills only slots marked 1, so a mark from an earlier load must not survive.
    abSlotAbsent.fill(0);
    // 255 matches no run-in candidate, as candidates are below 50.
    abOwnId.fill(kNone);
    for (auto& record : aSlotRecord)
        record.fill(0);
}

void MatchLoader::StartLoadingScreen() {
    LoadingScreen& loading = Frontend().loadingScreen;
    Engine().models.SetProgressCallback(&LoadingScreen::ProgressCallback, &loading);
    loading.Start(kLoadingMode, 0);
    loading.bNoSkip = 1;
    loading.nLoadCount = kAssumedLoadCount;
    Trace("LoadingScreen::Start");
}

void MatchLoader::ResetEntrants() {
    Frontend().menu.entrants.rosterIds.fill(kNone);
}

void MatchLoader::ResetResults() {
    abResultId.fill(kNoResult);
    abResultPicture.fill(kNoResult);
    abResultSide.fill(kNoOwner);
    // The lists are reset either way, but only a profile with resultsHandOff passes them to the
    // results screen, which may be null.
    if (!profile.resultsHandOff) return;
    if (ResultsScreen* results = Frontend().menu.Results()) {
        results->SetPictureIds(abResultPicture.data());
        results->SetPresenceIds(abResultId.data());
        results->SetOwners(abResultSide.data());
    }
}

void MatchLoader::ReadRunInTable() {
    if (!ReadRunInConditionTable(runInTable))
        LoadFailed("v(o\\o)v Load Failed  %s", RunInConditionTable::kFileName);
}

void MatchLoader::LoadTempHeaders() {
    // A second load would otherwise lose the pointers to the first headers without freeing them.
    FreeTempHeaders();
    pTempMotionHeaders = LoadFMH_Base(kTempMotionHeaders);
    pEditMoveHeaders = LoadEditMoveHeaders();
    Trace("LoadTempHeaders");
}

void MatchLoader::FreeTempHeaders() {
    ModelManager& models = Engine().models;
    // The model manager may still point at this loader's selection or headers. Those pointers are
    // cleared before the memory goes, and only when they are this loader's own, so another
    // loader's stay in place.
    if (models.assignerSelection == awMoveSelection.data()) models.assignerSelection = nullptr;
    if (models.assignerEditHeaders == pEditMoveHeaders) models.assignerEditHeaders = nullptr;
    if (pTempMotionHeaders) models.FreeFMH(pTempMotionHeaders);
    FreeEditMoveHeaders(pEditMoveHeaders);
    // Nulled so that a later call, such as the destructor's, does not free the same headers twice.
    pTempMotionHeaders = nullptr;
    pEditMoveHeaders = nullptr;
}

void MatchLoader::SetMatchSides(MatchRules& rules, uint8_t matchType, int slots,
                                const std::array<uint8_t, kSlots>& teams,
                                const std::array<uint8_t, kSlots>& flags) {
    rules.matchType = matchType;
    // The clamp keeps the index inside the six-entry arrays; with slots 4, entries 0..3 are
    // written and 4 and 5 keep their values.
    for (size_t i = 0; i < static_cast<size_t>(std::clamp(slots, 0, kSlots)); ++i) {
        rules.team[i] = teams[i];
        rules.participantFlags[i] = flags[i];
    }
}

void MatchLoader::ApplyDifficultyOption() {
    std::array<uint8_t, kOptionCount> options{};
    Shell().settings.GetOptions(options);
    static constexpr std::array<int8_t, 3> kOffsets = {-25, 0, 25};
    if (options[0] < kOffsets.size()) Match().scripts.difficulty = kOffsets[options[0]];
}

void MatchLoader::LoadParticipant(int slot, int participant, uint8_t rosterId, uint8_t controller,
                                  const StartPlace& place, const EditedSuperstarRecord* record) {
    if (slot < 0 || slot >= kSlots || participant < 0 || participant >= kParticipants) return;
    if (!IsLoadable(rosterId)) {
        DebugLine("MatchLoader: slot %d: roster id %d names no superstar; the slot stays free",
                  slot, rosterId);
        MarkAbsent(slot);
        return;
    }
    WrestlerLoadRequest request{};
    AllocParticipantBlocks(participant);
    request.slot = static_cast<uint8_t>(slot);
    request.controller = controller;
    Frontend().menu.entrants.rosterIds[static_cast<size_t>(slot)] = rosterId;
    if (rosterId == kEdited) {
        // A record the mode copied out is checked again here: it is what the match reads.
        if (record)
            aSlotRecord[static_cast<size_t>(slot)] =
                CheckedEditRecord(record->Bytes(), "load slot", slot);
        // Reads the copy kept in aSlotRecord; with a null record that is whatever the slot already
        // held, which is zeros after BeginLoad.
        FillEditedRequest(request, participant, SlotRecord(slot));
    } else {
        FillPresetRequest(request, participant, rosterId);
    }
    request.start = {place.x, kStartHeight, place.z};
    request.partner = static_cast<int8_t>(place.target);
    LoadPending(request);
}

void MatchLoader::LoadPending(WrestlerLoadRequest& request) {
    Trace("WrestlerSlots::LoadWrestler");
    WrestlerSlots& slots = Match().wrestlers;
    // The request is a local of the caller, so the pointer is good only during LoadWrestler and is
    // cleared straight after.
    slots.pendingRequest = &request;
    slots.LoadWrestler();
    slots.pendingRequest = nullptr;
    // The slot reads the part list only while it loads.
    FreeEditPartList(const_cast<EditPartList*>(request.partList));
    request.partList = nullptr;
}

void MatchLoader::LoadCountAndRunIns(bool runIns,
                                     std::span<const uint8_t, kSlots> slotParticipant) {
    Frontend().loadingScreen.TakeLoadCount();
    Trace("LoadingScreen::TakeLoadCount");
    if (runIns) LoadRunIns(slotParticipant);
    // Run-ins draw their conditions from this table, so it is emptied only after LoadRunIns.
    runInTable = {};
}

void MatchLoader::DetachMenu() {
    Frontend().menu.DetachDepthSurface();
    Frontend().menuMovies.StopAllMovies();
}

void MatchLoader::EnterMatch() {
    Shell().sound.LoadSoundGroup(kMatchSounds);
    Trace("SoundManager::LoadSoundGroup");
    Shell().root.state = RootState::kInitHall;
    Trace("InitHall");
}

}  // namespace bex
