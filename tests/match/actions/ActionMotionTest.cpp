/*
 * Covers how a wrestler's current record becomes a running motion: the cross-fade weight, the
 * flags and Spirit cost taken at the start, the set-up of jumps, and the step to a linked record.
 * The tests write into the loaded motion headers or the status, call one WrestlerSlots method and
 * read the status back. StartActionMotion and ChainMotion return false when there is nothing to
 * play and leave the wrestler in action 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/actions/ActionWorld.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

TEST(UpdateBlend, WeighsByBlendTimeThenStops) {
    ActionWorld w;
    PoseBlock& pose = w.Status(0).pose;
    struct Case {
        float blendTime;
        float motionTime;
        float weight;
        uint8_t blending;
    };
    // The weight is motionTime / blendTime, so 1 of 4 gives 0.25. From motionTime 4 on the blend
    // stops and the weight is left alone, which the -1 put there beforehand shows. A blend time of
    // 0 stops at once instead of dividing by zero.
    const Case cases[] = {
        {4, 0, 0.0f, 1}, {4, 1, 0.25f, 1}, {4, 3, 0.75f, 1},
        {4, 4, -1, 0},   {4, 9, -1, 0},    {0, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blendTime << " " << c.motionTime);
        pose.blending = 1;
        pose.blendWeight = -1;
        pose.motionTime = c.motionTime;
        w.Slots().UpdateBlend(0, c.blendTime);
        EXPECT_EQ(pose.blendWeight, c.weight);
        EXPECT_EQ(pose.blending, c.blending);
    }
}

TEST(StartActionMotion, TakesFlagsFromTheRecord) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    DescB& move = w.Slot(0).motionHeaders->records[0][20];
    struct Case {
        uint32_t motionFlags;
        uint8_t noWall, noPush, rootDrive, unscaled;
    };
    // In these cases noWall is 1 where bit 0x1 is clear and noPush is 1 where bit 0x2 is clear, so
    // 0x3 raises neither and 0x1 raises noPush alone. 0x80000004 also turns on rootDrive and
    // unscaled.
    const Case cases[] = {{0x3, 0, 0, 0, 0}, {0x80000004, 1, 1, 1, 1}, {0x1, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        move.motionFlags = c.motionFlags;
        move.mask1 = 0x1234;
        s.status->move = &move;
        // Stale values go in first, so the zeros read afterwards prove that the start cleared the
        // fired flags and the clock.
        s.status->firedFlags.fill(1);
        s.status->pose.motionTime = 9;
        EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_EQ(s.status->flags, 0x1234u);
        // 255 is also what Begin in MoveTicks.h uses for an action that has not run yet.
        EXPECT_EQ(s.status->lastAction, 255);
        EXPECT_EQ(s.status->pose.motionTime, 0.0f);
        EXPECT_EQ(s.status->pose.motion, move.pFMO);
        EXPECT_EQ(s.noWallCollision, c.noWall);
        EXPECT_EQ(s.noWrestlerPush, c.noPush);
        EXPECT_EQ(s.status->pose.rootDrive, c.rootDrive);
        EXPECT_EQ(s.status->pose.unscaledRoot, c.unscaled);
        EXPECT_EQ(s.status->firedFlags, (std::array<uint8_t, 26>{}));
    }
}

TEST(StartActionMotion, WithoutARecordStandsInstead) {
    ActionWorld w;
    w.Status(0).action = 246;
    w.Status(0).move = w.Base(405);
    // With no record to play, the strike action 246 gives way to action 0 and the caller learns it
    // from the false.
    EXPECT_FALSE(w.Slots().StartActionMotion(0));
    EXPECT_EQ(w.Status(0).action, 0);
}

TEST(StartActionMotion, CostsSpiritByClassAndRank) {
    ActionWorld w;
    DescB& strike = w.Slot(0).motionHeaders->records[1][1];
    struct Case {
        uint8_t classByte;
        uint8_t rank;
        float cost;
    };
    // The cost depends on both bytes: class 0 pays 5000 at rank S and nothing at F, while classes
    // 4 and 5 pay nothing even at S. 131 is 0x83 and 66 is 0x42, classes 3 and 2 with higher bits
    // set, and they are still charged.
    const Case cases[] = {
        {0, 'S', 5000},  {3, 'D', 1500}, {6, 'A', 7000}, {131, 'S', 5000}, {2, 'E', 3000},
        {66, 'S', 6000}, {0, 'F', 0},    {4, 'S', 0},    {5, 'S', 0},      {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.classByte} << " " << c.rank);
        strike.kind = 1;
        strike.mask1 = 1;
        strike.classByte = c.classByte;
        strike.rank = c.rank;
        w.Status(0).move = &strike;
        // Refilled for each case, so the costs do not add up over the loop.
        w.Status(0).Spirit = 10000;
        EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_EQ(w.Status(0).Spirit, 10000 - c.cost);
    }
}

// Strike records 1, 2 and 3 hold launch, minimum and maximum speed of a jump played by record
// 2; slot 0's partner stands 8 above it, so the jump never falls to it.
TEST(StartActionMotion, AJumpThatNeverFallsUsesHalfSpeedWithinItsLimits) {
    ActionWorld w;
    std::vector<DescB>& strikes = w.Slot(0).motionHeaders->records[1];
    WrestlerSlot& partner = w.Slot(2);
    partner.position.y = 20;
    // Its lowest point is its feet's soles, at the height of its position.
    partner.bodyPoint.y = 30;
    // The soles lie 1.5 below the foot points, so 21.5 puts them at 20, the partner's own height.
    partner.leftFootPoint.y = partner.rightFootPoint.y = 21.5f;
    partner.headPoint.y = 40;
    struct Case {
        float minimum;
        float maximum;
        int8_t reach;
        float speed;
    };
    // The speed starts at 0.5 and is held between minimum and maximum: a minimum of 0.8 lifts it
    // to 0.8, a maximum of 0.3 cuts it to 0.3. In the last case a level of 50 raises the maximum
    // of 0.2 to 0.4, which is still below 0.5 and so decides.
    const Case cases[] = {
        {0.2f, 1.0f, 0, 0.5f},
        {0.8f, 1.0f, 0, 0.8f},
        {0.1f, 0.3f, 0, 0.3f},
        {0.1f, 0.2f, 50, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << " " << c.maximum);
        strikes[1].jump = 1.5f;
        strikes[2].jump = c.minimum;
        strikes[3].jump = c.maximum;
        // A mask1 of 9 makes the strike a jump, and action 246 then turns into 244.
        strikes[2].mask1 = 9;
        w.Status(0).abilities->levels[10] = c.reach;
        w.Status(0).action = 246;
        w.Status(0).move = &strikes[2];
        EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_EQ(w.Status(0).action, 244);
        EXPECT_EQ(w.Slot(0).liftSpeed, 1.5f);
        EXPECT_FLOAT_EQ(w.Slot(0).jumpSpeed, c.speed);
    }
}

TEST(StartActionMotion, AJumpAtTheEndOfItsTablePlaysAsAStrike) {
    ActionWorld w;
    std::vector<DescB>& strikes = w.Slot(0).motionHeaders->records[1];
    // A jump reads its launch speed from the record before it and its maximum from the one after.
    // The first record lacks the former and the last lacks the latter, so neither may start as a
    // jump.
    for (DescB* jump : {&strikes.front(), &strikes.back()}) {
        SCOPED_TRACE(jump->name);
        jump->mask1 = 9;
        w.Status(0).action = 246;
        w.Status(0).move = jump;
        w.Slot(0).jumpSpeed = 0.0f;
        DebugCapture debug;
        EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_EQ(w.Status(0).action, 246);
        EXPECT_EQ(w.Slot(0).jumpSpeed, 0.0f);
        EXPECT_TRUE(debug.Mentions(jump->name)) << "one line names the record";
    }
}

TEST(ChainMotion, StartsTheNextRecordOrStands) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    status.action = 246;
    status.move = w.Base(107);
    // Cleared so that the 0x20 read below can come from ChainMotion alone.
    status.flags2 = 0;
    EXPECT_TRUE(w.Slots().ChainMotion(0));
    EXPECT_EQ(status.move, w.Base(136));
    EXPECT_EQ(status.action, 246);
    EXPECT_EQ(status.flags2 & 0x20, 0x20u) << "a new cross-fade";
    // Record 136 has no link of its own, so the second call ends the chain in action 0.
    EXPECT_FALSE(w.Slots().ChainMotion(0));
    EXPECT_EQ(status.action, 0);
}

// Base 14 names a motion the archive does not hold.
std::array<std::vector<datakit::FmhRecord>, 3> MissingMotion() {
    std::array<std::vector<datakit::FmhRecord>, 3> tables = datakit::MatchMoveHeaders();
    // The change is made in a local copy that is returned, and it has to happen before the world
    // is built from the tables.
    datakit::MatchMoveRecord(tables, "B014").motionName = "Missing";
    return tables;
}

TEST(StartActionMotion, ARecordWithoutMotionStartsAndHasEndedAtOnce) {
    ActionWorld w(MissingMotion());
    WrestlerStatus& status = w.Status(0);
    status.move = w.Base(14);
    {
        DebugCapture debug;
        EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_TRUE(debug.Mentions("*** Error *** DescB->pFMO == NULL"));
        // Told once per record, not at every start of it.
        for (int start = 0; start < 3; ++start)
            EXPECT_TRUE(w.Slots().StartActionMotion(0));
        EXPECT_EQ(debug.lines.size(), 1u);
    }
    EXPECT_EQ(status.pose.motion, nullptr);
    // Equal action and lastAction select the later-tick handler, the one that waits for the motion
    // to end. A null motion counts as ended, so the hub moves on to record 5 within this tick.
    status.action = 0;
    status.lastAction = 0;
    w.Slots().ActionDispatcher(0);
    EXPECT_EQ(status.move, w.Base(5)) << "the stand hub did not wait for a motion of no length";
}

}  // namespace
}  // namespace bex::test
