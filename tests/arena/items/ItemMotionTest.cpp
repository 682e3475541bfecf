/*
 * Checks how a live item moves: landing, free flight, rest, steps cut into pieces, walls, and the
 * hit spheres left along a path. Each test builds a world from its own header records, spawns
 * items at known places and drives them through UpdateItem, MoveWithWalls or AddPathHits. The
 * cases of a table share one world, so the live list is emptied after each case. Expected values
 * are worked out from mass and footprint sizes, so changing a motion constant means recalculating
 * these tables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ItemRecords.h"
#include "ItemWorld.h"
#include "engine/EngineObjects.h"

namespace bex::test {
namespace {

// Absorbs float rounding in computed results. Values that are assigned outright, such as the
// ground height after a landing, are compared exactly instead.
constexpr float kItemMotionEps = 1e-5f;

void ExpectMotionNear(const Vec3& actual, const Vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kItemMotionEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kItemMotionEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kItemMotionEps) << what;
}

// Falling at 1 from 0.5 above the floor takes the item below its ground in one tick, which makes
// the tick a landing. Mass 20 gives 0.25 / 0.25 = 1, so -1 becomes +1, well over its rest limit of
// 0.05. Mass 100 gives 0.25 / 1.25 = 0.2, under its limit of 0.25, and the whole velocity is
// cleared.
TEST(ItemMotion, LandingBouncesByMassAndHeavyItemsComeToRest) {
    ItemWorld world(
        ItemFilesWithHeaders({ItemRecord(1, 1, 20), ItemRecord(2, 1, 100), ItemRecord(3, 1, 255)}));
    ItemManager& items = world.Items();
    struct Case {
        int32_t id;
        Vec3 velocityAfter;
    };
    // vy' = -0.25 / (mass x 0.0125) x vy; at most mass x 0.0025 the item rests.
    const Case cases[] = {
        {1, {0.5f, 1.0f, 0.2f}},  // bounces as fast as it landed, x and z halved
        {2, {}},                  // 0.2 <= 0.25
        {3, {}},                  // 0.0784 <= 0.6375
    };
    for (const Case& c : cases) {
        const std::string what = "id " + std::to_string(c.id);
        ItemInstance* item =
            items.Spawn(c.id, 0, kOpenFloor + Vec3{0, 0.5f, 0}, {1.0f, -1.0f, 0.4f}, 0.0f, true);
        ASSERT_NE(item, nullptr) << what;
        item->thrown = true;
        items.UpdateItem(*item);
        ExpectMotionNear(item->velocity, c.velocityAfter, what);
        EXPECT_EQ(item->position.y, 0.0f) << what << ": set on its ground";
        // The full 1.0 along x is covered in the landing tick; halving the velocity before the
        // move would leave the item 0.5 short.
        EXPECT_NEAR(item->position.x, kOpenFloor.x + 1.0f, kItemMotionEps) << what;
        EXPECT_FALSE(item->thrown) << what;
        // A landing fixes the size of the spin but either sign is accepted here.
        EXPECT_EQ(std::fabs(item->spin), 0.02f) << what;
        RemoveAllItems(items);
    }

    // In the air: gravity by mass, the angle turned ten spins while thrown and wrapped.
    ItemInstance* flying = items.Spawn(1, 2, kOpenFloor + Vec3{0, 10, 0}, {}, 6.25f, true);
    flying->spin = 0.1f;
    flying->thrown = true;
    items.UpdateItem(*flying);
    EXPECT_NEAR(flying->velocity.y, -20 * 0.0005f, kItemMotionEps);
    // 6.25 + 10 x 0.1 = 7.25 passes a full turn, so the angle comes back as about 0.967.
    EXPECT_NEAR(flying->angle, 6.25f + 1.0f - 6.2831855f, kItemMotionEps);
    // The sine is stored beside the angle, so it has to be refreshed in the tick that turns the
    // item.
    EXPECT_NEAR(flying->sinAngle, std::sin(flying->angle), kItemMotionEps);
    RemoveAllItems(items);

    // At rest on its ground: no motion work, the spin kept, the throw over.
    ItemInstance* resting = items.Spawn(1, 0, kOpenFloor, {}, 1.0f, true);
    resting->spin = 0.3f;
    resting->thrown = true;
    items.UpdateItem(*resting);
    // Compared exactly, because a resting item must not turn at all. In the air the same thrown
    // item would turn by 10 x 0.3 = 3 in this tick.
    EXPECT_EQ(resting->angle, 1.0f);
    EXPECT_EQ(resting->spin, 0.3f);
    EXPECT_EQ(resting->position, kOpenFloor);
    EXPECT_FALSE(resting->thrown);
}

// MoveWithWalls covers a step in pieces as long as the footprint and gives up the remainder after
// the third. With pieces of 3, a step of 10 ends at 9; with pieces of 4 it needs only 4 + 4 + 2
// and arrives in full.
TEST(ItemMotion, StepsAreCutAfterThreePiecesOfTheFootprintsLength) {
    datakit::ItemHeaderRecord round = ItemRecord(2, 1, 20);
    round.size1 = 2.0f;
    // Copied after size1 is set, so the box shares that 2 and differs from the round item in its
    // id and size3 alone.
    datakit::ItemHeaderRecord box = round;
    box.id = 3;
    box.size3 = 4.0f;
    datakit::ItemHeaderRecord deep = ItemRecord(4, 1, 20);
    deep.size3 = 5.0f;
    ItemWorld world(ItemFilesWithHeaders({ItemRecord(1, 1, 20), round, box, deep}));
    struct Case {
        int32_t id;
        float step;
        float moved;
    };
    const Case cases[] = {
        {1, 10.0f, 9.0f},   // pieces of 3
        {1, 2.0f, 2.0f},    // one short piece
        {1, 1e-8f, 0.0f},   // no step at all
        {2, 10.0f, 6.0f},   // pieces of size 1
        {3, 10.0f, 9.0f},   // (2 + 4) / 2
        {4, 10.0f, 10.0f},  // (3 + 5) / 2: 4, 4 and the last 2
    };
    for (const Case& c : cases) {
        // The path runs along z from -20 at x 52, clear of the walls, so the cut is the only thing
        // that can shorten it.
        const Vec3 start = kOpenFloor + Vec3{0, 0, -20};
        ItemInstance* item = world.Items().Spawn(c.id, 0, start, {}, 0.0f, true);
        ASSERT_NE(item, nullptr);
        item->MoveWithWalls({0, 0, c.step});
        ExpectMotionNear(item->position, start + Vec3{0, 0, c.moved},
                         "id " + std::to_string(c.id) + " step " + std::to_string(c.step));
        RemoveAllItems(world.Items());
    }
}

// Pieces are 3 long here. From 65 the first piece ends at 68, and the push of 1.2 sets the item at
// 66.8; the 2 left of the step are not walked. Both velocity components shrink to a twentieth, and
// the one across the wall also changes sign, whichever way it pointed: in the z case it is +1
// although the step runs toward -z.
TEST(ItemMotion, AWallPushesTheItemOutAndTurnsItsVelocity) {
    ItemWorld world(ItemFilesWithHeaders({ItemRecord(1, 1, 20)}));
    struct Case {
        const char* what;
        Vec3 start;
        Vec3 step;
        Vec3 velocity;
        // The piece ends 1 inside the wall's reach; it moves out by 1.2.
        Vec3 end;
        Vec3 velocityAfter;
    };
    const Case cases[] = {
        {"the barrier at x 70",
         {65, 0, 0},
         {5, 0, 0},
         {1, 0, 0.5f},
         {66.8f, 0, 0},
         {-0.05f, 0, 0.025f}},
        {"the same wall met by the second piece",
         {62, 0, 0},
         {10, 0, 0},
         {1, 0, 0.5f},
         {66.8f, 0, 0},
         {-0.05f, 0, 0.025f}},
        {"the barrier at z -100",
         {0, 0, -95},
         {0, 0, -5},
         {0.5f, 0, 1},
         {0, 0, -96.8f},
         {0.025f, 0, -0.05f}},
    };
    for (const Case& c : cases) {
        ItemInstance* item = world.Items().Spawn(1, 0, c.start, c.velocity, 0.0f, true);
        ASSERT_NE(item, nullptr);
        item->MoveWithWalls(c.step);
        ExpectMotionNear(item->position, c.end, c.what);
        ExpectMotionNear(item->velocity, c.velocityAfter, c.what);
        RemoveAllItems(world.Items());
    }
}

TEST(ItemMotion, ThrownAndPushedRoundItemsLeaveHitSpheresAlongTheirPath) {
    datakit::ItemHeaderRecord round = ItemRecord(1, 1, 20);
    round.size1 = 2.0f;
    ItemWorld world(ItemFilesWithHeaders({round, ItemRecord(2, 1, 20)}));
    ItemManager& items = world.Items();
    ModelManager& models = world.Game().models;
    struct Case {
        const char* what;
        int32_t id;
        bool thrown;
        bool pushed;
        float length;
        // Behind the item, every 4 (twice size 1).
        std::vector<float> back;
    };
    const Case cases[] = {
        {"thrown, 10", 1, true, false, 10.0f, {0, 4, 8}},
        {"thrown, 8: a sphere at 8 would reach past the start", 1, true, false, 8.0f, {0, 4}},
        {"pushed, 3", 1, false, true, 3.0f, {0}},
        {"neither thrown nor pushed", 1, false, false, 10.0f, {}},
        {"no round footprint", 2, true, false, 10.0f, {}},
    };
    // Stands for an item whose hit context is already set, so the test can tell whether
    // AddPathHits puts the context back after using it for its own spheres.
    ItemInstance elsewhere;
    ItemInstance* const otherItem = &elsewhere;
    for (const Case& c : cases) {
        models.ClearHitBuffers();
        models.item = otherItem;
        models.itemOwner = 3;
        models.attackSerial = 77;
        ItemInstance* item = items.Spawn(c.id, 0, kOpenFloor + Vec3{0, 5, 0}, {}, 0.0f, true);
        ASSERT_NE(item, nullptr);
        item->thrown = c.thrown;
        item->pushed = c.pushed;
        item->attackSerial = 41;
        items.AddPathHits(*item, {0, 0, c.length});
        std::vector<float> back;
        for (int i = 0; i < ModelManager::kHitRecords; ++i) {
            const HitRecord& r = models.currentHits[i];
            if (!r.used) continue;
            // The item is not moved by AddPathHits, so its position is the end of the path and the
            // distance is measured back toward the start.
            back.push_back(item->position.z - r.z);
            EXPECT_EQ(r.radius, 1.0f) << c.what;
            EXPECT_EQ(r.attackSerial, 41) << c.what;
            EXPECT_EQ(r.item, item) << c.what;
            EXPECT_EQ(r.attack, nullptr) << c.what;
            EXPECT_EQ(r.owner, 255) << c.what << ": no wrestler threw it";
        }
        // Compares count, order and distance together; an empty list means that no sphere was
        // laid. The distances are small whole numbers, so exact float comparison holds.
        EXPECT_EQ(back, c.back) << c.what;
        EXPECT_EQ(models.item, otherItem) << c.what << ": the hit context is given back";
        EXPECT_EQ(models.itemOwner, 3) << c.what;
        EXPECT_EQ(models.attackSerial, 77) << c.what;
        RemoveAllItems(items);
    }
    // The marker is a local that is destroyed before the world, so the manager must not keep
    // pointing at it.
    models.item = nullptr;
    models.itemOwner = 0;

    // A push of this tick is still known when the path hits are laid, and then forgotten.
    models.ClearHitBuffers();
    // The buffers were just cleared, so the sphere of this push must land in record 0.
    ItemInstance* pushed = items.Spawn(1, 0, kOpenFloor, {}, 0.0f, true);
    pushed->push = {1, 0, 0};
    pushed->pushed = true;
    items.UpdateItem(*pushed);
    EXPECT_NEAR(pushed->position.x, kOpenFloor.x + 1.0f, kItemMotionEps);
    EXPECT_EQ(pushed->push, Vec3{});
    EXPECT_FALSE(pushed->pushed);
    EXPECT_TRUE(models.currentHits[0].used);
    EXPECT_EQ(models.currentHits[0].item, pushed);
}

}  // namespace
}  // namespace bex::test
