#include <gtest/gtest.h>

#include <array>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/input/MenuInput.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"
#include "modes/shared/PlayerAssignments.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex::test {
namespace {

// The tournament screen with the background movies off (the wall shows its logo), at the holds
// of its kind menu, its rules window, the editing, the side selection, the result, the new items
// and the quit question.
class GlTournament : public GlFrontEnd {
protected:
    TournamentScreen& Enter() { return EnterScreen<TournamentScreen>(GameMenu::kTournament); }
    void Hold(TournamentScreen& screen, float hold) { HoldClock(screen.fMainClock, hold); }
    void ShowPlate(TournamentScreen& screen, int8_t plate) {
        screen.pKindPlates->current = plate;
        screen.pKindPlates->currentRow = static_cast<int8_t>(plate % PlateCarousel::kRows);
    }
    // A direction held on pad 0 for one menu frame.
    void Direction(uint8_t code) {
        g_.pads.Pad(0).direction = code;
        g_.menu.Frame();
        g_.pads.Pad(0).direction = MenuInput::kNone;
    }
    // The first `count` players' input assignments have a device.
    void AssignPlayers(int count) {
        for (int slot = 0; slot < 4; ++slot)
            g_.app.input.Slot(slot).setups[1].flag = slot < count ? 1 : 0;
        ASSERT_EQ(CountAssignedPlayers(), count);
    }
    // The kind's plate confirmed, the rules confirmed: the empty bracket at the editing's hold.
    void ToEditing(TournamentScreen& screen, int8_t kind) {
        ShowPlate(screen, kind);
        Hold(screen, 90.0f);
        Confirm();
        ASSERT_EQ(screen.bKind, kind);
        ASSERT_TRUE(RunUntil([&] { return screen.fMainClock == 135.0f; }));
        Confirm();
        Hold(screen, 270.0f);
    }
    // On from the editing: start fills the bracket, Yes to the start question, the side
    // selection's hold.
    void ToSideSelection(TournamentScreen& screen, int8_t kind) {
        ToEditing(screen, kind);
        Press(PadBit::kStart);
        ASSERT_TRUE(RunUntil([&] { return screen.fDialogClock == 30.0f; }, 60));
        Direction(MenuInput::kUp);
        ASSERT_TRUE(RunUntil([&] { return screen.fDialogCursorMove == 0.0f; }, 20));
        ASSERT_EQ(screen.bDialogYes, 1);
        Confirm();
        Hold(screen, 400.0f);
    }
    // The cursor on the entrant byte, confirm, and the picker fully open at the ring with the
    // ring on `id`.
    void OpenPickerAt(TournamentScreen& screen, int8_t byte, uint8_t id) {
        screen.cCursor = screen.cCursorPrev = byte;
        Confirm();
        ASSERT_EQ(screen.bPickerOpen, 1);
        SuperstarCarousel& ring = *screen.pRingA;
        for (int i = 0; i < ring.nCount && ring.GetCurrentId() != id; ++i)
            if (ring.abEntry[static_cast<size_t>(i)] == id) ring.SetIndex(i);
        ASSERT_EQ(ring.GetCurrentId(), id);
        ASSERT_TRUE(RunUntil([&] { return screen.fPickerClock == 10.0f; }, 20));
    }
    // Player row's cursor standing still, ready to choose.
    static bool Choosing(const TournamentScreen& screen, size_t row) {
        return screen.abSideState[row] == 10 && screen.abSideTimer[row] == 0;
    }
};

TEST_F(GlTournament, KindMenuOnTheSecondPlate) {
    TournamentScreen& screen = Enter();
    ASSERT_TRUE(screen.pKindPlates);
    ShowPlate(screen, 1);
    Hold(screen, 90.0f);
    ASSERT_EQ(screen.pKindPlates->GetCurrent(), 1);
    ExpectGolden("tournament_kind_menu", ReadBackBuffer(g_));
}

TEST_F(GlTournament, RulesWindowOfTheTripleThreatWithTheCursorOnItsFourthRow) {
    TournamentScreen& screen = Enter();
    ASSERT_TRUE(screen.pKindPlates);
    ShowPlate(screen, 2);
    Hold(screen, 90.0f);
    Confirm();
    ASSERT_EQ(screen.bKind, 2);
    ASSERT_TRUE(RunUntil([&] { return screen.fMainClock == 135.0f; }));
    screen.cRuleRow = 3;
    screen.bRuleGlideFrom = 3;
    screen.fDialogCursorMove = 0.0f;
    Hold(screen, 135.0f);
    ASSERT_EQ(screen.cRuleRow, 3);
    ExpectGolden("tournament_rules_kind_2", ReadBackBuffer(g_));
}

// Kind 0 at the editing's hold: four superstars and one second placed through the picker, then
// the picker open at the ring on unit B's second, the ring on a superstar whose profile shows.
TEST_F(GlTournament, BoardAtTheEditingWithThePickerOpenOnASecondsByte) {
    TournamentScreen& screen = Enter();
    ToEditing(screen, 0);
    const struct {
        int8_t byte;
        uint8_t id;
    } placed[] = {{0, 3}, {1, 8}, {2, 17}, {4, 25}, {6, 42}};
    for (const auto& p : placed) {
        OpenPickerAt(screen, p.byte, p.id);
        Confirm();
        ASSERT_TRUE(RunUntil([&] { return screen.bPickerOpen == 0; }, 40));
        ASSERT_EQ(screen.abEntrant[static_cast<size_t>(p.byte)], p.id) << int{p.byte};
    }
    OpenPickerAt(screen, 3, 12);
    Hold(screen, 270.0f);
    ASSERT_EQ(screen.fPickerClock, 10.0f);
    ASSERT_EQ(screen.pRingA->GetCurrentId(), 12);
    ExpectGolden("tournament_board_picker", ReadBackBuffer(g_));
}

// Kind 3's first face-off at the side selection's hold: player 1 took position 0, player 2 went
// right and took position 1.
TEST_F(GlTournament, VersusOfTheFatalFourWayWithTwoPlayersSidesTaken) {
    AssignPlayers(2);
    TournamentScreen& screen = Enter();
    ToSideSelection(screen, 3);
    for (int player = 0; player < 2; ++player) {
        const size_t row = static_cast<size_t>(player);
        Confirm();
        ASSERT_TRUE(RunUntil([&] { return Choosing(screen, row); }, 30)) << player;
        if (player == 1) {
            Direction(MenuInput::kRight);
            ASSERT_TRUE(RunUntil([&] { return Choosing(screen, row); }, 30));
        }
        Confirm();
        ASSERT_EQ(screen.abSideState[row], 30) << player;
        ASSERT_EQ(screen.abSidePosition[row], player);
    }
    Hold(screen, 400.0f);
    ASSERT_EQ(screen.bJoinedCount, 2);
    ASSERT_EQ(screen.abSlotController[0], 1);
    ASSERT_EQ(screen.abSlotController[1], 2);
    ExpectGolden("tournament_versus_kind_3", ReadBackBuffer(g_));
}

// Kind 0's first match won by its first unit: the bracket at 555, after the winner moved up at
// 550 and while its picture grows into node 8. The result is set as the screen reads it back, so
// that no movie of the match's way back plays on the wall at its own pace.
TEST_F(GlTournament, ResultBracketOfTheFirstMatchAt555) {
    TournamentScreen& screen = Enter();
    ToSideSelection(screen, 0);
    const uint8_t winner = screen.abNode[0];
    screen.cWinner = 0;
    screen.mainClock.Set(462.0f);
    ASSERT_TRUE(RunUntil([&] { return screen.fMainClock == 555.0f; }, 200));
    g_.menu.Frame();
    ASSERT_EQ(screen.mainClock.Previous(), 555.0f) << "the frame drew the clock at 555";
    ASSERT_EQ(screen.abNode[8], winner);
    ASSERT_EQ(screen.abNode[0], TournamentScreen::kEmpty);
    ExpectGolden("tournament_result_bracket", ReadBackBuffer(g_));
}

// A kind 0 final won while 61 things were unlocked: the first page of the grid and the arrows to
// the second. The result is set as the screen reads it back, as for the result bracket.
TEST_F(GlTournament, NewItemsGridOfSixtyOneUnlocks) {
    TournamentScreen& screen = Enter();
    ToSideSelection(screen, 0);
    std::array<uint8_t, TournamentScreen::kUnlockBytes> bits{};
    g_.settings.GetUnlockBits(bits);
    int added = 0;
    for (int i = 0; i < TournamentScreen::kNewItemSlots && added < 61; ++i) {
        uint8_t& byte = bits[static_cast<size_t>(i / 8)];
        const auto bit = static_cast<uint8_t>(1u << (i % 8));
        if ((byte | screen.abUnlockSnapshot[static_cast<size_t>(i / 8)]) & bit) continue;
        byte |= bit;
        ++added;
    }
    ASSERT_EQ(added, 61);
    g_.settings.SetUnlockBits(bits);
    screen.cMatch = 6;
    screen.abNode[12] = 0;
    screen.abNode[13] = 1;
    screen.cWinner = 0;
    screen.mainClock.Set(462.0f);
    Hold(screen, 710.0f);
    ASSERT_EQ(screen.bNewItemCount, 61);
    ASSERT_EQ(screen.abNode[14], 0);
    ExpectGolden("tournament_new_items", ReadBackBuffer(g_));
}

// Cancel at kind 2's side selection with nobody joined: the quit question over the face-off,
// open on No.
TEST_F(GlTournament, QuitQuestionOverTheTripleThreat) {
    TournamentScreen& screen = Enter();
    ToSideSelection(screen, 2);
    Press(PadBit::kButton1);
    ASSERT_GE(screen.fMainClock, 3000.0f) << "no quit question";
    Hold(screen, 3030.0f);
    ASSERT_EQ(screen.bDialogYes, 0);
    ExpectGolden("tournament_quit_question", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
