// Stand-ins for the pickers' entry points until the pickers themselves are built: the rings are
// made and freed, nothing is drawn.
#include "modes/tournament/TournamentScreen.h"

namespace bex {

void TournamentScreen::InitPickers() {
    InitPickerRings();
}

void TournamentScreen::ReleasePickers() {
    ReleasePickerRings();
}

void TournamentScreen::DrawPickerRings() {}
void TournamentScreen::DrawPickerLists() {}
void TournamentScreen::DrawPicturePanels() {}
void TournamentScreen::DrawEditedPicturePanel() {}
void TournamentScreen::DrawSuperstarProfile(uint8_t, const Matrix&) {}
void TournamentScreen::DrawSuperstarProfile(int, const Matrix&) {}
void TournamentScreen::DrawEditedSuperstarSlots(const Matrix&) {}
void TournamentScreen::DrawEditedSuperstarSlots(const Matrix&, float) {}

}  // namespace bex
