/*
 * Checks how a hold ends, by the victim's submission or by a break at the ropes, and that a bad
 * partner byte pairs nobody. Hold(0, 2) sets up a hold that meets the conditions for a submission,
 * and each test then changes what it is about before running the check. The outcome is read from
 * the flags, the two displays, the cues and the trace, which records the moves started on both
 * wrestlers. One world serves many cases, so Restart comes before each of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/geometry/CollisionSpheres.h"
#include "match/rules/RefereeWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kSubmissions = RuleFlag::kSubmissions | RuleFlag::kNoCountOut;
constexpr uint32_t kRopeBreaks = RuleFlag::kRopeBreaks | RuleFlag::kNoCountOut;
const std::vector<SeamCall> kFallFinish{{"StartFallFinish", 0}, {"StartFallFinish", 2}};
const std::vector<SeamCall> kRelease{{"StartRelease", 0}, {"StartRelease", 2}};

TEST(CheckSubmission, AWornOutVictimSubmitsInEachHold) {
    struct Case {
        int32_t holder;
        int32_t held;
    };
    RefereeWorld w(kSubmissions);
    // The actions come in pairs, the held one numbered one above the holder's. Pair runs after
    // Hold so that these numbers are the ones the check sees.
    for (const Case c : {Case{26, 27}, Case{52, 53}, Case{64, 65}}) {
        SCOPED_TRACE(c.holder);
        w.Restart(kSubmissions);
        w.Hold(0, 2);
        w.Pair(0, c.holder, 2, c.held);
        w.Rules().CheckSubmission();
        const MatchRules& r = w.Rules();
        EXPECT_EQ(r.decided, 1);
        EXPECT_EQ(r.resultKind, ResultKind::kSubmission);
        EXPECT_EQ(r.winnerSlot, 0);
        // A submission that decides the match marks the victim kFallLoser. Under elimination with
        // two left he gets kOut | kLost instead, as tested further down.
        EXPECT_EQ(r.participantFlags[2], ParticipantFlag::kFallLoser);
        EXPECT_EQ(r.submissionDisplay.showing, 1);
        EXPECT_EQ(r.submissionDisplay.slot, 2);
        EXPECT_EQ(r.submissionDisplay.fade, 1.0f);
        EXPECT_EQ(w.trace, kFallFinish);
        EXPECT_EQ(w.TakePlayed(), (Played{{1, 60}, {251, 60}, {114, 75}, {114, 90}, {104, 75}}));
    }
}

TEST(CheckSubmission, EveryConditionMustHold) {
    struct Case {
        const char* what;
        std::function<void(RefereeWorld&)> spoil;
    };
    // Each row breaks one condition of a hold that would otherwise end in a submission, so a row
    // that still submits names the condition that is not looked at.
    const Case cases[] = {
        {"victim not worn out", [](RefereeWorld& w) { w.Status(2).Body = 0.5f; }},
        {"hold too weak", [](RefereeWorld& w) { w.Status(2).HoldDamage = 999.0f; }},
        {"hold damage on the holder only",
         [](RefereeWorld& w) {
             // The damage that counts is the victim's own: 5000 on the holder does not make up for
             // 0 on the victim.
             w.Status(0).HoldDamage = 5000.0f;
             w.Status(2).HoldDamage = 0.0f;
         }},
        {"holder not holding", [](RefereeWorld& w) { w.Status(0).action = 42; }},
        {"victim not held", [](RefereeWorld& w) { w.Status(2).action = 43; }},
        {"not a hold's class", [](RefereeWorld& w) { w.hold.classByte = 7; }},
        {"not a hold's kind", [](RefereeWorld& w) { w.hold.kind = 1; }},
        {"victim without a move", [](RefereeWorld& w) { w.Status(2).move = nullptr; }},
        {"no submissions", [](RefereeWorld& w) { w.Rules().ruleWord = RuleFlag::kNoCountOut; }},
        {"already decided", [](RefereeWorld& w) { w.Rules().decided = 1; }},
        {"pin counting", [](RefereeWorld& w) { w.Rules().pinState = 0x01; }},
        {"count-out counting", [](RefereeWorld& w) { w.Rules().countOutState = 0x01; }},
        {"holder a second", [](RefereeWorld& w) { w.Rules().participantFlags[0] = 0x02; }},
        {"victim out", [](RefereeWorld& w) { w.Rules().participantFlags[2] = 0x40; }},
        {"outside, falls in ring",
         [](RefereeWorld& w) {
             // Being outside blocks the submission here through kFallsInRing, so the row needs
             // both the rule and the zone.
             w.Rules().ruleWord |= RuleFlag::kFallsInRing;
             w.Status(0).zone = 2;
         }},
        {"tag, holder not legal",
         [](RefereeWorld& w) { w.Rules().ruleWord |= RuleFlag::kPartnerMode; }},
        {"victim slot empty", [](RefereeWorld& w) { w.Slot(2).controller = 0; }},
    };
    RefereeWorld w(kSubmissions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows change the rule word, the shared hold and the slots. Restart and Hold have to
        // undo all of that, or a later row would pass because of an earlier row's change.
        w.Restart(kSubmissions);
        w.Hold(0, 2);
        c.spoil(w);
        w.Rules().CheckSubmission();
        // The display and the trace are checked rather than decided, because the "already decided"
        // row sets that flag itself.
        EXPECT_EQ(w.Rules().submissionDisplay.showing, 0);
        EXPECT_TRUE(w.trace.empty());
    }
}

TEST(CheckSubmission, UnderEliminationTheMatchGoesOnWhileTwoAreLeft) {
    RefereeWorld w(kSubmissions | RuleFlag::kElimination, {0, 2, 4});
    w.Hold(0, 2);
    w.Rules().CheckSubmission();
    EXPECT_FALSE(w.Rules().decided);
    EXPECT_EQ(w.Rules().participantFlags[2], ParticipantFlag::kOut | ParticipantFlag::kLost);
    EXPECT_EQ(w.Rules().eliminations[0], 2);
    // The finishing moves start for both wrestlers even though the match goes on.
    EXPECT_EQ(w.trace, kFallFinish);
}

TEST(CheckRopeBreak, AHeldWrestlerAtTheRopesBreaksTheHoldOrPin) {
    struct Case {
        const char* what;
        bool pin;
        float x;
        float z;
        uint16_t heldZone;
        bool breaks;
    };
    // The ropes begin at 30 on either axis and either side, with 30.0 itself included. The axes
    // are tested apart: 29.9 and -29.9 together are far from the centre, yet short of the ropes on
    // both. A held wrestler in zone 2 gets no break even at 30.
    const Case cases[] = {
        {"hold, x at the ropes", false, 30.0f, 0.0f, 1, true},
        {"hold, z at the far ropes", false, 0.0f, -30.0f, 1, true},
        {"hold, short of the ropes", false, 29.9f, -29.9f, 1, false},
        {"pin, x at the ropes", true, -31.0f, 0.0f, 1, true},
        {"hold, held outside the ring", false, 30.0f, 0.0f, 2, false},
    };
    RefereeWorld w(kRopeBreaks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart(kRopeBreaks);
        if (c.pin) {
            w.Pin(0, 2);
            w.hold.classByte = 0;  // a pin needs the pinner's move, of any class
            w.Status(0).move = &w.hold;
        } else {
            w.Hold(0, 2);
        }
        w.Status(2).zone = c.heldZone;
        // The fatal asserts leave the test before back() is called on a missing or empty list.
        ASSERT_TRUE(w.Slot(2).spheres);
        ASSERT_FALSE(w.Slot(2).spheres->spheres.empty());
        // Moving the last sphere of the held wrestler is enough to bring him to the ropes; the
        // holder's spheres are left alone.
        CollisionSphere& sphere = w.Slot(2).spheres->spheres.back();
        sphere.worldX = c.x;
        sphere.worldZ = c.z;
        w.Rules().CheckRopeBreak();
        EXPECT_EQ(w.trace, c.breaks ? kRelease : std::vector<SeamCall>{});
        EXPECT_EQ(w.Rules().ropeBreakDisplay.showing, c.breaks ? 1 : 0);
        EXPECT_EQ(w.Rules().ropeBreakDisplay.slot, c.breaks ? 2 : 0);
        // Kept in a variable because a braced list cannot be an operand of the conditional
        // operator below.
        const Played bell{{255, 10}};
        EXPECT_EQ(w.TakePlayed(), c.breaks ? bell : Played{});
    }
}

// Partner bytes that name no other slot (none, a byte past the slots, a negative byte, the slot
// itself) pair nothing: no pin, submission or rope break, and nothing is read through them.
TEST(RefereePairs, PartnerBytesOutsideTheSlotsPairNothing) {
    constexpr uint32_t kAll = RuleFlag::kPinfalls | kSubmissions | kRopeBreaks;
    RefereeWorld w(kAll);
    // The values are the usual "none", the first byte past the six slots, both ends of the signed
    // range, and slot 0 naming itself.
    for (const int8_t partner : {int8_t{-1}, int8_t{6}, int8_t{127}, int8_t{-128}, int8_t{0}}) {
        SCOPED_TRACE(int(partner));
        w.Restart(kAll);
        w.Hold(0, 2);
        w.Slot(0).partner = partner;
        // At 40 the held wrestler is well past the ropes, so a pair accepted by mistake would show
        // up as a rope break.
        w.Slot(2).spheres->spheres.back().worldX = 40.0f;
        w.Frame();
        w.Pin(0, 2);
        // Written again after Pin, so that the second frame also meets the byte under test.
        w.Slot(0).partner = partner;
        w.Frame();
        // Checked after both frames, so a wrong pairing in the hold half or in the pin half leaves
        // a trace here.
        EXPECT_EQ(w.Rules().pinState, 0);
        EXPECT_FALSE(w.Rules().decided);
        EXPECT_TRUE(w.trace.empty());
        EXPECT_TRUE(w.TakePlayed().empty());
    }
}

}  // namespace
}  // namespace bex::test
