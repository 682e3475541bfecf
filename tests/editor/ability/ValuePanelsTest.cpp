/*
 * Checks the height and weight panels, which edit a pending value and write it to the wrestler
 * only on confirm or start, while cancel drops it. Height is stored as feet and inches but edited
 * as one count of inches, from 48 to 111, and weight runs from 100 to 603 pounds. The topmost
 * values are drawn as special texts instead of numbers. The cases share one editor, so each waits
 * for the panel, input lock and page clocks to close before the next panel is opened.
 */
#include <gtest/gtest.h>

#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityFixture.h"

namespace bex::test {
namespace {

class ValuePanelsTest : public AbilityFixture {
protected:
    static constexpr int kHeight = 1;
    static constexpr int kWeight = 2;

    int PendingHeight() { return E().Ability().PendingHeight(); }
    // Splits total inches into the two stored bytes, so 111 becomes 9 feet 3 inches and 107
    // becomes 8 feet 11.
    void SetHeight(int inches) {
        E().wrestler.heightFeet = static_cast<uint8_t>(inches / 12);
        E().wrestler.heightInches = static_cast<uint8_t>(inches % 12);
    }
    // Joins the two bytes back into total inches so that height can be compared with the pending
    // value in one unit.
    int StoredHeight() { return E().wrestler.heightFeet * 12 + E().wrestler.heightInches; }
};

TEST_F(ValuePanelsTest, StepsStopAtTheBoundsAndTheSpecialValuesReadAsTheirTexts) {
    struct Case {
        const char* what;
        int plate;
        int start;  // inches or pounds
        MenuButton button;
        int expected;
        const char* panelText;
        const char* plateText;  // after a confirm
    };
    // Ordinary height texts end at 107 (8'11"), and 108 to 111 are the special range. For weight,
    // 599 is the last plain number and 600 to 603 are special. The panel and the plate draw 111
    // with different spacing, 6' 6" against 6'06", which is why a case carries both texts.
    const Case cases[] = {
        {"down at 4'0\"", kHeight, 48, MenuButton::kDown, 48, "4'00\"", "4'00\""},
        {"up at 9'3\"", kHeight, 111, MenuButton::kUp, 111, "6' 6\"(?!?)", "6'06\"(?!?)"},
        {"up from 8'11\"", kHeight, 107, MenuButton::kUp, 108, "?", "?"},
        {"down from 9'0\"", kHeight, 108, MenuButton::kDown, 107, "8'11\"", "8'11\""},
        {"up to 9'2\"", kHeight, 109, MenuButton::kUp, 110, "???", "???"},
        {"up from 599", kWeight, 599, MenuButton::kUp, 600, "?", "?"},
        {"up at 603", kWeight, 603, MenuButton::kUp, 603, "400lbs(?!?)", "400lbs(?!?)"},
        {"down at 100", kWeight, 100, MenuButton::kDown, 100, "100lbs", "100lbs"},
        {"up to 601", kWeight, 600, MenuButton::kUp, 601, "??", "??"},
    };
    ASSERT_TRUE(ToAbilityMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.plate == kHeight) {
            SetHeight(c.start);
        } else {
            E().wrestler.weightLbs = static_cast<uint16_t>(c.start);
        }
        ASSERT_TRUE(OpenPanel(c.plate));
        W().TakeSoundRequests();
        W().Press(c.button);
        W().Frame();
        // Read before the confirm, when the new value exists only as the pending one.
        const int pending = c.plate == kHeight ? PendingHeight() : E().Ability().PendingWeight();
        EXPECT_EQ(pending, c.expected);
        // A step refused at a bound leaves the value alone and makes no sound.
        EXPECT_EQ(W().TakeEffectRows(),
                  c.expected != c.start ? MenuCueRows({17}) : std::vector<int>{});
        EXPECT_TRUE(Has(StringsOfAFrame(), c.panelText)) << c.panelText;
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({19}));
        EXPECT_EQ(c.plate == kHeight ? StoredHeight() : E().wrestler.weightLbs, c.expected);
        // The panel has to be gone and the lock and page clocks closed before the plate's text is
        // checked and the next case opens a panel.
        ASSERT_TRUE(W().RunUntil([&] { return PanelClock(c.plate).IsClosed(); }, 80));
        ASSERT_TRUE(W().RunUntil(
            [&] { return E().inputLockClock.IsClosed() && E().pageClock.IsClosed(); }, 100));
        EXPECT_TRUE(Has(StringsOfAFrame(), c.plateText)) << "on the plate: " << c.plateText;
    }
}

TEST_F(ValuePanelsTest, BackDropsThePendingValueAndConfirmStoresIt) {
    struct Case {
        const char* what;
        int plate;
        MenuButton closer;
        int cue;
        bool stored;
    };
    const Case cases[] = {
        {"height back", kHeight, MenuButton::kCancel, 20, false},
        {"height confirm", kHeight, MenuButton::kConfirm, 19, true},
        {"weight back", kWeight, MenuButton::kCancel, 20, false},
        {"weight start", kWeight, MenuButton::kStart, 19, true},
    };
    ASSERT_TRUE(ToAbilityMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read afresh for each case because a stored one moves the starting point. The height
        // confirm, for example, leaves the height 3 inches above where it found it.
        const int before = c.plate == kHeight ? StoredHeight() : E().wrestler.weightLbs;
        ASSERT_TRUE(OpenPanel(c.plate));
        // Three separate presses of one step each put the pending value 3 above the stored one.
        for (int n = 0; n < 3; ++n) {
            W().Press(MenuButton::kUp);
            W().RunFrames(2);
        }
        W().TakeSoundRequests();
        W().Press(c.closer);
        W().Frame();
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({c.cue}));
        const int after = c.plate == kHeight ? StoredHeight() : E().wrestler.weightLbs;
        EXPECT_EQ(after, c.stored ? before + 3 : before);
        // Tracks the clock's last open value. These panels end at 120, whereas the points panel
        // ends at 90.
        float last = 0.0f;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                if (!PanelClock(c.plate).IsClosed()) last = PanelClock(c.plate).now;
                return PanelClock(c.plate).IsClosed();
            },
            80));
        EXPECT_GE(last, 119.0f) << "closes at 120";
        EXPECT_EQ(E().AbilityPanel(), 0);
        ASSERT_TRUE(W().RunUntil(
            [&] { return E().inputLockClock.IsClosed() && E().pageClock.IsClosed(); }, 100));
    }
}

TEST_F(ValuePanelsTest, AForeignValueOutsideTheRangeIsEditedFromItsNearestBound) {
    struct Case {
        const char* what;
        int plate;
        int feet, inches, pounds;
        int pending;
        const char* plateText;
    };
    // In total inches, 3'0" is 36 and rises to 48, 12'7" is 151 and falls to 111, and 6 feet with
    // 200 inches is 272 and also falls to 111. Feet and inches are therefore joined before the
    // limit applies. Weights of 40 and 65535 go to 100 and 603.
    const Case cases[] = {
        {"3'0\"", kHeight, 3, 0, 300, 48, "4'00\""},
        {"12'7\"", kHeight, 12, 7, 300, 111, "6'06\"(?!?)"},
        {"200 inches of 6 feet", kHeight, 6, 200, 300, 111, "6'06\"(?!?)"},
        {"40 lbs", kWeight, 6, 0, 40, 100, "100lbs"},
        {"65535 lbs", kWeight, 6, 0, 65535, 603, "400lbs(?!?)"},
    };
    ASSERT_TRUE(ToAbilityMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        E().wrestler.heightFeet = static_cast<uint8_t>(c.feet);
        E().wrestler.heightInches = static_cast<uint8_t>(c.inches);
        E().wrestler.weightLbs = static_cast<uint16_t>(c.pounds);
        // Drawing limits the value for display only, as the stored fields still hold the foreign
        // numbers when they are compared after the cancel.
        EXPECT_TRUE(Has(StringsOfAFrame(), c.plateText)) << "the plate draws the bound";
        ASSERT_TRUE(OpenPanel(c.plate));
        EXPECT_EQ(c.plate == kHeight ? PendingHeight() : E().Ability().PendingWeight(), c.pending);
        W().Press(MenuButton::kCancel);
        W().Frame();
        // Opening the panel limits the pending copy alone, so looking at a foreign record and
        // backing out must not rewrite it.
        EXPECT_EQ(E().wrestler.heightFeet, c.feet) << "unchanged without a confirm";
        EXPECT_EQ(E().wrestler.heightInches, c.inches);
        EXPECT_EQ(E().wrestler.weightLbs, c.pounds);
        ASSERT_TRUE(W().RunUntil(
            [&] {
                return PanelClock(c.plate).IsClosed() && E().inputLockClock.IsClosed() &&
                       E().pageClock.IsClosed();
            },
            150));
    }
}

}  // namespace
}  // namespace bex::test
