/*
 * Hands a wrestler its ability block and turns the block's levels into the values of the table.
 * SetAbilities takes ownership of the block in every case: it ends up in the slot's status or is
 * freed.
 */
#include <algorithm>
#include <array>

#include "common/DebugText.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/memory/GameHeap.h"

namespace bex {

namespace {

constexpr int kLevels = 11;

// Each ability's value for levels -5 to +5. Rows 0, 5 and 6 end in 0 at +5 and are kept so.
constexpr std::array<std::array<int8_t, kLevels>, AbilityBlock::kAbilities> kAbilityValues = {{
    {-25, -20, -14, -13, 0, 4, 7, 10, 13, 15, 0},
    {-25, -20, -14, -9, -4, 0, 4, 7, 10, 13, 15},
    {-49, -39, -29, -19, -9, 0, 7, 13, 18, 22, 25},
    {-49, -39, -29, -19, -9, 0, 10, 23, 39, 58, 80},
    {-49, -39, -29, -19, -9, 0, 6, 13, 21, 30, 40},
    {-25, -20, -14, -13, 0, 5, 9, 12, 14, 15, 0},
    {-25, -20, -14, -13, 0, 5, 9, 12, 14, 15, 0},
    {-49, -39, -29, -19, -9, 0, 7, 13, 18, 22, 25},
    {-49, -39, -29, -19, -9, 0, 10, 23, 39, 58, 80},
    {-49, -39, -29, -19, -9, 0, 7, 15, 24, 34, 45},
    {-47, -35, -24, -15, -7, 0, 10, 23, 39, 58, 80},
    {-30, -22, -15, -9, -4, 0, 3, 6, 8, 10, 12},
    {-47, -35, -24, -15, -7, 0, 4, 8, 12, 16, 20},
    {-40, -30, -21, -13, -6, 0, 5, 10, 15, 20, 25},
}};

}  // namespace

// The block must hold levels, not values, as the conversion overwrites them in place.
void WrestlerSlots::SetAbilities(int index, AbilityBlock* block) {
    if (index < 0 || index >= kSlots || !slots[index].status) {
        DebugLine("SetAbilities: slot %d has no wrestler", index);
        HeapDelete(block);
        return;
    }
    WrestlerStatus& status = *slots[index].status;
    // The same block may be passed again, and must not be freed then.
    if (status.abilities != block) HeapDelete(status.abilities);
    status.abilities = nullptr;
    // Without a block the wrestler gets a fresh one with weight 1 and no conversion; if the heap
    // has no room, abilities stays null.
    if (!block) {
        block = HeapNew<AbilityBlock>();
        if (block) block->weight = 1.0f;
        status.abilities = block;
        return;
    }
    for (int ability = 0; ability < AbilityBlock::kAbilities; ++ability) {
        // The clamp keeps the column between 0 and 10. For ability 3, level 2 reads column 7 and
        // becomes 23, while level 9 counts as 5 and becomes 80.
        const int level = std::clamp<int>(block->levels[ability], -5, 5);
        block->levels[ability] = kAbilityValues[ability][level + 5];
    }
    status.abilities = block;
}

}  // namespace bex
