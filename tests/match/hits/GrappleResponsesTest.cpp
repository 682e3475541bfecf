/*
 * Checks how the grapple, rear reversal and reversal responses answer a hit by slot 0, the
 * attacker, on slot 2, the defender. A test places the pair in a HitWorld, sets their flags and
 * passes a hit record straight to one response. The response writes statuses and slots itself,
 * while its outward calls are only recorded in h.calls. It returns true in every test here, even
 * when nothing starts, so the outcome shows only in the actions, moves and recorded calls.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/hits/HitWorld.h"

namespace bex::test {
namespace {

constexpr float kPi = 3.1415927f;

// The angle's distance from a whole turn.
float OffTurn(float a) {
    // The result is signed, between -pi and pi, so an angle just under a whole turn comes out
    // slightly negative and still compares as near 0.
    return std::remainder(a, 2 * kPi);
}

TEST(GrappleResponse, LocksBothUpAndTurnsTheDefenderToTheAttacker) {
    struct Case {
        const char* what;
        float degrees;
        uint32_t variant;
        // The defender's facing after, as a heading from it to the attacker (b = a or a + pi).
        float turn;
    };
    for (const Case& c : {Case{"from the front", 0, 0, 0}, Case{"from the side", 80, 0, 0},
                          Case{"from behind", 180, 0x20000, kPi}}) {
        SCOPED_TRACE(c.what);
        HitWorld h;
        h.AttackFrom(c.degrees);
        // The bit starts as the opposite of what is expected: 0x20000 ^ 0 sets it for the front
        // and side, where it must be cleared, and 0x20000 ^ 0x20000 leaves it unset from behind,
        // where it must be set.
        h.Status(2).flags |= 0x20000 ^ c.variant;
        h.calls.ground = 0.25f;
        for (int slot : {0, 2}) {
            Match().rules.perSlot[slot].inputWord = 7;
            Match().rules.perSlot[slot].inputClock = 3;
        }
        EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(h.Named("XGrapple"))));
        EXPECT_EQ(h.Status(0).action, 24);
        EXPECT_EQ(h.Status(0).lockUpTimer, 10.0f);
        EXPECT_EQ(h.Status(2).action, 25);
        EXPECT_EQ(h.Status(2).lastAction, 255);
        EXPECT_EQ(h.Slot(0).partner, 2);
        EXPECT_EQ(h.Slot(2).partner, 0);
        EXPECT_EQ(h.Status(2).flags & 0x20000, c.variant);
        for (int slot : {0, 2}) {
            EXPECT_EQ(Match().rules.perSlot[slot].inputWord, 0u);
            EXPECT_EQ(Match().rules.perSlot[slot].inputClock, 0.0f);
        }
        EXPECT_EQ(h.calls.Names(), (std::vector<std::string>{"DropItems", "ResetHitGauge",
                                                             "DropItems", "SetPlacement"}));
        const HitCall& placed = h.calls.calls[3];
        EXPECT_EQ(placed.slot, 2);
        EXPECT_EQ(placed.at, (Vec3{0, 0.25f, 0}));
        // Heading from the defender to the attacker, which stands at -degrees.
        const float a = -c.degrees * kPi / 180;
        // From the side a is -80 degrees, so the defender must be placed at 80. From behind a is
        // -pi and turn is pi, which cancel: the defender keeps facing 0, its back to the attacker.
        EXPECT_NEAR(OffTurn(placed.value + a + c.turn), 0, 1e-4f);
    }
}

// Flag 0x200 alone prevents the move; the lock-up still starts. The corner number must not matter,
// so -1 and 127 are tried too.
TEST(GrappleResponse, InACornerTheDefenderStaysPutWhateverTheCorner) {
    for (int8_t corner : {0, 3, 4, -1, 127}) {
        SCOPED_TRACE(int{corner});
        HitWorld h;
        h.Status(2).flags |= 0x200;
        h.Status(2).corner = corner;
        EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(h.Named("XGrapple"))));
        EXPECT_EQ(h.Status(2).action, 25);
        EXPECT_TRUE(h.calls.Calls("SetPlacement").empty());
    }
}

TEST(GrappleContest, AnsweredAsAHitOrNotAtAllByTheKind) {
    HitWorld h;
    const DescB* grapple = h.Named("XGrapple");
    h.Status(2).action = 32;
    EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(grapple)));
    EXPECT_TRUE(h.calls.calls.empty()) << "immune";
    EXPECT_EQ(h.Status(0).action, 0);

    h.Status(2).action = 33;
    EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(grapple)));
    const std::vector<HitCall> hits = h.calls.Calls("ResolveHit");
    ASSERT_EQ(hits.size(), 1u);
    // The code goes into a copy of the attack record. Writing it to the table's own record would
    // change later hits with the same move.
    EXPECT_EQ(hits[0].record.reaction, 0xF000);
    EXPECT_EQ(hits[0].item, nullptr);
    EXPECT_EQ(grapple->reaction, 0) << "the table's record is left as it was";
}

// The attacker outside the ring grapples a defender on the apron: contest records 446 and 447.
TEST(GrappleContest, PairsWithTheContestRecordsOnlyWhenTheTableHasThem) {
    // With 447 records the last index is 446, so the attacker's record exists and the defender's
    // doesn't. The pair must start together or not at all.
    struct Case {
        size_t thirdRecords;
        bool paired;
    };
    for (const Case& c : {Case{datakit::kMatchThirdRecords, true}, Case{447, false},
                          Case{446, false}, Case{0, false}}) {
        SCOPED_TRACE(c.thirdRecords);
        HitWorld h(datakit::MatchMoveHeaders(c.thirdRecords));
        h.Status(0).zone = 2;
        h.Status(2).flags |= 0x400;
        h.Status(2).apronSide = 3;
        h.Status(0).flags2 = 0x4040;
        EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(h.Named("XGrapple"))));
        EXPECT_EQ(h.Status(2).action, c.paired ? 53 : 0);
        EXPECT_EQ(h.Status(0).action, c.paired ? 52 : 0);
        // Leaves before Third() is reached, whose at() throws for an index the shortened table
        // lacks.
        if (!c.paired) {
            EXPECT_TRUE(h.calls.calls.empty());
            continue;
        }
        EXPECT_EQ(h.Status(2).move, h.Third(447));
        EXPECT_EQ(h.Status(0).move, h.Third(446));
        EXPECT_EQ(h.Status(0).flags2, 0x4000u);
        EXPECT_EQ(h.Status(0).apronSide, 3);
    }
}

// A nearer attacker gives records 466 and 467, a farther one 468 and 469, the lower of each pair
// being the attacker's. Side 2 mirrors side 0: there x = 1 counts as nearer. Sides 4 and -1 start
// nothing.
TEST(GrappleContest, OnTheApronRecordsFollowTheSideAndNothingOutsideZeroToThree) {
    struct Case {
        int8_t side;
        float attackerX;
        int defenderRecord;
    };
    // Side 0: the attacker nearer when its x is smaller.
    for (const Case& c :
         {Case{0, -1, 467}, Case{0, 1, 469}, Case{2, 1, 467}, Case{4, -1, -1}, Case{-1, -1, -1}}) {
        SCOPED_TRACE(int{c.side});
        HitWorld h;
        for (int slot : {0, 2}) {
            h.Status(slot).flags |= 0x400;
            h.Status(slot).apronSide = c.side;
        }
        h.Stand(0, c.attackerX, 1, kPi);
        EXPECT_TRUE(h.Responses().Grapple(0, 2, h.Hit(h.Named("XGrapple"))));
        if (c.defenderRecord < 0) {
            EXPECT_EQ(h.Status(2).action, 0);
            EXPECT_TRUE(h.calls.calls.empty());
            continue;
        }
        EXPECT_EQ(h.Status(2).move, h.Third(c.defenderRecord));
        EXPECT_EQ(h.Status(0).move, h.Third(c.defenderRecord - 1));
    }
}

TEST(RearReversalResponse, TurnsTheTablesOnlyFaceToFace) {
    HitWorld h;
    // The defender in a type-8 move, which a rear reversal contests rather than hits.
    h.Status(2).flags = 8;
    const DescB* reversal = h.Named("XRearRev");
    // From behind: the defender only reacts, with the grapple's reaction code.
    h.Stand(0, 0, -5, 0);
    EXPECT_TRUE(h.Responses().RearReversal(0, 2, h.Hit(reversal)));
    ASSERT_EQ(h.calls.Names(), std::vector<std::string>{"PickHitReaction"});
    EXPECT_EQ(h.calls.calls[0].record.reaction, 0xF000);
    EXPECT_EQ(h.Status(2).action, 0);

    // Drops the call recorded from behind, so what follows belongs to the second answer alone.
    h.calls.calls.clear();
    h.AttackFrom(0);
    EXPECT_TRUE(h.Responses().RearReversal(0, 2, h.Hit(reversal)));
    EXPECT_EQ(h.Status(2).action, 27);
    EXPECT_EQ(h.Status(2).move, h.Third(datakit::kMatchRearReversalRecord + 1));
    EXPECT_EQ(h.Status(0).action, 26);
    EXPECT_EQ(h.Status(0).move, h.Third(datakit::kMatchRearReversalRecord));
    const std::vector<HitCall> placed = h.calls.Calls("SetPlacement");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].slot, 2);
    EXPECT_NEAR(OffTurn(placed[0].value), 0, 1e-4) << "faces the attacker";
}

// Face to face the pair plays r and r + 1, facing the same way r + 2 and r + 3, the attacker
// taking the lower record.
TEST(ReversalResponse, PicksTheRecordByTheWayTheTwoFace) {
    struct Case {
        const char* what;
        float attackerZ;
        float attackerFacing;
        int defenderRecord;
        float turn;
    };
    const int r = datakit::kMatchReversalRecord;
    for (const Case& c :
         {Case{"face to face", 5, kPi, r + 1, kPi}, Case{"facing the same way", -5, 0, r + 3, 0}}) {
        SCOPED_TRACE(c.what);
        HitWorld h;
        h.Stand(0, 0, c.attackerZ, c.attackerFacing);
        EXPECT_TRUE(h.Responses().Reversal(0, 2, h.Hit(h.Named("XRev"))));
        EXPECT_EQ(h.Status(2).action, 27);
        EXPECT_EQ(h.Status(2).move, h.Third(c.defenderRecord));
        EXPECT_EQ(h.Status(0).action, 26);
        EXPECT_EQ(h.Status(0).move, h.Third(c.defenderRecord - 1));
        const std::vector<HitCall> placed = h.calls.Calls("SetPlacement");
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_NEAR(placed[0].at.z, 0.25f * c.attackerZ, 1e-5);
        // Compared without OffTurn, so the angle must come unreduced: face to face it is pi + pi,
        // and an equivalent 0 would fail.
        EXPECT_NEAR(placed[0].value, c.turn + c.attackerFacing, 1e-5);
    }
}

// The reversal's records run past the third table's end: nothing starts, the hit is answered.
TEST(ReversalResponse, RecordsPastTheTableStartNothing) {
    // The table ends at index r + 1. A face-to-face pair would still fit, but this one faces the
    // same way and needs r + 2 and r + 3.
    HitWorld h(datakit::MatchMoveHeaders(datakit::kMatchReversalRecord + 2));
    h.Stand(0, 0, -5, 0);
    EXPECT_TRUE(h.Responses().Reversal(0, 2, h.Hit(h.Named("XRev"))));
    EXPECT_EQ(h.Status(2).action, 0);
    EXPECT_EQ(h.Status(0).action, 0);
    EXPECT_TRUE(h.calls.calls.empty());
}

}  // namespace
}  // namespace bex::test
