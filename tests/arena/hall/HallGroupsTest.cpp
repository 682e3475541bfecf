/*
 * Checks the lamp groups of the hall: how their settings are stored, which lamps they reach, and
 * what one animation step does to lamps, phase and rig lights. A test usually builds a fresh
 * world, writes a group's mode, phase and speed directly, calls AnimateGroups() once and reads the
 * lamps back. The group's switch has to be on for the step to act. Random colours are predicted
 * with a copy of the shell's generator taken before the step.
 */
#include <gtest/gtest.h>

#include "HallLightsWorld.h"

namespace bex::test {
namespace {

TEST(HallGroupSettings, SpeedStepsKeepTheSignAndModesAndStepsOutOfRangeAreIgnored) {
    struct Case {
        const char* name;
        int group;
        float speedBefore;
        int step;
        size_t changed;
        float speed;
    };
    // A step picks a magnitude and the old sign is kept, so -0.0075 with step 2 becomes -0.03,
    // while a speed of 0 counts as positive. Group 6 has no settings of its own and writes to
    // group 5, which is why the index to check is listed apart from the group passed in.
    const Case cases[] = {
        {"step 2", 0, 0.0f, 2, 0, 0.03f},
        {"negative stays negative", 0, -0.0075f, 2, 0, -0.03f},
        {"step 4", 3, 0.01f, 4, 3, 0.15f},
        {"step 5 ignored", 0, 0.0075f, 5, 0, 0.0075f},
        {"group 6 is group 5", 6, -0.1f, 1, 5, -0.015f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HallLightsWorld world;
        world.hall.groups[c.changed].speed = c.speedBefore;
        world.hall.SetGroupSpeed(c.group, c.step);
        EXPECT_FLOAT_EQ(world.hall.groups[c.changed].speed, c.speed);
    }

    HallLightsWorld world;
    Hall& hall = world.hall;
    // After a request for mode 6 the group reads 3, whereas 5, the highest mode, is stored as
    // given.
    hall.SetGroupMode(0, 6);
    EXPECT_EQ(hall.groups[0].mode, 3);
    hall.SetGroupMode(0, 5);
    EXPECT_EQ(hall.groups[0].mode, 5);
    hall.SetGroupMode(6, 1);
    EXPECT_EQ(hall.groups[5].mode, 1);
    // These two calls have no expectation after them; an unknown group only has to be survived.
    hall.SetGroupMode(7, 1);
    hall.SetGroupSpeed(7, 1);
}

TEST(HallGroupSettings, GroupsSwitchAndColourTheirLamps) {
    struct Case {
        int group;
        std::vector<size_t> switched;
        std::vector<size_t> coloured;
    };
    // Groups 5 and 6 share one switch range but not their colours: either one switches all eight
    // mat lamps, while 5 paints lamps 7 to 10 and 6 paints 11 to 14.
    const Case cases[] = {
        {0, {0, 1}, {0, 1}},
        {1, {2, 3}, {2, 3}},
        {2, {4}, {4}},
        {3, {5}, {5}},
        {4, {6}, {6}},
        {5, {7, 8, 9, 10, 11, 12, 13, 14}, {7, 8, 9, 10}},
        {6, {7, 8, 9, 10, 11, 12, 13, 14}, {11, 12, 13, 14}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        HallLightsWorld world;
        Hall& hall = world.hall;
        hall.EnableGroup(c.group, true);
        hall.SetGroupColour(c.group, kHallColourPresets[4]);
        for (size_t lamp = 0; lamp < Hall::kLamps; ++lamp) {
            SCOPED_TRACE(lamp);
            const bool switched =
                std::find(c.switched.begin(), c.switched.end(), lamp) != c.switched.end();
            const bool coloured =
                std::find(c.coloured.begin(), c.coloured.end(), lamp) != c.coloured.end();
            EXPECT_EQ(hall.lamps[lamp].on, switched ? 1 : 0);
            // An unpainted lamp reads red 0, so the comparison can only tell the lamps apart while
            // preset 4 has some red in it.
            EXPECT_EQ(hall.lamps[lamp].colour.r, coloured ? kHallColourPresets[4].r : 0.0f);
        }
    }
}

// The stage lamps of group 0 (lamps 0 and 1) by mode and where the phase goes.
TEST(HallGroupAnimation, StageLampsSwitchAtThePhaseEnds) {
    struct Case {
        const char* name;
        int mode;
        float phase;
        float speed;
        int aBefore, bBefore;
        int a, b;
        float phaseAfter;
    };
    // In modes 1 to 3 the speed is added to the phase and the sum is held within 0 and 1: 0.98 +
    // 0.03 stops at 1, 0.02 - 0.03 at 0. Lamps change only on reaching an end, so at 0.53 they
    // keep their state. Mode 2 runs the two lamps in opposition. Modes 0, 4 and 5 leave the phase
    // where it was.
    const Case cases[] = {
        {"mode 0 switches both on", 0, 0.5f, 0.03f, 0, 0, 1, 1, 0.5f},
        {"mode 1 low end", 1, 0.02f, -0.03f, 1, 1, 0, 0, 0.0f},
        {"mode 1 high end", 1, 0.98f, 0.03f, 0, 0, 1, 1, 1.0f},
        {"mode 1 between the ends", 1, 0.5f, 0.03f, 1, 0, 1, 0, 0.53f},
        {"mode 2 low end", 2, 0.02f, -0.03f, 0, 1, 1, 0, 0.0f},
        {"mode 2 high end", 2, 0.98f, 0.03f, 1, 0, 0, 1, 1.0f},
        {"mode 3 low end", 3, 0.02f, -0.03f, 1, 1, 0, 0, 0.0f},
        {"mode 4 switches both off", 4, 0.5f, 0.03f, 1, 1, 0, 0, 0.5f},
        {"mode 5 does nothing", 5, 0.98f, 0.03f, 1, 0, 1, 0, 0.98f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HallLightsWorld world;
        Hall& hall = world.hall;
        hall.SetSwitch(1, true);
        hall.groups[0] = {c.mode, 0, c.phase, c.speed};
        hall.lamps[0].on = c.aBefore;
        hall.lamps[1].on = c.bBefore;

        hall.AnimateGroups();

        EXPECT_EQ(hall.lamps[0].on, c.a);
        EXPECT_EQ(hall.lamps[1].on, c.b);
        EXPECT_FLOAT_EQ(hall.groups[0].phase, c.phaseAfter);
        // The speed changes sign only when a moving mode arrives at an end, which sends the phase
        // back the other way on the next steps.
        const bool turned = c.mode >= 1 && c.mode <= 3 && (c.phaseAfter == 0 || c.phaseAfter == 1);
        EXPECT_EQ(hall.groups[0].speed, turned ? -c.speed : c.speed);
    }
}

TEST(HallGroupAnimation, ModeThreeTakesARandomColourAtTheHighEnd) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    hall.SetSwitch(1, true);
    hall.groups[1] = {3, 0, 0.99f, 0.03f};
    // A copy, so predicting the draw does not advance the generator the hall is about to use. The
    // remainder by 7 gives 0 to 6, so preset 7 is not among the random colours.
    GameRandom random = Shell().random;
    const HallColour& expected = kHallColourPresets[static_cast<size_t>(random.Next() % 7)];

    hall.AnimateGroups();

    EXPECT_EQ(hall.lamps[2].on, 1);
    EXPECT_EQ(hall.lamps[3].on, 1);
    for (size_t lamp : {2, 3}) {
        EXPECT_EQ(hall.lamps[lamp].colour.r, expected.r);
        EXPECT_EQ(hall.lamps[lamp].colour.g, expected.g);
        EXPECT_EQ(hall.lamps[lamp].colour.b, expected.b);
    }
    // Equal states mean the step drew exactly one number, shared by both lamps of the group.
    EXPECT_EQ(Shell().random.State(), random.State());
}

TEST(HallGroupAnimation, WithoutTheirSwitchesGroupsStayStill) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    world.AddRigLights(2);
    // At 0.98 with speed 0.03 this group would reach the high end and light its lamps if it ran,
    // and group 5 in mode 0 would light the mat lamps.
    hall.groups[0] = {1, 0, 0.98f, 0.03f};
    hall.groups[5] = {0, 0, 0.5f, 0.03f};

    hall.AnimateGroups();

    EXPECT_EQ(hall.groups[0].phase, 0.98f);
    EXPECT_EQ(hall.lamps[0].on, 0);
    EXPECT_EQ(hall.lamps[7].on, 0);
    EXPECT_EQ(hall.rig.lights[0]->intensity, 1.0f);
}

// Group 5 (the mat lamps 7..14) and the rig lights, which may be fewer than the 16 of a full
// position table.
TEST(HallGroupAnimation, MatLampsDriveTheRigIntensities) {
    constexpr int kRigLights = 5;
    struct Case {
        const char* name;
        float level;
        int mode;
        float phase;
        std::array<float, 2> intensity;  // even lights, odd lights
        int firstRowOn, secondRowOn;     // -1: as before (first row on, second off)
    };
    // At full scene level, even lights take lamp 7's fade level and odd ones lamp 14's in mode 2,
    // but modes 1 and 3 give lamp 7's to both. Modes 0 and 4 set 1 and 0 outright. While the scene
    // fades the mode no longer counts: the two fade levels are scaled by the scene level, 0.7 *
    // 0.5 = 0.35 and 0.3 * 0.5 = 0.15, and the lamps are left alone.
    const Case cases[] = {
        {"mode 0", 1.0f, 0, 0.5f, {1.0f, 1.0f}, 1, 1},
        {"mode 1 between the ends", 1.0f, 1, 0.5f, {0.7f, 0.7f}, -1, -1},
        {"mode 1 high end", 1.0f, 1, 0.99f, {0.7f, 0.7f}, 1, 1},
        {"mode 1 low end", 1.0f, 1, 0.0f, {0.7f, 0.7f}, 0, 0},
        {"mode 2 between the ends", 1.0f, 2, 0.5f, {0.7f, 0.3f}, -1, -1},
        {"mode 2 high end", 1.0f, 2, 0.99f, {0.7f, 0.3f}, 1, 0},
        {"mode 2 low end", 1.0f, 2, 0.0f, {0.7f, 0.3f}, 0, 1},
        {"mode 3 low end", 1.0f, 3, 0.0f, {0.7f, 0.7f}, 0, 0},
        {"mode 4", 1.0f, 4, 0.5f, {0.0f, 0.0f}, 0, 0},
        {"mode 5", 1.0f, 5, 0.5f, {0.25f, 0.25f}, -1, -1},
        {"fading, mode 0", 0.5f, 0, 0.5f, {0.35f, 0.15f}, -1, -1},
        {"fading, mode 4", 0.5f, 4, 0.5f, {0.35f, 0.15f}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HallLightsWorld world;
        Hall& hall = world.hall;
        world.AddRigLights(kRigLights);
        // A starting value that no other case produces, so mode 5 can be seen to leave the lights
        // untouched.
        for (LightNode* light : hall.rig.lights)
            light->intensity = 0.25f;
        hall.SetSwitch(4, true);
        hall.sceneLightLevel = c.level;
        // Low-end cases step down onto 0, the others up.
        hall.groups[5] = {c.mode, 0, c.phase == 0.0f ? 0.01f : c.phase,
                          c.phase == 0.0f ? -0.02f : 0.02f};
        // Only the first row starts lit. With the rows different, a case that should change
        // neither can be told from one that sets both alike.
        for (size_t lamp = 7; lamp < 11; ++lamp)
            hall.lamps[lamp].on = 1;
        hall.lamps[7].fadeLevel = 0.7f;
        hall.lamps[14].fadeLevel = 0.3f;

        hall.AnimateGroups();

        for (size_t i = 0; i < kRigLights; ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(hall.rig.lights[i]->intensity, c.intensity[i & 1]);
        }
        const int firstRow = c.firstRowOn < 0 ? 1 : c.firstRowOn;
        const int secondRow = c.secondRowOn < 0 ? 0 : c.secondRowOn;
        for (size_t lamp = 7; lamp < 15; ++lamp) {
            SCOPED_TRACE(lamp);
            EXPECT_EQ(hall.lamps[lamp].on, lamp < 11 ? firstRow : secondRow);
        }
    }
}

TEST(HallGroupAnimation, ModeThreeHighEndColoursTheMatLampsAndTheRigLights) {
    HallLightsWorld world;
    Hall& hall = world.hall;
    world.AddRigLights(5);
    hall.SetSwitch(4, true);
    // Below full level the group would only scale intensities and draw no colours.
    hall.sceneLightLevel = 1.0f;
    hall.groups[5] = {3, 0, 0.99f, 0.02f};
    hall.lamps[7].fadeLevel = 0.4f;
    GameRandom random = Shell().random;
    // The order of the draws matters: the first number goes to lamps 7 to 10, the even rig lights
    // and colour A, the second to lamps 11 to 14, the odd lights and colour B.
    const int first = random.Next() % 7;
    const int second = random.Next() % 7;

    hall.AnimateGroups();

    const std::vector<uint16_t> sprites = {static_cast<uint16_t>(first),
                                           static_cast<uint16_t>(second)};
    for (size_t i = 0; i < hall.rig.lights.size(); ++i) {
        SCOPED_TRACE(i);
        // The rig lights take the preset's index itself as their sprite texture, not the colour it
        // stands for.
        EXPECT_EQ(hall.rig.lights[i]->spriteTexture, sprites[i & 1]);
        EXPECT_FLOAT_EQ(hall.rig.lights[i]->intensity, 0.4f);
    }
    for (size_t lamp = 7; lamp < 15; ++lamp) {
        SCOPED_TRACE(lamp);
        EXPECT_EQ(hall.lamps[lamp].on, 1);
        const HallColour& preset =
            kHallColourPresets[static_cast<size_t>(lamp < 11 ? first : second)];
        EXPECT_EQ(hall.lamps[lamp].colour.r, preset.r);
        EXPECT_EQ(hall.lamps[lamp].colour.b, preset.b);
    }
    EXPECT_EQ(hall.rig.colourA.g, kHallColourPresets[static_cast<size_t>(first)].g);
    EXPECT_EQ(hall.rig.colourB.g, kHallColourPresets[static_cast<size_t>(second)].g);
}

}  // namespace
}  // namespace bex::test
