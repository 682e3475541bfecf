/*
 * Checks the actions that play one given move record: 246, its variant 247, the entry action 245
 * and the jump 244. When a motion ends, or a jump touches the ground, the record's next link
 * decides whether another move follows or the wrestler stands. The record's flags are copied into
 * the status, and they decide whether the root offset is committed at the start and whether the
 * end lands on the hall floor. Most tests set up a move, put its clock near the end where needed,
 * and run a tick.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionWorld.h"
#include "match/actions/MoveTicks.h"
#include "match/actions/SingleMoves.h"

namespace bex::test {
namespace {

// Bit that the handlers add to the flags they copy from the record.
constexpr uint32_t kSingleMovesStartedByHandler = 0x80000000;

// B050 leads on to B051; the jump record B400 lands on B401; B402 is followed by nothing.
std::array<std::vector<datakit::FmhRecord>, 3> LinkedMoves() {
    // Links are changed in the tables before a world is built from them; B051, B401 and B402 are
    // left as they are and end their chains.
    auto tables = datakit::MatchMoveHeaders();
    datakit::MatchMoveRecord(tables, "B050").next = "B051";
    datakit::MatchMoveRecord(tables, "B400").next = "B401";
    return tables;
}

TEST(SingleMove, ChainsThroughTheNextLinkThenStands) {
    ActionWorld w(LinkedMoves());
    WrestlerStatus& status = w.Status(0);
    Begin(w, 0, 246, w.Base(50));
    Tick(w, 0);
    EXPECT_EQ(status.action, 246);
    EXPECT_EQ(status.move, w.Base(50));
    EXPECT_TRUE(status.flags & kSingleMovesStartedByHandler);

    // Time 59 is the last tick of a 60-tick motion, so the next tick finds it ended.
    At(w, 0, 59);
    Tick(w, 0);
    EXPECT_EQ(status.action, 246);
    EXPECT_EQ(status.move, w.Base(51));
    EXPECT_EQ(status.pose.motionTime, 1) << "the next link starts from its first frame";

    // B051 has no next link, so the same ending now leads to action 0 instead of a further move.
    At(w, 0, 59);
    Tick(w, 0);
    EXPECT_EQ(status.action, 0);
}

TEST(SingleMove, CommitsTheRootUnlessAReleaseOrOffTheMat) {
    ActionWorld w;
    // A reference into the loaded headers, so each case can rewrite the flags of the very record
    // it then starts.
    DescB& record = w.Slot(0).motionHeaders->records[0][50];
    struct Case {
        int32_t action;
        uint32_t moveFlags;
        bool committed;
    };
    // Facing 0 and rootX 2 make a commit visible as x going from 0 to 2. Any one of 0x100, 0x400
    // and 0x1000 prevents it for action 246, and action 247 does not commit even with the plain
    // flag 0x1.
    const Case cases[] = {{246, 0x1, true},
                          {246, 0x100, false},
                          {246, 0x400, false},
                          {246, 0x1000, false},
                          {247, 0x1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << std::hex << c.moveFlags);
        record.mask1 = c.moveFlags;
        WrestlerSlot& s = w.Slot(0);
        s.position = {0, 12, 0};
        s.facing = 0;
        s.status->pose.rootX = 2;
        Begin(w, 0, c.action, &record);
        Tick(w, 0);
        EXPECT_EQ(s.status->action, c.action);
        EXPECT_EQ(s.status->flags, c.moveFlags | kSingleMovesStartedByHandler);
        EXPECT_EQ(s.position.x, c.committed ? 2.0f : 0.0f);
    }
}

TEST(SingleMove, EndingOffTheCornerTopOrApronOutsideTheRingLandsOnTheHallFloor) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        int32_t action;
        uint32_t moveFlags;
        float bodyX;
        float height;
        float rootHeightOffset;
    };
    // Landing needs one of the flags 0x100 or 0x400 and a body outside the ring. An x of 40 or -36
    // is outside, 34 is not. On landing the position drops to 0 and the offset becomes 24.3 for
    // 0x100 or 12 for 0x400. Otherwise the height 20 and the offset 5 stay as set.
    const Case cases[] = {
        {246, 0x100, 40, 0, 24.3f}, {246, 0x400, -36, 0, 12}, {247, 0x100, 40, 0, 24.3f},
        {246, 0x100, 34, 20, 5},    {246, 0x1, 40, 20, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.action << " " << std::hex << c.moveFlags << " " << std::dec << c.bodyX);
        Begin(w, 0, c.action, w.Base(50), c.action);
        s.status->flags = c.moveFlags;
        s.bodyPoint = {c.bodyX, 20, 0};
        s.position = {c.bodyX, 20, 0};
        s.status->pose.placementY = 5;
        At(w, 0, 59);
        // The handlers are called directly, so action 0 has not had its own first tick when the
        // height and offset are read.
        if (c.action == 246) {
            SingleMoveLaterTicks(w.Slots(), 0);
        } else {
            ReleaseLaterTicks(w.Slots(), 0);
        }
        EXPECT_EQ(s.status->action, 0);
        EXPECT_EQ(s.position.y, c.height);
        EXPECT_EQ(s.status->pose.placementY, c.rootHeightOffset);
    }
}

TEST(ForcedLanding, StartsItsRecordOnceAndGoesOnAsASingleMove) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    // A rank S strike of class 0 costs 5000 Spirit each time it starts.
    Begin(w, 0, 245, w.Named("NAtk_N"));
    // Enough for two starts. Ending at 5000 shows the cost was taken once, although the action
    // changed from 245 to 246 within the tick; a second start would leave 0.
    status.Spirit = 10000;
    Tick(w, 0);
    EXPECT_EQ(status.action, 246);
    EXPECT_EQ(status.move, w.Named("NAtk_N"));
    EXPECT_TRUE(status.flags & kSingleMovesStartedByHandler);
    EXPECT_EQ(status.Spirit, 5000);
}

TEST(Airborne, RisesSlowsAndFallsAlongTheFacing) {
    ActionWorld w(LinkedMoves());
    WrestlerSlot& s = w.Slot(0);
    Begin(w, 0, 244, w.Base(400), 244);
    s.position = {0, 12, 0};
    s.facing = 1.5707964f;
    // The tick moves first and slows afterwards: 12 + 0.3 = 12.3, then the lift falls by 0.06 to
    // 0.24. The next tick adds that 0.24 to reach 12.54 and leaves 0.18.
    s.liftSpeed = 0.3f;
    s.jumpSpeed = 0.5f;
    Tick(w, 0);
    EXPECT_FLOAT_EQ(s.position.y, 12.3f);
    EXPECT_FLOAT_EQ(s.liftSpeed, 0.24f);
    EXPECT_FLOAT_EQ(s.moveDelta.x, -0.5f);
    EXPECT_NEAR(s.moveDelta.z, 0.0f, 1e-6);
    EXPECT_EQ(s.skipGround, 1);
    Tick(w, 0);
    EXPECT_FLOAT_EQ(s.position.y, 12.54f);
    EXPECT_FLOAT_EQ(s.liftSpeed, 0.18f);

    // A jump motion that has ended holds its last frame while the wrestler is still up.
    At(w, 0, 59.5f);
    Tick(w, 0);
    EXPECT_EQ(s.status->pose.motionTime, 59.5f);
    EXPECT_EQ(s.status->action, 244);
}

TEST(Airborne, LandsOnTheGroundIntoTheNextLinkOrStands) {
    ActionWorld w(LinkedMoves());
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        int jump;
        int32_t action;
        int move;
    };
    // B402 has nothing to follow: the wrestler stands rather than jumping again.
    const Case cases[] = {{400, 246, 401}, {402, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jump);
        Begin(w, 0, 244, w.Base(c.jump), 244);
        // One tick of falling would give 12.1 - 0.2 = 11.9, below the ring floor, so the landing
        // has to put the height back to 12.
        s.position = {0, 12.1f, 0};
        s.liftSpeed = -0.2f;
        s.jumpSpeed = 0;
        // Cleared so that the handler bit gained by the first case does not show up in the second,
        // which must end without it.
        s.status->flags = 0;
        Tick(w, 0);
        EXPECT_EQ(s.status->action, c.action);
        EXPECT_EQ(s.status->move, w.Base(c.move));
        EXPECT_EQ(s.position.y, 12) << "on the ring floor";
        EXPECT_EQ((s.status->flags & kSingleMovesStartedByHandler) != 0, c.action == 246);
    }
}

}  // namespace
}  // namespace bex::test
