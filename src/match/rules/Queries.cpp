/*
 * Answers who is with or against whom, who may act and who may tag, from the team bytes,
 * participantFlags and the wrestler slots. Tag is the one method here that changes anything: it
 * moves the legal bit, opens the team's window, and may swap controllers. IsActive builds on
 * IsInPlay and on that window. Slot numbers are range-checked before they index an array, and a
 * search without a result gives kNone.
 */
#include <algorithm>

#include "match/MatchObjects.h"
#include "match/rules/MatchRules.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kCpuController = 5;
constexpr int kApronWalkAction = 49;
constexpr int kTagSound = 30;
constexpr float kTagWindowTicks = 300.0f;
constexpr float kCornerReach = 15.0f;
constexpr float kCornerXz = 31.0f;
constexpr uint32_t kInputGroupMask = ~0x1Fu;

bool IsQueriedSlot(int slot) {
    return slot >= 0 && slot < MatchRules::kSlots;
}

// Controllers 1 to 4 are pads; 0 and anything from 5 up are not.
bool IsPadController(uint8_t controller) {
    return controller >= 1 && controller < kCpuController;
}

}  // namespace

bool MatchRules::SameTeam(int a, int b) const {
    // Being false for a bad slot makes this the range check for CanTag and Tag, which index with a
    // and b straight after it.
    return IsQueriedSlot(a) && IsQueriedSlot(b) && team[a] == team[b];
}

// Empty slots keep a team byte too; only participants can be partners or opponents.
int MatchRules::FindTagPartner(int slot) const {
    if (!(ruleWord & RuleFlag::kPartnerMode) || !IsQueriedSlot(slot)) return kNone;
    for (int i = 0; i < kSlots; ++i) {
        if (i == slot || !Match().wrestlers.slots[i].InUse() || !SameTeam(i, slot)) continue;
        if (!(participantFlags[i] & ParticipantFlag::kOutsideRing)) return i;
    }
    return kNone;
}

// The first match in slot order wins, whether or not that wrestler is legal or already out.
int MatchRules::FindOpponent(int slot) const {
    if (!IsQueriedSlot(slot)) return kNone;
    for (int i = 0; i < kSlots; ++i) {
        if (i == slot || !Match().wrestlers.slots[i].InUse() || SameTeam(i, slot)) continue;
        if (!(participantFlags[i] & ParticipantFlag::kOutsideRing)) return i;
    }
    return kNone;
}

bool MatchRules::IsInOwnCorner(int slot) const {
    if (!(ruleWord & RuleFlag::kPartnerMode) || !IsQueriedSlot(slot) || team[slot] > 1)
        return false;
    // Team 0 has the corner at (-31, -31) and team 1 the one at (31, 31), so one value serves for
    // both x and z. Higher teams have no corner.
    const float corner = team[slot] == 0 ? -kCornerXz : kCornerXz;
    const Vec3& p = Match().wrestlers.slots[slot].bodyPoint;
    const float dx = p.x - corner;
    const float dz = p.z - corner;
    // Compares squares to spare the root: offsets of 9 and 12 give 225, which is exactly 15 away
    // and no longer inside.
    return dx * dx + dz * dz < kCornerReach * kCornerReach;
}

bool MatchRules::CanTag(int a, int b) const {
    if (!(ruleWord & RuleFlag::kPartnerMode) || !SameTeam(a, b)) return false;
    if ((participantFlags[a] | participantFlags[b]) & ParticipantFlag::kOutsideRing) return false;
    const bool aLegal = participantFlags[a] & ParticipantFlag::kLegal;
    const bool bLegal = participantFlags[b] & ParticipantFlag::kLegal;
    // Exactly one of the two must be legal, which also rules out a slot tagging itself.
    return aLegal != bLegal;
}

bool MatchRules::Tag(int a, int b) {
    if (!(ruleWord & RuleFlag::kPartnerMode) || !SameTeam(a, b)) return false;
    // Both hands belong to loaded wrestlers: their gauges are shared below.
    WrestlerSlot* from = Match().wrestlers.Live(a);
    WrestlerSlot* to = Match().wrestlers.Live(b);
    if (!from || !to) return false;

    // The legal bit goes to the other wrestler whichever of the two holds it, with a looked at
    // first. If neither has it, the flags stay as they are but the rest of the tag still happens.
    if (participantFlags[a] & ParticipantFlag::kLegal) {
        participantFlags[a] &= ~ParticipantFlag::kLegal;
        participantFlags[b] |= ParticipantFlag::kLegal;
    } else if (participantFlags[b] & ParticipantFlag::kLegal) {
        participantFlags[b] &= ~ParticipantFlag::kLegal;
        participantFlags[a] |= ParticipantFlag::kLegal;
    }
    // Team numbers above the six windows open none.
    if (team[a] < kTeams) {
        teamWindows[team[a]].flags |= 0x1;
        teamWindows[team[a]].timer = kTagWindowTicks;
    }
    // A pad player follows the tag from a to b only when b is not on a pad; two pad players keep
    // their own wrestlers.
    if (IsPadController(from->controller) && to->controller >= kCpuController) {
        to->controller = from->controller;
        from->controller = kCpuController;
    }
    // Both leave with the higher momentum: 3000 and 5000 become 5000 each.
    const float momentum = std::max(from->status->Momentum, to->status->Momentum);
    from->status->Momentum = to->status->Momentum = momentum;
    Shell().sound.PlaySeById(kTagSound, 0);
    return true;
}

bool MatchRules::IsInPlay(int slot) const {
    if (!IsQueriedSlot(slot) || (participantFlags[slot] & ParticipantFlag::kOutsideRing))
        return false;
    // A wrestler marked out still counts as in play while the run-in's quietTimer is not negative.
    if (participantFlags[slot] & ParticipantFlag::kOut)
        return Match().wrestlers.runIn.quietTimer >= 0.0f;
    return true;
}

bool MatchRules::IsActive(int slot) const {
    if (!IsInPlay(slot)) return false;
    if (!(ruleWord & RuleFlag::kPartnerMode)) return true;
    if (participantFlags[slot] & ParticipantFlag::kLegal) return true;
    // An open tag window lets the whole team act, the partner who is not legal included.
    return team[slot] < kTeams && (teamWindows[team[slot]].flags & 0x1);
}

bool MatchRules::IsRopeSideTaken(int side) const {
    if (side < 0 || side > 3) return false;
    for (int i = 0; i < kSlots; ++i) {
        const WrestlerSlot* s = Match().wrestlers.Live(i);
        if (s && s->status->action == kApronWalkAction && s->status->apronSide == side) return true;
    }
    return false;
}

bool MatchRules::SameInputGroup(int a, int b) const {
    if (!IsQueriedSlot(a) || !IsQueriedSlot(b)) return false;
    // The low five bits are ignored: 0x25 and 0x3F differ only there and share a group, while 0x25
    // and 0x45 do not.
    return ((perSlot[a].inputWord ^ perSlot[b].inputWord) & kInputGroupMask) == 0;
}

bool MatchRules::SameInputWord(int a, int b) const {
    return IsQueriedSlot(a) && IsQueriedSlot(b) && perSlot[a].inputWord == perSlot[b].inputWord;
}

}  // namespace bex
