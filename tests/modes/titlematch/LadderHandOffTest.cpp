#include "match/MatchObjects.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

using LadderHandOffTest = TitleMatchFixture;

ScriptedMatchResult PlayerResult(uint8_t player) {
    ScriptedMatchResult scripted;
    scripted.result[0] = player;
    scripted.result[1] = player == 1 ? 2 : 1;
    scripted.winnerSlot = player == 1 ? 0 : 1;
    return scripted;
}

TEST_F(LadderHandOffTest, EachLadderMatchLoadsOnceAndTheFinalIsFlagged) {
    FakeMatchDriver match(W().Game(), PlayerResult(1));
    ASSERT_TRUE(ToLadder(5));
    EXPECT_EQ(T().ladderLength, 3);
    const std::array<uint8_t, 12> ladder = T().opponents;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(T().wins, round);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return T().loadCalls > round; }, 200));
        EXPECT_EQ(T().loadCalls, round + 1);
        EXPECT_EQ(Clock(), 631.0f);
        EXPECT_EQ(Previous(), 630.5f);
        EXPECT_EQ(W().Game().root.state, RootState::kInitHall);
        EXPECT_EQ(W().Menu().entrants.finalMatch, round == 2 ? 1 : 0);
        EXPECT_EQ(W().Menu().entrants.rosterIds[1], ladder[static_cast<size_t>(round)]);

        // The first front-end frame after the match rebuilds before it draws anything.
        ASSERT_TRUE(W().RunUntil([&] { return Clock() != 631.0f; }, 400));
        EXPECT_NE(W().Menu().Screen(GameMenu::kMainMenu), nullptr);
        ASSERT_TRUE(W().RunUntil([&] { return T().wins == round + 1; }, 10))
            << "the result is applied crossing 635";
        EXPECT_EQ(W().Menu().entrants.finalMatch, 0);
        if (round < 2) {
            W().TakeSoundRequests();
            ASSERT_TRUE(driver.RunTo(560.0f, 100));
            const auto music = Music();
            ASSERT_EQ(music.size(), 1u) << "crossing 650";
            EXPECT_EQ(music[0].name, MusicName(8));
        }
    }
    EXPECT_EQ(T().wins, 3);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 100))
        << "the belt won, no new items: to the main menu";
    EXPECT_EQ(match.matches, 3);
}

TEST_F(LadderHandOffTest, ALostMatchEndsAtTheRetryGateAndLeaves) {
    FakeMatchDriver match(W().Game(), PlayerResult(2));
    ASSERT_TRUE(ToLadder(2));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() >= 1200.0f; }, 600));
    EXPECT_EQ(T().wins, 0);
    // No at "Retry?".
    ASSERT_TRUE(W().RunUntil([&] { return Clock() == 1290.0f; }, 200));
    W().Press(MenuButton::kDown);
    W().RunFrames(8);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 300));
}

}  // namespace
}  // namespace bex::test
