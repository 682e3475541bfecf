/*
 * Checks the collision of one wrestler's sphere with one item, as a pure calculation that needs no
 * running game. Item builds a view of the item, CollideWithItem turns it into a correction for the
 * wrestler's movement and an opposite push for the item, and the tables compare both with worked
 * values. The wrestler stays the same throughout, so a case differs only in its item. A last test
 * covers the filter that decides which items take part at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/movement/ItemContact.h"

namespace bex::test {
namespace {

constexpr uint8_t kSphere = 0x27;
constexpr uint8_t kCylinder = 0x60;
constexpr uint8_t kBox = 0xA0;
constexpr uint8_t kBoxInHeight = 0xE0;
// Bit 0x01 admits a free item to the collision. Bit 0x04 is what lets it be pushed: the fixed
// sphere lacks it and corrects the wrestler without moving itself.
constexpr uint8_t kMovable = 0x05;
constexpr uint8_t kFixed = 0x01;
constexpr float kHalfTurn = 3.1415927f;

// The wrestler: radius 2.5, its sphere's centre at the ring floor, facing +z.
constexpr Vec3 kCentre = {0.0f, 12.0f, 0.0f};
constexpr float kRadius = 2.5f;
constexpr Vec2 kForward = {0.0f, 1.0f};

// The defaults give a movable, unturned item of mass 0, so a case spells out only what it varies.
// For round shapes r1 is the radius; for boxes r1 and r2 are half extents along the box's own x
// and z axes. Height reaches upward from the position.
ItemHands::ItemView Item(uint8_t shape, Vec3 at, float r1, float r2 = 0.0f, float height = 0.0f,
                         uint8_t mass = 0, uint8_t flags = kMovable, float angle = 0.0f) {
    ItemHands::ItemView view;
    view.position = at;
    view.angle = angle;
    view.headerFlags = flags;
    view.shape = shape;
    view.radius1 = r1;
    view.radius2 = r2;
    view.height = height;
    view.mass = mass;
    return view;
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Wrestler and item each take half of the penetration. For round shapes the part of that half
// beyond 0.5 is halved again, so -1 becomes -0.5 - 0.25 = -0.75. Mass scales the item's share by 1
// - mass / 255: a mass of 51 leaves 0.8 * 0.2 = 0.16 and 255 leaves nothing, while the wrestler's
// correction stays the same.
TEST(ItemContact, EachShapeCorrectsTheDeltaAndPushesAMovableItem) {
    struct Case {
        const char* name;
        ItemHands::ItemView item;
        bool box;
        Vec3 correction;
        Vec3 push;
    };
    // A kBox has no height test, so the item at y 40 still touches. The kBoxInHeight item spans 10
    // to 14, which the wrestler's sphere, spanning 9.5 to 14.5, overlaps.
    const Case cases[] = {
        // Penetration -0.4: h = -0.2, the item takes -h.
        {"sphere", Item(kSphere, {3.1f, 12, 0}, 1.0f), false, {-0.2f, 0, 0}, {0.2f, 0, 0}},
        {"sphere of mass 51",
         Item(kSphere, {3.1f, 12, 0}, 1.0f, 0, 0, 51),
         false,
         {-0.2f, 0, 0},
         {0.16f, 0, 0}},
        {"sphere of mass 255",
         Item(kSphere, {3.1f, 12, 0}, 1.0f, 0, 0, 255),
         false,
         {-0.2f, 0, 0},
         {}},
        {"fixed sphere",
         Item(kSphere, {3.1f, 12, 0}, 1.0f, 0, 0, 0, kFixed),
         false,
         {-0.2f, 0, 0},
         {}},
        // Penetration -2: h = -1, softened to -0.75.
        {"deep sphere", Item(kSphere, {0, 12, -1.5f}, 1.0f), false, {0, 0, 0.75f}, {0, 0, -0.75f}},
        // Straight above: the delta's ground-plane part stays, the item goes up.
        {"sphere above", Item(kSphere, {0, 15.1f, 0}, 1.0f), false, {}, {0, 0.2f, 0}},
        {"cylinder",
         Item(kCylinder, {3.1f, 10, 0}, 1.0f, 0, 5.0f),
         false,
         {-0.2f, 0, 0},
         {0.2f, 0, 0}},
        // The cylinder is measured in the ground plane once the heights overlap.
        {"cylinder reaching up to the sphere",
         Item(kCylinder, {0, 4, 3.1f}, 1.0f, 0, 6.0f),
         false,
         {0, 0, -0.2f},
         {0, 0, 0.2f}},
        // Inside the box: 2 units per axis away from its centre, half of them reach the delta.
        {"inside box", Item(kBox, {0.5f, 40, 0.5f}, 2.0f, 3.0f), true, {-1, 0, -1}, {1, 0, 1}},
        {"inside box of mass 51",
         Item(kBox, {0.5f, 40, 0.5f}, 2.0f, 3.0f, 0, 51),
         true,
         {-1, 0, -1},
         {0.8f, 0, 0.8f}},
        // 0.5 into the box's near edge.
        {"box edge", Item(kBox, {4, 12, 0}, 2.0f, 3.0f), true, {-0.25f, 0, 0}, {0.25f, 0, 0}},
        // Turned a quarter: long along x, so the wrestler at (-0.5, 5) of its axes is inside.
        {"turned box",
         Item(kBox, {-5, 12, -0.5f}, 1.0f, 6.0f, 0, 0, kMovable, kHalfTurn / 2),
         true,
         {1, 0, 1},
         {-1, 0, -1}},
        {"box in height",
         Item(kBoxInHeight, {4, 10, 0}, 2.0f, 3.0f, 4.0f),
         true,
         {-0.25f, 0, 0},
         {0.25f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemContact contact = CollideWithItem(c.item, kCentre, kRadius, kForward);
        EXPECT_TRUE(contact.touched);
        EXPECT_EQ(contact.box, c.box);
        ExpectNear(contact.deltaCorrection, c.correction);
        ExpectNear(contact.itemPush, c.push);
    }
}

TEST(ItemContact, ItemsOutOfReachOrWithoutAShapeAreNotTouched) {
    struct Case {
        const char* name;
        ItemHands::ItemView item;
    };
    // Touching is not overlapping: at 3.5 the distance equals 2.5 + 1 and counts as apart. In
    // height, a cylinder starting at 15 passes over the sphere's top at 14.5, and one ending at 2
    // + 7 = 9 stays under its bottom at 9.5. The box's corner is 2.2 away on both axes, about 3.11
    // in a straight line, which is more than the radius.
    const Case cases[] = {
        {"sphere just touching", Item(kSphere, {3.5f, 12, 0}, 1.0f)},
        {"cylinder above", Item(kCylinder, {3.1f, 15, 0}, 1.0f, 0, 5.0f)},
        {"cylinder below", Item(kCylinder, {3.1f, 2, 0}, 1.0f, 0, 7.0f)},
        {"box beyond its grown edge", Item(kBox, {4.6f, 12, 0}, 2.0f, 3.0f)},
        // Inside the grown square but off the rounded corner.
        {"box corner", Item(kBox, {4.2f, 12, 5.2f}, 2.0f, 3.0f)},
        {"box unturned", Item(kBox, {-5, 12, -0.5f}, 1.0f, 6.0f)},
        {"box above its height range", Item(kBoxInHeight, {4, 15, 0}, 2.0f, 3.0f, 4.0f)},
        {"shape 0", Item(0x00, {0, 12, 0}, 1.0f, 1.0f, 1.0f)},
        {"shape 31", Item(31, {0, 12, 0}, 1.0f, 1.0f, 1.0f)},
        {"shape 240", Item(240, {0, 12, 0}, 1.0f, 1.0f, 1.0f)},
        {"shape 255", Item(255, {0, 12, 0}, 1.0f, 1.0f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemContact contact = CollideWithItem(c.item, kCentre, kRadius, kForward);
        EXPECT_FALSE(contact.touched);
        // Compared exactly, because a miss must leave the movement untouched rather than nearly
        // so.
        EXPECT_EQ(contact.deltaCorrection, Vec3{});
        EXPECT_EQ(contact.itemPush, Vec3{});
    }
}

// Coinciding centres give no direction to push along, and normalising a zero vector would produce
// NaN. Round shapes fall back to the reverse of kForward; the box moves 1 along each axis, as it
// does for any centre inside it.
TEST(ItemContact, AWrestlerOnAnItemsCentreBacksAwayFromItsFacing) {
    struct Case {
        const char* name;
        ItemHands::ItemView item;
        Vec3 correction;
    };
    // Penetration -3.5: h = -1.75, softened to -1.125 along the facing.
    const Case cases[] = {
        {"sphere", Item(kSphere, kCentre, 1.0f), {0, 0, -1.125f}},
        {"cylinder", Item(kCylinder, {0, 10, 0}, 1.0f, 0, 5.0f), {0, 0, -1.125f}},
        {"box", Item(kBox, kCentre, 2.0f, 3.0f), {1, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemContact contact = CollideWithItem(c.item, kCentre, kRadius, kForward);
        EXPECT_TRUE(contact.touched);
        ExpectNear(contact.deltaCorrection, c.correction);
        // Only finiteness is required of the push here, since its direction is arbitrary when the
        // centres coincide.
        EXPECT_TRUE(std::isfinite(contact.itemPush.x) && std::isfinite(contact.itemPush.y) &&
                    std::isfinite(contact.itemPush.z));
    }
}

// State 0 needs bit 0x01 and state 2 needs bit 0x02, with neither bit standing in for the other.
// States 1 and 3 are refused even with both bits set, and 0x04 alone admits nothing.
TEST(ItemContact, OnlyFreeAndFlyingItemsWithTheirHeaderFlagTakePart) {
    struct Case {
        uint8_t state;
        uint8_t flags;
        bool takesPart;
    };
    const Case cases[] = {
        {0, 0x01, true},  {0, 0x02, false}, {2, 0x02, true},  {2, 0x01, false},
        {1, 0x07, false}, {3, 0x07, false}, {0, 0x04, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.state) << " " << int(c.flags));
        ItemHands::ItemView view = Item(kSphere, {}, 1.0f, 0, 0, 0, c.flags);
        view.state = c.state;
        EXPECT_EQ(TakesPartInWrestlerCollision(view), c.takesPart);
    }
}

}  // namespace
}  // namespace bex::test
