/*
 * Holds the slot layout of match types 0 to 7 and finds the slot a direction leads to. SlotCount
 * guards the tables: the place lookup and the cursor move both ask it before using a slot.
 */
#include "modes/exhibition/PadCursor.h"

namespace bex {

namespace {

constexpr int kTypes = 8;
constexpr int kSlotCount[kTypes] = {4, 6, 4, 3, 4, 4, 3, 4};
// Rows with fewer than six slots end in zeros, which SlotCount keeps from being read as places.
constexpr SlotPlace kPlaces[kTypes][6] = {
    {{-6, -0.5f}, {-2.5f, -0.5f}, {2.5f, -5}, {6, -5}},
    {{-7, -0.5f}, {-3.5f, -0.5f}, {0, -0.5f}, {0, -5}, {3.5f, -5}, {7, -5}},
    {{-6, -0.5f}, {-2.5f, -0.5f}, {2.5f, -5}, {6, -5}},
    {{0, -0.5f}, {-5, -5}, {5, -5}},
    {{-5, -0.5f}, {5, -0.5f}, {-5, -5}, {5, -5}},
    {{-5, -0.5f}, {5, -0.5f}, {-5, -5}, {5, -5}},
    {{-6, -0.5f}, {-2.5f, -0.5f}, {4.5f, -5}},
    {{-7, -0.5f}, {-3.5f, -0.5f}, {0, -0.5f}, {5, -5}},
};

uint8_t Wrap(int c, int count) {
    // Adding count first keeps the remainder positive: -1 of 4 gives 3.
    return static_cast<uint8_t>((c + count) % count);
}

}  // namespace

int SlotCount(uint8_t type) {
    return type < kTypes ? kSlotCount[type] : 0;
}

uint8_t HighestPlayerIndex(uint8_t type) {
    return type == 3 || type == 6 ? 2 : 3;
}

bool SlotWindowPlace(uint8_t type, int slot, SlotPlace& out) {
    if (slot < 0 || slot >= SlotCount(type)) return false;
    out = kPlaces[type][slot];
    return true;
}

uint8_t MovePadCursor(uint8_t type, uint8_t c, int8_t direction) {
    const int count = SlotCount(type);
    // Also covers a count of 0, which would make Wrap divide by zero.
    if (c >= count) return c;
    const bool vertical = direction == 8 || direction == 2;
    const bool left = direction == 4;
    const bool right = direction == 6;
    switch (type) {
        case 3:
            // Slot 0 stands above 1 and 2, so up and down both leave the row.
            if (vertical) return c == 0 ? 1 : 0;
            if (left) return c == 1 ? 2 : 1;
            if (right) return c == 2 ? 1 : 2;
            return c;
        case 4:
        case 5:
            // Two rows of two: 0 pairs with 2 and 1 with 3.
            if (vertical) return static_cast<uint8_t>(c <= 1 ? c + 2 : c - 2);
            if (left || right) return static_cast<uint8_t>(c % 2 == 0 ? c + 1 : c - 1);
            return c;
        default:
            if (left) return Wrap(c - 1, count);
            if (right) return Wrap(c + 1, count);
            return c;
    }
}

}  // namespace bex
