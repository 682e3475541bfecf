/*
 * Checks that the part codes the preview builds for its partner equal those a save packs from the
 * same preset row. For both body genders, a copy of the working wrestler is dressed in row 0 and
 * packed through BuildBodyRecords. The live preview then builds its own codes, and the triples and
 * the model names they lead to are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/preview/PreviewFixture.h"
#include "editor/preview/PreviewWrestler.h"
#include "editor/superstar/BodyRecords.h"

namespace bex::test {
namespace {

using PresetPartCodesTest = EditorFixture;

// The partner wears row 0 of the presets of the working body's set; its head is packed as the
// save packs the same parts, so a fourth head part stands in the face triple counted from 0.
TEST_F(PresetPartCodesTest, ThePartnerIsPresetRowZeroPackedAsTheSavePacksIt) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    for (const int bodyGender : {1, 2}) {
        SCOPED_TRACE(bodyGender);
        const bool female = bodyGender > 1;
        const AppearancePresetRow& row = EditLists::AppearancePreset(
            female ? E().lists.femalePresets : E().lists.malePresets, 0);
        ASSERT_NE(row.models[kFourthHeadPartSlot], 0)
            << "the sample's row 0 has a fourth head part";
        // The copy takes the preset's parts, so the working wrestler keeps its own and can't
        // supply the expected codes by accident.
        WorkingWrestler saved = E().wrestler;
        saved.bodyGender = static_cast<uint8_t>(bodyGender);
        WearPreset(saved, row);
        BuildBodyRecords(saved);

        E().wrestler.bodyGender = static_cast<uint8_t>(bodyGender);
        // A non-zero skin, so a body type read from the working body would fail the check for 0
        // below.
        E().wrestler.bodyByte = 3;
        BodyPartCodes codes;
        E().Preview().BuildPresetPartCodes(codes);
        EXPECT_EQ(codes.gender, female ? 1 : 0);
        EXPECT_EQ(codes.bodyType, 0) << "the working skin is not the partner's";
        // The row's model and texture both lose one, while the colour is packed as it stands.
        const std::array<uint8_t, 3> fourth = {
            static_cast<uint8_t>(row.models[kFourthHeadPartSlot] - 1),
            static_cast<uint8_t>(row.textures[kFourthHeadPartSlot] - 1),
            row.colours[kFourthHeadPartSlot]};
        EXPECT_EQ(codes.parts[kFaceTriple], fourth) << "not (model + 31, 0, 0)";
        EXPECT_EQ(codes.parts, saved.bodyPartCodes.parts);
        const std::vector<std::string> models = EntryModels(codes);
        EXPECT_EQ(models, EntryModels(saved.bodyPartCodes));
        EXPECT_TRUE(std::any_of(models.begin(), models.end(), [](const std::string& name) {
            return name.find("ED08") != std::string::npos;
        })) << "the head's part file";
    }
}

}  // namespace
}  // namespace bex::test
