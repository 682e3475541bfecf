/*
 * Edits the fourteen abilities through the points panel and checks the point budget, the cursor,
 * the sounds and the closing. The tests open the panel on plate 0 and press buttons with Step,
 * which also waits out the cursor's glide so that the next press finds it at rest. Edits go
 * straight into the working wrestler, so there is no pending copy and cancel keeps them just as
 * confirm does. Throughout, the remaining points must equal the budget less the sum of the
 * abilities, floored at 0.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityFixture.h"
#include "editor/ability/AbilityValues.h"

namespace bex::test {
namespace {

class PointsPanelTest : public AbilityFixture {
protected:
    int Sum() {
        const auto& a = E().wrestler.abilities;
        return std::accumulate(a.begin(), a.end(), 0);
    }
    // Works the remainder out anew from the budget and the abilities, in int, so a record over its
    // budget gives 0 where byte arithmetic would wrap.
    void ExpectBudgetKept() {
        EXPECT_EQ(E().wrestler.remainingPoints,
                  std::max(0, static_cast<int>(E().wrestler.pointBudget) - Sum()));
    }
};

TEST_F(PointsPanelTest, CursorRowsEditTheirAbilityAndWrapAtBothEnds) {
    // Maps a cursor row to the index of the ability it edits, because the rows are not in storage
    // order. Row 5 edits ability 10 and row 6 ability 12, after which row 7 goes back to ability
    // 5.
    const int storage[] = {0, 1, 2, 3, 4, 10, 12, 5, 6, 7, 8, 9, 11, 13};
    ASSERT_TRUE(ToAbilityMenu());
    ASSERT_TRUE(OpenPanel(0));
    ASSERT_EQ(E().slotCursor, 0);
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        const auto before = E().wrestler.abilities;
        Step(MenuButton::kRight);
        // Comparing all fourteen values catches a press that changes the wrong ability as well as
        // one that changes none.
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(E().wrestler.abilities[k], before[k] + (k == storage[row] ? 1 : 0)) << k;
        ExpectBudgetKept();
        W().TakeSoundRequests();
        Step(MenuButton::kDown);
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({17}));
        EXPECT_EQ(E().slotCursor, (row + 1) % 14) << "13 wraps to 0";
    }
    Step(MenuButton::kUp);
    EXPECT_EQ(E().slotCursor, 13) << "0 wraps to 13";
    // The new superstar starts with 28 points left, and one raise on each of the 14 rows leaves
    // 14.
    EXPECT_EQ(E().wrestler.remainingPoints, 28 - 14);
}

TEST_F(PointsPanelTest, RaisesStopAtTenAndAtTheBudgetLowersAtZero) {
    struct Case {
        const char* what;
        uint8_t value;   // of the ability under the cursor
        uint8_t others;  // every other ability
        uint8_t budget;
        MenuButton button;
        int expected;
        int remainingAfter;
    };
    // The first case sums to 3 + 13 * 3 = 42, so the raise makes 43 and leaves 70 - 43 = 27. With
    // all at 5 the sum is exactly 70, so a raise is refused while a lower leaves 1. The last two
    // sum to 7 + 13 * 6 = 85, and even after a lower 84 is still over 70, so 0 stays.
    const Case cases[] = {
        {"right with points left", 3, 3, 70, MenuButton::kRight, 4, 27},
        {"right at 10", 10, 3, 70, MenuButton::kRight, 10, 21},
        {"right with 0 left", 5, 5, 70, MenuButton::kRight, 5, 0},
        {"left with 0 left frees a point", 5, 5, 70, MenuButton::kLeft, 4, 1},
        {"left at 0", 0, 3, 70, MenuButton::kLeft, 0, 31},
        // A foreign record over its budget: nothing left, never a wrapped byte.
        {"right over the budget", 7, 6, 70, MenuButton::kRight, 7, 0},
        {"left over the budget", 7, 6, 70, MenuButton::kLeft, 6, 0},
    };
    ASSERT_TRUE(ToAbilityMenu());
    ASSERT_TRUE(OpenPanel(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        E().wrestler.abilities.fill(c.others);
        E().wrestler.abilities[0] = c.value;
        E().wrestler.pointBudget = c.budget;
        // The values were written behind the panel's back, so a frame runs and its sounds are
        // dropped before the press under test.
        W().Frame();
        W().TakeSoundRequests();
        Step(c.button);
        EXPECT_EQ(E().wrestler.abilities[0], c.expected);
        EXPECT_EQ(W().TakeEffectRows(),
                  c.expected != c.value ? MenuCueRows({18}) : std::vector<int>{})
            << "a change and only a change sounds";
        EXPECT_EQ(E().wrestler.remainingPoints, c.remainingAfter);
        ExpectBudgetKept();
        EXPECT_EQ(E().AbilityPanel(), AbilityCategory::kPointsPanel) << "still open";
    }
}

TEST_F(PointsPanelTest, ConfirmBackAndStartCloseThePanelKeepingTheChanges) {
    const MenuButton closers[] = {MenuButton::kConfirm, MenuButton::kCancel, MenuButton::kStart};
    ASSERT_TRUE(ToAbilityMenu());
    for (MenuButton closer : closers) {
        SCOPED_TRACE(static_cast<int>(closer));
        ASSERT_TRUE(OpenPanel(0));
        Step(MenuButton::kDown);
        // Lowers the ability on row 1 by one. The panel is reopened for each closer and the
        // changes are kept, so three passes free three points, which gives the 28 + 3 at the end.
        Step(MenuButton::kLeft);
        const auto changed = E().wrestler.abilities;
        W().TakeSoundRequests();
        W().Press(closer);
        W().Frame();
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({19}));
        EXPECT_EQ(E().AbilityPanel(), 0);
        EXPECT_EQ(E().slotCursor, 0);
        EXPECT_GT(PanelClock(0).now, 60.0f);
        EXPECT_EQ(E().wrestler.abilities, changed);
        // Holds the panel clock's last open value. It must be at least 89 and below 90, since the
        // clock closes on reaching 90.
        float last = 0.0f;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                if (!PanelClock(0).IsClosed()) last = PanelClock(0).now;
                return PanelClock(0).IsClosed();
            },
            60));
        EXPECT_LT(last, 90.0f) << "closed at 90";
        EXPECT_GE(last, 89.0f);
        EXPECT_EQ(Abilities().now, 20.0f) << "the start is no save here";
        ASSERT_TRUE(W().RunUntil(
            [&] { return E().inputLockClock.IsClosed() && E().pageClock.IsClosed(); }, 100));
    }
    EXPECT_EQ(E().wrestler.remainingPoints, 28 + 3);
}

TEST_F(PointsPanelTest, TheRemainingPointsBarShowsTheNumber) {
    ASSERT_TRUE(ToAbilityMenu());
    ASSERT_TRUE(OpenPanel(0));
    Step(MenuButton::kRight);
    const std::vector<std::string> strings = StringsOfAFrame();
    EXPECT_TRUE(Has(strings, "Remaining Points"));
    EXPECT_TRUE(Has(strings, "27"));
    EXPECT_TRUE(Has(strings, "Recovery Power"));
    EXPECT_TRUE(Has(strings, "Offensive Strength"));
    EXPECT_TRUE(Has(strings, "Defensive Strength"));
}

}  // namespace
}  // namespace bex::test
