#pragma once
#include <cstddef>

#include "match/MatchObjects.h"

namespace bex {

// The wrestler slots of the editor's preview wrestler (0) and its partner (1).
inline constexpr int kPreviewSlots = 2;

inline void UnloadPreviewWrestlers() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    for (int slot = 0; slot < kPreviewSlots; ++slot)
        if (wrestlers.slots[static_cast<size_t>(slot)].InUse()) wrestlers.UnloadWrestler(slot);
}

}  // namespace bex
