/*
 * Writes the text of a superstar's profile, from the roster for a preset or from a position's edit
 * block for an edited one. Both paths draw the labels first, so an entry without a profile still
 * shows an empty form.
 */
#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/shared/EditedProfileText.h"

namespace bex {

void ExhibitionScreen::DrawPresetProfile(uint8_t rosterId, const Matrix& matrix) {
    GameMenu& menu = Frontend().menu;
    if (!menu.textRenderer) return;
    MenuTextRenderer& renderer = *menu.textRenderer;
    profile_panel::DrawLabels(renderer, matrix);
    if (rosterId >= kNoParticipant) return;
    profile_panel::DrawRoster(renderer, rosterId, matrix);
}

void ExhibitionScreen::DrawSuperstarProfile(int index, int position, const Matrix& matrix) {
    if (position < 0 || position >= kPositions) return;
    const size_t b = static_cast<size_t>(position);
    GameMenu& menu = Frontend().menu;
    if (!menu.textRenderer || !menu.messageText) return;
    MenuTextRenderer& renderer = *menu.textRenderer;
    // This flag lives in the shared menu text, not on this screen, so it is set before each part
    // and keeps its last value on return.
    menu.messageText->centred = 0;
    profile_panel::DrawLabels(renderer, matrix);
    const SuperstarCarousel* carousel = apEditCarousel[b].get();
    if (!carousel || carousel->GetCurrentId() >= kNoParticipant) return;
    // Only the sixteen slot entries have a record.
    if (index < 1 || index > EditedSuperstarBlock::kSlots) return;

    // List entries count from 1 and records from 0: entry 1 reads record 0, entry 16 record 15.
    menu.messageText->centred = 1;
    // The block was checked as it was read.
    profile_panel::DrawEdited(renderer, EditedSuperstarBlock(aEditBlock[b]).Record(index - 1),
                              matrix);
}

}  // namespace bex
