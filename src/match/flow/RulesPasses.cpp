/*
 * Runs the referee's checks in a fixed order, once after the wrestlers are placed and again in
 * each match frame.
 */
#include "match/MatchObjects.h"
#include "match/flow/MatchFlow.h"

namespace bex {

void MatchFlow::RunRulesPass(bool withHud) {
    MatchRules& rules = Match().rules;
    // Without the HUD, the records keep what they held before the pass.
    if (withHud) rules.UpdateHudRecords();
    rules.UpdateStartBell();
    rules.UpdateTimeLimit();
    rules.CheckRopeBreak();
    rules.UpdatePinCount();
    rules.UpdateCountOut();
    rules.CheckSubmission();
    rules.UpdateTagWindow();
    rules.UpdateEndDelay();
    rules.FadeDqDisplay();
}

void MatchFlow::RunFrameRules() {
    MatchRules& rules = Match().rules;
    rules.UpdateHudRecords();
    rules.UpdateStartBell();
    rules.UpdateTimeLimit();
    rules.CheckRopeBreak();
    rules.UpdatePinCount();
    rules.UpdateCountOut();
    rules.UpdatePinCount();
    rules.UpdateCountOut();
    rules.CheckSubmission();
    rules.UpdateTagWindow();
    // Here the display fades before the end delay advances, the reverse of RunRulesPass.
    rules.FadeDqDisplay();
    rules.UpdateEndDelay();
}

}  // namespace bex
