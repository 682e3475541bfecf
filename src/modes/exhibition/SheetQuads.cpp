/*
 * Picks the sheet cell for an owner's marker and the tint for a load slot's quads; the tint's red,
 * green and blue are scaled by the factor while the alpha passes through unscaled.
 */
#include "modes/exhibition/SheetQuads.h"

#include <array>

#include "modes/exhibition/LoadSlots.h"

namespace bex {

namespace {

constexpr std::array<SheetCell, 5> kOwnerCells = {{
    {0.4f, 0.0f, 0.6f, 0.2f},
    {0.6f, 0.0f, 0.8f, 0.2f},
    {0.8f, 0.0f, 1.0f, 0.2f},
    {0.0f, 0.2f, 0.2f, 0.4f},
    {0.2f, 0.2f, 0.4f, 0.4f},
}};

}  // namespace

SheetCell OwnerMarkerCell(uint8_t owner) {
    return owner < kOwnerCells.size() ? kOwnerCells[owner] : kOwnerCells[0];
}

uint32_t ScaledSlotColour(int slot, float factor, float alpha) {
    const SlotColour c = LoadSlotColour(slot);
    return VertexColour(c.r * factor, c.g * factor, c.b * factor, alpha);
}

}  // namespace bex
