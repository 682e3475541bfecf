/*
 * Tests the moves at the ring's edge, actions 248 to 252: where they place the wrestler at the
 * start, and how they end. The side or corner stored in the status picks the place, while the
 * action picks the height and the facing. Starts go through the dispatcher; endings call the
 * later-tick handler directly, so that no follow-up action runs before the results are read.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionTable.h"
#include "match/actions/ActionWorld.h"
#include "match/actions/MoveTicks.h"
#include "match/actions/SingleMoves.h"

namespace bex::test {
namespace {

constexpr uint32_t kRingEdgeMovesStartedByHandler = 0x80000000;
// A bit of flags2, not of flags.
constexpr uint32_t kDropToGround = 0x200;

TEST(RingEdgeMoves, StartOnTheirSideLineOrInTheirCorner) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        int32_t action;
        int8_t side;
        int8_t corner;
        Vec3 position;
        float facing;
    };
    // The body stands at (10, 12, -40); its body facing is 1 + root yaw 0.5.
    const Case cases[] = {
        {248, 1, 0, {31, 12, -25}, 4.712389f},           {249, 2, 0, {10, 12, -31}, 3.1415927f},
        {250, 0, 2, {30.3f, 24.3f, -30.3f}, 0.7853982f}, {251, 0, 0, {-30.3f, 24.3f, 30.3f}, 1.5f},
        {252, 0, 3, {-30.3f, 12, -30.3f}, 5.4977875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Begin(w, 0, c.action, w.Base(160));
        s.status->apronSide = c.side;
        s.status->corner = c.corner;
        s.position = s.bodyPoint = {10, 12, -40};
        s.facing = 1;
        s.status->pose.rootYaw = 0.5f;
        Tick(w, 0);
        EXPECT_EQ(s.status->action, c.action);
        EXPECT_TRUE(s.status->flags & kRingEdgeMovesStartedByHandler);
        EXPECT_FLOAT_EQ(s.position.x, c.position.x);
        EXPECT_FLOAT_EQ(s.position.y, c.position.y);
        EXPECT_FLOAT_EQ(s.position.z, c.position.z);
        EXPECT_FLOAT_EQ(s.facing, c.facing);
    }
}

TEST(RingEdgeMoves, ASideOrCornerOutsideZeroToThreeOnlySetsTheHeight) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        int32_t action;
        int8_t side;
        int8_t corner;
        float height;
    };
    // Both fields are signed bytes, so negative values are possible and must not be used to pick a
    // line or corner. x and z then stay at 5 and -7, while the height is still set: 24.3 for 250
    // and 251, 12 for the rest. The tag action 128 keeps the same rule.
    const Case cases[] = {{248, -1, 0, 12},     {248, 4, 0, 12}, {249, -128, 0, 12},
                          {252, 0, -1, 12},     {252, 0, 4, 12}, {250, 0, 127, 24.3f},
                          {251, 0, -56, 24.3f}, {128, -2, 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << int{c.side} << " " << int{c.corner});
        Begin(w, 0, c.action, w.Base(160));
        s.status->apronSide = c.side;
        s.status->corner = c.corner;
        s.status->subIndex = 2;
        s.position = s.bodyPoint = {5, 0, -7};
        Tick(w, 0);
        EXPECT_EQ(s.status->action, c.action);
        EXPECT_EQ(s.position, (Vec3{5, c.height, -7}));
    }
}

TEST(RingEdgeMoves, EndStandingOrOnTheirNextLink) {
    auto tables = datakit::MatchMoveHeaders();
    // Gives one record a link, so that the last case chains to 185 instead of ending.
    datakit::MatchMoveRecord(tables, "B184").next = "B185";
    ActionWorld w(tables);
    WrestlerStatus& status = w.Status(0);
    struct Case {
        int32_t action;
        int move;
        int32_t actionAfter;
        int moveAfter;
        uint32_t dropToGround;
    };
    // Without a link the moves end in action 0, and 249 is the one here that does not ask for the
    // drop to the ground. With a link the action goes on and there is no drop either.
    const Case cases[] = {
        {248, 160, 0, 160, kDropToGround}, {249, 160, 0, 160, 0},
        {252, 160, 0, 160, kDropToGround}, {250, 160, 0, 160, kDropToGround},
        {250, 184, 250, 185, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.move);
        Begin(w, 0, c.action, w.Base(c.move), c.action);
        At(w, 0, 59);
        const ActionHandler later = FindAction(c.action)->laterTicks;
        // A full dispatch would run action 0 in the same tick and could change the record and
        // flags checked here.
        later(w.Slots(), 0);
        EXPECT_EQ(status.action, c.actionAfter);
        EXPECT_EQ(status.move, w.Base(c.moveAfter));
        EXPECT_EQ(status.flags2 & kDropToGround, c.dropToGround);
    }
}

TEST(CornerTopMove, LandsOnTheHallFloorOrTheRingFloor) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        uint32_t moveFlags;
        float bodyX;
        float height;
        float rootHeightOffset;
    };
    // With flag 0x1 the wrestler comes down to 0 at x = 40, outside the ring, or to 12 at x = 0.
    // The height lost goes into placementY: 24.3 - 12 = 12.3. It replaces the old 5 and is not
    // added to it. With 0x100 or 0x400 both values stay as they were.
    const Case cases[] = {
        {0x1, 40, 0, 24.3f}, {0x1, 0, 12, 12.3f}, {0x100, 40, 24.3f, 5}, {0x400, 0, 24.3f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.moveFlags << " " << std::dec << c.bodyX);
        Begin(w, 0, 251, w.Base(160), 251);
        s.status->flags = c.moveFlags;
        s.position = s.bodyPoint = {c.bodyX, 24.3f, 0};
        s.status->pose.placementY = 5;
        At(w, 0, 59);
        CornerTopMoveLaterTicks(w.Slots(), 0);
        EXPECT_EQ(s.status->action, 0);
        EXPECT_EQ(s.position.y, c.height);
        EXPECT_EQ(s.status->pose.placementY, c.rootHeightOffset);
    }
}

}  // namespace
}  // namespace bex::test
