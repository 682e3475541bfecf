/*
 * Follows one hall lamp from loading through fading in and out to its release, reading the colours
 * written into its model. The lamp keeps the file's vertex colours apart and computes the visible
 * ones from them, the lamp's colour, its fade level and the scene's light level. Fade() has to run
 * before a new colour, switch state or scene level shows.
 */
#include <gtest/gtest.h>

#include "RigTestSupport.h"
#include "arena/ArenaObjects.h"

namespace bex::test {
namespace {

// A pre-lit lamp box whose vertices are all (200, 100, 50).
datakit::ArchiveFile LampFile() {
    datakit::FmlPart part = datakit::FmlBoxPart({0, 0, 0}, {1, 1, 1}, {});
    for (datakit::FmlVertex& v : part.vertices)
        v.colour = {200, 100, 50, 255};
    datakit::FmlModel model;
    datakit::FmlMaterial material;
    material.flags = 0;
    material.textures = {0};
    model.materials = {material};
    model.textureNames = {"lamp.bmp"};
    model.frames.push_back({"root", {0, 0, 0}, {datakit::FmlMesh{0, {part}}}});
    return FmlFile("Ruvex\\LIGHTMODEL\\TEST.fml", model);
}

class HallLightModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(lamp.Load("Ruvex\\LIGHTMODEL\\TEST.fml"));
        // At full scene level the expected colours depend on the lamp alone; a test that wants
        // dimming lowers it.
        world.Game().hall.sceneLightLevel = 1.0f;
    }
    void TearDown() override { lamp.Release(); }

    ModelGame world{{LampFile()}};
    HallLightModel lamp;
};

TEST_F(HallLightModelTest, LoadsDarkAndOn) {
    EXPECT_EQ(lamp.on, 1);
    EXPECT_EQ(lamp.fadeLevel, 0.0f);
    ASSERT_EQ(lamp.vertices.size(), 24u);
    // The file's colour survives here as 200, 100, 50 in hex, while the model itself starts out
    // black.
    EXPECT_EQ(lamp.vertices[0].colour & 0xFFFFFFu, 0xC86432u);
    for (const ColouredVertex& v : ModelVertices(*lamp.model))
        EXPECT_EQ(v.colour, 0xFF000000u);
    EXPECT_FALSE(lamp.Load("Ruvex\\LIGHTMODEL\\MISSING.fml"));
    // A failed load drops the model held before, so TearDown() then releases a lamp without one.
    EXPECT_EQ(lamp.model, nullptr);
}

TEST_F(HallLightModelTest, ASwitchedOffLampFadesOutInTenFramesAndIsNoLongerDrawn) {
    lamp.SetColour({1.0f, 0.5f, 1.0f, 1.0f});
    for (int i = 0; i < 10; ++i)
        lamp.Fade();
    ASSERT_EQ(lamp.fadeLevel, 1.0f);
    // Each channel is file colour times lamp colour: 200 * 1, 100 * 0.5 and 50 * 1 give C8, 32 and
    // 32.
    EXPECT_EQ(ModelVertices(*lamp.model)[0].colour, 0xFFC83232u);

    lamp.SetOn(0);
    RecordingDevice& device = world.Device();
    for (int step = 9; step >= 0; --step) {
        lamp.Fade();
        EXPECT_FLOAT_EQ(lamp.fadeLevel, static_cast<float>(step) / 10.0f);
        const size_t before = device.Draws().size();
        lamp.Draw();
        // The lamp is still drawn at 0.1 and skipped once the level is 0.
        EXPECT_EQ(device.Draws().size() > before, step > 0) << step;
    }
    const uint32_t red = Channel(ModelVertices(*lamp.model)[0].colour, 16);
    EXPECT_EQ(red, 0u);
}

TEST_F(HallLightModelTest, AFadingSceneDimsTheLamp) {
    lamp.SetColour({1.0f, 1.0f, 1.0f, 1.0f});
    for (int i = 0; i < 10; ++i)
        lamp.Fade();
    world.Game().hall.sceneLightLevel = 0.5f;
    lamp.Fade();
    EXPECT_EQ(lamp.fadeLevel, 1.0f);
    // The scene level scales the colour only, 200 * 0.5 = 100, and leaves the lamp's own fade
    // level at 1.
    EXPECT_EQ(Channel(ModelVertices(*lamp.model)[0].colour, 16), 100u);
}

TEST_F(HallLightModelTest, OffsetMovesEveryVertex) {
    const ColouredVertex before = ModelVertices(*lamp.model)[0];
    lamp.Offset(0.06f, 0.013f, -0.8f);
    const ColouredVertex after = ModelVertices(*lamp.model)[0];
    EXPECT_FLOAT_EQ(after.x, before.x + 0.06f);
    EXPECT_FLOAT_EQ(after.y, before.y + 0.013f);
    EXPECT_FLOAT_EQ(after.z, before.z - 0.8f);
}

}  // namespace
}  // namespace bex::test
