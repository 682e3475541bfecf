#include <gtest/gtest.h>

#include <vector>

#include "shell/loop/GameRoot.h"
#include "support/ArenaMatch.h"

namespace bex::test {
namespace {

// Long enough after the bell for the wrestlers to have met and traded blows.
constexpr int kFightTicks = 300;

// The match's trace, one row per tick, from the bell to the end of the delay after the forced
// decision; empty when the match did not get there.
std::vector<TickTrace> Play(ArenaMatch& match) {
    match.Recorder()->recording = false;
    match.SetUp();
    if (!match.RunUntilState(RootState::kPlayHall, 1000) || !match.RunTicks(kFightTicks) ||
        !match.EndMatch()) {
        return {};
    }
    // The Result state left the letters up; the front end's rebuild would release them.
    GameContext& game = match.Game();
    game.models.SetProgressCallback(nullptr, nullptr);
    game.loadingScreen.Release();
    return match.trace;
}

// True when some wrestler's body gauge went down between the first row and the last.
bool SomeoneWasHurt(const std::vector<TickTrace>& trace) {
    for (size_t s = 0; s < trace.front().slots.size(); ++s) {
        if (trace.back().slots[s].gauges[0] < trace.front().slots[s].gauges[0]) return true;
    }
    return false;
}

// Two matches, each in a fresh game. One test: every shard that ran a part of it would play
// them all again.
TEST(FullArenaDeterminism, FreshGamesGiveTheSameTrace) {
    std::vector<TickTrace> first, fresh;
    {
        ArenaMatch game;
        ASSERT_TRUE(game.booted);
        first = Play(game);
        ASSERT_FALSE(first.empty());
    }
    {
        ArenaMatch game;
        ASSERT_TRUE(game.booted);
        fresh = Play(game);
        ASSERT_FALSE(fresh.empty());
    }
    ASSERT_GT(first.size(), static_cast<size_t>(kFightTicks));
    EXPECT_TRUE(SomeoneWasHurt(first));
    EXPECT_EQ(FirstDifference(first, fresh), "");
}

// A second match in the same game, after the reset between matches, plays the trace of a fresh
// game's first: nothing the first match left behind (lights, flashes, crowd, effects, items,
// scenes) changes what the second draws from the random generator.
TEST(FullArenaDeterminism, TheSecondMatchInAGamePlaysTheTraceOfAFreshGame) {
    std::vector<TickTrace> fresh, second;
    {
        ArenaMatch game;
        ASSERT_TRUE(game.booted);
        fresh = Play(game);
        ASSERT_FALSE(fresh.empty());
    }
    {
        ArenaMatch game;
        ASSERT_TRUE(game.booted);
        ASSERT_FALSE(Play(game).empty());
        game.Game().ResetMatchState();
        second = Play(game);
        ASSERT_FALSE(second.empty());
    }
    EXPECT_EQ(FirstDifference(second, fresh), "");
}

}  // namespace
}  // namespace bex::test
