#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/GameContext.h"
#include "match/rules/MatchRules.h"

namespace bex::test {

// The outcome a fake match writes into MatchRules.
struct ScriptedMatchResult {
    // By load slot: 0 empty, 1 on the winning side, 2 on the losing side, 4 neither.
    std::array<uint8_t, MatchRules::kSlots> result{};
    uint8_t decision = ResultKind::kPinfall;
    // Match ticks (60 to the second).
    float decisionTime = 0.0f;
    uint8_t winnerSlot = MatchRules::kNone;

    // A one-on-one between load slots 0 and 2 that the winner (0 or 2) took.
    static ScriptedMatchResult OneOnOne(uint8_t winner, uint8_t decision = ResultKind::kPinfall,
                                        float decisionTime = 3600.0f);
};

// Plays matches without the match: while it lives it takes over the game root's states 33 and
// 194 and notes 193 and 192, one frame each as the real road runs them. 33 writes the scripted
// result, lets go of the loading screen as the first entrance scene would and sets 193; the
// match flow's own 193 and 192 then call the front end (ChooseResultScene, SetUpResultScene,
// StartResultScene; DrawResultScene every frame until it sets 194); 194 starts the loading
// screen in mode 6, calls StepResultScene, unloads every slot and sets 160. The arena, the
// items and the match music are left alone.
class FakeMatchDriver {
public:
    explicit FakeMatchDriver(
        GameContext& game, const ScriptedMatchResult& scripted = ScriptedMatchResult::OneOnOne(0));
    ~FakeMatchDriver();
    FakeMatchDriver(const FakeMatchDriver&) = delete;
    FakeMatchDriver& operator=(const FakeMatchDriver&) = delete;

    ScriptedMatchResult scripted;
    // The states it ran, a state once per frame it ran in.
    std::vector<uint8_t> road;
    // Matches it has taken over (each time state 33 ran).
    int matches = 0;

private:
    // The states it takes over; its handlers in this order, and the ones they took the place of.
    static constexpr std::array<uint8_t, 4> kStates = {RootState::kInitHall, RootState::kInitResult,
                                                       RootState::kKillResult, RootState::kResult};
    void InitHall();
    void InitResult();
    void KillResult();
    void Result();

    GameContext& game_;
    std::array<std::function<void()>, kStates.size()> taken_;
};

}  // namespace bex::test
