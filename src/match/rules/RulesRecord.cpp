/*
 * Gives the match record its starting values and clears it of the last match's results. Reset
 * leaves participantFlags, team and pinCounter alone, so whatever they held carries over.
 */
#include "match/rules/MatchRules.h"

namespace bex {

MatchRules::MatchRules() {
    // The gauges start in slot order, 0 to 5.
    for (int i = 0; i < kSlots; ++i)
        gaugeOrder[i] = static_cast<uint8_t>(i);
}

void MatchRules::Reset() {
    running = 0;
    decided = 0;
    result.fill(0);
    gaugeAtDecision.fill(0.0f);
    resultKind = 0;
    clockAtDecision = 0.0f;
    ruleWordAtDecision = 0;
    movesStarted.fill(0);
    damageTaken.fill(0.0f);
    decisionLogged = 0;
    pinState = pinSerial = pinner = pinned = pinStage = 0;
    pinCount = pinFade = 0.0f;
    pinLastTick = pinElapsed = 0;
    timeState = 0;
    matchClock = timeFade = 0.0f;
    countOutState = countOutStage = 0;
    countOutCount = countOutFade = 0.0f;
    countOutLastTick = countOutTotal = 0;
    dqDisplay = {};
    submissionDisplay = {};
    ropeBreakDisplay = {};
    teamWindows.fill({});
    startState = 0;
    startClock = startFade = postDecisionClock = 0.0f;
    // 0 is a real slot, so "nobody" has to be 255 here and in eliminations.
    winnerSlot = kNone;
    eliminations.fill(kNone);
}

}  // namespace bex
