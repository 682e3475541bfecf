#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/WrestlerEditor.h"
#include "modes/shared/PlayerAssignments.h"
#include "modes/shared/ProtocolStub.h"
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

TEST_F(ModeScreenStubsTest, AProtocolStubHandsBackToTheMainMenuAfterOneFrameAndCanMarkTheFinal) {
    Menu().Frame();
    const int index = GameMenu::kEditor;
    Menu().screens[index] = std::make_unique<ProtocolStub>(static_cast<uint8_t>(index));
    auto& stub = dynamic_cast<ProtocolStub&>(*Menu().Screen(index));
    stub.markFinal = true;
    Menu().screenIndex = static_cast<int8_t>(index);
    Menu().Frame();
    EXPECT_EQ(Menu().GetScreen(), GameMenu::kMainMenu);
    EXPECT_EQ(Menu().entrants.finalMatch, 0) << "cleared by the screen change";
    EXPECT_EQ(stub.NextMode(), index) << "re-entered by the change";

    // Scripted to stay, the flag it sets is seen.
    Menu().screenIndex = static_cast<int8_t>(index);
    Menu().lastScreenIndex = static_cast<int8_t>(index);
    stub.scriptedReports = {static_cast<uint8_t>(index)};
    Menu().Frame();
    EXPECT_EQ(Menu().GetScreen(), index);
    EXPECT_EQ(Menu().entrants.finalMatch, 1);
    Menu().entrants.finalMatch = 0;
}

TEST_F(ModeScreenStubsTest, CountAssignedPlayersCountsTheLeadingAssignedSlots) {
    struct Case {
        std::array<uint8_t, 4> assigned;
        int count;
    };
    const Case cases[] = {
        {{1, 0, 1, 0}, 1}, {{0, 0, 0, 0}, 0}, {{1, 1, 1, 1}, 4},
        {{0, 1, 1, 1}, 0}, {{3, 7, 0, 1}, 2},
    };
    InputDevices& input = booted.Game().app.input;
    for (const Case& c : cases) {
        for (int slot = 0; slot < 4; ++slot)
            input.Slot(slot).setups[1].flag = c.assigned[slot];
        EXPECT_EQ(CountAssignedPlayers(), c.count);
    }
}

}  // namespace
}  // namespace bex
