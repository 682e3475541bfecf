/*
 * Builds one line of text that sums up a decided match: how and when it ended, then the outcome,
 * damage and moves started for each slot in use. It reads the clock and results that DecideResult
 * stores, so it has to run after that.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr float kTicksPerSecond = 60.0f;
constexpr uint8_t kWon = 1;

std::string ControllerName(uint8_t controller) {
    if (controller >= 1 && controller <= PadState::kPads)
        return "pad " + std::to_string(controller);
    return "CPU";
}

}  // namespace

const char* DecisionName(uint8_t kind) {
    switch (kind) {
        case ResultKind::kPinfall:
            return "pinfall";
        case ResultKind::kSubmission:
            return "submission";
        case ResultKind::kDisqualification:
            return "disqualification";
        case ResultKind::kCountOut:
            return "count-out";
        case ResultKind::kTimeUp:
            return "time-up";
        default:
            return "unknown decision";
    }
}

std::string MatchRules::DecisionLine() const {
    // For example, 5430 ticks are 90 whole seconds, shown as 01:30; a negative clock counts as
    // zero.
    const int seconds = static_cast<int>(std::max(clockAtDecision, 0.0f) / kTicksPerSecond);
    char head[96];
    std::snprintf(head, sizeof head, "Match decided by %s at %02d:%02d", DecisionName(resultKind),
                  seconds / 60, seconds % 60);
    std::string line = head;

    bool anyWinner = false;
    // Found before the slots are written out, because a slot without a win reads as lost if
    // someone won and as drew if nobody did.
    for (int i = 0; i < kSlots; ++i)
        anyWinner = anyWinner || (Match().wrestlers.slots[i].InUse() && result[i] == kWon);
    const char* separator = ": ";
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot& s = Match().wrestlers.slots[i];
        if (!s.InUse()) continue;
        // Appending a null pointer to a std::string is undefined, so a missing name needs a text
        // of its own.
        const char* name = s.status && s.status->name ? s.status->name : "NULL";
        const char* outcome = result[i] == kWon ? "won" : anyWinner ? "lost" : "drew";
        line += separator;
        line += "slot " + std::to_string(i) + " \"" + name + "\" (" + ControllerName(s.controller) +
                ") " + outcome + ", took " + std::to_string(std::lround(damageTaken[i])) +
                " damage, started " + std::to_string(movesStarted[i]) + " moves";
        separator = "; ";
    }
    return line;
}

}  // namespace bex
