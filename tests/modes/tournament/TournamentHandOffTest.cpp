/*
 * Plays tournament matches through the booted menu, with a fake match driver that returns scripted
 * results. It checks what the screen hands to a match (the final flag and the rule word) and what
 * it does with the outcome (winner, bracket nodes, new items and saved settings). ToSideSelection
 * stops at clock 400, StartMatch runs on until the match loads, and ToNextMatchOrChampion runs
 * until the clock is back at 400 or a champion stands. ClockWhenLeaving then follows the screen
 * out to the main menu. The tests set a result before they start its match.
 */
#include <algorithm>

#include "match/MatchObjects.h"
#include "modes/tournament/TournamentFixture.h"
#include "platform/null/RecordingDevice.h"

namespace bex::test {
namespace {

// Leaves bit 15 and the bits above 17 out of the comparison.
constexpr uint32_t kRuleWordMask = 0x37FFF;

// Results by load slot: the first side (position 0) wins, the second side of a one-on-one wins,
// nobody wins.
ScriptedMatchResult FirstWins() {
    ScriptedMatchResult r;
    r.result = {1, 0, 2, 0, 0, 0};
    r.winnerSlot = 0;
    return r;
}
ScriptedMatchResult SecondSideWins() {
    ScriptedMatchResult r;
    // A 1 marks the winner's load slot and a 2 the loser's. In a one-on-one the second side loads
    // into slot 2, which the screen reads back as winner 1.
    r.result = {2, 0, 1, 0, 0, 0};
    r.winnerSlot = 2;
    return r;
}
ScriptedMatchResult Draw() {
    ScriptedMatchResult r;
    // Four equal results and no winnerSlot set, so no side is named as the winner.
    r.result = {4, 4, 4, 4, 0, 0};
    r.decision = ResultKind::kTimeUp;
    return r;
}

class TournamentHandOffTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        // Four ticks a frame shorten the runs. The last clock before crossing 750 then lies from
        // 746 up to 750, which the checks on leaving rely on.
        W().frameDelta = 4.0f;
    }
    // From the side selection's hold: start, and run until the match has loaded.
    ::testing::AssertionResult StartMatch() {
        // Taken before the press, so the wait ends at one further load, however many came before.
        const int loads = T().nLoadCalls;
        W().Press(MenuButton::kStart);
        if (!W().RunUntil([&] { return T().nLoadCalls > loads; }, 100))
            return ::testing::AssertionFailure() << "no load; clock " << Clock();
        return ::testing::AssertionSuccess();
    }
    // After a match: runs until the screen waits at the side selection again, or the champion
    // stands in the last node.
    ::testing::AssertionResult ToNextMatchOrChampion() {
        // Comparing with exactly 400 works because the clock holds there. The champion's window is
        // 30 ticks wide, so frames of four ticks cannot step over it.
        if (!W().RunUntil(
                [&] { return Clock() == 400.0f || (Clock() > 650.0f && Clock() < 680.0f); }, 1500))
            return ::testing::AssertionFailure() << "stuck at clock " << Clock();
        return ::testing::AssertionSuccess();
    }
    // Runs until the menu leaves the tournament (which re-enters every mode screen); the clock
    // of the last frame the screen ran, or -1.
    float ClockWhenLeaving() {
        for (int frame = 0; frame < 400; ++frame) {
            // Read before the frame, because the frame that leaves has already re-entered the
            // screen and its clock no longer tells where it was.
            const float before = Clock();
            W().Frame();
            if (W().Menu().GetScreen() != GameMenu::kTournament) return before;
        }
        return -1.0f;
    }
};

TEST_F(TournamentHandOffTest, EachResultReplaysOrAdvancesTheBracket) {
    FakeMatchDriver match(W().Game(), FirstWins());
    ASSERT_TRUE(ToSideSelection(0));
    // Cleared so that the 0x40 checked after the won final must come from this run.
    W().Game().settings.Image().rankWord = 0;
    const struct {
        const char* what;
        int8_t match;
        ScriptedMatchResult result;
        int8_t winner;
        int8_t nextMatch;
    } cases[] = {
        {"a draw replays", 2, Draw(), TournamentScreen::kNobody, 2},
        {"a win moves on", 2, SecondSideWins(), 1, 3},
        {"a drawn final replays", 6, Draw(), TournamentScreen::kNobody, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        T().cMatch = c.match;
        // Nodes 12 and 13 feed match 6, so filling them by hand gives the final its two sides
        // without playing the matches before it.
        T().abNode[12] = 0;
        T().abNode[13] = 1;
        // Set to a value other than 0, so that the check after the match shows the reset.
        T().bJoinedCount = 2;
        match.scripted = c.result;
        // Read before the match, since a win empties the winner's node. Match m takes its sides
        // from nodes 2m and 2m + 1: for match 2 these are 4 and 5.
        const uint8_t loser = T().abNode[static_cast<size_t>(2 * c.match)];
        const uint8_t winner = T().abNode[static_cast<size_t>(2 * c.match + 1)];
        ASSERT_TRUE(StartMatch());
        EXPECT_EQ(Clock(), 461.0f);
        EXPECT_EQ(Previous(), 460.0f);
        EXPECT_EQ(W().Game().root.state, RootState::kInitHall);
        EXPECT_EQ(W().Menu().entrants.finalMatch, c.match == 6 ? 1 : 0);
        EXPECT_EQ(W().Game().rules.tournamentMatch, 1);

        // The first frame back rebuilds the menu once and reads the result.
        movies.clear();
        ASSERT_TRUE(W().RunUntil([&] { return T().nRebuilds > 0; }, 400));
        const int rebuilds = T().nRebuilds;
        EXPECT_NE(W().Menu().Screen(GameMenu::kMainMenu), nullptr);
        EXPECT_EQ(T().cWinner, c.winner);
        EXPECT_EQ(T().bJoinedCount, 0);
        EXPECT_TRUE(std::any_of(movies.begin(), movies.end(), [](const MenuMovieList::Call& m) {
            return m.kind == MenuMovieList::Call::Kind::kPlayEntry && m.entry == 7;
        }));
        W().TakeSoundRequests();
        // Runs on past the result, so that the comparison below would catch a second rebuild on
        // the way back.
        ASSERT_TRUE(ToNextMatchOrChampion());
        EXPECT_EQ(T().nRebuilds, rebuilds) << "once a match";
        const auto music = Music();
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back().name, MusicName(6)) << "crossing 510";
        EXPECT_EQ(T().cMatch, c.nextMatch);
        EXPECT_EQ(W().Menu().entrants.finalMatch, 0);
        if (c.winner != TournamentScreen::kNobody) {
            // The winner moves to node 8 + m, so the winner of match 2 goes from node 5 to node
            // 10.
            EXPECT_EQ(T().abNode[static_cast<size_t>(8 + c.match)], winner);
            EXPECT_EQ(T().abNode[static_cast<size_t>(2 * c.match + 1)], TournamentScreen::kEmpty);
            EXPECT_EQ(T().abNode[static_cast<size_t>(2 * c.match)], loser) << "the loser stays";
        }
        // The next round waits for this count to rise above 0, so it has to start from 0 again.
        T().nRebuilds = 0;
    }

    // A won final: the progress bit and no new items; the changed settings are saved at 715
    // before the main menu from its start at 750.
    match.scripted = FirstWins();
    // The drawn final left match 6 in place, so this start plays it again, now with a winner from
    // node 12.
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(ToNextMatchOrChampion());
    EXPECT_EQ(T().abNode[14], 0);
    EXPECT_EQ(T().bNewItemCount, 0);
    EXPECT_EQ(W().Game().settings.Image().rankWord & 0x40, 0x40);
    EXPECT_TRUE(W().Game().settings.Changed());
    W().TakeSoundRequests();
    const float left = ClockWhenLeaving();
    // 746 is 750 less one frame of four ticks.
    EXPECT_GE(left, 746.0f) << "crossing 750, past the auto-save";
    EXPECT_LT(left, 750.0f);
    ASSERT_NE(W().Menu().MainMenu(), nullptr);
    EXPECT_EQ(W().Menu().MainMenu()->clock, 30.0f) << "the main menu from its start";
    const auto music = Music();
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().name, MusicName(0));
}

TEST_F(TournamentHandOffTest, AFinalThatUnlockedSomethingPassesItsNewItemsAndSave) {
    FakeMatchDriver match(W().Game(), FirstWins());
    ASSERT_TRUE(ToSideSelection(2));
    // Three sides a match: match 3 takes nodes 9 to 11 and its winner goes to node 12, the
    // champion's place. Setting them by hand skips the three matches before it.
    T().cMatch = 3;
    T().abNode[9] = 0;
    T().abNode[10] = 1;
    T().abNode[11] = 2;
    ASSERT_TRUE(StartMatch());
    // Something the match unlocked, seen when the result is counted.
    ASSERT_TRUE(W().RunUntil([&] { return T().nRebuilds > 0; }, 400));
    std::array<uint8_t, 64> bits{};
    W().Game().settings.GetUnlockBits(bits);
    // The snapshot is a copy of the current bits with a single one cleared, while the settings get
    // that bit set. Just this one differs, so just one item counts as new.
    T().abUnlockSnapshot = bits;
    T().abUnlockSnapshot[2] = static_cast<uint8_t>(bits[2] & ~0x10);
    bits[2] = static_cast<uint8_t>(bits[2] | 0x10);
    W().Game().settings.SetUnlockBits(bits);
    ASSERT_TRUE(ToNextMatchOrChampion());
    EXPECT_EQ(T().abNode[12], 0);
    ASSERT_EQ(T().bNewItemCount, 1);
    // Byte 2, mask 0x10: 2 * 8 + 4 = 20.
    EXPECT_EQ(T().abNewItem[0], 20);
    driver.visited.clear();
    driver.PressAt(710.0f, MenuButton::kConfirm);
    // The size limit ends the loop if the screen never leaves.
    while (W().Menu().GetScreen() == GameMenu::kTournament && driver.visited.size() < 200)
        driver.Step();
    // The last entry belongs to the step in which the menu left, so it is dropped and back() is
    // the last clock inside the tournament.
    driver.visited.pop_back();
    EXPECT_NE(std::find(driver.visited.begin(), driver.visited.end(), 710.0f), driver.visited.end())
        << "the new items' hold passed";
    EXPECT_GE(driver.visited.back() + W().frameDelta, 750.0f) << "left crossing 750";
    EXPECT_LT(driver.visited.back(), 750.0f);
    EXPECT_EQ(W().Menu().MainMenu()->clock, 30.0f);
}

TEST_F(TournamentHandOffTest, EachKindComposesItsRuleWord) {
    FakeMatchDriver match(W().Game(), FirstWins());
    // In the order of the kinds. Kind 1 adds 0x10000 to the word of kind 0; kinds 2 and 3 share
    // one word, which lacks the 0x2000 of kind 0.
    const uint32_t words[] = {0x3A41, 0x13A41, 0x1A41, 0x1A41};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        // The round before ended at the next side selection; ToSideSelection has to begin at the
        // kind menu again.
        if (kind > 0) T().Reenter();
        ASSERT_TRUE(ToSideSelection(kind));
        ASSERT_TRUE(StartMatch());
        EXPECT_EQ(W().Game().rules.ruleWord & kRuleWordMask, words[kind]);
        EXPECT_EQ(W().Game().rules.tournamentMatch, 1);
        ASSERT_TRUE(ToNextMatchOrChampion());
    }
}

// The placeholders of the board and the side selection play every match with the computer; the
// fake match decides.
TEST_F(TournamentHandOffTest, ABracketRunsThroughTheLoaderToItsChampion) {
    const struct {
        int kind;
        int drawAt;  // the load that ends in a draw, -1 for none
        int loads;
        size_t championNode;
    } cases[] = {{0, 2, 8, 14}, {3, -1, 5, 20}};
    // Kind 0 needs seven matches to fill node 14, and the draw at the third load adds a replay: 8
    // loads. Kind 3 has four sides a match: four matches fill nodes 16 to 19 and the fifth fills
    // node 20.
    FakeMatchDriver match(W().Game(), FirstWins());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.kind != 0) {
            // The first bracket ends at its champion, so the screen first runs out to the main
            // menu and is then entered anew.
            ASSERT_GT(ClockWhenLeaving(), 0.0f);
            EnterTournament();
        }
        ASSERT_TRUE(ToSideSelection(c.kind));
        std::vector<int> finals;
        // Goes on while the screen waits for another match; a champion stands at a clock past 650,
        // which ends the loop. The limit of 12 stops a bracket that never finishes.
        for (int load = 0; Clock() == 400.0f && load < 12; ++load) {
            match.scripted = load == c.drawAt ? Draw() : FirstWins();
            ASSERT_TRUE(StartMatch());
            finals.push_back(W().Menu().entrants.finalMatch);
            ASSERT_TRUE(ToNextMatchOrChampion());
        }
        EXPECT_EQ(T().nLoadCalls, c.loads);
        std::vector<int> expected(static_cast<size_t>(c.loads), 0);
        expected.back() = 1;
        EXPECT_EQ(finals, expected) << "only the final is flagged";
        EXPECT_EQ(T().abNode[c.championNode], 0) << "the first unit won every match";
        // Lets the next case compare its loads with a count that starts at zero.
        T().nLoadCalls = 0;
    }
}

// What a visit and its matches take, they give back.
TEST_F(TournamentHandOffTest, TwoVisitsLeaveTheHeapAndTexturesAsTheFirst) {
    FakeMatchDriver match(W().Game(), FirstWins());
    uint32_t heap = 0;
    int textures = 0;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 0) EnterTournament();
        ASSERT_TRUE(ToSideSelection(2));
        for (int load = 0; Clock() == 400.0f && load < 12; ++load) {
            ASSERT_TRUE(StartMatch());
            ASSERT_TRUE(ToNextMatchOrChampion());
        }
        ASSERT_GT(ClockWhenLeaving(), 0.0f);
        // Three matches of the first round and the final.
        EXPECT_EQ(match.matches, 4 * (visit + 1)) << "a triple-threat bracket a visit";
        // Gives the main menu time to settle before memory and textures are measured.
        W().RunFrames(200);
        // The state after the first visit is the measure, so what is loaded once and kept does not
        // count as a difference.
        if (visit == 0) {
            heap = W().Game().app.pool.UsedBytes();
            textures = W().Device().LiveTextures();
            continue;
        }
        EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
        EXPECT_EQ(W().Device().LiveTextures(), textures);
    }
}

}  // namespace
}  // namespace bex::test
