#pragma once
#include "arena/items/ItemManager.h"

namespace bex {

// The arena and match presentation's global objects, in the game's construction order.
struct ArenaObjects {
    ArenaObjects() = default;
    ArenaObjects(const ArenaObjects&) = delete;
    ArenaObjects& operator=(const ArenaObjects&) = delete;

    ItemManager items;
};

// The running game's arena objects.
ArenaObjects& Arena();

}  // namespace bex
