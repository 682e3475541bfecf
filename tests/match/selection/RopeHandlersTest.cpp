/*
 * Tests the moves a wrestler makes at the ropes, calling each Try function directly instead of
 * going through Select. A case sets zone, position, facing and flags in an EdgeWorld, passes a
 * command, and checks the return value together with action, move and apronSide. Sides run 0 to 3
 * for +z, +x, -z and -x, with pad directions 8, 6, 2 and 4 pushing toward them. A refused move
 * must leave the action as it was, so that another one can still be tried. The bounce tests also
 * depend on the shell's shared random generator, which they reset first.
 */
#include <gtest/gtest.h>

#include "engine/EngineObjects.h"
#include "match/selection/EdgeWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

constexpr uint32_t kButton0 = 0x20;
constexpr uint32_t kRopeHandlersButton1 = 0x40;
constexpr uint32_t kRopeHandlersRunning = 8;

TEST(RopeSpring, PicksItsRecordByTheQuarterOfFacingAndRootYaw) {
    struct Case {
        uint16_t zone;
        uint8_t direction;
        float facing;
        float rootYaw;
        int record;
        int8_t side;
    };
    // What counts is facing plus root yaw, measured from the direction that looks out over the
    // chosen ropes. Within a quarter turn centred on that direction the record is 156; turned by
    // pi / 2 it is 158, by pi 159 and by 3 pi / 2 157. For example 0.2 + 1.3 = 1.5 is past pi / 4
    // and gives 158. In the last row two ropes are in reach: direction 4 picks side 3, which looks
    // out at pi / 2, so facing 0 lies a quarter back and gives 157.
    const Case cases[] = {
        {0x100, 8, 0.0f, 0.0f, 156, 0},         {0x100, 8, 0.2f, 1.3f, 158, 0},
        {0x100, 8, kPi, 0.0f, 159, 0},          {0x100, 8, 3 * kPi / 2, 0.0f, 157, 0},
        {0x100, 8, 0.0f, -1.0f, 157, 0},        {0x100, 8, 7 * kPi / 4 + 0.01f, 0.0f, 156, 0},
        {0x200, 6, 3 * kPi / 2, 0.0f, 156, 1},  {0x400, 2, kPi, 0.0f, 156, 2},
        {0x800, 4, kPi / 2, 0.0f, 156, 3},      {0x800, 4, kPi / 2, kPi, 159, 3},
        {0x100 | 0x800, 4, 0.0f, 0.0f, 157, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.facing << " " << c.rootYaw);
        EdgeWorld w;
        w.Status(0).zone = static_cast<uint16_t>(0x1 | c.zone);
        w.Slot(0).facing = c.facing;
        w.Status(0).pose.rootYaw = c.rootYaw;
        EXPECT_TRUE(TryRopeSpring(w.Slots(), 0, w.Command(kRopeHandlersButton1, c.direction)));
        EXPECT_EQ(w.Status(0).action, 248);
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).apronSide, c.side);
    }
}

TEST(RopeSpring, NeedsTheButtonAndAPushAtTheRopesItStandsAt) {
    struct Case {
        uint16_t zone;
        uint32_t held;
        uint8_t direction;
    };
    // The rows fail in turn on no push, the wrong button, a push along the ropes, a push toward
    // other ropes, and no ropes at hand.
    const Case cases[] = {
        {0x100, kRopeHandlersButton1, 5}, {0x100, kButton0, 8},
        {0x100, kRopeHandlersButton1, 6}, {0x200, kRopeHandlersButton1, 8},
        {0x000, kRopeHandlersButton1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.held << " " << int{c.direction});
        EdgeWorld w;
        w.Status(0).zone = static_cast<uint16_t>(0x1 | c.zone);
        EXPECT_FALSE(TryRopeSpring(w.Slots(), 0, w.Command(c.held, c.direction)));
        EXPECT_EQ(w.Status(0).action, 0);
        EXPECT_EQ(w.Status(0).move, nullptr);
    }
}

TEST(RopeSpring, AMissingRecordIsNotTaken) {
    EdgeWorld w(TablesWithout(158));
    w.Status(0).zone = 0x101;
    // Facing pi / 2 at side 0 asks for 158, the record left out of the tables.
    w.Slot(0).facing = kPi / 2;
    // Side 0 would be written if the move were taken, so a surviving 3 shows that the record is
    // checked before the status is touched.
    w.Status(0).apronSide = 3;
    EXPECT_FALSE(TryRopeSpring(w.Slots(), 0, w.Command(kRopeHandlersButton1, 8)));
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(0).apronSide, 3);
    // The quarter whose record is there still springs.
    w.Slot(0).facing = 0.0f;
    EXPECT_TRUE(TryRopeSpring(w.Slots(), 0, w.Command(kRopeHandlersButton1, 8)));
    EXPECT_EQ(w.Status(0).move, w.Base(156));
}

// The generator is put in a known state by drawing `skip` numbers after a reset.
TEST(RopeBounce, EachFightBandGivesItsRecordForFixedGeneratorStates) {
    struct Case {
        float escape;
        int skip;
        int record;
        int draws;
    };
    // A value on a limit belongs to the lower band: without skipped numbers 7500 gives 31 like
    // 6000, where 8000 gives 29. In the same way 3000 behaves like 2000, and 1500 like 1000, which
    // takes record 30 without a draw. In the two upper bands record 32 is settled by the first
    // draw, while 29 and 31 need a second.
    const Case cases[] = {
        {8000, 0, 29, 2}, {8000, 70, 31, 2}, {8000, 9, 32, 1}, {6000, 1, 29, 2},
        {6000, 0, 31, 2}, {6000, 64, 32, 1}, {4000, 3, 28, 1}, {4000, 0, 29, 1},
        {4000, 2, 30, 1}, {4000, 1, 31, 1},  {2000, 2, 30, 1}, {2000, 0, 31, 1},
        {1000, 0, 30, 0}, {1500, 0, 30, 0},  {7500, 0, 31, 2}, {3000, 0, 31, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.escape << " skip " << c.skip);
        EdgeWorld w;
        // Action 9 leads to the Escape bands; action 8 skips them, as the next test shows.
        w.Status(0).action = w.Status(0).lastAction = 9;
        w.Status(0).Escape = c.escape;
        w.Place(0, 5.0f, 24.0f);
        GameRandom& random = Shell().random;
        random.Reset();
        for (int i = 0; i < c.skip; ++i)
            random.Next();
        // The copy is advanced by the expected number of draws and its state compared afterwards.
        // One draw too many or too few would pick the same record here but shift every later
        // number from the shared generator.
        GameRandom after = random;
        for (int i = 0; i < c.draws; ++i)
            after.Next();
        EXPECT_TRUE(TryRopeBounce(w.Slots(), 0, w.Command(0x1, 5)));
        EXPECT_EQ(w.Status(0).action, 248);
        EXPECT_EQ(w.Status(0).move, w.Base(c.record));
        EXPECT_EQ(w.Status(0).apronSide, 0);
        EXPECT_EQ(random.State(), after.State());
    }
}

TEST(RopeBounce, AfterASentRunIsRecord28WithoutADraw) {
    EdgeWorld w;
    w.Status(0).action = w.Status(0).lastAction = 8;
    w.Status(0).Escape = 9000;
    w.Place(0, -24.0f, 3.0f, kPi / 2);
    Shell().random.Reset();
    EXPECT_TRUE(TryRopeBounce(w.Slots(), 0, w.Command(0x1, 5)));
    EXPECT_EQ(w.Status(0).move, w.Base(28));
    EXPECT_EQ(w.Status(0).apronSide, 3);
    // The state is 1 after a reset, so finding it still 1 proves that nothing was drawn.
    EXPECT_EQ(Shell().random.State(), 1u);
}

TEST(RopeBounce, OnlyAtTheRopesFacingThemWithEmptyHands) {
    struct Case {
        float x, z, facing;
        bool item;
    };
    // In order: short of the ropes, past the corner, facing along the ropes, facing away from
    // them, carrying an item, and short of the ropes on the x side.
    const Case cases[] = {
        {0, 23.4f, 0, false}, {31.5f, 24, 0, false}, {0, 24, kPi / 2, false},
        {0, -24, 0, false},   {0, 24, 0, true},      {23.4f, 0, 3 * kPi / 2, false},
    };
    // Kept outside the loop so that the stub items outlive each world whose slot points at one.
    StubItems stubs;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.z << " " << c.facing << " " << c.item);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 8;
        w.Place(0, c.x, c.z, c.facing);
        w.Slot(0).heldItem = c.item ? stubs.Item(0) : nullptr;
        EXPECT_FALSE(TryRopeBounce(w.Slots(), 0, w.Command(0x1, 5)));
        w.Slot(0).heldItem = nullptr;
        EXPECT_EQ(w.Status(0).action, 8);
    }
}

TEST(DiveToOutside, LeapsOverTheRopesItRunsAtTowardAPartnerOutside) {
    struct Case {
        float x, z, facing;
        uint8_t direction;
        int8_t side;
    };
    // The facings lie inside the pi / 4 allowed to either side of straight out. Side 1 looks out
    // at 3 pi / 2, so 5 pi / 4 + 0.01 just passes. The positions touch the limits too: 23.5 is
    // near enough to the ropes and 31 along them is not yet past the corner.
    const Case cases[] = {
        {31, 23.5f, 0.5f, 8, 0},
        {24, -31, 5 * kPi / 4 + 0.01f, 6, 1},
        {-30, -24, kPi, 2, 2},
        {-23.5f, 0, 3 * kPi / 4 - 0.01f, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.side});
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 2;
        w.Status(0).flags = kRopeHandlersRunning;
        w.Status(2).zone = 0x2;
        w.Place(0, c.x, c.z, c.facing);
        // Read before the call because the dive takes the current number as its attack serial and
        // then advances the counter by one.
        const int32_t serial = Engine().models.attackSerialCounter;
        EXPECT_TRUE(TryDiveToOutside(w.Slots(), 0, w.Command(kButton0, c.direction)));
        EXPECT_EQ(w.Status(0).action, 248);
        EXPECT_EQ(w.Status(0).move, w.Second(34));
        EXPECT_EQ(w.Status(0).apronSide, c.side);
        EXPECT_EQ(w.Status(0).pose.attackSerial, serial);
        EXPECT_EQ(Engine().models.attackSerialCounter, serial + 1);
    }
}

TEST(DiveToOutside, NeedsARunAtTheRopesAndAPartnerOutsideOrAtTheRing) {
    struct Case {
        const char* what;
        uint32_t flags;
        uint16_t partnerZone;
        uint32_t partnerFlags;
        int8_t partner;
        float x, z, facing;
        uint8_t direction;
        bool taken;
    };
    // A partner whose zone is 0x1 still counts when flag 0x400 or 0x1000 is set. Having no partner
    // is written as the wrestler's own index, 0; that row uses zone 0x2 so that only the index can
    // cause the refusal. Facing exactly pi / 4 away is already too far.
    const Case cases[] = {
        {"partner on the apron", kRopeHandlersRunning, 0x1, 0x400, 2, 0, 24, 0, 8, true},
        {"partner at the rope line", kRopeHandlersRunning, 0x1, 0x1000, 2, 0, 24, 0, 8, true},
        {"partner inside", kRopeHandlersRunning, 0x1, 0, 2, 0, 24, 0, 8, false},
        {"no partner", kRopeHandlersRunning, 0x2, 0, 0, 0, 24, 0, 8, false},
        {"walking", 2, 0x2, 0, 2, 0, 24, 0, 8, false},
        {"short of the ropes", kRopeHandlersRunning, 0x2, 0, 2, 0, 23.4f, 0, 8, false},
        {"past the corner", kRopeHandlersRunning, 0x2, 0, 2, 31.1f, 24, 0, 8, false},
        {"facing along the ropes", kRopeHandlersRunning, 0x2, 0, 2, 0, 24, kPi / 4, 8, false},
        {"pushing along the ropes", kRopeHandlersRunning, 0x2, 0, 2, 0, 24, 0, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 2;
        w.Status(0).flags = c.flags;
        w.Status(2).zone = c.partnerZone;
        w.Status(2).flags = c.partnerFlags;
        w.Slot(0).partner = c.partner;
        w.Place(0, c.x, c.z, c.facing);
        EXPECT_EQ(TryDiveToOutside(w.Slots(), 0, w.Command(kButton0, c.direction)), c.taken);
        EXPECT_EQ(w.Status(0).action, c.taken ? 248 : 2);
    }
}

TEST(DiveToOutside, AMissingSecondTableRecordIsNotTaken) {
    auto tables = datakit::MatchMoveHeaders();
    // Keeps records 0 to 33, so 34, the one the dive needs, is the first missing.
    tables[1].resize(34);
    EdgeWorld w(tables);
    w.Status(0).action = w.Status(0).lastAction = 2;
    w.Status(0).flags = kRopeHandlersRunning;
    w.Status(2).zone = 0x2;
    w.Place(0, 0, 24);
    EXPECT_FALSE(TryDiveToOutside(w.Slots(), 0, w.Command(kButton0, 8)));
    EXPECT_EQ(w.Status(0).action, 2);
}

TEST(RunningRopeMove, TakesTheRopesTheSteeringPointsAt) {
    struct Case {
        uint16_t zone;
        float steering;
        uint32_t flags;
        bool taken;
        int8_t side;
    };
    // The pad direction is 9 in every row, so the steering angle alone decides the side. At the
    // corner of sides 0 and 3 a steering of pi / 2 picks side 3, and pi at side 1 points along the
    // ropes and is refused.
    const Case cases[] = {
        {0x200, 3 * kPi / 2, kRopeHandlersRunning, true, 1},
        {0x100, 0.1f, kRopeHandlersRunning, true, 0},
        {0x100 | 0x800, kPi / 2, kRopeHandlersRunning, true, 3},
        {0x200, kPi, kRopeHandlersRunning, false, 0},
        {0x200, 3 * kPi / 2, 2, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.steering);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 2;
        w.Status(0).flags = c.flags;
        w.Status(0).zone = static_cast<uint16_t>(0x1 | c.zone);
        w.Status(0).steering = c.steering;
        EXPECT_EQ(TryRunningRopeMove(w.Slots(), 0, w.Command(kRopeHandlersButton1, 9)), c.taken);
        // apronSide has no expected value after a refusal; the 0 in those rows is only a filler.
        if (!c.taken) continue;
        EXPECT_EQ(w.Status(0).action, 248);
        EXPECT_EQ(w.Status(0).move, w.Base(162));
        EXPECT_EQ(w.Status(0).apronSide, c.side);
    }
}

TEST(RunningRebound, BouncesOffTheRopesItPushesAt) {
    struct Case {
        float x, z;
        uint8_t direction;
        uint32_t held;
        bool taken;
        int8_t side;
    };
    // The rebound allows 27.5 along the ropes, less than the 31 of the dive, and needs 23.5 toward
    // them. The push must point at those ropes, and holding button 1 prevents it.
    const Case cases[] = {
        {24, 27.5f, 6, 0x1, true, 1},
        {-10, -23.5f, 2, 0x1, true, 2},
        {24, 27.6f, 6, 0x1, false, 0},
        {24, 0, 8, 0x1, false, 0},
        {24, 0, 6, kRopeHandlersButton1, false, 0},
        {23, 0, 6, 0x1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.z << " " << int{c.direction});
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 2;
        w.Status(0).flags = kRopeHandlersRunning;
        w.Place(0, c.x, c.z);
        EXPECT_EQ(TryRunningRebound(w.Slots(), 0, w.Command(c.held, c.direction)), c.taken);
        EXPECT_EQ(w.Status(0).action, c.taken ? 10 : 2);
        // The byte is checked on refusals as well, so a failed attempt must not leave it set.
        EXPECT_EQ(w.Status(0).reboundByte, c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_EQ(w.Status(0).apronSide, c.side);
        }
    }
}

TEST(OutsideRopeMove, FacingTheRingAtItsRopesWhileActive) {
    struct Case {
        uint16_t zone;
        float x, z, facing;
        uint32_t flags2;
        bool taken;
        int8_t side;
    };
    // Seen from outside, the facing is reversed: pi looks inward at side 0 and pi / 2 at side 1.
    // The refusals are facing away, flags2 without 0x800, standing past the corner, and a zone of
    // 0x1 instead of 0x2.
    const Case cases[] = {
        {0x2 | 0x100, 10, 38, kPi, 0x800, true, 0},
        {0x2 | 0x200, 38, -31, kPi / 2, 0x800, true, 1},
        {0x2 | 0x100, 10, 38, 0, 0x800, false, 0},
        {0x2 | 0x100, 10, 38, kPi, 0, false, 0},
        {0x2 | 0x100, 31.5f, 38, kPi, 0x800, false, 0},
        {0x1 | 0x100, 10, 30, kPi, 0x800, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.x << " " << c.facing);
        EdgeWorld w;
        w.Status(0).action = w.Status(0).lastAction = 9;
        w.Status(0).zone = c.zone;
        w.Status(0).flags2 = c.flags2;
        w.Place(0, c.x, c.z, c.facing);
        EXPECT_EQ(TryOutsideRopeMove(w.Slots(), 0, w.Command(0x1, 5)), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(w.Status(0).action, 248);
        EXPECT_EQ(w.Status(0).move, w.Base(167));
        EXPECT_EQ(w.Status(0).apronSide, c.side);
    }
}

}  // namespace
}  // namespace bex::test
