/*
 * Drives the main menu's quit dialog through its three choices and checks which of them end the
 * run and which write a save. Each test goes to the mode choice, opens the dialog from the quit
 * plate and waits for its choice to hold before it presses anything. The results are read from the
 * dialog and menu clocks, the sound requests, the app's run state and the save file on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/screens/MainMenuFixture.h"
#include "frontend/screens/QuitDialog.h"
#include "shell/app/AppFramework.h"

namespace bex::test {
namespace {

class MainMenuQuitDialogTest : public MainMenuFixture {
protected:
    // The quit plate (up from the first plate wraps to it), the dialog opened and at its choice.
    void OpenDialog() {
        ToModeChoice();
        MovePlates(MenuButton::kUp, 1);
        ASSERT_EQ(Main().plates->GetCurrent(), MainMenuScreen::kQuitPlate);
        // Throws away the sounds of the plate moves, so that the check at the end sees only those
        // of the dialog.
        TakeEffects();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(Main().dialogClock, 1.0f);
        EXPECT_EQ(Main().dialogCursor, MainMenuScreen::kDoNotQuit);
        ASSERT_TRUE(
            W().RunUntil([&] { return Main().dialogClock == QuitDialog::kChoiceHold; }, 80));
        EXPECT_TRUE(Has(TakeEffects(), Cue(15))) << "the window's opening";
    }
    // One cursor move; the 6-tick move takes no further input.
    void MoveCursor(MenuButton direction) {
        W().Press(direction);
        W().Frame();
        ASSERT_EQ(Main().cursorMoveClock, 1.0f);
        ASSERT_TRUE(W().RunUntil([&] { return Main().cursorMoveClock == 0.0f; }, 10));
    }
    // The tests tell a quit with a save from one without by whether this file exists.
    std::filesystem::path SystemSave() {
        return W().booted.headless.Install().Path() / "SaveData" / "System.bin";
    }
    bool QuitRequested() { return W().Game().app.GetRunState() == RunState::QuitRequested; }
};

TEST_F(MainMenuQuitDialogTest, TheCursorWrapsAndTakesNoInputWhileItMoves) {
    OpenDialog();
    struct Move {
        MenuButton button;
        int8_t to;
    };
    // The cursor starts at 2, do not quit. Down wraps it from 2 to 0, Up wraps it back from 0 to
    // 2, and the last Up is a plain step to 1.
    const Move moves[] = {{MenuButton::kDown, 0}, {MenuButton::kUp, 2}, {MenuButton::kUp, 1}};
    for (const Move& move : moves) {
        W().Press(move.button);
        W().Frame();
        EXPECT_EQ(Main().dialogCursor, move.to);
        EXPECT_EQ(Main().cursorMoveClock, 1.0f);
        EXPECT_EQ(TakeEffects(), std::vector<int>{Cue(9)});
        // A second press during the move is not taken.
        W().Press(move.button);
        // Four frames of one tick take the move's clock from 1 to 5, still inside the 6-tick move,
        // so the second press falls wholly within it.
        W().RunFrames(4);
        EXPECT_EQ(Main().dialogCursor, move.to);
        ASSERT_TRUE(W().RunUntil([&] { return Main().cursorMoveClock == 0.0f; }, 10));
        EXPECT_EQ(Main().previousDialogCursor, move.to);
        // Empties the requests, because the next round compares the whole list with a single cue.
        TakeEffects();
    }
}

TEST_F(MainMenuQuitDialogTest, CancelAndDoNotQuitCloseTheDialogAtTheModeChoice) {
    for (MenuButton button : {MenuButton::kCancel, MenuButton::kConfirm}) {
        SCOPED_TRACE(MenuButtonBit(button));
        Restart();
        OpenDialog();
        // Moves off the default entry first; otherwise the check that cancel puts the cursor back
        // on it would prove nothing.
        if (button == MenuButton::kCancel) MoveCursor(MenuButton::kDown);
        W().Press(button);
        W().Frame();
        if (button == MenuButton::kCancel) {
            EXPECT_EQ(Main().dialogCursor, MainMenuScreen::kDoNotQuit);
            EXPECT_TRUE(Has(TakeEffects(), Cue(11)));
        } else {
            EXPECT_TRUE(Has(TakeEffects(), Cue(10)));
        }
        ASSERT_TRUE(W().RunUntil([&] { return Main().dialogClock == 0.0f; }, 100));
        EXPECT_EQ(Clock(), 120.0f);
        // A few more frames show that the press that closed the dialog is not taken again by the
        // mode choice, where a cancel would send the clock to 201.
        W().RunFrames(5);
        EXPECT_EQ(Clock(), 120.0f);
        EXPECT_FALSE(QuitRequested());
    }
}

TEST_F(MainMenuQuitDialogTest, QuitWithoutSavingEndsTheRunAt1060) {
    OpenDialog();
    MoveCursor(MenuButton::kUp);
    ASSERT_EQ(Main().dialogCursor, MainMenuScreen::kQuitWithoutSaving);
    W().Press(MenuButton::kConfirm);
    // The choice closes the dialog and jumps the menu's clock to the stretch from 1000, which runs
    // on to the quit request at 1060.
    ASSERT_TRUE(W().RunUntil([&] { return Clock() >= 1000.0f; }, 100));
    EXPECT_EQ(Main().dialogClock, 0.0f);
    ASSERT_TRUE(W().RunUntil([&] { return QuitRequested(); }, 100));
    EXPECT_EQ(Clock(), 1060.0f);
    EXPECT_FALSE(std::filesystem::exists(SystemSave()));
}

TEST_F(MainMenuQuitDialogTest, SaveAndQuitQuitsOnlyAfterASave) {
    OpenDialog();
    MoveCursor(MenuButton::kDown);
    ASSERT_EQ(Main().dialogCursor, MainMenuScreen::kSaveAndQuit);
    SystemMessages& messages = W().Game().systemMessages;
    const auto waitingFor = [&](uint8_t number) {
        return W().RunUntil(
            [&] {
                // Top() is tested before its number is read, as there may be no message up yet.
                return messages.state == 1 && messages.Top() && messages.Top()->number == number;
            },
            300);
    };
    // The device notice, then the save question; a no to it ends the save without one, and
    // the dialog goes back to its choice.
    const auto toSaveQuestion = [&] {
        // Expects the dialog at its choice with the cursor on save and quit. The second call
        // relies on the refused save having left it there.
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(waitingFor(5));
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(waitingFor(6));
    };
    toSaveQuestion();
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return Main().dialogClock == QuitDialog::kChoiceHold; }, 300));
    // Gives a late quit request the chance to show up before it is ruled out.
    W().RunFrames(3);
    EXPECT_FALSE(QuitRequested());
    EXPECT_FALSE(std::filesystem::exists(SystemSave()));

    // Yes to it saves, and the game quits.
    toSaveQuestion();
    // Up moves the question's answer to yes. The frame between the two presses lets the move be
    // taken before the confirm.
    W().Press(MenuButton::kUp);
    W().Frame();
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return QuitRequested(); }, 2000));
    EXPECT_TRUE(std::filesystem::exists(SystemSave()));
    EXPECT_EQ(std::filesystem::file_size(SystemSave()), 380u);
}

}  // namespace
}  // namespace bex::test
