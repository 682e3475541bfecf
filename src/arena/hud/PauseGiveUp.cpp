/*
 * Settles the match when the player at the pause menu gives up. GiveUpTeam retires that pad's
 * slots and marks their team as lost, then ends the match, lets the rest play on or calls
 * GiveUpRandom, which draws a winner among the slots still in. The outcome goes into result, which
 * the menu acts on once it has closed.
 */
#include "arena/hud/PauseMenu.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kPauseGiveUpComputer = 5;
constexpr uint8_t kWin = 1;
constexpr uint8_t kLose = 2;
// Result bit of a lost or drawn slot.
constexpr uint8_t kOutOfTheRunning = 0x2;

bool TakesPart(const MatchRules& rules, int slot) {
    return rules.perSlot[slot].shown && !(rules.participantFlags[slot] & ParticipantFlag::kOut);
}

}  // namespace

void PauseMenu::GiveUpTeam() {
    MatchObjects& match = Match();
    MatchRules& rules = match.rules;
    auto& slots = match.wrestlers.slots;
    for (int s = 0; s < MatchRules::kSlots; ++s) {
        if (!TakesPart(rules, s) || slots[s].controller != controllingPad + 1) continue;
        slots[s].controller = kPauseGiveUpComputer;
        uint8_t& flags = rules.participantFlags[s];
        flags &= static_cast<uint8_t>(
            ~(ParticipantFlag::kLegal | ParticipantFlag::kWinner | ParticipantFlag::kWinnerMate));
        // kOut makes TakesPart false for this slot, so the loop below passes over it; its result
        // therefore has to be set here.
        flags |= ParticipantFlag::kFallLoser | ParticipantFlag::kLost | ParticipantFlag::kOut;
        rules.result[s] = kLose;
        givenUpTeam = rules.team[s];
    }

    int others = 0;
    int humans = 0;
    for (int s = 0; s < MatchRules::kSlots; ++s) {
        if (!TakesPart(rules, s)) continue;
        if (rules.team[s] == givenUpTeam) {
            rules.result[s] = kLose;
            continue;
        }
        ++others;
        if (slots[s].controller >= 1 && slots[s].controller < kPauseGiveUpComputer) ++humans;
        if (rules.twoSided) rules.result[s] = kWin;
    }

    if (rules.twoSided) {
        result = kEndMatch;
    } else if (others > 1 && humans > 0) {
        // The others play on without the player.
    } else {
        // One opponent is left, or just computers: the winner is drawn.
        GiveUpRandom();
    }
}

void PauseMenu::GiveUpRandom() {
    MatchRules& rules = Match().rules;
    result = kEndMatch;
    auto eligible = [&rules](int s) {
        return TakesPart(rules, s) && !(rules.result[s] & kOutOfTheRunning);
    };
    int n = 0;
    for (int s = 0; s < MatchRules::kSlots; ++s)
        n += eligible(s) ? 1 : 0;
    // Nobody left to win: the match ends without a winner.
    if (n == 0) return;

    // Picks an eligible slot by counting down: with slots 1, 3 and 5 eligible and r = 1, slot 1
    // lowers r to 0 and slot 3 wins.
    int r = Shell().random.Next() % n;
    int winner = -1;
    for (int s = 0; s < MatchRules::kSlots && winner < 0; ++s) {
        if (!eligible(s)) continue;
        if (r == 0) winner = s;
        --r;
    }
    rules.participantFlags[winner] |= ParticipantFlag::kWinner;
    rules.winnerSlot = static_cast<uint8_t>(winner);
    for (int s = 0; s < MatchRules::kSlots; ++s) {
        if (!eligible(s)) continue;
        // Each slot is tested before its own result changes, so writing kLose here does not
        // disturb the test of a later slot.
        rules.result[s] = rules.team[s] == rules.team[winner] ? kWin : kLose;
    }
}

}  // namespace bex
