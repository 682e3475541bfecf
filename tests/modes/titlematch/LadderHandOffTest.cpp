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
    for (int match_ = 0; match_ < 3; ++match_) {
        SCOPED_TRACE(match_);
        EXPECT_EQ(T().wins, match_);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return T().loadCalls > match_; }, 200));
        EXPECT_EQ(T().loadCalls, match_ + 1);
        EXPECT_EQ(Clock(), 631.0f);
        EXPECT_EQ(Previous(), 630.5f);
        EXPECT_EQ(W().Game().root.state, RootState::kInitHall);
        EXPECT_EQ(W().Menu().entrants.finalMatch, match_ == 2 ? 1 : 0);
        EXPECT_EQ(W().Menu().entrants.rosterIds[1], ladder[static_cast<size_t>(match_)]);

        // The first front-end frame after the match rebuilds before it draws anything.
        ASSERT_TRUE(W().RunUntil([&] { return Clock() != 631.0f; }, 400));
        EXPECT_NE(W().Menu().Screen(GameMenu::kMainMenu), nullptr);
        ASSERT_TRUE(driver.RunTo(636.0f, 10));
        EXPECT_EQ(W().Menu().entrants.finalMatch, 0);
        if (match_ < 2) {
            W().TakeSoundRequests();
            ASSERT_TRUE(driver.RunTo(560.0f, 100));
            EXPECT_EQ(T().wins, match_ + 1);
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
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 300));
}

}  // namespace
}  // namespace bex::test
