/*
 * Drives item-to-item collision through a real item world. One test spawns pairs of footprints on
 * the open floor and calls the pair check directly, reading the contact result and the push left
 * on each item. The other runs whole ticks, where those pushes turn into movement, and shows that
 * a thrown item takes part only after it has come to rest. Both share the same small set of header
 * records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ItemRecords.h"
#include "ItemWorld.h"

namespace bex::test {
namespace {

// Pushes such as the one from 4 - 3.8f, or along a diagonal, are not exact in float, so x and z
// are compared within this tolerance.
constexpr float kItemCollisionEps = 1e-5f;

// Circles of radius 2 (mass 20 and 60, one that cannot be pushed), a box 6 x 4 and a box
// 2 x 2, all colliding at rest.
std::vector<datakit::ItemHeaderRecord> FootprintRecords() {
    auto record = [](int32_t id, uint8_t mass, uint8_t flags, float size1, float size3) {
        datakit::ItemHeaderRecord r = ItemRecord(id, 1, mass);
        r.flags = flags;
        r.size1 = size1;
        r.size3 = size3;
        return r;
    };
    // The sizes are half extents, so 3 and 2 make the 6 x 4 box. Item 3 lacks the 0x04 bit that
    // the others carry, and it is the one that takes no push.
    return {record(1, 20, 0x05, 2, 0), record(2, 60, 0x05, 2, 0), record(3, 20, 0x01, 2, 0),
            record(4, 20, 0x05, 3, 2), record(5, 20, 0x05, 1, 1)};
}

TEST(ItemCollisions, OverlappingFootprintsPushEachOtherApartByMass) {
    ItemWorld world(ItemFilesWithHeaders(FootprintRecords()));
    ItemManager& items = world.Items();
    // Half the corner's penetration along the diagonal, over twice that penetration.
    const float corner = 1.0f / (4.0f * std::sqrt(2.0f));
    struct Case {
        const char* what;
        int32_t idA;
        Vec3 atA;
        int32_t idB;
        Vec3 atB;
        bool contact;
        Vec3 pushA;
        Vec3 pushB;
    };
    // The expected pushes fit one rule: the penetration times the other item's share of the two
    // masses, divided by twice the penetration once that exceeds one. Circles 3 apart overlap by
    // 1, so equal masses give 1 * 0.5 / 2 = 0.25, and masses 20 and 60 give 0.375 and 0.125. At
    // 3.8 apart the overlap of 0.2 is not divided and gives 0.1.
    const Case cases[] = {
        {"circles 3 apart", 1, {}, 1, {3, 0, 0}, true, {-0.25f, 0, 0}, {0.25f, 0, 0}},
        {"circles 3 apart on z", 1, {}, 1, {0, 0, 3}, true, {0, 0, -0.25f}, {0, 0, 0.25f}},
        {"circles just touching", 1, {}, 1, {4, 0, 0}, false, {}, {}},
        {"circles far apart", 1, {}, 1, {10, 0, 0}, false, {}, {}},
        {"circles on one spot", 1, {}, 1, {}, false, {}, {}},
        {"a lighter circle moves more", 1, {}, 2, {3, 0, 0}, true, {-0.375f, 0, 0}, {0.125f, 0, 0}},
        {"a circle that cannot be pushed", 3, {}, 1, {3, 0, 0}, true, {}, {0.25f, 0, 0}},
        {"a shallow overlap", 1, {}, 1, {3.8f, 0, 0}, true, {-0.1f, 0, 0}, {0.1f, 0, 0}},
        {"a circle at a box's side", 1, {4.5f, 0, 0}, 4, {}, true, {0.25f, 0, 0}, {-0.25f, 0, 0}},
        {"a circle at a box's corner",
         1,
         {4, 0, 3},
         4,
         {},
         true,
         {corner, 0, corner},
         {-corner, 0, -corner}},
        {"a circle clear of a box", 1, {6, 0, 0}, 4, {}, false, {}, {}},
        {"a box into a box", 5, {3.5f, 0, 0}, 4, {}, true, {0.25f, 0, 0}, {-0.25f, 0, 0}},
        {"a box against a circle is the circle's to settle", 4, {}, 1, {4.5f, 0, 0}, false, {}, {}},
    };
    for (const Case& c : cases) {
        ItemInstance* a = items.Spawn(c.idA, 0, kOpenFloor + c.atA, {}, 0.0f, true);
        ItemInstance* b = items.Spawn(c.idB, 0, kOpenFloor + c.atB, {}, 0.0f, true);
        ASSERT_TRUE(a && b) << c.what;
        // Circles on one spot report no contact, as a zero distance gives no direction to push
        // along.
        EXPECT_EQ(ItemManager::CollideItems(*a, *b), c.contact) << c.what;
        for (auto [item, push, name] : {std::tuple{a, c.pushA, "a"}, std::tuple{b, c.pushB, "b"}}) {
            EXPECT_NEAR(item->push.x, push.x, kItemCollisionEps) << c.what << " " << name;
            EXPECT_EQ(item->push.y, 0.0f) << c.what << " " << name;
            EXPECT_NEAR(item->push.z, push.z, kItemCollisionEps) << c.what << " " << name;
            // The flag follows the push and not the contact: item 3 touches its neighbour, yet
            // must stay unpushed.
            EXPECT_EQ(item->pushed, push != Vec3{}) << c.what << " " << name;
        }
        RemoveAllItems(items);
    }
}

TEST(ItemCollisions, AThrownItemIsLeftOutOfTheTicksCollisionsUntilItLands) {
    ItemWorld world(ItemFilesWithHeaders(FootprintRecords()));
    ItemManager& items = world.Items();
    // The thrown item comes after the resting one in the list: it is found at rest (the throw
    // over) only once the resting one has been through its collisions.
    ItemInstance* thrown = items.Spawn(1, 0, kOpenFloor + Vec3{3, 0, 0}, {}, 0.0f, true);
    ItemInstance* resting = items.Spawn(1, 0, kOpenFloor, {}, 0.0f, true);
    thrown->thrown = true;
    // The resting item meets the other while its thrown flag is still set, so neither moves in
    // this tick.
    items.Frame();
    EXPECT_EQ(resting->position, kOpenFloor);
    EXPECT_EQ(thrown->position, (kOpenFloor + Vec3{3, 0, 0}));
    EXPECT_FALSE(thrown->thrown) << "found at rest on its ground";
    items.Frame();
    EXPECT_LT(resting->position.x, kOpenFloor.x);
    EXPECT_GT(thrown->position.x, kOpenFloor.x + 3);
}

}  // namespace
}  // namespace bex::test
