/*
 * Runs one frame of the main selection and of the seconds' selection. Each method sets the inputs
 * and restarts kept stamps, then draws faces, panels, frames and lights in that order, lets the
 * players pick and draws the stamps last. The faces are drawn between Begin and Flush of the face
 * batch, the frames between Clear and Flush of the text renderer. fClock, afPickClock and abStamp
 * are the shared state that decides what takes input.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/SelectionLayout.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace selection;

void BeginFaces() {
    if (SuperstarFaceBatch* batch = Frontend().menu.faceBatch.get()) batch->Begin();
}

void FlushFaces() {
    if (SuperstarFaceBatch* batch = Frontend().menu.faceBatch.get()) batch->Flush();
}

void ClearText() {
    if (MenuTextRenderer* text = Frontend().menu.textRenderer.get()) text->Clear();
}

void FlushText() {
    if (MenuTextRenderer* text = Frontend().menu.textRenderer.get()) text->Flush();
}

// A template because panels and carousels are separate types that both offer SetInputEnabled; an
// empty pointer is skipped.
template <class Widget>
void SetInput(const std::unique_ptr<Widget>& widget, uint8_t enabled) {
    if (widget) widget->SetInputEnabled(enabled);
}

}  // namespace

void ExhibitionScreen::SelectMainFrame() {
    Shell().storage.RefreshAll();
    for (size_t p = 0; p < kMainPositions; ++p) {
        if (fClock == kMainHold) {
            // Input needs the hold, no running confirmation, no open pick and no stamp. A
            // participant kept from before has its stamp set at 110, so its position stays closed
            // at 120 for as long as that stamp is not 0.
            const uint8_t on = fConfirmClock == 0.0f && afPickClock[p] == 0.0f && abStamp[p] == 0;
            SetInput(apPreviewPanel[p], on);
            SetInput(apPresetCarousel[p], on);
        } else {
            PositionInputOff(p);
        }
    }
    // Participants kept from before come down again as the panels arrive.
    if (clockTimeline.Crossed(110.0f)) {
        for (size_t p = 0; p < kMainPositions; ++p) {
            if (abParticipant[p] != kEmpty) abStamp[p] = 1;
        }
    }
    // Inputs and stamps are already handled here, so a type out of range just draws and picks
    // nothing.
    if (bExhibitionType >= kTypes) return;
    const bool four = bExhibitionType != 0;
    // Must come before the faces and panels, which read abSpinPad to know the pad that turns them.
    AssignSpinPadMain();
    BeginFaces();
    four ? DrawFacesFour() : DrawFacesTwo();
    FlushFaces();
    four ? DrawPanelsFour() : DrawPanelsTwo();
    DrawBars();
    ClearText();
    four ? DrawFramesFour() : DrawFramesTwo();
    FlushText();
    four ? DrawLightsFour() : DrawLightsTwo();
    PickMainParticipants();
    const int shown = four ? kMainPositions : 2;
    for (int p = 0; p < shown; ++p) {
        // Tested after the pick, so a stamp set there is drawn in this same frame.
        if (abStamp[static_cast<size_t>(p)] == 0) continue;
        const Place& at =
            four ? kFourStamps[static_cast<size_t>(p)] : kTwoStamps[static_cast<size_t>(p)];
        DrawStamp(at.x, at.y, at.z, p);
    }
}

void ExhibitionScreen::SelectSecondsFrame() {
    Shell().storage.RefreshAll();
    for (size_t p = kMainPositions; p < kPositions; ++p) {
        if (fClock == kSecondsHold) {
            // Unlike the main positions, a second with a stamp keeps its input while its pick
            // clock is 0.
            const uint8_t on = fConfirmClock == 0.0f && afPickClock[p] == 0.0f;
            SetInput(apPreviewPanel[p], on);
            SetInput(apPresetCarousel[p], on);
        } else {
            PositionInputOff(p);
        }
    }
    if (clockTimeline.Crossed(230.0f)) {
        for (size_t p = kMainPositions; p < kPositions; ++p) {
            if (abParticipant[p] != kEmpty) abStamp[p] = 1;
        }
    }
    // The larger types jump from 150 to 269 without seconds; nothing of them is drawn there.
    if (bExhibitionType > 1) return;
    AssignSpinPadSeconds();
    BeginFaces();
    DrawFacesSeconds();
    FlushFaces();
    DrawPanelsSeconds();
    ClearText();
    DrawFramesSeconds();
    FlushText();
    DrawLightsSeconds();
    DrawBars();
    PickSeconds();
    for (int k = 0; k < 2; ++k) {
        const int p = kMainPositions + k;
        if (abStamp[static_cast<size_t>(p)] == 0) continue;
        // The seconds' tables start at 0 while their positions start at kMainPositions, hence k
        // here and p for the stamp.
        const Place& at = kSecondsStamps[static_cast<size_t>(k)];
        DrawStamp(at.x, at.y, at.z, p);
    }
}

}  // namespace bex
