/*
 * Checks that signed scale bytes become scale factors per axis on the bones, and that the bones a
 * scaler holds are the very entries of the game's model bone table. One test runs Init and Apply
 * on a scaler of its own, the other inspects the scaler that a full boot has set up.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/EngineTestSupport.h"
#include "match/body/BodyScaler.h"
#include "support/BootedGame.h"

namespace bex::test {
namespace {

TEST(BodyScaler, RegistersItsBonesAndScalesEachAxis) {
    EngineGame game;
    BodyScaler scaler;
    ASSERT_TRUE(scaler.Init());
    for (int i = 0; i < BodyScaler::kBones; ++i) {
        ASSERT_NE(scaler.bones[i], nullptr) << BodyScaler::kBoneNames[i];
        EXPECT_EQ(game.game->models.bones.Find(BodyScaler::kBoneNames[i]), scaler.bones[i]);
    }
    struct Case {
        int8_t x, y, z;
        float scaleX, scaleY, scaleZ;
    };
    // The factors fit 1 + b / 254: 127 gives 1.5, 0 gives 1, and -128 gives 1 - 0.50394 = 0.49606,
    // a little under one half.
    const Case cases[] = {
        {0, 0, 0, 1.0f, 1.0f, 1.0f},
        {127, 127, 127, 1.5f, 1.5f, 1.5f},
        {-128, -128, -128, 0.49606f, 0.49606f, 0.49606f},
        {127, 0, -128, 1.5f, 1.0f, 0.49606f},
    };
    for (const Case& c : cases) {
        std::array<int8_t, BodyScaler::kScaleBytes> scales{};
        // Bytes lie bone by bone as x, y, z; the mixed case would expose swapped axes.
        for (int i = 0; i < BodyScaler::kBones; ++i) {
            scales[3 * i] = c.x;
            scales[3 * i + 1] = c.y;
            scales[3 * i + 2] = c.z;
        }
        scaler.Apply(scales.data());
        for (const BoneEntry* bone : scaler.bones) {
            EXPECT_NEAR(bone->scaleX, c.scaleX, 1e-5f) << bone->name << " " << int{c.x};
            EXPECT_NEAR(bone->scaleY, c.scaleY, 1e-5f) << bone->name << " " << int{c.y};
            EXPECT_NEAR(bone->scaleZ, c.scaleZ, 1e-5f) << bone->name << " " << int{c.z};
        }
    }
    // Without scales the bones keep what they have.
    scaler.Apply(nullptr);
    // The last case left z at -128, so its factor must still be there.
    EXPECT_NEAR(scaler.bones[0]->scaleZ, 0.49606f, 1e-5f);
}

TEST(BodyScaler, TheBootRegistersTheBonesOfTheGamesScaler) {
    BootedGame booted;
    GameContext& game = booted.Game();
    for (int i = 0; i < BodyScaler::kBones; ++i) {
        ASSERT_NE(game.bodyScaler.bones[i], nullptr) << BodyScaler::kBoneNames[i];
        EXPECT_EQ(game.models.bones.Find(BodyScaler::kBoneNames[i]), game.bodyScaler.bones[i]);
    }
}

}  // namespace
}  // namespace bex::test
