#pragma once
#include "modes/exhibition/SheetQuads.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex {

// The title of a ladder's coming match on the bottom bar: the final, the semi-final, or cell
// wins of the match-number strip (25 of its 256 texels a cell).
struct RoundTitle {
    TitleMatchScreen::Texture texture;
    SheetCell cell;
};

RoundTitle RoundTitleOf(int wins, int ladderLength);

}  // namespace bex
