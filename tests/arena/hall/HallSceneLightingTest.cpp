/*
 * Checks the way from a scene's flag word and light record to the lighting of the hall. The flag
 * word sets the hall's switches, the record is read from raw bytes, and HallLights() hands its
 * fields to the parts whose switches are on. Switches must therefore be set before HallLights()
 * runs. A further call first undoes what the previous scene left, and a failed one leaves the hall
 * unlit. Indexes past a table are brought back to its last entry both when reading and when
 * applying.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "HallLightsWorld.h"
#include "common/OptionFlags.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Builds the whole array, so a comparison also catches switches that are on when they should be
// off.
std::array<uint8_t, 11> OnlySwitches(std::initializer_list<int> on) {
    std::array<uint8_t, 11> switches{};
    for (int s : on)
        switches[static_cast<size_t>(s)] = 1;
    return switches;
}

TEST(HallSwitches, SceneFlagBitsReachTheHallShiftedPastSwitchFive) {
    struct Case {
        uint16_t word;
        std::array<uint8_t, 11> switches;
    };
    // Bits 0 to 4 go to the switches of the same number and bits 5 to 9 one place higher, so
    // 0x0020 (bit 5) sets switch 6 and 0x0200 (bit 9) sets switch 10. Switch 5 stays off even with
    // all bits set, and the bits above 9 have no effect.
    const Case cases[] = {
        {0x0000, OnlySwitches({})},
        {0x0020, OnlySwitches({6})},
        {0x001F, OnlySwitches({0, 1, 2, 3, 4})},
        {0x0200, OnlySwitches({10})},
        {0xFFFF, OnlySwitches({0, 1, 2, 3, 4, 6, 7, 8, 9, 10})},
    };
    // One world serves all cases, so a word must also clear what the one before it set: 0x001F
    // follows 0x0020 and expects switch 6 off.
    HallLightsWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << std::hex << c.word);
        Arena().scenePlayer.header.flags = c.word;
        Arena().scenePlayer.ApplySceneFlags();
        EXPECT_EQ(world.hall.switches, c.switches);
    }
}

TEST(HallSwitches, IndexesPastTheLastSwitchChangeNothing) {
    HallLightsWorld world;
    for (int index : {11, 12, -1, 255})
        world.hall.SetSwitch(index, true);
    EXPECT_EQ(world.hall.switches, OnlySwitches({}));
}

TEST(HallLightRecordRead, FieldsComeFromTheirLittleEndianOffsets) {
    std::array<uint8_t, HallLightRecord::kBytes> bytes{};
    // Writes the low byte first whatever the byte order of the machine running the test.
    auto put = [&](size_t offset, uint16_t value) {
        bytes[offset] = static_cast<uint8_t>(value);
        bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    };
    put(0, 9);
    put(2, 3);
    // The nine loop colours fill bytes 4 to 21. The remainder keeps them within the eight presets,
    // so the last one wraps to 0 and none is corrected.
    for (size_t i = 0; i < 9; ++i)
        put(4 + 2 * i, static_cast<uint16_t>(i % 8));
    put(22, 2);
    put(26, 5);
    put(32, 1);
    put(38, 2);
    put(44, 3);
    put(46, 7);
    put(50, 6);
    put(52, 4);
    put(56, 4);
    put(58, 5);
    put(60, 3);
    put(62, 5);
    put(66, 7);
    put(72, 2);
    // Both bytes are set, so a reader that took only the low one would return 1.
    put(74, 0x0101);
    put(80, 1);
    put(82, 0xFFFF);
    DebugCapture debug;

    const HallLightRecord record = ReadHallLightRecord(bytes);

    EXPECT_EQ(record.loopMode, 9);
    EXPECT_EQ(record.loopSpeed, 3);
    EXPECT_EQ(record.loopColours, (std::array<uint16_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(record.stageLampMode, 2);
    EXPECT_EQ(record.stageLampColour, 5);
    EXPECT_EQ(record.wallColourA, 1);
    EXPECT_EQ(record.wallColourB, 2);
    EXPECT_EQ(record.wallColourC, 3);
    EXPECT_EQ(record.spriteMode, 7);
    EXPECT_EQ(record.spriteColour, 6);
    EXPECT_EQ(record.matLampMode, 4);
    EXPECT_EQ(record.matColourA, 4);
    EXPECT_EQ(record.matColourB, 5);
    EXPECT_EQ(record.brightness, 3);
    EXPECT_EQ(record.crowdMode, 5);
    EXPECT_EQ(record.crowdColour, 7);
    EXPECT_EQ(record.fogColour, 2);
    EXPECT_EQ(record.sweepMode, 0x0101);
    EXPECT_EQ(record.characterLightColour, 1);
    EXPECT_EQ(record.flashPreset, 0xFFFF);
    // Modes and the flash preset pass through unchecked, 0xFFFF included; had a field been
    // corrected there would be a line here.
    EXPECT_TRUE(debug.lines.empty());
}

TEST(HallLightRecordRead, IndexesPastTheirTablesTakeTheLastEntryWithALineNamingTheField) {
    struct Case {
        size_t offset;
        uint16_t value;
        uint16_t HallLightRecord::*field;
        uint16_t expected;
        const char* name;
    };
    // Colours stop at 7 and brightness at 4. The value 0x8000 would be negative as a signed number
    // and slip under an upper limit, so it shows that the index is compared unsigned.
    const Case cases[] = {
        {26, 8, &HallLightRecord::stageLampColour, 7, "stage lamp colour"},
        {32, 0xFFFF, &HallLightRecord::wallColourA, 7, "wall lamp colour A"},
        {50, 200, &HallLightRecord::spriteColour, 7, "sprite colour"},
        {58, 9, &HallLightRecord::matColourB, 7, "mat lamp colour B"},
        {60, 5, &HallLightRecord::brightness, 4, "hall brightness"},
        {60, 0x8000, &HallLightRecord::brightness, 4, "hall brightness"},
        {66, 8, &HallLightRecord::crowdColour, 7, "crowd light colour"},
        {72, 12, &HallLightRecord::fogColour, 7, "fog colour"},
        {80, 100, &HallLightRecord::characterLightColour, 7, "character light colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<uint8_t, HallLightRecord::kBytes> bytes{};
        bytes[c.offset] = static_cast<uint8_t>(c.value);
        bytes[c.offset + 1] = static_cast<uint8_t>(c.value >> 8);
        DebugCapture debug;
        const HallLightRecord record = ReadHallLightRecord(bytes);
        EXPECT_EQ(record.*c.field, c.expected);
        // All other bytes are zero and within range, so the one bad field must account for the
        // only line.
        ASSERT_EQ(debug.lines.size(), 1u);
        EXPECT_TRUE(debug.Mentions(c.name));
    }

    std::array<uint8_t, HallLightRecord::kBytes> bytes{};
    // Loop colour 3 sits at byte 10; 8 is the first index past the presets. Its line also has to
    // give the position in the list.
    bytes[4 + 2 * 3] = 8;
    DebugCapture debug;
    EXPECT_EQ(ReadHallLightRecord(bytes).loopColours[3], 7);
    EXPECT_TRUE(debug.Mentions("loop colour 3"));
}

// What a record leaves in the hall and its seams.
TEST(HallLights, BrightnessIndexSetsTheHallColourAndTheRestIsReset) {
    const float brightness[] = {0.048f, 0.096f, 0.24f, 0.6f, 1.0f};
    for (uint16_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        HallLightsWorld world(std::vector<datakit::P12Row>{{-2, 8, 30}, {2, 8, 30}});
        Hall& hall = world.hall;
        // A scene before left spots, fog, flashes and crowd lighting behind.
        hall.SetSwitch(6, true);
        hall.SetSwitch(7, true);
        hall.SetSwitch(8, true);
        hall.SetSwitch(10, true);
        ASSERT_TRUE(HallLights(hall, RecordWithBrightness(4)));
        ASSERT_EQ(hall.sweepLights.size(), 2u);
        // With the switches off the second call starts nothing new, so whatever is found
        // afterwards was either reset or left over.
        hall.switches = {};

        ASSERT_TRUE(HallLights(hall, RecordWithBrightness(index)));

        const float v = brightness[index];
        EXPECT_EQ(hall.colour.r, v);
        EXPECT_EQ(hall.colour.g, v);
        EXPECT_EQ(hall.colour.b, v);
        EXPECT_EQ(hall.colour.a, 1.0f);
        EXPECT_EQ(hall.sceneLightLevel, 1.0f);
        EXPECT_EQ(hall.sceneLighting, 1);
        EXPECT_EQ(Arena().hallFog.mode, 0);
        EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(0));
        EXPECT_FALSE(Arena().audience.lighting);
        EXPECT_TRUE(hall.sweepLights.empty());
        // The nodes must be gone from the engine's light set as well, not just from the hall's
        // list.
        EXPECT_EQ(world.lights.Count(), 0);
    }
}

TEST(HallLights, EachSwitchHandsItsFieldsToItsPart) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    for (int s : {4, 6, 7, 9, 10})
        hall.SetSwitch(s, true);
    HallLightRecord record = RecordWithBrightness(4);
    record.matLampMode = 2;
    record.matLampSpeed = 1;
    record.matColourA = 1;
    record.matColourB = 3;
    record.crowdMode = 4;
    record.crowdSpeed = 2;
    record.crowdColour = 6;
    record.fogColour = 5;
    record.characterLightMode = 1;
    record.characterLightSpeed = 3;
    record.characterLightColour = 2;
    record.flashPreset = 2;

    ASSERT_TRUE(HallLights(hall, record));

    EXPECT_EQ(hall.groups[5].mode, 2);
    // Speed step 1 stands for 0.015; the group had no negative speed, so the sign is positive.
    EXPECT_FLOAT_EQ(hall.groups[5].speed, 0.015f);
    // Colour A goes to the first row of mat lamps and colour B to the second, checked here at the
    // outer lamp of either row.
    EXPECT_EQ(hall.lamps[7].colour.r, kHallColourPresets[1].r);
    EXPECT_EQ(hall.lamps[14].colour.b, kHallColourPresets[3].b);
    EXPECT_EQ(hall.lamps[10].on, 1);
    EXPECT_TRUE(Arena().audience.lighting);
    EXPECT_EQ(Arena().audience.zoneColour, 6);
    EXPECT_EQ(Arena().audience.zoneMode, 4);
    EXPECT_EQ(Arena().audience.zoneSpeed, 2);
    EXPECT_EQ(Arena().hallFog.mode, 1);
    EXPECT_EQ(Arena().hallFog.colour.r, kHallColourPresets[5].r);
    EXPECT_EQ(Arena().hallFog.colour.b, kHallColourPresets[5].b);
    const CharacterLight& light = Arena().characterLight;
    EXPECT_EQ(light.slots, (std::array<uint8_t, 3>{1, 0, 1}));
    EXPECT_EQ(light.colour.g, kHallColourPresets[2].g);
    EXPECT_EQ(light.mode, 1);
    EXPECT_EQ(light.speedStep, 3);
    // The preset is shifted by one: 2 in the record selects interval 3, because interval 0 is the
    // one used when a scene has no flashes of its own.
    EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(3));
}

TEST(HallLights, SweepSpotsComeFromTheTableRows) {
    HallLightsWorld world(std::vector<datakit::P12Row>{{-2, 8, 30}, {2.5f, 8, 31}});
    Hall& hall = world.hall;
    hall.SetSwitch(8, true);
    HallLightRecord record = RecordWithBrightness(4);
    record.sweepMode = 1;

    ASSERT_TRUE(HallLights(hall, record));

    EXPECT_EQ(hall.sweepMode, 1);
    EXPECT_EQ(Arena().spotLights.count, 2);
    ASSERT_EQ(hall.sweepLights.size(), 2u);
    // Table rows are scaled by ten on all axes, so 2.5, 8, 31 becomes 25, 80, 310.
    const Vec3 expected[] = {{-20, 80, 300}, {25, 80, 310}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const LightNode& node = *hall.sweepLights[i];
        EXPECT_EQ(node.position.x, expected[i].x);
        EXPECT_EQ(node.position.y, expected[i].y);
        EXPECT_EQ(node.position.z, expected[i].z);
        EXPECT_EQ(node.intensity, 1.0f);
        EXPECT_EQ(node.flags, 0xC1);
        EXPECT_EQ(node.target.y, 20.0f);
        EXPECT_EQ(node.target.z, 200.0f);
        EXPECT_EQ(node.width, 3.0f);
        EXPECT_EQ(node.height, 120.0f);
        EXPECT_EQ(node.spriteTexture, 0);
        EXPECT_EQ(hall.spotTargets[i].z, 200.0f);
    }
    EXPECT_EQ(world.lights.Count(), 2);
}

// Short, long or missing tables and a full light set: only spots and nodes that exist are used.
TEST(HallLights, SweepSpotsTakeOnlyWhatTheTableAndTheLightSetHold) {
    struct Case {
        const char* name;
        std::optional<std::vector<datakit::P12Row>> rows;
        int lightsBefore;
        int spots;
        size_t nodes;
    };
    // Spots follow the rows and stop at 255, while nodes also depend on free places in the light
    // set, which holds 255. With 254 taken, two rows give two spots but one node; with 255 taken,
    // none. A missing file and an empty table both give no spots, and only the missing file is
    // reported.
    const Case cases[] = {
        {"no table", std::nullopt, 0, 0, 0},
        {"no rows", std::vector<datakit::P12Row>{}, 0, 0, 0},
        {"one row", std::vector<datakit::P12Row>{{1, 2, 3}}, 0, 1, 1},
        {"300 rows", std::vector<datakit::P12Row>(300, {1, 2, 3}), 0, 255, 255},
        {"one free light", std::vector<datakit::P12Row>{{1, 2, 3}, {4, 5, 6}}, 254, 2, 1},
        {"a full light set", std::vector<datakit::P12Row>{{1, 2, 3}, {4, 5, 6}}, 255, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HallLightsWorld world(c.rows);
        Hall& hall = world.hall;
        for (int i = 0; i < c.lightsBefore; ++i)
            world.lights.AddLight();
        hall.SetSwitch(8, true);
        DebugCapture debug;

        ASSERT_TRUE(HallLights(hall, RecordWithBrightness(4)));

        EXPECT_EQ(Arena().spotLights.count, c.spots);
        EXPECT_EQ(hall.sweepLights.size(), c.nodes);
        for (const LightNode* node : hall.sweepLights)
            EXPECT_EQ(node->intensity, 1.0f);
        EXPECT_EQ(debug.Mentions("LListA.fda"), !c.rows);
        // The fade and a new scene touch only the nodes that exist.
        hall.OnInterSceneStart();
        hall.OnInterSceneEnd();
        hall.FadeStep();
        hall.switches = {};
        ASSERT_TRUE(HallLights(hall, RecordWithBrightness(4)));
        // Clearing the scene gives back just the hall's own nodes; the lights added beforehand
        // stay.
        EXPECT_EQ(world.lights.Count(), c.lightsBefore);
    }
}

// Spots that cannot be set up fail the scene's lighting, and nothing of it stays.
TEST(HallLights, AFailedSpotSetUpLeavesNoLightingBehind) {
    HallLightsWorld world(std::vector<datakit::P12Row>{{-2, 8, 30}, {2, 8, 30}});
    Hall& hall = world.hall;
    // Spots that project textures need a device for their falloff texture; this game has none.
    Shell().app.flags.deviceCapsFlags |= DeviceCaps::kShaders;
    ASSERT_EQ(Shell().app.Device(), nullptr);
    for (int s : {0, 1, 4, 6, 7, 8, 10})
        hall.SetSwitch(s, true);
    // Brightness 1 and flash preset 3 differ from the unlit state, so values applied before the
    // failure would be noticed: the hall colour has to be back at 1 and the flashes at interval 0.
    HallLightRecord record = RecordWithBrightness(1);
    record.flashPreset = 3;

    EXPECT_FALSE(HallLights(hall, record));

    // The switches are cleared too, so later steps find nothing turned on for this scene.
    EXPECT_EQ(hall.switches, OnlySwitches({}));
    EXPECT_EQ(hall.sceneLighting, 0);
    EXPECT_EQ(hall.sceneLightLevel, 0.0f);
    EXPECT_EQ(hall.colour.r, 1.0f);
    EXPECT_TRUE(hall.sweepLights.empty());
    EXPECT_EQ(world.lights.Count(), 0);
    EXPECT_EQ(Arena().flashes.baseInterval, CameraFlashes::IntervalOf(0));
    EXPECT_EQ(Arena().hallFog.mode, 0);
    EXPECT_FALSE(Arena().audience.lighting);
    EXPECT_EQ(Arena().characterLight.slots, (std::array<uint8_t, 3>{}));
}

TEST(HallLights, RowsShorterThanAPointAreRefusedNamingTheFile) {
    // Two floats per row cannot hold a position. The game is built directly here because
    // HallLightsWorld writes three-value rows only.
    datakit::FdaTable pairs{{"FLOAT2"}, {{"1", "2"}, {"3", "4"}}};
    EngineGame game({{"QUIBFILES\\Fda\\LightData\\LListA.fda", datakit::FdaBytes(pairs)}});
    Hall& hall = Arena().hall;
    hall.SetSwitch(8, true);
    DebugCapture debug;

    // Unlike a failed spot set-up, an unusable table does not fail the lighting: the call succeeds
    // with no spots.
    ASSERT_TRUE(HallLights(hall, RecordWithBrightness(4)));

    EXPECT_TRUE(hall.sweepLights.empty());
    EXPECT_TRUE(debug.Mentions("LListA.fda"));
}

TEST(HallLights, RecordIndexesPastTheirTablesUseTheLastEntry) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    for (int s : {6, 7})
        hall.SetSwitch(s, true);
    // This record is filled in directly and skips ReadHallLightRecord(), so HallLights() must
    // limit the indexes itself: brightness falls back to entry 4, which is 1.0, and both colours
    // to preset 7, whose red is 0.
    HallLightRecord record = RecordWithBrightness(0xFFFF);
    record.crowdColour = 300;
    record.fogColour = 8;

    ASSERT_TRUE(HallLights(hall, record));

    EXPECT_EQ(hall.colour.r, 1.0f);
    EXPECT_EQ(Arena().audience.zoneColour, 7);
    EXPECT_EQ(Arena().hallFog.colour.r, 0.0f);
}

}  // namespace
}  // namespace bex::test
