// The holds of the moves category's clock: the top carousel (presets, assignment, the quit
// question and the neighbouring categories), the three menu levels and the leaf that opens the
// list window.
#include "editor/WrestlerEditor.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr int kChosen = 'A';
constexpr int kBack = 'B';
constexpr int8_t kPresetPlate = 0;
constexpr int8_t kAssignPlate = 1;
constexpr float kExit = 301.0f;
// The first string table of level 3 and of level 4 among the move plate texts.
constexpr size_t kLevel3Texts = 1;
constexpr size_t kLevel4Texts = 8;

}  // namespace

void WrestlerEditor::MovesTopHold() {
    PlateCarousel* top = menus[kMovesModeMenu].get();
    if (MoveListOpen()) {
        DrawChosenMovePlate(top);
        return;
    }
    const bool unlocked = inputLockClock.IsClosed();
    if (unlocked) top->Frame();
    RememberMovePlate(top);
    if (!quitDialogTimeline.IsClosed() || !unlocked) return;

    const int press = ReadMenuPress(top);
    const int8_t plate = top->GetCurrent();
    EditorClock& clock = MoveTimeline();
    if (press == kChosen && plate == kPresetPlate) {
        movePresetMode = 1;
        MoveListOpen() = 1;
        listPage = 0;
        slotCursor = 0;
        previousSlotCursor = 0;
    } else if (press == kChosen && plate == kAssignPlate) {
        movePresetMode = 0;
        clock.Set(21);
    } else if (press == kBack) {
        quitDialogTimeline.Set(1);
        slotCursor = 1;
        top->SetInputEnabled(0);
    } else if (press == 0 && PageDirectionsFree()) {
        CategoryRingInput(EditorCategory::kMoves);
        if (clock.now != kExit) return;
        top->Reset();
        if (CategoryClock(EditorCategory::kEntrance).now == 1.0f && menus[kEntranceMenu])
            menus[kEntranceMenu]->Reset();
        if (CategoryClock(EditorCategory::kProfile).now == 1.0f && menus[kProfileMenu])
            menus[kProfileMenu]->Reset();
    }
}

void WrestlerEditor::MovesLevel2Hold() {
    PlateCarousel* level2 = menus[kMovesTopMenu].get();
    level2->Frame();
    DrawMovePlateLabels(2);
    RememberMovePlate(level2);
    const int press = ReadMenuPress(level2);
    if (press == kChosen) {
        moveMenuPath[0] = static_cast<uint8_t>(level2->GetCurrent());
        MoveTimeline().Set(51);
        SetCaption(0, movePlateTexts[0].get(), moveMenuPath[0]);
        captionClocks[0].Set(1);
    } else if (press == kBack) {
        MoveTimeline().Set(271);
    }
}

void WrestlerEditor::MovesLevel3Hold() {
    PlateCarousel* level3 = MoveLevel3Carousel();
    if (!level3) return;
    level3->Frame();
    DrawMovePlateLabels(3);
    RememberMovePlate(level3);
    const int press = ReadMenuPress(level3);
    if (press == kChosen) {
        moveMenuPath[1] = static_cast<uint8_t>(level3->GetCurrent());
        SetCaption(1, movePlateTexts[kLevel3Texts + moveMenuPath[0]].get(), moveMenuPath[1]);
        captionClocks[1].Set(1);
        MoveTimeline().Set(MoveLevel4Node() == kNoMoveNode ? 111.0f : 81.0f);
    } else if (press == kBack) {
        MoveTimeline().Set(241);
    }
}

void WrestlerEditor::MovesLevel4Hold() {
    PlateCarousel* level4 = MoveLevel4Carousel();
    if (!level4) return;
    level4->Frame();
    DrawMovePlateLabels(4);
    RememberMovePlate(level4);
    const int press = ReadMenuPress(level4);
    if (press == kChosen) {
        moveMenuPath[2] = static_cast<uint8_t>(level4->GetCurrent());
        const auto node = static_cast<size_t>(MoveLevel4Node());
        SetCaption(2, movePlateTexts[kLevel4Texts + node].get(), moveMenuPath[2]);
        captionClocks[2].Set(1);
        MoveTimeline().Set(111);
    } else if (press == kBack) {
        MoveTimeline().Set(211);
    }
}

void WrestlerEditor::MovesLeafHold() {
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
    const int press = single ? CarouselChoice(leaf) : ReadMenuPress(leaf);
    if (press == kChosen) {
        moveMenuPath[3] = single ? 0 : static_cast<uint8_t>(leaf->GetCurrent());
        movePresetMode = 0;
        MoveListOpen() = 1;
        MoveRunningCaptions(11);
    } else if (press == kBack) {
        MoveTimeline().Set(181);
    }
}

}  // namespace bex
