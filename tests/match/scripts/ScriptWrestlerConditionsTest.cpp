/*
 * Asks script conditions about slot 0: the shared state cases in both directions, then the item
 * search of condition 111 and the point it passes on.
 */
#include <gtest/gtest.h>

#include "match/scripts/ScriptConditionWorld.h"

namespace bex::test {
namespace {

TEST(ScriptWrestlerConditions, EachStateTestAnswersTrueAndFalse) {
    ConditionWorld f;
    for (const StateCase& c : kStateCases) {
        f.Reset();
        Apply(c.whenTrue, f, 0);
        EXPECT_TRUE(f.Ask(c.opcode, c.p1, c.p2)) << int{c.opcode};
        // A second reset keeps the true setup from leaking into the false one.
        f.Reset();
        Apply(c.whenFalse, f, 0);
        EXPECT_FALSE(f.Ask(c.opcode, c.p1, c.p2)) << int{c.opcode};
    }
}

TEST(ScriptWrestlerConditions, ItemNearIsAskedAtTheBodyPointAtFootHeight) {
    ConditionWorld f;
    // The two points differ on each axis, so the expected (3, 12, 4) shows x and z coming from
    // bodyPoint and y from position.
    f.Slot(0).position = {1.0f, 12.0f, 2.0f};
    f.Slot(0).bodyPoint = {3.0f, 20.0f, 4.0f};
    EXPECT_TRUE(f.Ask(111));
    f.items.near = true;
    EXPECT_FALSE(f.Ask(111));
    EXPECT_FLOAT_EQ(f.items.askedAt.x, 3.0f);
    EXPECT_FLOAT_EQ(f.items.askedAt.y, 12.0f);
    EXPECT_FLOAT_EQ(f.items.askedAt.z, 4.0f);

    // A match without items has none near.
    Match().itemHands = nullptr;
    EXPECT_TRUE(f.Ask(111));
}

}  // namespace
}  // namespace bex::test
