/*
 * Checks which items a wrestler loses when hit, where they go and what happens when the held one
 * wears out. DropItems rolls for each carried item by force and lets the held item go whatever the
 * force; the recording hands log the spawns and releases that the tests read back. Expected
 * velocities and generator states rely on the fixed order of random draws, which starts anew with
 * each GaugeWorld or Refresh.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "common/MathConstants.h"
#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

TEST(DropItems, CarriedItemsFallByForce) {
    struct Case {
        const char* what;
        float force;
        size_t falls;
    };
    // Only a positive force can shake items loose, and 2000 already makes each one fall. A NaN
    // counts as no force.
    const Case cases[] = {
        {"force 2000: every item", 2000, 5},
        {"a greater force", 1e30f, 5},
        {"an infinite force", std::numeric_limits<float>::infinity(), 5},
        {"no force", 0, 0},
        {"a negative force", -5000, 0},
        {"a force that is not a number", std::numeric_limits<float>::quiet_NaN(), 0},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerStatus& d = w.Status(GaugeWorld::kD);
        d.carriedItems = {10, 11, 12, 13, 14};
        w.Slots().DropItems(GaugeWorld::kD, c.force);
        const std::vector<ItemCall> spawns = w.hands.Calls("Spawn");
        ASSERT_EQ(spawns.size(), c.falls);
        for (size_t i = 0; i < spawns.size(); ++i) {
            // Spawned free (state 0), one unit behind the defender, which faces -z.
            EXPECT_EQ(spawns[i].number, (10 + static_cast<int>(i)) * 256);
            EXPECT_NEAR(spawns[i].a.z, 6, 1e-5f);
            EXPECT_GT(spawns[i].b.z, 0);
        }
        // 255 marks an empty pocket. The pockets must end up empty exactly when the items were
        // spawned, or an item would be lost or doubled.
        const std::array<uint8_t, 5> kept = {10, 11, 12, 13, 14};
        const std::array<uint8_t, 5> empty = {255, 255, 255, 255, 255};
        EXPECT_EQ(d.carriedItems, c.falls ? empty : kept);
    }
}

TEST(DropItems, TheHeldItemIsLetGoOneUnitBehind) {
    struct Case {
        const char* what;
        float facing;
        float rootYaw;
        Vec3 at;
        Vec3 velocity;
    };
    // The generator's first draw is 41: half a unit a tick, less 41 percent.
    const Case cases[] = {
        {"facing +z", 0, 0, {0, 20, 4}, {0, 0, -0.295f}},
        {"facing -x", kPi / 2, 0, {1, 20, 5}, {0.295f, 0, 0}},
        {"the root yaw turns it", kPi / 4, kPi / 4, {1, 20, 5}, {0.295f, 0, 0}},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerSlot& d = w.Slot(GaugeWorld::kD);
        d.facing = c.facing;
        d.status->pose.rootYaw = c.rootYaw;
        d.heldItem = w.items.Item(0);
        // Force 0 shows that the held item does not depend on the roll. The pockets are empty
        // after Refresh, so the first draw goes to this item's velocity: 0.5 x (1 - 0.41) = 0.295,
        // pointing away from the facing plus the root yaw.
        w.Slots().DropItems(GaugeWorld::kD, 0);
        EXPECT_EQ(d.heldItem, nullptr);
        const std::vector<ItemCall> letGo = w.hands.Calls("LetGo");
        ASSERT_EQ(letGo.size(), 1u);
        EXPECT_EQ(letGo[0].item, w.items.Item(0));
        EXPECT_NEAR(letGo[0].a.x, c.at.x, 1e-5f);
        EXPECT_NEAR(letGo[0].a.y, c.at.y, 1e-5f);
        EXPECT_NEAR(letGo[0].a.z, c.at.z, 1e-5f);
        EXPECT_NEAR(letGo[0].b.x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(letGo[0].b.z, c.velocity.z, 1e-5f);
        EXPECT_FLOAT_EQ(letGo[0].value, c.facing + c.rootYaw);
    }
}

TEST(DropItems, WithoutItemHandsThePocketsStillEmpty) {
    GaugeWorld w;
    // The destructor of GaugeWorld puts the wired hands back, so clearing the pointer here needs
    // no undoing.
    w.world.Game().itemHands = nullptr;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    d.carriedItems = {10, 255, 12, 255, 14};
    w.Slots().DropItems(GaugeWorld::kD, 2000);
    for (uint8_t pocket : d.carriedItems)
        EXPECT_EQ(pocket, 255);
    // One draw for each item and one for its velocity.
    GameRandom expected;
    // Three items at two draws each make six; the two empty pockets draw nothing. The count must
    // hold even with no hands to spawn the items, or later random results would shift.
    for (int i = 0; i < 6; ++i)
        expected.Next();
    EXPECT_EQ(w.world.Game().random.State(), expected.State());
}

TEST(WearHeldItem, AnItemThatBreaksIsNoLongerHeld) {
    GaugeWorld w;
    for (bool breaks : {false, true}) {
        SCOPED_TRACE(breaks);
        w.Refresh();
        // Set after Refresh, which replaces the hands and their settings.
        w.hands.wearBreaks = breaks;
        WrestlerSlot& a = w.Slot(GaugeWorld::kA);
        a.heldItem = w.items.Item(3);
        w.Slots().WearHeldItem(GaugeWorld::kA);
        const std::vector<ItemCall> wear = w.hands.Calls("Wear");
        ASSERT_EQ(wear.size(), 1u);
        EXPECT_EQ(wear[0].item, w.items.Item(3));
        EXPECT_EQ(wear[0].number, 1);
        EXPECT_EQ(a.heldItem, breaks ? nullptr : w.items.Item(3));
        // The items belong to GaugeWorld and are destroyed before its ActionWorld base, so the
        // slot is emptied before the world goes.
        a.heldItem = nullptr;
    }
}

}  // namespace
}  // namespace bex::test
