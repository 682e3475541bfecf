/*
 * Runs the item actions: picking up, throwing, putting on, setting down and letting go. A first
 * tick starts the base move, and later ticks wait until the motion clock reaches the moment the
 * hands act, then pass the item to the match's ItemHands. The slot's heldItem is the shared state:
 * setting or clearing it is what keeps the act from repeating on the following ticks.
 */
#include "match/actions/ItemActions.h"

#include <cmath>

#include "common/MathConstants.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionSupport.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/MoveSteps.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int32_t kItemActionsStandAction = 0;
constexpr uint8_t kNoItem = 255;
constexpr uint8_t kItemFree = 0;

constexpr int kPickUpMove = 311;
constexpr float kPickUpTime = 17.0f;
constexpr int kThrowMove = 321;
constexpr float kThrowTime = 40.0f;
constexpr float kThrowReach = 40.0f;
constexpr int kSetDownMove = 312;
constexpr float kSetDownTime = 17.0f;
constexpr int kLetGoMove = 313;
constexpr float kLetGoTime = 10.0f;
constexpr float kLetGoSpeed = 0.25f;

// How an item is put on, by its hold style: the move, when it reaches the body, and the pocket.
struct PutOnStyle {
    // The pocket is an index into status.carriedItems.
    int move;
    float time;
    int pocket;
};

// Row order is not pocket order: the last two rows use pockets 4 and 3.
constexpr PutOnStyle kPutOnStyles[] = {
    {314, 27.0f, 0}, {315, 26.0f, 1}, {316, 36.0f, 2}, {317, 20.0f, 4}, {318, 31.0f, 3},
};

// Style 4 takes row 3, and any other value, including 3 and negatives, takes row 4, so the index
// stays inside the table.
const PutOnStyle& PutOnStyleOf(int8_t holdStyle) {
    switch (holdStyle) {
        case 0:
        case 1:
        case 2:
            return kPutOnStyles[holdStyle];
        case 4:
            return kPutOnStyles[3];
        default:
            return kPutOnStyles[4];
    }
}

// Returns null when the slot is not live or the move did not start, so callers can touch the slot
// only after a real start.
WrestlerSlot* StartItemMove(WrestlerSlots& slots, int slot, int move) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return nullptr;
    s->status->move = BaseMove(*s, move);
    return StartOwnMove(slots, slot) ? s : nullptr;
}

void StandWhenEnded(WrestlerSlot& s) {
    // The dispatcher sees the changed action and runs the standing handler in the same tick.
    if (MotionEnded(s)) s.status->action = kItemActionsStandAction;
}

}  // namespace

void PickUpFirstTick(WrestlerSlots& slots, int slot) {
    // Added after the start, because StartActionMotion overwrites flags with the record's own
    // mask.
    if (WrestlerSlot* s = StartItemMove(slots, slot, kPickUpMove))
        s->status->flags |= MoveFlag::kStartedByHandler;
}

void PickUpLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    ItemHands* hands = Match().itemHands;
    // At the place and height the pick-up was allowed from: the body's place at the feet's
    // height, where items lie; the body point itself stands too high above a floor item.
    const Vec3 reach{s->bodyPoint.x, s->position.y, s->bodyPoint.z};
    // The clock moves by the frame delta and may step over 17 exactly, so the test is >=. While
    // nothing is held, the attempt is repeated each tick until the motion ends.
    if (hands && !s->heldItem && s->status->pose.motionTime >= kPickUpTime)
        s->heldItem = hands->PickUpNearest(reach, *s, s->skeleton);
    StandWhenEnded(*s);
}

void ThrowFirstTick(WrestlerSlots& slots, int slot) {
    StartItemMove(slots, slot, kThrowMove);
}

// Thrown at the partner, or straight ahead without one.
void ThrowLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    if (s->heldItem && s->status->pose.motionTime >= kThrowTime) {
        // A partner id equal to the slot's own means there is no partner.
        const WrestlerSlot* partner = s->partner != s->id ? slots.Live(s->partner) : nullptr;
        // At facing 0 this is (0, 0, 40), a target 40 units along +z from the body point.
        const Vec3 ahead{-std::sin(s->facing) * kThrowReach, 0.0f,
                         std::cos(s->facing) * kThrowReach};
        const Vec3 target = partner ? partner->bodyPoint : s->bodyPoint + ahead;
        if (ItemHands* hands = Match().itemHands) hands->Throw(s->heldItem, s->handPoint, target);
        s->heldItem = nullptr;
    }
    StandWhenEnded(*s);
}

void PutOnFirstTick(WrestlerSlots& slots, int slot) {
    if (WrestlerSlot* s = slots.Live(slot))
        StartItemMove(slots, slot, PutOnStyleOf(s->status->subIndex).move);
}

// The held item goes into its pocket; what the pocket held falls to the floor.
void PutOnLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    // Read again from subIndex, so it must not change between the first tick and this moment, or
    // time and pocket would no longer fit the move being played.
    const PutOnStyle& style = PutOnStyleOf(status.subIndex);
    if (s->heldItem && status.pose.motionTime >= style.time) {
        ItemHands* hands = Match().itemHands;
        // A reference, so the old content has to be spawned on the floor before the new id is
        // written over it.
        uint8_t& pocket = status.carriedItems[style.pocket];
        if (pocket != kNoItem) {
            // Drawn with or without an item manager, so the game's random sequence stays one.
            const float angle = static_cast<float>(Shell().random.Next() % 360) * kRadiansPerDegree;
            if (hands) hands->Spawn(pocket, kItemFree, s->bodyPoint, {}, angle);
        }
        // The id is read before Remove takes the item away.
        pocket = hands ? hands->ItemId(s->heldItem) : kNoItem;
        if (hands) hands->Remove(s->heldItem);
        s->heldItem = nullptr;
    }
    StandWhenEnded(*s);
}

void SetDownFirstTick(WrestlerSlots& slots, int slot) {
    StartItemMove(slots, slot, kSetDownMove);
}

void SetDownLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !s->heldItem || s->status->pose.motionTime < kSetDownTime) return;
    // Halfway between hand and body: a hand at x 2 and a body at x 0 give x 1.
    const Vec3 between = (s->handPoint + s->bodyPoint) * 0.5f;
    if (ItemHands* hands = Match().itemHands) hands->Drop(s->heldItem, between, -s->facing);
    s->heldItem = nullptr;
}

void LetGoFirstTick(WrestlerSlots& slots, int slot) {
    StartItemMove(slots, slot, kLetGoMove);
}

void LetGoLaterTicks(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !s->heldItem || s->status->pose.motionTime < kLetGoTime) return;
    const Vec3& hand = s->handPoint;
    const Vec3& body = s->bodyPoint;
    // Four fifths of the way from body to hand, at the hand's height: hand x 10 and body x 5 give
    // x 9.
    const Vec3 at{0.8f * hand.x + 0.2f * body.x, hand.y, 0.8f * hand.z + 0.2f * body.z};
    const Vec3 velocity{std::cos(s->facing) * kLetGoSpeed, 0.0f, std::sin(s->facing) * kLetGoSpeed};
    if (ItemHands* hands = Match().itemHands) hands->LetGo(s->heldItem, at, velocity, -s->facing);
    s->heldItem = nullptr;
}

}  // namespace bex
