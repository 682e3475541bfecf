/*
 * Works out who is left, who won and what each slot's result is. The two counting methods also
 * write winner flags once a single wrestler or team remains, and DecideResult turns the flags into
 * results, stores the clock, rules and gauges, and starts the bell and the winner's music. Loser
 * flags must be set before DecideResult is called, since a slot in use with neither kind of flag
 * gets result 4.
 */
#include <array>

#include "match/rules/RefereeSupport.h"

namespace bex {

using namespace referee;
namespace PF = ParticipantFlag;

int MatchRules::CountRemaining() {
    int count = 0;
    int first = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!Match().wrestlers.slots[i].InUse() || (participantFlags[i] & PF::kNotInPlay)) continue;
        if ((ruleWord & RuleFlag::kPartnerMode) && !(participantFlags[i] & PF::kLegal)) continue;
        if (first < 0) first = i;
        ++count;
    }
    // Asking for the count has a side effect: a lone survivor becomes the winner, and its
    // team-mates are marked through MarkWinnerTeam.
    if (count == 1) {
        participantFlags[first] |= PF::kWinner;
        winnerSlot = static_cast<uint8_t>(first);
        MarkWinnerTeam();
    }
    return count;
}

int MatchRules::CountTeamsRemaining() {
    // Indexed by the whole team byte: a team number above 5 is a team of its own.
    std::array<uint8_t, 256> inPlay{};
    for (int i = 0; i < kSlots; ++i) {
        if (!Match().wrestlers.slots[i].InUse() || (participantFlags[i] & PF::kNotInPlay)) continue;
        if ((ruleWord & RuleFlag::kPartnerMode) && !(participantFlags[i] & PF::kLegal)) continue;
        ++inPlay[team[i]];
    }
    int teams = 0;
    int last = -1;
    for (int t = 0; t < static_cast<int>(inPlay.size()); ++t) {
        if (!inPlay[t]) continue;
        ++teams;
        last = t;
    }
    if (teams != 1) return teams;

    // Old win and loss marks are dropped from the surviving team before it is marked anew; being
    // legal, outside or out is kept.
    constexpr uint8_t kKept = PF::kLegal | PF::kOutsideRing | PF::kOut | 0x80;
    for (int i = 0; i < kSlots; ++i) {
        if (!Match().wrestlers.slots[i].InUse()) continue;
        uint8_t& flags = participantFlags[i];
        if (team[i] != last) {
            if (!(flags & PF::kFallLoser)) flags |= PF::kLost;
            continue;
        }
        flags &= kKept;
        if (flags & PF::kOutsideRing) {
            flags |= PF::kWinnerMate;
        } else if (flags & PF::kLegal) {
            flags |= PF::kWinner;
            winnerSlot = static_cast<uint8_t>(i);
        } else if (ruleWord & RuleFlag::kPartnerMode) {
            flags |= PF::kWinnerMate;
            // Fills winnerSlot when it is still empty, while a legal member overwrites it above,
            // so the legal one is named whichever comes first.
            if (winnerSlot == kNone) winnerSlot = static_cast<uint8_t>(i);
        } else {
            flags |= PF::kWinner;
        }
    }
    return teams;
}

void MatchRules::RecordElimination(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    // A slot already recorded keeps its place. New entries go in at the front: with 3 and 1 there,
    // adding 5 gives 5, 3, 1.
    for (uint8_t entry : eliminations)
        if (entry == slot) return;
    for (int k = kSlots - 1; k > 0; --k)
        eliminations[k] = eliminations[k - 1];
    eliminations[0] = static_cast<uint8_t>(slot);
}

void MatchRules::DecideResult() {
    clockAtDecision = matchClock;
    ruleWordAtDecision = ruleWord;
    bool winnerFollows = true;
    // When time is up CountRemaining is not called, so a lone survivor is not marked here and no
    // winner is announced.
    if (timeState & 0x01) {
        winnerFollows = false;
    } else if (CountRemaining() == 0) {
        resultKind = ResultKind::kCountOut;
        winnerFollows = false;
    }
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot& s = Match().wrestlers.slots[i];
        // Read after CountRemaining, which may just have marked a winner. A winner mark outranks a
        // loss mark below.
        const uint8_t flags = participantFlags[i];
        if (!s.InUse())
            result[i] = 0;
        else if (flags & (PF::kWinner | PF::kWinnerMate))
            result[i] = 1;
        else if (flags & (PF::kFallLoser | PF::kLost))
            result[i] = 2;
        else
            result[i] = 4;
        gaugeAtDecision[i] = s.InUse() && s.status ? s.status->Body : 0.0f;
    }
    decided = 1;
    const int bellDelay = resultKind == ResultKind::kCountOut ? 120 : 60;
    PlaySe(1, bellDelay);
    if (winnerFollows) {
        Match().stage.music->PlayWinnerTheme();
        Match().stage.announcer->AnnounceWinner();
        Match().stage.announcer->Play(bellDelay + 60);
    }
}

void MatchRules::MarkWinnerTeam() {
    int winner = -1;
    for (int i = 0; i < kSlots && winner < 0; ++i)
        if (Match().wrestlers.slots[i].InUse() && (participantFlags[i] & PF::kWinner)) winner = i;
    if (winner < 0) return;
    for (int i = 0; i < kSlots; ++i)
        if (i != winner && Match().wrestlers.slots[i].InUse() && team[i] == team[winner])
            participantFlags[i] |= PF::kWinnerMate;
}

void MatchRules::MarkOthersLost() {
    constexpr uint8_t kDecided = PF::kWinner | PF::kFallLoser | PF::kWinnerMate | PF::kLost;
    // Slots that already carry a verdict keep it, so winners must be marked before this runs.
    for (int i = 0; i < kSlots; ++i)
        if (Match().wrestlers.slots[i].InUse() && !(participantFlags[i] & kDecided))
            participantFlags[i] |= PF::kLost;
}

}  // namespace bex
