// The bracket board as the screen meets it. Until it is built each one here is a placeholder
// that draws nothing.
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

// The winner's way up the board during the result: the node pictures at their heights
// (ResultNodeHeight) on the board's boxes. Nothing is drawn yet.
void TournamentScreen::DrawResultNodePictures() {}

}  // namespace bex
