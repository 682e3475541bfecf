/*
 * Gives the participant picking methods empty bodies: a call returns at once, reads none of its
 * arguments, draws nothing and leaves the cursors, stamps, clocks and render states of the screen
 * exactly as they were before it.
 */
#include "modes/exhibition/ExhibitionScreen.h"

// Stand-ins until participant picking is built.

namespace bex {

void ExhibitionScreen::PickMainParticipants() {}
void ExhibitionScreen::PickSeconds() {}
void ExhibitionScreen::ResetMainCursor() {}
void ExhibitionScreen::ResetSecondsCursor() {}
void ExhibitionScreen::PresetInputMain() {}
void ExhibitionScreen::PresetInputSeconds() {}
void ExhibitionScreen::EditListInputMain() {}
void ExhibitionScreen::EditListInputSeconds() {}
void ExhibitionScreen::AssignSpinPadMain() {}
void ExhibitionScreen::AssignSpinPadSeconds() {}
void ExhibitionScreen::DrawStampBurstMain(const Matrix&) {}
void ExhibitionScreen::DrawStampBurstSeconds(const Matrix&) {}
void ExhibitionScreen::DrawSourceCarousel(int) {}
void ExhibitionScreen::RunEditPanel(int) {}
void ExhibitionScreen::DrawLineupHeader() {}
void ExhibitionScreen::DrawOwnerMarker(const Matrix&, uint8_t, uint8_t) {}

}  // namespace bex
