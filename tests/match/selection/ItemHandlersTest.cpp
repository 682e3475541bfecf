/*
 * Drives Select for a wrestler in slot 0 and checks how item commands change its status. Each case
 * builds a fresh SelectionWorld, sets what the item stubs answer (itemNear for a pick-up,
 * holdStyle for an item in hand) and passes in one PadRecord. The outcome is read from the return
 * value and from the slot's status.
 */
#include <gtest/gtest.h>

#include "match/selection/SelectionWorld.h"

namespace bex::test {
namespace {

TEST(ItemRows, AStandingWrestlerPicksUpOnlyAnItemWithinReach) {
    for (bool near : {false, true}) {
        SCOPED_TRACE(near);
        SelectionWorld w;
        w.items.itemNear = near;
        w.Place(0, {3, 2, 4}, 0.0f);
        // The body point is ten above the feet, so a reach query made from the wrong point fails
        // the comparison below.
        w.Slot(0).bodyPoint = {3, 12, 4};
        PadRecord record = Command(PadBit::kButton1, PadBit::kButton1, 1);
        EXPECT_EQ(w.Select(0, record), near);
        EXPECT_EQ(w.Status(0).action, near ? 144 : 0);
        ASSERT_EQ(w.items.nearQueries.size(), 1u);
        // At the feet's height, under the body.
        EXPECT_EQ(w.items.nearQueries[0], (Vec3{3, 2, 4}));
    }
    // With a direction, or an item in the hands, nothing is picked up.
    SelectionWorld w;
    w.items.itemNear = true;
    PadRecord walking = Command(PadBit::kUp | PadBit::kButton1, PadBit::kButton1, 1, 8);
    EXPECT_FALSE(w.Select(0, walking));
    EXPECT_TRUE(w.items.nearQueries.empty());
}

TEST(ItemRows, AHeldItemIsLetGoThrownOrPutOnByItsHoldStyle) {
    constexpr uint32_t kUse = PadBit::kButton1;
    constexpr uint32_t kThrow = PadBit::kButton0;
    constexpr uint32_t kDrop = PadBit::kButton3;
    struct Case {
        const char* what;
        int32_t row;
        uint32_t held;
        uint32_t pressed;
        uint8_t style;
        int32_t action;
        int8_t subIndex;
    };
    // Styles 0, 2 and 4 give action 146 and are copied into subIndex. Style 5 gives 147 and leaves
    // subIndex at 9; style 6 has no use, yet can be thrown or dropped. Standing, use outranks
    // throw.
    const Case cases[] = {
        {"use 0", 0, kUse, kUse, 0, 146, 0},
        {"use 4", 17, kUse, kUse, 4, 146, 4},
        {"use 5", 1, kUse, kUse, 5, 147, 9},
        {"no style", 0, kUse, kUse, 6, 0, 9},
        {"throw", 0, kThrow, kThrow, 6, 145, 9},
        {"use before throw", 0, kUse | kThrow, kUse | kThrow, 2, 146, 2},
        {"drop", 0, kDrop, 0, 6, 148, 9},
        // Running, an item is thrown or dropped but never put on.
        {"running use", 2, kUse, kUse, 0, 2, 9},
        {"running throw", 2, kUse | kThrow, kUse | kThrow, 0, 145, 9},
        {"running drop", 2, kDrop, 0, 0, 148, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionWorld w;
        w.In(0, c.row);
        w.Slot(0).heldItem = w.stubs.Item(1);
        w.Status(0).subIndex = 9;
        w.items.holdStyle = c.style;
        PadRecord record = Command(c.held, c.pressed, 1);
        // A case that expects its own starting row is a refusal, so lastAction must keep that row.
        const bool taken = c.action != c.row;
        EXPECT_EQ(w.Select(0, record), taken);
        EXPECT_EQ(w.Status(0).action, c.action);
        EXPECT_EQ(w.Status(0).lastAction, taken ? 255 : c.row);
        EXPECT_EQ(w.Status(0).subIndex, c.subIndex);
    }
}

}  // namespace
}  // namespace bex::test
