/*
 * Checks how the hall goes from a scene's lighting back to its normal state, and when a
 * ResetLights call takes effect. While the scene lighting is in force a reset runs at once; after
 * OnInterSceneStart it is only noted in resetPending, and a later FadeStep carries it out.
 * FadeStep brings the scene lighting down only once OnInterSceneEnd has been called, so the order
 * is start, reset, end, step.
 */
#include <gtest/gtest.h>

#include "HallLightsWorld.h"

namespace bex::test {
namespace {

// A scene's lighting at brightness 0.24 with crowd lighting, fog and flashes on.
void LightAScene(Hall& hall) {
    for (int s : {6, 7, 10})
        hall.SetSwitch(s, true);
    HallLightRecord record = RecordWithBrightness(2);
    record.flashPreset = 1;
    ASSERT_TRUE(HallLights(hall, record));
}

TEST(HallFade, AResetDuringTheFadeRunsAfterTheNextFrame) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    LightAScene(hall);
    hall.OnInterSceneStart();
    EXPECT_EQ(hall.sceneLighting, 0);
    EXPECT_EQ(Arena().hallFog.mode, 2);
    EXPECT_FALSE(Arena().audience.lighting);

    // The fade has begun, so the reset waits: the switches and the flash interval still hold the
    // scene's values.
    hall.ResetLights();
    EXPECT_EQ(hall.resetPending, 1);
    EXPECT_EQ(hall.switches[10], 1);
    EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(2));

    hall.OnInterSceneEnd();
    // One step is enough here to take the light level to 0 and run the waiting reset.
    hall.FadeStep();

    EXPECT_EQ(hall.sceneLightLevel, 0.0f);
    EXPECT_EQ(hall.colour.r, 1.0f);
    EXPECT_EQ(hall.colour.g, 1.0f);
    EXPECT_EQ(hall.colour.b, 1.0f);
    EXPECT_EQ(hall.resetPending, 0);
    EXPECT_EQ(hall.switches, (std::array<uint8_t, Hall::kSwitches>{}));
    EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(0));
    EXPECT_EQ(Arena().hallFog.mode, 0);
}

TEST(HallFade, WithoutTheInterSceneEndTheSceneColourStays) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    LightAScene(hall);
    hall.OnInterSceneStart();
    hall.ResetLights();

    for (int frame = 0; frame < 5; ++frame)
        hall.FadeStep();

    EXPECT_EQ(hall.sceneLightLevel, 1.0f);
    EXPECT_FLOAT_EQ(hall.colour.r, 0.24f);
    EXPECT_EQ(hall.savedColour.r, 0.24f);
    EXPECT_EQ(hall.resetPending, 1);
    EXPECT_EQ(hall.switches[10], 1);
}

TEST(HallFade, AResetWhileTheSceneLightingIsInForceRunsAtOnce) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    LightAScene(hall);
    // Moved off the values a reset gives, so the checks below can tell that it ran: phase 0, speed
    // -0.0075 and mode 3.
    hall.groups[1].phase = 0.5f;
    hall.groups[1].speed = -0.03f;
    hall.groups[2].mode = 0;

    hall.ResetLights();

    EXPECT_EQ(hall.resetPending, 0);
    EXPECT_EQ(hall.switches, (std::array<uint8_t, Hall::kSwitches>{}));
    EXPECT_EQ(hall.colour.r, 1.0f);
    EXPECT_EQ(hall.groups[1].phase, 0.0f);
    EXPECT_FLOAT_EQ(hall.groups[1].speed, -0.0075f);
    EXPECT_EQ(hall.groups[2].mode, 3);
    EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(0));
    EXPECT_FALSE(Arena().audience.lighting);
    EXPECT_EQ(Arena().hallFog.mode, 0);
}

TEST(HallFade, TheFadeDimsTheSweepNodes) {
    HallLightsWorld world(std::vector<datakit::P12Row>{{-2, 8, 30}, {2, 8, 30}, {0, 8, 30}});
    Hall& hall = world.hall;
    hall.SetSwitch(8, true);
    ASSERT_TRUE(HallLights(hall, RecordWithBrightness(4)));
    // Stops the test before the indexing below if the rows did not give a node each.
    ASSERT_EQ(hall.sweepLights.size(), 3u);
    hall.OnInterSceneStart();
    hall.OnInterSceneEnd();

    hall.FadeStep();

    EXPECT_EQ(hall.sweepLights[0]->intensity, 0.0f);
    EXPECT_EQ(hall.sweepLights[1]->intensity, 0.0f);
    // Only the two spots' own nodes follow the fade.
    EXPECT_EQ(hall.sweepLights[2]->intensity, 1.0f);
}

}  // namespace
}  // namespace bex::test
