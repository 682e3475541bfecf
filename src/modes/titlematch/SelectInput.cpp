// The superstar select: ring A of the roster, the way through "EDITED SUPERSTAR" to ring C of
// the edit save's slots, and the choice that stamps the picture and draws the ladder.
#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/shared/RandomPick.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
// Value given to yesNoCursor when cancel opens the quit question, so the question starts on this
// answer.
constexpr uint8_t kNo = 1;
// Roster id that stands for no superstar: confirming it opens the edited slots instead of
// choosing.
constexpr uint8_t kEditedEntry = 100;

}  // namespace

// Draws the select back to front and reads the pad last, so a press changes the clocks only after
// this frame has been drawn from the old ones. The rings are drawn between the face batch's Begin
// and Flush, which puts the faces down before the side windows. Without a batch the rings are
// still drawn.
void TitleMatchScreen::SelectFrame() {
    const float t = clock;
    if (!((t > 210.0f && t < 530.0f) || (t >= 800.0f && t < 860.0f))) return;
    DrawPicturePanels();
    SuperstarFaceBatch* faces = Frontend().menu.faceBatch.get();
    if (faces) faces->Begin();
    DrawRings();
    if (faces) faces->Flush();
    DrawSideWindows();
    DrawSelectFrame();
    DrawStamp();
    DrawVsLetter();
    DrawQuitDialog();
    DrawConfirmDialog();
    RunSelectInput();
}

// Acts only while the title clock holds at 300. Confirm and start win over cancel when both are
// pressed. The list clock says which ring the press belongs to: 0 is the roster, 20 the storage
// list and 40 the slot list. At other values a list is on its way and confirm does nothing, while
// cancel works at any list clock.
void TitleMatchScreen::RunSelectInput() {
    if (!(clock == 300.0f && TitleClock.Crossed(300.0f))) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    const bool confirm = pressed & (kConfirm | kStart);
    if ((pressed & kCancel) && !confirm) {
        TitleClock.Set(400.0f);
        yesNoCursor = kNo;
        cursorSlide = 0.0f;
        return;
    }
    if (!confirm) return;
    if (listClock == 0.0f) {
        if (!rosterRing) return;
        const uint8_t id = rosterRing->GetCurrentId();
        if (id == kEditedEntry) {
            // The slot ring and its pictures are filled before the list clock starts towards them.
            LoadEditedSuperstarBlock(0);
            OpenList(21.0f);
        } else if (!rosterRing->IsCurrentDisabled()) {
            ChooseSuperstar(id);
        }
    } else if (listClock == 20.0f) {
        if (!storageRing || storageRing->IsCurrentDisabled()) return;
        if (storageRing->GetCurrentId() == edited_slots::kBack) {
            OpenList(51.0f);
        } else {
            LoadEditedSuperstarBlock(0);
            OpenList(21.0f);
        }
    } else if (listClock == 40.0f) {
        if (!slotRing || slotRing->IsCurrentDisabled()) return;
        const int index = slotRing->GetCurrentIndex();
        if (slotRing->GetCurrentId() == edited_slots::kBack) {
            OpenList(51.0f);
        } else if (index >= edited_slots::kFirstSlotEntry &&
                   index < edited_slots::kFirstSlotEntry + EditedSuperstarBlock::kSlots) {
            // Ring positions before kFirstSlotEntry are not slots, so the slot number is the
            // distance from it: position kFirstSlotEntry + 2 gives slot 2.
            editedSlot = static_cast<uint8_t>(index - edited_slots::kFirstSlotEntry);
            ChooseSuperstar(kEdited);
        }
    }
}

// The list clock to `t`, with every list's and picture's input off until it holds again.
void TitleMatchScreen::OpenList(float t) {
    ListClock.Set(t);
    SelectInputOff();
}

void TitleMatchScreen::SelectInputOff() {
    for (RosterPicturePanel* panel : {rosterPictures.get(), editedPictures.get()}) {
        if (panel) panel->SetInputEnabled(0);
    }
    for (SuperstarCarousel* ring : {rosterRing.get(), storageRing.get(), slotRing.get()}) {
        if (ring) ring->SetInputEnabled(0);
    }
}

// playerSuperstar must be set before PickLadderOpponents, which takes no argument. If that finds
// nobody, the choice is undone and the clock stays at 300, so the player can pick again. Otherwise
// stamp clock 1 starts DrawStamp, and one tick on the title clock leaves the hold and ends the
// select's input.
void TitleMatchScreen::ChooseSuperstar(uint8_t id) {
    if (id == random_pick::kRandomId)
        id = ResolveRandomPick(rosterRing.get(), Shell().random, [](uint8_t) { return false; });
    playerSuperstar = id;
    playerPad = activePad;
    if (PickLadderOpponents() == 0) {
        DebugLine("TitleMatchScreen: belt %d has no opponent for superstar %d", belt, id);
        playerSuperstar = kNone;
        return;
    }
    StampClock.Set(1.0f);
    TitleClock.Advance(1.0f);
    SelectInputOff();
}

// Reads through editBlock into slotList, the slot ring and the edited pictures; the argument has
// no effect.
bool TitleMatchScreen::LoadEditedSuperstarBlock(int /*unused*/) {
    return LoadEditedSlotList(editBlock, slotList, slotRing.get(), editedPictures.get());
}

}  // namespace bex
