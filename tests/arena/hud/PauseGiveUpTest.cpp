/*
 * Checks what the pause menu's two ways of giving up leave behind: GiveUpTeam marks one team as
 * lost and can let the match go on, while GiveUpRandom draws a winner among the eligible slots and
 * ends it. The rules and slots are filled in by hand, then the menu call is made and its writes
 * are read back.
 */
#include <gtest/gtest.h>

#include <array>

#include "arena/hud/PauseMenuWorld.h"

namespace bex::test {
namespace {

using PauseGiveUp = PauseMenuWorld;

TEST_F(PauseGiveUp, AFourWayPlayerGivesUpAndTheOtherHumanPlaysOn) {
    MatchRules& rules = Rules();
    rules.twoSided = 0;
    rules.team = {0, 1, 2, 3, 4, 5};
    const std::array<uint8_t, 4> controllers{1, 2, 5, 5};
    for (int s = 0; s < 4; ++s) {
        Slot(s).controller = controllers[static_cast<size_t>(s)];
        rules.perSlot[s].shown = 1;
        rules.participantFlags[s] = ParticipantFlag::kLegal | ParticipantFlag::kWinnerMate;
    }
    Menu().controllingPad = 0;
    Menu().GiveUpTeam();

    EXPECT_EQ(Slot(0).controller, 5);
    // Equality of the whole word also shows that the legal and winner-mate bits set above are
    // gone.
    EXPECT_EQ(rules.participantFlags[0],
              ParticipantFlag::kFallLoser | ParticipantFlag::kLost | ParticipantFlag::kOut);
    EXPECT_EQ(rules.result[0], 2);
    EXPECT_EQ(Menu().givenUpTeam, 0);
    EXPECT_EQ(Menu().result, PauseMenu::kNoResult) << "the match goes on";
    EXPECT_EQ(rules.winnerSlot, MatchRules::kNone);
    EXPECT_EQ(Slot(1).controller, 2);
}

TEST_F(PauseGiveUp, ARandomWinnerIsTheSlotTheDrawReaches) {
    MatchRules& rules = Rules();
    rules.twoSided = 0;
    // Slots 0 and 2 share team 0, so a draw of either makes both winners and slot 4 a loser.
    rules.team = {0, 1, 0, 3, 4, 5};
    for (int s = 0; s < 5; ++s)
        rules.perSlot[s].shown = 1;
    rules.result[1] = 2;                                // lost already
    rules.participantFlags[3] = ParticipantFlag::kOut;  // outside
    // Eligible: 0, 2 and 4.
    Game().random.Reset();
    // A new generator starts in the state Reset gives, so it foretells the draw, taken modulo 3
    // over the eligible slots in order.
    GameRandom copy;
    const int expected = std::array<int, 3>{0, 2, 4}[static_cast<size_t>(copy.Next() % 3)];
    Menu().GiveUpRandom();

    EXPECT_EQ(Game().random.State(), copy.State()) << "one draw";
    EXPECT_EQ(rules.winnerSlot, expected);
    EXPECT_TRUE(rules.participantFlags[static_cast<size_t>(expected)] & ParticipantFlag::kWinner);
    for (int s : {0, 2, 4})
        EXPECT_EQ(rules.result[s], rules.team[s] == rules.team[expected] ? 1 : 2) << s;
    EXPECT_EQ(Menu().result, PauseMenu::kEndMatch);
}

TEST_F(PauseGiveUp, WithNobodyEligibleNoWinnerIsDrawn) {
    MatchRules& rules = Rules();
    rules.result = {2, 2, 2, 2, 2, 2};
    Game().random.Reset();
    Menu().GiveUpRandom();
    EXPECT_EQ(Game().random.State(), 1u) << "no draw";
    EXPECT_EQ(rules.winnerSlot, MatchRules::kNone);
    EXPECT_EQ(Menu().result, PauseMenu::kEndMatch);
}

}  // namespace
}  // namespace bex::test
