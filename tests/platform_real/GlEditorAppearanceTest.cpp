/*
 * Takes pictures of the editor's appearance pages: a tab row in colour mode, the neck's tab row,
 * the face scale page and an accessory list. A test calls ToAppearance to reach the category,
 * writes the wrestler or list data it wants shown, and lets OpenItem open the page and run its
 * clock to a hold. Data goes in before OpenItem, so the page opens on it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "GlGame.h"
#include "GoldenImages.h"
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// A new superstar's appearance category with an item page open, as its menu opens it.
class GlEditorAppearance : public GlFrontEnd {
protected:
    // Walks the menu as far as the profile category, then closes that clock and switches the
    // active category directly instead of steering there. It returns the editor, which rules out
    // ASSERT macros here, since they need a void function.
    WrestlerEditor& ToAppearance() {
        WrestlerEditor& editor = EnterScreen<WrestlerEditor>(GameMenu::kEditor);
        HoldClock(editor.mainTimeline.now, 120.0f);
        Confirm();
        HoldClock(editor.CategoryClock(EditorCategory::kProfile).now, 20.0f);
        editor.CategoryClock(EditorCategory::kProfile).Close();
        editor.activeCategory = EditorCategory::kAppearance;
        return editor;
    }

    // The item's page, chosen on plate `plate` of its carousel, run to its clock's hold t.
    void OpenItem(WrestlerEditor& editor, uint8_t item, int plate, float t) {
        const AppearanceItemRow& row = AppearanceItemInfo(item);
        const bool part = row.page == AppearancePage::kPart;
        editor.Appearance().SetMode(row.accessory >= 0 ? kAccessoriesMode : kBodyPartsMode);
        editor.Appearance().SetGroup(row.group);
        // Part pages start from the category clock at 110, the others from 80, matching the
        // carousel picked below.
        editor.CategoryClock(EditorCategory::kAppearance).Set(part ? 110 : 80);
        if (part) LoadPartModelList(editor.lists, editor.wrestler.bodyGender, item);
        PlateCarousel* carousel = part ? editor.Appearance().AppearanceGroupCarousel()
                                       : editor.Appearance().AppearanceListCarousel();
        ASSERT_NE(carousel, nullptr);
        carousel->current = static_cast<uint8_t>(plate);
        editor.Appearance().SetItem(item);
        EditorClock& p = editor.Appearance().AppearancePageClock();
        // The comparison is exact, so the clock has to land on 45 itself; stepping past it would
        // not end the wait successfully.
        ASSERT_TRUE(RunUntil([&] { return p.now == 45.0f; }));
        // A target above 45 means the scale page: with t = 75 the scale tab is confirmed and the
        // clock runs on, while t = 45 stays on the tab row.
        if (t > 45.0f) {
            editor.slotCursor = kScaleTab;
            Confirm();
            ASSERT_TRUE(RunUntil([&] { return p.now == t; }));
        }
        for (int i = 0; i < 12; ++i)
            g_.menu.Frame();
        // After 12 more menu frames the clock must still read t, which shows a hold and not a
        // moment passed through.
        ASSERT_EQ(p.now, t);
    }
};

TEST_F(GlEditorAppearance, ChestTabRowInColourMode) {
    WrestlerEditor& editor = ToAppearance();
    editor.wrestler.itemBlocks[5].colour = 4;
    editor.wrestler.itemBlocks[5].scale = {10, -20, 0};
    OpenItem(editor, 8, 0, 45.0f);
    // The cursor is put on the colour tab by hand, so Confirm acts on that tab without any
    // sideways input.
    editor.slotCursor = kColourTab;
    editor.previousSlotCursor = kColourTab;
    Confirm();
    ASSERT_EQ(editor.Appearance().Tab(), kColourTab);
    for (int i = 0; i < 6; ++i)
        g_.menu.Frame();
    ExpectGolden("editor_appearance_chest_colour", ReadBackBuffer(g_));
}

TEST_F(GlEditorAppearance, NeckTabRowWithThreeTabsDimmed) {
    WrestlerEditor& editor = ToAppearance();
    OpenItem(editor, kNeckItem, 2, 45.0f);
    ExpectGolden("editor_appearance_neck_tabs", ReadBackBuffer(g_));
}

TEST_F(GlEditorAppearance, FaceScalePage) {
    WrestlerEditor& editor = ToAppearance();
    editor.wrestler.itemBlocks[1].scale = {25, -40, 50};
    OpenItem(editor, 4, 1, 75.0f);
    ASSERT_EQ(editor.Appearance().Tab(), kScaleTab);
    ExpectGolden("editor_appearance_face_scale", ReadBackBuffer(g_));
}

TEST_F(GlEditorAppearance, HeadGearListWithALockedRow) {
    WrestlerEditor& editor = ToAppearance();
    AccessoryLists& a = editor.lists.accessories;
    for (uint8_t r = 0; r < 12; ++r) {
        AccessoryRow& row = a.lists[0][r];
        row = AccessoryRow{};
        // Row 0 is the empty choice with kNoAccessory; rows 1 to 11 carry their own index as
        // number.
        row.number = r == 0 ? kNoAccessory : static_cast<uint8_t>(r);
        if (r == 0) {
            std::snprintf(row.name.data(), row.name.size(), "None");
        } else {
            std::snprintf(row.name.data(), row.name.size(), "Head Gear %d", r);
        }
    }
    a.counts[0] = 12;
    editor.wrestler.appearanceUnlockMask.fill(0xFF);
    // 0xFF & ~0x08 gives 0xF7, so bit 3 of the first byte is the only one clear in the whole mask.
    editor.wrestler.appearanceUnlockMask[0] = 0xFF & ~(1u << 3);
    // Number 5 belongs to row 5 of the list built above, so the worn item is among the rows.
    editor.wrestler.accessories[0] = 5;
    OpenItem(editor, kFirstAccessoryItem, 0, 45.0f);
    ASSERT_EQ(editor.listPage, 0);
    ExpectGolden("editor_appearance_head_gear_list", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
