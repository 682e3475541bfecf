/*
 * Runs the per-tick handlers of the pair actions and checks what each half does on its first tick,
 * on later ticks and when its motion ends. TickPair runs the defender in slot 2 before the
 * attacker in slot 0, and the attacker relies on that order because it copies the defender's
 * clock, side and corner. Tests that need one handler alone call RunFirst or RunLater, which skip
 * the switch into the next action. At sets a half's motion time just short of the moment under
 * test.
 */
#include <gtest/gtest.h>

#include "match/pairs/PairWorld.h"

namespace bex::test {
namespace {

// Set in the flags of both halves once a pair move has started on them.
constexpr uint32_t kPairHalf = 0x20000000;
// Marks a released pair lock in flags. A half that has it goes on with its own motion after its
// partner has left.
constexpr uint32_t kPairReleased = 0x8000000;

TEST(PairHandlers, AThirdWrestlersHitPartsThePairAtOnceAndTheDefenderOnItsNextRun) {
    PairWorld w;
    // The third wrestler has to be loaded before it can strike, as PairWorld pairs up only slots 0
    // and 2.
    w.world.Load(w.world.Request(4));
    w.Pair(26, w.Third(datakit::kMatchHoldRecord), 27, w.Third(datakit::kMatchHoldRecord + 1),
           true);
    // A hit that sets no reaction of its own: the pair's parting is all it does.
    w.Slots().ResolveHit(4, 2, w.Base(50), nullptr);
    // The hit takes the attacker out at once. The defender stays in 27 until its own tick finds
    // that the partner has left the pair action.
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(2).action, 27);
    Tick(w, 2);
    EXPECT_EQ(w.Status(2).action, 0);
}

TEST(PairHandlers, TheLockedHalfStartsTheLockUpBlockItsFlagsChoose) {
    struct Case {
        uint32_t flags;
        int base;
    };
    // 0x200 is weighed first, then 0x40000, and 0x20000 picks the second block within each. With
    // none of them set the block is 50, which is why the last case carries only the lock bit 0x1.
    const Case cases[] = {{0x200 | 0x20000, 96}, {0x200, 90},   {0x40000 | 0x20000, 80},
                          {0x40000, 70},         {0x20000, 60}, {0x1, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        PairWorld w;
        // Both records start as null, so the first tick has to supply them.
        w.Pair(24, nullptr, 25, nullptr);
        w.Status(2).flags = c.flags;
        w.Status(2).Stun = 500;
        w.Status(2).apronSide = 3;
        w.Status(2).corner = 1;
        w.TickPair();
        // The number of the chosen block is kept in hitFlags.
        EXPECT_EQ(w.Status(2).hitFlags, static_cast<uint32_t>(c.base));
        EXPECT_EQ(w.Status(0).move, w.Base(c.base));
        EXPECT_EQ(w.Status(2).move, w.Base(c.base + 1));
        EXPECT_TRUE(w.Status(0).flags & kPairHalf);
        EXPECT_TRUE(w.Status(2).flags & kPairHalf);
        // Only the blocks chosen through 0x40000, 70 and 80, clear Stun. With 0x200 set it keeps
        // its 500.
        EXPECT_EQ(w.Status(2).Stun, c.flags & 0x40000 ? 0.0f : 500.0f);
        EXPECT_EQ(w.Status(0).apronSide, 3) << "the attacker's first tick copies its partner's";
        EXPECT_EQ(w.Status(0).corner, 1);

        // The approach ends in the lock-up's hold, which stays.
        At(w, 2, 59);
        // Base and base + 1 are the approach, base + 2 and base + 3 the hold. For base 50 the pair
        // moves from records 50 and 51 to 52 and 53.
        w.TickPair();
        EXPECT_EQ(w.Status(0).move, w.Base(c.base + 2));
        EXPECT_EQ(w.Status(2).move, w.Base(c.base + 3));
        At(w, 2, 59);
        // Reaching the same time in the hold leads back to the hold, so the pair waits in actions
        // 24 and 25 until something else resolves it.
        w.TickPair();
        EXPECT_EQ(w.Status(2).move, w.Base(c.base + 3));
        EXPECT_EQ(w.Status(2).action, 25);
        EXPECT_EQ(w.Status(0).action, 24);
    }
}

TEST(PairHandlers, TheAttackerFollowsTheDefendersClockAfterAFrozenFirstTick) {
    PairWorld w;
    w.Pair(26, w.Third(datakit::kMatchHoldRecord), 27, nullptr);
    w.TickPair();
    EXPECT_EQ(w.Status(2).pose.motionTime, 1);
    // The defender has stepped from 0 to 1, but the attacker's first tick leaves its clock at 0.
    EXPECT_EQ(w.Status(0).pose.motionTime, 0);
    w.TickPair();
    // The value is copied from the defender, which ran first. A clock of its own would show only 1
    // here.
    EXPECT_EQ(w.Status(0).pose.motionTime, 2);
}

TEST(PairHandlers, ThePushedHalfPlaysThePushOfItsVariantFacingThePusher) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        PairWorld w;
        w.Pair(28, nullptr, 29, nullptr);
        // Shifting by 17 puts k into bits 0x20000 and 0x40000. With k = 2 the flags are 0x40000,
        // the pusher plays 74 and the pushed half 75.
        w.Status(2).flags = static_cast<uint32_t>(k) << 17;
        w.Slot(0).facing = 1.5f;
        w.TickPair();
        EXPECT_EQ(w.Status(2).move, BaseMove(w.Slot(2), 55 + 10 * k)) << "from its own set";
        EXPECT_EQ(w.Status(0).move, w.Base(54 + 10 * k));
        EXPECT_EQ(w.Slot(2).facing, 1.5f);
        // A second angle shows that the facing is copied on later ticks too, not just on the
        // first.
        w.Slot(0).facing = 2.5f;
        w.TickPair();
        EXPECT_EQ(w.Slot(2).facing, 2.5f);
        EXPECT_EQ(w.Slot(2).wantedFacing, 2.5f);
        EXPECT_EQ(w.Status(2).action, 29);
    }
}

TEST(PairHandlers, AGrappleOnALyingPartnerGoesIntoThePinOfItsNextLink) {
    PairWorld w;
    // The defender has no record yet. Its first tick takes the neighbour of the attacker's 107,
    // which is 108.
    w.Pair(40, w.Base(107), 41, nullptr);
    w.TickPair();
    EXPECT_EQ(w.Status(2).move, w.Base(108));
    At(w, 2, 19);
    w.TickPair();
    EXPECT_EQ(w.Status(2).action, 43);
    EXPECT_EQ(w.Status(0).action, 42);
    // Entering the pin gives the defender a fresh Escape value.
    EXPECT_EQ(w.Status(2).Escape, 10000);
    EXPECT_EQ(w.Status(0).move, w.Base(136));
    EXPECT_EQ(w.Status(2).move, w.Base(137));
}

TEST(PairHandlers, ThePinnerLetsGoOnceItsMotionHasRunPastTheEnd) {
    PairWorld w;
    w.Pair(42, w.Base(136), 43, w.Base(137), true);
    // The step from 399 lands exactly on the end at 400, which is not enough to let go. From 399.5
    // it goes past the end.
    At(w, 0, 399);
    Tick(w, 0);
    EXPECT_EQ(w.Status(0).action, 42) << "reaching the end";
    w.Status(0).lastAction = 42;
    // Set beforehand so that the clearing of 0x2 on leaving can be seen.
    w.Status(0).flags2 = 0x2;
    At(w, 0, 399.5f);
    w.RunLater(0);
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(0).lastAction, 255);
    EXPECT_EQ(w.Status(0).flags2, 0u);
}

TEST(PairHandlers, TheGrapplerStandsWhenItsMotionEnds) {
    PairWorld w;
    w.Pair(26, w.Third(2), 27, w.Third(3), true);
    w.Status(0).flags2 = 0x2;
    // The step from 19 ends this motion. Unlike the pinner, the grappler leaves as soon as the end
    // is reached.
    At(w, 0, 19);
    w.RunLater(0);
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(0).lastAction, 255);
    EXPECT_EQ(w.Status(0).flags2, 0u);
}

TEST(PairHandlers, AcrossTheRopesBothStandOnTheSideLine) {
    struct Case {
        int8_t side;
        float x, z, facing;
    };
    // The side fixes one coordinate at 31 or -31 and leaves the other alone. Side 1 turns x 5, z 7
    // into x 31, z 7 and faces three quarters of a turn.
    const Case cases[] = {
        {0, 5, 31, 0}, {1, 31, 7, 4.712389f}, {2, 5, -31, 3.1415927f}, {3, -31, 7, 1.5707964f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        PairWorld w;
        w.Pair(52, w.Third(datakit::kMatchThrowRecord), 53,
               w.Third(datakit::kMatchThrowRecord + 1));
        w.Status(2).apronSide = c.side;
        // A throw's impact sets this bit. Starting the pair move must clear it, or the new move
        // would begin with its impact marked as done.
        w.Status(2).flags2 = 0x2000;
        w.Slot(2).bodyPoint = {5, 12, 7};
        w.Slot(2).position = {5, 0, 7};
        w.TickPair();
        for (int n : {0, 2}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(w.Status(n).action, n ? 53 : 52);
            EXPECT_NEAR(w.Slot(n).position.x, c.x, 1e-4);
            EXPECT_EQ(w.Slot(n).position.y, 12);
            EXPECT_NEAR(w.Slot(n).position.z, c.z, 1e-4);
            EXPECT_NEAR(w.Slot(n).facing, c.facing, 1e-4);
            EXPECT_TRUE(w.Status(n).flags & kPairHalf);
        }
        EXPECT_EQ(w.Status(2).flags2 & 0x2000, 0u);
    }
}

TEST(PairHandlers, WithoutOneOfTheFourSidesOrCornersThePairBreaksOnItsFirstTick) {
    struct Case {
        int32_t attack;
        int32_t defend;
        int8_t side;
        int8_t corner;
        uint32_t stateSet;
    };
    // Values just outside 0 to 3 are tried for the field each action depends on: the side for 53,
    // the corner for 65. The other field is valid, so it can't cause the break.
    for (const Case& c : {Case{52, 53, 4, 0, 0x200}, Case{52, 53, -3, 0, 0x200},
                          Case{64, 65, 0, 4, 0x202}, Case{64, 65, 0, -1, 0x202}}) {
        SCOPED_TRACE(testing::Message() << c.defend << " " << int(c.side) << " " << int(c.corner));
        PairWorld w;
        w.Pair(c.attack, w.Third(datakit::kMatchThrowRecord), c.defend,
               w.Third(datakit::kMatchThrowRecord + 1));
        w.Status(2).apronSide = c.side;
        w.Status(2).corner = c.corner;
        // Calling the handler directly leaves lastAction at the 255 that Pair stored.
        w.RunFirst(2);
        EXPECT_EQ(w.Status(2).action, 0);
        EXPECT_EQ(w.Status(2).lastAction, 255) << "set by the caller, kept";
        EXPECT_EQ(w.Status(2).flags2, c.stateSet);
    }
}

TEST(PairHandlers, InACornerTheHeldHalfStandsInItsCornerAndTheAttackerWithIt) {
    PairWorld w;
    w.Pair(64, w.Third(datakit::kMatchThrowRecord), 65, nullptr);
    w.Status(2).corner = 2;
    w.TickPair();
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        // Corner 2 lies at positive x and negative z, and the pair faces an eighth of a turn. The
        // attacker takes over the same place although only slot 2 was given a corner.
        EXPECT_NEAR(w.Slot(n).position.x, 30.3f, 1e-4);
        EXPECT_EQ(w.Slot(n).position.y, 12);
        EXPECT_NEAR(w.Slot(n).position.z, -30.3f, 1e-4);
        EXPECT_NEAR(w.Slot(n).facing, 0.7853982f, 1e-4);
    }
    EXPECT_EQ(w.Status(2).move, w.Third(datakit::kMatchThrowRecord + 1));
    EXPECT_EQ(w.Status(2).action, 65);
}

TEST(PairHandlers, InACornerTheHeldHalfGoesOnAlongTheLinkWhenItsMotionEnds) {
    PairWorld w;
    w.Pair(64, w.Third(datakit::kMatchPinThrowRecord), 65,
           w.Third(datakit::kMatchPinThrowRecord + 1), true);
    w.Status(2).corner = 0;
    w.Status(2).flags2 = 0x2000;
    At(w, 2, 19);
    w.RunLater(2);
    // A corner throw follows its record's next link, here into the pin. The same moment across the
    // ropes ends the hold instead.
    EXPECT_EQ(w.Status(2).action, 43);
    EXPECT_EQ(w.Status(2).move, w.Third(datakit::kMatchPinRecord + 1));
    EXPECT_EQ(w.Status(2).flags2 & 0x202, 0x202u);
}

TEST(PairHandlers, AcrossTheRopesTheHeldHalfReleasesTheLockWhenItsMotionEnds) {
    PairWorld w;
    w.Pair(52, w.Third(2), 53, w.Third(3), true);
    w.Status(2).apronSide = 1;
    w.Status(2).reboundByte = 1;
    At(w, 2, 19);
    w.RunLater(2);
    EXPECT_EQ(w.Status(2).action, 0);
    EXPECT_EQ(w.Status(2).reboundByte, 0);
    // Both halves are marked, because the attacker's pair test would otherwise fail as soon as the
    // defender stands in action 0.
    EXPECT_TRUE(w.Status(2).flags & kPairReleased);
    EXPECT_TRUE(w.Status(0).flags & kPairReleased);
    EXPECT_TRUE(w.Status(2).flags2 & 0x200);

    // The attacker, its lock released, plays on to the end of its own motion.
    At(w, 0, 10);
    Tick(w, 0);
    EXPECT_EQ(w.Status(0).action, 52);
    // With the lock released the attacker steps from 10 to 11 by itself instead of copying the
    // defender's time.
    EXPECT_EQ(w.Status(0).pose.motionTime, 11) << "its own clock";
    w.Status(0).flags2 = 0x2;
    At(w, 0, 19);
    w.RunLater(0);
    EXPECT_EQ(w.Status(0).action, 0);
    // Comparing the whole value shows both changes: 0x2 is cleared and 0x200 is set.
    EXPECT_EQ(w.Status(0).flags2, 0x200u);
}

TEST(PairHandlers, AcrossTheRopesAnAttackerWhoseMotionEndsFirstLandsByWhereItIs) {
    struct Case {
        float bodyX;
        float height;
        float rootHeightOffset;
    };
    // An x of 40 is beyond the side line at 31, so the attacker lands at height 0. At 20 it stays
    // on the ring floor at 12. In both cases position.y plus placementY makes 12, the body's
    // height.
    for (const Case& c : {Case{40, 0, 12}, Case{20, 12, 0}}) {
        SCOPED_TRACE(c.bodyX);
        PairWorld w;
        w.Pair(52, w.Third(2), 53, w.Third(3), true);
        w.Status(2).apronSide = 1;
        w.Slot(0).bodyPoint = {c.bodyX, 12, 0};
        At(w, 0, 19);
        At(w, 2, 5);
        // Only the defender's handler runs, yet it is the attacker that leaves: the held half
        // watches its partner's motion and ends it.
        w.RunLater(2);
        EXPECT_EQ(w.Status(2).action, 53);
        EXPECT_EQ(w.Status(0).action, 0);
        EXPECT_EQ(w.Slot(0).position.y, c.height);
        EXPECT_EQ(w.Status(0).pose.placementY, c.rootHeightOffset);
    }
}

}  // namespace
}  // namespace bex::test
