// The entrance category's clock: the main menu and the light menu, the plate of the open page,
// the switch to the neighbouring categories, page 7's preview wrestler and the page-turn arrows.
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceInput.h"
#include "editor/entrance/EntrancePageTable.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

using namespace entrance_input;

// The category clock picks the phase: below 20 the main menu slides in, at 20 it waits, up to 50
// the light menu replaces it, at 50 that one waits, 51 to 80 leads back, and past 80 the category
// leaves.
constexpr float kMainHold = 20.0f;
constexpr float kLightHold = 50.0f;
constexpr float kLightBack = 51.0f;
constexpr float kBackToMain = 80.0f;
constexpr float kExit = 81.0f;
constexpr float kInputLockEnd = 45.0f;
// These two are read on the page timeline, not on the category clock.
constexpr float kPlateReturn = 135.0f;
constexpr float kPreviewGone = 145.0f;
constexpr uint8_t kLightPlate = 1;
constexpr uint8_t kLightPagesSplit = 3;

}  // namespace

void EntranceCategory::DrawEntrance() {
    EditorClock& clock = editor.CategoryClock(EditorCategory::kEntrance);
    PlateCarousel* main = editor.menus[WrestlerEditor::kEntranceMenu].get();
    PlateCarousel* light = editor.menus[WrestlerEditor::kEntranceLightsMenu].get();
    if (!main || !light) return;

    // The slide rises from 0 to 30 over the first 15 units, rests there while the page is open,
    // then moves on at 3 per unit from 135. At 140 it is 45, and at 145 drawing stops at about 60.
    if (editor.EntrancePage() == kVersusPage && editor.entrancePageTimeline.now < kPreviewGone) {
        const float t = editor.entrancePageTimeline.now;
        if (t < 15.0f) {
            editor.Preview().SetSlide(2.0f * t);
        } else if (t < kPlateReturn) {
            editor.Preview().SetSlide(30.0f);
        } else {
            editor.Preview().SetSlide(30.0f + 3.0f * (t - kPlateReturn));
        }
        editor.Preview().Draw();
    }

    const float now = clock.now;
    if (now < kMainHold) {
        if (clock.Crossed(2)) main->Reset();
        main->DrawSlideIn();
    } else if (clock.HeldAt(kMainHold)) {
        // The category clock stays on its hold while a page is open, so the page timeline alone
        // drives the plate.
        if (editor.EntrancePage() != 0) {
            DrawChosenEntrancePlate(main);
        } else {
            if (editor.inputLockClock.IsClosed()) main->Frame();
            // The menu takes no choice while the category switch still locks it.
            if (editor.quitDialogTimeline.IsClosed() && editor.inputLockClock.IsClosed()) {
                const int press = editor.ReadMenuPress(main);
                const int8_t plate = main->GetCurrent();
                // Plate 1 leads to the light menu instead of a page. Setting 21 steps off the
                // hold, so the turn branch runs from the next frame.
                if (press == 'A' && plate == kLightPlate) {
                    clock.Set(kMainHold + 1.0f);
                } else if (press == 'A' && plate >= 0) {
                    // Page 0 means that no page is open, so plate 0 opens page 1, a number left
                    // free by the light plate. The others open the page of their own number: plate
                    // 5 opens page 5.
                    OpenEntrancePage(plate == 0 ? kEntrancePresetPage
                                                : static_cast<uint8_t>(plate));
                } else if (press == 'B') {
                    editor.quitDialogTimeline.Set(1);
                    editor.slotCursor = 1;
                    main->SetInputEnabled(0);
                } else if (!CameraHeld(editor.controllingPad)) {
                    editor.CategoryRingInput(EditorCategory::kEntrance);
                    // The ring input may have moved this clock to its exit value. The neighbour
                    // whose clock now stands at 1 is the one being entered, so its menu is reset
                    // before its first slide.
                    if (clock.now == kExit) {
                        main->Reset();
                        if (editor.CategoryClock(EditorCategory::kAbilities).now == 1.0f &&
                            editor.menus[WrestlerEditor::kAbilityMenu])
                            editor.menus[WrestlerEditor::kAbilityMenu]->Reset();
                        if (editor.CategoryClock(EditorCategory::kMoves).now == 1.0f &&
                            editor.menus[WrestlerEditor::kMovesModeMenu])
                            editor.menus[WrestlerEditor::kMovesModeMenu]->Reset();
                    }
                }
            }
        }
    } else if (now < kLightHold) {
        // The turn begins at 21, so 22 is crossed once on the way. Both menus are reset there,
        // before the light menu starts to draw at 30.
        if (clock.Crossed(22)) {
            main->Reset();
            light->Reset();
        }
        main->DrawTurnOut();
        if (now >= 30.0f) light->DrawSlideIn();
    } else if (clock.HeldAt(kLightHold)) {
        if (editor.EntrancePage() != 0) {
            DrawChosenEntrancePlate(light);
        } else {
            light->Frame();
            const int press = editor.ReadMenuPress(light);
            const int8_t plate = light->GetCurrent();
            // Page 12 has no entry in the page table, so the numbering skips it: plates 0 to 2
            // open pages 9 to 11, and plate 3 opens page 13.
            if (press == 'A' && plate >= 0) {
                OpenEntrancePage(
                    static_cast<uint8_t>(plate < kLightPagesSplit ? plate + 9 : plate + 10));
            } else if (press == 'B') {
                clock.Set(kLightBack);
            }
        }
    } else if (now <= kBackToMain) {
        if (clock.Crossed(52)) main->Reset();
        main->DrawTurnIn();
        // The light menu keeps its normal frame until 60, then is reset once and slides out while
        // the main menu is still turning in.
        if (now < 60.0f) {
            light->Frame();
        } else {
            if (clock.Crossed(60)) light->Reset();
            light->DrawSlideOut();
        }
        // Jumping back to 20 puts the main menu on its hold again, ready for input.
        if (clock.Crossed(kBackToMain)) clock.Set(kMainHold);
    } else {
        if (clock.Crossed(82)) main->Reset();
        main->DrawSlideOut();
    }

    main->EndDraw();
    // The lock runs down here, whichever phase was drawn, and closes once it is past 45.
    if (!editor.inputLockClock.IsClosed()) {
        editor.inputLockClock.Advance(Shell().frame.delta);
        if (editor.inputLockClock.now > kInputLockEnd) editor.inputLockClock.Close();
    }
}

// Turns the plate by the page timeline, for either menu. The carousel is reset at the start of
// each of its two movements.
void EntranceCategory::DrawChosenEntrancePlate(PlateCarousel* carousel) {
    if (!carousel) return;
    const EditorClock& page = editor.entrancePageTimeline;
    if (page.now < kPlateReturn) {
        if (page.Crossed(1)) {
            carousel->Reset();
            // The cursor is cleared at 1, before the page's windows open at 15, where a list page
            // then places it on its current value.
            editor.slotCursor = 0;
        }
        carousel->DrawChosenTurn();
    } else {
        if (page.Crossed(kPlateReturn)) carousel->Reset();
        carousel->DrawReturnTurn();
    }
}

// Fades the page-turn arrows in and out along the page timeline, using windows that surround the
// holds in RunEntrancePage, so the arrows are at full strength while a list waits for input.
void EntranceCategory::EntranceFrameHook() {
    const uint8_t page = editor.EntrancePage();
    if (page == 0) return;
    const EditorClock& clock = editor.entrancePageTimeline;
    const float t = clock.now;
    MenuUnderBar* bar = editor.underBars[1].get();
    // The under-bar restarts its slide with the arrows.
    auto restartBar = [bar](bool setKind) {
        if (!bar) return;
        bar->ResetClock();
        if (setKind) bar->SetKind(1);
    };
    if (IsEntranceListPage(page)) {
        if (clock.Crossed(35)) restartBar(true);
        if (clock.Crossed(120)) restartBar(false);
        if (t < 35.0f || t > 130.0f) return;
        float alpha = 1.0f;
        // Ten units for each fade: at 40 and at 125 alpha is 0.5.
        if (t < 45.0f) {
            alpha = 0.1f * (t - 35.0f);
        } else if (t > 120.0f) {
            alpha = 0.1f * (130.0f - t);
        }
        editor.DrawLRArrows(alpha, page == kEntrancePresetPage ? 0 : page);
        return;
    }
    // On a settings page the arrows belong to the sub-list, and only to kind 'A'. Its hold at 75
    // is the peak of the fade.
    if (EntranceSubListKind() != 'A') return;
    if (clock.Crossed(65)) restartBar(true);
    if (clock.Crossed(76)) restartBar(false);
    if (t < 65.0f || t > 85.0f) return;
    float alpha = 1.0f;
    if (t < 75.0f) {
        alpha = 0.1f * (t - 65.0f);
    } else if (t > 75.0f) {
        alpha = 0.1f * (85.0f - t);
    }
    // Turns the page back into its light plate number, the reverse of the choice in DrawEntrance:
    // page 11 gives 2 and page 13 gives 3.
    editor.DrawLRArrows(alpha, page <= kVideoWallPage ? page - 9 : page - 10);
}

}  // namespace bex
