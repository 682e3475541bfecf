// The bracket board, the entrant editing, the side selection and the tournament's end as the
// screen meets them. Until those are built each one here is a placeholder that draws nothing
// and does only what keeps a bracket going from the editing to its champion: a fill without
// chance, Yes to the start question, every side to the computer, the winner moved up and the
// holds of the new items and the save passed.
#include <algorithm>
#include <numbers>

#include "frontend/input/MenuKeys.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/PickerStage.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr uint8_t kLastRoster = 46;
constexpr float kListHold = 40.0f;
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

uint32_t MenuPadPresses(uint8_t pad) {
    return pad < PadState::kPads ? Shell().pads.Pressed(pad) & kEdges : 0;
}

}  // namespace

// The versus letter, the banners and the page arrows: nothing is drawn yet.
void TournamentScreen::DrawVsLetter() {}
void TournamentScreen::DrawBanners() {}
void TournamentScreen::DrawPageArrows() {}

// The editing's cursor and its input: nothing yet; tests place the cursor and open the picker
// through the fields.
void TournamentScreen::EditInput() {}
void TournamentScreen::DrawEntrantCursor() {}

// The side panel without its windows: the picker's ring, list and pictures, and the name plate
// and profile at the windows' places.
void TournamentScreen::DrawEditPanel() {
    DrawPickerRings();
    DrawPickerLists();
    DrawPicturePanels();
    const float t = fMainClock;
    float u = 0.0f;
    if (!LeaveTimerIdle()) {
        u = 0.04f * Tri(fLeaveTimer);
    } else if (t < 200.0f) {
        u = 300.0f;
    } else if (t < 240.0f) {
        u = 0.025f * Tri(240.0f - t);
    } else if (t > 280.0f) {
        u = 0.04f * Tri(t - 280.0f);
    }
    const auto window = [u](float h) {
        return Matrix::RotationY(-45.0f * kDegrees) * Matrix::Translation(-5.0f - u, h, -79.5f - u);
    };
    DrawEditedSuperstarSlots(window(-1.5f));
    if (fPickerStage == kListHold && fPickerStagePrevious < kListHold) {
        const SuperstarCarousel* list = picker::KindSlotList(*this);
        if (list) DrawSuperstarProfile(list->GetCurrentIndex(), window(-3.5f));
    } else {
        const SuperstarCarousel* ring = picker::KindRing(*this);
        if (ring) DrawSuperstarProfile(ring->GetCurrentId(), window(-3.5f));
    }
}

// Every empty byte gets the lowest roster id not placed yet and not disabled on the kind's
// ring.
void TournamentScreen::BracketRandomFill() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    const SuperstarCarousel* ring = picker::KindRing(*this);
    const auto begin = abEntrant.begin();
    const auto end = begin + kind->entrantBytes;
    for (auto byte = begin; byte != end; ++byte) {
        if (*byte != kEmpty) continue;
        for (uint8_t id = 0; id <= kLastRoster; ++id) {
            if (std::find(begin, end, id) != end) continue;
            if (ring && ring->GetDisabledById(id)) continue;
            *byte = id;
            break;
        }
    }
}

// Yes to the start question as soon as it opens: the first round's nodes hold their entrants in
// order and the bracket begins.
void TournamentScreen::EditDialog() {
    if (dialogClock.Crossed(0.0f) || bDialogLeave) return;
    if (const TournamentKind* kind = FindTournamentKind(bKind)) {
        for (uint8_t node = 0; node < kind->base; ++node)
            abNode[node] = node;
    }
    dialogClock.Set(0.0f);
    mainClock.Advance(1.0f);
}

// Start or confirm lets the computer play every side; cancel asks to quit.
void TournamentScreen::SideSelectWindow() {
    if (!HeldAt(400.0f)) return;
    const uint32_t pressed = MenuPadPresses(bMenuPad);
    if (pressed & (kStart | kConfirm)) {
        abSlotController.fill(kComputer);
        mainClock.Advance(1.0f);
    } else if (pressed & kCancel) {
        mainClock.Set(3000.0f);
    }
}

// The quit question answers No: back to the side selection.
void TournamentScreen::DrawQuitMessage() {
    if (HeldAt(3030.0f)) mainClock.Set(400.0f);
}

void TournamentScreen::DrawResultBracket() {
    if (mainClock.Crossed(550.0f) && cWinner < kNobody) AdvanceWinner();
}

void TournamentScreen::NewItemsFrame() {
    if (HeldAt(710.0f)) mainClock.Advance(1.0f);
}

void TournamentScreen::AutoSaveStep() {
    if (HeldAt(715.0f) || HeldAt(3080.0f)) mainClock.Advance(1.0f);
}

}  // namespace bex
