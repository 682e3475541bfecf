/*
 * Drives two timed sequences of a match from the frame delta: the opening, where the match starts
 * running, a display appears and a bell sounds, and the time limit that ends it. Both keep their
 * progress in flag bytes, so a sound plays once however often the update is called. The time limit
 * waits for the running flag that the opening sets.
 */
#include <array>

#include "common/DebugText.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kStartShowing = 0x1;
constexpr uint8_t kStartBellGiven = 0x2;
constexpr uint8_t kStartDone = 0x4;
constexpr float kRunningAfter = 10.0f;
constexpr float kShowAfter = 30.0f;
constexpr float kBellAfter = 40.0f;
constexpr float kStartFadeStep = 0.005f;
constexpr int kBellSound = 1;

constexpr uint8_t kTimeUpShowing = 0x1;
constexpr uint8_t kTimeUpBellGiven = 0x2;
constexpr float kTimeUpFadeStep = 0.001f;
constexpr int kTimeUpSound = 253;
constexpr int kTimeUpDelay = 10;

struct TimeLimit {
    uint32_t bit;
    float ticks;
};
// At 60 ticks a second 36000 ticks are 10 minutes. If a rule word carries several of these bits,
// the earliest row wins.
constexpr std::array<TimeLimit, 4> kTimeLimits = {{
    {RuleFlag::kTimeLimit10, 36000.0f},
    {RuleFlag::kTimeLimit20, 72000.0f},
    {RuleFlag::kTimeLimit30, 108000.0f},
    {RuleFlag::kTimeLimit60, 216000.0f},
}};

// The ticks of the rule word's time limit; 0 when it has none.
float LimitTicks(uint32_t ruleWord) {
    for (const TimeLimit& limit : kTimeLimits)
        if (ruleWord & limit.bit) return limit.ticks;
    return 0.0f;
}

}  // namespace

void MatchRules::UpdateStartBell() {
    if (startState & kStartDone) return;
    const float delta = Shell().frame.delta;
    if (startState & kStartShowing) {
        // From 1.0 the fade takes 200 ticks, 1.0 / 0.005.
        startFade -= kStartFadeStep * delta;
        if (startFade <= 0.0f) {
            startState = static_cast<uint8_t>((startState & ~kStartShowing) | kStartDone);
            return;
        }
    }
    startClock += delta;
    if (!running && startClock > kRunningAfter) running = 1;
    // Once shown the display is not shown again: it fades out into the done state.
    if (!(startState & kStartShowing) && startClock > kShowAfter) {
        startState |= kStartShowing;
        startFade = 1.0f;
    }
    if (!(startState & kStartBellGiven) && startClock > kBellAfter) {
        startState |= kStartBellGiven;
        Shell().sound.PlaySeById(kBellSound, 0);
        DebugLine("Match started: the bell");
    }
}

void MatchRules::UpdateTimeLimit() {
    if (!running) return;
    const float delta = Shell().frame.delta;
    // This comes before the decided test so that the display still fades out, over 1000 ticks,
    // once a result stands.
    if (timeState & kTimeUpShowing) {
        timeFade -= kTimeUpFadeStep * delta;
        if (timeFade <= 0.0f) {
            timeState &= ~kTimeUpShowing;
            timeFade = 0.0f;
        }
    }
    if (decided) return;
    matchClock += delta;
    const float limit = LimitTicks(ruleWord);
    // The exact comparison with 0 works because LimitTicks returns a literal 0 for no limit.
    if (limit == 0.0f || matchClock < limit) return;
    if (!(timeState & kTimeUpBellGiven)) {
        timeState |= kTimeUpBellGiven;
        Shell().sound.PlaySeById(kTimeUpSound, kTimeUpDelay);
    }
    timeState |= kTimeUpShowing;
    timeFade = 1.0f;
    for (uint8_t& flags : participantFlags)
        flags |= ParticipantFlag::kLost;
    DecideResult();
    // Set after DecideResult, so that time-up stands whatever kind that call leaves.
    resultKind = ResultKind::kTimeUp;
}

}  // namespace bex
