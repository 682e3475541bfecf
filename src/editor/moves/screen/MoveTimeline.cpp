// The moves category's clock: the carousels slide, turn and run down the move tree and back,
// each hold handing its carousel's choice to the level below or above.
#include "editor/MovePlateCounts.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The carousels of levels 3, 4 and the leaves lie in one array in that order, so a level is reset
// as a range of it. Time on the moves clock says where the player is: holds at 20, 50, 80, 110 and
// 140 go down from the mode menu to the leaf, and the stretches that end at 210, 240, 270 and 300
// come back up. DrawMoves first turns a finished way back into the matching hold, then draws the
// one stage that fits the time.
constexpr int kLevel3First = 0;
constexpr int kLevel4First = move_plates::kLevel3Nodes;
constexpr int kLeafFirst = move_plates::kLevel3Nodes + move_plates::kLevel4Nodes;
constexpr float kInputLockEnd = 45.0f;

// A path may have no carousel at a level, so these helpers take null and draw nothing.
void TurnOut(PlateCarousel* carousel) {
    if (carousel) carousel->DrawTurnOut();
}

void TurnIn(PlateCarousel* carousel) {
    if (carousel) carousel->DrawTurnIn();
}

void SlideIn(PlateCarousel* carousel) {
    if (carousel) carousel->DrawSlideIn();
}

// A level being left keeps running until `until`, then slides out.
void RunThenSlideOut(PlateCarousel* carousel, const EditorClock& clock, float until) {
    if (!carousel) return;
    // With until at 190, the carousel runs on at 189 and slides out from 190. Callers reset it at
    // the same mark, just before this call, so the slide begins from a reset carousel.
    if (clock.now < until) {
        carousel->Frame();
    } else {
        carousel->DrawSlideOut();
    }
}

}  // namespace

PlateCarousel* MoveCategory::MoveLevel3Carousel() const {
    const uint8_t plate = moveMenuPath[0];
    // A path value outside the level-2 plates has no carousel; without this test it would index
    // into the level-4 range or beyond.
    if (plate >= move_plates::kLevel2Plates) return nullptr;
    return editor.movePlateCarousels[static_cast<size_t>(kLevel3First + plate)].get();
}

PlateCarousel* MoveCategory::MoveLevel4Carousel() const {
    const int node = MoveLevel4Node();
    if (node == kNoMoveNode) return nullptr;
    return editor.movePlateCarousels[static_cast<size_t>(kLevel4First + node)].get();
}

void MoveCategory::ResetMovePlateCarousels(int first, int count) {
    // The range is cut at the end of the array and empty entries are skipped, so a caller may pass
    // a count that runs past it.
    for (int k = first; k < first + count && k < WrestlerEditor::kMovePlateCarousels; ++k)
        if (PlateCarousel* carousel = editor.movePlateCarousels[static_cast<size_t>(k)].get())
            carousel->Reset();
}

void MoveCategory::ResetSingleSlotCarousel() {
    if (PlateCarousel* single = SingleSlotCarousel()) single->Reset();
}

void MoveCategory::RememberMovePlate(const PlateCarousel* carousel) {
    if (!carousel) return;
    const auto plate = static_cast<uint8_t>(carousel->GetCurrent());
    // The preview is selected again only when the plate changes, so this can be called repeatedly
    // while the cursor rests.
    if (plate == movePreviewPlate) return;
    movePreviewPlate = plate;
    editor.MoveScene().Select();
}

void MoveCategory::MoveRunningCaptions(float t) {
    for (EditorClock& caption : editor.captionClocks)
        if (!caption.IsClosed()) caption.Set(t);
}

void MoveCategory::DrawMoves() {
    EditorClock& clock = MoveTimeline();
    PlateCarousel* top = editor.menus[WrestlerEditor::kMovesModeMenu].get();
    PlateCarousel* level2 = editor.menus[WrestlerEditor::kMovesTopMenu].get();
    if (!top || !level2) return;
    editor.pageBytes[WrestlerEditor::kMovesPagePair + 1] = MoveListOpen();

    // The way back up lands on the hold of the level it returns to.
    if (clock.Crossed(210)) {
        const PlateCarousel* level4 = MoveLevel4Carousel();
        const PlateCarousel* back = level4 ? level4 : MoveLevel3Carousel();
        clock.Set(level4 ? 110.0f : 80.0f);
        if (back) movePreviewPlate = static_cast<uint8_t>(back->GetCurrent());
        editor.MoveScene().Select();
    } else if (clock.Crossed(240)) {
        clock.Set(80);
        if (const PlateCarousel* level3 = MoveLevel3Carousel())
            movePreviewPlate = static_cast<uint8_t>(level3->GetCurrent());
        editor.MoveScene().Select();
    } else if (clock.Crossed(270)) {
        clock.Set(50);
        movePreviewPlate = static_cast<uint8_t>(level2->GetCurrent());
        editor.MoveScene().Select();
    } else if (clock.Crossed(300)) {
        clock.Set(20);
        editor.MoveScene().Select();
    }

    const float t = clock.now;
    PlateCarousel* level3 = MoveLevel3Carousel();
    PlateCarousel* level4 = MoveLevel4Carousel();
    // The level the leaf hangs under: its level-4 node, else its level-3 node.
    PlateCarousel* above = level4 ? level4 : level3;
    const int aboveLevel = level4 ? 4 : 3;
    if (t < 20.0f) {
        // Two units after a stage begins its carousels are reset; the later stages repeat this at
        // 22, 52, 82 and 112 and, on the way up, from 182 on.
        if (clock.Crossed(2)) {
            top->Reset();
            editor.MoveScene().Select();
        }
        top->DrawSlideIn();
    } else if (clock.HeldAt(20)) {
        MovesTopHold();
    } else if (t < 50.0f) {
        if (clock.Crossed(22)) {
            top->Reset();
            level2->Reset();
            movePreviewPlate = static_cast<uint8_t>(level2->GetCurrent());
            editor.MoveScene().Select();
        }
        top->DrawTurnOut();
        // The stages overlap: the old menu is still turning out when the next one starts to slide
        // in, ten units after the hold.
        if (t >= 30.0f) {
            level2->DrawSlideIn();
            DrawMovePlateLabels(2);
        }
    } else if (clock.HeldAt(50)) {
        MovesLevel2Hold();
    } else if (t < 80.0f) {
        if (clock.Crossed(52)) {
            level2->Reset();
            ResetMovePlateCarousels(kLevel3First, move_plates::kLevel3Nodes);
            editor.MoveScene().Select();
        }
        level2->DrawTurnOut();
        DrawMovePlateLabels(2);
        if (t >= 60.0f) {
            SlideIn(level3);
            DrawMovePlateLabels(3);
        }
    } else if (clock.HeldAt(80)) {
        MovesLevel3Hold();
    } else if (t < 110.0f) {
        if (clock.Crossed(82)) {
            // Starting at 0 with kLeafFirst as the count, this covers levels 3 and 4 and leaves
            // the leaves alone.
            ResetMovePlateCarousels(kLevel3First, kLeafFirst);
            editor.MoveScene().Select();
        }
        TurnOut(level3);
        DrawMovePlateLabels(3);
        if (t >= 90.0f) {
            SlideIn(level4);
            DrawMovePlateLabels(4);
        }
    } else if (clock.HeldAt(110)) {
        MovesLevel4Hold();
    } else if (t < 140.0f) {
        if (clock.Crossed(112)) {
            ResetMovePlateCarousels(kLevel3First, WrestlerEditor::kMovePlateCarousels);
            // The range above walks only movePlateCarousels, so the single-slot carousel needs its
            // own reset.
            ResetSingleSlotCarousel();
            editor.MoveScene().Select();
        }
        TurnOut(above);
        DrawMovePlateLabels(aboveLevel);
        if (t >= 120.0f) {
            // With the remembered plate cleared, the next plate RememberMovePlate sees counts as a
            // change and selects the preview again, even if its number equals the one on the level
            // above.
            movePreviewPlate = kNoPreviewPlate;
            SlideIn(MoveLeafCarousel());
            DrawMovePlateLabels(5);
        }
    } else if (clock.HeldAt(140)) {
        MovesLeafHold();
    } else if (t < 210.0f) {
        if (clock.Crossed(182)) {
            ResetMovePlateCarousels(kLevel3First, kLeafFirst);
            // The caption restarted belongs to the level returned to: 1 for level 3, 2 for level
            // 4.
            if (!level4) {
                editor.captionClocks[1].Set(31);
            } else {
                editor.captionClocks[2].Set(31);
            }
        }
        TurnIn(above);
        DrawMovePlateLabels(aboveLevel);
        PlateCarousel* leaf = MoveLeafCarousel();
        if (clock.Crossed(190)) {
            ResetMovePlateCarousels(kLeafFirst, move_plates::kLeaves);
            ResetSingleSlotCarousel();
        }
        RunThenSlideOut(leaf, clock, 190);
        DrawMovePlateLabels(5);
    } else if (t < 240.0f) {
        if (clock.Crossed(212)) {
            ResetMovePlateCarousels(kLevel3First, move_plates::kLevel3Nodes);
            editor.captionClocks[1].Set(31);
        }
        TurnIn(level3);
        DrawMovePlateLabels(3);
        // The order matters at 220: the reset comes first, then RunThenSlideOut changes to the
        // slide in the same call.
        if (clock.Crossed(220)) ResetMovePlateCarousels(kLevel4First, move_plates::kLevel4Nodes);
        RunThenSlideOut(level4, clock, 220);
        DrawMovePlateLabels(4);
    } else if (t < 270.0f) {
        if (clock.Crossed(242)) {
            level2->Reset();
            editor.captionClocks[0].Set(31);
        }
        level2->DrawTurnIn();
        DrawMovePlateLabels(2);
        if (clock.Crossed(250)) ResetMovePlateCarousels(kLevel3First, move_plates::kLevel3Nodes);
        RunThenSlideOut(level3, clock, 250);
        DrawMovePlateLabels(3);
    } else if (t < 300.0f) {
        if (clock.Crossed(272)) top->Reset();
        top->DrawTurnIn();
        if (clock.Crossed(280)) level2->Reset();
        RunThenSlideOut(level2, clock, 280);
        DrawMovePlateLabels(2);
    } else {
        // A crossing of 300 was already turned into a jump to 20, so this branch serves a clock
        // that was placed beyond that mark: the mode menu slides out instead of returning to its
        // hold.
        if (clock.Crossed(302)) top->Reset();
        top->DrawSlideOut();
    }

    top->EndDraw();
    // The input lock runs on its own clock by frame time, whatever stage the menus are in, and
    // closes once it is past 45.
    if (!editor.inputLockClock.IsClosed()) {
        editor.inputLockClock.Advance(Shell().frame.delta);
        if (editor.inputLockClock.now > kInputLockEnd) editor.inputLockClock.Close();
    }
}

}  // namespace bex
