/*
 * Checks on the sample data that the ninth and tenth waist rows are usable with both body sets.
 * For each gender the test loads the waist's model list, rebuilds the preview, puts a part of the
 * second page on the wrestler and then searches the names loaded for the first slot. The asserts
 * end the test when a stage that the next one builds on has failed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/preview/PreviewFixture.h"
#include "editor/preview/PreviewWrestler.h"

namespace bex::test {
namespace {

constexpr int kWaistItem = 9;

class AppearanceSampleTest : public EditorFixture {};

bool AnyContains(const std::vector<std::string>& names, const std::string& part) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.find(part) != std::string::npos; });
}

// The sample's waist list runs to a second page whose models and textures the preview loads,
// and each body set has presets past the first page.
TEST_F(AppearanceSampleTest, TheWaistsSecondPageAndThePresetsPastEightLoadOnTheSample) {
    ASSERT_TRUE(ToProfileMenu());
    WrestlerEditor& e = E();
    const int waist = AppearanceItemInfo(kWaistItem).previewPart;
    for (int gender : {1, 2}) {
        SCOPED_TRACE(gender);
        EXPECT_GE((gender == 2 ? e.lists.femalePresets : e.lists.malePresets).count, 9);
        e.wrestler.bodyGender = static_cast<uint8_t>(gender);
        ASSERT_TRUE(LoadPartModelList(e.lists, gender, kWaistItem));
        ASSERT_EQ(e.lists.partModels.rowCount, 10);
        EXPECT_EQ(e.lists.partModels.variantCounts[9], 3);
        e.Preview().Rebuild();
        ASSERT_TRUE(e.Preview().Loaded());
        LoadedNames names(Match().wrestlers);
        // Row 9 is the last of the ten and variant 2 the last of its three, so both indexes sit at
        // the upper end of what the list offers.
        EXPECT_TRUE(e.Preview().ReplacePart(waist, 9, 2));
        const std::vector<std::string> worn = names.Of(Match().wrestlers.slots[0]);
        EXPECT_TRUE(AnyContains(worn, "ED01_09")) << "the model of row 9";
        EXPECT_TRUE(AnyContains(worn, "PT09")) << "its texture";
    }
}

}  // namespace
}  // namespace bex::test
