// The ability category's menu: the preview's slide, the three plates ("p_strength",
// "p_height", "p_weight") with the stored height and weight written on them, the opening of
// their panels and the switches to the other categories.
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityDraw.h"
#include "editor/ability/AbilityValues.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the abilities menu on the category's clock: the plates slide in up to 20, hold there for
// input, and slide out until 40. While held, input is read first and the plates are drawn after
// it, so a panel opened this frame already shows its plate as chosen. Opening a panel starts its
// own clock and the page clock, which blocks menu input until it ends. Once a panel has closed,
// the input lock clock times the plate's return, and the last opened panel tells which movement to
// play back.
constexpr float kHold = 20.0f;
constexpr float kEnd = 40.0f;
constexpr float kPageEnd = 60.0f;
constexpr float kPointsLockEnd = 60.0f;
constexpr float kLockEnd = 45.0f;
constexpr float kReturnStart = 15.0f;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr int kOpenCue = 6;
constexpr int kQuitCue = 7;
constexpr uint8_t kHeightPlate = 1;
constexpr uint8_t kWeightPlate = 2;
constexpr float kPlateTextX = -3.0f;
constexpr float kPlateTextScale = 1.5f;

float PreviewSlideAt(float a) {
    // The slide has no jumps: it reaches 30 at 15, rests there through the hold at 20, leaves at
    // 25 and ends at 60 when the clock reads 40.
    if (a < 15.0f) return 2.0f * a;
    if (a <= 25.0f) return 30.0f;
    return 30.0f + 2.0f * (a - 25.0f);
}

// The chosen plate moving out (points) or turning out (height and weight), and back.
void DrawChosenPlate(PlateCarousel& plates, uint8_t panel) {
    if (panel == AbilityCategory::kPointsPanel) {
        plates.DrawChosen();
    } else {
        plates.DrawChosenTurn();
    }
}

void DrawReturningPlate(PlateCarousel& plates, uint8_t panel) {
    if (panel == AbilityCategory::kPointsPanel) {
        plates.DrawReturn();
    } else {
        plates.DrawReturnTurn();
    }
}

}  // namespace

void AbilityCategory::OpenPanel(PlateCarousel* plates) {
    WrestlerEditor& e = editor;
    // Without a carousel this falls back to plate 0, which opens the points panel. Plate 1 becomes
    // panel 2, height, and plate 2 becomes panel 3, weight.
    const int plate = plates ? plates->GetCurrent() : 0;
    e.AbilityPanel() = static_cast<uint8_t>(plate + 1);
    if (plates) plates->Reset();
    // Cleared here so that one remembered confirm opens one panel only.
    confirmPending = 0;
    // Starts the pause in which MenuInput does nothing but advance this clock, until it reaches
    // 60.
    e.pageClock.Set(1.0f);
    EditorClock* panel = e.AbilityPanel() == AbilityCategory::kPointsPanel ? &PointsPanelTimeline()
                         : e.AbilityPanel() == AbilityCategory::kHeightPanel
                             ? &HeightPanelTimeline()
                             : &WeightPanelTimeline();
    panel->Set(1.0f);
    // Other screens leave the cursor where they used it; the points rows are 0..13.
    if (e.AbilityPanel() == AbilityCategory::kPointsPanel &&
        (e.slotCursor < 0 || e.slotCursor >= ability::kRows)) {
        e.slotCursor = 0;
        e.previousSlotCursor = 0;
    }
    PlayMenuSound(kOpenCue);
}

void AbilityCategory::MenuInput(PlateCarousel* plates) {
    WrestlerEditor& e = editor;
    // While the page clock runs it takes the whole frame; presses made during it are neither acted
    // on nor remembered.
    if (!e.pageClock.IsClosed()) {
        e.pageClock.Advance(Shell().frame.delta);
        if (e.pageClock.now >= kPageEnd) e.pageClock.Close();
        return;
    }
    const uint32_t pressed = e.PressedEdges();
    const bool panelOpen = e.AbilityPanel() != AbilityCategory::kNoPanel;
    // A missing carousel counts as resting, so a confirm is not left waiting for a scroll that
    // cannot end.
    const bool atRest = !plates || plates->scrollClock == 0.0f;
    const bool unlocked = e.inputLockClock.IsClosed();
    if (!panelOpen && (pressed & menu_keys::kConfirm)) {
        // A confirm during the input lock is dropped, not stored in confirmPending; only one
        // pressed while the plates scroll is kept.
        if (!unlocked) return;
        if (atRest) {
            OpenPanel(plates);
        } else {
            confirmPending = 1;
        }
    } else if ((pressed & menu_keys::kCancel) && !panelOpen && unlocked) {
        e.quitDialogTimeline.Set(1.0f);
        e.slotCursor = 1;
        if (plates) plates->SetInputEnabled(0);
        // A waiting confirm is tested before the directions, so the category cannot be switched
        // between the press and the opening of the panel.
        PlayMenuSound(kQuitCue);
    } else if (confirmPending != 0) {
        if (atRest && !panelOpen) OpenPanel(plates);
    } else if (!ability::CameraHeld(e) && !panelOpen && unlocked) {
        const int8_t direction = ability::Direction(e);
        EditorClock& clock = e.CategoryClock(EditorCategory::kAbilities);
        // The ring input may move the category's clock off its hold. If the clock still stands at
        // 20 afterwards, no switch took place and the carousels must be left alone.
        e.CategoryRingInput(EditorCategory::kAbilities);
        if (clock.Crossed(kHold)) return;
        // Left leads to the appearance and gender menu, right to the entrance menu; that carousel
        // is reset along with this one, before the neighbour comes into view.
        PlateCarousel* next = direction == kLeft
                                  ? e.menus[WrestlerEditor::kAppearanceGenderMenu].get()
                              : direction == kRight ? e.menus[WrestlerEditor::kEntranceMenu].get()
                                                    : nullptr;
        if (next) next->Reset();
        if (plates) plates->Reset();
    }
}

void AbilityCategory::DrawHeldPlates(PlateCarousel& plates) {
    WrestlerEditor& e = editor;
    const uint8_t panel = e.AbilityPanel();
    if (panel != AbilityCategory::kNoPanel) {
        DrawChosenPlate(plates, panel);
        // Remembered while the panel is open, because closing it clears AbilityPanel and the
        // return below still has to know which plate to bring back.
        e.LastAbilityPanel() = panel;
        return;
    }
    const EditorClock& lock = e.inputLockClock;
    const uint8_t last = e.LastAbilityPanel();
    // The return needs both a running lock and a panel opened earlier; otherwise the plates take
    // their normal frame.
    if (lock.IsClosed() || last == AbilityCategory::kNoPanel) {
        plates.Frame();
    } else if (lock.now < kReturnStart) {
        DrawChosenPlate(plates, last);
    } else {
        if (lock.Crossed(kReturnStart)) plates.Reset();
        DrawReturningPlate(plates, last);
    }
}

// Draws one frame of the category and lets the input lock run on. The preview, the plates and the
// texts on them all follow the same clock value.
void AbilityCategory::Menu() {
    WrestlerEditor& e = editor;
    EditorClock& a = e.CategoryClock(EditorCategory::kAbilities);
    PlateCarousel* plates = e.menus[WrestlerEditor::kAbilityMenu].get();
    if (a.now <= kEnd) {
        e.Preview().SetSlide(PreviewSlideAt(a.now));
        e.Preview().Draw();
    }
    if (a.now < kHold) {
        // Done once near the start of the slide-in, so each visit begins with a fresh carousel.
        if (a.Crossed(2.0f)) {
            if (plates) plates->Reset();
            // A confirm remembered on an earlier visit is not carried into this one.
            confirmPending = 0;
        }
        if (plates) plates->DrawSlideIn();
    } else if (a.Crossed(kHold)) {
        // The quit dialog takes the input away from the menu, but the plates behind it go on being
        // drawn.
        if (e.quitDialogTimeline.IsClosed()) MenuInput(plates);
        if (plates) DrawHeldPlates(*plates);
    } else if (a.now < kEnd) {
        if (plates) plates->DrawSlideOut();
    }

    DrawHeightWeightPlates();
    if (plates) plates->EndDraw();
    // Advanced at the end, so input and drawing have both seen the same lock value in this frame.
    if (!e.inputLockClock.IsClosed()) {
        e.inputLockClock.Advance(Shell().frame.delta);
        const float end = e.LastAbilityPanel() == kPointsPanel ? kPointsLockEnd : kLockEnd;
        if (e.inputLockClock.now > end) e.inputLockClock.Close();
    }
}

void AbilityCategory::DrawHeightWeightPlates() {
    const PlateCarousel* plates = editor.menus[WrestlerEditor::kAbilityMenu].get();
    const WorkingWrestler& wrestler = editor.wrestler;
    if (!plates) return;
    Matrix placement;
    // Each text needs its shown flag and a matrix for its plate; if the carousel gives none, that
    // text is left out for the frame.
    if (HeightShownFlag() != 0 && plates->GetPlateMatrix(kHeightPlate, placement)) {
        // The text comes from the stored record, not from the value being edited in a panel, and
        // is clamped for display only: a stored 0 feet 0 inches reads 4'00" and the record keeps
        // its zeros.
        const int height = ability::ClampedHeight(wrestler.heightFeet, wrestler.heightInches);
        ability::DrawLeftString(ability::HeightText(height, ability::HeightPlace::kPlate).c_str(),
                                kPlateTextX, 0.0f, kPlateTextScale, placement);
    }
    if (WeightShownFlag() != 0 && plates->GetPlateMatrix(kWeightPlate, placement)) {
        ability::DrawLeftString(ability::WeightText(wrestler.weightLbs).c_str(), kPlateTextX, 0.0f,
                                kPlateTextScale, placement);
    }
}

}  // namespace bex
