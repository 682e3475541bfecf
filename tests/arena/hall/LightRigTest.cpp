/*
 * Checks the hall's light rig: the turn of its arms, the lights it loads from a position table and
 * the draws it makes. ModelGame boots the game with replacement files, here mostly a table written
 * by Files. LoadLights adds a light for each table row to the game's shared LightSet and keeps
 * pointers to them in rig.lights, so ReleaseLights has to take them out of that set again. The
 * tests that draw call Init first and Release afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "RigTestSupport.h"
#include "arena/ArenaObjects.h"
#include "engine/scene/LightSet.h"

namespace bex::test {
namespace {

// Rows lie on a circle of radius 3 at height 0.5, 22.5 degrees apart. Row 0 is (3, 0.5, 0) and row
// 4 is about (0, 0.5, 3), so sixteen rows close the circle.
std::vector<std::array<float, 3>> Rows(int count) {
    std::vector<std::array<float, 3>> rows;
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 0.3927f;
        rows.push_back({std::cos(a) * 3.0f, 0.5f, std::sin(a) * 3.0f});
    }
    return rows;
}

// Below 0: the sample install's table is replaced by bytes that do not read as one.
std::vector<datakit::ArchiveFile> Files(int rows) {
    if (rows < 0) return {{LightPositions({}).path, {'n', 'o', 'n', 'e'}}};
    return {LightPositions(Rows(rows))};
}

// The parameter is the row count given to Files.
class LightRigTest : public ::testing::TestWithParam<int> {};

// The step of 0.392699 radians is 22.5 degrees, so arm 4 stands at a quarter turn.
TEST(LightRig, ArmsTurnBySixteenthsOfACircle) {
    ModelGame world;
    const LightRig& rig = world.Game().hall.rig;
    for (int i = 0; i < LightRig::kArms; ++i) {
        const Matrix expected = Matrix::RotationY(static_cast<float>(i) * 0.392699f);
        ExpectNear(rig.arms[static_cast<size_t>(i)], expected);
    }
}

TEST(LightRig, LoadsTheRowsAsRigLightsOverTheRing) {
    ModelGame world{Files(16)};
    LightRig& rig = world.Game().hall.rig;
    ASSERT_TRUE(rig.LoadLights(2, 5));
    ASSERT_EQ(rig.lights.size(), 16u);
    EXPECT_EQ(world.Game().lights.Count(), 16);
    const auto rows = Rows(16);
    for (size_t i = 0; i < rig.lights.size(); ++i) {
        SCOPED_TRACE(i);
        const LightNode& node = *rig.lights[i];
        // Table units are scaled by ten and lifted by 40: row 0 becomes (30, 45, 0). The tolerance
        // is there because the table stores its numbers as decimal text.
        EXPECT_NEAR(node.position.x, 10.0f * rows[i][0], 1e-3);
        EXPECT_NEAR(node.position.y, 10.0f * rows[i][1] + 40.0f, 1e-3);
        EXPECT_NEAR(node.position.z, 10.0f * rows[i][2], 1e-3);
        EXPECT_EQ(node.intensity, 0.0f);
        // The two arguments of LoadLights alternate along the rows as sprite textures, and also
        // pick the presets for colourA and colourB.
        EXPECT_EQ(node.spriteTexture, i % 2 == 0 ? 2 : 5);
        EXPECT_EQ(node.flags, 0xC1);
        EXPECT_EQ(node.width, 4.0f);
        EXPECT_EQ(node.height, 75.0f);
        EXPECT_FLOAT_EQ(node.spread, 0.2f);
    }
    EXPECT_FLOAT_EQ(rig.colourA.g, kHallColourPresets[2].g);
    EXPECT_FLOAT_EQ(rig.colourB.b, kHallColourPresets[5].b);
    rig.ReleaseLights();
    EXPECT_TRUE(rig.lights.empty());
    EXPECT_EQ(world.Game().lights.Count(), 0);
}

// Rows in the table (-1: no readable table): the rig gets that many lights and its lamps draw.
TEST_P(LightRigTest, ShortOrMissingTablesGiveOnlyTheirRows) {
    const int rows = GetParam();
    ModelGame world{Files(rows)};
    LightRig& rig = world.Game().hall.rig;
    ASSERT_TRUE(rig.Init());
    EXPECT_TRUE(rig.LoadLights(0, 1));
    EXPECT_EQ(rig.lights.size(), static_cast<size_t>(std::max(rows, 0)));
    // LoadLights leaves its lights at intensity 0, so they are turned up here to have the lamps
    // drawn with lit lights.
    for (LightNode* node : rig.lights)
        node->intensity = 1.0f;
    rig.DrawLamps();
    rig.Release();
}

INSTANTIATE_TEST_SUITE_P(Rows, LightRigTest, ::testing::Values(-1, 0, 1, 3));

TEST(LightRig, LensesDrawOnlyForTheLightsThatExist) {
    // Draw calls of DrawLamps with 0, 1 and 2 rig lights.
    std::array<size_t, 3> draws{};
    for (int rows = 0; rows < 3; ++rows) {
        ModelGame world{Files(rows)};
        LightRig& rig = world.Game().hall.rig;
        ASSERT_TRUE(rig.Init());
        rig.LoadLights(0, 1);
        const size_t before = world.Device().Draws().size();
        rig.DrawLamps();
        draws[static_cast<size_t>(rows)] = world.Device().Draws().size() - before;
        rig.Release();
    }
    // One light lights the lenses of the eight even arms, two all sixteen.
    ASSERT_GT(draws[1], draws[0]);
    // Subtracting draws[0] removes what is drawn without any light. What remains must double with
    // the second light: if one light adds 8 draws, two add 16.
    EXPECT_EQ(draws[2] - draws[0], 2 * (draws[1] - draws[0]));
}

TEST(LightRig, AFullLightSetGivesTheRigOnlyTheLightsItTakes) {
    ModelGame world{Files(16)};
    LightSet& set = world.Game().lights;
    std::vector<LightNode*> others;
    // Other owners fill the set until five places are left, so only five of the sixteen rows can
    // become lights. LoadLights still reports success and must not store null for the refused
    // rows.
    while (set.Count() < LightSet::kMaxLights - 5)
        others.push_back(set.AddLight());
    LightRig& rig = world.Game().hall.rig;
    EXPECT_TRUE(rig.LoadLights(2, 5));
    EXPECT_EQ(rig.lights.size(), 5u);
    for (const LightNode* node : rig.lights)
        ASSERT_NE(node, nullptr);
    rig.ReleaseLights();
    for (LightNode* node : others)
        set.RemoveLight(node);
}

TEST(LightRig, InitFailsWithoutARigModel) {
    // The sample's hub model replaced by a file that is no model.
    ModelGame broken{{{"QUIBFILES\\Fml\\Ruvex\\TAKO\\TAKO_SP.fml", {1, 2, 3}}}};
    LightRig& rig = broken.Game().hall.rig;
    EXPECT_FALSE(rig.Init());
    // Release also has to cope with a rig whose Init stopped partway.
    rig.Release();
}

TEST(LightRig, DrawSkipsTheEntranceArmsUnlessAllAreAsked) {
    ModelGame world;
    LightRig& rig = world.Game().hall.rig;
    ASSERT_TRUE(rig.Init());
    RecordingDevice& device = world.Device();
    size_t before = device.Draws().size();
    rig.Draw(true);
    const size_t all = device.Draws().size() - before;
    before = device.Draws().size();
    rig.Draw(false);
    const size_t some = device.Draws().size() - before;
    EXPECT_LT(some, all);
    // Light 0 must be off after drawing, or it would also light whatever is drawn next.
    EXPECT_FALSE(device.GetLightEnable(0));
    rig.Release();
}

}  // namespace
}  // namespace bex::test
