/*
 * Walks the carousels of the appearance category with button presses and follows the category's
 * clock, which rests at 20 on the body set, 50 on the mode, 80 on the parts or accessories and 110
 * on a group's items. A confirm moves it on to the next hold and a cancel takes it back one. The
 * tests also cover what can interrupt that walk: the body-set question, the quit question, the
 * save screens, the neighbouring categories, and a confirm pressed while a carousel still scrolls.
 * Most checks look at the clock in the very frame of the press, because that is where a wrong
 * branch first shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceFixture.h"
#include "editor/lists/EditLists.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"

namespace bex::test {
namespace {

using Category = EditorCategory;

class AppearanceMenusTest : public AppearanceFixture {
protected:
    PlateCarousel& Gender() { return Menu(WrestlerEditor::kAppearanceGenderMenu); }
    PlateCarousel& Mode() { return Menu(WrestlerEditor::kAppearanceModeMenu); }
    PlateCarousel& Parts() { return Menu(WrestlerEditor::kAppearancePartsMenu); }

    ::testing::AssertionResult ToModeMenu() {
        if (auto r = ToGenderMenu(); !r) return r;
        // Plate 0 is the body set a new superstar already has, so the question does not come up
        // and the clock runs straight to 50.
        return Choose(Gender(), 0, 50.0f);
    }
    // The question's answer: the cursor moved to Yes first when asked.
    void Answer(bool yes) {
        // The question takes its answer when its timeline rests at 30. The assertions in this
        // helper return from the helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop as well.
        ASSERT_TRUE(W().RunUntil([&] { return E().genderDialogTimeline.now == 30.0f; }, 100));
        if (yes) {
            W().Press(MenuButton::kUp);
            // The cursor's glide has to end before the confirm, so that the press counts for Yes.
            ASSERT_TRUE(W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 20));
        }
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return E().genderDialogTimeline.IsClosed(); }, 100));
    }
};

TEST_F(AppearanceMenusTest, TheBodySetAlreadyChosenMovesOnWithoutAQuestion) {
    ASSERT_TRUE(ToGenderMenu());
    ASSERT_EQ(E().wrestler.bodyGender, 1);
    const auto models = E().wrestler.partModels;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_TRUE(E().genderDialogTimeline.IsClosed());
    // The confirm puts the clock at 21 and the same frame then steps it, so 21 is found in
    // previous and not in now.
    EXPECT_EQ(T().previous, 21.0f) << "T + 1, then stepped";
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 50.0f));
    EXPECT_EQ(E().wrestler.bodyGender, 1);
    EXPECT_EQ(E().wrestler.partModels, models);
}

TEST_F(AppearanceMenusTest, TheOtherBodySetAsksAndOnlyYesReplacesTheAppearance) {
    ASSERT_TRUE(ToGenderMenu());
    // A worn accessory makes both answers visible: No must leave the 3, Yes must turn it into 255.
    E().wrestler.accessories[0] = 3;
    const WorkingWrestler before = E().wrestler;
    ASSERT_TRUE(MoveTo(Gender(), 1));
    std::vector<TextDraw> texts;
    // The log collects the texts drawn while the question is up. It points at a local vector, so
    // it has to be detached before the test body ends.
    W().Menu().messageText->log = &texts;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().genderDialogTimeline.now, 2.0f) << "opened at 1";
    EXPECT_EQ(E().slotCursor, 1) << "on No";
    // The carousel's input is off while the question is up, so Up and confirm act on the question
    // and do not scroll or choose a plate.
    EXPECT_EQ(Gender().inputEnabled, 0);
    ASSERT_NO_FATAL_FAILURE(Answer(false));
    W().Menu().messageText->log = nullptr;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TextDraw& d) {
        return d.kind == TextDraw::Kind::kMessage && d.message == 67;
    }));
    EXPECT_EQ(Gender().inputEnabled, 1) << "its input on again";
    EXPECT_EQ(T().now, 20.0f);
    EXPECT_EQ(E().wrestler.bodyGender, 1);
    EXPECT_EQ(E().wrestler.accessories, before.accessories);

    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_NO_FATAL_FAILURE(Answer(true));
    EXPECT_EQ(E().wrestler.bodyGender, 2);
    // Yes replaces the whole look with the first female preset, not just the body set number.
    EXPECT_EQ(E().wrestler.partModels, E().lists.femalePresets.rows[0].models);
    EXPECT_EQ(E().wrestler.accessories[0], 255);
    EXPECT_GT(T().now, 20.0f);
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 50.0f));
    EXPECT_EQ(Gender().inputEnabled, 1);

    // The rebuild requests themselves are carried out at the end of the frame that makes them.
    E().genderDialogAnswer = 1;
    // Plate 0 stands for bodyGender 1, just as plate 1 gave 2 above.
    Gender().current = 0;
    T().Set(20);
    E().Appearance().ApplyGenderAnswer();
    EXPECT_EQ(E().wrestler.bodyGender, 1);
    EXPECT_EQ(E().requests[WrestlerEditor::kPartnerRebuild], 1);
    EXPECT_EQ(E().requests[WrestlerEditor::kPreviewRebuild], 1);
}

TEST_F(AppearanceMenusTest, BackWalksUpOneLevelAtATimeAndClearsTheLevelLeft) {
    ASSERT_TRUE(ToModeMenu());
    ASSERT_TRUE(Choose(Mode(), 0, 80.0f));
    EXPECT_EQ(E().Appearance().Mode(), kBodyPartsMode);
    // Plates on the parts carousel are numbered one above their group, so plate 3 opens the body
    // group.
    ASSERT_TRUE(Choose(Parts(), 3, 110.0f));
    EXPECT_EQ(E().Appearance().Group(), kBodyGroup);

    // The hold the cancel is pressed at, the value the clock takes in that frame, and the hold
    // where it comes to rest.
    struct Step {
        float from;
        float first;
        float to;
    };
    // Going back does not count the clock down. From 80 it jumps to 141 and from 50 to 171, runs
    // on from there and ends at the lower hold; from 110 it just carries on at 111.
    const Step steps[] = {{110, 111, 80}, {80, 141, 50}, {50, 171, 20}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.from);
        ASSERT_EQ(T().now, s.from);
        W().Press(MenuButton::kCancel);
        W().Frame();
        EXPECT_EQ(T().previous, s.first);
        ASSERT_TRUE(CategoryTo(Category::kAppearance, s.to));
        // Arriving at 80 forgets the group, and arriving at 50 forgets the mode as well, so a
        // level that was left cannot show up on the way in again.
        if (s.to <= 80) {
            EXPECT_EQ(E().Appearance().Group(), kNoAppearanceGroup);
        }
        if (s.to <= 50) {
            EXPECT_EQ(E().Appearance().Mode(), kNoAppearanceMode);
        }
        // A few more frames show that the clock stays at the hold and does not merely pass through
        // it.
        W().RunFrames(3);
        EXPECT_EQ(T().now, s.to) << "held";
    }
    // At 20 there is no level left to go back to, so the cancel asks about quitting and the clock
    // stays where it is.
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_GT(E().quitDialogTimeline.now, 0.0f) << "the quit question";
    EXPECT_EQ(E().slotCursor, 1);
    EXPECT_EQ(Gender().inputEnabled, 0);
    EXPECT_EQ(T().now, 20.0f);
}

TEST_F(AppearanceMenusTest, StartOpensTheSaveScreensOnlyFromTheBodySetCarousel) {
    ASSERT_TRUE(ToGenderMenu());
    // Moved off 0 so that the reset made on opening the save screens can be seen.
    E().slotCursor = 3;
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(E().saveMenuTimeline.now, 1.0f);
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_GT(T().now, 200.0f) << "to the exit, not confirmed";
    EXPECT_EQ(E().wrestler.bodyGender, 1);

    T().Set(50);
    // Start has just left the category, so the save screens are closed and the category made
    // active again by hand before the second press.
    E().saveMenuTimeline.Close();
    E().activeCategory = Category::kAppearance;
    W().Press(MenuButton::kStart);
    ASSERT_TRUE(W().RunUntil([&] { return T().now != 50.0f; }, 3));
    EXPECT_EQ(T().previous, 51.0f) << "a confirm on the mode carousel";
    EXPECT_TRUE(E().saveMenuTimeline.IsClosed());
}

TEST_F(AppearanceMenusTest, LeftAndRightOpenTheNeighboursUnlessAnItemOrTheLockHolds) {
    struct Case {
        const char* what;
        MenuButton button;
        uint8_t item;
        bool locked;
        Category opened;
    };
    const Case cases[] = {
        {"left", MenuButton::kLeft, 0, false, Category::kProfile},
        {"right", MenuButton::kRight, 0, false, Category::kAbilities},
        {"item open", MenuButton::kLeft, 3, false, Category::kAppearance},
        {"locked", MenuButton::kRight, 0, true, Category::kAppearance},
    };
    ASSERT_TRUE(ToGenderMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        E().activeCategory = Category::kAppearance;
        T().Set(20);
        // An earlier case may have opened a neighbour. Closing both clocks makes a reading of 1
        // mean that this press opened it.
        for (Category other : {Category::kProfile, Category::kAbilities})
            Clock(other).Close();
        E().Appearance().SetItem(c.item);
        if (c.locked) E().inputLockClock.Set(1);
        W().Press(c.button);
        W().Frame();
        if (c.opened == Category::kAppearance) {
            EXPECT_EQ(T().now, 20.0f);
            EXPECT_TRUE(Clock(Category::kProfile).IsClosed());
            EXPECT_TRUE(Clock(Category::kAbilities).IsClosed());
        } else {
            EXPECT_EQ(Clock(c.opened).now, 1.0f);
            // The category left behind jumps to its exit at 201 and is stepped in the same frame.
            EXPECT_EQ(T().previous, 201.0f);
        }
        // An item or a running lock would block the presses of the following cases.
        E().Appearance().SetItem(0);
        E().inputLockClock.Close();
    }
}

TEST_F(AppearanceMenusTest, GroupPlatesOpenTheirItemsWithTheBodySetsModelList) {
    struct Case {
        AppearanceGroup group;
        int plate;
        uint8_t item;
    };
    const Case cases[] = {{kHeadGroup, 2, 5}, {kBodyGroup, 2, 28}, {kLeftLegGroup, 1, 20}};
    ASSERT_TRUE(ToModeMenu());
    ASSERT_TRUE(Choose(Mode(), 0, 80.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // The plate is again the group's number plus one.
        ASSERT_TRUE(Choose(Parts(), c.group + 1, 110.0f));
        PlateCarousel* group = E().Appearance().AppearanceGroupCarousel();
        ASSERT_NE(group, nullptr);
        ASSERT_TRUE(MoveTo(*group, c.plate));
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(E().Appearance().Item(), c.item);
        W().RunFrames(3);
        EXPECT_EQ(T().now, 110.0f) << "held while the item is open";
        // The category's clock is held while an item is open, so the item is cleared before the
        // cancel that leads back to 80.
        E().Appearance().SetItem(0);
        W().Press(MenuButton::kCancel);
        ASSERT_TRUE(CategoryTo(Category::kAppearance, 80.0f));
    }
}

TEST_F(AppearanceMenusTest, AFemaleBodyReadsTheFemaleModelList) {
    ASSERT_TRUE(ToModeMenu());
    // Set directly, so the female list is chosen without going through the question.
    E().wrestler.bodyGender = 2;
    ASSERT_TRUE(Choose(Mode(), 0, 80.0f));
    ASSERT_TRUE(Choose(Parts(), kRightArmGroup + 1, 110.0f));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_EQ(E().Appearance().Item(), 10);
    PartModelTable expected;
    ASSERT_TRUE(ReadPartModelFile(expected, "FemtalFiles\\EditList\\modellist\\ED05_F.csv"));
    // Guards the comparisons below, which would prove little if both tables were empty.
    ASSERT_GT(expected.rowCount, 0);
    EXPECT_EQ(E().lists.partModels.rowCount, expected.rowCount);
    EXPECT_EQ(E().lists.partModels.rows[0].model, expected.rows[0].model);
    EXPECT_EQ(E().lists.partModels.variantCounts, expected.variantCounts);
}

TEST_F(AppearanceMenusTest, ListPlatesOpenTheirItemsAndAccessories) {
    ASSERT_TRUE(ToModeMenu());
    ASSERT_TRUE(Choose(Mode(), 1, 80.0f));
    EXPECT_EQ(E().Appearance().Mode(), kAccessoriesMode);
    ASSERT_TRUE(MoveTo(Menu(AppearanceCategory::kAccessoriesMenu), 5));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().Appearance().Item(), kWeaponItem);
    // Items of the accessories carousel open from the hold at 80; there is no further level at 110
    // as there is for body parts.
    EXPECT_EQ(T().now, 80.0f);
}

TEST_F(AppearanceMenusTest, AConfirmWhileScrollingIsTakenAtRestAndNeverOnTheNextCarousel) {
    ASSERT_TRUE(ToModeMenu());
    W().Press(MenuButton::kDown);
    W().Frame();
    ASSERT_NE(Mode().scrollClock, 0.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().now, 50.0f) << "kept while it scrolls";
    // The press is kept together with the carousel it was made on, and that is what stops another
    // carousel from taking it.
    EXPECT_EQ(E().pendingConfirm, &Mode());
    ASSERT_TRUE(W().RunUntil([&] { return T().now > 50.0f; }, 40));
    EXPECT_EQ(E().Appearance().Mode(), kAccessoriesMode) << "taken on the plate it stopped at";
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 80.0f));
    // Time enough for a leftover confirm to act on the accessories carousel, where it would open
    // an item.
    W().RunFrames(30);
    EXPECT_EQ(E().Appearance().Item(), 0);
    EXPECT_EQ(T().now, 80.0f);

    // One pressed on the body-set carousel is dropped when the category is left before it rests.
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 50.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 20.0f));
    W().Press(MenuButton::kDown);
    W().Frame();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_EQ(E().pendingConfirm, &Gender());
    W().Press(MenuButton::kRight);
    W().Frame();
    EXPECT_EQ(E().pendingConfirm, nullptr);
    ASSERT_TRUE(CategoryTo(Category::kAbilities, 20.0f));
    W().Press(MenuButton::kLeft);
    ASSERT_TRUE(W().RunUntil([&] { return E().activeCategory == Category::kAppearance; }));
    ASSERT_TRUE(CategoryTo(Category::kAppearance, 20.0f));
    W().RunFrames(30);
    // Had the dropped confirm survived the trip to the neighbour, it would now move the clock off
    // 20 or raise the body-set question.
    EXPECT_EQ(T().now, 20.0f);
    EXPECT_TRUE(E().genderDialogTimeline.IsClosed());
}

}  // namespace
}  // namespace bex::test
