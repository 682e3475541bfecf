/*
 * Loads one position's edited-superstar block with its own carousel and panel; the list is shared,
 * and an invalid position answers false before any indexing.
 */
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/shared/EditedSlotList.h"

namespace bex {

bool ExhibitionScreen::LoadEditedSuperstarBlock(int position) {
    if (position < 0 || position >= kPositions) return false;
    const size_t p = static_cast<size_t>(position);
    return LoadEditedSlotList(aEditBlock[p], abEditList, apEditCarousel[p].get(),
                              apEditPanel[p].get());
}

}  // namespace bex
