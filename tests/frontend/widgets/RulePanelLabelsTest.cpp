/*
 * Checks the texts, places and draws of a rule panel. Its eight values pick messages for 28 slots:
 * 0 to 7 are row titles, 8 and 9 the choices of row 0, 10 to 14 those of row 1, 15 to 17 those of
 * row 2, then two for each further row. Messages 8 to 18 are the chosen texts; 11 more gives the
 * unselected text and 22 more the locked one. Tests set values, build the labels directly or by a
 * draw, and read labelMessages or the recorded draws.
 */
#include <array>
#include <cstring>
#include <string>

#include "RulePanelFixture.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/MatrixScratch.h"

namespace bex::test {
namespace {

using Labels = std::array<int32_t, RulePanel::kSlots>;

TEST_F(RulePanelTest, HardcoreRulesHoldNoCountOutAndNoDisqualification) {
    panel.SetPlayer(0);
    panel.SetValues({1, 1, 2, 1, 1, 1, 1, 1});
    panel.Draw(Matrix::Identity(), false);
    RuleValues out{};
    panel.GetValues(out);
    // Rows 2 and 6 went in as 2 and 1 and come out as 0, even though this draw takes no input.
    EXPECT_EQ(out, (RuleValues{1, 1, 0, 1, 1, 1, 0, 1}));
    // Their none choices show the locked text although the rows are open.
    EXPECT_EQ(panel.labelMessages[17], 36);
    EXPECT_EQ(panel.labelMessages[25], 40);
    EXPECT_EQ(panel.labelMessages[9], 9);

    for (const int row : {2, 6}) {
        panel.SetRow(row);
        PressOnly(0, PadBit::kRight);
        DrawWithInput();
        panel.GetValues(out);
        EXPECT_EQ(out[static_cast<size_t>(row)], 0) << "row " << row;
        // The press still plays its cue, although the value is 0 again by the end of the draw.
        EXPECT_EQ(SelectCues(), 1) << "row " << row;
    }
}

TEST_F(RulePanelTest, EachChosenValueShowsItsStyleAndTheOthersTheirUnselectedText) {
    struct Case {
        const char* what;
        RuleValues values;
        bool locked;
        Labels labels;
    };
    // Value 0 sits last in rows 1 and 2 and second in rows 3 to 7, so row 1 at 4 picks slot 13 and
    // at 0 slot 14. In row 0 it is the first choice.
    const Case cases[] = {
        {"initial", {0, 1, 1, 1, 1, 1, 1, 1}, false, {0,  1,  2,  3,  4,  5,  6,  7,  8,  20,
                                                      10, 22, 23, 24, 25, 15, 27, 25, 17, 29,
                                                      17, 29, 17, 29, 17, 29, 17, 29}},
        {"second choices", {1, 4, 0, 0, 0, 0, 0, 0}, false, {0,  1,  2,  3,  4,  5,  6,  7,  19, 9,
                                                             21, 22, 23, 13, 25, 26, 27, 36, 28, 18,
                                                             28, 18, 28, 18, 28, 40, 28, 18}},
        {"locked", {0, 1, 1, 1, 1, 1, 1, 1}, true, {0,  1,  2,  3,  4,  5,  6,  7,  30, 20,
                                                    32, 22, 23, 24, 25, 37, 27, 25, 39, 29,
                                                    39, 29, 39, 29, 39, 29, 39, 29}},
        {"locked others", {0, 0, 2, 0, 0, 0, 0, 0}, true, {0,  1,  2,  3,  4,  5,  6,  7,  30, 20,
                                                           21, 22, 23, 24, 36, 26, 38, 25, 28, 40,
                                                           28, 40, 28, 40, 28, 40, 28, 40}},
        {"locked hardcore", {1, 3, 0, 1, 0, 1, 0, 1}, true, {0,  1,  2,  3,  4,  5,  6,  7,  19, 31,
                                                             21, 22, 34, 24, 25, 26, 27, 36, 39, 29,
                                                             28, 40, 39, 29, 28, 40, 39, 29}},
        // Values outside their rows select nothing.
        {"outside", {0, 5, 3, 2, -1, 1, 1, 1}, false, {0,  1,  2,  3,  4,  5,  6,  7,  8,  20,
                                                       21, 22, 23, 24, 25, 26, 27, 25, 28, 29,
                                                       28, 29, 17, 29, 17, 29, 17, 29}},
        {"outside hardcore", {2, -1, 1, 1, 1, 1, 1, 1}, false, {0,  1,  2,  3,  4,  5,  6,
                                                                7,  19, 20, 21, 22, 23, 24,
                                                                25, 26, 27, 14, 17, 29, 17,
                                                                29, 17, 29, 28, 18, 17, 29}},
    };
    for (const Case& c : cases) {
        RulePanel other;
        ASSERT_TRUE(other.Init());
        if (c.locked) other.LockAllRows();
        other.SetValues(c.values);
        // In the last case the first value is 2. It is not zero, so rows 2 and 6 are held at 0,
        // but it is not the hardcore choice 1 either, so their none slots show the open messages
        // 14 and 18.
        other.BuildLabels();
        EXPECT_EQ(other.labelMessages, c.labels) << c.what;
    }
}

TEST_F(RulePanelTest, LabelsStandAtTheirSlotsWithTheUnselectedOnesLower) {
    Matrix world;
    MatrixScratch::Translate(world, 2.0f, -5.75f, 0.0f);
    panel.SetValues({0, 2, 0, 1, 0, 1, 0, 1});
    const size_t mark = Device().Draws().size();
    panel.Draw(world, false);
    const auto& draws = Device().Draws();
    // One draw for each slot, in slot order, so mark + slot finds the label's matrix.
    ASSERT_EQ(draws.size() - mark, size_t{RulePanel::kSlots});
    struct Slot {
        float x, y;
    };
    const Slot slots[RulePanel::kSlots] = {
        {-11, 4.7f},  {-11, 3.3f},  {-11, 1.9f}, {-11, 0.5f}, {-11, -0.9f}, {-11, -2.3f},
        {-11, -3.7f}, {-11, -5.1f}, {0, 4.7f},   {8, 4.7f},   {-5, 3.3f},   {-1, 3.3f},
        {3, 3.3f},    {7, 3.3f},    {12, 3.3f},  {-2, 1.9f},  {5, 1.9f},    {11.5f, 1.9f},
        {1, 0.5f},    {6, 0.5f},    {1, -0.9f},  {6, -0.9f},  {1, -2.3f},   {6, -2.3f},
        {1, -3.7f},   {6, -3.7f},   {1, -5.1f},  {6, -5.1f},
    };
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        const int32_t message = panel.labelMessages[slot];
        // Chosen texts and row titles stand 0.1 higher: slot 0 is at 4.7 - 5.75 + 0.1 = -0.95,
        // while slot 9 with message 20 is at -1.05.
        const bool unselected = message >= 19 && message <= 29;
        const Matrix& drawn = draws[mark + slot].world;
        const std::string what = "slot " + std::to_string(slot);
        EXPECT_FLOAT_EQ(drawn.m[3][0], slots[slot].x + 2.0f) << what;
        EXPECT_NEAR(drawn.m[3][1], slots[slot].y - 5.75f + (unselected ? 0.0f : 0.1f), 1e-5f)
            << what;
        EXPECT_FLOAT_EQ(drawn.m[3][2], -0.01f) << what;
    }
}

TEST_F(RulePanelTest, TheTabShowsTheTopLeftCellOfTheRuleTexture) {
    Matrix tab;
    MatrixScratch::Translate(tab, 3.0f, 7.0f, 1.0f);
    const size_t mark = Device().Draws().size();
    panel.DrawTabPicture(tab);
    ASSERT_EQ(Device().Draws().size(), mark + 1);
    const RecordedDraw& draw = Device().Draws().back();
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(draw.primitiveCount, 2u);
    EXPECT_EQ(draw.fvf, RulePanel::kVertexFormat);
    EXPECT_EQ(draw.texture, panel.tabTexture->texture.get());
    EXPECT_EQ(draw.material.power, 50.0f);
    RulePanel::Vertex corners[4]{};
    ASSERT_EQ(draw.vertices.size(), sizeof corners);
    std::memcpy(corners, draw.vertices.data(), sizeof corners);
    // x, y, u and v in strip order, the upper pair before the lower. The cell takes 0.3125 of the
    // texture's width and a quarter of its height.
    const float expected[4][4] = {
        {-4, 1.6f, 0, 0}, {4, 1.6f, 0.3125f, 0}, {-4, -1.6f, 0, 0.25f}, {4, -1.6f, 0.3125f, 0.25f}};
    for (int i = 0; i < 4; ++i) {
        const RulePanel::Vertex& v = corners[i];
        // Compared as arrays, so that a failure prints the whole corner.
        EXPECT_EQ((std::array<float, 7>{v.x, v.y, v.z, v.nz, v.u, v.v, v.nx}),
                  (std::array<float, 7>{expected[i][0], expected[i][1], 0, -1, expected[i][2],
                                        expected[i][3], 0}))
            << "corner " << i;
    }
    EXPECT_FLOAT_EQ(draw.world.m[3][0], 3.0f);
    // The picture is shifted from the matrix it is given, by 0.05 up and by -0.01 in z: 7 becomes
    // 7.05 and 1 becomes 0.99.
    EXPECT_FLOAT_EQ(draw.world.m[3][1], 7.05f);
    EXPECT_FLOAT_EQ(draw.world.m[3][2], 0.99f);
}

TEST_F(RulePanelTest, InitAndReleaseLeaveTheLiveCountsAlone) {
    const int textures = Device().LiveTextures();
    const int buffers = Device().LiveVertexBuffers();
    {
        RulePanel other;
        ASSERT_TRUE(other.Init());
        EXPECT_EQ(Device().LiveVertexBuffers(), buffers + 1);
        other.Release();
        // The second Release has to find nothing left to give back, or the live counts would not
        // match below.
        other.Release();
    }
    EXPECT_EQ(Device().LiveTextures(), textures);
    EXPECT_EQ(Device().LiveVertexBuffers(), buffers);
}

// Uses a world of its own, because the file has to be left out before the world is built. Init
// reports failure, yet the tab is still drawn, without a texture, and so are the labels.
TEST(RulePanelMissingTest, WithoutItsTextureThePanelStillDraws) {
    FrontEndWorld::Options options;
    options.without = {"TexFiles\\Menu\\ruletex.bmp"};
    FrontEndWorld world(options);
    world.Menu().ClearScreen();
    RulePanel panel;
    EXPECT_FALSE(panel.Init());
    EXPECT_EQ(panel.tabTexture, nullptr);
    const size_t mark = world.Device().Draws().size();
    panel.DrawTabPicture(Matrix::Identity());
    panel.Draw(Matrix::Identity(), true);
    EXPECT_EQ(world.Device().Draws().size(), mark + 1 + RulePanel::kSlots);
    EXPECT_EQ(world.Device().Draws()[mark].texture, nullptr);
}

}  // namespace
}  // namespace bex::test
