/*
 * Watches wrestlers locked together in a hold and ends it in one of two ways: at the ropes the
 * pair is told to let go, or a worn-down victim gives up and the fall is scored. Both checks walk
 * the slots as holder, take the partner as the held wrestler, and filter the pair by action code,
 * legality and move. They read pinState and countOutState, so a running pin or count-out narrows
 * or stops them.
 */
#include <cmath>
#include <initializer_list>

#include "engine/geometry/CollisionSpheres.h"
#include "match/rules/RefereeSupport.h"

namespace bex {

using namespace referee;
namespace PF = ParticipantFlag;

namespace {

constexpr float kRopes = 30.0f;

bool IsOneOf(int32_t action, std::initializer_list<int32_t> actions) {
    for (int32_t a : actions)
        if (action == a) return true;
    return false;
}

// One collision sphere with its centre at 30 or more from the ring's middle along x or z is
// enough, so a sphere at x -31 counts. Without sphere data the answer is no.
bool ReachesRopes(const WrestlerSlot& s) {
    if (!s.spheres) return false;
    for (const CollisionSphere& sphere : s.spheres->spheres)
        if (std::fabs(sphere.worldX) >= kRopes || std::fabs(sphere.worldZ) >= kRopes) return true;
    return false;
}

}  // namespace

void MatchRules::CheckRopeBreak() {
    // Fading comes before the early returns, so a banner already up still runs out when the rule
    // is off.
    FadeDisplay(ropeBreakDisplay);
    if (!(ruleWord & RuleFlag::kRopeBreaks) || (countOutState & 0x01)) return;

    const bool pinCounting = (pinState & 0x01) != 0;
    for (int i = 0; i < kSlots; ++i) {
        // While a pin is counted only its own two wrestlers can get a break.
        if (pinCounting && i != pinner && i != pinned) continue;
        const int j = PartnerOf(i);
        const WrestlerSlot* a = Loaded(i);
        const WrestlerSlot* b = Loaded(j);
        // PartnerOf gives -1 when there is no partner, and Loaded turns that into null, so j
        // indexes participantFlags only after this test.
        if (!a || !b) continue;
        const WrestlerStatus& holder = *a->status;
        const WrestlerStatus& held = *b->status;
        if (!IsOneOf(holder.action, {26, 42}) || !IsOneOf(held.action, {27, 43})) continue;
        if ((ruleWord & RuleFlag::kPartnerMode) && !(participantFlags[i] & PF::kLegal)) continue;
        if ((participantFlags[i] | participantFlags[j]) & PF::kNotInPlay) continue;
        // A pinning holder (42) needs some move but not a hold move; the victim's action 43 is
        // likewise exempt below.
        if (!holder.move || (holder.action != 42 && !IsHoldMove(holder.move))) continue;
        if (held.action != 43 && !IsHoldMove(held.move)) continue;
        if (!(held.zone & kInRing) || !ReachesRopes(*b)) continue;
        Match().wrestlers.StartRelease(i, j);
        ropeBreakDisplay = {1, static_cast<uint8_t>(j), 1.0f};
        PlaySe(255, 10);
    }
}

void MatchRules::CheckSubmission() {
    FadeDisplay(submissionDisplay);
    if (decided || !(ruleWord & RuleFlag::kSubmissions)) return;
    if ((pinState & 0x01) || (countOutState & 0x01)) return;

    for (int i = 0; i < kSlots; ++i) {
        const int j = PartnerOf(i);
        const WrestlerSlot* a = Loaded(i);
        const WrestlerSlot* b = Loaded(j);
        if (!a || !b) continue;
        const WrestlerStatus& holder = *a->status;
        const WrestlerStatus& held = *b->status;
        if (!IsOneOf(holder.action, {26, 52, 64}) || !IsOneOf(held.action, {27, 53, 65})) continue;
        if ((ruleWord & RuleFlag::kFallsInRing) && (holder.zone & kOutsideRing)) continue;
        // Giving up takes both an empty Body and at least 1000 of HoldDamage: Body 0 with damage
        // 999 holds on.
        if (held.Body > 0.0f || held.HoldDamage < 1000.0f) continue;
        if ((ruleWord & RuleFlag::kPartnerMode) && !(participantFlags[i] & PF::kLegal)) continue;
        if ((participantFlags[i] | participantFlags[j]) & PF::kNotInPlay) continue;
        if (!IsHoldMove(holder.move) || !IsHoldMove(held.move)) continue;

        if (ruleWord & RuleFlag::kElimination) {
            participantFlags[j] |= PF::kOut;
            RecordElimination(j);
            submissionDisplay = {1, static_cast<uint8_t>(j), 1.0f};
            // The victim is already marked out here, so a count of 1 means the elimination left a
            // sole survivor and ends the match; otherwise the match goes on without the victim.
            if (CountRemaining() == 1) {
                participantFlags[j] |= PF::kFallLoser;
                DecideResult();
                resultKind = ResultKind::kSubmission;
            } else {
                participantFlags[j] |= PF::kLost;
            }
        } else {
            participantFlags[i] |= PF::kWinner;
            winnerSlot = static_cast<uint8_t>(i);
            participantFlags[j] |= PF::kFallLoser;
            RecordElimination(j);
            submissionDisplay = {1, static_cast<uint8_t>(j), 1.0f};
            MarkWinnerTeam();
            MarkOthersLost();
            DecideResult();
            resultKind = ResultKind::kSubmission;
        }
        Match().wrestlers.StartFallFinish(i, j);
        PlaySe(251, 60);
        PlaySe(114, 75);
        PlaySe(114, 90);
        PlaySe(104, 75);
        // One submission a call: later slots are not looked at once a fall has been scored.
        return;
    }
}

}  // namespace bex
