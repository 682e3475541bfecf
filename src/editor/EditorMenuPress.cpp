// The category menus' reading of a carousel's confirm and back presses.
#include "editor/WrestlerEditor.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

constexpr int kAccepted = 'A';
constexpr int kBack = 'B';
constexpr int kConfirmCue = 6;
constexpr int kBackCue = 7;

}  // namespace

int WrestlerEditor::ReadMenuPress(const PlateCarousel* carousel) {
    if (!pageClock.IsClosed()) return 0;
    // A press remembered on another carousel belongs to a level that was left.
    if (pendingConfirm != carousel) pendingConfirm = nullptr;
    const uint32_t pressed = PressedEdges();
    // Where a category gives the start button a meaning of its own, it is no confirm: the
    // appearance's body-set carousel opens the save screens with it.
    const bool startIsOwn = CategoryClock(EditorCategory::kMoves).Crossed(20) ||
                            CategoryClock(EditorCategory::kEntrance).Crossed(20) ||
                            CategoryClock(EditorCategory::kAppearance).now == 20.0f;
    const bool confirm =
        (pressed & menu_keys::kConfirm) || (!startIsOwn && (pressed & menu_keys::kStart));
    if (confirm || (carousel && pendingConfirm == carousel)) {
        const bool atRest = !carousel || carousel->scrollClock == 0.0f;
        if (!atRest) {
            pendingConfirm = carousel;
            return 0;
        }
        pendingConfirm = nullptr;
        PlayMenuSound(kConfirmCue);
        return kAccepted;
    }
    if (pressed & menu_keys::kCancel) {
        PlayMenuSound(kBackCue);
        return kBack;
    }
    return 0;
}

int WrestlerEditor::CarouselChoice(PlateCarousel* carousel) {
    return ReadMenuPress(carousel);
}

}  // namespace bex
