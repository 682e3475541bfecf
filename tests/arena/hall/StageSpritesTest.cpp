/*
 * Checks the nine animated sprites on the stage. SetMode gives each sprite a starting level and a
 * direction, and SetSpeed gives the size of its level step. Frame writes the dimmed colour into
 * the vertices, and steps the level and the atlas picture only when the hall is fully lit. Tests
 * therefore set sceneLightLevel before they call Frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "RigTestSupport.h"
#include "arena/ArenaObjects.h"

namespace bex::test {
namespace {

class StageSpritesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sprites.Init()); }

    ModelGame world;
    StageSprites& sprites = world.Game().hall.sprites;
};

TEST_F(StageSpritesTest, ModesSetLevelsAndSpeeds) {
    struct Case {
        int mode;
        std::array<float, 9> levels;
        // +1 rising, -1 falling, 0 still.
        std::array<int, 9> directions;
    };
    // In modes 2, 5 and 6 a full sprite falls and a dark one rises, so both have room to move.
    // Modes 3 and 4 start partly lit and rise throughout. Mode 0 stays still even with a speed
    // step chosen.
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {2, {1, 1, 1, 1, 0, 1, 1, 1, 1}, {-1, -1, -1, -1, 1, -1, -1, -1, -1}},
        {3, {0.9f, 0.9f, 0.9f, 0.6f, 0.6f, 0.6f, 0.3f, 0.3f, 0.3f}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {4, {0.3f, 0.3f, 0.3f, 0.6f, 0.6f, 0.6f, 0.9f, 0.9f, 0.9f}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {5, {1, 0, 1, 1, 0, 1, 1, 0, 1}, {-1, 1, -1, -1, 1, -1, -1, 1, -1}},
        {6, {1, 0, 1, 0, 1, 0, 1, 0, 1}, {-1, 1, -1, 1, -1, 1, -1, 1, -1}},
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    sprites.SetSpeed(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        sprites.SetMode(c.mode);
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_FLOAT_EQ(sprites.sprites[i].level, c.levels[i]) << i;
            EXPECT_FLOAT_EQ(sprites.sprites[i].levelSpeed,
                            0.02f * static_cast<float>(c.directions[i]))
                << i;
        }
    }
}

TEST_F(StageSpritesTest, ModesAboveSevenAndSpeedsAboveFourAreIgnored) {
    sprites.SetSpeed(1);
    sprites.SetMode(3);
    sprites.SetSpeed(5);
    // The limit is lower than for the stage loops, which accept modes up to 10. The level of 0.9
    // comes from mode 3, so it also shows that a refused mode does not reset the sprites.
    for (int mode : {8, 10, 65535, -1}) {
        sprites.SetMode(mode);
        EXPECT_EQ(sprites.mode, 3) << mode;
        EXPECT_FLOAT_EQ(sprites.sprites[0].level, 0.9f) << mode;
    }
    EXPECT_EQ(sprites.speedStep, 1);
}

TEST_F(StageSpritesTest, AFadingSceneDimsTheSpritesWithoutAnimatingThem) {
    world.Game().hall.sceneLightLevel = 0.5f;
    sprites.SetColour(2, kHallColourPresets[1]);
    sprites.SetSpeed(4);
    // Mode 3 starts sprite 2 at 0.9 and rising, so an unwanted step would show in its level.
    sprites.SetMode(3);
    const int frame = sprites.sprites[2].frame;
    sprites.Frame();
    const StageSprite& sprite = sprites.sprites[2];
    EXPECT_FLOAT_EQ(sprite.level, 0.9f);
    EXPECT_EQ(sprite.frame, frame);
    const uint32_t colour = sprite.vertices[0].colour;
    // The red channel is 0.58 * 0.9 * 0.5 * 255, about 66.6, and the tolerance of 1 allows for the
    // conversion to a whole number.
    EXPECT_NEAR(Channel(colour, 16), 0.58f * 0.9f * 0.5f * 255.0f, 1.0);
    EXPECT_EQ(Channel(colour, 8), 0u);
}

TEST_F(StageSpritesTest, FramesStayInsideTheAtlas) {
    world.Game().hall.sceneLightLevel = 1.0f;
    // The calls far outnumber the 32 atlas pictures, so the run goes well beyond one pass through
    // them. The fatal checks stop at the first bad picture and so avoid thousands of repeated
    // failures.
    for (int i = 0; i < 400; ++i) {
        sprites.Frame();
        for (const StageSprite& sprite : sprites.sprites) {
            ASSERT_GE(sprite.frame, 0);
            ASSERT_LE(sprite.frame, 31);
            for (const ColouredVertex& v : sprite.vertices) {
                ASSERT_LE(v.u, 1.0f);
                ASSERT_LE(v.v, 1.0f);
            }
        }
    }
}

}  // namespace
}  // namespace bex::test
