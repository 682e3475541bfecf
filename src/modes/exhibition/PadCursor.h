#pragma once
#include <cstdint>

namespace bex {

// The slot a pad-assignment cursor moves to from slot c by a direction code (8 up, 2 down,
// 4 left, 6 right); c itself for no move, and for a type or slot outside the tables.
uint8_t MovePadCursor(uint8_t type, uint8_t c, int8_t direction);

// The last player index a match type lets take a slot: 2 for types 3 and 6, else 3 (also for
// a type beyond 7, which has no slots).
uint8_t HighestPlayerIndex(uint8_t type);

// The load slots of a match type, 0 for a type beyond 7.
int SlotCount(uint8_t type);

struct SlotPlace {
    float x, y;
};
// The window place of a slot of a type; false outside the type's slots.
bool SlotWindowPlace(uint8_t type, int slot, SlotPlace& out);

}  // namespace bex
