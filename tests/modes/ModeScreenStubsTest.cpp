/*
 * Boots a game and checks two results of its setup: the screen classes the menu holds, and the
 * player count taken from the input slots.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/WrestlerEditor.h"
#include "modes/shared/PlayerAssignments.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

class ModeScreenStubsTest : public ::testing::Test {
protected:
    GameMenu& Menu() { return booted.Game().menu; }

    test::BootedGame booted;
};

TEST_F(ModeScreenStubsTest, TheWiringMakesTheModeAndEditorScreens) {
    EXPECT_NE(dynamic_cast<TitleMatchScreen*>(Menu().Screen(GameMenu::kTitleMatch)), nullptr);
    EXPECT_NE(dynamic_cast<TournamentScreen*>(Menu().Screen(GameMenu::kTournament)), nullptr);
    EXPECT_NE(dynamic_cast<WrestlerEditor*>(Menu().Screen(GameMenu::kEditor)), nullptr);
}

TEST_F(ModeScreenStubsTest, CountAssignedPlayersCountsTheLeadingAssignedSlots) {
    struct Case {
        std::array<uint8_t, 4> assigned;
        int count;
    };
    // Counting stops at the first zero, so {1, 0, 1, 0} gives 1 and {0, 1, 1, 1} gives 0. Any
    // other value counts as assigned, as 3 and 7 do.
    const Case cases[] = {
        {{1, 0, 1, 0}, 1}, {{0, 0, 0, 0}, 0}, {{1, 1, 1, 1}, 4},
        {{0, 1, 1, 1}, 0}, {{3, 7, 0, 1}, 2},
    };
    // CountAssignedPlayers takes no argument and reads the booted game's input, so all four flags
    // are rewritten before each call.
    InputDevices& input = booted.Game().app.input;
    for (const Case& c : cases) {
        for (int slot = 0; slot < 4; ++slot)
            input.Slot(slot).setups[1].flag = c.assigned[slot];
        EXPECT_EQ(CountAssignedPlayers(), c.count);
    }
}

}  // namespace
}  // namespace bex
