#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 0, the main menu, with its three entry points.
// Stand-in until "main menu, loading screen, screen rebuild and the new-title screen" (issue 41)
// builds it: the entry points only move the main clock to where the real ones start.
class MainMenuScreen : public StandInScreen {
public:
    MainMenuScreen() : StandInScreen(0) {}

    // Back at the mode choice.
    void Reenter() override {
        StandInScreen::Reenter();
        clock = 330.0f;
    }
    // From the start of the intro.
    void ReenterFromStart() {
        StandInScreen::Reenter();
        clock = 30.0f;
    }
    // The main clock and its sub-clocks back to 0.
    void Reset() { clock = 0.0f; }
    // After a match quit from the pause menu.
    void ResumeAfterQuit() { clock = 700.0f; }

    float clock = 0.0f;
};

}  // namespace bex
