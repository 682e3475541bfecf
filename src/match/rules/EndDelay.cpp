/*
 * Keeps a decided match running for a while, then sets the shell root's state to kill the hall.
 * Each call adds the frame delta to postDecisionClock, and the decision's log line goes out on the
 * first call that finds the match decided.
 */
#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kLongestDelay = 1200.0f;
constexpr float kAnnouncerDelay = 600.0f;
constexpr float kBusyAnnouncerClock = 480.0f;
constexpr float kSkippableAfter = 180.0f;
constexpr int kSkipPad = 1;
constexpr uint32_t kSkipButtons = 0x21E0;

bool DelayOver(float clock) {
    if (clock >= kLongestDelay) return true;
    if (clock >= kAnnouncerDelay) return !Match().stage.announcer->IsBusy();
    return false;
}

}  // namespace

void MatchRules::UpdateEndDelay() {
    if (!decided) return;
    if (!decisionLogged) {
        decisionLogged = 1;
        DebugLine("%s", DecisionLine().c_str());
    }
    postDecisionClock += Shell().frame.delta;
    bool over = DelayOver(postDecisionClock);
    // A busy announcer holds the match back another two seconds at a time.
    if (!over && postDecisionClock >= kAnnouncerDelay) postDecisionClock = kBusyAnnouncerClock;
    // Tested after the rewind to 480, which is still above 180, so a press ends the delay even
    // while the announcer is talking.
    if (postDecisionClock >= kSkippableAfter && (Shell().pads.Pressed(kSkipPad) & kSkipButtons))
        over = true;
    if (!over) return;
    Match().stage.scenePlayer->keepVoices = 1;
    Shell().root.state = RootState::kKillHall;
}

}  // namespace bex
