#include "modes/exhibition/ExhibitionScreen.h"

// Stand-ins until the edited-superstar list, captions and profiles are built.

namespace bex {

bool ExhibitionScreen::LoadEditedSuperstarBlock(int) {
    return false;
}
void ExhibitionScreen::DrawPositionCaption(int, const Matrix&) {}
void ExhibitionScreen::DrawSourceCaption(int, const Matrix&) {}
void ExhibitionScreen::DrawPresetProfile(uint8_t, const Matrix&) {}
void ExhibitionScreen::DrawSuperstarProfile(int, int, const Matrix&) {}

}  // namespace bex
