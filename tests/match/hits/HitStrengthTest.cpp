/*
 * Puts four questions about an attacker in slot 0 and a defender in slot 2: what level the
 * defender's timers give, what kind of contest the two make, whether a strike can be caught, and
 * whether an attack is being faced. Each test starts from HitWorld's default pair, standing face
 * to face 5 units apart, and changes a few fields, so a different answer is due to those fields.
 * WrestlerSlots is asked directly and no hit response runs.
 */
#include <gtest/gtest.h>

#include "match/hits/HitWorld.h"

namespace bex::test {
namespace {

// A level holds up to a timer limit, then drops to a lower one or to 0: pinned gives 14 at 7, 8 at
// 9 and 0 at 10. The place can lower it too: at timer 1 the excited flag gives 3, but 2 with the
// ropes bit 0x1000 added. Action 41 gives 0 even at timer 0.
TEST(HitStrengthLevel, FollowsItsTableRowByRow) {
    struct Case {
        const char* what;
        int32_t action;
        uint32_t flags;
        float c;
        int level;
    };
    for (const Case& c : {
             Case{"struggling", 32, 1, 0.5f, 10},
             Case{"struggling", 32, 1, 7, 8},
             Case{"struggling", 32, 1, 8, 0},
             Case{"pinned", 33, 1, 7, 14},
             Case{"pinned", 33, 1, 9, 8},
             Case{"pinned", 33, 1, 10, 0},
             Case{"stunned", 12, 1, 0.5f, 3},
             Case{"stunned", 12, 1, 1.5f, 2},
             Case{"stunned", 12, 1, 2, 0},
             Case{"apron", 0, 0x401, 5, 2},
             Case{"apron", 0, 0x401, 6, 0},
             Case{"excited", 0, 0x10000001, 1, 3},
             Case{"excited", 0, 0x10000001, 6, 2},
             Case{"excited", 0, 0x10000001, 7, 0},
             Case{"excited at the ropes", 0, 0x10001001, 1, 2},
             Case{"running", 9, 1, 0.5f, 1},
             Case{"running", 9, 1, 1, 0},
             Case{"standing", 0, 1, 2, 3},
             Case{"standing", 0, 1, 4, 2},
             Case{"standing", 0, 1, 5, 0},
             Case{"in a corner", 0, 0x201, 4, 2},
             Case{"in a corner", 0, 0x201, 5, 0},
             Case{"running in a corner", 9, 0x201, 0, 2},
             Case{"held", 41, 1, 0, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.what << " c " << c.c);
        HitWorld h;
        WrestlerStatus& s = h.Status(2);
        s.action = c.action;
        s.flags = c.flags;
        // The fixture leaves reversalByte at 255, so this timer is the smaller of the two and
        // decides the level.
        s.chordTimer = c.c;
        EXPECT_EQ(h.Slots().HitStrengthLevel(2), c.level);
    }
}

TEST(HitStrengthLevel, TakesTheSmallerTimerAndNothingInsideTheWindowOrWithAHeavyItem) {
    HitWorld h;
    WrestlerStatus& s = h.Status(2);
    s.reversalByte = 1;
    EXPECT_EQ(h.Slots().HitStrengthLevel(2), 3) << "the reversal byte is smaller";
    // A zero timer would earn level 3, so the 0 expected next can only come from the window bit
    // 0x40.
    s.reversalByte = 0;
    s.flags2 = 0x40;
    EXPECT_EQ(h.Slots().HitStrengthLevel(2), 0);
    s.flags2 = 0;
    h.Slot(2).heldItem = h.stubs.Item(0);
    // The comma operator sets the class before the level is asked for. Classes 0 and 4 leave the
    // level at 3, while 1, 2 and 3 take it away even at timer 0.
    for (uint8_t holdClass : {0, 4})
        EXPECT_EQ((h.items.holdClass = holdClass, h.Slots().HitStrengthLevel(2)), 3);
    for (uint8_t holdClass : {1, 2, 3})
        EXPECT_EQ((h.items.holdClass = holdClass, h.Slots().HitStrengthLevel(2)), 0);
    // The item comes from h.stubs, which is destroyed before the world that holds the slot, so the
    // slot must not keep the pointer.
    h.Slot(2).heldItem = nullptr;
}

// The grapple tests show what the kinds lead to: a struggling defender, kind 0, is left alone, and
// a pinned one, kind 2, takes the grapple as a hit. Kind 1 is the contest in which the two pair
// up.
TEST(ContestKind, FollowsItsRulesInOrder) {
    struct Case {
        const char* what;
        void (*set)(HitWorld&);
        int kind;
    };
    const Case cases[] = {
        {"two standing face to face", [](HitWorld&) {}, 1},
        {"defender inside its window", [](HitWorld& h) { h.Status(2).flags2 = 0x40; }, 2},
        {"attacker locked up", [](HitWorld& h) { h.Status(0).action = 25; }, 2},
        {"defender in a lock-up", [](HitWorld& h) { h.Status(2).action = 28; }, 2},
        {"attacker in a reversal", [](HitWorld& h) { h.Status(0).action = 26; }, 2},
        {"defender in a contest", [](HitWorld& h) { h.Status(2).action = 64; }, 2},
        {"released pair",
         [](HitWorld& h) {
             h.Status(0).action = 26;
             // Action 26 alone gives kind 2, as two cases above; this flag lifts that and the pair
             // counts as free again.
             h.Status(0).flags |= 0x8000000;
         },
         1},
        {"defender struggling", [](HitWorld& h) { h.Status(2).action = 32; }, 0},
        {"defender held", [](HitWorld& h) { h.Status(2).action = 43; }, 0},
        {"defender lying", [](HitWorld& h) { h.Status(2).flags = 4; }, 0},
        {"defender pinned", [](HitWorld& h) { h.Status(2).action = 33; }, 2},
        {"defender at the ropes", [](HitWorld& h) { h.Status(2).flags |= 0x1000; }, 2},
        {"attacker turned away", [](HitWorld& h) { h.Slot(0).facing = 0; }, 0},
        {"attacker turned away on the apron",
         [](HitWorld& h) {
             // The attacker stands at z = 5, so facing 0 points it away from the defender. In the
             // ring that gives 0; the apron bit makes the turn not matter.
             h.Slot(0).facing = 0;
             h.Status(0).flags |= 0x400;
         },
         1},
        {"rear reversal on a standing defender",
         [](HitWorld& h) { h.Status(0).move = h.Named("XRearRev"); }, 2},
        {"rear reversal on a type-8 defender",
         [](HitWorld& h) {
             h.Status(0).move = h.Named("XRearRev");
             h.Status(2).flags = 8;
         },
         1},
        {"rear reversal on a type-8 defender in action 51",
         [](HitWorld& h) {
             h.Status(0).move = h.Named("XRearRev");
             h.Status(2).flags = 8;
             h.Status(2).action = 51;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so one setter's changes can't reach the next.
        HitWorld h;
        c.set(h);
        EXPECT_EQ(h.Slots().ContestKind(0, 2), c.kind);
    }
}

// One obstacle is enough to prevent a catch. A height difference of exactly 3 still passes, and a
// missing move record doesn't bar the catch, while a record without the catch bit does.
TEST(IsCatchable, NeedsAStandingPairOfEqualHeightWithoutItemsAndACatchableStrike) {
    struct Case {
        const char* what;
        void (*set)(HitWorld&);
        bool catchable;
    };
    const Case cases[] = {
        {"catchable strike", [](HitWorld& h) { h.Status(0).move = h.Named("XCatch"); }, true},
        {"strike without the catch bit", [](HitWorld& h) { h.Status(0).move = h.Named("XGuard"); },
         false},
        {"no move record", [](HitWorld& h) { h.Status(0).move = nullptr; }, true},
        {"defender lying", [](HitWorld& h) { h.Status(2).flags = 4; }, false},
        {"attacker on the apron", [](HitWorld& h) { h.Status(0).flags |= 0x400; }, false},
        {"defender guarding", [](HitWorld& h) { h.Status(2).action = 4; }, false},
        {"defender astride the ropes", [](HitWorld& h) { h.Status(2).zone = 3; }, false},
        {"3 apart in height", [](HitWorld& h) { h.Slot(0).position.y = 3; }, true},
        {"3.5 apart in height", [](HitWorld& h) { h.Slot(0).position.y = 3.5f; }, false},
        {"attacker holding an item", [](HitWorld& h) { h.Slot(0).heldItem = h.stubs.Item(0); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HitWorld h;
        c.set(h);
        EXPECT_EQ(h.Slots().IsCatchable(0, 2), c.catchable);
        h.Slot(0).heldItem = nullptr;
    }
}

// The answer is true outside the window, not in it: with 5..8, times 4 and 9 give true while 5 and
// 8 give false.
TEST(IsFacingActiveAttack, IsFalseInsideTheWindowBothEndsIncluded) {
    HitWorld h;
    WrestlerStatus& s = h.Status(2);
    // A lying attack with its window at 5..8, in front of the first wrestler.
    s.flags = 4;
    s.move = h.Named("NAtk_N");
    struct Case {
        float time;
        bool facing;
    };
    for (const Case& c : {Case{4, true}, Case{5, false}, Case{8, false}, Case{9, true}}) {
        s.pose.motionTime = c.time;
        EXPECT_EQ(h.Slots().IsFacingActiveAttack(0, 2), c.facing) << c.time;
    }
    // Time 9 gave true in the loop, so each false below is due to the action or the facing.
    s.pose.motionTime = 9;
    s.action = 33;
    EXPECT_FALSE(h.Slots().IsFacingActiveAttack(0, 2)) << "pinned";
    // Cleared first, or the pinned action would hide what turning away does.
    s.action = 0;
    h.Slot(0).facing = 0;
    EXPECT_FALSE(h.Slots().IsFacingActiveAttack(0, 2)) << "turned away";
}

}  // namespace
}  // namespace bex::test
