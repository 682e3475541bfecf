/*
 * Checks which items a hand can take, what taking or giving one changes, and which items a ring
 * shake throws up. The tests share three header records that differ in kind, and place the items
 * around a fixed hand point or on the mat. A pick-up runs from the search for the nearest item
 * through the change to the held state to the used mark and the gauge record, so one call is
 * checked in all of those places.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"

namespace bex::test {
namespace {

// 40: kind 2 (can be picked up, falls); 41: kind 1 (can be picked up); 42: kind 0 (cannot).
std::vector<datakit::ArchiveFile> PickUpFiles() {
    std::vector<datakit::ItemHeaderRecord> headers;
    // The first element is spelled as a pair to give the braced list its element type; the others
    // then convert to it.
    for (auto [id, kind] : {std::pair{40, 2}, {41, 1}, {42, 0}}) {
        datakit::ItemHeaderRecord h;
        h.id = id;
        h.kind = static_cast<uint8_t>(kind);
        h.mass = 20;
        headers.push_back(h);
    }
    return ItemFilesWithHeaders(headers);
}

// Reach is a flat circle of about 10 on the ground and a separate band of 5 up or down. The circle
// is why 7 and 7 is found (9.9) while 7.5 and 7.5 is not (10.6). A height difference of exactly 5
// still counts; the table leaves a ground distance of exactly 10 open.
TEST(ItemPickUp, FindsOnlyLooseItemsOfPickUpKindsWithinReach) {
    ItemWorld world(PickUpFiles());
    ItemManager& items = world.Items();
    const Vec3 hand{100, 10, 100};
    struct Case {
        const char* name;
        int32_t id;
        uint8_t state;
        Vec3 offset;
        bool found;
    };
    const Case cases[] = {
        {"resting at the hand", 40, ItemInstance::kFree, {0, 0, 0}, true},
        {"flying", 40, ItemInstance::kFlying, {0, 0, 0}, true},
        {"held", 40, ItemInstance::kHeld, {0, 0, 0}, false},
        {"breaking", 40, ItemInstance::kBreaking, {0, 0, 0}, false},
        {"kind 1", 41, ItemInstance::kFree, {0, 0, 0}, true},
        {"kind 0 cannot be picked up", 42, ItemInstance::kFree, {0, 0, 0}, false},
        {"9.9 along x", 40, ItemInstance::kFree, {9.9f, 0, 0}, true},
        {"10.5 along z", 40, ItemInstance::kFree, {0, 0, -10.5f}, false},
        {"7 and 7: 9.9 on the ground", 40, ItemInstance::kFree, {7, 0, 7}, true},
        {"7.5 and 7.5: 10.6 on the ground", 40, ItemInstance::kFree, {7.5f, 0, 7.5f}, false},
        {"5 above", 40, ItemInstance::kFree, {0, 5, 0}, true},
        {"5 below", 40, ItemInstance::kFree, {0, -5, 0}, true},
        {"5.5 above", 40, ItemInstance::kFree, {0, 5.5f, 0}, false},
        {"5.5 below", 40, ItemInstance::kFree, {0, -5.5f, 0}, false},
    };
    for (const Case& c : cases) {
        ItemInstance* item = items.Spawn(c.id, c.state, hand + c.offset, {}, 0.0f, true);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(items.FindNearestItem(hand), c.found ? item : nullptr) << c.name;
        // Removed at once, so that the next case has a single candidate and cannot find this one.
        items.RemoveItem(item);
    }

    // The nearer item (3 against 4) is spawned first, so a search that simply took the latest item
    // would fail here.
    ItemInstance* nearer = items.Spawn(40, 0, hand + Vec3{3, 0, 0}, {}, 0.0f, true);
    ItemInstance* newer = items.Spawn(40, 0, hand + Vec3{0, 0, 4}, {}, 0.0f, true);
    EXPECT_EQ(items.FindNearestItem(hand), nearer) << "the nearer wins over the newer";
    items.RemoveItem(nearer);
    items.RemoveItem(newer);
}

// Both items lie 2 from the hand, so only their age can decide. The used mark belongs to the item
// id and not to the instance: taking the second item of id 40 therefore shows no banner, although
// that instance was never held before.
TEST(ItemPickUp, TakesTheNewestOfEqualCandidatesAndShowsItOnTheGauge) {
    ItemWorld world(PickUpFiles());
    ItemManager& items = world.Items();
    GaugeHud& gauge = world.Game().gaugeHud;
    const Vec3 hand{0, 12, 50};
    ItemInstance* older = items.Spawn(40, 0, hand + Vec3{2, 0, 0}, {}, 0.0f, true);
    ItemInstance* newer = items.Spawn(40, 0, hand + Vec3{-2, 0, 0}, {}, 0.0f, true);
    ASSERT_TRUE(older && newer);
    // The nearer of the two is 48 away from this point, and a failed pick-up must leave both free
    // for the calls below.
    EXPECT_EQ(items.PickUpNearest({50, 12, 50}, 1, 1.5f, 0.25f), nullptr) << "nothing in reach";

    EXPECT_EQ(items.PickUpNearest(hand, 3, 1.5f, 0.25f), newer);
    EXPECT_EQ(newer->state, ItemInstance::kHeld);
    EXPECT_EQ(older->state, ItemInstance::kFree);
    EXPECT_EQ(newer->holderScale, 1.5f);
    EXPECT_EQ(newer->handOffset, 0.25f);
    EXPECT_TRUE(items.IsItemUsed(40));
    EXPECT_FALSE(items.MaskDirty()) << "the new mark is stored at once";
    // The second argument of PickUpNearest selects the gauge record, 3 here and 4 for the next
    // pick-up.
    const GaugeHud::ItemRecord& first = gauge.items[3];
    EXPECT_EQ(first.flags, GaugeHud::ItemRecord::kShown | GaugeHud::ItemRecord::kWithBanner)
        << "the first pick-up of the item is announced";
    EXPECT_EQ(first.code, 40u);

    EXPECT_EQ(items.PickUpNearest(hand, 4, 1.0f, 0.0f), older);
    const GaugeHud::ItemRecord& again = gauge.items[4];
    EXPECT_EQ(again.flags, GaugeHud::ItemRecord::kShown) << "the item was used before";
    EXPECT_EQ(again.code, 40u);
    EXPECT_EQ(items.PickUpNearest(hand, 4, 1.0f, 0.0f), nullptr) << "both are in hand";
}

// Giving skips the search and its kind rule: 42 has kind 0, which no hand can pick up, yet it
// arrives held. The hand offset reaches the two parts with opposite signs, 0.25 and -0.25.
TEST(ItemGive, MakesAHeldItemAtTheOriginWithTheHolderValues) {
    ItemWorld world(PickUpFiles());
    ItemManager& items = world.Items();
    ItemInstance* item = items.GiveItem(42, 1.5f, 0.25f);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(items.Head(), item);
    EXPECT_EQ(item->state, ItemInstance::kHeld);
    EXPECT_EQ(item->position, Vec3{});
    EXPECT_TRUE(item->visible);
    EXPECT_EQ(item->holderScale, 1.5f);
    EXPECT_EQ(item->handOffset, 0.25f);
    EXPECT_EQ(item->parts[0].scale, 1.5f);
    EXPECT_EQ(item->parts[0].offsetX, 0.25f);
    EXPECT_EQ(item->parts[1].offsetX, -0.25f);
    EXPECT_EQ(items.GiveItem(99, 1.0f, 0.0f), nullptr) << "no header has id 99";

    // The assertion inside the loop also ends the test if Spawn fails early; otherwise the count
    // would stop growing and the loop would never finish.
    while (items.InstanceCount() < ItemManager::kMaxItems)
        ASSERT_NE(items.Spawn(40, 0, {}, {}, 0.0f, true), nullptr);
    EXPECT_EQ(items.GiveItem(40, 1.0f, 0.0f), nullptr) << "the list is full";
}

// The ring limit applies to x and z separately: the item at 33.4, -33.4 jumps although it is about
// 47 from the centre, while 34 on one axis is already outside.
TEST(ItemShake, OnlyLooseItemsRestingInsideTheRingJump) {
    ItemWorld world(PickUpFiles());
    ItemManager& items = world.Items();
    // Dropped items rest on their ground: the mat (12) inside the ring, the floor outside.
    auto dropped = [&](float x, float z) {
        ItemInstance* item = items.Spawn(41, 0, {}, {}, 0.0f, true);
        item->Drop(x, 12, z, 0.0f);
        return item;
    };
    ItemInstance* centre = dropped(0, 0);
    ItemInstance* edge = dropped(33.4f, -33.4f);
    ItemInstance* outside = dropped(34, 0);
    ItemInstance* held = dropped(5, 5);
    held->SetState(ItemInstance::kHeld);
    ItemInstance* inAir = dropped(-5, 5);
    // Set after Drop, which would put the item back on its ground. At 20 it hangs 8 above the mat
    // and no longer counts as resting.
    inAir->position.y = 20;
    ItemInstance* sliding = dropped(5, -5);
    // Sliding along the mat still counts as resting; the jump replaces this velocity instead of
    // adding to it.
    sliding->velocity = {0.5f, 0, 0};

    items.Shake(2.0f);
    for (ItemInstance* item : {centre, edge, sliding}) {
        EXPECT_EQ(item->velocity.x, 0.0f);
        EXPECT_EQ(item->velocity.z, 0.0f);
        // The jump lies between half the strength and the strength, so 2.0 gives 1 up to but not
        // including 2, and only the range can be checked.
        EXPECT_GE(item->velocity.y, 1.0f);
        EXPECT_LT(item->velocity.y, 2.0f);
    }
    // These were spawned with no velocity, so zero means that the shake did not touch them.
    for (ItemInstance* item : {outside, held, inAir})
        EXPECT_EQ(item->velocity, Vec3{});
}

}  // namespace
}  // namespace bex::test
