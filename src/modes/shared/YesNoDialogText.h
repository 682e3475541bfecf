#pragma once

namespace bex {

class MenuWindowFrame;

// The question of a Yes/No dialog window (a message of the front end's message file) with "Yes"
// and "No" under it, in the window's matrix; the question stands at questionY.
void DrawYesNoDialogText(int message, const MenuWindowFrame& window, float questionY = 3.0f);

}  // namespace bex
