/*
 * Draws a dialog's question and its two answers as 3D text placed relative to the window.
 */
#include "modes/shared/YesNoDialogText.h"

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"

namespace bex {

void DrawYesNoDialogText(int message, const MenuWindowFrame& window, float questionY) {
    GameMenu& menu = Frontend().menu;
    if (!menu.messageText) return;
    MessageText& text = *menu.messageText;
    Matrix placement;
    window.GetMatrix(placement);
    text.centred = 1;
    text.SetBoxSize(13.0f, 5.0f);
    // The panel light is on for the question alone and is switched off again before the answers
    // are drawn.
    if (menu.lights) menu.lights->EnablePanelLight();
    // The offset is multiplied in ahead of the window's matrix, so it is measured in the window's
    // own space and follows the window as it moves or turns.
    text.DrawMessage3D(message, Matrix::Translation(0.0f, questionY, -0.1f) * placement, 1.0f);
    if (menu.lights) menu.lights->DisablePanelLight();
    text.DrawString3D("Yes", Matrix::Translation(0.0f, -1.0f, -0.1f) * placement, 1.5f, 1.0f);
    text.DrawString3D("No", Matrix::Translation(0.0f, -4.0f, -0.1f) * placement, 1.5f, 1.0f);
}

}  // namespace bex
