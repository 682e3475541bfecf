#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "frontend/lists/RunInConditionTable.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/widgets/RuleValues.h"

namespace bex {

class RulePanel;
struct AbilityBlock;
struct EditMoveHeaders;
struct ItemSet;
struct MatchRules;
struct MotionHeaders;
struct RunInTrigger;
struct WrestlerLoadRequest;

// What the exhibition's, the tournament's and the title match's loads do differently while they
// fill requests, build the line-up and add run-ins.
struct LoaderProfile {
    // Read again for rule r0 while an edited superstar's request is filled; null keeps the
    // loader's rule bytes as they stand.
    const RulePanel* rulePanel = nullptr;
    // An edited superstar's run-in candidates aim at it and its loading pose is its own slot's;
    // false: both take slot 0 (the player's).
    bool ownSlotTargets = true;
    // The exhibition hands the participants to the results screen.
    bool resultsHandOff = false;
    // Run-ins load roster ids below this one.
    uint8_t runInIdLimit = 47;
};

// Where a wrestler starts: x and z (y is 12) and the slot it faces first.
struct StartPlace {
    float x = 0.0f;
    float z = 0.0f;
    uint8_t target = 0;
};

// The sides of a match for its entrance line-up: up to two sides of up to three load slots
// (255 none), then the load slots that enter alone.
struct LineUpPlan {
    static constexpr uint8_t kNone = 255;
    std::array<std::array<uint8_t, 3>, 2> sides{{{kNone, kNone, kNone}, {kNone, kNone, kNone}}};
    std::array<uint8_t, 4> singles{kNone, kNone, kNone, kNone};
};

// The work area the match loaders share: six participants' blocks, the wrestlers loaded by load
// slot, the run-in pool and picks, and the steps of the common load order. One object per mode
// screen; a load begins with BeginLoad and ends with EnterMatch.
class MatchLoader {
public:
    static constexpr int kParticipants = 6;
    static constexpr int kSlots = 6;
    static constexpr int kPool = 20;
    static constexpr int kRunIns = 4;
    static constexpr int kThemeBytes = 32;
    static constexpr int kBodyScaleBytes = 54;
    // Pool and pick ids from here on are free entries.
    static constexpr uint8_t kFreeId = 50;
    static constexpr uint8_t kEdited = 50;
    static constexpr uint8_t kLastPreset = 46;
    static constexpr uint8_t kNone = 255;
    static constexpr uint8_t kCpu = 5;
    static constexpr uint8_t kRunInFlag = 64;
    static constexpr char kEditedScript[] = "FpuTemp.fpu";
    static constexpr char kTempMotionHeaders[] = "c000.fmh";

    explicit MatchLoader(const LoaderProfile& profile);
    ~MatchLoader();
    MatchLoader(const MatchLoader&) = delete;
    MatchLoader& operator=(const MatchLoader&) = delete;

    // Only preset ids 0..46 and the edited id 50 are loaded.
    static bool IsLoadable(uint8_t rosterId) {
        return rosterId <= kLastPreset || rosterId == kEdited;
    }

    // The common order's steps.
    // Loading screen in mode 4 over the loads, the match entrants, the results lists, the
    // run-in table, the temporary motion headers and the edit move headers.
    void BeginLoad();
    void StartLoadingScreen();
    void ResetEntrants();
    void ResetResults();
    void ReadRunInTable();
    void LoadTempHeaders();
    void FreeTempHeaders();
    // A match type's sides: the type, then team and participant flags of its first slots.
    static void SetMatchSides(MatchRules& rules, uint8_t matchType, int slots,
                              const std::array<uint8_t, kSlots>& teams,
                              const std::array<uint8_t, kSlots>& flags);
    // The CPU difficulty from option byte 0: -25, 0, +25; another value leaves it.
    static void ApplyDifficultyOption();
    // One participant into a load slot: blocks, request, placement, load. A record is given for
    // the edited id 50. An id that is neither 0..46 nor 50 leaves the slot absent.
    void LoadParticipant(int slot, int participant, uint8_t rosterId, uint8_t controller,
                         const StartPlace& place, const EditedSuperstarRecord* record);
    void MarkAbsent(int slot) { abSlotAbsent[static_cast<size_t>(slot)] = 1; }
    // TakeLoadCount, the run-ins when asked, and the run-in table freed.
    void LoadCountAndRunIns(bool runIns, std::span<const uint8_t, kSlots> slotParticipant);
    // The menu's depth surface and movie stopped.
    void DetachMenu();
    // The match sound set and the root to the match.
    void EnterMatch();

    // Wrestler load requests.
    void AllocParticipantBlocks(int participant);
    void FillPresetRequest(WrestlerLoadRequest& request, int participant, uint8_t rosterId);
    void FillEditedRequest(WrestlerLoadRequest& request, int participant,
                           const EditedSuperstarRecord& record);
    // The slot's 32-byte theme block, from the entrance scene header of the roster id; empty
    // when the header does not read.
    void LoadThemeName(int slot, uint8_t rosterId);
    static float EditedScale(const EditedSuperstarRecord& record);
    static float EditedWeightFactor(int16_t weight);

    // Entrance line-up.
    static uint8_t TeamCode(uint8_t team);
    void SetAnnouncerEntrant(int slot, int16_t id, uint8_t introKind, bool teamMember, int8_t order,
                             int16_t nicknameIndex);
    void AddPresetEntrance(int slot, uint8_t rosterId, int8_t order);
    void AddEditedEntrance(int slot, int8_t order);
    void AddTeamEntrance(uint8_t team, std::span<const uint8_t> memberSlots, int8_t order);
    void BuildEntranceLineUp(const LineUpPlan& plan);
    // The 152-byte inline header of an edited superstar's entrance.
    static void FillInlineHeader(const EditedSuperstarRecord& record, struct SceneHeader& header);

    // Run-ins.
    void ResetRunInPool();
    void AddRunInCandidate(uint8_t rosterId, uint8_t relation, uint8_t target);
    void AddPresetRunInCandidates(uint8_t rosterId, int slot);
    void PickRunIns();
    void LoadRunIns(std::span<const uint8_t, kSlots> slotParticipant);

    // When set, the common order's steps append their names.
    std::vector<std::string>* trace = nullptr;
    void Trace(const char* step) {
        if (trace) trace->emplace_back(step);
    }

    LoaderProfile profile;
    // The rule bytes of the load.
    RuleValues rules{};
    // The roster ids of the match's own superstars, which no run-in may be.
    std::array<uint8_t, kSlots> abOwnId{};

    // By participant index; the blocks pass to the wrestler slot with the request.
    std::array<AbilityBlock*, kParticipants> apStartValues{};
    std::array<RunInTrigger*, kParticipants> apRunInTrigger{};
    std::array<ItemSet*, kParticipants> apMatchItems{};
    std::array<ItemSet*, kParticipants> apEntranceItems{};
    std::array<int8_t*, kParticipants> apBodyScales{};
    // By load slot.
    std::array<char*, kSlots> apThemeName{};
    MotionHeaders* pTempMotionHeaders = nullptr;
    EditMoveHeaders* pEditMoveHeaders = nullptr;
    std::array<uint16_t, EditedSuperstarRecord::kMoves> awMoveSelection{};

    std::array<uint8_t, kSlots> abSlotAbsent{};
    std::array<uint8_t, kPool> abPoolId{};
    std::array<uint8_t, kPool> abPoolSlot{};
    std::array<uint8_t, kPool> abPoolRelation{};
    std::array<uint8_t, kRunIns> abRunInId{};
    std::array<uint8_t, kRunIns> abRunInTarget{};
    std::array<uint8_t, kRunIns> abRunInRelation{};
    RunInConditionTable runInTable;

    // What the results screen is handed: roster id (50 edited, 100 absent), picture id and
    // owner pad (5 none), by load slot.
    std::array<uint8_t, kSlots> abResultId{};
    std::array<uint8_t, kSlots> abResultPicture{};
    std::array<uint8_t, kSlots> abResultSide{};

    // The edited superstar loaded into each slot, kept for its entrance.
    std::array<std::array<uint8_t, EditedSuperstarRecord::kBytes>, kSlots> aSlotRecord{};

private:
    EditedSuperstarRecord SlotRecord(int slot) const {
        return EditedSuperstarRecord(std::span<const uint8_t, EditedSuperstarRecord::kBytes>(
            aSlotRecord[static_cast<size_t>(slot)]));
    }
    void LoadPending(WrestlerLoadRequest& request);
    void EnterSide(const std::array<uint8_t, 3>& side);
    void EnterSingle(int slot, int8_t order);
    void LoadRunIn(int slot, int participant, int pick);

    // Names an edited request points at while it loads.
    std::array<std::string, kSlots> names_;
};

}  // namespace bex
