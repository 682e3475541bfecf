// The bracket board and the tournament's end as the screen meets them. Until those are built
// each one here is a placeholder that draws nothing and does only what keeps a bracket going to
// its champion: the winner moved up and the holds of the new items and the save passed.
#include "modes/tournament/TournamentScreen.h"

namespace bex {

// Bracket board, versus views and pictures: nothing is drawn yet.
void TournamentScreen::DrawBoardUnits() {}
void TournamentScreen::DrawBoardTriple() {}
void TournamentScreen::DrawBoardFourWay() {}
void TournamentScreen::DrawBoardLeavingUnits() {}
void TournamentScreen::DrawBoardLeavingTriple() {}
void TournamentScreen::DrawBoardLeavingFourWay() {}
void TournamentScreen::DrawVersusUnits() {}
void TournamentScreen::DrawVersusTriple() {}
void TournamentScreen::DrawVersusFourWay() {}
void TournamentScreen::DrawEntrantPictures() {}
void TournamentScreen::DrawNodePictures() {}
void TournamentScreen::DrawMatchHighlight(int) {}
void TournamentScreen::DrawVsLetter() {}
void TournamentScreen::DrawBanners() {}
void TournamentScreen::DrawPageArrows() {}

// The quit question answers No: back to the side selection.
void TournamentScreen::DrawQuitMessage() {
    if (HeldAt(3030.0f)) mainClock.Set(400.0f);
}

void TournamentScreen::DrawResultBracket() {
    if (mainClock.Crossed(550.0f) && cWinner < kNobody) AdvanceWinner();
}

void TournamentScreen::NewItemsFrame() {
    if (HeldAt(710.0f)) mainClock.Advance(1.0f);
}

void TournamentScreen::AutoSaveStep() {
    if (HeldAt(715.0f) || HeldAt(3080.0f)) mainClock.Advance(1.0f);
}

}  // namespace bex
