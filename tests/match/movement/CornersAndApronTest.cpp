/*
 * Checks the pushes a wrestler gets from an occupied corner and from the apron strip outside the
 * ropes. CollideCornersAndApron adds them to moveDelta and leaves the position alone; Tick runs
 * the full step and moves the wrestler. The last test switches wall collision off and shows that
 * the pushes on the wrestler stop while an item is still pushed.
 */
#include <gtest/gtest.h>

#include "match/movement/MovementFixture.h"

namespace bex::test {
namespace {

constexpr uint32_t kLying = 4;
constexpr int32_t kInCornerAction = 11;

// Slot 5 holds corner 1 (31, 31) from outside the ring, out of everyone's way.
void TakeCorner(MovementFixture& m) {
    m.Stand(5, {100, 0, 100});
    m.Status(5).corner = 1;
    m.Status(5).action = kInCornerAction;
}

// The push is the overlap with a reach of 2.5 + 6 = 8.5, capped at 1. At x = 23 the distance is 8
// and the push 0.5; at x = 26 the overlap of 3.5 is cut to 1, and lying makes that 0.25.
TEST(CollideCorners, AnOccupiedCornerPushesAtMostOnePerTickAndAQuarterLying) {
    struct Case {
        const char* name;
        Vec3 at;
        bool lying;
        bool taken;
        float deltaX;
    };
    const Case cases[] = {
        // Radius 2.5 + 6 from the post.
        {"deep", {26, 12, 31}, false, true, -1.0f},
        {"shallow", {23, 12, 31}, false, true, -0.5f},
        {"clear", {22, 12, 31}, false, true, 0.0f},
        {"lying", {26, 12, 31}, true, true, -0.25f},
        {"free corner", {26, 12, 31}, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MovementFixture m;
        if (c.taken) TakeCorner(m);
        WrestlerSlot& s = m.Stand(0, c.at);
        if (c.lying) m.Status(0).flags = kLying;
        m.Slots().CollideCornersAndApron(0);
        EXPECT_NEAR(s.moveDelta.x, c.deltaX, 1e-5f);
        EXPECT_NEAR(s.moveDelta.z, 0.0f, 1e-5f);
    }
}

// Standing exactly on the post gives no direction to push in, so the facing is used: it points to
// +z and the push goes to -z.
TEST(CollideCorners, AWrestlerOnThePostBacksAwayFromItsFacing) {
    MovementFixture m;
    TakeCorner(m);
    WrestlerSlot& s = m.Stand(0, {31, 12, 31});
    s.position.y = 30;
    m.Slots().CollideCornersAndApron(0);
    EXPECT_NEAR(s.moveDelta.x, 0.0f, 1e-6f);
    EXPECT_NEAR(s.moveDelta.z, -1.0f, 1e-6f);
}

// The strip covers heights from 11 to 24.3, and at (33, 33) both axes push at once. Being past its
// outer edge on one axis is enough to stop the push, as at (33, 40).
TEST(CollideApron, TheStripNudgesOutwardAtRingHeight) {
    struct Case {
        Vec3 at;
        Vec3 delta;
    };
    const Case cases[] = {
        {{33, 12, 0}, {0.1f, 0, 0}},
        {{-33, 12, 0}, {-0.1f, 0, 0}},
        {{0, 12, 33}, {0, 0, 0.1f}},
        {{0, 12, -33}, {0, 0, -0.1f}},
        {{33, 11, 33}, {0.1f, 0, 0.1f}},
        {{33, 24.3f, 0}, {0.1f, 0, 0}},
        {{33, 24.4f, 0}, {}},
        {{33, 10.9f, 0}, {}},
        {{31, 12, 0}, {}},
        {{40, 12, 0}, {}},
        {{33, 12, 40}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y << ", " << c.at.z);
        MovementFixture m;
        WrestlerSlot& s = m.Stand(0, c.at);
        m.Slots().CollideCornersAndApron(0);
        EXPECT_EQ(s.moveDelta, c.delta);
    }
}

TEST(CollideApron, AWrestlerAtX33MovesOutOneTenthPerTick) {
    MovementFixture m;
    // At x = 33 the ropes push too; just clear of them the strip alone moves the wrestler.
    WrestlerSlot& s = m.Stand(0, {33.6f, 12, 0});
    for (const float x : {33.7f, 33.8f, 33.9f}) {
        m.Tick(0);
        EXPECT_NEAR(s.position.x, x, 1e-5f);
        EXPECT_NEAR(s.position.y, 12.0f, 1e-5f);
    }
}

TEST(CollideCorners, WithoutWallCollisionCornersApronAndItemsLetTheWrestlerThrough) {
    MovementFixture m;
    TakeCorner(m);
    ListedItems items;
    m.f.Match().itemHands = &items;
    ItemHands::ItemView sphere;
    // The address serves as the item's identity, to be compared with the recorded push.
    sphere.item = reinterpret_cast<ItemInstance*>(&items);
    sphere.position = {34.7f, 12, 31};
    sphere.headerFlags = 0x05;
    sphere.shape = 0x20;
    sphere.radius1 = 1.0f;
    sphere.mass = 51;
    items.views = {sphere};
    // This is 0.6 from the post of the taken corner, well inside its reach, so standing still
    // shows that the corner was skipped.
    WrestlerSlot& s = m.Stand(0, {31.6f, 12, 31});
    s.noWallCollision = 1;
    m.Tick(0);
    // items is declared after m and is destroyed first, so the match must not keep pointing to it.
    m.f.Match().itemHands = nullptr;
    EXPECT_NEAR(s.position.x, 31.6f, 1e-6f);
    EXPECT_NEAR(s.position.z, 31.0f, 1e-6f);
    // Penetration -0.4: the item still gets 0.2 x (1 - 51 / 255).
    ASSERT_EQ(items.pushes.size(), 1u);
    EXPECT_EQ(items.pushes[0].item, sphere.item);
    EXPECT_NEAR(items.pushes[0].push.x, 0.16f, 1e-5f);
    EXPECT_NEAR(items.pushes[0].push.z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace bex::test
