#include <gtest/gtest.h>

#include <cmath>

#include "CrowdWorld.h"
#include "common/GameRandom.h"

namespace bex::test {
namespace {

class AudienceZones : public ::testing::Test {
protected:
    void SetUp() override {
        crowd.SetLighting(true);
        crowd.SetZoneSpeed(0);
    }

    CrowdWorld world;
    Audience& crowd = world.Crowd();
};

TEST_F(AudienceZones, CirclingZonesTurnTheirAnglesAndCentreOnTheirCircles) {
    crowd.SetZoneMode(1);
    crowd.Frame();
    const float circles[4][3] = {{220, 50, 130}, {-220, -50, 130}, {120, 50, 0}, {-120, -50, 0}};
    for (size_t i = 0; i < 4; ++i) {
        const CrowdLightZone& zone = crowd.zones[i];
        EXPECT_FLOAT_EQ(zone.angle1, 0.02f);
        EXPECT_FLOAT_EQ(zone.angle2, 0.04f);
        EXPECT_FLOAT_EQ(zone.zone.centre.x, circles[i][0] + circles[i][1] * std::sin(0.04f)) << i;
        EXPECT_EQ(zone.zone.centre.y, 0.0f);
        EXPECT_FLOAT_EQ(zone.zone.centre.z, circles[i][2] + 130.0f * std::cos(0.02f)) << i;
    }

    // Mode 4 gives a zone whose second angle wraps a new colour other than black.
    crowd.SetZoneMode(4);
    crowd.SetZoneColour(7);
    crowd.zones[2].angle2 = 6.28f;
    crowd.Frame();
    EXPECT_LT(crowd.zones[2].angle2, 0.1f);
    EXPECT_GT(crowd.zones[2].zone.r + crowd.zones[2].zone.g + crowd.zones[2].zone.b, 0.0f);
    EXPECT_EQ(crowd.zones[1].zone.r + crowd.zones[1].zone.g + crowd.zones[1].zone.b, 0.0f);
}

TEST_F(AudienceZones, ModesAboveFiveAndTheLightingOffLeaveTheZonesWhereTheyAre) {
    crowd.SetZoneMode(1);
    crowd.Frame();
    const auto before = crowd.zones;
    for (int mode : {6, 7, 100}) {
        crowd.SetZoneMode(mode);
        crowd.Frame();
    }
    crowd.SetZoneMode(1);
    crowd.SetLighting(false);
    crowd.Frame();
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(crowd.zones[i].angle1, before[i].angle1);
        EXPECT_EQ(crowd.zones[i].zone.centre.x, before[i].zone.centre.x);
        EXPECT_EQ(crowd.zones[i].zone.centre.z, before[i].zone.centre.z);
    }
    // A step past the speed table is refused.
    crowd.SetZoneSpeed(5);
    EXPECT_EQ(crowd.zoneSpeed, 0);
}

TEST_F(AudienceZones, PulsingZonesBounceAtTheTopAndJumpToARandomSpotAtTheBottom) {
    crowd.SetZoneSpeed(4);  // 0.5 a tick
    for (int mode : {2, 5}) {
        crowd.SetZoneMode(mode);
        crowd.zones[0].level = 0.9f;
        crowd.zones[0].direction = 1;
        crowd.zones[2].level = 0.1f;
        crowd.zones[2].direction = -1;
        crowd.zones[1].level = crowd.zones[3].level = 0.6f;
        crowd.zones[1].direction = crowd.zones[3].direction = 1;
        // Phase 1 only faces the wrestlers: no animation draws random numbers in between.
        crowd.phase = 1;
        GameRandom expected = Shell().random;
        crowd.Frame();
        EXPECT_EQ(crowd.zones[0].level, 1.0f);
        EXPECT_EQ(crowd.zones[0].direction, -1);
        EXPECT_EQ(crowd.zones[2].level, 0.0f);
        EXPECT_EQ(crowd.zones[2].direction, 1);
        // Zones 2 and 3 jump to the left half of the hall.
        const float z = static_cast<float>(expected.Next() % 650 - 400);
        const float x = static_cast<float>(-(expected.Next() % 170) - 80);
        EXPECT_EQ(crowd.zones[2].zone.centre.x, x) << mode;
        EXPECT_EQ(crowd.zones[2].zone.centre.z, z) << mode;
        if (mode == 5) expected.Next();  // the new colour
        EXPECT_EQ(Shell().random.State(), expected.State()) << mode;
    }
}

TEST_F(AudienceZones, WalkingZonesFollowTheirPathsAndTurnAtTheEnds) {
    crowd.SetZoneMode(0);
    crowd.zones[0].progress = 0.99f;
    crowd.Frame();
    // Zone 0 reaches the second point of the outer path; zone 1 starts from the far end.
    EXPECT_EQ(crowd.zones[0].pathIndex, 1);
    EXPECT_FLOAT_EQ(crowd.zones[0].zone.centre.x, -240.0f);
    EXPECT_FLOAT_EQ(crowd.zones[0].zone.centre.z, -100.0f);
    EXPECT_FLOAT_EQ(crowd.zones[1].zone.centre.x, 240.0f);
    EXPECT_FLOAT_EQ(crowd.zones[1].zone.centre.z, 240.0f + (-100.0f - 240.0f) * 0.015f);
    EXPECT_FLOAT_EQ(crowd.zones[3].zone.centre.x, 100.0f);

    crowd.SetZoneMode(3);
    crowd.SetZoneColour(7);
    crowd.zones[2].pathIndex = 5;
    crowd.zones[2].direction = 1;
    crowd.zones[2].progress = 0.995f;
    crowd.Frame();
    EXPECT_EQ(crowd.zones[2].pathIndex, 6);
    EXPECT_EQ(crowd.zones[2].direction, -1);
    EXPECT_FLOAT_EQ(crowd.zones[2].zone.centre.x, 100.0f);
    EXPECT_FLOAT_EQ(crowd.zones[2].zone.centre.z, 120.0f);
    EXPECT_GT(crowd.zones[2].zone.r + crowd.zones[2].zone.g + crowd.zones[2].zone.b, 0.0f)
        << "a turn in mode 3 takes a new colour";

    // A damaged index is brought back onto the path rather than read past it.
    crowd.zones[3].pathIndex = 40;
    crowd.Frame();
    EXPECT_LE(crowd.zones[3].pathIndex, 6);
}

TEST_F(AudienceZones, AZoneLightsTheCrowdByItsColourAndLevelOnlyWhileTheLightingIsOn) {
    crowd.SetColour({0.5f, 0.5f, 0.5f, 1.0f});
    crowd.SetZoneColour(1);  // 0.58, 0, 0
    crowd.SetZoneMode(2);
    crowd.zones[0].level = 0.5f;
    crowd.zones[0].direction = 1;
    crowd.zones[0].zone.SetCentre(100.0f, 0.0f, -100.0f);
    crowd.SetZoneSpeed(0);
    // The level rises by 0.025 while moving, after the colour took the level of 0.5:
    // red (0.58 + 0.5) x 0.5 + 0.2 = 0.74, green and blue 0.5 x 0.5 + 0.2 = 0.45.
    crowd.Frame();
    EXPECT_EQ(crowd.zones[0].zone.packedColour, 0xFFBD7373u);
    EXPECT_EQ(crowd.ColourAt(100.0f, -100.0f), 0xFFBD7373u);
    EXPECT_EQ(crowd.ColourAt(100.0f, -140.0f), 0xFF808080u);
    crowd.SetLighting(false);
    EXPECT_EQ(crowd.ColourAt(100.0f, -100.0f), 0xFF808080u);
}

}  // namespace
}  // namespace bex::test
