#pragma once
#include <cstdint>

namespace bex {

class WrestlerSlots;

using ActionHandler = void (*)(WrestlerSlots& slots, int slot);

// An action id with the handler of its first tick and of its later ticks.
struct ActionEntry {
    int32_t id = 0;
    ActionHandler firstTick = nullptr;
    ActionHandler laterTicks = nullptr;
    // No gravity and no ground snapping on any tick the action runs.
    bool skipGround = false;
};

// The entry of an action id, or null for an id no handler has.
const ActionEntry* FindAction(int32_t id);

using ActionLookup = const ActionEntry* (*)(int32_t id);

}  // namespace bex
