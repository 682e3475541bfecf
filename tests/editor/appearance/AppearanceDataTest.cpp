/*
 * Checks the data behind the appearance category, from the tables that tie items to part slots,
 * item blocks, pages and model lists to the presets, backup and unlocks that work on the wrestler.
 * The plain table tests need no editor, while the fixture tests write to the working wrestler
 * directly and call the category's methods without any menu input. An item, a part slot and an
 * item block are three separate numberings, and most of the checks guard the conversions between
 * them. Tests first fill fields with values the call should replace, so a field left untouched
 * shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/EditorFixture.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "shell/save/SystemSaveImage.h"

namespace bex::test {
namespace {

class AppearanceDataTest : public EditorFixture {};

// Builds the expected file name from a list number, so that list 3 gives ED03_M.csv for male and
// ED03_F.csv for female. It is compared with the reader's own name to keep the two sources in
// step.
std::string ListName(int number, bool female) {
    char name[16];
    std::snprintf(name, sizeof(name), "ED%02d_%c.csv", number, female ? 'F' : 'M');
    return name;
}

// The item table and the part model lists' file names describe the same items.
TEST(AppearanceItemsTest, EveryPartItemReadsTheModelListTheListReaderNames) {
    // Goes one past the last item so that a number outside the table is covered too, where the
    // file name must be null.
    for (int item = 0; item <= kLastAppearanceItem + 1; ++item) {
        SCOPED_TRACE(item);
        const AppearanceItemRow& row = AppearanceItemInfo(item);
        for (int gender : {1, 2}) {
            const char* file = PartModelFileName(gender, item);
            const bool partList = item >= kFirstPartItem && item <= kLastBodyPartItem;
            // Being in the part range is not enough for a model list. An item there with a
            // negative slot has none, and the reader must return null for it.
            if (!partList || row.partSlot < 0) {
                EXPECT_EQ(file, nullptr);
                continue;
            }
            ASSERT_NE(file, nullptr);
            // The string operand makes this a comparison of the text and not of pointers.
            EXPECT_EQ(file, ListName(gender == 2 ? row.femaleList : row.maleList, gender == 2));
        }
    }
    EXPECT_EQ(AppearanceItemInfo(31).page, AppearancePage::kNone);
    EXPECT_EQ(AppearanceItemInfo(-1).page, AppearancePage::kNone);
}

TEST(AppearanceItemsTest, PartSlotsAndItemBlocksFollowTheSlotOrder) {
    // Counts only items that have a slot, so the slots must run from 0 without gaps in item order.
    // Blocks advance for items without a slot as well, so the two numbers drift apart and
    // PartSlotItemBlock has to bridge them.
    int slot = 0;
    for (int item = kFirstPartItem; item <= kLastBodyPartItem; ++item) {
        const AppearanceItemRow& row = AppearanceItemInfo(item);
        EXPECT_EQ(row.itemBlock, item - kFirstPartItem) << item;
        if (row.partSlot < 0) continue;
        EXPECT_EQ(row.partSlot, slot) << item;
        EXPECT_EQ(row.itemBlock, PartSlotItemBlock(slot)) << item;
        ++slot;
    }
    EXPECT_EQ(slot, kAppearancePartSlots);
    // Items from the neck on take their blocks at a fixed distance of 9, so item 30 uses block 21.
    for (int item = kNeckItem; item <= kLastAppearanceItem; ++item)
        EXPECT_EQ(AppearanceItemInfo(item).itemBlock, item - 9);
    for (int item = kFirstAccessoryItem; item <= kWeaponItem; ++item)
        EXPECT_EQ(AppearanceItemInfo(item).accessory, item - kFirstAccessoryItem);
}

TEST(AppearanceItemsTest, GroupPlatesOpenTheirItems) {
    struct Case {
        AppearanceGroup group;
        int plate;
        uint8_t item;
    };
    // Item 0 is the answer for a plate that opens no item, including plate -1 and a plate asked
    // for without a group.
    const Case cases[] = {
        {kHeadGroup, 0, 3},     {kHeadGroup, 2, 5},         {kHeadGroup, 3, 0},
        {kBodyGroup, 0, 8},     {kBodyGroup, 1, 9},         {kBodyGroup, 2, 28},
        {kBodyGroup, 4, 30},    {kBodyGroup, 5, 0},         {kRightArmGroup, 0, 10},
        {kLeftArmGroup, 2, 15}, {kRightLegGroup, 1, 17},    {kLeftLegGroup, 1, 20},
        {kLeftLegGroup, -1, 0}, {kNoAppearanceGroup, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GroupPlateItem(c.group, c.plate), c.item) << c.group << " " << c.plate;
        if (c.item == 0) continue;
        const AppearanceItemRow& row = AppearanceItemInfo(c.item);
        // The reverse direction: the item a plate opens must name that same group in its own row.
        EXPECT_EQ(row.menu, AppearanceMenu::kGroup);
        EXPECT_EQ(row.group, c.group);
    }
}

TEST(AppearanceItemsTest, TabsOfThePartPages) {
    EXPECT_EQ(AppearanceItemInfo(3).tabs, kAllTabs);
    EXPECT_EQ(AppearanceItemInfo(7).tabs, TabBit(kModelTab) | TabBit(kScaleTab));
    // These three items offer scaling alone, so their pages have no model tab.
    for (int item : {28, 29, 30})
        EXPECT_EQ(AppearanceItemInfo(item).tabs, TabBit(kScaleTab)) << item;
    for (int item : {1, 2, 22, 27}) {
        EXPECT_EQ(AppearanceItemInfo(item).page, AppearancePage::kList) << item;
        EXPECT_EQ(AppearanceItemInfo(item).tabs, 0) << item;
    }
}

TEST_F(AppearanceDataTest, APresetReplacesTheWholeBodyInSlotOrder) {
    WrestlerEditor& e = E();
    for (int gender : {1, 2}) {
        SCOPED_TRACE(gender);
        const AppearancePresetTable& table =
            gender == 2 ? e.lists.femalePresets : e.lists.malePresets;
        // Row 1 is used below, so it has to be inside the count. A row past it would give an
        // all-zero body instead.
        ASSERT_GT(table.count, 1);
        const AppearancePresetRow& row = table.rows[1];
        // Neither 7 nor 0 is a regular gender number. The preset must settle them to 2 and 1 while
        // picking the matching table.
        e.wrestler.bodyGender = static_cast<uint8_t>(gender == 2 ? 7 : 0);
        e.wrestler.bodyByte = 2;
        // The accessories, scales and colours get values the preset doesn't use for its resets, so
        // each reset can be seen.
        e.wrestler.accessories.fill(4);
        for (ItemBlock& block : e.wrestler.itemBlocks)
            block = ItemBlock{{}, {10, -20, 30}, 9};
        e.wrestler.scaleBackup = {5, 5, 5};
        e.requests[WrestlerEditor::kPreviewRebuild] = 0;

        e.Appearance().ApplyAppearancePreset(1);
        EXPECT_EQ(e.wrestler.bodyGender, gender);
        EXPECT_EQ(e.wrestler.partModels, row.models);
        EXPECT_EQ(e.wrestler.partTextures, row.textures);
        // Row colours are in slot order but the wrestler keeps them by block, so the slot has to
        // be converted first.
        for (int slot = 0; slot < kAppearancePartSlots; ++slot)
            EXPECT_EQ(e.wrestler.itemBlocks[PartSlotItemBlock(slot)].colour, row.colours[slot]);
        EXPECT_EQ(e.wrestler.itemBlocks[3].colour, 9) << "block 3 belongs to no slot";
        // Scales are cleared in all blocks, including those without a slot, though colours are
        // replaced only in blocks that belong to one.
        for (const ItemBlock& block : e.wrestler.itemBlocks)
            EXPECT_EQ(block.scale, (std::array<int8_t, 3>{0, 0, 0}));
        EXPECT_EQ(e.wrestler.scaleBackup, (std::array<int8_t, 3>{0, 0, 0}));
        EXPECT_EQ(e.wrestler.accessories, (std::array<uint8_t, 6>{255, 255, 255, 255, 255, 255}));
        EXPECT_EQ(e.wrestler.bodyByte, 0);
        EXPECT_EQ(e.requests[WrestlerEditor::kPreviewRebuild], 1);
    }
}

TEST_F(AppearanceDataTest, APresetPastTheCountGivesAnAllZeroBody) {
    WrestlerEditor& e = E();
    e.wrestler.bodyGender = 1;
    // Starts at the first row past the count and goes on to rows far beyond it. All must give
    // zeros rather than stale or foreign memory.
    for (int row : {int{e.lists.malePresets.count}, 31, 32, 200}) {
        // Filled with 3 on each pass, so the zeros can't be left over from the row before.
        e.wrestler.partModels.fill(3);
        e.wrestler.partTextures.fill(3);
        for (ItemBlock& block : e.wrestler.itemBlocks)
            block.colour = 3;
        e.Appearance().ApplyAppearancePreset(row);
        EXPECT_EQ(e.wrestler.partModels, (std::array<uint8_t, kAppearancePartSlots>{})) << row;
        EXPECT_EQ(e.wrestler.partTextures, (std::array<uint8_t, kAppearancePartSlots>{})) << row;
        EXPECT_EQ(e.wrestler.itemBlocks[0].colour, 0) << row;
    }
}

TEST_F(AppearanceDataTest, RestoreGivesBackPartsBlocksAndSkinButNotAccessoriesOrBodySet) {
    WrestlerEditor& e = E();
    e.wrestler.bodyGender = 1;
    e.Appearance().ApplyAppearancePreset(2);
    e.wrestler.bodyByte = 1;
    e.wrestler.itemBlocks[4].scale = {1, 2, 3};
    e.wrestler.itemBlocks[20].colour = 6;
    // A separate copy for comparison, taken before the backup and independent of where the editor
    // keeps its own.
    const WorkingWrestler before = e.wrestler;
    e.Appearance().BackupAppearance();

    // Preset 3 overwrites the parts and clears the scales, so the 1, 2, 3 seen in block 4 later
    // must come from the restore.
    e.Appearance().ApplyAppearancePreset(3);
    // Set after the preset, which resets all accessories to 255 and would wipe the 12.
    e.wrestler.accessories[1] = 12;
    e.wrestler.bodyGender = 2;
    e.Appearance().RestoreAppearance();
    EXPECT_EQ(e.wrestler.partModels, before.partModels);
    EXPECT_EQ(e.wrestler.partTextures, before.partTextures);
    EXPECT_EQ(e.wrestler.bodyByte, 1);
    EXPECT_EQ(e.wrestler.itemBlocks[4].scale, (std::array<int8_t, 3>{1, 2, 3}));
    EXPECT_EQ(e.wrestler.itemBlocks[20].colour, 6);
    EXPECT_EQ(e.wrestler.accessories[1], 12) << "accessories are not backed up";
    EXPECT_EQ(e.wrestler.bodyGender, 2) << "nor the body set";
}

TEST_F(AppearanceDataTest, UnlocksFollowTheSettingsRecordWithNoAccessoryAlwaysAllowed) {
    WrestlerEditor& e = E();
    // With no bit set at all, 255 must still pass, because it stands for no accessory and needs no
    // unlock.
    e.wrestler.appearanceUnlockMask.fill(0);
    EXPECT_TRUE(e.Appearance().IsAppearanceUnlocked(255));
    EXPECT_FALSE(e.Appearance().IsAppearanceUnlocked(0));

    // Number n is bit n % 8 of byte n / 8, lowest bit first. So 31 is the top bit of byte 3, 0x80,
    // and 248 is the lowest bit of byte 31, 0x01.
    std::array<uint8_t, kUnlockByteCount> bits{};
    bits[0] = 0x05;   // 0 and 2
    bits[3] = 0x80;   // 31
    bits[31] = 0x01;  // 248
    bits[40] = 0xFF;  // beyond the numbers an accessory can have
    W().Game().settings.SetUnlockBits(bits);
    // Starts with everything unlocked, so the refresh has to clear bits as well as set them for
    // the loop to pass.
    e.wrestler.appearanceUnlockMask.fill(0xFF);
    e.Appearance().RefreshAppearanceUnlocks();
    for (int n = 0; n < 256; ++n) {
        const bool expected = n == 0 || n == 2 || n == 31 || n == 248 || n == 255;
        EXPECT_EQ(e.Appearance().IsAppearanceUnlocked(n), expected) << n;
    }
    EXPECT_EQ(e.wrestler.appearanceUnlockMask[40], 0xFF) << "all 64 bytes copied";
    // Numbers just outside 0 to 255 count as locked.
    EXPECT_FALSE(e.Appearance().IsAppearanceUnlocked(-1));
    EXPECT_FALSE(e.Appearance().IsAppearanceUnlocked(256));
}

}  // namespace
}  // namespace bex::test
