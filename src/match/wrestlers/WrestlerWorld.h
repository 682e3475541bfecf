#pragma once

namespace bex {

struct WrestlerSlot;

// The slot's world matrix: a turn about y by the facing, then the position.
void UpdateWorld(WrestlerSlot& s);

}  // namespace bex
