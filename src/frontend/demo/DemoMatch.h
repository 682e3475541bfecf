#pragma once
#include <array>
#include <cstdint>

#include "frontend/demo/DemoPresets.h"
#include "frontend/lists/RunInConditionTable.h"

namespace bex {

// The attract-mode demo: a preset match between CPU superstars that the main menu starts when
// it is left alone, ended by any touch of a pad or after 10800 ticks of match time. Its
// rotation and pad watch live in the front end's objects; what is here is the working data of
// one set-up.
class DemoMatch {
public:
    static constexpr uint8_t kNone = 255;
    static constexpr uint8_t kCpu = 5;
    static constexpr uint8_t kSecondFlag = 2;
    static constexpr uint8_t kRunInFlag = 64;
    static constexpr uint8_t kRunInIdLimit = 47;
    static constexpr int kSlots = 6;
    static constexpr int kPool = 20;
    static constexpr float kMatchTicks = 10800.0f;
    static constexpr float kStartHeight = 12.0f;
    static constexpr int kThemeBytes = 32;

    // A superstar related to one of the match's, who may run in.
    struct RunInCandidate {
        uint8_t id = kNone;
        uint8_t relatedId = kNone;
        uint8_t slot = kNone;
        // 0 ally, 1 enemy of the superstar in `slot`.
        uint8_t relation = 0;
        std::array<uint32_t, 3> words{};
    };

    // A tag team and, for each of the ids asked about, its position within the team (-1 for an
    // empty id).
    struct TeamFound {
        int team = -1;
        std::array<int8_t, 3> positions{-1, -1, -1};
    };

    // Root state 177: builds and loads the demo and sets state 33, or goes back to 160 when the
    // loading was aborted.
    bool SetUp();
    // A demo runs and a pad has been touched.
    bool Interrupted();
    // In state 32 of a demo: ends the match on input or at the time limit (state 35, the frame
    // not presented); true when it ended it.
    bool EndOnInputOrTimeout();
    // When the loading screen was aborted: everything unloaded, root state 160; true then.
    bool AbortLoading();

    void SnapshotPads();
    void ClearPadWatch();
    bool AnyPadInput();

    // One superstar into a load slot; with a candidate it waits outside to run in.
    void LoadWrestler(uint8_t matchType, int slot, uint8_t rosterId, uint8_t controller,
                      const RunInCandidate* candidate);
    static void SetEntrantRecord(int slot, int16_t id, uint8_t introKind, bool teamEntrance);
    static TeamFound FindTeam(const std::array<uint8_t, 3>& ids, int count);

    // The preset of the last set-up.
    int preset = -1;
    // The roster id in each load slot (run-ins included) and which slots hold a run-in.
    std::array<uint8_t, kSlots> abSlotId{};
    std::array<uint8_t, kSlots> abRunIn{};
    std::array<RunInCandidate, kPool> aPool{};
    int nPoolCount = 0;
    RunInConditionTable runInTable;

private:
    void StartLoading();
    void ReadRunInTable();
    void AddRunInCandidates(uint8_t rosterId, int slot);
    void AddEntrances(int group);
    // False when the loading was aborted.
    bool LoadRunIns(uint8_t matchType);
    int DrawCandidate();
    uint8_t FreeTeam(int slot) const;
};

}  // namespace bex
