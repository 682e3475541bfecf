/*
 * Checks the question asked before leaving a category, using the profile menu. A helper sets the
 * state that back would leave, frames run until the question holds at 30, and an answer lets its
 * clock move on to its end. No and cancel must return to a menu that takes input again, while Yes
 * must also send the category to its exit and bring the editor back to the create or edit choice.
 * In this dialog slotCursor 0 is Yes and 1 is No.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {
namespace {

using Category = EditorCategory;

class QuitEditDialogTest : public EditorFixture {
protected:
    // What a category's back does at its menu: the question opens on No over a menu whose
    // input is off.
    void AskToQuit() {
        E().quitDialogTimeline.Set(1);
        E().slotCursor = 1;
        E().menus[WrestlerEditor::kProfileMenu]->SetInputEnabled(0);
    }
    ::testing::AssertionResult ToQuestion() {
        for (int n = 0; n < 100; ++n) {
            // Waits for exactly 30, where the question holds. The limit of 100 frames turns a
            // missed hold into a failure that reports the clock.
            if (E().quitDialogTimeline.now == 30.0f) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "quit question at " << E().quitDialogTimeline.now;
    }
    ::testing::AssertionResult RunToClosed() {
        if (W().RunUntil([&] { return E().quitDialogTimeline.IsClosed(); }, 100))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still open at " << E().quitDialogTimeline.now;
    }
};

TEST_F(QuitEditDialogTest, NoOrBackLeavesTheCategoryAtItsMenuWithItsInputOn) {
    struct Case {
        const char* what;
        MenuButton button;
        int cue;
    };
    // Confirming No and pressing cancel end the same way and differ just in their cue.
    const Case cases[] = {{"No confirmed", MenuButton::kConfirm, 19},
                          {"back", MenuButton::kCancel, 20}};
    ASSERT_TRUE(ToProfileMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<TextDraw> texts;
        W().Menu().messageText->log = &texts;
        AskToQuit();
        ASSERT_TRUE(ToQuestion());
        // The log is detached here because texts belongs to this pass of the loop.
        W().Menu().messageText->log = nullptr;
        EXPECT_EQ(E().slotCursor, 1) << "opens on No";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TextDraw& d) {
            return d.kind == TextDraw::Kind::kMessage && d.message == 67;
        })) << "the question";
        W().RunFrames(5);
        EXPECT_EQ(E().quitDialogTimeline.now, 30.0f) << "held for the answer";
        W().TakeSoundRequests();
        W().Press(c.button);
        W().Frame();
        // Having passed 30 right after the press shows that the answer was taken in that frame.
        EXPECT_GT(E().quitDialogTimeline.now, 30.0f);
        EXPECT_EQ(W().TakeEffectRows().front(), MenuSoundRow(c.cue));
        ASSERT_TRUE(RunToClosed());
        EXPECT_EQ(E().menus[WrestlerEditor::kProfileMenu]->inputEnabled, 1);
        // The category still stands at 20, its hold on the menu, so it was not sent to its exit.
        EXPECT_EQ(Clock(Category::kProfile).now, 20.0f);
        EXPECT_EQ(E().activeCategory, Category::kProfile);
        W().RunFrames(10);
        EXPECT_EQ(Clock(Category::kProfile).now, 20.0f) << "still at its hold";
        EXPECT_EQ(E().mainTimeline.now, 150.0f);
    }
}

TEST_F(QuitEditDialogTest, FramesOfFourTicksStillStopAtTheQuestion) {
    ASSERT_TRUE(ToProfileMenu());
    W().frameDelta = 4.0f;
    // The clock starts at 1, so plain steps of four would go from 29 to 33. Reading exactly 30
    // needs the stop to catch a step that crosses it.
    AskToQuit();
    ASSERT_TRUE(ToQuestion());
    W().RunFrames(3);
    EXPECT_EQ(E().quitDialogTimeline.now, 30.0f);
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(RunToClosed());
    EXPECT_EQ(Clock(Category::kProfile).now, 20.0f);
}

TEST_F(QuitEditDialogTest, YesClosesTheCategoryAndReturnsToTheChoice) {
    ASSERT_TRUE(ToProfileMenu());
    AskToQuit();
    ASSERT_TRUE(ToQuestion());
    W().TakeSoundRequests();
    W().Press(MenuButton::kUp);
    W().Frame();
    EXPECT_EQ(E().slotCursor, 0) << "Yes";
    EXPECT_EQ(W().TakeEffectRows().front(), MenuSoundRow(17));
    // This confirm comes while the cursor is still gliding to Yes and must be ignored, so the
    // clock stays at 30. The same press counts after the glide has ended.
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().quitDialogTimeline.now, 30.0f) << "not while the cursor glides";
    ASSERT_TRUE(W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 10));
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(E().quitAnswer, 1);
    ASSERT_TRUE(RunToClosed());
    EXPECT_GT(Clock(Category::kProfile).now, 20.0f) << "sent to its exit";
    EXPECT_EQ(E().menus[WrestlerEditor::kProfileMenu]->inputEnabled, 1);
    // The main clock has to come back to 120, the create or edit choice. The visited values show
    // that it got there by way of the stretch from 1070 up to 1100 and didn't jump straight back.
    ASSERT_TRUE(driver.RunTo(120.0f));
    EXPECT_TRUE(std::any_of(driver.visited.begin(), driver.visited.end(), [](float t) {
        return t >= 1070.0f && t < 1100.0f;
    })) << "through the end of editing";
    // The earlier choice is cleared too, so the editor stands there with nothing chosen.
    EXPECT_EQ(E().createOrEditChoice, 0);
    EXPECT_TRUE(Clock(Category::kProfile).IsClosed());
}

}  // namespace
}  // namespace bex::test
