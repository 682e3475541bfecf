/*
 * Checks what single calls on an item do: throwing, pushing, dropping, damage, wear and the
 * matrices used for drawing and collision. Each test builds an ItemWorld from made-up header
 * records, takes items from its manager by GiveItem or Spawn, calls one method and compares the
 * item's fields. Apart from the world's own set-up no ticks are run, so the results come straight
 * from the call. Table-driven tests with a fresh item per case remove it before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ItemWorld.h"
#include "common/Matrix.h"

namespace bex::test {
namespace {

constexpr float kEps = 1e-5f;

// The remaining fields keep the record's defaults; the tests rely on zero durabilities and sizes
// there.
datakit::ItemHeaderRecord Header(int32_t id, uint8_t kind, uint8_t mass = 20) {
    datakit::ItemHeaderRecord h;
    h.id = id;
    h.kind = kind;
    h.mass = mass;
    return h;
}

void ExpectNear(const Vec3& got, const Vec3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, kEps) << what;
    EXPECT_NEAR(got.y, want.y, kEps) << what;
    EXPECT_NEAR(got.z, want.z, kEps) << what;
}

TEST(ItemThrow, SpeedDirectionAndSpinFollowTheMass) {
    datakit::ItemHeaderRecord mass80 = Header(1, 2, 80);
    mass80.minThrowSpeed = 0.5f;
    mass80.maxThrowSpeed = 2.0f;
    mass80.throwLift = 1.5f;
    // Copied after the limits and lift are set, so the three records differ just in the fields
    // changed below.
    datakit::ItemHeaderRecord mass5 = mass80;
    mass5.id = 2;
    mass5.mass = 5;
    datakit::ItemHeaderRecord slowest = mass80;
    slowest.id = 3;
    slowest.mass = 255;
    slowest.minThrowSpeed = 0.9f;
    ItemWorld world(ItemFilesWithHeaders({mass80, mass5, slowest}));
    ItemManager& items = world.Items();

    // Expected values: speed is the fourth root of 80 / mass held between the two limits, the
    // upward part is throwLift, and spin is 1.6 / mass. For the diagonal throw the way is (3, 0,
    // -4) with length 5, giving 0.6 and -0.8; spin is 1.6 / 80 = 0.02.
    struct Case {
        const char* name;
        int32_t id;
        Vec3 from, to;
        Vec3 velocity;
        float spin;
    };
    const Case cases[] = {
        // (80 / 80)^(1/4) = 1 lies inside the limits.
        {"mass 80 along x", 1, {0, 20, 0}, {10, 20, 0}, {1, 1.5f, 0}, 0.02f},
        {"mass 80 diagonal", 1, {5, 0, 5}, {8, 0, 1}, {0.6f, 1.5f, -0.8f}, 0.02f},
        // The direction is normalised with its height: a target above shortens the ground run.
        {"mass 80 upward", 1, {0, 0, 0}, {3, 4, 0}, {0.6f, 1.5f, 0}, 0.02f},
        // (80 / 5)^(1/4) = 2 meets the upper limit.
        {"mass 5", 2, {0, 0, 0}, {0, 0, -3}, {0, 1.5f, -2}, 1.6f / 5},
        // (80 / 255)^(1/4) = 0.748 is raised to the lower limit.
        {"mass 255", 3, {0, 0, 0}, {4, 0, 0}, {0.9f, 1.5f, 0}, 1.6f / 255},
        {"at its own feet", 1, {7, 3, 7}, {7, 3, 7}, {0, 1.5f, 0}, 0.02f},
    };
    // One less than the counter, so a first throw that takes the counter's present value still
    // counts as newer.
    int32_t lastSerial = world.Game().models.attackSerialCounter - 1;
    for (const Case& c : cases) {
        ItemInstance* item = items.GiveItem(c.id, 2.0f, 0.5f);
        ASSERT_NE(item, nullptr) << c.name;
        item->Throw(c.from, c.to);
        ExpectNear(item->velocity, c.velocity, c.name);
        // A throw at its own position has length zero; dividing by it would give NaN, so the
        // ground speed has to stay 0.
        EXPECT_FALSE(std::isnan(item->velocity.x) || std::isnan(item->velocity.z)) << c.name;
        EXPECT_NEAR(item->spin, c.spin, kEps) << c.name;
        EXPECT_EQ(item->position, c.from) << c.name;
        EXPECT_EQ(item->state, ItemInstance::kFree) << c.name;
        EXPECT_TRUE(item->thrown) << c.name;
        EXPECT_EQ(item->holderScale, 1.0f) << c.name << ": let go of the hands";
        EXPECT_GT(item->attackSerial, lastSerial) << c.name << ": every throw is a new attack";
        lastSerial = item->attackSerial;
        items.RemoveItem(item);
    }
}

TEST(ItemPush, AThrownItemIgnoresPushesUntilItLands) {
    ItemWorld world(ItemFilesWithHeaders({Header(1, 2)}));
    ItemInstance* item = world.Items().Spawn(1, 0, {}, {}, 0.0f, true);
    ASSERT_NE(item, nullptr);
    item->Throw({0, 0, 0}, {1, 0, 0});
    // Neither the flag nor the vector may change while the item is thrown.
    item->Push(1, 0, 2);
    EXPECT_FALSE(item->pushed);
    EXPECT_EQ(item->push, Vec3{});

    item->thrown = false;  // what the landing does
    item->Push(1, 0, 2);
    // Pushes add up until they are used: x is 1 + 0.5 = 1.5 and z is 2 - 1 = 1.
    item->Push(0.5f, 1, -1);
    EXPECT_TRUE(item->pushed);
    EXPECT_EQ(item->push, (Vec3{1.5f, 1, 1}));
}

TEST(ItemDrop, LandsNearTheGroundAndFallingKindsFly) {
    ItemWorld world(ItemFilesWithHeaders({Header(1, 0), Header(2, 2), Header(4, 4)}));
    ItemManager& items = world.Items();
    // The y column is the height after the drop. At 15 above the floor kind 0 still snaps down, at
    // 15.5 it stays in the air, and below the mat it is lifted to 12. Kind 2 at 20 is 8 above the
    // mat and snaps; kind 4 at 40 is 28 above and does not. Kinds 2 and 4 end up flying even when
    // they snapped.
    struct Case {
        const char* name;
        int32_t id;
        Vec3 at;
        float y;
        uint8_t state;
    };
    // The floor is at 0, the ring's mat at 12.
    const Case cases[] = {
        {"kind 0 just above the floor", 1, {40, 10, 40}, 0, ItemInstance::kFree},
        {"kind 0 at the snap distance", 1, {40, 15, 40}, 0, ItemInstance::kFree},
        {"kind 0 beyond the snap distance", 1, {40, 15.5f, 40}, 15.5f, ItemInstance::kFree},
        {"kind 0 below the mat", 1, {0, 0, 0}, 12, ItemInstance::kFree},
        {"kind 2 over the mat", 2, {0, 20, 0}, 12, ItemInstance::kFlying},
        {"kind 4 high over the mat", 4, {0, 40, 0}, 40, ItemInstance::kFlying},
    };
    for (const Case& c : cases) {
        ItemInstance* item = items.GiveItem(c.id, 2.0f, 0.5f);
        ASSERT_NE(item, nullptr) << c.name;
        // A speed left over from before, so that the check below shows the drop clearing it.
        item->velocity = {1, 2, 3};
        item->Drop(c.at.x, c.at.y, c.at.z, 1.0f);
        ExpectNear(item->position, {c.at.x, c.y, c.at.z}, c.name);
        EXPECT_EQ(item->state, c.state) << c.name;
        EXPECT_EQ(item->velocity, Vec3{}) << c.name;
        EXPECT_FLOAT_EQ(item->angle, 1.0f) << c.name;
        // The cases at x 0 are over the ring, the ones at x 40 over the floor; the ground height
        // is stored even when the item does not snap to it.
        EXPECT_FLOAT_EQ(item->groundHeight, c.at.x == 0 ? 12.0f : 0.0f) << c.name;
        EXPECT_EQ(item->holderScale, 1.0f) << c.name;
        // Drop has to rebuild the matrix itself, since no tick follows.
        ExpectNear(item->world.GetTranslation(), item->position, c.name + std::string(" matrix"));
        items.RemoveItem(item);
    }
}

TEST(ItemDamage, OnlyBreakableItemsWithHitDurabilityBreakAndTheyBreakAtOnce) {
    datakit::ItemHeaderRecord chair = Header(1, 0);
    chair.hitDurability = 3;
    datakit::ItemHeaderRecord unbreakable = Header(2, 1);
    unbreakable.hitDurability = 3;
    // Hit durability stays 0, which means hits cannot break it, not that the first one does.
    datakit::ItemHeaderRecord noHits = Header(3, 0);
    datakit::ItemHeaderRecord box = Header(5, 5);
    // The box has wear durability but no hit durability, so damage leaves it whole.
    box.wearDurability = 1;
    ItemWorld world(ItemFilesWithHeaders({chair, unbreakable, noHits, box}));
    struct Case {
        const char* name;
        int32_t id;
        uint8_t amount;
        bool broken;
        uint8_t durability;
    };
    // Durability stops at 0: 3 - 200 in a byte would wrap to 59. Items that cannot break keep
    // their value, so kind 1 stays at 3.
    const Case cases[] = {
        {"a light hit wears the durability", 1, 1, false, 2},
        {"the full durability breaks", 1, 3, true, 0},
        {"more than the durability breaks", 1, 200, true, 0},
        {"a kind that cannot break", 2, 200, false, 3},
        {"durability 0: hits never break it", 3, 200, false, 0},
        {"a box", 5, 200, false, 0},
    };
    for (const Case& c : cases) {
        ItemInstance* item = world.Items().Spawn(c.id, 0, {1, 2, 3}, {}, 0.5f, true);
        ASSERT_NE(item, nullptr) << c.name;
        // The place and angle passed in are taken over only when the hit breaks the item;
        // otherwise it stays where it was spawned.
        EXPECT_EQ(item->Damage(c.amount, 10, 20, 30, 2.0f), c.broken) << c.name;
        EXPECT_EQ(item->hitDurability, c.durability) << c.name;
        EXPECT_EQ(item->hitBroken, c.broken) << c.name;
        if (c.broken) {
            EXPECT_EQ(item->position, (Vec3{10, 20, 30})) << c.name;
            EXPECT_FLOAT_EQ(item->angle, 2.0f) << c.name;
            // A hit skips the morph: both looks are the last one, 3, straight away, and the second
            // part follows.
            EXPECT_EQ(item->parts[0].frameA, 3) << c.name;
            EXPECT_EQ(item->parts[0].frameB, 3) << c.name;
            EXPECT_EQ(item->parts[0].lastFrame, 3) << c.name;
            EXPECT_EQ(item->parts[1].frameA, 3) << c.name;
        } else {
            EXPECT_EQ(item->position, (Vec3{1, 2, 3})) << c.name;
            // Still -1 from the spawn, since no look has been shown yet.
            EXPECT_EQ(item->parts[0].lastFrame, -1) << c.name;
        }
        world.Items().RemoveItem(item);
    }
}

TEST(ItemWear, KindsAndFlightDecideWhetherWearBreaks) {
    std::vector<datakit::ItemHeaderRecord> headers;
    for (uint8_t kind = 0; kind <= 5; ++kind) {
        // The id is the kind plus one, so ids 1 to 6 stand for kinds 0 to 5 in the table below.
        datakit::ItemHeaderRecord h = Header(kind + 1, kind);
        h.wearDurability = 2;
        headers.push_back(h);
    }
    // Its wear durability stays 0, which means it never wears out.
    datakit::ItemHeaderRecord neverWears = Header(10, 0);
    headers.push_back(neverWears);
    ItemWorld world(ItemFilesWithHeaders(headers));
    struct Case {
        const char* name;
        int32_t id;
        uint8_t state;
        uint8_t amount;
        bool broken;
        uint8_t durability;
    };
    // Kind 4 wears only in flight, while kinds 0 and 5 also wear at rest. An overrun stops at 0: 2
    // - 255 in a byte would wrap to 3.
    const Case cases[] = {
        {"kind 0 worn a little", 1, ItemInstance::kFree, 1, false, 1},
        {"kind 0 worn out", 1, ItemInstance::kFree, 2, true, 0},
        {"kind 0 held and worn out", 1, ItemInstance::kHeld, 255, true, 0},
        {"kind 1 cannot break", 2, ItemInstance::kFree, 255, false, 2},
        {"kind 2 never wears", 3, ItemInstance::kFlying, 255, false, 2},
        {"kind 3 never wears", 4, ItemInstance::kFlying, 255, false, 2},
        {"kind 4 resting", 5, ItemInstance::kFree, 255, false, 2},
        {"kind 4 flying", 5, ItemInstance::kFlying, 2, true, 0},
        {"kind 5 resting", 6, ItemInstance::kFree, 2, true, 0},
        {"wear durability 0", 10, ItemInstance::kFree, 255, false, 0},
    };
    for (const Case& c : cases) {
        // Spawn's second argument is the starting state, which lets a case begin in flight or in
        // the hands.
        ItemInstance* item = world.Items().Spawn(c.id, c.state, {}, {}, 0.0f, true);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->Wear(c.amount), c.broken) << c.name;
        EXPECT_EQ(item->wearDurability, c.durability) << c.name;
        // Wear moves a broken item to kBreaking and otherwise leaves the state alone. The braces
        // give both branches the type uint8_t.
        EXPECT_EQ(item->state, c.broken ? uint8_t{ItemInstance::kBreaking} : c.state) << c.name;
        world.Items().RemoveItem(item);
    }
}

TEST(ItemMatrices, FootprintsFollowTheShapeAndTheAngle) {
    // The sizes choose the shape: size1 alone makes a circle, size1 with size3 a box, and neither
    // leaves no footprint.
    datakit::ItemHeaderRecord circle = Header(1, 0);
    circle.size1 = 2;
    datakit::ItemHeaderRecord box = Header(2, 0);
    box.size1 = 2;
    box.size3 = 1;
    ItemWorld world(ItemFilesWithHeaders({circle, box, Header(3, 0)}));
    ItemManager& items = world.Items();

    ItemInstance* round = items.Spawn(1, 0, {10, 0, 20}, {}, 1.0f, true);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->footprint, ItemInstance::kCircle);
    // Bounds are least x, least z, greatest x, greatest z: 10 - 2, 20 - 2, 10 + 2, 20 + 2. The
    // angle of 1 has no effect on a circle.
    EXPECT_EQ(round->bounds, (std::array<float, 4>{8, 18, 12, 22}));

    ItemInstance* none = items.Spawn(3, 0, {10, 0, 20}, {}, 1.0f, true);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->footprint, ItemInstance::kNoFootprint);
    // Without a footprint the bounds shrink to the item's own point.
    EXPECT_EQ(none->bounds, (std::array<float, 4>{10, 20, 10, 20}));

    // A quarter turn: the half-width 2 now lies along z, the half-depth 1 along x.
    ItemInstance* flat = items.Spawn(2, 0, {10, 0, 20}, {}, 1.5707964f, true);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->footprint, ItemInstance::kBox);
    const std::array<float, 4> want{9, 18, 11, 22};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(flat->bounds[i], want[i], kEps) << i;
    // Every corner is where the world matrix puts the model's own corner.
    const float local[4][2] = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    // Ties the collision corners to the drawn model; if the two turned in opposite directions, the
    // bounds above would still match.
    for (size_t i = 0; i < 4; ++i) {
        const Vec3 drawn = TransformCoord({local[i][0], 0, local[i][1]}, flat->world);
        EXPECT_NEAR(flat->corners[i][0], drawn.x, kEps) << i;
        EXPECT_NEAR(flat->corners[i][1], drawn.z, kEps) << i;
    }
}

TEST(ItemMatrices, RampTiltAndShadowPlacement) {
    ItemWorld world(ItemFilesWithHeaders({Header(1, 0)}));
    ItemInstance* item = world.Items().Spawn(1, 0, {}, {}, 0.0f, true);
    ASSERT_NE(item, nullptr);
    // The shadow grows with height above the ground: 10 up gives 1.2, and 100 up gives 2.0, where
    // the same rate would give 3. It lies 0.05 above the ground, or 0.2 on the mat, to give 12.2;
    // at the ring's edge it is 0.05 again.
    struct Case {
        const char* name;
        Vec3 at;
        float ground;
        bool tilted;
        float shadowScale;
        float shadowY;
    };
    const Case cases[] = {
        {"on the mat", {10, 22, -10}, 12, false, 1.2f, 12.2f},
        {"on the ring's edge", {33.4f, 12, 0}, 12, false, 1.0f, 12.05f},
        {"high over the floor", {40, 100, 40}, 0, false, 2.0f, 0.05f},
        {"on the ramp", {0, 6.25f, 150}, 6.25f, true, 1.0f, 6.3f},
        {"beside the ramp", {25, 0, 150}, 0, false, 1.0f, 0.05f},
    };
    for (const Case& c : cases) {
        // Position and ground are written directly, so the matrices are stale until UpdateMatrices
        // runs.
        item->position = c.at;
        item->groundHeight = c.ground;
        item->SetAngle(0.3f);
        item->UpdateMatrices();
        ExpectNear(item->world.GetTranslation(), c.at, c.name);
        Matrix rotation = Matrix::RotationY(0.3f);
        // 6.161011 is a full turn less about 0.1222, a tilt of -7 degrees about x. The order of
        // the product matters, because the item is also turned by 0.3.
        if (c.tilted) rotation = rotation * Matrix::RotationX(6.161011f);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                EXPECT_NEAR(item->world(row, col), rotation(row, col), kEps) << c.name;
                // The shadow has the item's own turn and tilt, scaled evenly, so it lies flat on
                // the ramp.
                EXPECT_NEAR(item->shadowMatrix(row, col), rotation(row, col) * c.shadowScale, kEps)
                    << c.name;
            }
        }
        ExpectNear(item->shadowMatrix.GetTranslation(), {c.at.x, c.shadowY, c.at.z},
                   std::string(c.name) + " shadow");
    }
    // The ramp rises toward the stage: the item's forward axis points up the slope.
    item->position = {0, 6.25f, 150};
    item->SetAngle(0.0f);
    item->UpdateMatrices();
    // The sine of 7 degrees is about 0.122, so 0.1 is passed only with the tilt in the right
    // direction.
    EXPECT_GT(TransformNormal({0, 0, 1}, item->world).y, 0.1f);
}

}  // namespace
}  // namespace bex::test
