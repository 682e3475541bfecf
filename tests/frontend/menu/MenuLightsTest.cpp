/*
 * Runs the light operations of MenuLights against a recording device and compares three things:
 * the light the device holds, the record MenuLights keeps, and the enable flags of device lights 0
 * to 15. The tests also pin down how the operations affect one another: lights 0 and 4 share a
 * record, and switching other menu lights on puts the main light out until they are off again. Two
 * lights move with a counter, one kept in MenuLights and one in the game, and their tests set the
 * counter, use the light once and check both the direction and the advanced counter. The last test
 * checks the same switching through a whole menu frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/menu/MenuLights.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

class MenuLightsTest : public ::testing::Test {
protected:
    RecordingDevice& Device() { return booted.Device(); }
    Light OnDevice(uint32_t index) {
        Light light;
        EXPECT_EQ(Device().GetLight(index, light), DeviceResult::Ok) << "light " << index;
        return light;
    }
    // The device's enable flags of lights 0..15.
    std::vector<bool> Enabled() {
        // Reads all sixteen flags, so a comparison with OnlyThese also fails on a light that
        // should have stayed off.
        std::vector<bool> on;
        for (uint32_t i = 0; i < 16; ++i)
            on.push_back(Device().GetLightEnable(i));
        return on;
    }
    std::vector<bool> OnlyThese(std::initializer_list<int> lights) {
        std::vector<bool> on(16, false);
        for (int light : lights)
            on[static_cast<size_t>(light)] = true;
        return on;
    }

    test::BootedGame booted;
    // Declared after the booted game, so it is built once the game is up and destroyed before the
    // game goes down.
    MenuLights lights;
};

// Builds an expected light with grey colours of alpha 1. Fields not named here keep what Light
// starts with, so an operation that changed one of them would fail the comparison.
Light Record(LightType type, float diffuse, float specular, float ambient, Vector3 position,
             Vector3 direction, float range, float falloff, float att0, float att1) {
    Light light;
    light.type = type;
    light.diffuse = {diffuse, diffuse, diffuse, 1};
    light.specular = {specular, specular, specular, 1};
    light.ambient = {ambient, ambient, ambient, 1};
    light.position = position;
    light.direction = direction;
    light.range = range;
    light.falloff = falloff;
    light.attenuation0 = att0;
    light.attenuation1 = att1;
    return light;
}

TEST_F(MenuLightsTest, EachOperationSetsItsLightAsTabled) {
    constexpr auto kDir = LightType::Directional;
    struct Case {
        uint32_t light;
        void (*enable)(MenuLights&);
        Light expected;
    };
    const Case cases[] = {
        {0, [](MenuLights& l) { l.SetMainLight(); },
         Record(kDir, 0.7f, 1, 0.3f, {0, 0, 0}, {1, -1, 1}, 200, 0, 1, 0)},
        {4, [](MenuLights& l) { l.EnableKeyLight(0.5f, -2, 3); },
         Record(kDir, 0.6f, 0.75f, 0, {0, 0, 0}, {0.5f, -2, 3}, 200, 0, 1, 0)},
        {5, [](MenuLights& l) { l.EnablePanelLight(); },
         Record(kDir, 0.4f, 0.4f, 0.4f, {0, 0, -100}, {-1, -1, 1}, 200, 0, 1, 0)},
        // Sweep counter 0: w = 0.5.
        {6, [](MenuLights& l) { l.EnableSweepLight(); },
         Record(kDir, 0.7f, 1, 0.3f, {0, 0, -100}, {0.5f, -1, 0.375f}, 100, 0, 1, 0)},
        // Plate counter 0: z = cos 0.
        {7, [](MenuLights& l) { l.EnablePlateLight(); },
         Record(kDir, 1, 1, 1, {0, 0, -100}, {-1, -0.7f, 1}, 200, 0, 1, 0)},
        {8, [](MenuLights& l) { l.EnablePointLight(); },
         Record(LightType::Point, 1, 1, 1, {0, 0, -100}, {0, 0, 1}, 60, 1, 0, 0.02f)},
        {15, [](MenuLights& l) { l.EnableFillLight(-1, 0, 0.25f); },
         Record(kDir, 0.8f, 0.75f, 0, {0, 0, 0}, {-1, 0, 0.25f}, 200, 0, 1, 0)},
    };
    booted.Game().sweepCounter = 0.0f;
    for (const Case& c : cases) {
        // Switched off first, so the enable flag checked below can only come from the operation
        // itself.
        Device().LightEnable(c.light, false);
        // Checks follow straight after the call because a later case may rewrite the same record,
        // as the key light does with the main light's.
        c.enable(lights);
        EXPECT_EQ(OnDevice(c.light), c.expected) << "light " << c.light;
        EXPECT_EQ(
            lights.records[static_cast<size_t>(MenuLights::RecordOf(static_cast<int>(c.light)))],
            c.expected)
            << "record of light " << c.light;
        EXPECT_TRUE(Device().GetLightEnable(c.light)) << "light " << c.light;
    }
    EXPECT_EQ(MenuLights::RecordOf(0), MenuLights::RecordOf(4));
    EXPECT_EQ(MenuLights::RecordOf(15), 0);
}

TEST_F(MenuLightsTest, UnusedRecordsAreZero) {
    Light zero = Record(LightType{}, 0, 0, 0, {}, {}, 0, 0, 0, 0);
    // Record gives its colours an alpha of 1, while a record that was never used has 0 there too.
    zero.diffuse.a = zero.specular.a = zero.ambient.a = 0;
    for (const Light& record : lights.records)
        EXPECT_EQ(record, zero);
    EXPECT_EQ(lights.plateCounter, 0);
}

TEST_F(MenuLightsTest, SwitchingMovesTheMainLight) {
    lights.DisableAll();
    lights.SetMainLight();
    EXPECT_EQ(Enabled(), OnlyThese({0}));
    lights.EnableKeyLight(0, 0, 1);
    lights.EnableFillLight(0, 0, 1);
    EXPECT_EQ(Enabled(), OnlyThese({4, 15})) << "the key and fill lights put the main one out";
    // Putting the fill light out alone does not bring the main light back, since the key light is
    // still on.
    lights.DisableFillLight();
    EXPECT_EQ(Enabled(), OnlyThese({4}));
    lights.DisableKeyAndFillLights();
    EXPECT_EQ(Enabled(), OnlyThese({0}));
    lights.EnableSweepLight();
    lights.EnablePanelLight();
    lights.EnablePlateLight();
    lights.EnablePointLight();
    EXPECT_EQ(Enabled(), OnlyThese({5, 6, 7, 8}));
    lights.DisableSweepLight();
    lights.DisablePanelLight();
    lights.DisablePlateLight();
    lights.DisablePointLight();
    EXPECT_EQ(Enabled(), OnlyThese({0}));

    // With every light on, one that is wrongly switched off shows in the flags. The log is read
    // from the mark onward, so it must hold exactly the six calls from 14 down to 9.
    for (uint32_t i = 0; i < 16; ++i)
        Device().LightEnable(i, true);
    const size_t mark = Device().Log().size();
    lights.DisableSpareLights();
    const std::vector<std::string> spare(Device().Log().begin() + static_cast<long>(mark),
                                         Device().Log().end());
    EXPECT_EQ(spare, (std::vector<std::string>{"LightEnable 14 0", "LightEnable 13 0",
                                               "LightEnable 12 0", "LightEnable 11 0",
                                               "LightEnable 10 0", "LightEnable 9 0"}));
    EXPECT_EQ(Enabled(), OnlyThese({0, 1, 2, 3, 4, 5, 6, 7, 8, 15}));
    lights.DisableAll();
    EXPECT_EQ(Enabled(), OnlyThese({}));
}

// The values follow the size of the cosine of twice the counter in degrees: 30 gives cos 60 = 0.5,
// 45 gives cos 90 = 0, and 90 gives 1. From 91 on z rests at 1, so the dip ends without a jump.
// The counter runs from 0 to 1200 and goes up by one after use, which makes 1201 uses a round.
TEST_F(MenuLightsTest, ThePlateLightDipsOverTheFirst91UsesOfEach1201) {
    struct Case {
        int counter;
        float z;
        int after;
    };
    const Case cases[] = {
        {45, 0.0f, 46}, {30, 0.5f, 31},     {90, 1.0f, 91},
        {91, 1.0f, 92}, {1199, 1.0f, 1200}, {1200, 1.0f, 0},
    };
    for (const Case& c : cases) {
        lights.plateCounter = c.counter;
        lights.EnablePlateLight();
        const Vector3 direction = OnDevice(7).direction;
        EXPECT_FLOAT_EQ(direction.x, -1.0f) << c.counter;
        EXPECT_FLOAT_EQ(direction.y, -0.7f) << c.counter;
        // A tolerance is needed because a cosine of 90 degrees computed in floating point need not
        // be exactly zero.
        EXPECT_NEAR(direction.z, c.z, 1e-6) << c.counter;
        EXPECT_EQ(lights.plateCounter, c.after) << c.counter;
    }
    lights.plateCounter = 60;  // cos 120 degrees is negative: the dip is its size
    lights.EnablePlateLight();
    EXPECT_NEAR(OnDevice(7).direction.z, 0.5f, 1e-6);
}

// Between 450 and 810, w fits half the cosine of the counter less 450, in degrees: 540 gives 0,
// 600 gives half of cos 150 = -0.433, and 630 gives -0.5. Outside that span it rests at 0.5. The
// counter then grows by 4 times the frame delta and 1500 is taken off on reaching it, keeping the
// remainder: 1490 with delta 4 becomes 1506, then 6.
TEST_F(MenuLightsTest, TheSweepLightSwingsBetween450And810AndWrapsAt1500) {
    struct Case {
        float counter, delta, w, after;
    };
    const Case cases[] = {
        {630, 1, -0.5f, 634}, {400, 1, 0.5f, 404}, {600, 2, -0.4330127f, 608},
        {300, 1, 0.5f, 304},  {900, 1, 0.5f, 904}, {540, 1, 0.0f, 544},
        {1498, 1, 0.5f, 2},   {1496, 1, 0.5f, 0},  {1490, 4, 0.5f, 6},
    };
    for (const Case& c : cases) {
        booted.Game().sweepCounter = c.counter;
        booted.Game().frame.delta = c.delta;
        lights.EnableSweepLight();
        // The direction belongs to the counter before it advances: the case at 600 expects the
        // value for 600, not for 608.
        const Vector3 direction = OnDevice(6).direction;
        EXPECT_NEAR(direction.x, c.w, 1e-6) << c.counter;
        EXPECT_FLOAT_EQ(direction.y, -1.0f) << c.counter;
        EXPECT_NEAR(direction.z, 0.75f * c.w, 1e-6) << c.counter;
        EXPECT_FLOAT_EQ(booted.Game().sweepCounter, c.after) << c.counter;
    }
    booted.Game().frame.delta = 1.0f;
}

TEST_F(MenuLightsTest, TheMainLightRewritesTheKeyRecordButNotTheKeyLight) {
    lights.EnableKeyLight(1, 2, 3);
    // The device keeps its own copy of light 4, so rewriting the shared record for the main light
    // must leave this copy as it was.
    const Light key = OnDevice(4);
    lights.SetMainLight();
    EXPECT_EQ(OnDevice(4), key);
    EXPECT_EQ(lights.records[11], OnDevice(0)) << "one record for both";
    EXPECT_EQ(OnDevice(0).direction, (Vector3{1, -1, 1}));
}

TEST_F(MenuLightsTest, TheMenuFrameStartsWithOnlyTheMainLight) {
    GameMenu& menu = booted.Game().menu;
    ASSERT_TRUE(menu.lights);
    // All lights start on, so those found off afterwards were put out during the frame. The check
    // comes after the whole frame, so it also needs the screen that ran in it to leave just light
    // 0 on.
    for (uint32_t i = 0; i < 16; ++i)
        Device().LightEnable(i, true);
    menu.Frame();
    EXPECT_EQ(Enabled(), OnlyThese({0}));
    EXPECT_EQ(OnDevice(0).direction, (Vector3{1, -1, 1}));
}

}  // namespace
}  // namespace bex
