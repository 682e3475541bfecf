/*
 * Checks the spot lights in their two forms: a falloff volume projected onto models, and a flat
 * pool drawn on the floor. The kShaders device bit decides whether Init makes the volume, so tests
 * set it with SetCaps before Init or Setup. Setup sizes the position and target arrays and loads
 * the picture that the pools need. A projected pass runs BeginPass, SetProjection for a spot, then
 * EndPass, which must leave the device and the model manager's skip flags as they were.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RigTestSupport.h"
#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"

namespace bex::test {
namespace {

using TSS = TextureStageState;

class SpotLightsTest : public ::testing::Test {
protected:
    void SetCaps(bool projected) {
        uint32_t& caps = world.Game().app.flags.deviceCapsFlags;
        caps = projected ? caps | DeviceCaps::kShaders : caps & ~DeviceCaps::kShaders;
    }
    // Reads one texel of level 0. Rows and slices are stepped by the pitches that the lock
    // returns, since these may be larger than the texel data, and the copy avoids reading a
    // uint32_t through a byte pointer.
    uint32_t Texel(uint32_t i, uint32_t j, uint32_t k) {
        LockedBox box{};
        EXPECT_EQ(spots.falloff->LockBox(0, box, 0), DeviceResult::Ok);
        uint32_t texel = 0;
        std::memcpy(&texel,
                    static_cast<uint8_t*>(box.bits) + k * static_cast<uint32_t>(box.slicePitch) +
                        j * static_cast<uint32_t>(box.rowPitch) + i * 4,
                    4);
        spots.falloff->UnlockBox(0);
        return texel;
    }

    // The world must be declared before spots, because members are initialised in order and the
    // reference is taken from it.
    ModelGame world;
    SpotLights& spots = world.Game().spotLights;
};

TEST_F(SpotLightsTest, TheFalloffVolumeFollowsTheProfile) {
    SetCaps(true);
    ASSERT_TRUE(spots.Init());
    ASSERT_TRUE(spots.HasFalloff());
    EXPECT_EQ(spots.falloff->Width(), 8u);
    EXPECT_EQ(spots.falloff->Depth(), 8u);
    // The corner is sqrt(2) from the axis: far outside every slice's spot.
    EXPECT_EQ(Texel(0, 0, 0), 0xFF000000u);
    // The first and last slices are the two ends of the profile. Slice 0 has a spread of 0.02, so
    // this texel comes out black. Slice 7 has a spread of 0.5 and reaches the clamp at 0.5, so
    // grey is 120 * 0.5 = 60 and the texel is 0xFF3C3C3C.
    for (uint32_t k : {0u, 7u}) {
        SCOPED_TRACE(k);
        const float f = static_cast<float>(k) / 7.0f;
        const float g = 0.05f + f * 0.05f;
        const float s = 0.02f + f * 0.48f;
        const float l = 2.0f * s * s;
        const float u = std::exp(-(1.0f - g) * (1.0f - g) / l);
        const float w = 1.0f / (std::exp(-g * g / l) - u);
        // Texel 3 lies half a texel from the centre at 3.5, which is 0.5 / 3.5 = 1/7 of the half
        // width on both axes.
        const float d = std::sqrt(2.0f) / 7.0f;
        const float c = std::clamp(w * (std::exp(-(d - g) * (d - g) / l) - u), 0.0f, 0.5f);
        const auto grey = static_cast<uint32_t>(120.0f * c);
        // Without this check a wholly black volume could match a formula that also gave 0.
        if (k == 7) {
            EXPECT_GT(grey, 0u);
        }
        EXPECT_EQ(Texel(3, 3, k), 0xFF000000u | grey << 16 | grey << 8 | grey);
    }
    const auto made = world.Device().CountOf("CreateVolumeTexture");
    // A second Init must keep the volume it has and not create another.
    EXPECT_TRUE(spots.Init());
    EXPECT_EQ(world.Device().CountOf("CreateVolumeTexture"), made);
}

TEST_F(SpotLightsTest, WithoutProjectedTexturesNoVolumeIsMade) {
    SetCaps(false);
    EXPECT_TRUE(spots.Init());
    EXPECT_FALSE(spots.HasFalloff());
    EXPECT_EQ(world.Device().CountOf("CreateVolumeTexture"), 0);
    // Setup still succeeds without the volume, because the pools only need the picture.
    ASSERT_TRUE(spots.Setup(2));
    EXPECT_FALSE(spots.HasFalloff());
    EXPECT_NE(spots.spotPicture, nullptr);
}

// Larger requests are cut to 255 and not wrapped: taken modulo 256, 256 would leave no spots and
// 1000 would leave 232.
TEST_F(SpotLightsTest, SetupKeepsAtMost255Spots) {
    for (int n : {0, 2, 255, 256, 1000}) {
        ASSERT_TRUE(spots.Setup(n));
        const size_t kept = static_cast<size_t>(std::min(n, 255));
        EXPECT_EQ(spots.count, kept) << n;
        EXPECT_EQ(spots.positions.size(), kept) << n;
        EXPECT_EQ(spots.targets.size(), kept) << n;
    }
    spots.Release();
    EXPECT_EQ(spots.count, 0);
    EXPECT_EQ(spots.spotPicture, nullptr);
}

TEST_F(SpotLightsTest, TheProjectedPassPutsBackWhatItChanged) {
    SetCaps(true);
    ASSERT_TRUE(spots.Setup(2));
    RecordingDevice& device = world.Device();
    ModelManager& models = world.Game().models;
    const TSS states[] = {TSS::TexCoordIndex, TSS::ColorArg1,  TSS::ColorArg2, TSS::ColorOp,
                          TSS::MagFilter,     TSS::MinFilter,  TSS::AddressU,  TSS::AddressV,
                          TSS::AddressW,      TSS::BorderColor};
    // Each state gets its own value, 1 to 10, so a state restored from the wrong slot shows up.
    uint32_t value = 1;
    for (TSS state : states)
        device.SetTextureStageState(0, state, value++);
    // The flags start as a mix of 0 and 1, so an EndPass that simply cleared or set them all would
    // fail.
    models.skipMaterial = 0;
    models.skipAlphaStates = 1;
    models.skipLightingStates = 0;
    models.skipTextures = 1;

    spots.BeginPass();
    // During the pass, texture coordinates come from the camera-space position, and the stage 0
    // texture matrix turns them into a place in the falloff volume.
    EXPECT_EQ(device.GetTexture(0), spots.falloff);
    EXPECT_EQ(device.GetTextureStageState(0, TSS::TexCoordIndex),
              TexCoordGen::kCameraSpacePosition);
    EXPECT_EQ(device.GetRenderState(RenderState::ZBias), 1u);
    EXPECT_EQ(models.skipMaterial + models.skipLightingStates, 2);
    spots.targets[0] = {0, 0, 200};
    spots.positions[0] = {0, 80, 100};
    spots.SetProjection(0);
    EXPECT_EQ(device.GetTransform(TextureMatrix(0)), spots.projection);
    spots.EndPass();

    value = 1;
    for (TSS state : states)
        EXPECT_EQ(device.GetTextureStageState(0, state), value++);
    EXPECT_EQ(models.skipMaterial, 0);
    EXPECT_EQ(models.skipAlphaStates, 1);
    EXPECT_EQ(models.skipLightingStates, 0);
    EXPECT_EQ(models.skipTextures, 1);
    EXPECT_EQ(device.GetRenderState(RenderState::ZBias), 0u);
    EXPECT_EQ(device.GetTexture(0), nullptr);
    EXPECT_TRUE(device.GetTransform(TextureMatrix(0)).IsIdentity());
}

// One target and the pool expected for it. In these cases the pool is centred 12 in front of the
// target and its alpha is 8 times its half size. Target 122 gives centre 110 and half size 10, so
// it runs from 100 to 120 with alpha 80. The half size stops growing at 20.
struct PoolCase {
    float targetZ;
    // 0: no pool.
    uint32_t alpha;
    float half;
    // Near and far z of each fan.
    std::vector<std::pair<float, float>> fans;
};

// The ramp climbs 1 in 8 from z = 100 and meets the flat stage at 260, where 160 * 0.125 + 0.1 =
// 20.1. The extra 0.1 keeps the pool just above the floor. At z = 168 the height is 8.6.
float FloorAt(float z) {
    return z >= 260.0f ? 20.1f : std::max((z - 100.0f) * 0.125f + 0.1f, 0.1f);
}

class SpotPoolTest : public SpotLightsTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(SpotPoolTest, ThePoolLiesOnTheRampOrStage) {
    const PoolCase& c = GetParam();
    SetCaps(false);
    ASSERT_TRUE(spots.Setup(2));
    // The target's x of 5 must not show in the vertices, which are expected to be centred on x =
    // 0.
    spots.targets[0] = {5.0f, 0.0f, c.targetZ};
    RecordingDevice& device = world.Device();
    const size_t before = device.Draws().size();
    spots.DrawPool(0);
    // A pool across z = 260 needs two fans, because one flat quad cannot follow the bend between
    // ramp and stage: target 272 gives 240 to 260 and 260 to 280.
    ASSERT_EQ(device.Draws().size() - before, c.fans.size());
    for (size_t f = 0; f < c.fans.size(); ++f) {
        SCOPED_TRACE(f);
        const RecordedDraw& draw = device.Draws()[before + f];
        EXPECT_EQ(draw.type, PrimitiveType::TriangleFan);
        EXPECT_EQ(draw.primitiveCount, 2u);
        ASSERT_EQ(draw.vertices.size(), 4 * sizeof(ColouredVertex));
        ColouredVertex v[4];
        std::memcpy(v, draw.vertices.data(), sizeof v);
        const auto [nearZ, farZ] = c.fans[f];
        EXPECT_FLOAT_EQ(v[0].z, nearZ);
        EXPECT_FLOAT_EQ(v[2].z, farZ);
        EXPECT_FLOAT_EQ(v[0].x, -c.half);
        EXPECT_FLOAT_EQ(v[1].x, c.half);
        for (const ColouredVertex& vertex : v) {
            EXPECT_EQ(vertex.colour, c.alpha << 24 | 0xFFFFFFu);
            EXPECT_FLOAT_EQ(vertex.y, FloorAt(vertex.z));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SpotPoolTest,
    ::testing::Values(PoolCase{122.0f, 80, 10.0f, {{100.0f, 120.0f}}},
                      PoolCase{112.0f, 0, 0.0f, {}},
                      PoolCase{200.0f, 160, 20.0f, {{168.0f, 208.0f}}},
                      PoolCase{272.0f, 160, 20.0f, {{240.0f, 260.0f}, {260.0f, 280.0f}}},
                      PoolCase{312.0f, 160, 20.0f, {{280.0f, 320.0f}}}));

TEST_F(SpotLightsTest, WithoutThePictureNoPoolIsDrawn) {
    SetCaps(false);
    ASSERT_TRUE(spots.Setup(1));
    world.Game().textures.ReleaseTexture(spots.spotPicture);
    // The pointer is cleared because the texture has just been released.
    spots.spotPicture = nullptr;
    spots.targets[0] = {0, 0, 200};
    const size_t before = world.Device().Draws().size();
    spots.DrawPool(0);
    // Index 5 is past the single spot that Setup(1) made.
    spots.DrawPool(5);
    EXPECT_EQ(world.Device().Draws().size(), before);
}

}  // namespace
}  // namespace bex::test
