/*
 * Checks how the tournament and title match screens choose their wrestlers and start a match. The
 * tournament turns bracket nodes into entrant ids, and the title match pairs the player with the
 * opponent picked by the number of wins. Both end in load requests that the exhibition fixture's
 * log records, and in the same hall state. The title match also derives the CPU's difficulty
 * offset from belt, wins and the difficulty option.
 */
#include "match/MatchObjects.h"
#include "modes/loader/LoaderFixture.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using ModeLoadersTest = LoaderFixture;

TEST(TournamentEntrantsTest, EachKindTakesItsBracketPlaces) {
    // The screen is built on its own, without a front end, since picking entrants needs only its
    // bracket fields.
    TournamentScreen t;
    // Each entrant's id is its own index, so the expected ids show directly which places were
    // read.
    for (size_t i = 0; i < t.abEntrant.size(); ++i)
        t.abEntrant[i] = static_cast<uint8_t>(i);
    // Kinds 0 and 1 read two nodes from 2 * cMatch, each naming a unit of two or three entrants:
    // node 2 holds 2, which is entrants 4 and 5 for kind 0 and 6 to 8 for kind 1. Kinds 2 and 3
    // read three or four nodes that name entrants directly.
    t.abNode = {3, 1, 2, 4, 5, 0, 6, 7, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5};
    t.cMatch = 1;
    const struct {
        uint8_t kind;
        std::array<uint8_t, 6> ids;
    } cases[] = {
        {0, {4, 5, 8, 9, 100, 100}},    // units node[2] = 2, node[3] = 4
        {1, {6, 7, 8, 12, 13, 14}},     // units 2 and 4, three places each
        {2, {4, 5, 0, 100, 100, 100}},  // node[3..5]
        {3, {5, 0, 6, 7, 100, 100}},    // node[4..7]
        {9, {100, 100, 100, 100, 100, 100}},
    };
    for (const auto& c : cases) {
        t.bKind = c.kind;
        std::array<uint8_t, 6> ids{};
        t.GetMatchEntrants(ids.data());
        EXPECT_EQ(ids, c.ids) << int(c.kind);
    }
    t.bKind = 0;
    // Match 11 would begin at node 22, but the bracket has 21 nodes, so the places are filled with
    // 100.
    t.cMatch = 11;
    std::array<uint8_t, 6> ids{};
    t.GetMatchEntrants(ids.data());
    EXPECT_EQ(ids, (std::array<uint8_t, 6>{100, 100, 100, 100, 100, 100})) << "past the bracket";
}

TEST_F(ModeLoadersTest, ATournamentMatchLoadsItsBracketPlaces) {
    auto* t = dynamic_cast<TournamentScreen*>(W().Menu().Screen(GameMenu::kTournament));
    ASSERT_NE(t, nullptr);
    t->matchLoader.trace = &trace;
    t->abEntrant.fill(TournamentScreen::kNoSecond);
    t->abEntrant[0] = 3;
    t->abEntrant[2] = 7;
    t->abNode[0] = 0;
    t->abNode[1] = 1;
    t->cMatch = 0;
    t->bKind = 0;
    // Controllers are given here as the request carries them, so 5 stays 5 and 2 stays 2. The
    // exhibition's owners are one lower.
    t->abSlotController = {5, 5, 5, 5, 5, 5};
    t->pRulePanel->SetValues({0, 3, 2, 1, 1, 1, 1, 0});
    t->LoadMatch();
    EXPECT_EQ(LoadedSlots(), (std::vector<int>{0, 2})) << "units without seconds";
    EXPECT_EQ(Request(0)->fields.controller, 5) << "an all-CPU match loads";
    EXPECT_EQ(Game().rules.tournamentMatch, 1);
    EXPECT_EQ(Game().rules.ruleWord & 0x30000u, 0u);
    EXPECT_EQ(Game().root.state, RootState::kInitHall);

    // Tag: the CPU first man and the pad second of the first unit swap.
    t->bKind = 1;
    // Units now have three places: 10 to 12 form the first and 13 to 15 the second, so all six
    // slots load.
    for (uint8_t i = 0; i < 6; ++i)
        t->abEntrant[i] = static_cast<uint8_t>(10 + i);
    t->abSlotController = {5, 2, 5, 5, 5, 5};
    // Done by hand because LoadAgain would load through the exhibition screen instead of this one.
    Game().wrestlers.UnloadAll();
    Requests().clear();
    t->LoadMatch();
    ASSERT_EQ(LoadedSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Request(0)->fields.controller, 2);
    EXPECT_EQ(Request(1)->fields.controller, 5);
    EXPECT_EQ(Game().rules.ruleWord & 0x30000u, 0x10000u);
    // The fixture's teardown clears only the exhibition screen's trace pointer, so this one is
    // reset here.
    t->matchLoader.trace = nullptr;
}

TEST_F(ModeLoadersTest, ATitleMatchLoadsThePlayerAgainstTheNextOpponent) {
    auto* s = dynamic_cast<TitleMatchScreen*>(W().Menu().Screen(GameMenu::kTitleMatch));
    ASSERT_NE(s, nullptr);
    s->playerSuperstar = 3;
    s->playerPad = 1;
    // The wins serve as the index of the next opponent: with 2 wins it is the third entry, 9.
    s->opponents = {7, 8, 9, 10, 11, 12, 13, 14};
    s->wins = 2;
    s->belt = 5;
    s->LoadMatch();
    // The opponent takes slot 1, not slot 2 as in an exhibition one on one, though the starting
    // places are the same.
    ASSERT_EQ(LoadedSlots(), (std::vector<int>{0, 1}));
    const WrestlerLoadRequest& player = Request(0)->fields;
    const WrestlerLoadRequest& opponent = Request(1)->fields;
    EXPECT_EQ(player.controller, 2);
    EXPECT_EQ((std::array<float, 3>{player.start.x, player.start.y, player.start.z}),
              (std::array<float, 3>{-30, 12, -30}));
    EXPECT_EQ(player.partner, 1);
    EXPECT_EQ(opponent.controller, 5);
    EXPECT_EQ((std::array<float, 3>{opponent.start.x, opponent.start.y, opponent.start.z}),
              (std::array<float, 3>{30, 12, 30}));
    EXPECT_EQ(opponent.partner, 0);
    EXPECT_EQ(RosterIds(), (std::array<uint8_t, 6>{3, 9, 255, 255, 255, 255}));
    EXPECT_EQ(Game().rules.matchType, 0);
    EXPECT_EQ(Game().rules.tournamentMatch, 0);
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
}

TEST_F(ModeLoadersTest, TheLadderSetsTheCpuOffset) {
    auto* s = dynamic_cast<TitleMatchScreen*>(W().Menu().Screen(GameMenu::kTitleMatch));
    ASSERT_NE(s, nullptr);
    // The difficulty option moves a belt's offset in steps of 25. Belt 3 after its last entry
    // shows it: 0, 25 and 50 for options 0, 1 and 2.
    const struct {
        uint8_t belt, difficulty, wins;
        int8_t offset;
    } cases[] = {{5, 0, 0, -25}, {5, 0, 1, -15}, {5, 0, 2, -5}, {0, 2, 11, 50}, {3, 0, 6, 0},
                 {3, 1, 7, 25},  {3, 2, 7, 50},  {4, 1, 3, 8},  {1, 1, 0, -10}, {2, 2, 6, 48}};
    for (const auto& c : cases) {
        std::array<uint8_t, kOptionCount> options{};
        Game().settings.GetOptions(options);
        options[0] = c.difficulty;
        Game().settings.SetOptions(options);
        s->belt = c.belt;
        s->wins = c.wins;
        s->SetLadderDifficulty();
        EXPECT_EQ(Game().scripts.difficulty, c.offset)
            << int(c.belt) << " " << int(c.difficulty) << " " << int(c.wins);
    }
    std::array<uint8_t, kOptionCount> options{};
    Game().settings.GetOptions(options);
    options[0] = 3;
    Game().settings.SetOptions(options);
    Game().scripts.difficulty = 17;
    s->SetLadderDifficulty();
    EXPECT_EQ(Game().scripts.difficulty, 17) << "a difficulty outside 0..2 leaves it";
}

// Belt 3 has six offsets; its seventh and eighth matches take the last, told once per game.
TEST_F(ModeLoadersTest, AShortOffsetRowIsToldOncePerGame) {
    auto* first = dynamic_cast<TitleMatchScreen*>(W().Menu().Screen(GameMenu::kTitleMatch));
    ASSERT_NE(first, nullptr);
    // A second screen has to report the short row again, so the memory of having told it belongs
    // to the screen and not to the whole program.
    TitleMatchScreen second;  // the next game's screen
    for (TitleMatchScreen* s : {first, &second}) {
        // A fresh capture for each screen keeps the first one's message out of the second count.
        DebugCapture debug;
        s->belt = 3;
        // The repeated 6 and the 7 between them must add no further line; wins count from 0, so 6
        // is the seventh match.
        for (int8_t wins : {6, 7, 6}) {
            s->wins = wins;
            s->SetLadderDifficulty();
        }
        EXPECT_EQ(debug.lines.size(), 1u);
        EXPECT_TRUE(debug.Mentions("belt 3 has no offset for match 6"));
    }
}

}  // namespace
}  // namespace bex::test
