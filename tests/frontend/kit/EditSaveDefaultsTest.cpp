/*
 * Checks the default edit-save record field by field, so a changed default in the kit shows up
 * here rather than in the menu tests that build on it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SaveWriter.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "game/GameContext.h"
#include "shell/save/StorageDevices.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The kit's plain edited superstar, placed by the sample options and read back as the game
// reads an edit save.
TEST(EditSaveDefaults, ASampleEditSaveHoldsAPlainMaleSuperstar) {
    datakit::SampleOptions sample;
    sample.editSave.emplace();
    // Slot 2 rather than 0, so that a record written to the wrong place is noticed; slot 0 must
    // stay unused.
    sample.editSave->Place(2, {});
    HeadlessGame game(sample);
    ASSERT_TRUE(game.Game().storage.SaveExists(0, kEditSave));
    std::array<uint8_t, EditedSuperstarBlock::kBytes> image{};
    // ReadSave delivers an edit save into the attached buffer, so attaching has to come first.
    game.Game().settings.AttachEditBuffer(image);
    ASSERT_TRUE(game.Game().storage.ReadSave(0, kEditSave));

    const EditedSuperstarBlock block(image);
    EXPECT_TRUE(block.SlotUsed(2));
    EXPECT_FALSE(block.SlotUsed(0));
    const EditedSuperstarRecord r = block.Record(2);
    EXPECT_EQ(r.Gender(), 1);
    EXPECT_EQ(r.BodyPartCodes()[0], 0) << "a male body";
    for (int k = 0; k < EditedSuperstarRecord::kBodyParts; ++k)
        EXPECT_EQ(r.PartModelCode(k), 0) << "part set 0";
    EXPECT_EQ(r.HeightFeet(), 6);
    EXPECT_EQ(r.HeightInches(), 0);
    EXPECT_EQ(r.Weight(), 250);
    EXPECT_TRUE(
        std::all_of(r.Scales().begin(), r.Scales().end(), [](uint8_t s) { return s == 0; }));
    for (int k = 0; k < EditedSuperstarRecord::kAbilities; ++k)
        EXPECT_EQ(r.Ability(k), 5) << k;
    for (int k = 0; k < EditedSuperstarRecord::kEntranceBytes; ++k)
        EXPECT_EQ(r.Entrance(k), 0) << k;
    // 255 stands for an empty entry here and in the item set, since 0 would be a valid id.
    for (int k = 0; k < EditedSuperstarRecord::kRelated; ++k)
        EXPECT_EQ(r.Related(k), 255) << k;
    EXPECT_EQ(r.ItemSet(), (std::array<uint8_t, 6>{255, 255, 255, 255, 255, 255}));
    // The image is a local array, so the settings must let go of it before the test returns.
    game.Game().settings.DetachEditBuffer();
}

}  // namespace
}  // namespace bex::test
