#pragma once
#include <cstdint>

#include "modes/loader/MatchLoader.h"

namespace bex {

// Where the wrestler of a load slot starts in an exhibition match type 0..7 (the tournament's
// kinds use the places of types 0, 1, 3 and 4); the centre facing slot 0 outside the table.
StartPlace ExhibitionStartPlace(uint8_t type, int slot);

}  // namespace bex
