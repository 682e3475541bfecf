#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "arena/ring/RingMotionWorld.h"

namespace bex::test {
namespace {

constexpr std::array<size_t, 4> kInner = {5, 6, 9, 10};

std::vector<uint8_t> VertexBytes(const RingVertex* vertices, size_t count) {
    const auto* first = reinterpret_cast<const uint8_t*>(vertices);
    return {first, first + count * sizeof(RingVertex)};
}

bool IsInner(size_t v) {
    return v == 5 || v == 6 || v == 9 || v == 10;
}

TEST(RingMotion, BounceSinksTheMatOnceATickAndTheMatStepSwingsItBack) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    ring.Bounce(1.0f);
    ring.Bounce(1.0f);
    EXPECT_EQ(ring.matDrop, -1.0f);
    for (size_t v = 0; v < Ring::kMatVertices; ++v)
        EXPECT_EQ(ring.matHeights[v], IsInner(v) ? -0.5f : 0.0f) << "vertex " << v;

    // A fresh ring's first mat step comes on its fourth tick.
    world.Ticks(3);
    EXPECT_EQ(ring.matDrop, -1.0f);
    EXPECT_EQ(ring.matVertices[5].y, 0.0f);
    world.Ticks(1);
    EXPECT_EQ(ring.matDrop, -0.75f);
    for (size_t v = 0; v < Ring::kMatVertices; ++v) {
        SCOPED_TRACE(v);
        EXPECT_NEAR(ring.matHeights[v], IsInner(v) ? 0.45f : 0.0f, 1e-6f);
        EXPECT_EQ(ring.matVertices[v].y, ring.matHeights[v]);
    }

    // A weaker bounce lowers only what is not already as low as half its strength.
    ring.Bounce(0.5f);
    EXPECT_EQ(ring.matDrop, -0.75f);
    for (size_t v : kInner)
        EXPECT_NEAR(ring.matHeights[v], 0.2f, 1e-6f);
}

// The mat clock runs on the frame delta: a frame of several ticks may run several mat steps.
TEST(RingMotion, MatStepsFollowTheFrameDelta) {
    struct Case {
        float delta;
        int frames;
        int steps;
    };
    const std::array<Case, 5> cases = {{{1, 3, 0}, {1, 10, 3}, {2, 4, 2}, {4, 3, 2}, {4, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " frames " << c.frames);
        RingMotionWorld world;
        world.Game().frame.delta = c.delta;
        world.ring.Bounce(1.0f);
        world.Ticks(c.frames);
        EXPECT_FLOAT_EQ(world.ring.matDrop, -std::pow(0.75f, static_cast<float>(c.steps)));
    }
}

TEST(RingMotion, ShakeRaisesEachSwingToHalfTheStrengthInItsOwnDirection) {
    struct Case {
        float before, after;
    };
    const std::array<Case, 6> cases = {
        {{0.0f, -0.3f}, {0.1f, 0.3f}, {0.5f, 0.5f}, {-0.1f, -0.3f}, {-0.5f, -0.5f}, {0.3f, 0.3f}}};
    RingMotionWorld world;
    world.ring.ShakeRopes(0.6f);
    for (float amplitude : world.ring.ropeAmplitudes)
        EXPECT_FLOAT_EQ(amplitude, -0.3f);
    for (size_t i = 0; i < cases.size(); ++i)
        world.ring.ropeAmplitudes[i] = cases[i].before;
    world.ring.ShakeRopes(0.6f);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FLOAT_EQ(world.ring.ropeAmplitudes[i], cases[i].after) << cases[i].before;
}

// Amplitudes decay by their band on gated ticks only (every second tick: a fresh ring's third,
// fifth, ...); the rope shows the new amplitude then, halved when positive, and rests between.
TEST(RingMotion, RopesSwingOnGatedTicksByTheDecayBands) {
    struct Case {
        float amplitude, decayed, shown;
    };
    const std::array<Case, 6> cases = {{
        {0.3f, -0.24f, -0.24f},
        {-0.25f, 0.2f, 0.1f},
        {0.2f, -0.18f, -0.18f},
        {-0.15f, 0.135f, 0.0675f},
        {0.1f, -0.095f, -0.095f},
        {0.0f, 0.0f, 0.0f},
    }};
    RingMotionWorld world;
    Ring& ring = world.ring;
    for (size_t i = 0; i < cases.size(); ++i)
        ring.ropeAmplitudes[i] = cases[i].amplitude;
    for (int tick = 1; tick <= 2; ++tick) {
        world.Ticks(1);
        for (size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(ring.ropeAmplitudes[i], cases[i].amplitude) << "tick " << tick;
            EXPECT_EQ(ring.ropeOffsets[i], 0.0f) << "tick " << tick;
        }
    }
    world.Ticks(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].amplitude);
        EXPECT_NEAR(ring.ropeAmplitudes[i], cases[i].decayed, 1e-6f);
        EXPECT_NEAR(ring.ropeOffsets[i], cases[i].shown, 1e-6f);
        // The ends move by the offset, the middle three times as far.
        const int rope = static_cast<int>(i);
        EXPECT_NEAR(world.RopeRingCentre(rope, 0).y, cases[i].shown, 1e-6f);
        EXPECT_NEAR(world.RopeRingCentre(rope, 1).y, 3.0f * cases[i].shown - 0.15f, 1e-6f);
        EXPECT_NEAR(world.RopeRingCentre(rope, 3).y, cases[i].shown, 1e-6f);
    }
    world.Ticks(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_NEAR(ring.ropeAmplitudes[i], cases[i].decayed, 1e-6f);
        EXPECT_EQ(ring.ropeOffsets[i], 0.0f);
    }
}

TEST(RingMotion, ARopeAtRestSagsBetweenItsInnerRings) {
    RingMotionWorld world;
    world.Ticks(1);
    for (int rope = 0; rope < Ring::kRopes; ++rope) {
        SCOPED_TRACE(rope);
        ExpectNearVec(world.RopeRingCentre(rope, 0), {0.0f, 0.0f, -31.0f});
        ExpectNearVec(world.RopeRingCentre(rope, 1), {0.0f, -0.15f, -10.0f});
        ExpectNearVec(world.RopeRingCentre(rope, 2), {0.0f, -0.15f, 10.0f});
        ExpectNearVec(world.RopeRingCentre(rope, 3), {0.0f, 0.0f, 31.0f});
        const auto& v = world.ring.ropes[static_cast<size_t>(rope)].vertices;
        // Each ring closes on its first vertex, and u runs along the rope.
        EXPECT_EQ(v[9].y, v[5].y);
        EXPECT_EQ(v[6].u, -10.0f);
        EXPECT_EQ(v[6].v, 0.75f);
    }
}

// The chain of rope i hangs between rope i and the rope of the same height on the next side.
TEST(RingMotion, ChainsFollowTheMeanOfTheirTwoRopes) {
    RingMotionWorld world;
    Ring& ring = world.ring;
    for (size_t i = 0; i < ring.chains.size(); ++i) {
        ring.chains[i].vertices.resize(17);
        for (size_t v = 0; v < 17; ++v)
            ring.chains[i].vertices[v].y = 100.0f + static_cast<float>(v);
    }
    // A chain too short to swing is left alone.
    ring.chains[11].vertices.resize(3);
    ring.ropeAmplitudes[1] = -0.5f;  // shown 0.4 x 0.5 = 0.2
    ring.ropeAmplitudes[4] = 0.3f;   // shown -0.24
    ring.ropeAmplitudes[10] = 1.0f;  // shown -0.8, with rope 1 for chain 10
    world.Ticks(3);

    const std::array<float, 5> swing = {0.3f, 0.0f, -0.3f, 0.0f, 0.3f};
    const std::array<std::array<float, 2>, 3> means = {{{1, -0.02f}, {4, -0.12f}, {10, -0.3f}}};
    for (const auto& [chain, mean] : means) {
        SCOPED_TRACE(chain);
        const auto& vertices = ring.chains[static_cast<size_t>(chain)].vertices;
        for (size_t v = 0; v < swing.size(); ++v)
            EXPECT_NEAR(vertices[v].y, mean + swing[v], 1e-6f) << "vertex " << v;
        EXPECT_EQ(vertices[5].y, 105.0f);
        EXPECT_EQ(vertices[16].y, 116.0f);
    }
    EXPECT_NEAR(ring.chains[0].vertices[0].y, 0.3f, 1e-6f);
    ASSERT_EQ(ring.chains[11].vertices.size(), 3u);
    EXPECT_EQ(ring.chains[11].vertices[0].y, 100.0f);
}

// With buffers (as the loader makes them) every rewritten copy reaches the device whole.
TEST(RingMotion, RewrittenVerticesReachTheirBuffers) {
    RingMotionWorld world;
    ASSERT_TRUE(world.headless.Start());
    GraphicsDevice& graphics = world.Game().graphics;
    graphics.Init();
    Ring& ring = world.ring;
    const auto create = [&graphics](uint32_t& handle, const RingVertex* vertices, size_t count) {
        ASSERT_TRUE(graphics.CreateVertexBufferWithData(
            handle, vertices, static_cast<uint32_t>(count * sizeof(RingVertex))));
    };
    create(ring.matVertexBuffer, ring.matVertices.data(), ring.matVertices.size());
    for (Ring::RopeRecord& rope : ring.ropes)
        create(rope.vertexBuffer, rope.vertices.data(), rope.vertices.size());
    for (Ring::Chain& chain : ring.chains) {
        chain.vertices.resize(17);
        create(chain.vertexBuffer, chain.vertices.data(), chain.vertices.size());
    }
    // A buffer shorter than the ring's copy is left as it is.
    uint32_t shortBuffer = 0;
    create(shortBuffer, ring.ropes[11].vertices.data(), 10);
    ring.ropes[11].vertexBuffer = shortBuffer;
    const std::vector<uint8_t> shortBefore = VertexBytes(ring.ropes[11].vertices.data(), 10);

    ring.Bounce(1.0f);
    ring.ropeAmplitudes[2] = 0.5f;
    ring.PushRopes(-29.0f, 20.2f, 0.0f, 3.0f);
    world.Ticks(5);

    // What the device reads when it draws the buffer.
    const auto drawn = [&world, &graphics](uint32_t handle, size_t count) {
        EXPECT_EQ(graphics.SetStreamSource(0, handle, sizeof(RingVertex)), DeviceResult::Ok);
        RecordingDevice& device = *world.headless.Platform().graphics.lastDevice;
        device.SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1);
        EXPECT_EQ(graphics.DrawPrimitive(PrimitiveType::PointList, 0, static_cast<uint32_t>(count)),
                  DeviceResult::Ok);
        return device.Draws().empty() ? std::vector<uint8_t>{}
                                      : device.Draws().back().vertices.Get();
    };
    EXPECT_NE(ring.matVertices[5].y, 0.0f);
    EXPECT_EQ(drawn(ring.matVertexBuffer, 16), VertexBytes(ring.matVertices.data(), 16));
    for (int rope : {1, 2, 5}) {
        SCOPED_TRACE(rope);
        const Ring::RopeRecord& record = ring.ropes[static_cast<size_t>(rope)];
        EXPECT_EQ(drawn(record.vertexBuffer, 20), VertexBytes(record.vertices.data(), 20));
    }
    EXPECT_NEAR(ring.chains[2].vertices[0].y, 0.38f, 1e-6f);
    EXPECT_EQ(drawn(ring.chains[2].vertexBuffer, 17),
              VertexBytes(ring.chains[2].vertices.data(), 17));
    EXPECT_EQ(drawn(shortBuffer, 10), shortBefore);
}

}  // namespace
}  // namespace bex::test
