/*
 * Checks how two partnered wrestlers are told apart as attacker and defender of a paired action.
 * PairFixture fills slots 1 and 4, and the tests set their actions and ask IsPairAttacker and
 * IsPairDefender about both.
 */
#include <gtest/gtest.h>

#include "match/wrestlers/SlotFixture.h"

namespace bex::test {
namespace {

// Slots 1 and 4 partnered to each other.
struct PairFixture : SlotFixture {
    // The base fixture is complete before the members are set, so Fill can be used here.
    PairFixture() : a(Fill(1)), b(Fill(4)) {
        a.partner = 4;
        b.partner = 1;
    }
    void Act(int32_t actionA, int32_t actionB) {
        a.status->action = actionA;
        b.status->action = actionB;
    }
    WrestlerSlot& a;
    WrestlerSlot& b;
};

TEST(PairOrder, TheDefenderOfEachPairGoesFirstAndTheAttackerAfter) {
    PairFixture f;
    // The first action of each row is the attacker's half and the second the defender's.
    const int32_t pairs[][2] = {{24, 25}, {28, 29}, {26, 27}, {52, 53},
                                {64, 65}, {40, 41}, {42, 43}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(testing::Message() << pair[0] << ", " << pair[1]);
        f.Act(pair[0], pair[1]);
        EXPECT_TRUE(f.Slots().IsPairAttacker(1));
        EXPECT_FALSE(f.Slots().IsPairDefender(1));
        EXPECT_TRUE(f.Slots().IsPairDefender(4));
        EXPECT_FALSE(f.Slots().IsPairAttacker(4));
    }
}

TEST(PairOrder, NoPairWithoutMatchingActionsMutualPartnersOrTheLock) {
    PairFixture f;
    // Asks both questions of both slots, so a pair recognised from one side only is caught as
    // well.
    auto noPair = [&f] {
        for (int slot : {1, 4}) {
            EXPECT_FALSE(f.Slots().IsPairAttacker(slot)) << slot;
            EXPECT_FALSE(f.Slots().IsPairDefender(slot)) << slot;
        }
    };
    {
        SCOPED_TRACE("halves of different pairs");
        // 24 is an attacker's half and 27 a defender's, but of another pair; below, both sides
        // hold the same half.
        f.Act(24, 27);
        noPair();
        f.Act(24, 24);
        noPair();
    }
    {
        SCOPED_TRACE("released by either side");
        f.Act(24, 25);
        // This bit on either status is enough to end the pair. It is cleared again so that each
        // block has a single cause.
        f.a.status->flags = 0x8000000;
        noPair();
        f.a.status->flags = 0;
        f.b.status->flags = 0x8000000;
        noPair();
        f.b.status->flags = 0;
    }
    {
        SCOPED_TRACE("the partner attends to someone else");
        // Slot 4 now names itself, so the partnership holds from slot 1 only.
        f.b.partner = 4;
        noPair();
        f.b.partner = 1;
    }
    {
        SCOPED_TRACE("the partner slot is empty");
        f.b.controller = 0;
        noPair();
        f.b.controller = 5;
    }
    // With everything restored the pair stands again, which shows that each refusal came from its
    // one change.
    EXPECT_TRUE(f.Slots().IsPairAttacker(1));
}

}  // namespace
}  // namespace bex::test
