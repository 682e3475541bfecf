#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/FrameTreeCrowd.h"
#include "engine/scene/FrameTreeGround.h"
#include "platform/RenderTypes.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

TEST(FrameTreeGround, VertexSizesFollowTheFormatBits) {
    struct Case {
        uint32_t format, dwords;
    };
    const Case cases[] = {
        {Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1, 6},
        {Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1, 7},
        {Fvf::kXyzB4 | Fvf::kNormal | Fvf::kTex1, 12},
        {Fvf::kXyzB1 | Fvf::kNormal | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex2, 13},
        {Fvf::kXyzB2 | (4u << Fvf::kTexCountShift), 13},
        {Fvf::kXyzB3, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FvfDwordCount(c.format), c.dwords) << std::hex << c.format;
}

TEST(FrameTreeGround, HeadingsCoverTheCircleWithTheGamesConstants) {
    EXPECT_NEAR(HeadingXZ(5, 0, 5, 10), 1.5707f, 1e-3f);
    EXPECT_NEAR(HeadingXZ(5, 0, 5, -10), 4.7124f, 1e-3f);
    EXPECT_FLOAT_EQ(HeadingXZ(0, 0, 10, 0), 0.0f);
    EXPECT_FLOAT_EQ(HeadingXZ(0, 0, -10, 0), 3.141592f);
    EXPECT_FLOAT_EQ(HeadingXZ(0, 0, 10, -10), -0.78539819f + 6.283184f);
}

TEST(FrameTreeGround, NearTestsAndRotation) {
    float out = -1;
    EXPECT_FALSE(IsNearXZ({0, 0, 0}, {11, 0, 0}, 10, out));
    EXPECT_EQ(out, -1.0f);
    EXPECT_FALSE(IsNearXZ({0, 0, 0}, {8, 50, 8}, 10, out));  // within the square, not the circle
    EXPECT_NEAR(out, 11.3137f, 1e-3f);
    EXPECT_TRUE(IsNearXZ({0, 0, 0}, {6, 50, 8}, 10, out));
    EXPECT_FLOAT_EQ(out, 10.0f);
    EXPECT_TRUE(IsNearXZBox({1, 0, 1}, {-5, 0, 3}, 6, out));
    EXPECT_FLOAT_EQ(out, 4.0f);
    EXPECT_FALSE(IsNearXZBox({0, 0, 0}, {0, 0, 7}, 6, out));

    float x = 1, z = 0;
    RotateXZ(x, z, 1.5707964f);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    EXPECT_NEAR(z, 1.0f, 1e-6f);

    WhiteVertex white;
    SetWhiteVertex(white, 1, 2, 3, 0.5f, 0.25f);
    EXPECT_EQ(white.diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(white.specular, 0u);
    EXPECT_EQ(white.v, 0.25f);
}

TEST(FrameTreeGround, LightZonesAreRoundInsideTheirSquare) {
    std::array<LightZone, 4> zones;
    zones[2].enabled = 0;
    zones[2].radiusSquared = 5;
    InitLightZones(zones);
    LightZone& zone = zones[2];
    EXPECT_EQ(zone.enabled, 1);
    EXPECT_EQ(zone.radiusSquared, 900.0f);
    zone.SetCentre(100, 5, -50);
    EXPECT_TRUE(zone.Contains(100, -50));
    EXPECT_FALSE(zone.Contains(130, -20));  // the corner of the square
    EXPECT_TRUE(zone.Contains(130, -50));
    EXPECT_FALSE(zone.Contains(130.5f, -50));

    zone.SetColour(0.5f, 0.0f, 1.0f, 1.0f);
    zone.lightFactor = 0.5f;
    zone.UpdateColour(0.3f, 0.0f, 1.0f);
    // (0.8 * 0.5 + 0.2) = 0.6 -> 153; (0 + 0.2) -> 51; clamped 1 -> 255.
    EXPECT_EQ(zone.packedColour, 0xFF9933FFu);
}

// Values handed out in order, as the random generator would.
struct Script {
    std::vector<int> values;
    size_t next = 0;
    int operator()() {
        EXPECT_LT(next, values.size()) << "the step drew more values than scripted";
        return next < values.size() ? values[next++] : 0;
    }
};

TEST(CrowdCycle, ResetTakesTheNextPresetAndRandomGroupAndPhase) {
    int16_t presetCounter = 14;
    CrowdCycle cycle;
    Script script{{2, 17, 130}};
    cycle.Reset(presetCounter, script);
    EXPECT_EQ(cycle.preset, 14);
    EXPECT_EQ(presetCounter, 1);  // (14 + 2 % 3 + 1) mod 16
    EXPECT_EQ(cycle.group, 5);
    EXPECT_EQ(cycle.phase, 2);

    // The game's own generator: 41, 18467, 6334 from its start.
    HeadlessGame game;
    game.Game().random.Reset();
    presetCounter = 0;
    cycle.Reset(presetCounter);
    EXPECT_EQ(cycle.preset, 0);
    EXPECT_EQ(presetCounter, (41 % 3 + 1) % 16);
    EXPECT_EQ(cycle.group, 18467 % 6);
    EXPECT_EQ(cycle.phase, 6334 % 64);
}

TEST(CrowdCycle, StandsUpBouncesWithItsPresetAndSitsDown) {
    CrowdCycle cycle;
    cycle.preset = 3;  // P 3, R 5, M 5
    Script script;
    auto step = [&](int a, int b) { cycle.Step(a, b, script); };

    // Seated at frame 0 with its rate of 40: frames 1 to 6 pass without a draw.
    for (int f = 1; f <= 6; ++f) {
        step(4, 4);
        EXPECT_EQ(cycle.frame, f);
    }
    // Frame 7 with position at its target: the top of a bounce, rate R, M.
    script = Script{{7}};
    step(4, 4);
    EXPECT_EQ(cycle.frame, 7);
    EXPECT_EQ(cycle.direction, -1);
    EXPECT_EQ(cycle.rate, 7 % 5 + 5);
    // Six steps of 7 reach 40; the slow rate is raised again on the way down.
    for (int i = 0; i < 6; ++i)
        step(4, 4);
    EXPECT_EQ(cycle.frame, 6);
    EXPECT_EQ(cycle.rate, 40);
    for (int f = 5; f >= 1; --f)
        step(4, 4);
    // Back at frame 0: the chance of one in 4 to stand up comes (8 % 4 == 0).
    script = Script{{8}};
    step(4, 4);
    EXPECT_EQ(cycle.target, 2);
    EXPECT_EQ(cycle.position, 1);
    EXPECT_EQ(cycle.direction, 1);
    EXPECT_EQ(cycle.rate, 40);

    // Up to frame 7, where position 1 moves to 2; the chance to sit misses; rate from P.
    for (int i = 0; i < 6; ++i)
        step(4, 4);
    script = Script{{3, 5}};
    step(4, 4);
    EXPECT_EQ(cycle.position, 2);
    EXPECT_EQ(cycle.frame, 0);
    EXPECT_EQ(cycle.rate, 5 % 3 + 1);

    // Standing, at the end of a cycle: the chance of one in 3 to sit down comes.
    cycle.frame = 6;
    cycle.direction = 1;
    cycle.position = 1;
    cycle.rate = 40;
    script = Script{{6}};
    step(4, 3);
    EXPECT_EQ(cycle.target, 0);
    EXPECT_EQ(cycle.position, 1);
    EXPECT_EQ(cycle.stepSign, -1);
    EXPECT_EQ(cycle.frame, 7);
    EXPECT_EQ(cycle.direction, -1);
}

TEST(CrowdCycle, ChancesOfZeroNeverComeAndDrawNothing) {
    CrowdCycle cycle;
    cycle.frame = 6;
    cycle.direction = 1;
    cycle.position = 1;
    cycle.target = 0;
    cycle.preset = 5;  // P 1
    Script script{{9}};
    cycle.Step(0, 0, script);  // frame 7, position moves, no chance drawn
    EXPECT_EQ(cycle.position, 2);
    EXPECT_EQ(cycle.target, 0);
    EXPECT_EQ(cycle.rate, 1);
    EXPECT_EQ(script.next, 1u);
}

}  // namespace
}  // namespace bex::test
