/*
 * Compares the editor's menu carousels with known plate counts, then frees and reloads them. The
 * move menu is a tree whose carousels share one array, level-3 nodes first, then level-4 nodes,
 * then leaves, so an index is the base of its level plus a position.
 */
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "editor/MovePlateCounts.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {
namespace {

class EditorPlatesTest : public EditorFixture {};

TEST_F(EditorPlatesTest, TheMoveMenuCarouselsHaveAPlatePerChoiceAndPerSlot) {
    // Level 4 starts at index 7 and the leaves at 16, so 7 + 2 is the third level-4 node.
    struct Case {
        const char* node;
        int carousel;
        int plates;
    };
    // Level-3 nodes first, then level 4, then the multi-slot leaves in their own order.
    const Case cases[] = {
        {"3rd1", 0, 1},
        {"3rd4", 3, 5},
        {"3rd7", 6, 4},
        {"4th3", 7 + 2, 4},
        {"4th6", 7 + 5, 3},
        {"leaf of group 0", 16, 6},
        {"leaf of group 17", 17, 10},
        {"leaf of group 27", 16 + 11, 3},
        {"leaf of group 1", 32, 2},
    };
    for (const Case& c : cases) {
        ASSERT_NE(E().movePlateCarousels[static_cast<size_t>(c.carousel)], nullptr) << c.node;
        EXPECT_EQ(E().movePlateCarousels[static_cast<size_t>(c.carousel)]->GetPlateCount(),
                  c.plates)
            << c.node;
    }
    ASSERT_NE(E().menus[WrestlerEditor::kMovesTopMenu], nullptr);
    EXPECT_EQ(E().menus[WrestlerEditor::kMovesTopMenu]->GetPlateCount(), 7);

    // The leaves and the single-slot groups hold every one of the 84 move slots once.
    int slots = 0;
    // Single-slot groups are not counted through a leaf carousel, so they are added on their own
    // afterwards to reach the total.
    for (int k = 0; k < move_plates::kLeaves; ++k)
        slots +=
            move_plates::CarouselPlates(move_plates::kLevel3Nodes + move_plates::kLevel4Nodes + k);
    for (uint8_t size : move_plates::kGroupSlots)
        if (size == 1) ++slots;
    EXPECT_EQ(slots, 84);
}

TEST_F(EditorPlatesTest, ReleaseFreesEveryCarouselAndLoadGivesThemBack) {
    E().ReleaseMenuPlates();
    for (const auto& menu : E().menus)
        EXPECT_EQ(menu, nullptr);
    for (const auto& carousel : E().movePlateCarousels)
        EXPECT_EQ(carousel, nullptr);
    // Runs after the release has left every pointer null, so the counts below can only come from a
    // fresh load.
    EXPECT_TRUE(E().LoadMenuPlates());
    EXPECT_EQ(E().menus[WrestlerEditor::kProfileMenu]->GetPlateCount(), 9);
    EXPECT_EQ(E().menus[WrestlerEditor::kEntranceLightsMenu]->GetPlateCount(), 8);
    for (const auto& carousel : E().moveControlCarousels) {
        ASSERT_NE(carousel, nullptr);
        EXPECT_EQ(carousel->GetPlateCount(), 1);
    }
}

}  // namespace
}  // namespace bex::test
