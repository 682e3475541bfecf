/*
 * Runs a firework timeline tick by tick and reads the outcome from shared engine state: the screen
 * flash, the hall fog, the random generator and the recorded draw calls. The timeline tests fill a
 * FireworkBase with definitions, load entries that begin with a due frame and a definition index,
 * then step the world. The pattern tests skip the timeline and launch particles straight from a
 * FireworkEffect. Because the state is shared, a test resets or notes a value just before the step
 * it measures.
 */
#include <cmath>
#include <vector>

#include "FireworksFixture.h"

namespace bex::test {
namespace {

// How many numbers the game's generator has given since it was reset.
int FireworkDrawsSinceReset() {
    // Steps a second generator from its starting state until it matches the game's, so the steps
    // taken equal the numbers drawn. If the states never meet, the cap ends the loop and 1000
    // comes back, which no expected count equals.
    GameRandom fresh;
    int draws = 0;
    while (fresh.State() != Shell().random.State() && draws < 1000) {
        fresh.Next();
        ++draws;
    }
    return draws;
}

// One event fires per tick even when several are due. The three of frame 0 take ticks 1 to 3,
// which pushes the event of frame 1 from tick 2 to tick 4 and leaves ticks 5 and 6 empty.
TEST(FireworksRun, EventsDueTogetherFireOnConsecutiveTicksInListOrder) {
    datakit::FireworkBase base;
    // Each definition gets its own flash value (0.25, 0.5, 0.75, then 1.0), so the value read back
    // tells which event fired.
    for (size_t i = 0; i < 3; ++i)
        base.definitions[i] = EventOnly(FireworkEvent::kFlash, 0.25f * static_cast<float>(i + 1));
    base.definitions[3] = EventOnly(FireworkEvent::kFlash, 1.0f);
    FireworksWorld world(base);
    world.Load({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 3, 0}});
    ScreenEffects& screen = Engine().effects;
    std::vector<float> fired;
    for (int tick = 0; tick < 6; ++tick) {
        // No definition uses -1, so a tick that fires nothing still reads -1 afterwards.
        screen.fadeTarget = -1.0f;
        world.Ticks(1);
        fired.push_back(screen.fadeTarget);
    }
    // The event of frame 1 waits its turn behind the three of frame 0.
    EXPECT_EQ(fired, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, -1.0f, -1.0f}));
    // The clock runs on at a sixtieth of a second per tick while events wait; the queue does not
    // hold it back.
    EXPECT_FLOAT_EQ(world.Fireworks().clock, 6.0f / 60.0f);
}

TEST(FireworksRun, FireworksOffFreezesTheClockAndDrawsNothing) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 0.5f);
    // The definition has an emitter as well as an event, so a launch would show up as a changed
    // random state.
    base.definitions[0].emitter = 1;
    base.definitions[0].maxParticles = 20;
    base.definitions[0].rate = 600;
    base.definitions[0].pattern = 1;
    FireworksWorld world(base);
    world.Load({{2, 0, 0}});
    FireworksManager& fireworks = world.Fireworks();
    // One tick runs with fireworks on, so the frozen clock has a value other than zero to keep.
    world.Ticks(1);

    Shell().app.flags.gameOptions = GameOption::kFireworksOff;
    // Noted after the option is set, so the ten ticks and the Draw below account for whatever
    // changes.
    const uint32_t randomState = Shell().random.State();
    const size_t calls = world.Device().Log().size();
    world.Ticks(10);
    fireworks.Draw();
    EXPECT_FLOAT_EQ(fireworks.clock, 1.0f / 60.0f);
    EXPECT_EQ(fireworks.cursor, 0u);
    EXPECT_EQ(Shell().random.State(), randomState) << "no particle launched";
    EXPECT_EQ(world.Device().Log().size(), calls) << "nothing drawn";

    // The timeline resumes where it stopped instead of catching up on the ten ticks. An event of
    // frame 2 needs three counted ticks: one ran before the pause, so it fires on the second tick
    // from here.
    Shell().app.flags.gameOptions = 0;
    world.Ticks(1);
    EXPECT_EQ(fireworks.cursor, 0u) << "two frames in, one has passed";
    world.Ticks(1);
    EXPECT_EQ(fireworks.cursor, 1u);
    EXPECT_EQ(Engine().effects.fadeTarget, 0.5f);
    EXPECT_NE(Shell().random.State(), randomState) << "the emitter launched";
}

TEST(FireworksRun, PerformerEffectsGoToTheScenesPerformers) {
    datakit::FireworkBase base;
    // Type 1 holds the hall fog for two ticks on whichever performer it is spawned for.
    base.definitions[0] = EventOnly(1);
    FireworksWorld world(base);
    // The third number picks the performer: 0 gives performer 0 and 43 gives performer 1.
    world.Load({{0, 0, 0}, {1, 0, 43}});
    int& fog = Arena().hallFog.hold;

    StandInPerformers one(1);
    // The hold value outlasts the tick that sets it, so it is cleared before each step that is
    // checked.
    fog = 0;
    DebugLines debug;
    world.Ticks(1);
    EXPECT_EQ(fog, 2) << "performer 0";
    fog = 0;
    world.Ticks(1);
    EXPECT_EQ(fog, 0) << "a scene of one performer has no performer 1";
    EXPECT_TRUE(debug.Any("no performer 1"));
    // The cursor passes the entry whose performer is absent, so a missing performer does not stall
    // the list.
    EXPECT_EQ(world.Fireworks().cursor, 2u);

    // Rewinding replays the same entries, this time with two performers standing in.
    world.Fireworks().Rewind();
    StandInPerformers two(2);
    world.Ticks(1);
    // The tick above replayed performer 0's entry and set the fog again; clearing it here leaves
    // the next tick's value to performer 1 alone.
    fog = 0;
    world.Ticks(1);
    EXPECT_EQ(fog, 2) << "performer 1";
}

TEST(FireworksRun, ClearForgetsTheFireworksAndTheFlash) {
    datakit::FireworkBase base;
    base.definitions[0] = EventOnly(FireworkEvent::kFlash, 0.5f);
    base.definitions[0].eventB = 2.0f;
    base.definitions[0].eventC = 3.0f;
    FireworksWorld world(base);
    world.Load({{0, 0, 0}});
    world.Ticks(1);
    ScreenEffects& screen = Engine().effects;
    // Proves the event reached the screen effects first; otherwise the zero expected after Clear
    // would show nothing.
    EXPECT_EQ(screen.holdTime, 2.0f);
    // Set to something other than the expected result, so the check at the end shows that Clear
    // puts the style back.
    screen.afterimageStyle = ScreenEffects::kAfterimageAdditive;
    world.Fireworks().Clear();
    EXPECT_TRUE(world.Fireworks().instances.empty());
    EXPECT_TRUE(world.Fireworks().events.empty());
    EXPECT_EQ(world.Fireworks().clock, 0.0f);
    EXPECT_EQ(screen.holdTime, 0.0f);
    EXPECT_EQ(screen.decayTime, 0.0f);
    EXPECT_EQ(screen.fadeTarget, 0.0f);
    EXPECT_EQ(screen.afterimageStyle, ScreenEffects::kAfterimageAlpha);
}

TEST(FireworksRun, EachPatternDrawsItsOwnCountOfRandomNumbers) {
    EffectsWorld world;
    // Pairs of pattern and expected draws. The generator is shared, so a pattern that took one
    // number more or fewer would shift the numbers that later effects receive.
    const std::vector<std::pair<int32_t, int>> cases = {{0, 4}, {1, 4}, {2, 3}, {3, 3},
                                                        {4, 5}, {5, 4}, {6, 4}, {-1, 4}};
    for (const auto& [pattern, draws] : cases) {
        SCOPED_TRACE(pattern);
        FireworkEffect effect;
        effect.pattern = pattern;
        effect.Start(1.0f);
        EmitterParticle particle;
        // Reset after Start, so the count covers InitParticle alone.
        Shell().random.Reset();
        effect.InitParticle(particle, 1.0f / 60.0f);
        EXPECT_EQ(FireworkDrawsSinceReset(), draws);
        EXPECT_EQ(particle.alive, 1);
        EXPECT_GT(particle.life, 0.0f);
    }
}

// Which of a pattern's draws gives the life and which tilts the launch from straight up: one
// draw at its highest and the others at 0 shows where each sits in the order.
TEST(FireworksRun, EachPatternTakesItsDrawsInItsOwnOrder) {
    EffectsWorld world;
    struct Case {
        int32_t pattern;
        int draws;
        int lifeDraw;
        int tiltDraw;  // -1: no single draw tilts it
        float lowestLife, highestLife;
    };
    // The columns are pattern, draws, index of the life draw, index of the tilt draw, and the life
    // range in seconds.
    const Case cases[] = {
        {1, 4, 3, 1, 0.15f, 0.45f}, {2, 3, 2, 1, 0.15f, 0.45f}, {3, 3, 2, 1, 0.5f, 1.9f},
        {4, 5, 3, -1, 0.3f, 0.8f},  {5, 4, 3, 1, 0.5f, 1.0f},   {9, 4, 3, 2, 0.75f, 1.25f},
    };
    // Divided by 32767 this stays just under 1, so pattern 1 reaches 0.15 + 0.3 * 32766 / 32767,
    // about 0.44999, and not quite 0.45.
    constexpr int kHighest = 32766;
    for (const Case& c : cases) {
        for (int high = 0; high < c.draws; ++high) {
            SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern << " draw " << high);
            FireworkEffect effect;
            effect.pattern = c.pattern;
            std::vector<int> script(static_cast<size_t>(c.draws), 0);
            script[static_cast<size_t>(high)] = kHighest;
            Shell().random.Reset();
            Shell().random.Script(script);
            EmitterParticle particle;
            effect.InitParticle(particle, 1.0f / 60.0f);
            // Nothing left in the script means the pattern took at least its expected draws; the
            // unmoved generator state on the next line means it took no more.
            EXPECT_EQ(Shell().random.ScriptedLeft(), 0u);
            EXPECT_EQ(FireworkDrawsSinceReset(), 0) << "no draw past the pattern's own";
            const float highest = c.lowestLife + (c.highestLife - c.lowestLife) *
                                                     (static_cast<float>(kHighest) / 32767.0f);
            EXPECT_FLOAT_EQ(particle.life, high == c.lifeDraw ? highest : c.lowestLife);
            const float across = std::hypot(particle.velocity.x, particle.velocity.z);
            // Pattern 4 has -1 here, which never equals high, so its five runs must all stay
            // upright.
            if (high == c.tiltDraw) {
                EXPECT_GT(across, 1.0f);
            } else {
                EXPECT_LT(across, 1e-3f);
            }
        }
    }
}

// Pattern 4 rises from rest without the emitter's motion; the others add it.
TEST(FireworksRun, PatternsLaunchAsTheirFormulasSay) {
    EffectsWorld world;
    struct Case {
        int32_t pattern;
        float lowestLife, highestLife;
        float accelerationY;
    };
    // The + 7 marks the patterns that add the emitter's own acceleration, as in -300 + 7 = -293
    // for pattern 1. Patterns 4 and 9 are expected to ignore it.
    const std::vector<Case> cases = {
        {1, 0.15f, 0.45f, -300.0f + 7.0f}, {2, 0.15f, 0.45f, -200.0f + 7.0f},
        {3, 0.5f, 1.9f, -80.0f + 7.0f},    {4, 0.3f, 0.8f, 100.0f},
        {5, 0.5f, 1.0f, -200.0f + 7.0f},   {9, 0.75f, 1.25f, -50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        FireworkEffect effect;
        effect.pattern = c.pattern;
        effect.position = {1, 2, 3};
        // Far larger than a pattern's own sideways speed, so the z velocity shows whether the
        // emitter's was added: above 500 if so, below 51 for pattern 4.
        effect.velocity = {0, 0, 1000};
        effect.acceleration = {0, 7, 0};
        for (int i = 0; i < 20; ++i) {
            EmitterParticle particle;
            effect.InitParticle(particle, 1.0f / 60.0f);
            EXPECT_GE(particle.life, c.lowestLife);
            EXPECT_LE(particle.life, c.highestLife);
            EXPECT_FLOAT_EQ(particle.acceleration.y, c.accelerationY);
            EXPECT_EQ(particle.position.y, 2.0f);
            if (c.pattern == 4) {
                EXPECT_EQ(particle.velocity.y, 0.0f);
                EXPECT_LT(particle.velocity.z, 51.0f);
            } else if (c.pattern != 9) {
                EXPECT_GT(particle.velocity.z, 500.0f) << "the emitter's velocity is added";
            }
        }
    }
}

TEST(FireworksRun, AFlareOnItsOwnShowsForItsCurvesLength) {
    datakit::FireworkBase base;
    base.definitions[0].flare = 1;
    base.definitions[0].flareCentre = 0xFFFFFFFFu;
    base.definitions[0].flareScale = 20;
    base.definitions[0].flareStar = 2;
    base.definitions[0].flareCurve = 0;
    FireworksWorld world(base);
    world.Load({{0, 0, 0}});
    const FireworkEffect& effect = world.Fireworks().instances[0];
    // Counts over the whole recording so far, so callers compare two counts instead of reading
    // one.
    auto fans = [&world] {
        int n = 0;
        for (const RecordedDraw& draw : world.Device().Draws())
            n += draw.type == PrimitiveType::TriangleFan && draw.primitiveCount == 8;
        return n;
    };
    // Curve 0 ends at 1.2 s: 72 ticks.
    world.Ticks(30);
    // The emitter and the flare keep separate active flags, and the flare runs although the
    // emitter never started.
    EXPECT_EQ(effect.active, 0) << "the emitter never emits";
    EXPECT_EQ(effect.flare.active, 1);
    const int before = fans();
    world.Fireworks().Draw();
    EXPECT_EQ(fans() - before, 2);
    // Now at tick 70, or 1.167 s, just short of the curve's end.
    world.Ticks(40);
    EXPECT_EQ(effect.flare.active, 1);
    // Tick 74 is two past the end, which leaves room for rounding in the summed time.
    world.Ticks(4);
    EXPECT_EQ(effect.flare.active, 0);
    const int after = fans();
    world.Fireworks().Draw();
    EXPECT_EQ(fans(), after);
}

}  // namespace
}  // namespace bex::test
