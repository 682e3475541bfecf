/*
 * Tests how the tournament's state moves from match to match, without drawing anything. A played
 * match goes through three steps: the result bytes become a winning position, the winner's node
 * moves up, and the match number goes on or the tournament ends. The tests run these steps singly
 * and in a loop on plain screen objects, which read the rules, settings and pads of the booted
 * game. The rest covers the state around the bracket: unlocked items, missing seconds, removed
 * pads and clearing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/MatchObjects.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

constexpr uint8_t kNoEntrant = TournamentScreen::kEmpty;

class BracketTest : public ::testing::Test {
protected:
    // Node i of the first round holds unit or entrant i.
    static void SeedFirstRound(TournamentScreen& t, int firstRoundNodes) {
        // Empties the later rounds as well, so whatever turns up there was moved by the test.
        t.abNode.fill(kNoEntrant);
        for (int i = 0; i < firstRoundNodes; ++i)
            t.abNode[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    }

    void SetResult(std::array<uint8_t, 6> bytes) { booted.Game().rules.result = bytes; }
    // Returns a reference into the settings image, so tests can both preset the word and read back
    // what NextMatch did to it.
    uint16_t& Progress() { return booted.Game().settings.Image().rankWord; }

    // Each test gets its own booted game, so progress bits and pad flags set in one do not reach
    // the next.
    test::BootedGame booted;
};

// Every match won by its last position: the bracket ends after the kind's match count with the
// last entrant of the first round in the champion node, and only the last match is the final.
TEST_F(BracketTest, EachKindPlaysItsMatchesUpToTheChampionNode) {
    const struct {
        uint8_t kind;
        int firstRound, matches, finalMatch, championNode, champion;
    } kinds[] = {
        {0, 8, 7, 6, 14, 7},
        {1, 8, 7, 6, 14, 7},
        {2, 9, 4, 3, 12, 8},
        {3, 16, 5, 4, 20, 15},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        TournamentScreen t;
        t.bKind = k.kind;
        SeedFirstRound(t, k.firstRound);
        // The last position counts from 0: 2 in a match of three, 3 in a match of four, and
        // otherwise 1 for the second side.
        const int8_t last = static_cast<int8_t>(k.kind == 2 ? 2 : k.kind == 3 ? 3 : 1);
        int played = 0;
        bool champion = false;
        // The limit of 10 ends the loop with a failure, not a hang, if no champion ever comes out.
        while (!champion && played < 10) {
            EXPECT_EQ(t.IsFinalMatch(), t.cMatch == k.finalMatch) << int(t.cMatch);
            t.cWinner = last;
            // The winner has to move before NextMatch, because the nodes are worked out from the
            // current match number. In kind 2, entrant 8 goes from node 8 to node 11 in match 2
            // and from there to node 12 in match 3.
            t.AdvanceWinner();
            champion = t.NextMatch();
            ++played;
        }
        EXPECT_TRUE(champion);
        EXPECT_EQ(played, k.matches);
        EXPECT_EQ(t.cMatch, k.finalMatch) << "the won final stays the current match";
        EXPECT_EQ(t.abNode[static_cast<size_t>(k.championNode)], k.champion);
        for (int i = k.championNode + 1; i < TournamentScreen::kNodes; ++i)
            EXPECT_EQ(t.abNode[static_cast<size_t>(i)], kNoEntrant) << "node " << i;
    }
    TournamentScreen t;
    t.bKind = 7;
    EXPECT_FALSE(t.IsFinalMatch());
}

// A byte of 1 marks a winner. Kind 0 reads two bytes per side and kind 1 three, so byte 3 belongs
// to side 1 in the first and byte 5 in the second. Kinds 2 and 3 read one byte per position, 3 and
// 4 of them. When no byte in that range is 1, the winner is 4.
TEST_F(BracketTest, ResultBytesGiveTheWinningPositionOrNobody) {
    const struct {
        uint8_t kind;
        std::array<uint8_t, 6> result;
        int8_t winner;
    } cases[] = {
        {0, {0, 1, 0, 0, 0, 0}, 0},  // the second wins for its side
        {0, {0, 0, 0, 1, 0, 0}, 1}, {0, {0, 0, 0, 0, 0, 0}, 4},
        {0, {0, 0, 0, 0, 1, 0}, 4},  // no position of the kind
        {1, {0, 0, 0, 0, 0, 1}, 1}, {1, {0, 0, 1, 0, 0, 0}, 0},
        {2, {0, 0, 1, 0, 0, 0}, 2}, {2, {0, 0, 0, 1, 0, 0}, 4},
        {3, {0, 0, 1, 0, 0, 0}, 2}, {3, {0, 1, 0, 1, 0, 0}, 1},  // the first winner found
        {3, {4, 4, 4, 4, 4, 4}, 4},                              // a draw
        {9, {1, 0, 0, 0, 0, 0}, 4},
    };
    for (const auto& c : cases) {
        TournamentScreen t;
        t.bKind = c.kind;
        // Preset to a valid position, so an expected 4 must have been written by the call.
        t.cWinner = 0;
        SetResult(c.result);
        t.ReadMatchResult();
        EXPECT_EQ(t.cWinner, c.winner) << int(c.kind) << " " << ::testing::PrintToString(c.result);
    }
}

TEST_F(BracketTest, TheWinnerMovesUpAndItsOldNodeEmpties) {
    TournamentScreen t;
    // The values differ from their node numbers and from each other, so a wrong source or target
    // shows. With n positions a match, the winner leaves node match * n + winner: kind 2, match 1,
    // winner 2 is node 5, and it goes to 9 + 1 = 10, replacing what was there.
    const std::array<uint8_t, 21> seeded = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39,        40,
                                            41, 42, 43, 44, 45, 46, 47, 48, 49, kNoEntrant};
    const struct {
        uint8_t kind;
        int8_t match, winner;
        int from, to;  // -1: nothing moves
    } cases[] = {
        {0, 0, 1, 1, 8},    {1, 5, 0, 10, 13}, {2, 1, 2, 5, 10},
        {3, 4, 2, 18, 20},  {0, 0, 4, -1, -1},  // nobody won
        {2, 0, 3, -1, -1},                      // no fourth position in a triple threat
        {0, 7, 0, -1, -1},                      // past the final
        {3, -1, 0, -1, -1}, {4, 0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.kind) << " m " << int(c.match));
        t.bKind = c.kind;
        t.cMatch = c.match;
        t.cWinner = c.winner;
        // Seeded again for each case, since the call before may have moved a node.
        t.abNode = seeded;
        t.AdvanceWinner();
        std::array<uint8_t, 21> expected = seeded;
        if (c.from >= 0) {
            expected[static_cast<size_t>(c.to)] = seeded[static_cast<size_t>(c.from)];
            expected[static_cast<size_t>(c.from)] = kNoEntrant;
        }
        EXPECT_EQ(t.abNode, expected);
    }
}

TEST_F(BracketTest, OnlyAWonFinalEndsTheTournamentAndItsBitIsSetOnce) {
    SettingsRecord& settings = booted.Game().settings;
    const uint16_t bits[] = {0x40, 0x80, 0x100, 0x200};
    const int8_t finals[] = {6, 6, 3, 4};
    Progress() = 0x0003;
    for (uint8_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(int(kind));
        TournamentScreen t;
        t.bKind = kind;

        // A draw in the first round and in the final replays the match.
        t.cMatch = 0;
        t.cWinner = 4;
        EXPECT_FALSE(t.NextMatch());
        EXPECT_EQ(t.cMatch, 0);
        t.cWinner = 0;
        EXPECT_FALSE(t.NextMatch());
        EXPECT_EQ(t.cMatch, 1);
        t.cMatch = finals[kind];
        t.cWinner = 4;
        settings.ClearChanged();
        EXPECT_FALSE(t.NextMatch());
        EXPECT_EQ(t.cMatch, finals[kind]);
        EXPECT_FALSE(Progress() & bits[kind]);

        // The first won final sets the bit and marks the save; the second changes neither.
        const uint16_t before = Progress();
        // The match number stays on the final after a win, so the second pass wins the same final
        // again. Its bit is already set by then, so the settings are not marked as changed.
        for (int win = 0; win < 2; ++win) {
            settings.ClearChanged();
            t.cWinner = 1;
            EXPECT_TRUE(t.NextMatch());
            EXPECT_EQ(Progress(), before | bits[kind]) << "win " << win;
            EXPECT_EQ(settings.Changed(), win == 0) << "win " << win;
        }
    }
    EXPECT_EQ(Progress(), 0x03C3) << "the other bits of the word stay";
}

TEST_F(BracketTest, NewItemsAreTheUnlockBitsSetSinceTheSnapshot) {
    SettingsRecord& settings = booted.Game().settings;
    std::array<uint8_t, TournamentScreen::kUnlockBytes> bits{};
    bits[0] = 0x05;   // bits 0 and 2, already set at the snapshot
    bits[22] = 0x01;  // bit 176, the last item
    TournamentScreen t;
    // The snapshot is taken before the changes below. Item n is bit n % 8 of byte n / 8, counted
    // from the lowest bit, so 0x80 in byte 1 is item 15 and 0x01 in byte 22 is item 176.
    t.abUnlockSnapshot = bits;
    bits[0] = 0x07;   // bit 1 new
    bits[1] = 0x80;   // bit 15 new
    bits[22] = 0x03;  // bit 177 is no item
    bits[40] = 0xFF;
    settings.SetUnlockBits(bits);
    t.bNewItemPage = 2;
    t.fPageTurn = 7.0f;
    t.CollectNewUnlocks();
    ASSERT_EQ(t.bNewItemCount, 2);
    EXPECT_EQ(t.abNewItem[0], 1);
    EXPECT_EQ(t.abNewItem[1], 15);
    EXPECT_EQ(t.bNewItemPage, 0);
    EXPECT_EQ(t.fPageTurn, 0.0f);
    EXPECT_EQ(t.fPageTurnPrevious, -0.5f);

    // Against an empty snapshot every set item bit counts as new. The list is built afresh, so the
    // count is 5 and not 2 + 5, and the items come in rising order.
    t.abUnlockSnapshot.fill(0);
    t.CollectNewUnlocks();
    EXPECT_EQ(t.bNewItemCount, 5) << "bits 0, 1, 2, 15 and 176";
    EXPECT_EQ(t.abNewItem[t.bNewItemCount - 1], 176);
}

// Match 2 pairs nodes 4 and 5, which hold units 4 and 5 and so entrant bytes 8 to 11. Each byte
// was given its own index, but the odd ones now read 101, and the two positions this kind doesn't
// use read 100. PositionEntrant returns the index of the byte, not the id in it, or -1 where there
// is none.
TEST_F(BracketTest, KindZeroEntrantsWithoutSecondsLoadTwoWrestlers) {
    TournamentScreen t;
    for (size_t i = 0; i < t.abEntrant.size(); ++i)
        t.abEntrant[i] = static_cast<uint8_t>(i);
    t.PresetNoSeconds();
    SeedFirstRound(t, 8);
    t.cMatch = 2;
    std::array<uint8_t, 6> ids{};
    t.GetMatchEntrants(ids.data());
    EXPECT_EQ(ids, (std::array<uint8_t, 6>{8, 101, 10, 101, 100, 100}));
    EXPECT_EQ(t.PositionEntrant(1), 9) << "the second's byte, though it holds no one";
    EXPECT_EQ(t.PositionEntrant(4), -1);
    EXPECT_EQ(t.PositionEntrant(6), -1);
    t.abNode[5] = kNoEntrant;
    EXPECT_EQ(t.PositionEntrant(2), -1) << "an empty node";
}

TEST_F(BracketTest, NoSecondsArePresetInTheTeamKindsOnly) {
    for (uint8_t kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(int(kind));
        TournamentScreen t;
        t.bKind = kind;
        t.abEntrant.fill(7);
        t.PresetNoSeconds();
        for (int i = 0; i < TournamentScreen::kEntrants; ++i) {
            // Kind 0 uses just 16 bytes, eight units of two, so the odd ones from 17 on stay as
            // they were. Kind 1 fills all 24 with units of three. The filled bytes also get a pop
            // of 1, which starts their pictures growing.
            const bool second = (kind == 0 && i < 16 && i % 2 == 1) || (kind == 1 && i % 3 == 2);
            EXPECT_EQ(t.abEntrant[static_cast<size_t>(i)], second ? 101 : 7) << i;
            EXPECT_EQ(t.afEntrantPop[static_cast<size_t>(i)], second ? 1.0f : 0.0f) << i;
        }
    }
}

TEST_F(BracketTest, ARemovedPadGivesItsPositionsToTheComputer) {
    TournamentScreen t;
    t.abSidePosition = {1, 3, 0, kNoEntrant};
    t.abSideShown = {1, 2, 0, kNoEntrant};
    t.abSideState = {30, 10, 30, 0};
    t.abSideTimer = {0, 4, 0, 0};
    // Controllers are numbered one above the pad's index, so pad 1 is the 2 in this list. Both of
    // its slots must turn to 5, the computer, while the slots of pads 0 and 2 are left alone.
    t.abSlotController = {1, 2, 5, 2, 3, 5};
    booted.Game().pads.Pad(1).pressed[0] = 0x8000 | 0x20;
    t.ReleaseRemovedPads();
    EXPECT_EQ(t.abSidePosition, (std::array<uint8_t, 4>{1, kNoEntrant, 0, kNoEntrant}));
    EXPECT_EQ(t.abSideShown, (std::array<uint8_t, 4>{1, kNoEntrant, 0, kNoEntrant}));
    EXPECT_EQ(t.abSideState, (std::array<uint8_t, 4>{30, 0, 30, 0}));
    EXPECT_EQ(t.abSideTimer, (std::array<uint8_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{1, 5, 5, 5, 3, 5}));
}

TEST_F(BracketTest, ClearingEmptiesTheBracketAndKeepsTheKindAndMatch) {
    TournamentScreen t;
    t.pRingA = std::make_unique<SuperstarCarousel>();
    t.pRingB = std::make_unique<SuperstarCarousel>();
    // One ring is disabled throughout and the other in a single entry, so the check below shows
    // that both are fully enabled again.
    t.pRingA->DisableAll();
    t.pRingB->SetDisabled(3, 1);
    t.bKind = 2;
    t.cWinner = 1;
    t.abEntrant.fill(9);
    t.afEntrantPop.fill(1.0f);
    t.abNode.fill(2);
    t.abSidePosition = {0, 1, 2, 3};
    t.abSlotController = {1, 2, 3, 4, 1, 2};
    t.cCursor = 5;
    t.cCursorPrev = 4;
    t.fCursorMove = 3.0f;
    t.bPickerOpen = 1;
    t.fPickerClock = 12.0f;
    t.fPickerClockPrevious = 11.0f;
    t.fAutoStart = 4.0f;
    t.nScrollRow = 2;
    t.nScrollRowShown = 1;
    t.fPickerStage = 5.0f;
    t.fPickerStagePrevious = 4.0f;
    t.fBoardX = t.fBoardY = t.fBoardZ = t.fBoardAngle = 1.5f;
    t.ClearBracket();
    EXPECT_EQ(t.abEntrant,
              (std::array<uint8_t, 24>{kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant,
                                       kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant,
                                       kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant,
                                       kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant,
                                       kNoEntrant, kNoEntrant, kNoEntrant, kNoEntrant}));
    for (float pop : t.afEntrantPop)
        EXPECT_EQ(pop, 0.0f);
    for (uint8_t node : t.abNode)
        EXPECT_EQ(node, kNoEntrant);
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));
    // The fields are compared as one list, so both sides must keep the same order. The sixth and
    // eleventh, the previous values of the picker's clock and stage, go back to -0.5 and not to 0.
    EXPECT_EQ((std::vector<float>{float(t.cCursor), float(t.cCursorPrev), t.fCursorMove,
                                  float(t.bPickerOpen), t.fPickerClock, t.fPickerClockPrevious,
                                  t.fAutoStart, float(t.nScrollRow), float(t.nScrollRowShown),
                                  t.fPickerStage, t.fPickerStagePrevious, t.fBoardX, t.fBoardY,
                                  t.fBoardZ, t.fBoardAngle}),
              (std::vector<float>{0, 0, 0, 0, 0, -0.5f, 0, 0, 0, 0, -0.5f, 0, 0, 0, 0}));
    for (const auto* ring : {t.pRingA.get(), t.pRingB.get()})
        for (uint8_t disabled : ring->abDisabled)
            EXPECT_EQ(disabled, 0);
    EXPECT_EQ(t.bKind, 2);
    EXPECT_EQ(t.cWinner, 1);
    EXPECT_EQ(t.abSidePosition, (std::array<uint8_t, 4>{0, 1, 2, 3})) << "side rows kept";

    // This screen has no rings yet, so ClearBracket must pass over them and still empty the nodes.
    TournamentScreen bare;
    bare.ClearBracket();  // before the rings are built
    EXPECT_EQ(bare.abNode[0], kNoEntrant);
}

}  // namespace
}  // namespace bex
