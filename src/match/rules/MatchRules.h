#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bex {

struct ItemInstance;

// Participant flag bits (MatchRules::participantFlags).
namespace ParticipantFlag {
constexpr uint8_t kLegal = 0x01;
constexpr uint8_t kOutsideRing = 0x02;  // a second at ringside: never in play
constexpr uint8_t kWinner = 0x04;
constexpr uint8_t kFallLoser = 0x08;
constexpr uint8_t kWinnerMate = 0x10;
constexpr uint8_t kLost = 0x20;
constexpr uint8_t kOut = 0x40;  // run in, eliminated or counted out
constexpr uint8_t kNotInPlay = kOutsideRing | kOut;
}  // namespace ParticipantFlag

// Rule word bits.
namespace RuleFlag {
constexpr uint32_t kFallsInRing = 0x1;
constexpr uint32_t kFallsAnywhere = 0x2;
constexpr uint32_t kTimeLimit10 = 0x04;
constexpr uint32_t kTimeLimit20 = 0x08;
constexpr uint32_t kTimeLimit30 = 0x10;
constexpr uint32_t kTimeLimit60 = 0x20;
constexpr uint32_t kNoTimeLimit = 0x40;
constexpr uint32_t kCountOut600 = 0x80;
constexpr uint32_t kCountOut1200 = 0x100;
constexpr uint32_t kNoCountOut = 0x200;
constexpr uint32_t kNoCountOut2 = 0x400;
constexpr uint32_t kPinfalls = 0x800;
constexpr uint32_t kSubmissions = 0x1000;
constexpr uint32_t kRopeBreaks = 0x2000;
constexpr uint32_t kItemDq = 0x4000;
constexpr uint32_t kRunIns = 0x8000;
constexpr uint32_t kPartnerMode = 0x10000;
constexpr uint32_t kElimination = 0x20000;
}  // namespace RuleFlag

// Display flag word bits the match states switch.
namespace DisplayFlag {
constexpr uint32_t kWrestlers = 0x40;
constexpr uint32_t kRing = 0x800;
constexpr uint32_t kHall = 0x1000;
constexpr uint32_t kInMatch = 0x2000;
constexpr uint32_t kInScene = 0x80000000u;
}  // namespace DisplayFlag

// How the match was decided.
namespace ResultKind {
constexpr uint8_t kPinfall = 0;
constexpr uint8_t kSubmission = 1;
constexpr uint8_t kDisqualification = 2;
constexpr uint8_t kCountOut = 3;
constexpr uint8_t kTimeUp = 4;
}  // namespace ResultKind

// One banner the referee shows: the DQ, submission and rope-break displays.
struct RefereeDisplay {
    uint8_t showing = 0;
    uint8_t slot = 0;
    float fade = 0.0f;
};

struct TeamWindow {
    uint8_t flags = 0;  // 0x1 open: partners may act
    float timer = 0.0f;
};

// One performed move of a wrestler.
struct MoveLogEntry {
    static constexpr size_t kNameLength = 15;
    std::string name;  // at most 15 characters
    uint8_t count = 0;
    uint8_t weight = 0;
};

// A match's set-up, the referee's counts, the decision and results, the move logs and the
// records the gauges and the commands share.
// How a match was decided, in words: "pinfall", "count-out", "time-up" and so on.
const char* DecisionName(uint8_t kind);

struct MatchRules {
    static constexpr int kSlots = 6;
    static constexpr int kTeams = 6;
    static constexpr uint8_t kNone = 255;

    struct PerSlotRecord {
        uint8_t shown = 0;
        uint8_t specialReady = 0;
        float bodyShare = 0.0f;
        float spiritShare = 0.0f;
        float share = 0.0f;
        uint32_t inputWord = 0;
        float inputClock = 0.0f;
        uint8_t opponent = 0;
        float headingToOpponent = 0.0f;
    };

    MatchRules();
    // Clears everything of the last match but the set-up, the move logs and the per-slot records.
    void Reset();

    // Queries.
    bool SameTeam(int a, int b) const;
    int FindTagPartner(int slot) const;
    int FindOpponent(int slot) const;
    bool IsInOwnCorner(int slot) const;
    bool CanTag(int a, int b) const;
    // The legal man hands over to his partner; true when the tag was made.
    bool Tag(int a, int b);
    bool IsInPlay(int slot) const;
    bool IsActive(int slot) const;
    int CountRemaining();
    int CountTeamsRemaining();
    void RecordElimination(int slot);
    // True when the hit disqualified the attacker.
    bool OnItemHit(int attacker, int victim, const ItemInstance* item);
    // Some loaded wrestler holds the corner (0 to 3) in one of the corner actions.
    bool IsCornerTaken(int corner) const;
    bool IsRopeSideTaken(int side) const;
    bool SameInputGroup(int a, int b) const;
    bool SameInputWord(int a, int b) const;
    bool IsDemoMatch() const { return demoFlag == 1; }

    // Move logs.
    void LogMove(int slot, std::string_view name, int amount, int weight);
    int MoveLogCount(int slot, std::string_view name) const;
    // The sum of the slot's move-log weights, wrapping at 8 bits.
    uint8_t MoveLogWeight(int slot) const;
    void HalveMoveLogWeights(int slot);
    void FreeMoveLogs();

    // At the first init of the hall.
    void InitShares();
    void SetUpMatchKind();

    // The referee's per-frame steps.
    void UpdateHudRecords();
    void UpdateStartBell();
    void UpdateTimeLimit();
    void CheckRopeBreak();
    void UpdatePinCount();
    void UpdateCountOut();
    void CheckSubmission();
    void UpdateTagWindow();
    void FadeDqDisplay();
    void UpdateEndDelay();
    // The log line of the decision: how it fell, and each wrestler's outcome, the damage its
    // blows took and the moves its commands started.
    std::string DecisionLine() const;

    void DecideResult();
    void MarkWinnerTeam();
    void MarkOthersLost();

    // Set-up.
    uint8_t running = 0;
    uint8_t decided = 0;
    uint8_t twoSided = 0;
    uint8_t humanPresent = 0;
    uint8_t numberInPlay = 0;
    uint32_t displayFlags = 0x1187F;
    uint32_t ruleWord = 0x3FA41;
    // 1 in a tournament; the ring takes its style from it.
    uint8_t tournamentMatch = 0;
    uint8_t matchType = 12;
    std::array<uint8_t, kSlots> team{};
    std::array<uint8_t, kSlots> participantFlags{};

    // Results.
    std::array<uint8_t, kSlots> result{};
    std::array<float, kSlots> gaugeAtDecision{};
    uint8_t winnerSlot = kNone;
    std::array<uint8_t, kSlots> eliminations{};
    uint8_t resultKind = 0;
    float clockAtDecision = 0.0f;
    uint32_t ruleWordAtDecision = 0;
    // What each wrestler did in the match, for the decision's log line: the moves its commands
    // started from its move table, and the Body its opponents' blows took from it.
    std::array<uint32_t, kSlots> movesStarted{};
    std::array<float, kSlots> damageTaken{};
    uint8_t decisionLogged = 0;

    // Pin count: state 0x1 counting, 0x2 fall scored, 0x4 display showing, 0x8 near fall.
    uint8_t pinState = 0;
    uint8_t pinSerial = 0;
    uint8_t pinner = 0;
    uint8_t pinned = 0;
    float pinCount = 0.0f;
    float pinFade = 0.0f;
    uint8_t pinStage = 0;
    uint32_t pinLastTick = 0;
    uint32_t pinElapsed = 0;

    // Time limit: 0x1 time-up display showing, 0x2 bell given.
    uint8_t timeState = 0;
    float matchClock = 0.0f;
    float timeFade = 0.0f;

    // Count-out: 0x1 counting, 0x2 decided by count-out, 0x4 display showing.
    uint8_t countOutState = 0;
    float countOutCount = 0.0f;
    float countOutFade = 0.0f;
    uint8_t countOutStage = 0;
    uint32_t countOutLastTick = 0;
    uint32_t countOutTotal = 0;

    RefereeDisplay dqDisplay;
    RefereeDisplay submissionDisplay;
    RefereeDisplay ropeBreakDisplay;
    std::array<TeamWindow, kTeams> teamWindows{};

    // Start sequence: 0x1 display showing, 0x2 bell given, 0x4 done.
    uint8_t startState = 0;
    float startClock = 0.0f;
    float startFade = 0.0f;
    float postDecisionClock = 0.0f;

    std::array<std::vector<MoveLogEntry>, kSlots> moveLogs;

    // The gauge display.
    uint8_t inPlayCount = 0;
    float gaugeSum = 0.0f;
    float gaugeTotal = 0.0f;
    std::array<uint8_t, kSlots> gaugeOrder{};
    std::array<PerSlotRecord, kSlots> perSlot{};

    uint8_t inMatchOption = 1;
    int32_t demoFlag = 0;
    // The global pin counter: it runs on from match to match (only a full match reset clears it).
    uint8_t pinCounter = 0;
};

}  // namespace bex
