// The superstar select as far as the ladder needs it: a roster superstar taken from ring A at the
// 300 hold, the quit question on back, and the select's drawings that the dialogs sit among.
// The rings, panels, edited-superstar lists, names and stamp are drawn by the full select.
#include "common/DebugText.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr uint8_t kNo = 1;

}  // namespace

void TitleMatchScreen::SelectFrame() {
    const float t = clock;
    if (!((t > 210.0f && t < 530.0f) || (t >= 800.0f && t < 860.0f))) return;
    DrawPicturePanels();
    DrawSideWindows();
    DrawStamp();
    DrawVsLetter();
    DrawQuitDialog();
    DrawConfirmDialog();
    if (!(t == 300.0f && TitleClock.Crossed(300.0f))) return;
    const uint32_t pressed = Shell().pads.Pressed(activePad) & kEdges;
    if (pressed & (kConfirm | kStart)) {
        if (!rosterRing || rosterRing->IsCurrentDisabled()) return;
        const uint8_t id = rosterRing->GetCurrentId();
        // Only a roster superstar can be played until the edited-superstar lists are offered.
        if (id > kLastLadderId) return;
        playerSuperstar = id;
        playerPad = activePad;
        if (PickLadderOpponents() == 0) {
            DebugLine("TitleMatchScreen: belt %d has no opponent for superstar %d", belt, id);
            playerSuperstar = kNone;
            return;
        }
        StampClock.Set(1.0f);
        TitleClock.Advance(1.0f);
        for (SuperstarCarousel* ring : {rosterRing.get(), storageRing.get(), slotRing.get()}) {
            if (ring) ring->SetInputEnabled(0);
        }
    } else if (pressed & kCancel) {
        TitleClock.Set(400.0f);
        yesNoCursor = kNo;
        cursorSlide = 0.0f;
    }
}

void TitleMatchScreen::DrawPicturePanels() {}

void TitleMatchScreen::DrawSideWindows() {}

void TitleMatchScreen::DrawStamp() {
    ++stampDraws;
}

void TitleMatchScreen::AdvanceStampClock() {
    StampClock.Advance(1.0f);
}

}  // namespace bex
