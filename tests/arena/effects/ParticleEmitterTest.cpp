/*
 * Covers particle emitters from set-up through launching and stepping to their end, using the base
 * emitter, a cone emitter and a PlacingEmitter that counts its launches. Setup makes the pool and
 * its vertex buffer, Start or Restart begins the clock, and Update launches what the rate allows,
 * steps the particles and reports whether the emitter still lives. Launches and colour jitter draw
 * from the game's shared random generator, so several tests check exactly how many numbers are
 * taken. Some tests write the emitter's fields directly to reach a state at once.
 */
#include <climits>
#include <cmath>

#include "EmitterTestSupport.h"

namespace bex::test {
namespace {

class Emitter : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own world.
    EffectsWorld world;
};

// The orientation keeps its axes in rows, and row 1 is the emitter's direction.
Vec3 Row(const Matrix& m, int row) {
    return {m(row, 0), m(row, 1), m(row, 2)};
}

void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Emitter, StartsInactiveAndSetupMakesThePool) {
    ParticleEmitter emitter;
    EXPECT_EQ(emitter.active, 0);
    EXPECT_EQ(emitter.vertexBuffer, 0u);
    EXPECT_EQ(emitter.sourceBlend, 5u);
    EXPECT_EQ(emitter.destinationBlend, 2u);
    ExpectVecNear(Row(emitter.orientation, 1), Vec3{0.0f, 1.0f, 0.0f});

    // A leftover value, to show that Setup clears the jitter.
    emitter.colourJitter = 0.3f;
    emitter.Setup(50, 200, nullptr);
    const uint32_t first = emitter.vertexBuffer;
    ASSERT_NE(first, 0u);
    ASSERT_EQ(emitter.particles.size(), 50u);
    EXPECT_EQ(emitter.frames.size(), 50u);
    EXPECT_EQ(AliveCount(emitter), 0);
    EXPECT_EQ(emitter.rate, 200u);
    EXPECT_EQ(emitter.colourJitter, 0.0f);
    EXPECT_EQ(PackHallColour(emitter.startColour), 0xFFFFFFFFu);
    EXPECT_EQ(PackHallColour(emitter.endColour), 0xFF808000u);
    // The buffer has 32 bytes for each particle, so a pool of 50 takes 1600.
    EXPECT_EQ(Shell().app.vertexBuffers.FindById(first)->data.size(), 50u * 32u);

    // A second set-up gives the first buffer back.
    emitter.Setup(10, 200, nullptr);
    EXPECT_EQ(Shell().app.vertexBuffers.FindById(first), nullptr);
    EXPECT_EQ(emitter.particles.size(), 10u);
}

// No buffer for these pools: no particles, so nothing ever runs or draws, and the rest of the
// set-up is left as it was.
TEST_F(Emitter, APoolWithoutABufferNeverRunsOrDraws) {
    for (int count : {0, -1, INT_MIN, 4097, INT_MAX}) {
        SCOPED_TRACE(count);
        ParticleEmitter emitter;
        // A working pool comes first, so the refused count must also give up the buffer and
        // particles already held.
        emitter.Setup(20, 100, nullptr);
        // Differs from both rates passed to Setup, so finding 7 later shows that the refused call
        // left the rate alone.
        emitter.rate = 7;
        emitter.Setup(count, 1000, nullptr);
        EXPECT_EQ(emitter.vertexBuffer, 0u);
        EXPECT_TRUE(emitter.particles.empty());
        EXPECT_EQ(emitter.rate, 7u);
        emitter.Start(1.0f);
        EXPECT_FALSE(emitter.Update(kTick));
        // Forced on, so it is the missing pool and not the flag that keeps Draw from doing
        // anything.
        emitter.active = 1;
        BeginEffectQuads();
        // Noted after BeginEffectQuads, so calls made by that do not count.
        const size_t logged = world.Device().Log().size();
        emitter.Draw();
        EXPECT_EQ(Engine().quads.Count(), 0u);
        EXPECT_EQ(world.Device().Log().size(), logged);
    }
}

TEST_F(Emitter, TheFirstStepLaunchesTheRatePlusOne) {
    PlacingEmitter emitter;
    emitter.Setup(200, 1000, nullptr);
    emitter.Start(10.0f);
    EXPECT_TRUE(emitter.Update(kTick));
    // 1000 a second is 16.67 per tick; with the extra one of the first step that makes 17.67, and
    // the whole part is launched.
    EXPECT_EQ(emitter.launches, 17);
    EXPECT_EQ(AliveCount(emitter), 17);
}

TEST_F(Emitter, AFullPoolLaunchesNothingAndCarriesNoDeficit) {
    PlacingEmitter emitter;
    emitter.Setup(200, 1000, nullptr);
    emitter.Start(10.0f);
    // Twelve ticks are due 200 launches plus the extra one, which is just enough to fill the pool
    // of 200.
    for (int tick = 0; tick < 12; ++tick)
        emitter.Update(kTick);
    ASSERT_EQ(AliveCount(emitter), 200);
    const int launched = emitter.launches;
    for (int tick = 0; tick < 5; ++tick)
        emitter.Update(kTick);
    EXPECT_EQ(emitter.launches, launched);
    // Five ticks against a full pool were due about 83 launches. They are dropped; kept, they
    // would burst out as soon as slots came free.
    EXPECT_LT(emitter.launchRemainder, 1.0f);

    // With room again, a step launches only what this step is due, not what waited.
    for (int i = 0; i < 100; ++i)
        emitter.particles[static_cast<size_t>(i)].alive = 0;
    emitter.Update(kTick);
    // A tick is due 16.67, so the carried fraction decides between 16 and 17.
    EXPECT_GE(emitter.launches - launched, 16);
    EXPECT_LE(emitter.launches - launched, 17);
}

TEST_F(Emitter, AStartDelayHoldsEverythingAndEmissionEndsAfterTheDuration) {
    PlacingEmitter emitter;
    emitter.Setup(100, 60, nullptr);
    // With a velocity set, the unchanged position below shows that the delay holds movement as
    // well as launching.
    emitter.velocity = Vec3{1.0f, 0.0f, 0.0f};
    emitter.duration = 0.05f;
    emitter.delay = 0.02f;
    // The clock starts at minus the delay, so one tick takes it from -0.02 to -0.0033.
    emitter.Restart();
    // A waiting emitter reports itself alive, so a caller that goes by the result does not drop it
    // early.
    EXPECT_TRUE(emitter.Update(kTick));
    EXPECT_EQ(emitter.launches, 0);
    EXPECT_EQ(emitter.position, Vec3{});

    int steps = 1;
    // The step limit keeps a fault in the duration check from hanging the test.
    while (emitter.emitting && steps < 100) {
        emitter.Update(kTick);
        ++steps;
    }
    // Held at -0.0033, emitting at 0.0133, 0.03 and 0.0467, stopped at 0.0633.
    EXPECT_EQ(steps, 5);
    EXPECT_GT(emitter.clock, 0.05f);
    const int launched = emitter.launches;
    emitter.Update(kTick);
    EXPECT_EQ(emitter.launches, launched);
}

// Killing emission leaves the emitter alive while its particles fly.
TEST_F(Emitter, StoppedEmissionLivesUntilTheLastParticleDies) {
    PlacingEmitter emitter;
    emitter.Setup(10, 60, nullptr);
    emitter.Start(10.0f);
    emitter.Update(kTick);
    ASSERT_GT(AliveCount(emitter), 0);
    emitter.emitting = 0;
    const int launched = emitter.launches;
    EXPECT_TRUE(emitter.Update(kTick));
    EXPECT_EQ(emitter.launches, launched);
    for (EmitterParticle& particle : emitter.particles)
        particle.life = 0.0f;
    // This step kills the particles but still returns true. The next one finds none alive, returns
    // false and clears the active flag.
    EXPECT_TRUE(emitter.Update(kTick));
    EXPECT_FALSE(emitter.Update(kTick));
    EXPECT_EQ(emitter.active, 0);
}

TEST(EmitterParticle, StepsAndDies) {
    struct Case {
        const char* name;
        Vec3 at, velocity;
        float life, age, dt;
        // The result tells whether the particle was stepped, not whether it survived: one that
        // dies during the step still returns true.
        bool result, alive;
        float y;
    };
    const Case cases[] = {
        {"moves", {0, 10, 0}, {0, -60, 0}, 1.0f, 0.0f, kTick, true, true, 9.0f},
        {"below the floor dies at once",
         {0, 0.5f, 0},
         {0, -60, 0},
         1.0f,
         0.0f,
         kTick,
         true,
         false,
         -0.5f},
        {"past its life dies but still moves",
         {0, 10, 0},
         {0, -60, 0},
         0.01f,
         0.0f,
         kTick,
         true,
         false,
         9.0f},
        {"not yet born", {0, 10, 0}, {0, -60, 0}, 1.0f, -1.0f, kTick, false, true, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmitterParticle particle;
        particle.Init(c.at, c.velocity, Vec3{0, -100, 0}, c.life);
        // signbit is also true for -0.0, which a comparison with zero would miss.
        EXPECT_TRUE(std::signbit(particle.age));
        particle.age = c.age;
        EXPECT_EQ(particle.Update(c.dt), c.result);
        EXPECT_EQ(particle.alive != 0, c.alive);
        // The position moves by the velocity from before the acceleration: 10 - 60 / 60 = 9.0.
        // Accelerating first would give about 8.972, outside the tolerance.
        EXPECT_NEAR(particle.position.y, c.y, 1e-4f);
        // An unborn particle returns before its previous position is written, so that is checked
        // only for particles that were stepped.
        if (c.result) {
            EXPECT_EQ(particle.previousPosition, c.at);
        }
    }
    // A particle that was never initialised counts as dead, so unused pool slots are skipped.
    EmitterParticle dead;
    EXPECT_FALSE(dead.Update(kTick));
}

TEST_F(Emitter, ColourAtFollowsTheRamp) {
    struct Case {
        const char* name;
        HallColour start, end;
        float fraction, jitter, clock;
        uint8_t active;
        uint32_t expected;
    };
    const HallColour red{1, 0, 0, 1}, clear{0, 0, 1, 0}, grey{0.5f, 0.5f, 0.5f, 0.5f};
    // The first number of a reset generator is 41.
    const float shifted = 0.5f + 100.0f * (41.0f / 32767.0f);
    // Rounded the same way as packing does: 0.6251 * 255 + 0.5 is about 159.9, so each channel
    // becomes 159. The half-way case gives 0.5 * 255 + 0.5 = 128, or 0x80.
    const uint32_t g = static_cast<uint32_t>(shifted * 255.0f + 0.5f);
    const Case cases[] = {
        {"half way", red, clear, 0.5f, 0.0f, 1.0f, 1, 0x80800080u},
        {"start", red, clear, 0.0f, 0.0f, 1.0f, 1, 0xFFFF0000u},
        {"end", red, clear, 1.0f, 0.0f, 1.0f, 1, 0x000000FFu},
        {"inactive", red, clear, 0.5f, 0.0f, 1.0f, 0, 0xFF000000u},
        {"clock 0", red, clear, 0.5f, 0.0f, 0.0f, 1, 0xFF000000u},
        {"start delay", red, clear, 0.5f, 0.0f, -1.0f, 1, 0xFF000000u},
        {"jitter on all four", grey, grey, 0.0f, 100.0f, 1.0f, 1, g << 24 | g << 16 | g << 8 | g},
        {"jitter saturates", grey, grey, 0.0f, 1e6f, 1.0f, 1, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so the jitter draw gets the generator's first number.
        Shell().random.Reset();
        ParticleEmitter emitter;
        emitter.startColour = c.start;
        emitter.endColour = c.end;
        emitter.colourJitter = c.jitter;
        emitter.clock = c.clock;
        emitter.active = c.active;
        const uint32_t before = Shell().random.State();
        EXPECT_EQ(emitter.ColourAt(c.fraction), c.expected);
        // Without an active emitter and a clock above zero, the colour is opaque black and no
        // number is drawn.
        const bool ramp = c.active && c.clock > 0.0f;
        // One number shifts all four channels together, and a jitter of zero draws none.
        EXPECT_EQ(DrawsSince(before), ramp && c.jitter != 0.0f ? 1 : 0);
    }
}

TEST_F(Emitter, SetDirectionMakesAnOrthonormalFrame) {
    // Includes straight up and straight down, where no sideways axis follows from the direction,
    // and vectors that are not of unit length.
    const Vec3 directions[] = {{0, 1, 0}, {0, 0, -1}, {1, 1, 0}, {0, -3, 0}, {-0.25f, 1, 0}};
    for (const Vec3& direction : directions) {
        SCOPED_TRACE(::testing::Message()
                     << direction.x << "," << direction.y << "," << direction.z);
        ParticleEmitter emitter;
        emitter.SetDirection(direction);
        const Vec3 x = Row(emitter.orientation, 0), y = Row(emitter.orientation, 1),
                   z = Row(emitter.orientation, 2);
        ExpectVecNear(y, Normalize(direction));
        EXPECT_NEAR(Length(x), 1.0f, 1e-5f);
        EXPECT_NEAR(Dot(x, y), 0.0f, 1e-5f);
        ExpectVecNear(z, Cross(y, x));
        // The x axis always lies level, whatever the direction's slope.
        EXPECT_EQ(x.y, 0.0f);
        // A vertical direction falls back to the world's x axis; the general construction would
        // have no length to normalise there.
        if (direction.x == 0.0f && direction.z == 0.0f) ExpectVecNear(x, Vec3{1, 0, 0});
        EXPECT_EQ(emitter.orientation(3, 3), 1.0f);
    }
}

// The numbers each launch draws decide every later effect of a match: the base takes four,
// the cone three.
TEST_F(Emitter, EachLaunchDrawsItsRandomNumbers) {
    ParticleEmitter base;
    // At a rate of zero the first step still launches its one extra particle, so the draws counted
    // belong to a single launch.
    base.Setup(10, 0, nullptr);
    ConeEmitter cone;
    // The cone comes with its own pool, so it needs no Setup call.
    cone.rate = 0;
    struct Case {
        const char* name;
        ParticleEmitter* emitter;
        int draws;
    };
    for (const Case& c : {Case{"base", &base, 4}, Case{"cone", &cone, 3}}) {
        SCOPED_TRACE(c.name);
        // High above the floor, since a particle that ends its first step below it dies and would
        // not be counted as alive.
        c.emitter->position = Vec3{0, 100, 0};
        c.emitter->Start(1.0f);
        const uint32_t before = Shell().random.State();
        c.emitter->Update(kTick);
        EXPECT_EQ(AliveCount(*c.emitter), 1);
        EXPECT_EQ(DrawsSince(before), c.draws);
    }
}

TEST_F(Emitter, BaseLaunchesSpinOffTheSpokeAndFall) {
    ParticleEmitter emitter;
    emitter.Setup(1, 0, nullptr);
    emitter.position = Vec3{0, 100, 0};
    emitter.spokeRadius = 5.0f;
    emitter.Start(1.0f);
    emitter.Update(kTick);
    // The first Update both launches and steps the particle, so previousPosition is the launch
    // point and position is already one tick on. The shortest life, 0.05 s, is longer than a tick,
    // so it must still be alive.
    const EmitterParticle& particle = emitter.particles[0];
    ASSERT_TRUE(particle.alive);
    // Emitter at rest: the spoke is (1, 0, 0), so the launch point lies on it.
    ExpectVecNear(particle.previousPosition, Vec3{5, 100, 0});
    EXPECT_EQ(particle.acceleration, (Vec3{0, -100, 0}));
    EXPECT_GE(particle.life, 0.05f);
    EXPECT_LE(particle.life, 0.25f);
    // The launch has no vertical speed, so one tick of falling gives -100 / 60, about -1.667.
    EXPECT_EQ(particle.velocity.y, -100.0f * kTick);
}

TEST_F(Emitter, TheConeLeavesAgainstItsDirection) {
    const Vec3 directions[] = {{0, 1, 0}, {0, 0, -1}, {1, 1, 0}, {0, -1, 0}, {0.3f, -0.2f, 1}};
    // The cone's half angle is 0.377 radians, about 21.6 degrees. The small slack lowers the
    // cosine so that rounding at the edge passes.
    const float widest = std::cos(0.37699112f) - 1e-5f;
    for (const Vec3& direction : directions) {
        SCOPED_TRACE(::testing::Message()
                     << direction.x << "," << direction.y << "," << direction.z);
        ConeEmitter cone;
        cone.position = Vec3{0, 500, 0};
        cone.Start(1.0f);
        // Launch without the step moving anything, to read the launch itself.
        cone.SetDirection(direction);
        const Vec3 against = -Normalize(direction);
        int launched = 0;
        for (EmitterParticle& particle : cone.particles) {
            cone.InitParticle(particle, kTick);
            const float speed = Length(particle.velocity);
            EXPECT_GE(speed, 60.0f - 1e-3f);
            EXPECT_LE(speed, 120.0f + 1e-3f);
            // Dividing by the speed leaves the cosine of the angle to the axis; a larger cosine
            // means closer to it.
            EXPECT_GE(Dot(particle.velocity, against) / speed, widest);
            // The acceleration cancels the launch velocity over the particle's life and adds a
            // fall of 50 a second squared. A life of 0.5 s therefore ends at a velocity of (0,
            // -25, 0).
            const Vec3 end = particle.velocity + particle.acceleration * particle.life;
            ExpectVecNear(end, Vec3{0, -50.0f * particle.life, 0}, 1e-3f);
            EXPECT_EQ(particle.position, cone.position);
            ++launched;
        }
        // Confirms that the loop covered the cone's whole pool, so the checks above did not pass
        // on an empty one.
        EXPECT_EQ(launched, 200);
    }
}

TEST_F(Emitter, FollowLaunchesFromTheOldPointThenMoves) {
    ConeEmitter cone;
    cone.position = Vec3{0, 100, 0};
    cone.Start(1.0f);
    // Follow updates first and then takes the new point and direction. In the other order the
    // launches would start at the new point and the previous positions below would differ.
    EXPECT_TRUE(cone.Follow(Vec3{10, 120, 5}, Vec3{0, 0, -1}));
    EXPECT_EQ(cone.position, (Vec3{10, 120, 5}));
    ExpectVecNear(Row(cone.orientation, 1), Vec3{0, 0, -1});
    // 3000 a second: 51 on the first step, all from the old point.
    EXPECT_EQ(AliveCount(cone), 51);
    for (const EmitterParticle& particle : cone.particles) {
        if (particle.alive) {
            EXPECT_EQ(particle.previousPosition, (Vec3{0, 100, 0}));
        }
    }
}

}  // namespace
}  // namespace bex::test
