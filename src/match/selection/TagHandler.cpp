#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "match/MatchObjects.h"
#include "match/hits/HitGeometry.h"
#include "match/selection/EdgeGeometry.h"
#include "match/selection/EdgeHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

// A tag at the ropes between the legal man and his partner waiting on the apron in his corner.

namespace bex {

using namespace edge;

namespace {

namespace TagAction {
constexpr int32_t kStand = 0;
constexpr int32_t kWalk = 1;
constexpr int32_t kCircle = 17;
constexpr int32_t kApron = 48;
constexpr int32_t kApronWalk = 50;
constexpr int32_t kTag = 128;
constexpr int32_t kRopeMove = 248;
}  // namespace TagAction

namespace TagRecord {
// Three reaches of the hand, by where the partner stands.
constexpr int kTagReach = 297;
constexpr int kTagged = 300;
}  // namespace TagRecord

constexpr float kTagDistance = 6.0f;
constexpr float kThirdTurn = kTwoPi / 3.0f;

bool Standing(int32_t action) {
    return action == TagAction::kStand || action == TagAction::kWalk ||
           action == TagAction::kCircle;
}

bool WaitingOnApron(int32_t action) {
    return action == TagAction::kApron || action == TagAction::kApronWalk;
}

// The legal man stands at the ropes of the side on whose apron his partner waits in his corner,
// the two close enough along it for a hand.
bool CanMeet(const WrestlerSlots& slots, int legal, int apron, int side) {
    const WrestlerSlot* l = slots.Live(legal);
    const WrestlerSlot* a = slots.Live(apron);
    if (!l || !a || l == a) return false;
    const MatchRules& rules = Match().rules;
    if (!Standing(l->status->action) ||
        !(rules.participantFlags[static_cast<size_t>(legal)] & ParticipantFlag::kLegal) ||
        !(l->status->zone & RopeBit(side)))
        return false;
    if (!WaitingOnApron(a->status->action) || a->status->apronSide != side) return false;
    if (!rules.CanTag(legal, apron) || !rules.IsInOwnCorner(apron)) return false;
    const float apart = AlongSide(l->bodyPoint, side) - AlongSide(a->bodyPoint, side);
    return std::fabs(apart) <= kTagDistance;
}

bool StartTag(WrestlerSlots& slots, int legal, int apron) {
    WrestlerSlot& l = *slots.Live(legal);
    WrestlerSlot& a = *slots.Live(apron);
    const float angle = RelativeAngle(l, a.bodyPoint);
    const int k = std::clamp(static_cast<int>(angle / kThirdTurn), 0, 2);
    const DescB* reach = FirstTableRecord(l, TagRecord::kTagReach + k);
    const DescB* tagged = FirstTableRecord(a, TagRecord::kTagged);
    if (!reach || !tagged) return false;
    Start(*l.status, TagAction::kTag, reach);
    // The tag action names the wrestler it hands over to.
    l.status->subIndex = static_cast<int8_t>(apron);
    Start(*a.status, TagAction::kRopeMove, tagged);
    return true;
}

}  // namespace

bool TryTag(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !(record.held[0] & kButton1)) return false;
    const WrestlerStatus& status = *s->status;
    if (Standing(status.action)) {
        for (int side = 0; side < 4; ++side) {
            if (record.direction != kTowardSide[static_cast<size_t>(side)]) continue;
            for (int other = 0; other < WrestlerSlots::kSlots; ++other) {
                if (CanMeet(slots, slot, other, side)) return StartTag(slots, slot, other);
            }
        }
        return false;
    }
    const int side = status.apronSide;
    if (!WaitingOnApron(status.action) || !IsSideOrCorner(side)) return false;
    if (record.direction != kTowardRing[static_cast<size_t>(side)]) return false;
    for (int other = 0; other < WrestlerSlots::kSlots; ++other) {
        if (CanMeet(slots, other, slot, side)) return StartTag(slots, other, slot);
    }
    return false;
}

}  // namespace bex
