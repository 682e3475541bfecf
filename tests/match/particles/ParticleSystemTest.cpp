/*
 * Exercises the particle system from emission to drawing. Drops enter a pool of 256 through Spawn,
 * EmitBurst or EmitCone, Update moves them and turns landings on the mat into splats, and Draw
 * sends all live drops out in one call. Emission and drawing take numbers from the game's shared
 * generator, so tests reset it first and compare its state with a known count of draws. That count
 * matters as much as the picture, because one draw too many would shift every later random result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// Degrees to radians.
constexpr float kDegree = 0.017453292f;

// A started headless game with its graphics layer over the recording device, and a particle
// system of the test's own.
class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() {
        EXPECT_TRUE(game.Start());
        // The recording device used by the drawing tests belongs to the graphics layer, which is
        // set up once the game has started.
        Game().graphics.Init();
        // Comes last, so anything drawn during the start does not count in the tests.
        Random().Reset();
    }

    GameContext& Game() { return game.Game(); }
    GameRandom& Random() { return Game().random; }
    RecordingDevice& Device() { return *game.Platform().graphics.lastDevice; }
    // The state a fresh generator has after this many draws. Comparing with it counts the numbers
    // taken since the last Reset.
    static uint32_t StateAfter(int draws) {
        GameRandom random;
        for (int i = 0; i < draws; ++i)
            random.Next();
        return random.State();
    }
    // One particle from the template at `at` moving by `velocity`, alive for `life` ticks.
    void SpawnAt(const Vec3& at, const Vec3& velocity, float life) {
        // Spawn puts a drop two steps of its velocity ahead of the emitter. Taking those steps off
        // first makes it appear exactly at the wanted point.
        particles.emitter.position = at - 2.0f * velocity;
        particles.emitter.velocity = velocity;
        particles.emitter.life = life;
        particles.Spawn();
    }

    HeadlessGame game;
    ParticleSystem particles;
};

TEST_F(ParticleTest, TheFullPoolRefusesMoreAndTheBurstDrawsOn) {
    particles.emitter.strength = 127;
    particles.EmitBurst(300);
    EXPECT_EQ(particles.liveCount, 256);
    // Three numbers for each of the 300 drops, including the 44 that found no place.
    EXPECT_EQ(Random().State(), StateAfter(900));
    for (const Particle& p : particles.particles)
        EXPECT_TRUE(p.alive);
    // A freed place is the first one the next drop takes.
    particles.particles[10].alive = 0;
    // The count is kept apart from the alive marks, so freeing a place by hand has to lower it as
    // well.
    --particles.liveCount;
    // A life of 7 identifies the new drop in place 10 below.
    particles.emitter.life = 7;
    particles.Spawn();
    EXPECT_EQ(particles.liveCount, 256);
    EXPECT_EQ(particles.particles[10].life, 7.0f);
}

TEST_F(ParticleTest, ConesDrawThreeNumbersADropWhetherOrNotThePoolHasRoom) {
    struct Case {
        int liveBefore;
        uint8_t multiplier;
        int drops;
    };
    // The third case wants two drops with one place left: the pool ends at 256, but six numbers
    // are drawn.
    const Case cases[] = {{0, 1, 300}, {250, 1, 10}, {255, 2, 1}, {256, 1, 5}, {256, 3, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.liveBefore << " live, " << c.drops << " x " << int{c.multiplier});
        particles.Clear();
        for (int i = 0; i < c.liveBefore; ++i)
            SpawnAt({0, 20, 0}, {0, 0, 0}, 100);
        // Reset only after the pool is filled, so that just the cone's own draws are counted.
        Random().Reset();
        particles.burstMultiplier = c.multiplier;
        particles.emitter.strength = 127;
        particles.EmitCone(c.drops);
        const int wanted = c.drops * c.multiplier;
        EXPECT_EQ(particles.liveCount, std::min(256, c.liveBefore + wanted));
        EXPECT_EQ(Random().State(), StateAfter(3 * wanted));
    }
    particles.burstMultiplier = 1;
}

TEST_F(ParticleTest, BurstDirectionsAndTheMultiplier) {
    particles.emitter.strength = 127;
    particles.emitter.position = {1, 20, 3};
    particles.EmitBurst(6);
    ASSERT_EQ(particles.liveCount, 6);
    // From 41, 18467, 6334: 4.1 degrees around, 43.3 below level, speed 0.5 + 0.1.
    const float theta = 4.1f * kDegree;
    const float phi = -43.3f * kDegree;
    const Particle& first = particles.particles[0];
    EXPECT_NEAR(first.velocity.x, 0.6f * std::sin(theta) * std::cos(phi), 1e-5f);
    // A negative phi points downwards: 0.6 times the sine of -43.3 degrees is about -0.41.
    EXPECT_NEAR(first.velocity.y, 0.6f * std::sin(phi), 1e-5f);
    EXPECT_NEAR(first.velocity.z, 0.6f * std::cos(theta) * std::cos(phi), 1e-5f);
    EXPECT_EQ(first.position, (Vec3{1, 20, 3}) + 2.0f * first.velocity);

    ParticleSystem doubled;
    doubled.burstMultiplier = 2;
    // The same emitter and a reset generator give both systems the same random numbers, so the
    // drops can be compared one by one.
    doubled.emitter = particles.emitter;
    Random().Reset();
    doubled.EmitBurst(3);
    ASSERT_EQ(doubled.liveCount, 6);
    // The multiplier acts twice: three requested drops become six, and each flies at double speed.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(doubled.particles[i].velocity, 2.0f * particles.particles[i].velocity) << i;
}

TEST_F(ParticleTest, ConesTurnByPitchThenYaw) {
    // From 41, 18467, 6334: beta -115.9, alpha 46.7 degrees, speed 0.2 + 0.16.
    const float alpha = 46.7f * kDegree;
    const float beta = -115.9f * kDegree;
    const float h = 0.36f;
    // l, s and n are the x, y and z parts before any turn, about -0.222, 0.262 and -0.108.
    const float l = h * std::cos(alpha) * std::sin(beta);
    const float s = h * std::sin(alpha);
    const float n = h * std::cos(alpha) * std::cos(beta);
    const float quarter = 90 * kDegree;
    struct Case {
        float pitch, yaw;
        Vec3 velocity;
    };
    // A quarter turn of yaw moves n into x and -l into z and leaves the height alone. A quarter of
    // pitch keeps x and moves -n into y and s into z, giving about -0.222, 0.108 and 0.262.
    const Case cases[] = {
        {0, 0, {l, s, n}},
        {0, quarter, {n, s, -l}},
        {quarter, 0, {l, -n, s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " yaw " << c.yaw);
        particles.Clear();
        Random().Reset();
        particles.emitter.strength = 127;
        particles.emitter.conePitch = c.pitch;
        particles.emitter.coneYaw = c.yaw;
        particles.EmitCone(1);
        const Vec3& v = particles.particles[0].velocity;
        EXPECT_NEAR(v.x, c.velocity.x, 1e-5f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-5f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-5f);
        EXPECT_EQ(Random().State(), StateAfter(3));
    }
}

TEST_F(ParticleTest, DropsLandOnTheMatOrFallToTheFloor) {
    struct Case {
        Vec3 at;
        Vec3 velocity;
        float gravity;
        float life;
        int ticksAlive;
        uint8_t splats;
    };
    // Each drop must survive ticksAlive updates and be gone after one more. From 13 at half a unit
    // a tick it is at 0.5 after 25 ticks and reaches the floor at 0 on tick 26.
    const Case cases[] = {
        // Over the mat: y 12.5, then 12 lands.
        {{0, 13, 0}, {0, -0.5f, 0}, 0, 100, 1, 1},
        // Outside the ring square: on to the floor at tick 26.
        {{40, 13, 0}, {0, -0.5f, 0}, 0, 100, 25, 0},
        {{0, 13, -38.4f}, {0, -0.5f, 0}, 0, 100, 25, 0},
        // Inside the ring square but off the mat grid: lands without a splat.
        {{35, 13, 0}, {0, -0.5f, 0}, 0, 100, 1, 0},
        // Gravity first: 13 - 0.25 - 0.5 - 0.75 lands on the third tick.
        {{0, 13, 0}, {0, 0, 0}, 0.25f, 100, 2, 1},
        // Its life runs out first.
        {{0, 50, 0}, {0, -0.5f, 0}, 0, 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << " " << c.at.z << " life " << c.life);
        particles.Clear();
        particles.emitter.gravity = c.gravity;
        SpawnAt(c.at, c.velocity, c.life);
        for (int tick = 0; tick < c.ticksAlive; ++tick)
            particles.Update();
        EXPECT_EQ(particles.liveCount, 1);
        EXPECT_EQ(particles.splatCount, 0);
        particles.Update();
        EXPECT_EQ(particles.liveCount, 0);
        EXPECT_FALSE(particles.particles[0].alive);
        // The splat is still there because the ring has no mat texture yet, and Update keeps
        // splats until it has.
        EXPECT_EQ(particles.splatCount, c.splats);
    }
}

TEST_F(ParticleTest, UpdateStepsEveryLiveDropWhereverItSits) {
    // The drops lie far apart with a live count of 3, so a loop that stopped after the first three
    // places would miss them all.
    for (int at : {3, 100, 255})
        particles.particles[at] = {1, {0, 100, 0}, {0, -1, 0}, 0, 50};
    particles.liveCount = 3;
    particles.Update();
    for (int at : {3, 100, 255})
        EXPECT_EQ(particles.particles[at].position.y, 99.0f) << at;
}

TEST_F(ParticleTest, MatSplatsTakeInterleavedTexelsOfTheMat) {
    struct Case {
        float x, z;
        bool taken;
        uint32_t column = 0, row = 0;
    };
    // x runs with the texel columns and z against the rows, so z 33.3 is row 0. A quadrant of 128
    // x 128 texels fills 64 rows of 256, which is why texel (128, 0) starts at row 64 and texel
    // (128, 128) at row 192.
    const Case cases[] = {
        // Texel (128, 128): the last quadrant's first cell.
        {0, 0, true, 0, 192},
        // Texel (128, 0).
        {0, 33.3f, true, 0, 64},
        // Texel (0, 0).
        {-33.3f, 33.3f, true, 0, 0},
        // Texel (255, 255).
        {33.3f, -33.3f, true, 255, 255},
        {33.4f, 0, false},
        {-33.4f, 0, false},
        {0, 33.4f, false},
        {0, -40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        particles.Clear();
        particles.AddMatSplat(c.x, c.z, 0xFF808080u);
        EXPECT_EQ(particles.splatCount, c.taken ? 1 : 0);
        const MatSplat& splat = particles.splats[0];
        EXPECT_EQ(splat.used, c.taken ? 1u : 0u);
        if (!c.taken) continue;
        EXPECT_EQ(splat.column, c.column);
        EXPECT_EQ(splat.row, c.row);
        EXPECT_EQ(splat.matColour, 0xFF808080u);
    }
    particles.Clear();
    // There is room for 32 splats. The 33rd is refused and does not replace an older one, so the
    // last place still holds colour 31.
    for (int i = 0; i < 33; ++i)
        particles.AddMatSplat(0, 0, static_cast<uint32_t>(i));
    EXPECT_EQ(particles.splatCount, 32);
    EXPECT_EQ(particles.splats[31].matColour, 31u);
}

// A ring whose mat can arrive later: MatTexture returns null until a texture is put in.
class MatRing : public RingStage {
public:
    Texture* MatTexture() override { return texture.get(); }
    std::shared_ptr<Texture> texture;
};

TEST_F(ParticleTest, SplatsAreLetGoOnlyOnceTheRingHasAMat) {
    ASSERT_EQ(Game().app.TextureFormat().bytesPerPixel, 4u);
    MatRing ring;
    Game().stage.ring = &ring;
    particles.AddMatSplat(0, 0, 1);
    // With no mat to receive it, the splat has to wait through this update.
    particles.Update();
    EXPECT_EQ(particles.splatCount, 1);
    ASSERT_EQ(Device().CreateTexture(256, 256, 1, 0, Format::A8R8G8B8, Pool::Managed, ring.texture),
              DeviceResult::Ok);
    particles.Update();
    EXPECT_EQ(particles.splatCount, 0);
    EXPECT_EQ(particles.splats[0].used, 0u);
    // The local ring is destroyed at the end of the test, before the game in the fixture, so the
    // stage must not keep pointing to it.
    Game().stage.ring = &Game().stage.standIns.ring;
}

struct DrawnVertex {
    Vec3 at;
    uint32_t colour;
};

// Splits the recorded bytes into vertices of 16 bytes, 12 for the position and 4 for the colour.
// Copying avoids reading the byte buffer through a pointer of another type.
std::vector<DrawnVertex> VerticesOf(const RecordedDraw& draw) {
    std::vector<DrawnVertex> vertices(draw.vertices.size() / 16);
    for (size_t i = 0; i < vertices.size(); ++i) {
        std::memcpy(&vertices[i].at, draw.vertices.data() + i * 16, 12);
        std::memcpy(&vertices[i].colour, draw.vertices.data() + i * 16 + 12, 4);
    }
    return vertices;
}

TEST_F(ParticleTest, EachLiveDropIsOneFadingStreakOfOneDraw) {
    // Colour A for an odd draw (41, 18467), B for an even one (6334).
    particles.particles[2] = {1, {1, 20, 3}, {0.5f, 0, -1}, 0, 15, 0x80102030u, 0xFF405060u};
    particles.particles[7] = {1, {4, 20, 6}, {0, 1, 0}, 0, 100, 0xFF112233u, 0xFF445566u};
    particles.particles[9] = {1, {7, 20, 9}, {0, 0, 0}, 0, 29, 0x10000000u, 0xFFABCDEFu};
    particles.liveCount = 3;
    const size_t before = Device().Draws().size();
    particles.Draw();
    // One number for each live drop, drawn in pool order. The empty places between them take none.
    EXPECT_EQ(Random().State(), StateAfter(3));
    ASSERT_EQ(Device().Draws().size(), before + 1);
    const RecordedDraw& draw = Device().Draws().back();
    EXPECT_EQ(draw.call, "DrawPrimitiveUP");
    EXPECT_EQ(draw.type, PrimitiveType::TriangleList);
    EXPECT_EQ(draw.primitiveCount, 3u);
    EXPECT_EQ(draw.stride, 16u);
    EXPECT_EQ(draw.fvf, Fvf::kXyz | Fvf::kDiffuse);
    const std::vector<DrawnVertex> v = VerticesOf(draw);
    ASSERT_EQ(v.size(), 9u);
    // Life 15: half the alpha of 0x80.
    EXPECT_EQ(v[0].at, (Vec3{1, 20, 3}));
    EXPECT_EQ(v[0].colour, 0x40102030u);
    // The second corner is the drop's position moved by 0.1 along each axis, which gives the
    // streak its width.
    EXPECT_EQ(v[1].at, (Vec3{1.1f, 20.1f, 3.1f}));
    EXPECT_EQ(v[1].colour, 0x40102030u);
    // The tail trails the drop by one and a half steps of velocity: x is 1 - 0.75 and z is 3 +
    // 1.5. Its alpha is 0, so the streak fades out backwards.
    EXPECT_EQ(v[2].at, (Vec3{0.25f, 20, 4.5f}));
    EXPECT_EQ(v[2].colour, 0x00102030u);
    // With 100 ticks of life left the alpha is not reduced. Fading has begun at 29, and 15 leaves
    // half.
    EXPECT_EQ(v[3].colour, 0xFF112233u);
    EXPECT_EQ(v[5].at, (Vec3{4, 18.5f, 6}));
    // Life 29 of colour B: 255 x 0.96666 truncated.
    EXPECT_EQ(v[6].colour, 0xF6ABCDEFu);
    EXPECT_EQ(v[8].colour, 0x00ABCDEFu);

    const RecordingDevice& d = Device();
    // These are the states still in force after the call: blending by alpha, with no depth writes,
    // lighting or culling.
    EXPECT_EQ(d.GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::Lighting), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::SrcBlend),
              static_cast<uint32_t>(BlendFactor::SrcAlpha));
    EXPECT_EQ(d.GetRenderState(RenderState::DestBlend),
              static_cast<uint32_t>(BlendFactor::InvSrcAlpha));
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaTestEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::CullMode), static_cast<uint32_t>(CullMode::None));
    for (uint32_t stage = 0; stage < 3; ++stage)
        EXPECT_EQ(d.GetTexture(stage), nullptr) << stage;
}

TEST_F(ParticleTest, DrawingReusesOneVertexBlock) {
    // The address is taken before the first draw. A block that grew or was allocated again would
    // show up as a different pointer.
    const ParticleVertex* block = particles.vertexBlock.data();
    particles.emitter.strength = 60;
    particles.emitter.life = 50;
    // The live count goes to 2, then to exactly 256. The last burst finds the pool full, so the
    // largest draw is repeated.
    for (int burst : {2, 254, 1}) {
        particles.EmitBurst(burst);
        const size_t before = Device().Draws().size();
        particles.Draw();
        ASSERT_EQ(Device().Draws().size(), before + 1);
        const RecordedDraw& draw = Device().Draws().back();
        // Three vertices of 16 bytes a drop, which makes 12288 bytes for a full pool.
        ASSERT_EQ(draw.vertices.size(), size_t{particles.liveCount} * 3 * 16);
        // The vertices are drawn straight from the start of the block, so its bytes must equal the
        // recorded ones.
        EXPECT_EQ(std::memcmp(draw.vertices.data(), block, draw.vertices.size()), 0);
        EXPECT_EQ(particles.vertexBlock.data(), block);
    }
    // Nothing alive: no draw and no draws of the generator.
    particles.Clear();
    const uint32_t state = Random().State();
    const size_t before = Device().Draws().size();
    particles.Draw();
    EXPECT_EQ(Device().Draws().size(), before);
    EXPECT_EQ(Random().State(), state);
}

}  // namespace
}  // namespace bex::test
