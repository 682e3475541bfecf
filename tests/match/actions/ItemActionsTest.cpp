#include <gtest/gtest.h>

#include <cmath>

#include "match/actions/ActionWorld.h"
#include "match/actions/ItemActions.h"
#include "match/actions/MoveTicks.h"
#include "support/RecordingItems.h"

namespace bex::test {
namespace {

// The top bit of the status flags, which the handler sets when it starts the action.
constexpr uint32_t kStartedByHandler = 0x80000000;
constexpr float kRadiansPerDegree = 0.017453292f;

// Slot 0 faces -x (a quarter turn), its hand beside its body; the partner stands in slot 2.
class ItemWorld : public ActionWorld {
public:
    // The game's own pointer is saved before it is replaced, because the destructor has to put it
    // back.
    ItemWorld() : wired(world.Game().itemHands) {
        world.Game().itemHands = &hands;
        WrestlerSlot& s = Slot(0);
        s.facing = 1.5707964f;
        s.bodyPoint = {1, 20, 2};
        s.handPoint = {4, 18, 6};
        Slot(2).bodyPoint = {-9, 19, 30};
    }

    // The action's first tick, then the later ticks at each motion time given.
    void Play(int32_t action, std::initializer_list<float> times) {
        // No record is passed: the handler chooses it on the first tick.
        Begin(*this, 0, action, nullptr);
        Tick(*this, 0);
        for (float t : times) {
            At(*this, 0, t);
            Tick(*this, 0);
        }
    }

    // Runs before `hands` is destroyed, so the game is not left pointing at a dead object while
    // the base class takes the world down.
    ~ItemWorld() { world.Game().itemHands = wired; }

    ItemHands* wired;
    RecordingItemHands hands;
    StubItems items;
};

TEST(PickUp, TakesTheNearestItemOnceItsHandsAreDown) {
    ItemWorld w;
    WrestlerSlot& s = w.Slot(0);
    w.hands.nearest = w.items.Item(0);
    w.Play(144, {});
    EXPECT_EQ(s.status->move, w.Base(311));
    EXPECT_TRUE(s.status->flags & kStartedByHandler);
    // Nothing is taken from a tick that starts at 16; the one that starts at 17 takes the item.
    At(w, 0, 16);
    Tick(w, 0);
    EXPECT_TRUE(w.hands.calls.empty());
    At(w, 0, 17);
    Tick(w, 0);
    ASSERT_EQ(w.hands.Calls("PickUpNearest").size(), 1u);
    // The body's place at the feet's height, as the selection's reach.
    EXPECT_EQ(w.hands.calls[0].a, (Vec3{s.bodyPoint.x, s.position.y, s.bodyPoint.z}));
    EXPECT_EQ(s.heldItem, w.items.Item(0));
    Tick(w, 0);
    EXPECT_EQ(w.hands.calls.size(), 1u) << "held already";

    At(w, 0, 59);
    Tick(w, 0);
    EXPECT_EQ(s.status->action, 0);
}

TEST(Throw, AimsAtThePartnerOrStraightAhead) {
    struct Case {
        int8_t partner;
        Vec3 target;
    };
    // Partner 0 is the thrower itself, which counts as having none. The target is then 40 ahead of
    // the body: facing -x from x = 1 gives -39, with y and z unchanged.
    const Case cases[] = {{2, {-9, 19, 30}}, {0, {-39, 20, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.partner});
        ItemWorld w;
        WrestlerSlot& s = w.Slot(0);
        s.partner = c.partner;
        s.heldItem = w.items.Item(1);
        w.Play(145, {39});
        EXPECT_EQ(s.status->move, w.Base(321));
        EXPECT_TRUE(w.hands.calls.empty());
        At(w, 0, 40);
        Tick(w, 0);
        const std::vector<ItemCall> throws = w.hands.Calls("Throw");
        ASSERT_EQ(throws.size(), 1u);
        EXPECT_EQ(throws[0].item, w.items.Item(1));
        EXPECT_EQ(throws[0].a, s.handPoint);
        EXPECT_NEAR(throws[0].b.x, c.target.x, 1e-4);
        EXPECT_EQ(throws[0].b.y, c.target.y);
        EXPECT_NEAR(throws[0].b.z, c.target.z, 1e-4);
        EXPECT_EQ(s.heldItem, nullptr);
    }
}

TEST(PutOn, PocketsTheHeldItemByItsHoldStyle) {
    struct Case {
        int8_t style;
        int move;
        float time;
        int pocket;
    };
    // Hold styles 0 to 4 name the pocket directly, but each has its own move and its own moment.
    // Style -1 falls back to the move and pocket of style 3.
    const Case cases[] = {{0, 314, 27, 0}, {1, 315, 26, 1}, {2, 316, 36, 2},
                          {4, 317, 20, 4}, {3, 318, 31, 3}, {-1, 318, 31, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.style});
        ItemWorld w;
        WrestlerSlot& s = w.Slot(0);
        s.status->subIndex = c.style;
        s.heldItem = w.items.Item(2);
        w.Play(146, {c.time - 1});
        EXPECT_EQ(s.status->move, w.Base(c.move));
        EXPECT_EQ(s.heldItem, w.items.Item(2));
        At(w, 0, c.time);
        Tick(w, 0);
        std::array<uint8_t, 5> pockets;
        // 255 stands for an empty pocket, so the comparison also shows that the other four stayed
        // untouched.
        pockets.fill(255);
        pockets[c.pocket] = w.hands.id;
        EXPECT_EQ(s.status->carriedItems, pockets);
        ASSERT_EQ(w.hands.Calls("Remove").size(), 1u);
        EXPECT_EQ(w.hands.Calls("Remove")[0].item, w.items.Item(2));
        EXPECT_TRUE(w.hands.Calls("Spawn").empty());
        EXPECT_EQ(s.heldItem, nullptr);
    }
}

TEST(PutOn, WhatThePocketHeldFallsAtARandomAngle) {
    ItemWorld w;
    WrestlerSlot& s = w.Slot(0);
    GameRandom& random = w.world.Game().random;
    // A copy of the generator predicts the draw without using up the game's own; equal states
    // afterwards prove that exactly one number was taken.
    GameRandom expected = random;
    s.status->subIndex = 2;
    s.status->carriedItems[2] = 9;
    s.heldItem = w.items.Item(3);
    w.Play(146, {36});
    const std::vector<ItemCall> spawns = w.hands.Calls("Spawn");
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].number, 9 * 256 + 0) << "item 9, free";
    EXPECT_EQ(spawns[0].a, s.bodyPoint);
    EXPECT_EQ(spawns[0].b, Vec3{});
    EXPECT_EQ(spawns[0].value, static_cast<float>(expected.Next() % 360) * kRadiansPerDegree);
    EXPECT_EQ(random.State(), expected.State());
    EXPECT_EQ(s.status->carriedItems[2], w.hands.id);

    // Without an item manager the angle is drawn all the same.
    w.world.Game().itemHands = nullptr;
    s.status->carriedItems[2] = 9;
    s.heldItem = w.items.Item(3);
    w.Play(146, {36});
    // The second draw. The generator's sequence therefore does not depend on whether a manager
    // exists.
    expected.Next();
    EXPECT_EQ(random.State(), expected.State());
    EXPECT_EQ(s.heldItem, nullptr);
}

TEST(SetDownAndLetGo, PutTheItemDownBesideTheBody) {
    ItemWorld w;
    WrestlerSlot& s = w.Slot(0);
    s.heldItem = w.items.Item(4);
    w.Play(147, {16});
    EXPECT_EQ(s.status->move, w.Base(312));
    EXPECT_TRUE(w.hands.calls.empty());
    At(w, 0, 17);
    Tick(w, 0);
    ASSERT_EQ(w.hands.Calls("Drop").size(), 1u);
    const ItemCall drop = w.hands.Calls("Drop")[0];
    EXPECT_EQ(drop.item, w.items.Item(4));
    // Halfway between body (1, 20, 2) and hand (4, 18, 6).
    EXPECT_EQ(drop.a, (Vec3{2.5f, 19, 4}));
    EXPECT_FLOAT_EQ(drop.value, -1.5707964f);
    EXPECT_EQ(s.heldItem, nullptr);

    s.heldItem = w.items.Item(5);
    w.Play(148, {9});
    EXPECT_EQ(s.status->move, w.Base(313));
    // The log still holds the earlier Drop, so the check filters by name instead of asking for an
    // empty log.
    EXPECT_TRUE(w.hands.Calls("LetGo").empty());
    At(w, 0, 10);
    Tick(w, 0);
    ASSERT_EQ(w.hands.Calls("LetGo").size(), 1u);
    const ItemCall letGo = w.hands.Calls("LetGo")[0];
    EXPECT_EQ(letGo.item, w.items.Item(5));
    // Four fifths of the way from body to hand: 1 + 0.8 * 3 = 3.4 in x and 2 + 0.8 * 4 = 5.2 in z.
    // The height is the hand's own, not a share of the way.
    EXPECT_FLOAT_EQ(letGo.a.x, 3.4f);
    EXPECT_EQ(letGo.a.y, 18) << "at the hand's height";
    EXPECT_FLOAT_EQ(letGo.a.z, 5.2f);
    EXPECT_NEAR(letGo.b.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(letGo.b.z, 0.25f);
    EXPECT_FLOAT_EQ(letGo.value, -1.5707964f);
    EXPECT_EQ(s.heldItem, nullptr);
}

TEST(ItemActions, WithoutAnItemManagerTheHandsEmptyAndNothingBreaks) {
    ItemWorld w;
    w.world.Game().itemHands = nullptr;
    WrestlerSlot& s = w.Slot(0);
    for (int32_t action : {144, 145, 146, 147, 148}) {
        SCOPED_TRACE(action);
        s.heldItem = action == 144 ? nullptr : w.items.Item(6);
        // 40 is the latest of the moments, that of the throw, so one later tick is enough for each
        // of the five actions.
        w.Play(action, {40});
        EXPECT_EQ(s.heldItem, nullptr);
    }
}

}  // namespace
}  // namespace bex::test
