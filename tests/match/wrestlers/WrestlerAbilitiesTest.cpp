/*
 * Tests how a block of abilities is attached to a wrestler. SetAbilities takes over the block it
 * is given, replaces each level in place with a value from that ability's row, and frees the block
 * the slot held before. Heap use is compared to show that no block is lost.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "match/MatchObjects.h"
#include "shell/memory/GameHeap.h"

namespace bex::test {
namespace {

// A slot with a status to attach abilities to.
class WrestlerAbilities : public ::testing::Test {
protected:
    // The loader reads the request through a pointer to a local object, so the pointer is cleared
    // before this method returns.
    void SetUp() override {
        WrestlerLoadRequest request;
        request.controller = 5;
        request.modelScale = 1.0f;
        slots.pendingRequest = &request;
        slots.LoadWrestler();
        slots.pendingRequest = nullptr;
        ASSERT_NE(slots.slots[0].status, nullptr);
    }

    EngineGame world;
    WrestlerSlots& slots = world.game->wrestlers;
    DebugCapture debug;
};

TEST_F(WrestlerAbilities, EachLevelBecomesItsRowsValue) {
    struct Case {
        int ability;
        int8_t level;
        int8_t value;
    };
    // Levels are limited to -5 to +5 before the lookup: for ability 2, -128 reads as -5 and gives
    // -49.
    const Case cases[] = {
        {0, 0, 4},                // the short rows are kept as they are
        {0, 5, 0},    {0, 7, 0},  // above +5 reads as +5
        {5, 0, 5},    {6, 5, 0},      {1, 0, 0},    {1, 5, 15},    {3, 7, 80},
        {4, -5, -49}, {9, 2, 15},     {10, 1, 10},  {11, -9, -30}, {12, -1, -7},
        {13, 4, 20},  {2, -128, -49}, {8, 127, 80},
    };
    for (const Case& c : cases) {
        auto* block = HeapNew<AbilityBlock>();
        block->levels[c.ability] = c.level;
        slots.SetAbilities(0, block);
        ASSERT_EQ(slots.slots[0].status->abilities, block);
        EXPECT_EQ(block->levels[c.ability], c.value) << c.ability << " at " << int{c.level};
    }
}

TEST_F(WrestlerAbilities, NoBlockGivesAZeroedOneOfWeightOne) {
    // The slot already has a block from loading, so an equal total means one was freed for the one
    // made.
    const uint32_t before = world.HeapUsed();
    slots.SetAbilities(0, nullptr);
    const AbilityBlock* block = slots.slots[0].status->abilities;
    ASSERT_NE(block, nullptr);
    for (int8_t level : block->levels)
        EXPECT_EQ(level, 0);
    EXPECT_EQ(block->weight, 1.0f);
    EXPECT_EQ(block->voice, 0);
    EXPECT_EQ(world.HeapUsed(), before) << "the block it held was freed";
}

// Slot 3 is empty and -1 is no slot. The caller has handed the blocks over, so they must be freed
// here too.
TEST_F(WrestlerAbilities, ABlockForAnEmptySlotIsFreed) {
    const uint32_t before = world.HeapUsed();
    slots.SetAbilities(3, HeapNew<AbilityBlock>());
    slots.SetAbilities(-1, HeapNew<AbilityBlock>());
    EXPECT_EQ(world.HeapUsed(), before);
}

}  // namespace
}  // namespace bex::test
