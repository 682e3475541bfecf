/*
 * Drives the list pages of the appearance editor, which are presets, accessories, the weapon and
 * skin colour, mostly through button presses and counted frames. The tests fill the lists
 * themselves, open an item's page, wait for its clock to rest at 45 and then move, turn pages,
 * confirm or cancel. Results are read from the working wrestler, the preview's codes or requests,
 * and the texts and quads drawn. A list row is the page times eight plus the cursor, which
 * explains most of the row numbers expected here.
 */
#include <gtest/gtest.h>

#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearancePageFixture.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "platform/null/RecordingDevice.h"

namespace bex::test {
namespace {

constexpr uint8_t kEasySetting = 1;
constexpr uint8_t kSkinColour = 2;
constexpr uint8_t kHeadGear = 22;
constexpr uint8_t kShoulder = 25;
constexpr uint8_t kWeapon = 27;

class AppearanceListPageTest : public AppearancePageFixture {
protected:
    void Down() {
        // The tap runs one frame and seven more follow, so the next press does not land in the
        // middle of the cursor's move.
        Tap(MenuButton::kDown);
        W().RunFrames(7);
    }
    // Right or left, and the frames of the page turn.
    void Turn(MenuButton button) {
        Tap(button);
        W().RunFrames(12);
    }
    WorkingWrestler& Wr() { return E().wrestler; }

    // Ten male presets over the sample's models: row r wears model r mod 4 everywhere.
    void FillPresets() {
        AppearancePresetTable& table = E().lists.malePresets;
        table = AppearancePresetTable{};
        table.count = 10;
        for (size_t r = 0; r < 10; ++r) {
            AppearancePresetRow& row = table.rows[r];
            std::snprintf(row.name.data(), row.name.size(), "P%zu", r);
            // Row 9, for example, gets model 1, texture 0 and colour 9. The colour is different on
            // all ten rows, so it tells apart rows that share a model.
            row.models.fill(static_cast<uint8_t>(r % 4));
            row.textures.fill(static_cast<uint8_t>(r % 3));
            row.colours.fill(static_cast<uint8_t>(r));
        }
    }
};

TEST_F(AppearanceListPageTest, TheEasySettingShowsThePresetUnderTheCursorAndBackUndoesIt) {
    FillPresets();
    Wr().bodyGender = kMaleSet;
    Wr().partModels.fill(2);
    Wr().partTextures.fill(1);
    for (ItemBlock& block : Wr().itemBlocks)
        block.scale = {5, -5, 7};
    Wr().bodyByte = 1;
    // A copy and not a reference, because opening the page already writes row 0 into the working
    // wrestler.
    const WorkingWrestler before = Wr();

    Open(kEasySetting);
    EXPECT_EQ(Wr().partModels[0], 0) << "row 0 is shown at once";
    ASSERT_TRUE(PageTo(45));
    Down();
    EXPECT_EQ(Wr().partModels[0], 1);
    EXPECT_EQ(Wr().itemBlocks[0].colour, 1);

    Tap(MenuButton::kRight);
    // The tap was the first frame of the turn, so these three bring it to the fourth. The page
    // number must still be the old one here and change in the fifth.
    W().RunFrames(3);
    EXPECT_EQ(E().listPage, 0);
    W().Frame();
    EXPECT_EQ(E().listPage, 1) << "the page changes at +5";
    // Page 1 with the cursor on 1 is row 8 + 1 = 9. Row 1 also has model 1, so it is the colour
    // below that proves the new row was applied.
    EXPECT_EQ(Wr().partModels[0], 9 % 4) << "row 9 applied";
    EXPECT_EQ(Wr().itemBlocks[0].colour, 9);
    W().RunFrames(6);
    EXPECT_TRUE(E().pageTurnClock.IsClosed());
    Turn(MenuButton::kRight);
    EXPECT_EQ(E().listPage, 1) << "no page after the last";

    // Row 10 is past the presets: it is shown as a zero row but cannot be kept.
    Down();
    ASSERT_EQ(E().ListRowIndex(), 10);
    Tap(MenuButton::kConfirm);
    W().RunFrames(2);
    // An accepted confirm would have started the page closing and moved its clock off 45.
    EXPECT_EQ(P().now, 45.0f);

    Tap(MenuButton::kCancel);
    EXPECT_EQ(Wr().partModels, before.partModels);
    EXPECT_EQ(Wr().partTextures, before.partTextures);
    EXPECT_EQ(Wr().bodyByte, 1);
    for (size_t b = 0; b < Wr().itemBlocks.size(); ++b) {
        EXPECT_EQ(Wr().itemBlocks[b].scale, before.itemBlocks[b].scale) << b;
        EXPECT_EQ(Wr().itemBlocks[b].colour, before.itemBlocks[b].colour) << b;
    }
    EXPECT_TRUE(Same(E().Preview().PartCodes(), PackBodyPartCodes(AppearanceOf(Wr()))))
        << "the preview rebuilt";
    ASSERT_TRUE(PageTo(0));

    // Confirm keeps the preset under the cursor.
    Open(kEasySetting);
    ASSERT_TRUE(PageTo(45));
    Down();
    Down();
    Tap(MenuButton::kConfirm);
    ASSERT_TRUE(PageTo(0));
    // Two steps down from row 0 reach row 2, whose model is 2 % 4 = 2. The cancel had put the
    // scales back to {5, -5, 7}, so the zeros checked next come from the preset.
    EXPECT_EQ(Wr().partModels[0], 2);
    EXPECT_EQ(Wr().itemBlocks[0].scale, (std::array<int8_t, 3>{}));
}

TEST_F(AppearanceListPageTest, ALockedAccessoryShowsQuestionMarksAndIsRefused) {
    // Number 9, in row 2, is left locked. 255 gets no Unlock call either, yet its name is expected
    // to show.
    FillAccessories(0, {255, 3, 9, 12});
    Unlock(3);
    Unlock(12);
    Wr().accessories[0] = 255;
    Open(kHeadGear);
    ASSERT_TRUE(PageTo(45));
    // Empties the queue so that the next call returns the texts of exactly one frame.
    TakeTexts();
    W().Frame();
    const auto texts = TakeTexts();
    EXPECT_TRUE(Has(texts, "A255"));
    EXPECT_TRUE(Has(texts, "A3"));
    EXPECT_TRUE(Has(texts, "????"));
    EXPECT_FALSE(Has(texts, "A9"));
    EXPECT_TRUE(Has(texts, "01 / 01"));

    Down();
    Down();
    ASSERT_EQ(E().ListRowIndex(), 2);
    // Drops the cues made so far, so the list checked at the end covers just the refused confirm,
    // the step down and the accepted confirm.
    W().TakeSoundRequests();
    Tap(MenuButton::kConfirm);
    W().RunFrames(2);
    EXPECT_EQ(P().now, 45.0f);
    EXPECT_EQ(Wr().accessories[0], 255);

    Down();
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().accessories[0], 12);
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({17, 19}));
    EXPECT_TRUE(PageTo(0));
    EXPECT_EQ(E().Appearance().Item(), 0);
}

TEST_F(AppearanceListPageTest, AnAccessoryPageOpensOnTheWornRowAndTurnsItsPages) {
    std::vector<uint8_t> numbers;
    for (uint8_t n = 0; n < 12; ++n)
        numbers.push_back(static_cast<uint8_t>(n + 20));
    FillAccessories(3, numbers);
    // The numbers 20 to 31 fill rows 0 to 11, so the worn 29 is row 9. With eight rows to a page
    // that is page 1, cursor 1.
    Wr().accessories[3] = 29;
    Open(kShoulder);
    ASSERT_TRUE(PageTo(45));
    EXPECT_EQ(E().listPage, 1);
    EXPECT_EQ(E().slotCursor, 1);

    Turn(MenuButton::kRight);
    EXPECT_EQ(E().listPage, 1) << "no page after the last";
    Tap(MenuButton::kLeft);
    // Frame four of the turn, as with a turn to the right, but here the clock runs downwards and
    // the page changes when it reads -5.
    W().RunFrames(3);
    EXPECT_EQ(E().listPage, 1) << "the page changes at -5";
    W().Frame();
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().pageTurnClock.now, -5.0f);
    W().RunFrames(5);
    EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "the turn rests at -10";
    Turn(MenuButton::kLeft);
    EXPECT_EQ(E().listPage, 0) << "no page before the first";
    TakeTexts();
    W().Frame();
    EXPECT_TRUE(Has(TakeTexts(), "01 / 02"));
}

TEST_F(AppearanceListPageTest, ThePreviewWearsTheUnlockedAccessoryUnderTheCursor) {
    FillAccessories(0, {255, 4, 6});
    Unlock(4);
    Wr().accessories = {255, 1, 2, 3, 5, 7};
    Open(kHeadGear);
    ASSERT_TRUE(PageTo(45));
    // The cursor is set and the update called directly, so the requests are read before another
    // frame can run.
    E().slotCursor = 1;
    E().Appearance().UpdatePreviewAccessories();
    // The entry of the open list takes the number under the cursor, here 4, while the next entry
    // keeps the worn 1.
    EXPECT_EQ(E().requests[WrestlerEditor::kPreviewAccessories], 4);
    EXPECT_EQ(E().requests[WrestlerEditor::kPreviewAccessories + 1], 1);
    E().slotCursor = 2;
    E().Appearance().UpdatePreviewAccessories();
    EXPECT_EQ(E().requests[WrestlerEditor::kPreviewAccessories], 255) << "locked: what is worn";
    E().slotCursor = 3;
    E().Appearance().UpdatePreviewAccessories();
    EXPECT_EQ(E().requests[WrestlerEditor::kPreviewAccessories], 255) << "past the list";

    // The weapon is not worn from its list.
    FillAccessories(5, {255, 4});
    Open(kWeapon);
    ASSERT_TRUE(PageTo(45));
    E().slotCursor = 1;
    E().Appearance().UpdatePreviewAccessories();
    // Number 4 was unlocked above, so a lock is not the reason that the worn values stay. The five
    // entries compared belong to lists 0 to 4; the weapon's list is number 5.
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(E().requests[WrestlerEditor::kPreviewAccessories + k], Wr().accessories[k]);
}

TEST_F(AppearanceListPageTest, TheWeaponPictureIsTheNumbersCellOfTheItemSheet) {
    FillAccessories(5, {255, 35, 200});
    Unlock(35);
    Unlock(200);
    Open(kWeapon);
    ASSERT_TRUE(PageTo(45));
    RecordingDevice& device = W().Device();
    const TextureEntry* sheet = Frontend().lists.ItemIconSheet();
    ASSERT_NE(sheet, nullptr);
    struct Case {
        int row;
        bool shown;
        float u, v;
    };
    // The sheet is read as 16 by 16 cells, with the column number % 16 and the row number / 16. 35
    // is 2 * 16 + 3, giving u 3/16 and v 2/16; 200 is 12 * 16 + 8, giving u 8/16 and v 12/16. 255
    // draws no picture.
    for (const Case c : {Case{0, false, 0, 0}, Case{1, true, 3.0f / 16, 2.0f / 16},
                         Case{2, true, 8.0f / 16, 12.0f / 16}}) {
        SCOPED_TRACE(c.row);
        E().slotCursor = static_cast<int8_t>(c.row);
        const size_t mark = device.Draws().size();
        E().Appearance().DrawWeaponPicture();
        std::vector<MenuQuadVertex> corners;
        for (size_t i = mark; i < device.Draws().size(); ++i) {
            const RecordedDraw& d = device.Draws()[i];
            // Draws with another texture are passed over, so the count below is that of the
            // weapon's cell alone.
            if (d.texture != sheet->texture.get() || d.vertices.size() < sizeof(MenuQuadVertex))
                continue;
            MenuQuadVertex first{};
            std::memcpy(&first, d.vertices.data(), sizeof first);
            corners.push_back(first);
        }
        ASSERT_EQ(corners.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(corners[0].u, c.u);
        EXPECT_FLOAT_EQ(corners[0].v, c.v);
    }
}

TEST_F(AppearanceListPageTest, TheSkinColourIsTakenOnConfirmOnly) {
    Wr().bodyByte = 0;
    Open(kSkinColour);
    ASSERT_TRUE(PageTo(45));
    Down();
    Down();
    // Unlike the presets, the row under the cursor is not written to the wrestler while browsing.
    EXPECT_EQ(Wr().bodyByte, 0);
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(Wr().bodyByte, 2);
    EXPECT_EQ(E().Preview().PartCodes().bodyType, 2) << "the textures reloaded";
    EXPECT_TRUE(PageTo(0));
}

}  // namespace
}  // namespace bex::test
