#include <gtest/gtest.h>

#include <cmath>

#include "common/MathConstants.h"
#include "match/actions/ActionWorld.h"

namespace bex::test {
namespace {

// Runs the first tick of `action` on slot 0 standing at `position` with its body at `body`.
void EnterAt(ActionWorld& w, int32_t action, Vec3 position, Vec3 body) {
    WrestlerSlot& s = w.Slot(0);
    s.position = position;
    s.bodyPoint = body;
    s.facing = 1;
    s.status->action = action;
    s.status->lastAction = 0;
    s.status->flags2 = 0;
    w.Slots().ActionDispatcher(0);
}

// Sides outside 0..3 have no line: the position stays where it is.
TEST(RopesAndCorners, SideLinesTakeTheBodyPointAndTheRopeReboundThePosition) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    const Vec3 position{40, 18, -30};
    const Vec3 body{-40, 18, 30};
    struct Case {
        int8_t side;
        float lineX, lineZ;
        float ropeX, ropeZ;
        float facing;
    };
    const Case cases[] = {
        {0, -25, 31, 25, 31, 0},     {1, 31, 25, 31, -25, 4.712389f},
        {2, -25, -31, 25, -31, kPi}, {3, -31, 25, -31, -25, kPi / 2},
        {9, 40, -30, 40, -30, 1},    {-1, 40, -30, 40, -30, 1},
    };
    for (const Case& c : cases) {
        s.status->apronSide = c.side;
        for (int32_t action : {48, 72}) {
            SCOPED_TRACE(testing::Message() << "action " << action << " side " << int{c.side});
            s.status->pose.placementSet = 0;
            EnterAt(w, action, position, body);
            EXPECT_EQ(s.position, (Vec3{c.lineX, 12, c.lineZ}));
            EXPECT_FLOAT_EQ(s.facing, c.facing);
        }
        SCOPED_TRACE(testing::Message() << "rope rebound, side " << int{c.side});
        // The rebound places itself even after another placement this tick.
        s.status->pose.placementSet = 1;
        s.status->pose.placementX = 0;
        s.status->pose.placementY = 5;
        EnterAt(w, 10, position, body);
        EXPECT_EQ(s.position, (Vec3{c.ropeX, 18, c.ropeZ}));
        EXPECT_FLOAT_EQ(s.facing, c.facing);
        EXPECT_EQ(s.status->pose.placementX, position.x - c.ropeX) << "eased in from the run";
        EXPECT_EQ(s.status->pose.placementY, 0) << "root height offset";
    }
}

// Corners outside 0..3 have no place: only the height is set.
TEST(RopesAndCorners, CornerStandAndCornerTopTakeTheCorner) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    const Vec3 position{1, 18, 2};
    struct Case {
        int8_t corner;
        float x, z;
        float facing;
    };
    const Case cases[] = {
        {0, -30.3f, 30.3f, 3.9269907f},
        {1, 30.3f, 30.3f, 2.3561945f},
        {2, 30.3f, -30.3f, 0.7853982f},
        {3, -30.3f, -30.3f, 5.4977875f},
        {-1, 1, 2, 1},
        {7, 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << int{c.corner});
        s.status->corner = c.corner;
        s.status->pose.placementSet = 0;
        EnterAt(w, 11, position, position);
        EXPECT_EQ(s.position, (Vec3{c.x, 12, c.z}));
        EXPECT_FLOAT_EQ(s.facing, c.facing);

        // On the corner top the body keeps facing where it did.
        s.status->pose.placementSet = 0;
        s.status->pose.rootYaw = 0.5f;
        EnterAt(w, 56, position, position);
        EXPECT_EQ(s.position, (Vec3{c.x, 24.3f, c.z}));
        EXPECT_FLOAT_EQ(s.facing, 1.5f);
        s.status->pose.rootYaw = 0;
    }
}

}  // namespace
}  // namespace bex::test
