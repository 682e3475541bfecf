/*
 * Checks the ItemManager's linked list of instances: spawning puts items at the head up to a fixed
 * limit, and removing or moving one must keep the links and the count right.
 */
#include <gtest/gtest.h>

#include "ItemWorld.h"

namespace bex::test {
namespace {

TEST(ItemList, SpawnedItemsGoNewestFirstAndTheSixtyFifthIsRefused) {
    ItemWorld world;
    ItemManager& items = world.Items();
    ASSERT_EQ(items.HeaderCount(), datakit::kSampleItemCount);
    ItemInstance* first = items.Spawn(20, 0, {1, 0, 2}, {}, 0.5f, true);
    ItemInstance* second = items.Spawn(32, 0, {3, 0, 4}, {}, 0.0f, true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(world.List(), (std::vector<ItemInstance*>{second, first}));
    EXPECT_EQ(first->previous, second);
    EXPECT_TRUE(first->parts[0].hasMorphFrame) << "the chair's first look is copied";
    EXPECT_NE(first->shadowFrame, nullptr) << "its second root frame is the shadow";
    EXPECT_EQ(items.Spawn(99, 0, {}, {}, 0.0f, true), nullptr) << "no header has id 99";
    // Starts at 2 because two items already stand in the list; the failed spawn of id 99 took no
    // place.
    for (int i = 2; i < ItemManager::kMaxItems; ++i)
        ASSERT_NE(items.Spawn(20, 0, {}, {}, 0.0f, true), nullptr) << i;
    EXPECT_EQ(items.Spawn(20, 0, {}, {}, 0.0f, true), nullptr);
    EXPECT_EQ(items.InstanceCount(), ItemManager::kMaxItems);

    EXPECT_TRUE(items.RemoveItem(first));
    EXPECT_FALSE(items.RemoveItem(first)) << "no longer in the list";
    EXPECT_EQ(items.InstanceCount(), ItemManager::kMaxItems - 1);
    ItemInstance* newest = items.Head();
    // Moving the head to the tail changes both ends, so the new head's previous and the moved
    // item's next must be null.
    items.MoveToEnd(newest);
    EXPECT_EQ(world.List().back(), newest);
    EXPECT_EQ(newest->next, nullptr);
    EXPECT_EQ(items.Head()->previous, nullptr);
    EXPECT_EQ(world.List().size(), size_t{ItemManager::kMaxItems - 1});
}

}  // namespace
}  // namespace bex::test
