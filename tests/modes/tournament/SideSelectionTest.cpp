/*
 * Tests how players choose their positions in a match before it starts. Rules that need no input
 * are checked on a bracket written by Bracket; the others run the screen to its hold at clock 400
 * and press buttons frame by frame. A player's cursor appears, rests in state 10, and ends in
 * state 30 when it takes a position or fades in state 11 on cancel. Taking a position enters the
 * player in abSlotController and raises bJoinedCount, which decides what the next confirm, cancel
 * or start does.
 */
#include <algorithm>

#include "frontend/menu/MenuSounds.h"
#include "modes/shared/PlayerAssignments.h"
#include "modes/tournament/TournamentFixture.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class SideSelectionTest : public TournamentFixture {
protected:
    // The first `count` players' input assignments have a device.
    void AssignPlayers(int count) {
        // Slots from count on are cleared as well, so assignments left from before are not
        // counted.
        InputDevices& input = W().Game().app.input;
        for (int slot = 0; slot < 4; ++slot)
            input.Slot(slot).setups[1].flag = slot < count ? 1 : 0;
        ASSERT_EQ(CountAssignedPlayers(), count);
    }
    std::vector<int> Effects() { return W().TakeEffectRows(); }
    // A first round of the kind: entrant i in node i (units in kinds 0, 1), no seconds.
    void Bracket(uint8_t kind) {
        TournamentScreen& t = T();
        t.bKind = kind;
        t.cMatch = 0;
        t.abEntrant.fill(TournamentScreen::kNoSecond);
        // Leaves the seconds' bytes without a superstar: the odd ones in kind 0, and 2, 5, 8, 11
        // and 14 in kind 1. Kinds 2 and 3 have no seconds, so all sixteen are filled.
        for (uint8_t i = 0; i < 16; ++i)
            if (kind >= 2 || i % (kind == 0 ? 2 : 3) != (kind == 0 ? 1 : 2)) t.abEntrant[i] = i;
        t.abNode.fill(TournamentScreen::kEmpty);
        t.SeedFirstRound();
        t.ResetSideSelection();
    }
    // Player p's cursor standing still in its choosing state.
    ::testing::AssertionResult Choosing(int p) {
        // State 10 alone is not enough, because a cursor on its way to another position is in that
        // state too with its timer running. Tests wait here before the next press.
        if (W().RunUntil(
                [&] {
                    const size_t row = static_cast<size_t>(p);
                    return T().abSideState[row] == 10 && T().abSideTimer[row] == 0;
                },
                30))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "player " << p << " is not choosing";
    }
    // A press in the next frame; the same button twice needs a frame between.
    void Tap(MenuButton button) {
        W().Press(button);
        W().Frame();
    }
};

TEST_F(SideSelectionTest, PositionsCountTheMatchsSecondsAndFreeOnesCanBeTaken) {
    TournamentScreen& t = T();
    Bracket(0);
    EXPECT_EQ(t.CountMatchPositions(), 2);
    // In kind 0 positions 0 and 1 belong to unit A and 2 and 3 to unit B, the odd ones being the
    // seconds, who are missing here.
    for (int q = 0; q < 4; ++q)
        EXPECT_EQ(t.IsPositionFree(q), q == 0 || q == 2) << q;
    t.abEntrant[3] = 20;  // unit B's second
    EXPECT_EQ(t.CountMatchPositions(), 3);
    EXPECT_TRUE(t.IsPositionFree(3));
    t.abSidePosition[1] = 3;
    t.abSideState[1] = 30;
    EXPECT_FALSE(t.IsPositionFree(3)) << "taken by player 2";
    t.abSideState[1] = 10;
    EXPECT_TRUE(t.IsPositionFree(3)) << "a cursor resting there takes nothing";

    Bracket(1);
    // Fills unit A's second: two units of two make 4 positions and this one the fifth. Position 5,
    // unit B's second, stays unavailable.
    t.abEntrant[2] = 30;
    EXPECT_EQ(t.CountMatchPositions(), 5);
    EXPECT_TRUE(t.IsPositionFree(2));
    EXPECT_FALSE(t.IsPositionFree(5));
    for (const auto& [kind, count] : {std::pair{2, 3}, {3, 4}}) {
        Bracket(static_cast<uint8_t>(kind));
        EXPECT_EQ(t.CountMatchPositions(), count) << kind;
        EXPECT_TRUE(t.IsPositionFree(count - 1));
    }
}

// Kinds 0 and 1 walk round in a circle, 6 going up and 4 going down, so that from 0 code 4 leads
// to 3 or to 5. Kinds 2 and 3 choose the target by direction and current position, and a code
// without a target leaves the cursor alone.
TEST_F(SideSelectionTest, TheSideCursorMovesByItsKindsTable) {
    const struct {
        uint8_t kind;
        int8_t code;
        uint8_t from, to;  // 255: no move
    } cases[] = {
        {0, 6, 0, 1}, {0, 6, 3, 0}, {0, 4, 0, 3}, {0, 2, 1, 255}, {1, 4, 0, 5},   {1, 6, 5, 0},
        {2, 4, 0, 1}, {2, 4, 2, 0}, {2, 6, 0, 2}, {2, 6, 1, 0},   {2, 8, 0, 1},   {2, 2, 2, 0},
        {3, 4, 0, 1}, {3, 6, 3, 2}, {3, 8, 1, 3}, {3, 2, 2, 0},   {3, 5, 2, 255},
    };
    TournamentScreen& t = T();
    t.bMenuPad = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.kind) << " code " << int(c.code) << " from " << int(c.from));
        t.bKind = c.kind;
        t.abSidePosition[1] = t.abSideShown[1] = c.from;
        t.abSideTimer[1] = 0;
        // The direction is put on pad 0 although player index 1 moves: with bMenuPad at 0 the
        // cursor follows that pad.
        W().Game().menuInput.menuDirection[0] = c.code;
        W().TakeSoundRequests();
        t.MoveSideCursor(1);
        const bool moves = c.to != 255;
        EXPECT_EQ(t.abSidePosition[1], moves ? c.to : c.from);
        // The shown position stays behind at the old place while the timer, started at 1, runs the
        // move.
        EXPECT_EQ(t.abSideShown[1], c.from);
        EXPECT_EQ(t.abSideTimer[1], moves ? 1 : 0);
        EXPECT_EQ(Effects(), moves ? MenuCueRows({9}) : MenuCueRows({}));
    }
}

TEST_F(SideSelectionTest, TwoPlayersTakeFreePositionsAndCancelStepsBack) {
    AssignPlayers(2);
    ASSERT_TRUE(ToSideSelection(0));
    TournamentScreen& t = T();
    ASSERT_EQ(t.CountMatchPositions(), 2);
    // Throws away the cues requested on the way here, so that the next check sees those of the tap
    // alone.
    W().TakeSoundRequests();

    // The first confirm does not take a position; it brings up the player's cursor at position 0.
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(t.abSidePosition[0], 0);
    EXPECT_EQ(Effects(), MenuCueRows({10}));
    ASSERT_TRUE(Choosing(0));
    // Goes once round all four positions and on to 1, unit A's missing second, where a confirm
    // must be refused.
    for (uint8_t q : {1, 2, 3, 0, 1}) {
        Tap(MenuButton::kRight);
        EXPECT_EQ(t.abSidePosition[0], q);
        ASSERT_TRUE(Choosing(0));
    }
    W().TakeSoundRequests();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(t.abSideState[0], 10) << "unit A has no second";
    EXPECT_EQ(Effects(), MenuCueRows({}));
    Tap(MenuButton::kRight);
    ASSERT_TRUE(Choosing(0));
    W().TakeSoundRequests();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(t.abSideState[0], 30);
    // The controller is the player's index plus one, so the first player is entered as 1 at
    // position 2.
    EXPECT_EQ(t.abSlotController[2], 1);
    EXPECT_EQ(t.bJoinedCount, 1);
    EXPECT_EQ(Effects(), MenuCueRows({10}));

    // Player 2, answering on the first pad's buttons, cannot take what player 1 holds.
    W().Frame();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(t.abSidePosition[1], 0);
    ASSERT_TRUE(Choosing(1));
    // Two steps left from 0 lead over 3 to 2, the position already held.
    Tap(MenuButton::kLeft);
    ASSERT_TRUE(Choosing(1));
    Tap(MenuButton::kLeft);
    ASSERT_TRUE(Choosing(1));
    ASSERT_EQ(t.abSidePosition[1], 2);
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(t.abSideState[1], 10);
    EXPECT_EQ(t.abSlotController[2], 1);

    // Cancel takes player 2's cursor away in ten frames, a second cancel frees player 1.
    W().TakeSoundRequests();
    Tap(MenuButton::kCancel);
    EXPECT_EQ(t.abSideState[1], 11);
    EXPECT_EQ(Effects(), MenuCueRows({11}));
    // Nine frames leave the position as it was and the tenth clears it, so the cursor can still be
    // drawn while it fades.
    W().RunFrames(9);
    EXPECT_EQ(t.abSidePosition[1], 2) << "still fading";
    W().Frame();
    EXPECT_EQ(t.abSidePosition[1], TournamentScreen::kEmpty);
    Tap(MenuButton::kCancel);
    EXPECT_EQ(t.bJoinedCount, 0);
    EXPECT_EQ(t.abSlotController[2], TournamentScreen::kComputer);
    EXPECT_EQ(t.abSideState[0], 0) << "player 1's cursor appears again where it was";
    EXPECT_EQ(t.abSidePosition[0], 2);
    EXPECT_EQ(Effects(), MenuCueRows({11}));
    EXPECT_EQ(Clock(), 400.0f);
}

// One player needs three confirms: the first shows the cursor, the second takes position 0 and the
// third, with everyone placed, starts the match.
TEST_F(SideSelectionTest, OnceEveryPlayerHasAPositionConfirmStartsTheMatch) {
    AssignPlayers(1);
    ASSERT_TRUE(ToSideSelection(0));
    TournamentScreen& t = T();
    Tap(MenuButton::kConfirm);
    ASSERT_TRUE(Choosing(0));
    Tap(MenuButton::kConfirm);
    ASSERT_EQ(t.bJoinedCount, 1);
    W().Frame();
    W().TakeSoundRequests();
    Tap(MenuButton::kConfirm);
    EXPECT_GT(Clock(), 400.0f);
    EXPECT_EQ(Effects(), MenuCueRows({8}));
    // Positions nobody took keep the computer's value, 5.
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{1, 5, 5, 5, 5, 5}));
}

TEST_F(SideSelectionTest, WithoutPlayersConfirmStartsAndCancelAsksToQuit) {
    AssignPlayers(0);
    ASSERT_TRUE(ToSideSelection(3));
    TournamentScreen& t = T();
    Tap(MenuButton::kConfirm);
    EXPECT_GT(Clock(), 400.0f);
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));

    // Back at the hold with nobody joined: cancel opens the quit question and no player index
    // leaves the four entries.
    t.mainClock.Set(400.0f);
    t.bJoinedCount = 0;
    Tap(MenuButton::kCancel);
    // The quit question has its own stretch of the main clock from 3000 on, so a jump there shows
    // that it was opened.
    EXPECT_GE(Clock(), 3000.0f);
    EXPECT_LT(Clock(), 3100.0f);
    EXPECT_EQ(t.bJoinedCount, 0);
    EXPECT_EQ(t.abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));
}

// Start skips the remaining turns, but not while the player whose turn it is has a cursor on
// screen; that one has to be cancelled and faded out first.
TEST_F(SideSelectionTest, StartStartsTheMatchWhateverTheTurn) {
    AssignPlayers(2);
    ASSERT_TRUE(ToSideSelection(2));
    Tap(MenuButton::kConfirm);
    ASSERT_TRUE(Choosing(0));
    Tap(MenuButton::kStart);
    EXPECT_EQ(T().abSideState[0], 10) << "a shown cursor ignores start";
    Tap(MenuButton::kCancel);
    W().RunFrames(10);
    ASSERT_EQ(T().abSidePosition[0], TournamentScreen::kEmpty);
    Tap(MenuButton::kStart);
    EXPECT_GT(Clock(), 400.0f);
    EXPECT_EQ(T().abSlotController, (std::array<uint8_t, 6>{5, 5, 5, 5, 5, 5}));
}

}  // namespace
}  // namespace bex::test
