// The editor's moves category: one editor frame with the throw group's list window held open
// on its two-wrestler move, the info window up and the preview playing the pair on the ring
// (GL device, and the recording device with its call log off).
#include <benchmark/benchmark.h>

#include <optional>

#include "HeldEditor.h"
#include "HeldFrames.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "editor/moves/preview/MovePreview.h"
#include "frontend/widgets/PlateCarousel.h"

namespace {

using bench::HeldMenu;

constexpr int kThrowGroup = 17;
constexpr int kThrowRow = 2;

// The carousel's plate chosen, then frames until the moves clock holds at t.
bool ChooseTo(HeldMenu& menu, bex::WrestlerEditor& editor, bex::PlateCarousel* carousel, int plate,
              float t) {
    if (!carousel) return false;
    carousel->current = static_cast<int8_t>(plate);
    menu.Confirm();
    return menu.RunUntil([&] { return editor.Moves().MoveTimeline().now == t; }, "no moves hold");
}

bool ThrowListOpen(HeldMenu& menu) {
    bex::WrestlerEditor* editor = bench::HoldEditor(menu);
    const std::optional<bex::move_tree::Path> path = bex::move_tree::PathTo(kThrowGroup);
    if (!editor || !path) return false;
    editor->CategoryClock(bex::EditorCategory::kProfile).Set(21.0f);
    editor->CategoryClock(bex::EditorCategory::kMoves).Set(1.0f);
    if (!menu.RunUntil([&] { return editor->Moves().MoveTimeline().now == 20.0f; }, "no moves") ||
        !menu.RunUntil([&] { return editor->inputLockClock.IsClosed(); }, "input locked"))
        return false;
    const auto& menus = editor->menus;
    if (!ChooseTo(menu, *editor, menus[bex::WrestlerEditor::kMovesModeMenu].get(), 1, 50.0f) ||
        !ChooseTo(menu, *editor, menus[bex::WrestlerEditor::kMovesTopMenu].get(), (*path)[0],
                  80.0f))
        return false;
    const bool level4 = bex::move_tree::Level4Node(*path) != bex::move_tree::kNone;
    if (!ChooseTo(menu, *editor, editor->Moves().MoveLevel3Carousel(), (*path)[1],
                  level4 ? 110.0f : 140.0f))
        return false;
    if (level4 &&
        !ChooseTo(menu, *editor, editor->Moves().MoveLevel4Carousel(), (*path)[2], 140.0f))
        return false;
    editor->Moves().MoveLeafCarousel()->current = 0;
    menu.Confirm();
    if (!menu.RunUntil([&] { return editor->Moves().MoveListWindowClock().now == 45.0f; },
                       "no list"))
        return false;
    editor->slotCursor = kThrowRow;
    editor->previousSlotCursor = kThrowRow;
    return editor->MoveScene().Select() && editor->MoveScene().Shown().partnerShown == 1;
}

void EditorMovesFrameGl(benchmark::State& state) {
    bench::HeldFrameGl(state, ThrowListOpen);
}

void EditorMovesFrameRecording(benchmark::State& state) {
    bench::HeldFrameRecording(state, ThrowListOpen);
}

BENCHMARK(EditorMovesFrameRecording)->Name("EditorMovesFrame/Recording")->Unit(benchmark::kSecond);
BENCHMARK(EditorMovesFrameGl)->Name("EditorMovesFrame/GL")->Unit(benchmark::kSecond);

}  // namespace
