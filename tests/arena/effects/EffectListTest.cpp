/*
 * Exercises the linked list of effect nodes through spawning, killing, frame updates and a match
 * reset. Spawn numbers a node from the counter in the shared effects state and links it in, Kill
 * only ends a node's life, and the next Frame unlinks it. IdsInOrder walks the list for most order
 * checks and tests the back links on the way.
 */
#include "EffectAnchor.h"

namespace bex::test {
namespace {

using Ids = std::vector<uint8_t>;

TEST(EffectList, IdsRunOneTo255AndStartAgainAtOne) {
    EffectsWorld world;
    EffectAnchor anchor;
    EffectList& list = world.Effects();
    for (int i = 1; i <= 255; ++i)
        ASSERT_EQ(list.Spawn(anchor.slot, EffectList::kStreaks, 5), i);
    // The counter holds the id of the next spawn and has already wrapped after the 255th, skipping
    // 0, which FindByKind never finds here.
    EXPECT_EQ(world.State().nextId, 1);
    EXPECT_EQ(list.Spawn(anchor.slot, EffectList::kStreaks, 5), 1);
    EXPECT_EQ(list.Spawn(anchor.slot, EffectList::kStreaks, 5), 2);
}

// Inserting behind the head gives 1, then 1 2, then 1 3 2, so after the head the newest node comes
// first.
TEST(EffectList, TheFirstNodeIsTheHeadAndEachLaterOneGoesRightAfterIt) {
    EffectsWorld world;
    EffectAnchor anchor;
    EffectList& list = world.Effects();
    for (int type : {EffectList::kSpray, EffectList::kStreaks, EffectList::kFineStreaks})
        list.SpawnDefault(anchor.slot, type);
    EXPECT_EQ(IdsInOrder(list), (Ids{1, 3, 2}));
    list.SpawnDefault(anchor.slot, EffectList::kSpray);
    EXPECT_EQ(IdsInOrder(list), (Ids{1, 4, 3, 2}));
}

TEST(EffectList, FogHoldsAndUnknownTypesSpawnNoNode) {
    EffectsWorld world;
    EffectAnchor anchor;
    EffectList& list = world.Effects();
    struct Case {
        int type;
        int strength;  // -1: the type's default
        int fogHold;
    };
    // Type 1 is fog: its strength goes into the hall fog's hold, 2 by default or 7 when asked. The
    // other types leave the hold at 0. In each case no id is used up.
    const Case cases[] = {{1, -1, 2}, {1, 7, 7}, {0, -1, 0}, {6, -1, 0}, {-1, 30, 0}, {255, 9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " strength " << c.strength);
        Arena().hallFog.hold = 0;
        const uint8_t id = c.strength < 0 ? list.SpawnDefault(anchor.slot, c.type)
                                          : list.Spawn(anchor.slot, c.type, c.strength);
        EXPECT_EQ(id, WrestlerEffects::kNone);
        EXPECT_EQ(Arena().hallFog.hold, c.fogHold);
        EXPECT_EQ(list.head, nullptr);
        EXPECT_EQ(world.State().nextId, 1);
    }
}

// A killed node goes at the next frame wherever it sits; its neighbours are linked to each
// other and the head moves on when the head goes.
TEST(EffectList, DeletingTheHeadMiddleOrTailKeepsTheOthersLinked) {
    struct Case {
        uint8_t victim;
        Ids left;
    };
    // Spawned 1, 2, 3, the list runs 1, 3, 2: 1 is the head, 2 the tail.
    const Case cases[] = {{1, {3, 2}}, {3, {1, 2}}, {2, {1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "victim " << int(c.victim));
        EffectsWorld world;
        WrestlerSlot unposed;
        EffectList& list = world.Effects();
        for (int i = 0; i < 3; ++i)
            list.Spawn(unposed, EffectList::kSpray, 45);
        list.Kill(c.victim);
        // Kill leaves the node linked with no life left; the unlinking happens in this call.
        list.Frame();
        EXPECT_EQ(IdsInOrder(list), c.left);
        ASSERT_NE(list.head, nullptr);
        EXPECT_EQ(list.head->previous, nullptr);
    }
}

TEST(EffectList, EveryNodeGoesAloneAtTheEndOfItsLife) {
    EffectsWorld world;
    WrestlerSlot unposed;
    EffectList& list = world.Effects();
    list.Spawn(unposed, EffectList::kStreaks, 2);
    list.Spawn(unposed, EffectList::kStreaks, 0);
    list.Spawn(unposed, EffectList::kStreaks, 1);
    // The lives are 2, 0 and 1 for ids 1, 2 and 3. A node lasts as many frames as its life and
    // goes in the one after, so 2 goes first, then 3, then 1.
    const Ids expected[] = {{1, 3}, {1}, {}};
    for (const Ids& ids : expected) {
        list.Frame();
        EXPECT_EQ(IdsInOrder(list), ids);
    }
}

TEST(EffectList, FindByKindTakesTheFirstNodeWithTheIdAndKillIgnoresUnknownIds) {
    EffectsWorld world;
    WrestlerSlot unposed;
    EffectList& list = world.Effects();
    for (int i = 0; i < 256; ++i)
        list.Spawn(unposed, EffectList::kStreaks, 50);
    // The counter has wrapped: the head (the first spawned) and the newest both have id 1.
    EffectNode* newest = list.head->next;
    ASSERT_EQ(newest->id, 1);
    EXPECT_EQ(list.FindByKind(1), list.head);
    EXPECT_EQ(list.FindByKind(200)->id, 200);
    EXPECT_EQ(list.FindByKind(0), nullptr);

    // Id 0 matches no node, and id 1 ends only the first match from the head, so the newer node
    // with the same id keeps its 50.
    list.Kill(0);
    list.Kill(1);
    EXPECT_EQ(list.head->life, 0u);
    EXPECT_EQ(newest->life, 50u);
}

TEST(EffectList, AMatchResetEmptiesTheListAndNumbersFromOne) {
    EffectsWorld world;
    EffectAnchor anchor;
    EffectList& list = world.Effects();
    for (int i = 0; i < 3; ++i)
        list.SpawnDefault(anchor.slot, EffectList::kSpray);
    // A marked blend value shows that the reset clears the shared state as well as the list.
    world.State().sourceBlend = 5;
    Match().ResetMatchState();
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(world.State().sourceBlend, 0u);
    EXPECT_EQ(list.SpawnDefault(anchor.slot, EffectList::kSpray), 1);
}

}  // namespace
}  // namespace bex::test
