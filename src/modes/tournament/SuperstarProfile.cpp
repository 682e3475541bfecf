// The side window's profile: height and weight of the ring's superstar or of the slot list's
// edited superstar.
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/text/MenuTextRenderer.h"
#include "modes/shared/EditedProfileText.h"
#include "modes/tournament/PickerStage.h"

namespace bex {

namespace {

constexpr uint8_t kLastPickable = 99;

}  // namespace

void TournamentScreen::DrawSuperstarProfile(uint8_t rosterId, const Matrix& window) {
    MenuTextRenderer* renderer = Frontend().menu.textRenderer.get();
    if (!renderer) return;
    renderer->Clear();
    profile_panel::DrawLabels(*renderer, window);
    if (rosterId <= kLastPickable) profile_panel::DrawRoster(*renderer, rosterId, window);
    renderer->Flush();
}

void TournamentScreen::DrawSuperstarProfile(int index, const Matrix& window) {
    MenuTextRenderer* renderer = Frontend().menu.textRenderer.get();
    if (!renderer) return;
    renderer->Clear();
    profile_panel::DrawLabels(*renderer, window);
    const SuperstarCarousel* list = picker::KindSlotList(*this);
    // Only a used slot has a record; entry 0 is "Back" and the entries past the slots have none.
    if (list && list->GetCurrentId() <= kLastPickable && index >= 1 &&
        index <= EditedSuperstarBlock::kSlots) {
        // The block was checked as it was read.
        profile_panel::DrawEdited(*renderer, EditedSuperstarBlock(sEditBlock).Record(index - 1),
                                  window);
    }
    renderer->Flush();
}

}  // namespace bex
