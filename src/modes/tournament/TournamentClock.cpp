// The main clock: its holds, the leave timer that stands in for it, and the step after each
// match's result.
#include <array>

#include "frontend/FrontendObjects.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Kind menu, rules, entrant editing, side selection, match start, new items, auto-save, quit
// question, auto-save before leaving.
constexpr std::array<float, 9> kHolds = {90.0f,  135.0f, 270.0f,  400.0f, 460.0f,
                                         710.0f, 715.0f, 3030.0f, 3080.0f};
constexpr float kTournamentClockRulesHold = 135.0f;
constexpr float kEditingHold = 270.0f;
constexpr float kBackToKinds = 45.0f;
constexpr float kBackFromEditing = 30.0f;
constexpr float kNextMatch = 310.0f;
constexpr float kChampion = 651.0f;

}  // namespace

bool TournamentScreen::HeldAt(float hold) const {
    return fMainClock == hold && mainClock.Crossed(hold);
}

void TournamentScreen::MainClockStep() {
    const float delta = Shell().frame.delta;
    if (LeaveTimerIdle()) {
        for (float hold : kHolds)
            if (HeldAt(hold)) return;
        mainClock.Advance(delta);
        for (float hold : kHolds) {
            if (mainClock.Crossed(hold)) {
                mainClock.Set(hold);
                return;
            }
        }
        return;
    }
    fLeaveTimerPrevious = fLeaveTimer;
    fLeaveTimer += delta;
    const auto timerCrossed = [&](float t) { return fLeaveTimerPrevious < t && fLeaveTimer >= t; };
    float back = -1.0f;
    if (HeldAt(kTournamentClockRulesHold) && timerCrossed(kBackToKinds)) back = 90.0f;
    if (HeldAt(kEditingHold) && timerCrossed(kBackFromEditing)) back = 1000.0f;
    if (back < 0.0f) return;
    fLeaveTimer = 0.0f;
    fLeaveTimerPrevious = -0.5f;
    mainClock.Set(back);
}

void TournamentScreen::AdvanceStep() {
    Frontend().menu.entrants.finalMatch = 0;
    mainClock.Set(NextMatch() ? kChampion : kNextMatch);
}

}  // namespace bex
