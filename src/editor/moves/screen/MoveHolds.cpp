// The holds of the moves category's clock: the top carousel (presets, assignment, the quit
// question and the neighbouring categories), the three menu levels and the leaf that opens the
// list window.
#include "editor/moves/MoveCategory.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

// ReadMenuPress() and CarouselChoice() answer with these letters; 0 stands for no press.
constexpr int kChosen = 'A';
constexpr int kBack = 'B';
constexpr int8_t kPresetPlate = 0;
constexpr int8_t kAssignPlate = 1;
constexpr float kExit = 301.0f;
// The first string table of level 3 and of level 4 among the move plate texts.
constexpr size_t kLevel3Texts = 1;
// Table 0 holds the level-2 plates, tables 1 to 7 those of level 3, one for each level-2 plate,
// and the level-4 nodes start here.
constexpr size_t kLevel4Texts = 8;

}  // namespace

// While the list window is open this just draws the chosen plate, so the carousel takes no input
// behind it. With the input lock running the plate is still remembered, but neither the carousel's
// frame nor a press is handled.
void MoveCategory::MovesTopHold() {
    PlateCarousel* top = editor.menus[WrestlerEditor::kMovesModeMenu].get();
    if (MoveListOpen()) {
        DrawChosenMovePlate(top);
        return;
    }
    const bool unlocked = editor.inputLockClock.IsClosed();
    if (unlocked) top->Frame();
    RememberMovePlate(top);
    if (!editor.quitDialogTimeline.IsClosed() || !unlocked) return;

    const int press = editor.ReadMenuPress(top);
    const int8_t plate = top->GetCurrent();
    EditorClock& clock = MoveTimeline();
    if (press == kChosen && plate == kPresetPlate) {
        // Presets skip the menu levels and open the list at once. Page and both cursor rows go to
        // 0 together; a differing previous row would make the cursor appear between two rows.
        movePresetMode = 1;
        MoveListOpen() = 1;
        editor.listPage = 0;
        editor.slotCursor = 0;
        editor.previousSlotCursor = 0;
    } else if (press == kChosen && plate == kAssignPlate) {
        movePresetMode = 0;
        clock.Set(21);
    } else if (press == kBack) {
        // The quit question takes over the input: its clock starts, the shared slotCursor is set
        // to 1 and the carousel behind it is switched off.
        editor.quitDialogTimeline.Set(1);
        editor.slotCursor = 1;
        top->SetInputEnabled(0);
    } else if (press == 0 && editor.PageDirectionsFree()) {
        // This call can move the category's clock. The carousels are reset only if it now stands
        // exactly at kExit, that is, when the category is being left.
        editor.CategoryRingInput(EditorCategory::kMoves);
        if (clock.now != kExit) return;
        top->Reset();
        // A neighbour is reset only when its own clock stands at 1 and its menu exists.
        if (editor.CategoryClock(EditorCategory::kEntrance).now == 1.0f &&
            editor.menus[WrestlerEditor::kEntranceMenu])
            editor.menus[WrestlerEditor::kEntranceMenu]->Reset();
        if (editor.CategoryClock(EditorCategory::kProfile).now == 1.0f &&
            editor.menus[WrestlerEditor::kProfileMenu])
            editor.menus[WrestlerEditor::kProfileMenu]->Reset();
    }
}

void MoveCategory::MovesLevel2Hold() {
    PlateCarousel* level2 = editor.menus[WrestlerEditor::kMovesTopMenu].get();
    level2->Frame();
    DrawMovePlateLabels(2);
    RememberMovePlate(level2);
    const int press = editor.ReadMenuPress(level2);
    if (press == kChosen) {
        // Stored before the caption is set, since the caption reads it; level 3 later picks its
        // text table by this value, and the preview its scene.
        moveMenuPath[0] = static_cast<uint8_t>(level2->GetCurrent());
        MoveTimeline().Set(51);
        editor.SetCaption(0, editor.movePlateTexts[0].get(), moveMenuPath[0]);
        editor.captionClocks[0].Set(1);
    } else if (press == kBack) {
        MoveTimeline().Set(271);
    }
}

void MoveCategory::MovesLevel3Hold() {
    PlateCarousel* level3 = MoveLevel3Carousel();
    if (!level3) return;
    level3->Frame();
    DrawMovePlateLabels(3);
    RememberMovePlate(level3);
    const int press = editor.ReadMenuPress(level3);
    if (press == kChosen) {
        moveMenuPath[1] = static_cast<uint8_t>(level3->GetCurrent());
        // The table depends on the level-2 choice: moveMenuPath[0] of 2 gives table 3, and
        // moveMenuPath[1] picks the line in it.
        editor.SetCaption(1, editor.movePlateTexts[kLevel3Texts + moveMenuPath[0]].get(),
                          moveMenuPath[1]);
        editor.captionClocks[1].Set(1);
        // A plate without a level-4 node jumps straight to 111, the same time a choice in
        // MovesLevel4Hold leads to.
        MoveTimeline().Set(MoveLevel4Node() == kNoMoveNode ? 111.0f : 81.0f);
    } else if (press == kBack) {
        MoveTimeline().Set(241);
    }
}

void MoveCategory::MovesLevel4Hold() {
    PlateCarousel* level4 = MoveLevel4Carousel();
    if (!level4) return;
    level4->Frame();
    DrawMovePlateLabels(4);
    RememberMovePlate(level4);
    const int press = editor.ReadMenuPress(level4);
    if (press == kChosen) {
        moveMenuPath[2] = static_cast<uint8_t>(level4->GetCurrent());
        // Node 2 reads its caption from table 10, that is kLevel4Texts + 2.
        const auto node = static_cast<size_t>(MoveLevel4Node());
        editor.SetCaption(2, editor.movePlateTexts[kLevel4Texts + node].get(), moveMenuPath[2]);
        editor.captionClocks[2].Set(1);
        MoveTimeline().Set(111);
    } else if (press == kBack) {
        MoveTimeline().Set(211);
    }
}

// With the list open the plate and labels are only drawn, and movePreviewPlate is put back to
// kNoPreviewPlate on each such frame.
void MoveCategory::MovesLeafHold() {
    PlateCarousel* leaf = MoveLeafCarousel();
    if (!leaf) return;
    if (MoveListOpen()) {
        DrawChosenMovePlate(leaf);
        DrawMovePlateLabels(5);
        movePreviewPlate = kNoPreviewPlate;
        return;
    }
    leaf->Frame();
    DrawMovePlateLabels(5);
    RememberMovePlate(leaf);
    // A single slot's plate is read as the appearance's carousels are; back is the same press.
    const bool single = leaf == SingleSlotCarousel();
    const int press = single ? editor.CarouselChoice(leaf) : editor.ReadMenuPress(leaf);
    if (press == kChosen) {
        // A single slot has no plate to tell apart, so its path entry is 0 whatever the carousel's
        // position.
        moveMenuPath[3] = single ? 0 : static_cast<uint8_t>(leaf->GetCurrent());
        // Cleared because a visit to the presets sets it to 1, and the same list window serves
        // both modes.
        movePresetMode = 0;
        MoveListOpen() = 1;
        MoveRunningCaptions(11);
    } else if (press == kBack) {
        MoveTimeline().Set(181);
    }
}

}  // namespace bex
