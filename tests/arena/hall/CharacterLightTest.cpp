/*
 * Checks how a performer is lit from where he stands, by reading the lights back from a recording
 * device. LightAt sets the ambient light and the two key lights 0 and 1, then may switch on the
 * extra lights 6 and 7 for the ramp, the stage or the ring, each of which has its own slot to
 * enable it. Scene level, fog hold, lamps and stage strips are shared arena state that the tests
 * set first. Frame only moves the stage light's flashing along.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/ModelTestSupport.h"
#include "match/wrestlers/WrestlerSlot.h"

namespace bex::test {
namespace {

class CharacterLightTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Scene lighting in force unless a case says otherwise.
        Arena().hall.sceneLightLevel = 1.0f;
        // Lights 6 and 7 start dark, so a test that finds one lit knows that its own call did it.
        light.DisableExtraLights();
    }

    Light DeviceLight(uint32_t index) {
        Light out;
        // A failed read is reported but does not stop the test; the caller then gets a default
        // light.
        EXPECT_EQ(world.Device().GetLight(index, out), DeviceResult::Ok) << "light " << index;
        return out;
    }
    bool Enabled(uint32_t index) { return world.Device().GetLightEnable(index); }

    // Lights the performer at (x, z), then reports which extra lights it left on.
    std::pair<bool, bool> ExtraLightsAt(float x, float z) {
        // Without this a light left on by an earlier position would be reported as lit by this
        // one.
        light.DisableExtraLights();
        light.LightAt(x, z);
        return {Enabled(6), Enabled(7)};
    }

    static void ExpectColour(const Light& l, float r, float g, float b) {
        EXPECT_FLOAT_EQ(l.diffuse.r, r);
        EXPECT_FLOAT_EQ(l.diffuse.g, g);
        EXPECT_FLOAT_EQ(l.diffuse.b, b);
    }
    static void ExpectVector(const Vector3& v, float x, float y, float z) {
        EXPECT_FLOAT_EQ(v.x, x);
        EXPECT_FLOAT_EQ(v.y, y);
        EXPECT_FLOAT_EQ(v.z, z);
    }

    // Declared before the reference below, so that the game objects are built by the time Arena()
    // is asked for the light.
    ModelGame world;
    CharacterLight& light = Arena().characterLight;
};

TEST_F(CharacterLightTest, IntensitiesFollowTheSceneAndTheHallLevel) {
    struct Case {
        const char* name;
        bool special;
        float sceneLevel;
        float z;
        float key0, key1, ambient;
    };
    // The values slide from the unlit set to the scene's set with the scene level: at 0.5, key0 is
    // halfway from 1.0 to 0.5, so 0.75, and ambient halfway from 0.25 to 0.35, so 0.3. At level 0
    // the kind of scene makes no difference.
    const Case cases[] = {
        {"no scene lighting", false, 0.0f, 100.0f, 1.0f, 0.75f, 0.25f},
        {"no scene lighting, special", true, 0.0f, 135.0f, 1.0f, 0.75f, 0.25f},
        {"ordinary scene", false, 1.0f, 100.0f, 0.5f, 0.5f, 0.35f},
        {"ordinary scene, back of the stage", false, 1.0f, 340.0f, 0.5f, 0.5f, 0.0f},
        {"special scene", true, 1.0f, 135.0f, 0.85f, 0.5525f, 0.025f},
        {"half faded", false, 0.5f, 100.0f, 0.75f, 0.625f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wipes the scene name of the case before; otherwise every case after a special one would
        // count as special too.
        std::memset(Arena().scenePlayer.header.names[0].data(), 0, 4);
        if (c.special) std::memcpy(Arena().scenePlayer.header.names[0].data(), "c002", 4);
        Arena().hall.sceneLightLevel = c.sceneLevel;
        light.LightAt(0.0f, c.z);
        EXPECT_FLOAT_EQ(light.key0, c.key0);
        EXPECT_FLOAT_EQ(light.key1, c.key1);
        EXPECT_NEAR(light.ambient, c.ambient, 1e-6f);
        ExpectColour(DeviceLight(0), light.key0, light.key0, light.key0);
        ExpectColour(DeviceLight(1), light.key1, light.key1, light.key1);
    }
}

TEST_F(CharacterLightTest, AmbientAndKeyLightsReachTheDevice) {
    Arena().hall.sceneLightLevel = 0.0f;
    // Switched off first, so that finding it on afterwards is LightAt's doing.
    world.Device().SetRenderState(RenderState::Lighting, 0);
    light.LightAt(10.0f, 0.0f);
    // 0.25 -> 63, raised by a tenth on the device.
    EXPECT_EQ(Engine().lights.ambientRed, 63);
    // 0.25 x 255 = 63.75 is stored as 63; a tenth more is 69.3, cut to 69 or 0x45.
    EXPECT_EQ(world.Device().GetRenderState(RenderState::Ambient), 0xFF454545u);
    EXPECT_EQ(world.Device().GetRenderState(RenderState::Lighting), 1u);
    // At the ring (C = 1) the lines end at (200, 100, 0) and (-200, 100, 0).
    const Light key0 = DeviceLight(0);
    EXPECT_EQ(key0.type, LightType::Directional);
    ExpectVector(key0.position, 10, 0, 0);
    // The direction is the performer's position minus the line's end, not scaled to length 1: (10,
    // 0, 0) - (200, 100, 0) = (-190, -100, 0).
    ExpectVector(key0.direction, -190, -100, 0);
    ExpectVector(DeviceLight(1).direction, 210, -100, 0);
    EXPECT_TRUE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    // On the stage (C = 0) they start at (0, 100, 400) and (0, 100, -400).
    light.LightAt(10.0f, 300.0f);
    // The same subtraction with the stage ends: (10, 0, 300) - (0, 100, 400) = (10, -100, -100).
    ExpectVector(DeviceLight(0).direction, 10, -100, -100);
    ExpectVector(DeviceLight(1).direction, 10, -100, 700);

    // With lighting off in the graphics settings, LightAt must switch the device state off again
    // although the calls above switched it on.
    Engine().graphics.lighting = false;
    light.LightAt(10.0f, 0.0f);
    EXPECT_EQ(world.Device().GetRenderState(RenderState::Lighting), 0u);
}

TEST_F(CharacterLightTest, AFogHoldFlashesTheKeysForTwoFramesAtMost) {
    HallFog& fog = Arena().hallFog;
    fog.hold = 3;
    light.LightAt(0.0f, 100.0f);
    EXPECT_EQ(light.key0, 0.8f);
    EXPECT_EQ(light.key1, 0.8f);
    EXPECT_EQ(light.ambient, 0.5f);
    // One tick of the flash is left after this frame, which is why the next call stays bright
    // although the hold is already over.
    EXPECT_EQ(light.flashCounter, 1);
    fog.hold = 0;
    light.LightAt(0.0f, 100.0f);
    EXPECT_EQ(light.key0, 0.8f) << "the second frame of the flash";
    light.LightAt(0.0f, 100.0f);
    EXPECT_EQ(light.key0, 0.5f);

    // A frame of three or four ticks ends the flash at once instead of passing zero.
    for (float delta : {3.0f, 4.0f}) {
        // A delta larger than what is left must stop the counter at 0. A negative count could pass
        // for a running flash, and the keys would not return to 0.5.
        SCOPED_TRACE(delta);
        Shell().frame.delta = delta;
        fog.hold = 1;
        light.LightAt(0.0f, 100.0f);
        EXPECT_EQ(light.flashCounter, 0);
        fog.hold = 0;
        light.LightAt(0.0f, 100.0f);
        EXPECT_EQ(light.key0, 0.5f);
        EXPECT_EQ(light.flashCounter, 0);
    }
    // The delta is shared by the whole shell and has to be 1 again for the tests that count single
    // frames.
    Shell().frame.delta = 1.0f;
}

TEST_F(CharacterLightTest, ARampPerformerTakesTheColourOfTheStripBelow) {
    StageLoops& loops = Arena().hall.loops;
    // Level and blue differ from strip to strip, so taking a neighbouring strip by mistake changes
    // the expected colour.
    for (size_t i = 0; i < StageLoops::kLoops; ++i) {
        loops.levels[i] = 0.1f * static_cast<float>(i + 1);
        loops.colours[i] = {0.5f, 0.8f, 0.05f * static_cast<float>(i), 1.0f};
    }
    light.SetSlot(1, true);
    WrestlerSlot slot;
    slot.position = {0.0f, 0.0f, 150.0f};
    ScenePerformer performer;
    // LightCharacter gets the position through this pointer, so the slot has to outlive the call.
    performer.slot = &slot;

    light.DisableExtraLights();
    light.LightCharacter(performer);
    EXPECT_FALSE(Enabled(6));
    ASSERT_TRUE(Enabled(7));
    const Light seven = DeviceLight(7);
    // Strip int(25 x 0.18) = 4 at O = min((150 - 115) x 0.1, 1) = 1.
    ExpectColour(seven, 0.5f * 0.75f, 0.5f * 1.0f, 0.5f * 0.3f);
    // The light points straight up from 100 below the performer, as the strip lies under his feet.
    ExpectVector(seven.direction, 0, 1, 0);
    ExpectVector(seven.position, 0, -100, 0);

    struct Case {
        float x, z;
        size_t strip;
        float o;
    };
    // The strip is int((x + 25) x 0.18): 24.9 gives 8.98 and so 8, while -20 gives 0.9 and -19.4
    // gives 1.008, on either side of a border. The strength falls off towards both ends of the
    // ramp; at z = 115 it is 0, yet the light is still switched on.
    const Case cases[] = {
        {-25.0f, 150.0f, 0, 1.0f}, {24.9f, 150.0f, 8, 1.0f}, {-20.0f, 150.0f, 0, 1.0f},
        {-19.4f, 200.0f, 1, 1.0f}, {0.0f, 258.0f, 4, 0.4f},  {0.0f, 120.0f, 4, 0.5f},
        {10.0f, 115.0f, 6, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_EQ(ExtraLightsAt(c.x, c.z), std::make_pair(false, true));
        const HallColour& colour = loops.colours[c.strip];
        const float lit = c.o * loops.levels[c.strip];
        const Light l = DeviceLight(7);
        EXPECT_NEAR(l.diffuse.r, lit * std::min(1.5f * colour.r, 1.0f), 1e-6f);
        EXPECT_NEAR(l.diffuse.b, lit * std::min(1.5f * colour.b, 1.0f), 1e-6f);
    }

    light.SetSlot(1, false);
    EXPECT_EQ(ExtraLightsAt(0.0f, 150.0f), std::make_pair(false, false));
}

TEST_F(CharacterLightTest, TheStageLightFlashesBySideInModesOneAndTwo) {
    light.SetSlot(0, true);
    light.SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    light.SetSpeed(4);
    light.SetMode(0);
    // N = min((262.5 - 260) x 0.2, 1) = 0.5.
    EXPECT_EQ(ExtraLightsAt(0.0f, 262.5f), std::make_pair(true, true));
    // Half strength at this depth, so each part of the colour is halved. Mode 0 lights both sides
    // at once.
    ExpectColour(DeviceLight(6), 0.5f, 0.25f, 0.125f);
    ExpectVector(DeviceLight(6).direction, 1, -1, 0);
    ExpectVector(DeviceLight(7).direction, -1, -1, 0);

    light.SetMode(1);
    // Set by hand so that the cycle starts from the top, where the right side is lit.
    light.level = 1.0f;
    // 0.2 a frame: the right side at 1, 0.8, 0.6, the left at 0.4, 0.2, then refilled.
    bool refilled = false;
    std::vector<int> sides;
    for (int frame = 0; frame < 8; ++frame) {
        const auto [six, seven] = ExtraLightsAt(0.0f, 300.0f);
        EXPECT_NE(six, seven) << "one side at a time";
        // Only the first five frames are recorded. Rounding may leave a sliver above zero after
        // five steps of 0.2, so the frame in which the refill falls is not fixed.
        if (sides.size() < 5) sides.push_back(six ? 6 : 7);
        const float before = light.level;
        light.Frame();
        // The level only falls between refills, so a rise across Frame means that one took place.
        refilled = refilled || light.level > before;
        EXPECT_GT(light.level, 0.0f);
        EXPECT_LE(light.level, 1.0f);
    }
    EXPECT_EQ(sides, (std::vector<int>{6, 6, 6, 7, 7}));
    EXPECT_TRUE(refilled);
    // The full colour, although the level has been falling: the level chooses the side and does
    // not dim the light.
    ExpectColour(DeviceLight(6), 1.0f, 0.5f, 0.25f);
    EXPECT_EQ(light.colour.r, 1.0f) << "mode 1 keeps its colour";

    light.SetMode(2);
    Shell().random.Reset();
    // Less than one step of 0.2, so the next Frame has to refill the level, and in mode 2 a refill
    // also picks a new colour.
    light.level = 0.1f;
    light.Frame();
    EXPECT_EQ(light.level, 1.0f);
    // The first number after a reset is 41: preset 41 % 7.
    EXPECT_EQ(light.colour.r, kHallColourPresets[6].r);
    EXPECT_EQ(light.colour.g, kHallColourPresets[6].g);
    EXPECT_EQ(light.colour.b, kHallColourPresets[6].b);

    light.SetSlot(0, false);
    EXPECT_EQ(ExtraLightsAt(0.0f, 300.0f), std::make_pair(false, false));
}

TEST_F(CharacterLightTest, TheRingLightsFollowTheNearestMatLampWithin25) {
    Hall& hall = Arena().hall;
    // Lamp 11 feeds light 6 and lamp 7 feeds light 7 in the checks below; different fades and
    // colours keep the two apart.
    hall.lamps[11].fadeLevel = 1.0f;
    hall.lamps[11].colour = {0.25f, 0.5f, 0.1f, 1.0f};
    hall.lamps[7].fadeLevel = 0.5f;
    hall.lamps[7].colour = {1.0f, 1.0f, 1.0f, 1.0f};
    light.SetSlot(2, true);

    // Light 6 from (-30, -30) at distance 10: O = 0.6; light 7 from (-30, 0) at 20: O = 0.1.
    EXPECT_EQ(ExtraLightsAt(-30.0f, -20.0f), std::make_pair(true, true));
    // The strength is (25 - distance) x 0.04 x fade, and the colour is doubled: at distance 10
    // that is 0.6, so red is 2 x 0.6 x 0.25 = 0.3. Light 7 at distance 20 with fade 0.5 gets 0.1,
    // so 0.2.
    ExpectColour(DeviceLight(6), 0.3f, 0.6f, 0.12f);
    ExpectColour(DeviceLight(7), 0.2f, 0.2f, 0.2f);
    ExpectVector(DeviceLight(6).direction, 0, -1, 0);
    // Right under a lamp of colour 1 the light is capped at 1.
    hall.lamps[7].fadeLevel = 1.0f;
    EXPECT_EQ(ExtraLightsAt(30.0f, 0.0f), std::make_pair(false, true));
    // At distance 0 the doubled colour would be 2, which the cap brings down to 1.
    ExpectColour(DeviceLight(7), 1.0f, 1.0f, 1.0f);

    struct Case {
        float x, z;
        bool six, seven;
    };
    // The reach ends just before 25, and the zone just before 40. A lamp at (30, 30) would reach
    // the last position, but the zone is tested as well.
    const Case cases[] = {
        {0.0f, 0.0f, false, false},    // 30 from every lamp
        {-30.0f, -5.0f, false, true},  // exactly 25 from (-30, -30)
        {-30.0f, -5.1f, true, true},   // just inside
        {39.9f, 39.9f, true, false},   // the zone's far corner
        {40.0f, 30.0f, false, false},  // outside the zone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.z);
        EXPECT_EQ(ExtraLightsAt(c.x, c.z), std::make_pair(c.six, c.seven));
    }

    light.SetSlot(2, false);
    EXPECT_EQ(ExtraLightsAt(-30.0f, -20.0f), std::make_pair(false, false));
}

TEST_F(CharacterLightTest, OutsideTheZonesOnlyKeyLightsAndAmbient) {
    // With all three slots on and the lamps lit, only the position can keep the extra lights off.
    for (int slot = 0; slot < 3; ++slot)
        light.SetSlot(slot, true);
    Arena().hall.lamps[7].fadeLevel = 1.0f;
    Arena().hall.lamps[11].fadeLevel = 1.0f;
    // The places lie just past the edges or in the gaps between zones. The ramp takes x = -25 but
    // not 25, and z = 60 lies between ring and ramp.
    const float places[][2] = {{25.0f, 150.0f}, {-26.0f, 300.0f}, {0.0f, 340.0f},
                               {0.0f, 60.0f},   {-100.0f, 0.0f},  {0.0f, -40.1f}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place[0] << ", " << place[1]);
        EXPECT_EQ(ExtraLightsAt(place[0], place[1]), std::make_pair(false, false));
        EXPECT_TRUE(Enabled(0));
        EXPECT_TRUE(Enabled(1));
    }
}

TEST_F(CharacterLightTest, SettersRefuseValuesOutOfRange) {
    light.SetMode(1);
    light.SetSpeed(3);
    // 255 is what -1 becomes in an unsigned byte, as 65535 is in 16 bits. Values out of range are
    // ignored and not clamped, so mode 1 and speed 3 must survive.
    for (int bad : {-1, 3, 255}) {
        light.SetMode(bad);
        light.SetSlot(bad, true);
    }
    for (int bad : {-1, 5, 65535})
        light.SetSpeed(bad);
    EXPECT_EQ(light.mode, 1);
    EXPECT_EQ(light.speedStep, 3);
    // No slot was switched on with a valid number, so a set entry would mean that a bad index had
    // been written through.
    EXPECT_EQ(light.slots, (std::array<uint8_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace bex::test
