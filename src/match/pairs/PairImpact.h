#pragma once

namespace bex {

class WrestlerSlots;

// The defender half of a throw takes it once per move, when its motion reaches the hit time of
// the partner's grapple record, with a flash as strong as the blow.
void PairThrowImpact(WrestlerSlots& slots, int slot);

}  // namespace bex
