/*
 * Steps a ring of smoke puffs with chosen time steps and compares the outcome with numbers worked
 * out by hand. Setup fills the ring and Reset readies it; Update then starts puffs at the cursor
 * and ages the live ones, and Draw tells whether the ring still has anything to show. A puff's
 * sprite clock, measured against its life, drives fade, size, turn and frame together. The shell's
 * random numbers are shared, so the mode test resets them before it predicts what a new puff
 * takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "EffectPartsSupport.h"
#include "arena/effects/PuffEmitter.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

const Vec3 kFrom{10.0f, 20.0f, 30.0f};

// One puff of the life over four frames, released at once by the first update.
void SetUpRing(PuffEmitter& puffs, const TextureList& list, int count, float life, float interval,
               int mode) {
    // A puff takes its start from the emitter's position, so the position must be in place before
    // the first Update.
    puffs.position = kFrom;
    EXPECT_TRUE(puffs.Setup(count, &list, 1.0f, 0.0f, 0.0f, life, interval, mode));
    puffs.Reset();
}

void ExpectVec(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PuffEmitter, APuffFadesGrowsAndMovesOverItsLife) {
    FramesWorld world(4);
    PuffEmitter puffs;
    SetUpRing(puffs, world.frames, 1, 2.0f, 10.0f, 0);
    EXPECT_TRUE(puffs.Update(1.0f));
    // This reference is used across the later updates, which holds only while Update leaves the
    // vector's storage where it is.
    const Puff& puff = puffs.puffs[0];
    const float g = puff.growth;
    EXPECT_GE(g, 1.0f);
    EXPECT_FLOAT_EQ(puff.sprite.clock, 1.0f);
    // At half the life the fade is 0.75: 0.75 x 255 = 191.25, cut to 191 or 0xBF. Alpha stays at
    // 255, as the fade goes into the colour alone.
    EXPECT_EQ(PackHallColour(puff.sprite.colour), 0xFFBFBFBFu);
    // The fade reaches the vertices when the puff is drawn.
    EXPECT_TRUE(puffs.Draw());
    ASSERT_FALSE(world.Device().Draws().empty());
    for (const QuadVertex& vertex : DrawnVertices(world.Device().Draws().back()))
        EXPECT_EQ(vertex.diffuse, 0xFFBFBFBFu);
    // Both widths in this test fit 1 + g x (fade - 0.5): a fade of 0.75 gives 1 + 0.25 g here, and
    // a fade of 0 gives 1 - g / 2 at the end.
    EXPECT_FLOAT_EQ(puff.sprite.width, 0.25f * g + 1.0f);
    EXPECT_FLOAT_EQ(puff.sprite.height, 0.25f * g + 1.0f);
    EXPECT_FLOAT_EQ(puff.sprite.rotation, 0.75f * puff.spin);
    // Moved by the velocity it had (none), then sped up by a second of its rise.
    ExpectVec(puff.sprite.position, kFrom);
    ExpectVec(puff.velocity, Vec3{0.0f, 20.0f, 0.0f});
    // Half of the life over four frames: 0.5 x 4 = 2.
    EXPECT_EQ(puff.sprite.frame, 2);

    // The clock now equals the life of 2 exactly. The puff still counts as live there and goes
    // only once the clock has passed it.
    EXPECT_TRUE(puffs.Update(1.0f));
    EXPECT_FLOAT_EQ(puff.sprite.width, 1.0f - g / 2.0f);
    EXPECT_EQ(PackHallColour(puff.sprite.colour), 0xFF000000u);
    ExpectVec(puff.sprite.position, kFrom + Vec3{0.0f, 20.0f, 0.0f});

    EXPECT_FALSE(puffs.Update(0.5f)) << "past its life the puff is gone";
    EXPECT_EQ(puff.sprite.alive, 0);
}

TEST(PuffEmitter, StartsAtMostOnePuffAnUpdate) {
    FramesWorld world(1);
    PuffEmitter puffs;
    // About sixteen intervals of 0.001 fit into one tick of 1/60, so the interval never holds a
    // puff back and the limit of one start shows.
    SetUpRing(puffs, world.frames, 4, 1.0f, 0.001f, 3);
    const auto alive = [&puffs] {
        int count = 0;
        for (const Puff& puff : puffs.puffs)
            count += puff.sprite.alive;
        return count;
    };
    for (int tick = 1; tick <= 3; ++tick) {
        puffs.Update(1.0f / 60.0f);
        EXPECT_EQ(alive(), tick);
        EXPECT_EQ(puffs.cursor, static_cast<size_t>(tick));
    }
    puffs.Update(1.0f / 60.0f);
    EXPECT_EQ(puffs.cursor, 0u) << "the ring wraps";
    // Half of its life of 1 is still to come, so only a restart can bring the clock down. A new
    // puff is aged in the update that starts it, hence 1/60 and not 0.
    puffs.puffs[0].sprite.clock = 0.5f;
    puffs.Update(1.0f / 60.0f);
    EXPECT_NEAR(puffs.puffs[0].sprite.clock, 1.0f / 60.0f, 1e-6f)
        << "the oldest puff starts again, alive or not";
}

TEST(PuffEmitter, WithoutLifeOrPuffsNothingLingers) {
    FramesWorld world(1);
    PuffEmitter lifeless;
    SetUpRing(lifeless, world.frames, 2, 0.0f, 0.0f, 2);
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(lifeless.Update(1.0f / 60.0f));
    for (const Puff& puff : lifeless.puffs) {
        EXPECT_EQ(puff.sprite.alive, 0);
        // With a life of 0 the clock's share of the life would be 0 / 0, and a NaN from it would
        // spread into the size.
        EXPECT_FALSE(std::isnan(puff.sprite.width));
    }

    PuffEmitter empty;
    // A ring of no puffs is a valid setup: it succeeds, but Reset already leaves it not alive, and
    // Update and Draw both report false.
    EXPECT_TRUE(empty.Setup(0, &world.frames, 1.0f, 0, 0, 1.0f, 0.1f, 0));
    empty.Reset();
    EXPECT_EQ(empty.alive, 0);
    EXPECT_FALSE(empty.Update(1.0f));
    const size_t before = world.Device().Draws().size();
    EXPECT_FALSE(empty.Draw());
    EXPECT_EQ(world.Device().Draws().size(), before);
}

TEST(PuffEmitter, EachModeTakesItsRandomNumbersInOrder) {
    FramesWorld world(1);
    const std::vector<float> r = RandomAfterReset(8);
    struct Case {
        int mode;
        int draws;
        Vec3 position, velocity, acceleration;
        float spin, growth;
    };
    // Mode 2 spends r[0] on an angle, whose cosine and sine give a sideways speed of 10, while
    // r[2] pushes the puff down. The offset takes y from r[3] before x from r[4], so swapping two
    // draws would change the expected position.
    const float u = r[0] * 3.1415927f;
    const Case cases[] = {
        {0, 3, kFrom, {}, {0, 20, 0}, (r[1] - 0.5f) * 18.849556f, 1 + r[2] * 8},
        {1, 3, kFrom + Vec3{0, 5, 0}, {}, {0, 50, 0}, (r[1] - 0.5f) * 18.849556f, 8 + r[2] * 8},
        {2,
         8,
         kFrom + Vec3{(r[4] - 0.5f) * 4, (r[3] - 0.5f) * 4, (r[5] - 0.5f) * 4},
         {10 * std::cos(u), -10 * r[2], 10 * std::sin(u)},
         {0, r[1] * 20, 0},
         (r[6] - 0.5f) * 0.9424779f,
         1 + r[7] * 40},
        {5, 1, kFrom, {}, {}, 0.0f, 1 + r[0] * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        PuffEmitter puffs;
        SetUpRing(puffs, world.frames, 1, 1.0f, 0.5f, c.mode);
        // Reset as late as possible, so that numbers taken during setup cannot shift the sequence
        // that the table was worked out from.
        Shell().random.Reset();
        // A step of 0 starts the puff without moving or fading it.
        EXPECT_TRUE(puffs.Update(0.0f));
        EXPECT_EQ(DrawsSinceReset(Shell().random), c.draws);
        const Puff& puff = puffs.puffs[0];
        ExpectVec(puff.position, c.position);
        ExpectVec(puff.velocity, c.velocity);
        ExpectVec(puff.acceleration, c.acceleration);
        EXPECT_FLOAT_EQ(puff.spin, c.spin);
        EXPECT_FLOAT_EQ(puff.growth, c.growth);
        // At clock 0 the fade is 1, so the rotation is the whole spin; at half the life it was
        // 0.75 of it.
        EXPECT_FLOAT_EQ(puff.sprite.rotation, c.spin);
    }
}

TEST(PuffEmitter, DrawsLivePuffsAsSmokeAndEndsWhenNoneIsLeft) {
    FramesWorld world(1);
    RecordingDevice& device = world.Device();
    PuffEmitter puffs;
    SetUpRing(puffs, world.frames, 3, 1.0f, 0.1f, 0);
    // Two updates of one interval each start two of the three puffs, so Draw below must add two
    // draws and pass over the third.
    puffs.Update(0.1f);
    puffs.Update(0.1f);

    const size_t before = device.Draws().size();
    EXPECT_TRUE(puffs.Draw());
    EXPECT_EQ(device.Draws().size(), before + 2);
    const DeviceState& state = device.State();
    // These factors add the source times itself to the background times one minus the source. A
    // puff faded to black therefore leaves the background as it was.
    EXPECT_EQ(state[RenderState::SrcBlend], static_cast<uint32_t>(BlendFactor::SrcColor));
    EXPECT_EQ(state[RenderState::DestBlend], static_cast<uint32_t>(BlendFactor::InvSrcColor));
    EXPECT_EQ(state[RenderState::AlphaTestEnable], 1u);
    EXPECT_EQ(state[RenderState::AlphaRef], 127u);
    EXPECT_EQ(state[RenderState::ZWriteEnable], 0u);

    puffs.emitting = 0;
    EXPECT_TRUE(puffs.Draw()) << "live puffs keep a stopped ring alive";
    // Ending the puffs by hand leaves the discovery to Draw, which must find none alive, return
    // false and leave the ring's own flag at 0.
    for (Puff& puff : puffs.puffs)
        puff.sprite.alive = 0;
    EXPECT_FALSE(puffs.Draw());
    EXPECT_EQ(puffs.alive, 0);

    // Kept before Release empties the vector; a failing lock on it afterwards shows that the
    // buffer went with the puff.
    const uint32_t handle = puffs.puffs[0].sprite.vertexBuffer;
    puffs.Release();
    EXPECT_TRUE(puffs.puffs.empty());
    void* data = nullptr;
    EXPECT_NE(Engine().graphics.LockVertexBuffer(handle, 0, 0, &data, 0), DeviceResult::Ok);
}

}  // namespace
}  // namespace bex::test
