/*
 * Swaps four of the game root's state handlers for fakes that write a scripted result in place of
 * a played match. InitHall fills the rules and sets the next state, the two middle fakes note
 * their state and run the real handlers, and Result unloads the wrestlers and returns to the menu
 * state.
 */
#include "support/FakeMatchDriver.h"

#include <utility>

namespace bex::test {

// The winner must be 0 or 2; the other of the two becomes the loser.
ScriptedMatchResult ScriptedMatchResult::OneOnOne(uint8_t winner, uint8_t decision,
                                                  float decisionTime) {
    ScriptedMatchResult out;
    const uint8_t loser = winner == 0 ? 2 : 0;
    out.result[winner] = 1;
    out.result[loser] = 2;
    out.decision = decision;
    out.decisionTime = decisionTime;
    out.winnerSlot = winner;
    return out;
}

FakeMatchDriver::FakeMatchDriver(GameContext& game, const ScriptedMatchResult& result)
    : scripted(result), game_(game) {
    // The order must match kStates, since InitResult and KillResult call the real handlers by
    // their index, 1 and 2.
    const std::array<std::function<void()>, kStates.size()> fakes = {
        [this] { InitHall(); }, [this] { InitResult(); }, [this] { KillResult(); },
        [this] { Result(); }};
    for (size_t i = 0; i < kStates.size(); ++i) {
        taken_[i] = std::exchange(game_.root.stateHandlers[kStates[i]], fakes[i]);
    }
}

// Puts the real handlers back, so the game must outlive the driver.
FakeMatchDriver::~FakeMatchDriver() {
    for (size_t i = 0; i < kStates.size(); ++i)
        game_.root.stateHandlers[kStates[i]] = std::move(taken_[i]);
}

void FakeMatchDriver::InitHall() {
    road.push_back(RootState::kInitHall);
    ++matches;
    MatchRules& rules = game_.rules;
    rules.result = scripted.result;
    rules.resultKind = scripted.decision;
    rules.clockAtDecision = scripted.decisionTime;
    rules.winnerSlot = scripted.winnerSlot;
    rules.decided = 1;
    rules.running = 0;
    game_.stage.frontEnd->ReleaseLoading();
    game_.root.state = RootState::kInitResult;
}

void FakeMatchDriver::InitResult() {
    road.push_back(RootState::kInitResult);
    taken_[1]();
}

void FakeMatchDriver::KillResult() {
    road.push_back(RootState::kKillResult);
    taken_[2]();
}

void FakeMatchDriver::Result() {
    road.push_back(RootState::kResult);
    game_.rules.demoFlag = 0;
    game_.stage.frontEnd->StartLoading(6, 0);
    game_.stage.frontEnd->StepResultScene();
    game_.wrestlers.UnloadAll();
    game_.root.state = RootState::kMenu;
}

}  // namespace bex::test
