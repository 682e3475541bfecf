#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "frontend/options/OptionsScreen.h"
#include "frontend/screens/MainMenuFixture.h"

namespace bex::test {

// The options screen entered from the main menu's options plate, standing at its list (120).
class OptionsFixture : public MainMenuFixture {
protected:
    OptionsScreen& Options() {
        return *dynamic_cast<OptionsScreen*>(W().Menu().Screen(GameMenu::kOptions));
    }
    float OptionsClock() { return Options().mainClock; }

    void ToOptions() {
        ToModeChoice();
        // Up from the first plate wraps to the quit plate; the options plate is above it.
        MovePlates(MenuButton::kUp, 2);
        ASSERT_EQ(Main().plates->GetCurrent(), MainMenuScreen::kOptionsPlate);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kOptions; }));
        ASSERT_TRUE(W().RunUntil([&] { return OptionsClock() == 120.0f; }, 200));
        W().RunFrames(2);
        TakeEffects();
    }
    // Moves the options list and waits until it stands.
    void MoveList(MenuButton direction, int steps) {
        for (int s = 0; s < steps; ++s) {
            W().Press(direction);
            W().Frame();
            ASSERT_TRUE(W().RunUntil([&] { return Options().plates->scrollClock == 0.0f; }));
        }
    }
    // Opens the page of a plate 0..4 and waits until its windows stand and its input wait ends.
    void OpenPage(int plate) {
        ToOptions();
        MoveList(MenuButton::kDown, plate);
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Options().openPage, plate + 1);
        ASSERT_TRUE(W().RunUntil([&] { return Options().inputWait == 0.0f; }, 100));
        ASSERT_EQ(Options().pageClock, OptionsScreen::kPageOpen);
        TakeEffects();
    }
    // Waits until a closing page has gone and the list takes input again.
    bool WaitForList() {
        return W().RunUntil(
            [&] { return Options().closeCountdown == 0.0f && Options().pageClock == 0.0f; }, 200);
    }
    // One press followed by the frames of a cursor move.
    void MoveRow(MenuButton direction) {
        W().Press(direction);
        W().Frame();
        ASSERT_TRUE(W().RunUntil([&] { return Options().cursorMoveClock == 0.0f; }, 20));
    }
};

}  // namespace bex::test
