/*
 * Rebuilds a slot's world matrix from identity, so nothing carries over from the last tick; facing
 * 0 leaves only the translation.
 */
#include "match/wrestlers/WrestlerWorld.h"

#include <cmath>

#include "match/wrestlers/WrestlerSlot.h"

namespace bex {

void UpdateWorld(WrestlerSlot& s) {
    const float c = std::cos(s.facing);
    const float sn = std::sin(s.facing);
    s.world = Matrix::Identity();
    s.world(0, 0) = c;
    s.world(0, 2) = sn;
    s.world(2, 0) = -sn;
    s.world(2, 2) = c;
    s.world.SetTranslation(s.position);
}

}  // namespace bex
