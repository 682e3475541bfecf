#pragma once
#include <cstdint>

namespace bex {

class ExhibitionScreen;

// The pad assignment's render states: the menu quad over the picture sheet, unlit, blended.
void SetPadAssignmentStates(ExhibitionScreen& screen);
// The alpha of a player's cursor on its clock: fading in to the 10 hold, out after a cancel
// (11..20) and after the claim burst (30..40).
float PadCursorAlpha(float clock);
// Player k's cursor frame and marker over the window under its cursor, sliding from the
// previous one, with the claim burst; nothing before the player starts or at the 40 hold.
void DrawPadCursor(ExhibitionScreen& screen, uint8_t player);

}  // namespace bex
