#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderRecords.h"

namespace bex {

// A match type's match code, load slots, and each slot's team and participant flags.
struct TypePlan {
    uint8_t matchType;
    uint8_t slots;
    std::array<uint8_t, 6> teams;
    std::array<uint8_t, 6> flags;
};
// The plan of match type 0..7 (a type beyond 7 gets the one-on-one's).
const TypePlan& ExhibitionTypePlan(uint8_t type);

// The main participants a match type has (positions 0 .. n-1); 0 for a type beyond 7.
int MainPositionCount(uint8_t type);

// The load slot a participant position fills in a match type: its owner is that slot's pad.
// -1 for a position the type does not have, or a type beyond 7.
int PositionLoadSlot(uint8_t type, int position);

struct SlotColour {
    float r, g, b;
};
// The colour of a load slot, shared by its window, markers and captions; white outside 0..5.
SlotColour LoadSlotColour(int slot);
// A material in a load slot's colour (diffuse and ambient), specular white, power 50.
Material LoadSlotMaterial(int slot);

}  // namespace bex
