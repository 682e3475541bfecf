/*
 * Plays the choice of an edited wrestler on the exhibition screen, tick by tick. The pick clock
 * carries the flow: confirming the edited entry starts it at 21, it holds at 40 while the list is
 * open, and Back sends it on from 51 until it returns to 0. A pick from the list sets participant,
 * stamp and edit slot together.
 */
#include "modes/exhibition/PickingFixture.h"

namespace bex::test {
namespace {

using EditSourceTest = PickingFixture;

TEST_F(EditSourceTest, TheEditedEntryTurnsInputOffAndOpensTheList) {
    EnterMains(4);
    ASSERT_TRUE(ShowId(0, 100));
    for (int p = 0; p < 6; ++p) {
        // Input is switched on first, so the zeros below can only come from the confirm.
        Preset(p).SetInputEnabled(1);
        X().apPreviewPanel[At(p)]->SetInputEnabled(1);
    }
    Tick(0, kConfirm);
    EXPECT_EQ(X().afPickClock[0], 21.0f);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
    EXPECT_EQ(X().abStamp[0], 0);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(Preset(p).bInput, 0) << "position " << p;
        EXPECT_EQ(X().apPreviewPanel[At(p)]->bInput, 0) << "position " << p;
    }
    // From 21 the hold is 19 ticks away; the other 21 ticks show that the clock stays there.
    for (int i = 0; i < 40; ++i)
        Tick();
    EXPECT_EQ(X().afPickClock[0], 40.0f) << "the list holds";
}

TEST_F(EditSourceTest, ASlotEntryIsAnEditedPickOfThatSlot) {
    // Index 0 is "Back"; only indices 1..16 are slots of the save.
    const struct {
        int index;
        bool picked;
    } cases[] = {{1, true}, {4, true}, {16, true}, {17, false}, {47, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        EnterMains(4);
        OpenList(0, {});
        // The entry is filled and enabled by hand, so 17 and 47 are refused for their index and
        // not for being disabled.
        EditList(0).abEntry[At(c.index)] = 7;
        EditList(0).SetDisabled(c.index, 0);
        EditList(0).SetIndex(c.index);
        // No case yields 99, so finding it afterwards shows that a refused pick wrote nothing.
        X().abEditSlot[0] = 99;
        Tick(0, kConfirm);
        if (c.picked) {
            EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEdited);
            EXPECT_EQ(X().abStamp[0], 1);
            // Back takes index 0, so index 16 is slot 15.
            EXPECT_EQ(X().abEditSlot[0], c.index - 1);
        } else {
            EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
            EXPECT_EQ(X().abStamp[0], 0);
            EXPECT_EQ(X().abEditSlot[0], 99);
        }
    }
}

TEST_F(EditSourceTest, ADisabledOrClosingListTakesNoPick) {
    EnterMains(4);
    OpenList(0, {0});
    EditList(0).SetIndex(2);
    Tick(0, kConfirm);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty) << "an empty slot is disabled";
    // This entry is open, unlike index 2, so the clock at 35 is what refuses the pick.
    EditList(0).SetIndex(1);
    X().pickTimelines[0].Set(35.0f);
    Tick(0, kConfirm);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty) << "only at the hold";
}

TEST_F(EditSourceTest, BackClosesTheListAndTheProfileFollowsTheSourceClock) {
    EnterMains(4);
    // A leftover id, so the later 0 shows that it was cleared.
    X().abProfileId[0] = 9;
    ASSERT_TRUE(ShowId(0, 100));
    Tick(0, kConfirm);
    ASSERT_EQ(X().afPickClock[0], 21.0f);
    while (X().afPickClock[0] < 39.0f)
        Tick();
    EXPECT_EQ(X().abProfileId[0], 0) << "from 39 on";
    while (X().afPickClock[0] != 40.0f)
        Tick();

    OpenList(0, {});
    EditList(0).SetInputEnabled(1);
    EditList(0).SetIndex(0);
    Tick(0, kConfirm);
    EXPECT_EQ(X().afPickClock[0], 51.0f);
    EXPECT_EQ(EditList(0).bInput, 0);
    EXPECT_EQ(X().abParticipant[0], ExhibitionScreen::kEmpty);
    // Moves the carousel, so the profile has a new entry to follow on the way back.
    Preset(0).SetIndex(5);
    float last = 51.0f;
    int ticks = 0;
    // The tick limit ends the loop even if the clock never comes to rest.
    while (X().afPickClock[0] != 0.0f && ticks < 40) {
        Tick();
        ++ticks;
        if (X().afPickClock[0] != 0.0f) {
            EXPECT_GT(X().afPickClock[0], last);
            last = X().afPickClock[0];
        }
        if (X().afPickClock[0] >= 59.0f && X().afPickClock[0] != 0.0f) {
            EXPECT_EQ(X().abProfileId[0], Preset(0).GetCurrentId());
        }
    }
    EXPECT_EQ(X().afPickClock[0], 0.0f) << "at rest after 70";
    // From 51, the 19th tick reaches 70, where the clock drops to 0.
    EXPECT_EQ(ticks, 19);
    EXPECT_EQ(X().abProfileId[0], Preset(0).GetCurrentId());
    Tick();
    EXPECT_EQ(X().afPickClock[0], 0.0f);
}

TEST_F(EditSourceTest, TheListTakesInputOnlyAtItsHoldWhileThePositionIsFree) {
    const struct {
        float clock;
        uint8_t stamp;
        float confirm;
        // Only the second case meets all three conditions; each of the others breaks one.
        uint8_t input;
    } cases[] = {{35, 0, 0, 0}, {40, 0, 0, 1}, {40, 1, 0, 0}, {40, 0, 5, 0}};
    EnterMains(4);
    for (const auto& c : cases) {
        SCOPED_TRACE("clock " + std::to_string(c.clock));
        EditList(1).DisableAll();
        // Both start at the opposite of the expected value, so a call that leaves them untouched
        // fails.
        EditList(1).SetInputEnabled(1 - c.input);
        X().apEditPanel[1]->SetInputEnabled(1 - c.input);
        X().afPickClock[1] = c.clock;
        X().abStamp[1] = c.stamp;
        X().fConfirmClock = c.confirm;
        X().DrawSourceCarousel(1);
        X().RunEditPanel(1);
        EXPECT_EQ(EditList(1).bInput, c.input);
        EXPECT_EQ(X().apEditPanel[1]->bInput, c.input);
        EXPECT_EQ(EditList(1).GetDisabledById(119), 0) << "Back is always open";
        EXPECT_EQ(EditList(1).GetDisabledById(124), 1);
    }
}

}  // namespace
}  // namespace bex::test
