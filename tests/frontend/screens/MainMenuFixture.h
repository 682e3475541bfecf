#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/screens/MainMenuScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "support/FrontEndWorld.h"

namespace bex::test {

// The booted front end driven up to the main menu's holds, with its sound requests sorted
// into what the tests ask about.
class MainMenuFixture : public ::testing::Test {
protected:
    using Kind = SoundManager::Request::Kind;

    MainMenuScreen& Main() { return *W().Menu().MainMenu(); }
    float Clock() { return Main().clock; }

    // The stand-in new title hands over in its second frame; the main menu has not run yet.
    void ToMainMenu() {
        ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == 0; }));
    }
    void ToPrompt() {
        ToMainMenu();
        ASSERT_TRUE(W().RunUntil([&] { return Clock() == 5.0f; }));
    }
    void ToModeChoice() {
        ToPrompt();
        W().Press(MenuButton::kStart);
        ASSERT_TRUE(W().RunUntil([&] { return Clock() == 120.0f; }));
    }
    // Moves the plates and waits until they stand.
    void MovePlates(MenuButton direction, int steps) {
        for (int s = 0; s < steps; ++s) {
            W().Press(direction);
            W().Frame();
            ASSERT_TRUE(W().RunUntil([&] { return Main().plates->scrollClock == 0.0f; }));
        }
    }
    // Runs until the clock stands at t (or has passed it with a jump); false after limit.
    bool RunToClock(float t, int limit = 2000) {
        return W().RunUntil([&] { return Clock() == t; }, limit);
    }

    // Effect rows asked for since the last take, in order.
    std::vector<int> TakeEffects() {
        std::vector<int> rows;
        for (const SoundManager::Request& r : W().TakeSoundRequests())
            if (r.kind == Kind::kEffect) rows.push_back(r.number);
        return rows;
    }
    static bool Has(const std::vector<int>& rows, int row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static int Cue(int cue) { return MenuSoundRow(cue); }

    FrontEndWorld& W() { return *world_; }
    // A freshly booted game for the next case of a table.
    void Restart() {
        world_.reset();
        world_ = std::make_unique<FrontEndWorld>();
    }

private:
    std::unique_ptr<FrontEndWorld> world_ = std::make_unique<FrontEndWorld>();
};

}  // namespace bex::test
