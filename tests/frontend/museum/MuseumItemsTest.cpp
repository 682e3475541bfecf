/*
 * Tests the item section of the museum: its grades, its grid of 20 cells a page, the card of an
 * opened item and the stepping between unlocked items. Most tests write unlock bits to the
 * settings record, open the section through button presses and then read the screen's clocks,
 * cursors and drawn quads. The order matters, since the screen works on its own copy of the bits
 * while the section is open and gives it back when the section ends. The item clock stands at 50
 * on the grid and at 100 on the card.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>

#include "arena/items/ItemManager.h"
#include "frontend/museum/MuseumFixture.h"

namespace bex::test {
namespace {

using Grade = MuseumScreen::Grade;

TEST(MuseumGrades, AttackEffectivenessAndTheirEdges) {
    struct Case {
        uint8_t value;
        Grade attack, effectiveness;
    };
    // One value is graded on both scales. Attack turns to D at 20, C at 60 and S at 230, while
    // effectiveness has already reached S at 10, so 19 gives E and S.
    const Case cases[] = {
        {0, Grade::kGradeE, Grade::kGradeE},   {1, Grade::kGradeE, Grade::kGradeD},
        {2, Grade::kGradeE, Grade::kGradeD},   {4, Grade::kGradeE, Grade::kGradeC},
        {6, Grade::kGradeE, Grade::kGradeB},   {9, Grade::kGradeE, Grade::kGradeA},
        {10, Grade::kGradeE, Grade::kGradeS},  {19, Grade::kGradeE, Grade::kGradeS},
        {20, Grade::kGradeD, Grade::kGradeS},  {59, Grade::kGradeD, Grade::kGradeS},
        {60, Grade::kGradeC, Grade::kGradeS},  {169, Grade::kGradeB, Grade::kGradeS},
        {229, Grade::kGradeA, Grade::kGradeS}, {230, Grade::kGradeS, Grade::kGradeS},
        {255, Grade::kGradeS, Grade::kGradeS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MuseumScreen::AttackGrade(c.value), c.attack) << int{c.value};
        EXPECT_EQ(MuseumScreen::EffectivenessGrade(c.value), c.effectiveness) << int{c.value};
    }
    ItemHeader header{};
    const char name[] = "Steel Chair";
    // The range covers the whole array, so the terminating zero is copied too.
    std::copy(std::begin(name), std::end(name), header.displayName.begin());
    EXPECT_EQ(MuseumScreen::ItemName(75, header), "Steel Chair");
    // Ids 76 and 160 get a fixed name, although the header passed in says Steel Chair.
    EXPECT_EQ(MuseumScreen::ItemName(76, header), "Trashcan Lid 1");
    EXPECT_EQ(MuseumScreen::ItemName(160, header), "Trashcan Lid 2");
}

// The settings record's unlock field with the items unlocked and the ones seen.
void SetUnlocks(GameContext& game, std::initializer_list<int> unlocked,
                std::initializer_list<int> seen) {
    // The first 32 bytes hold the unlocked bits and the last 32 the seen bits, one bit for each id
    // from the lowest up. Unlocked item 8 is bit 0 of byte 1, and seen it is bit 0 of byte 33.
    std::array<uint8_t, 64> bits{};
    for (int id : unlocked)
        bits[static_cast<size_t>(id / 8)] |= static_cast<uint8_t>(1u << (id % 8));
    for (int id : seen)
        bits[32 + static_cast<size_t>(id / 8)] |= static_cast<uint8_t>(1u << (id % 8));
    game.settings.SetUnlockBits(bits);
    // Clears the mark left by this setup, so a later Changed() tells of the screen's own write.
    game.settings.ClearChanged();
}

// Reads the settings record, not the copy the screen works on, so a test can tell when the one
// reaches the other.
std::array<uint8_t, 64> StoredUnlocks(GameContext& game) {
    std::array<uint8_t, 64> bits{};
    game.settings.GetUnlockBits(bits);
    return bits;
}

using MuseumItemsTest = MuseumFixture;

TEST_F(MuseumItemsTest, OpeningAnUnseenItemMarksItAndTheRecordGetsItWhenTheSectionEnds) {
    // Leaves 4 and 5 locked between two unseen items, which the step to the right needs further
    // down.
    SetUnlocks(G(), {3, 6, 8}, {8});
    OpenSection(MuseumScreen::kItems);
    EXPECT_TRUE(M().IsItemUnlocked(3));
    EXPECT_FALSE(M().IsItemSeen(3));
    EXPECT_TRUE(M().IsItemSeen(8));
    EXPECT_EQ(FrameCorners(M().pictures[MuseumScreen::kPartsPicture]).size(), 2u)
        << "markers on 3 and 6";

    M().slot = M().previousSlot = 3;
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(RunToItem(100.0f));
    EXPECT_TRUE(M().IsItemSeen(3));
    EXPECT_EQ(M().itemModelHeader, 3);
    EXPECT_FALSE(G().settings.Changed()) << "the copy only, until the section ends";
    // Byte 32 holds the seen bits of items 0 to 7, and item 3 is not among them yet.
    EXPECT_EQ(StoredUnlocks(G())[32], 0);
    // The card's letters as cells of the grade picture: item n has attack n, effectiveness
    // n mod 11 and the DQ mark on even ids.
    auto letters = [&] {
        std::vector<float> u;
        for (const Corner& c : FrameCorners(M().pictures[MuseumScreen::kGradePicture]))
            u.push_back(c.first);
        return u;
    };
    const float kE = 0.5f, kC = 0.3046875f, kB = 0.2109375f, kO = 0.5859375f, kX = 0.6953125f;
    // Item 3 has attack 3, an E, and effectiveness 3, a C; its id is odd, so the last cell is kX.
    EXPECT_EQ(letters(), (std::vector<float>{kE, kC, kX}));

    // Right steps over the locked 4 and 5 to 6, which is marked seen as it comes in.
    W().Press(MenuButton::kRight);
    ASSERT_TRUE(W().RunUntil([&] { return M().itemCursor != 3; }, 30));
    EXPECT_EQ(M().itemCursor, 6);
    W().Frame();
    EXPECT_TRUE(M().IsItemSeen(6));
    // FrameCorners returns each quad drawn with the picture, so the letters are read when the page
    // move has ended and one card is left.
    ASSERT_TRUE(W().RunUntil([&] { return M().PageMoveAtRest(); }, 30));
    // Item 6 has attack 6, still an E, and effectiveness 6, a B; its id is even, so the last cell
    // is kO.
    EXPECT_EQ(letters(), (std::vector<float>{kE, kB, kO}));

    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(RunToItem(50.0f));
    EXPECT_TRUE(FrameCorners(M().pictures[MuseumScreen::kPartsPicture]).empty())
        << "both looked at: no marker at the next grid draw";
    W().Press(MenuButton::kCancel);
    W().Frame();
    // Cancel has only started the way out; the record is written by the time the item timeline
    // comes to rest.
    EXPECT_FALSE(G().settings.Changed());
    ASSERT_TRUE(W().RunUntil([&] { return MuseumScreen::AtRest(M().itemTimeline); }));
    EXPECT_TRUE(G().settings.Changed());
    // Bits 3 and 6 make 8 + 64 = 72: the item opened from the grid and the one reached by
    // stepping.
    EXPECT_EQ(StoredUnlocks(G())[32], (1 << 3) | (1 << 6));
    EXPECT_EQ(StoredUnlocks(G())[33], 1) << "item 8 stays seen";
    EXPECT_EQ(M().itemCursor, 0);
}

TEST_F(MuseumItemsTest, LockedAndMissingItemsCannotBeOpenedAndSteppingWrapsAtTheCount) {
    // Item 44 is unlocked in the record but past the loaded items.
    SetUnlocks(G(), {0, 2, kItems - 1, kItems}, {});
    OpenSection(MuseumScreen::kItems);
    const std::vector<Corner> icons = FrameCorners(Frontend().lists.ItemIconSheet());
    // Locked items keep their place in the grid, so page 0 draws all 20 cells though two of its
    // items are unlocked.
    ASSERT_EQ(icons.size(), 20u);
    EXPECT_EQ(icons[0], (Corner{0.0f, 0.0f}));
    EXPECT_EQ(icons[1], (Corner{15.0f / 16.0f, 15.0f / 16.0f})) << "locked: the cell (15, 15)";
    EXPECT_EQ(icons[2], (Corner{2.0f / 16.0f, 0.0f}));
    struct Case {
        int8_t page, slot;
        bool opens;
    };
    // The item is page * 20 + slot: page 2 slot 4 is 44, which has no header, and page 2 slot 3 is
    // 43, the last one loaded.
    const Case cases[] = {{0, 1, false}, {2, 4, false}, {2, 3, true}, {0, 2, true}};
    for (const Case& c : cases) {
        M().page = c.page;
        M().slot = M().previousSlot = c.slot;
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(M().itemClock != 50.0f, c.opens) << int{c.page} << "/" << int{c.slot};
        // Back to the grid's stop, so the next case starts there whether or not this one opened a
        // card.
        M().itemTimeline.Set(50.0f);
        W().Frame();
    }
    // From 43 the next id would be 44, which is unlocked in the record but not loaded, so the
    // search goes on at 0.
    EXPECT_EQ(M().NextUnlockedItem(kItems - 1, 1), 0) << "wraps at the loaded count";
    EXPECT_EQ(M().NextUnlockedItem(0, -1), kItems - 1);
    EXPECT_EQ(M().NextUnlockedItem(0, 1), 2);
}

TEST(MuseumItemPages, TheLastPageFollowsTheItemCount) {
    struct Case {
        int count;
        const char* total;
    };
    // Twenty items fill a page: 40 gives 39 / 20 + 1 = 2 pages, and one item more gives 40 / 20 +
    // 1 = 3.
    for (const Case& c : {Case{178, "09"}, Case{40, "02"}, Case{41, "03"}, Case{1, "01"}}) {
        FrontEndWorld::Options options;
        options.files.push_back(ItemHeaderFile(c.count));
        FrontEndWorld world(options);
        auto* museum = dynamic_cast<MuseumScreen*>(world.Menu().Screen(GameMenu::kMuseum));
        ASSERT_NE(museum, nullptr);
        const int count = museum->ItemCount();
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(MuseumScreen::PageIndicator(0, (count - 1) / 20 + 1)[2], c.total) << c.count;
    }
}

class MuseumWithoutItems : public MuseumFixture {
protected:
    // The header file is still there but holds no records, so the item count is 0.
    MuseumWithoutItems() : MuseumFixture(DefaultOptions(0)) {}
};

TEST_F(MuseumWithoutItems, TheGridIsEmptyAndTakesNoConfirm) {
    SetUnlocks(G(), {0}, {});
    OpenSection(MuseumScreen::kItems);
    EXPECT_EQ(M().ItemCount(), 0);
    EXPECT_TRUE(FrameCorners(Frontend().lists.ItemIconSheet()).empty());
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(M().itemClock, 50.0f);
    // With no items the search ends and returns its starting id.
    EXPECT_EQ(M().NextUnlockedItem(0, 1), 0);
}

TEST_F(MuseumItemsTest, ModelScaleStaysInRangeAndAnIdWithoutAHeaderShowsHeaderZero) {
    M().LoadItemModel(200);
    // Id 200 lies past the 44 loaded headers and falls back to header 0; 5 has its own.
    EXPECT_EQ(M().itemModelHeader, 0);
    M().LoadItemModel(5);
    EXPECT_EQ(M().itemModelHeader, 5);
    M().itemClock = 100.0f;
    // The order matters: the first button drives the scale up to 6, and the second then has the
    // whole range to bring down to 1. Both limits are met exactly, so 200 frames are enough to
    // reach them.
    for (uint32_t held : {0x80u, 0x100u}) {
        Hold(held);
        for (int frame = 0; frame < 200; ++frame) {
            M().DrawItemModel();
            ASSERT_GE(Frontend().museum.itemScale, 1.0f);
            ASSERT_LE(Frontend().museum.itemScale, 6.0f);
        }
        EXPECT_EQ(Frontend().museum.itemScale, held == 0x80u ? 6.0f : 1.0f);
    }
    Hold(0);
}

}  // namespace
}  // namespace bex::test
