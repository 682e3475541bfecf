/*
 * Checks a flare from its brightness curve to the two triangle fans it draws. A curve arrives as a
 * flat float array, four numbers to a key with the value first and the time last, and SetCurve
 * turns it into sorted keys that CurveValue walks. Create builds the star's vertex buffer, Draw
 * needs that buffer, and Release gives it up. The drawing tests read the buffer, the recorded
 * draws and the device state left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EffectPartsSupport.h"
#include "arena/effects/Flare.h"
#include "engine/textures/TextureEntry.h"

namespace bex::test {
namespace {

// The first firework curve: up in 0.2 s, held to 1.0 s, down by 1.2 s.
const std::vector<float> kCurve0 = {0, 1, 0, 0, 1, 0, 0, 0.2f, 1, 0, 0, 1.0f, 0, 0, 0, 1.2f};

// Times outside the keys take the nearest end's value. The 0.525 at 0.1 s fits a cubic Hermite
// segment: half way gives 0.5, and the first key's slope of 1 over 0.2 s adds 1 * 0.2 * 0.125 =
// 0.025.
TEST(Flare, CurveValueWalksTheKeys) {
    Flare flare;
    ASSERT_TRUE(flare.SetCurve(kCurve0.data(), static_cast<int>(kCurve0.size())));
    EXPECT_FLOAT_EQ(flare.duration, 1.2f);
    struct Case {
        float t;
        float value;
    };
    // In this order: the cursor moves on, and a time before it starts again from the first key.
    const Case cases[] = {
        {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.1f, 0.525f}, {0.2f, 1.0f}, {0.5f, 1.0f},
        {1.2f, 0.0f},  {3.0f, 0.0f}, {0.5f, 1.0f},   {1.1f, 0.5f}, {0.1f, 0.525f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(flare.CurveValue(c.t), c.value, 1e-5f) << "at " << c.t;
}

TEST(Flare, SetCurveSortsKeysAndRefusesPartialOnes) {
    Flare flare;
    // Out of order, two at 0.5 that keep their order: the first of them ends the first segment.
    const std::vector<float> keys = {9, 0, 0, 2.0f, 3, 0, 0, 0.5f, 1, 0, 0, 0.0f, 4, 0, 0, 0.5f};
    EXPECT_TRUE(flare.SetCurve(keys.data(), static_cast<int>(keys.size())));
    std::vector<float> values;
    for (const FlareKey& key : flare.curve)
        values.push_back(key.value);
    // Times 2.0, 0.5, 0.0 and 0.5 sort to 0.0, 0.5, 0.5 and 2.0, which puts the values in the
    // order 1, 3, 4, 9.
    EXPECT_EQ(values, (std::vector<float>{1, 3, 4, 9}));
    EXPECT_FLOAT_EQ(flare.duration, 2.0f);
    EXPECT_FLOAT_EQ(flare.CurveValue(0.5f), 3.0f);
    EXPECT_FLOAT_EQ(flare.CurveValue(-1.0f), 1.0f);

    // Given values other than zero, so the checks below show the refusal clearing them.
    flare.active = 1;
    flare.delay = 2.0f;
    // Seven floats are one whole key and part of a second. The call drops the curve already held
    // instead of keeping it.
    EXPECT_FALSE(flare.SetCurve(keys.data(), 7));
    EXPECT_TRUE(flare.curve.empty());
    EXPECT_EQ(flare.duration, 0.0f);
    EXPECT_EQ(flare.delay, 0.0f);
    EXPECT_EQ(flare.active, 0);
}

TEST(Flare, CreateWritesAStarFan) {
    EffectsWorld world;
    Flare flare;
    ASSERT_TRUE(flare.Create(0xFFFFFFFFu, 0xFF0000FFu, 0x80FF0000u, 3.0f));
    const std::vector<QuadVertex> vertices = BufferVertices(flare.vertexBuffer, 10);
    ASSERT_EQ(vertices.size(), 10u);
    // Ten vertices make eight triangles: the centre, eight rim points alternating between tips at
    // 3 and notches at 1, and the first tip again to close the star.
    const float expected[10][4] = {
        {0, 0, 0.15f, 0.15f}, {-3, 0, 0.25f, 0.025f}, {-1, -1, 0, 0}, {0, -3, 0.25f, 0.025f},
        {1, -1, 0, 0},        {3, 0, 0.25f, 0.025f},  {1, 1, 0, 0},   {0, 3, 0.25f, 0.025f},
        {-1, 1, 0, 0},        {-3, 0, 0.25f, 0.025f},
    };
    for (size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(vertices[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(vertices[i].y, expected[i][1]);
        EXPECT_EQ(vertices[i].z, 0.0f);
        EXPECT_FLOAT_EQ(vertices[i].u, expected[i][2]);
        EXPECT_FLOAT_EQ(vertices[i].v, expected[i][3]);
        // Odd indices are tips and even ones notches, so the closing vertex 9 gets the same colour
        // as vertex 1.
        const uint32_t colour = i == 0 ? 0xFFFFFFFFu : (i % 2 ? 0xFF0000FFu : 0x80FF0000u);
        EXPECT_EQ(vertices[i].diffuse, colour);
    }
}

TEST(Flare, DrawsTwoFansTheSecondAtNineTenths) {
    EffectsWorld world;
    RecordingDevice& device = world.Device();
    Flare flare;
    const size_t before = device.Draws().size();
    flare.Draw(Vec3{1, 2, 3}, 10.0f);
    EXPECT_EQ(device.Draws().size(), before) << "no buffer, nothing drawn";

    ASSERT_TRUE(flare.Create(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 2.0f));
    // A billboard left by someone else is computed again for this camera (along +z).
    world.State().billboard = Matrix::RotationY(1.0f);
    flare.Draw(Vec3{1, 2, 3}, 10.0f);
    ASSERT_EQ(device.Draws().size(), before + 2);
    for (size_t pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const RecordedDraw& draw = device.Draws()[before + pass];
        EXPECT_EQ(draw.type, PrimitiveType::TriangleFan);
        EXPECT_EQ(draw.primitiveCount, 8u);
        // Three position floats, a packed colour and two texture coordinates, four bytes each.
        EXPECT_EQ(draw.stride, 24u);
        const float size = pass == 0 ? 10.0f : 9.0f;
        // Facing along +z the billboard adds no rotation, so scale and translation remain. The
        // turned matrix set above would show up here if it were reused.
        ExpectNear(draw.world, Matrix::Scaling(size, size, size) * Matrix::Translation(1, 2, 3));
    }
    const TextureEntry* glow = Engine().lights.glowTextures[1];
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(device.GetTexture(0), glow->texture);
    const DeviceState& state = device.State();
    EXPECT_EQ(state[RenderState::SrcBlend], static_cast<uint32_t>(BlendFactor::SrcAlpha));
    EXPECT_EQ(state[RenderState::DestBlend], static_cast<uint32_t>(BlendFactor::One));
    EXPECT_EQ(state[RenderState::ZEnable], Engine().graphics.DepthSurfaceBound() ? 1u : 0u);

    flare.Release();
    EXPECT_EQ(flare.vertexBuffer, 0u);
}

}  // namespace
}  // namespace bex::test
