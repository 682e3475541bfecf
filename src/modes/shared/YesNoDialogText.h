#pragma once

namespace bex {

class MenuWindowFrame;

// The question of a Yes/No dialog window (a message of the front end's message file) with "Yes"
// and "No" under it, in the window's matrix.
void DrawYesNoDialogText(int message, const MenuWindowFrame& window);

}  // namespace bex
