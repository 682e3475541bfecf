/*
 * Disqualifies a wrestler for hitting an opponent with a marked item. OnItemHit first rules out
 * hits that don't count, then either eliminates the attacker or gives the match to the victim, and
 * returns true only if it disqualified. The banner it raises is faded by a separate per-frame
 * step.
 */
#include "match/rules/RefereeSupport.h"

namespace bex {

using namespace referee;
namespace PF = ParticipantFlag;

bool MatchRules::OnItemHit(int attacker, int victim, const ItemInstance* item) {
    const WrestlerSlot* a = Loaded(attacker);
    const WrestlerSlot* v = Loaded(victim);
    if (!a || !v || decided || !(ruleWord & RuleFlag::kItemDq)) return false;
    if ((participantFlags[attacker] | participantFlags[victim]) & PF::kOut) return false;
    if ((pinState & 0x01) || (countOutState & 0x01)) return false;
    if (participantFlags[attacker] & PF::kOutsideRing) return false;
    if (!item || !Match().itemHands || Match().itemHands->RuleMarker(item) != 1) return false;
    if (team[attacker] == team[victim]) return false;
    // The victim must stand in the ring proper: a zone with both bits set, or neither, does not
    // count.
    if ((v->status->zone & (kInRing | kOutsideRing)) != kInRing) return false;

    if (ruleWord & RuleFlag::kElimination) {
        participantFlags[attacker] |= PF::kOut;
        RecordElimination(attacker);
        dqDisplay = {1, static_cast<uint8_t>(attacker), 1.0f};
        // The attacker is already out, so 1 means a single wrestler is left and the match is
        // decided.
        if (CountRemaining() == 1) {
            participantFlags[attacker] |= PF::kFallLoser;
            DecideResult();
            resultKind = ResultKind::kDisqualification;
        } else {
            participantFlags[attacker] |= PF::kLost;
        }
    } else {
        participantFlags[victim] |= PF::kWinner;
        winnerSlot = static_cast<uint8_t>(victim);
        participantFlags[attacker] |= PF::kFallLoser;
        RecordElimination(attacker);
        dqDisplay = {1, static_cast<uint8_t>(attacker), 1.0f};
        MarkWinnerTeam();
        MarkOthersLost();
        DecideResult();
        resultKind = ResultKind::kDisqualification;
    }
    PlaySe(252, 0);
    PlaySe(118, 15);
    return true;
}

void MatchRules::FadeDqDisplay() {
    FadeDisplay(dqDisplay);
}

}  // namespace bex
