/*
 * Holds the fixed tables that tie a match type to its load slots, teams, participant positions and
 * slot colours, with lookups that check their index. The tables describe the same types from
 * different sides, so a change to one row usually needs the matching row in the others.
 */
#include "modes/exhibition/LoadSlots.h"

#include <array>

namespace bex {

namespace {

// Flag 2 marks the slots of positions 4 and 5: slots 1 and 3 in type 0, slots 2 and 5 in type 1.
constexpr std::array<TypePlan, 8> kPlans = {{
    {0, 4, {0, 0, 1, 1}, {0, 2, 0, 2}},
    {1, 6, {0, 0, 0, 1, 1, 1}, {1, 0, 2, 1, 0, 2}},
    {2, 4, {0, 0, 1, 1}, {0, 0, 0, 0}},
    {3, 3, {0, 1, 2}, {0, 0, 0}},
    {4, 4, {0, 1, 2, 3}, {0, 0, 0, 0}},
    {12, 4, {0, 1, 2, 3}, {0, 0, 0, 0}},
    {5, 3, {0, 0, 1}, {0, 0, 0}},
    {6, 4, {0, 0, 0, 1}, {0, 0, 0, 0}},
}};

// Slots less those seconds: type 1 has 6 - 2 = 4.
constexpr std::array<int, 8> kLoadSlotsMainCount = {2, 4, 4, 3, 4, 4, 3, 4};

// Per type: the load slot of positions 0..5, -1 where the type has no such position.
constexpr std::array<std::array<int, 6>, 8> kPositionSlot = {{
    {0, 2, -1, -1, 1, 3},
    {0, 1, 3, 4, 2, 5},
    {0, 1, 2, 3, -1, -1},
    {0, 1, 2, -1, -1, -1},
    {0, 1, 2, 3, -1, -1},
    {0, 1, 2, 3, -1, -1},
    {0, 1, 2, -1, -1, -1},
    {0, 1, 2, 3, -1, -1},
}};

constexpr std::array<SlotColour, 6> kSlotColour = {{
    {1.0f, 0.0f, 0.0f},
    {0.0f, 1.0f, 0.0f},
    {0.2f, 0.2f, 1.0f},
    {1.0f, 1.0f, 0.0f},
    {0.0f, 1.0f, 1.0f},
    {1.0f, 0.0f, 1.0f},
}};

}  // namespace

const TypePlan& ExhibitionTypePlan(uint8_t type) {
    return kPlans[type < kPlans.size() ? type : 0];
}

int MainPositionCount(uint8_t type) {
    return type < kLoadSlotsMainCount.size() ? kLoadSlotsMainCount[type] : 0;
}

int PositionLoadSlot(uint8_t type, int position) {
    // For example, type 0 with position 4 gives slot 1, while position 2 gives -1.
    if (type >= kPositionSlot.size() || position < 0 || position >= 6) return -1;
    return kPositionSlot[type][static_cast<size_t>(position)];
}

SlotColour LoadSlotColour(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kSlotColour.size())) return {1.0f, 1.0f, 1.0f};
    return kSlotColour[static_cast<size_t>(slot)];
}

Material LoadSlotMaterial(int slot) {
    const SlotColour c = LoadSlotColour(slot);
    Material m{};
    m.diffuse = {c.r, c.g, c.b, 1.0f};
    m.ambient = {c.r, c.g, c.b, 1.0f};
    m.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    m.power = 50.0f;
    return m;
}

}  // namespace bex
