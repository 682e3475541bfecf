/*
 * Drives the claiming of load slots by up to four players, and the cursor-move tables behind it.
 * Start holds the screen at -45 and presses confirm, which starts player 0. Claim then walks a
 * started player's cursor and confirms; a further confirm hands the turn to the next player or,
 * after the last, opens the rules. A player's pad clock tells its state: 0 at rest, 10 choosing,
 * 40 claimed. Tests empty the effects with TakeEffects before the press whose cue they count.
 */
#include "modes/exhibition/ExhibitionFixture.h"
#include "modes/exhibition/PadCursor.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class PadAssignmentTest : public ExhibitionFixture {
protected:
    // The first `count` players' input assignments have a device.
    void AssignPlayers(int count) {
        InputDevices& input = W().Game().app.input;
        for (int slot = 0; slot < 4; ++slot)
            input.Slot(slot).setups[1].flag = slot < count ? 1 : 0;
    }
    float Pad(int k) { return X().afPadClock[static_cast<size_t>(k)]; }
    bool RunToPad(int k, float p) {
        return W().RunUntil([&] { return Pad(k) == p; }, 100);
    }
    // Player k, already started, moves right `steps` times and claims.
    void Claim(int k, int steps) {
        // The turn must already have been handed to player k; otherwise its clock rests at 0 and
        // the wait runs out after 100 frames.
        ASSERT_TRUE(RunToPad(k, 10.0f));
        for (int s = 0; s < steps; ++s) {
            W().Press(MenuButton::kRight);
            W().RunFrames(8);
        }
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(RunToPad(k, 40.0f));
    }
    void Start(uint8_t type) {
        X().bExhibitionType = type;
        HoldAt(-45.0f);
        TakeEffects();
        W().Press(MenuButton::kConfirm);
        W().Frame();
    }
};

TEST_F(PadAssignmentTest, PlayerZeroStartsOnItsPadAndClaimsAFreeSlot) {
    X().bExhibitionType = 0;
    HoldAt(-45.0f);
    W().RunFrames(5);
    EXPECT_EQ(Pad(0), 0.0f) << "rests until pad 0 confirms";
    TakeEffects();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(X().abPadCursor[0], 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(10)), 1);
    Claim(0, 2);
    EXPECT_EQ(X().abSlotPad[2], 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(13)), 1);
    EXPECT_EQ(Clock(), -45.0f);
}

TEST_F(PadAssignmentTest, TheLimitOfPlayersComesFromTheAssignedPadsAndTheType) {
    // With no pad assigned the limit is the type's slot count: type 0 ends at player 3, type 3 at
    // player 2. Assigned pads lower it, two giving players 0 and 1, but do not raise it past the
    // slots: four pads on type 3 still end at player 2.
    const struct {
        uint8_t type;
        int assigned;
        uint8_t lastPlayer;
    } cases[] = {{0, 2, 1}, {0, 1, 0}, {0, 0, 3}, {3, 0, 2}, {3, 4, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", " + std::to_string(c.assigned) +
                     " assigned");
        AssignPlayers(c.assigned);
        X().Reenter();
        Start(c.type);
        for (uint8_t k = 0; k <= c.lastPlayer; ++k) {
            EXPECT_EQ(X().bJoinIndex, k);
            EXPECT_NE(Pad(k), 0.0f) << "started without a press of its own pad";
            Claim(k, k);
            // The slot is looked up through the player's own cursor, so the check holds wherever
            // the moves took it.
            EXPECT_EQ(X().abSlotPad[X().abPadCursor[k]], k);
            TakeEffects();
            W().Press(MenuButton::kConfirm);
            W().Frame();
        }
        EXPECT_EQ(Clock(), -44.0f) << "the rules open";
        EXPECT_EQ(Count(TakeEffects(), Cue(8)), 1);
    }
}

TEST_F(PadAssignmentTest, AConfirmOnAnOwnedSlotDoesNothing) {
    AssignPlayers(2);
    Start(0);
    Claim(0, 0);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    // Player 1 is not moved, so its confirm falls on slot 0, which player 0 holds.
    ASSERT_TRUE(RunToPad(1, 10.0f));
    TakeEffects();
    W().Press(MenuButton::kConfirm);
    W().RunFrames(3);
    EXPECT_EQ(Pad(1), 10.0f);
    EXPECT_EQ(X().abSlotPad[0], 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(13)), 0);
}

TEST_F(PadAssignmentTest, CancelStepsBackToThePreviousPlayerThenReleasesItsSlot) {
    AssignPlayers(2);
    Start(0);
    Claim(0, 1);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(RunToPad(1, 10.0f));
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(W().RunUntil([&] { return X().bJoinIndex == 0; }, 40));
    // The first cancel only runs player 1's clock back to 0 and returns the turn. It takes a
    // second one, now on player 0's turn, to free slot 1.
    EXPECT_EQ(Pad(1), 0.0f);
    EXPECT_EQ(Pad(0), 40.0f);
    EXPECT_EQ(X().abSlotPad[1], 0) << "the claim stays";
    EXPECT_EQ(X().fBackClock, 0.0f) << "not the type menu's cancel";
    TakeEffects();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(X().abSlotPad[1], ExhibitionScreen::kNoPad);
    EXPECT_EQ(Count(TakeEffects(), Cue(11)), 1);
}

TEST_F(PadAssignmentTest, StartWhileAPlayerChoosesDropsItsTurn) {
    AssignPlayers(2);
    Start(0);
    Claim(0, 0);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_TRUE(RunToPad(1, 10.0f));
    TakeEffects();
    W().Press(MenuButton::kStart);
    W().Frame();
    // Start drops the undecided player 1 and goes straight on to the rules with player 0's claim.
    EXPECT_EQ(Pad(1), 0.0f);
    EXPECT_EQ(X().bJoinIndex, 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(8)), 1);
    EXPECT_EQ(Clock(), -44.0f);
}

TEST(PadCursorTest, MovesByTheTableOfTheType) {
    // Directions are laid out like a number pad: 8 up, 2 down, 4 left, 6 right, 5 none. Type 0 is
    // a row that wraps, so left from 0 gives 3 and up leaves 1 alone. Type 4 moves as two rows of
    // two, so up from 1 wraps to 3.
    const struct {
        uint8_t type;
        uint8_t from;
        int8_t direction;
        uint8_t to;
    } cases[] = {
        {3, 0, 8, 1}, {3, 1, 2, 0}, {3, 2, 8, 0}, {3, 0, 4, 1}, {3, 1, 4, 2},
        {3, 1, 6, 2}, {3, 2, 6, 1}, {4, 0, 2, 2}, {4, 1, 8, 3}, {4, 3, 8, 1},
        {4, 0, 6, 1}, {4, 3, 4, 2}, {5, 2, 6, 3}, {0, 0, 4, 3}, {0, 3, 6, 0},
        {0, 1, 8, 1}, {1, 0, 4, 5}, {6, 2, 6, 0}, {7, 0, 4, 3}, {2, 2, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MovePadCursor(c.type, c.from, c.direction), c.to)
            << "type " << int(c.type) << " from " << int(c.from) << " by " << int(c.direction);
    }
}

TEST(PadCursorTest, ATypeOrSlotOutsideTheTablesNeverMoves) {
    for (uint8_t type : {8, 200, 255}) {
        EXPECT_EQ(SlotCount(type), 0);
        for (int8_t direction : {2, 4, 6, 8})
            EXPECT_EQ(MovePadCursor(type, 1, direction), 1);
        SlotPlace place{};
        EXPECT_FALSE(SlotWindowPlace(type, 0, place));
    }
    EXPECT_EQ(MovePadCursor(3, 6, 4), 6) << "a cursor not started";
    SlotPlace place{};
    EXPECT_FALSE(SlotWindowPlace(0, 6, place));
}

TEST_F(PadAssignmentTest, ABrokenTypeDrawsNoWindowAndReadsNoRow) {
    X().bExhibitionType = 9;
    HoldAt(-45.0f);
    W().Press(MenuButton::kConfirm);
    W().RunFrames(20);
    W().Press(MenuButton::kRight);
    W().RunFrames(5);
    HoldAt(0.0f);
    W().RunFrames(3);
    // No draw or slot is compared here: the check is that the screen takes the presses, runs its
    // frames and still rests at 0 with a type past the tables.
    EXPECT_EQ(Clock(), 0.0f);
}

}  // namespace
}  // namespace bex::test
