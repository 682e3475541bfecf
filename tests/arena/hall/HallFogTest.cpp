/*
 * Checks the fog of the hall: which colour and distances each mode gives, and when they reach the
 * device. Mode 0 is the default, 1 the scene fog, and 2 a blend that ends in mode 0. SetMode picks
 * the mode, Frame moves the blend and the hold on by one step, and Apply writes the result into
 * the device's render states. The last test follows the same end distance into the ring's own fog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FlashesWorld.h"
#include "arena/ring/RingWorld.h"
#include "common/OptionFlags.h"

namespace bex::test {
namespace {

// 0.31 and 0.37 of 255, rounded to the nearest.
constexpr uint32_t kDefaultFog = 0xFF4F4F5Eu;

class HallFogTest : public ::testing::Test {
protected:
    FlashesWorld world;
    HallFog& fog = world.Fog();
};

TEST_F(HallFogTest, EachModeGivesItsColourAndDistances) {
    struct Case {
        const char* what;
        std::function<void(HallFog&)> setUp;
        uint32_t colour;
        float start, end;
    };
    const Case cases[] = {
        {"default", [](HallFog& f) { f.SetMode(0); }, kDefaultFog, 10.0f, 800.0f},
        {"scene",
         [](HallFog& f) {
             f.SetMode(1);
             f.colour = kHallColourPresets[1];
         },
         0xFF940000u, -500.0f, 2500.0f},
        {"hold",
         [](HallFog& f) {
             f.SetMode(1);
             f.hold = 2;
         },
         0xFFFFFFFFu, -500.0f, 1000.0f},
        {"blend from the default, half way",
         [](HallFog& f) {
             // Progress 0 stands for the scene fog's distances and 1 for those held before the
             // blend: half way, the start is (-500 + 10) / 2 = -245 and the end (2500 + 800) / 2 =
             // 1650.
             f.SetMode(0);
             f.SetMode(2);
             // Set after SetMode(2), which puts progress back to 0.
             f.progress = 0.5f;
         },
         kDefaultFog, -245.0f, 1650.0f},
        {"blend from a scene",
         [](HallFog& f) {
             // Here the held distances are the scene fog's own, so the blend does not move them at
             // any progress, while the colour is already the default one.
             f.SetMode(1);
             f.SetMode(2);
             f.progress = 0.7f;
         },
         kDefaultFog, -500.0f, 2500.0f},
    };
    Shell().app.flags.deviceCapsFlags = DeviceCaps::kVertexFog;
    world.Game().graphics.fog = true;
    RecordingDevice& device = world.Device();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fog.progress = 0.0f;
        c.setUp(fog);
        device.SetRenderState(RenderState::FogEnable, 0);
        fog.Apply();
        EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), 1u);
        EXPECT_EQ(device.GetRenderState(RenderState::FogVertexMode),
                  static_cast<uint32_t>(FogMode::Linear));
        EXPECT_EQ(device.GetRenderState(RenderState::FogColor), c.colour);
        // Render states are 32-bit integers, so the distances travel as the bits of a float.
        EXPECT_FLOAT_EQ(BitsFloat(device.GetRenderState(RenderState::FogStart)), c.start);
        EXPECT_FLOAT_EQ(BitsFloat(device.GetRenderState(RenderState::FogEnd)), c.end);
    }
}

TEST_F(HallFogTest, WithoutFogOnTheDeviceApplySwitchesItOffAndSetsNothingElse) {
    struct Case {
        bool fogSwitch;
        uint32_t caps;
        bool fogged;
    };
    const Case cases[] = {{true, DeviceCaps::kVertexFog, true},
                          {true, DeviceCaps::kTableFog, true},
                          {true, DeviceCaps::kShaders, false},
                          {false, DeviceCaps::kVertexFog | DeviceCaps::kTableFog, false}};
    RecordingDevice& device = world.Device();
    fog.SetMode(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fogSwitch << " caps " << c.caps);
        world.Game().graphics.fog = c.fogSwitch;
        Shell().app.flags.deviceCapsFlags = c.caps;
        device.SetRenderState(RenderState::FogEnable, 1);
        // 7 is a start that no case above gives, so it shows whether Apply left the distances
        // alone.
        device.SetRenderState(RenderState::FogStart, FloatBits(7.0f));
        fog.Apply();
        EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), c.fogged ? 1u : 0u);
        EXPECT_EQ(BitsFloat(device.GetRenderState(RenderState::FogStart)),
                  c.fogged ? -500.0f : 7.0f);
    }
    world.Game().graphics.fog = true;
}

TEST_F(HallFogTest, TheBlendEndsInTheDefaultModeKeepingTheLastDistances) {
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        fog.SetMode(from);
        const float start = fog.start, end = fog.end;
        fog.SetMode(2);
        EXPECT_EQ(fog.start, start);
        // Each frame adds about 0.01, so 50 frames reach 0.5. The sum of rounded steps may fall
        // just short of 1 after 100 frames, so the run goes on to 101.
        for (int i = 0; i < 50; ++i)
            fog.Frame();
        EXPECT_EQ(fog.mode, 2);
        EXPECT_NEAR(fog.progress, 0.5f, 1e-4f);
        for (int i = 50; i < 101; ++i)
            fog.Frame();
        EXPECT_EQ(fog.mode, 0);
        EXPECT_EQ(fog.progress, 0.0f);
        // Mode 0 set directly runs from 10 to 800, but reached by a blend from the scene fog it
        // keeps -500 to 2500.
        EXPECT_EQ(fog.CurrentStart(), start);
        EXPECT_EQ(fog.CurrentEnd(), end);
        fog.Frame();
        EXPECT_EQ(fog.mode, 0);
    }
}

// A blend cut short by the next scene leaves no progress behind: the following blend starts
// at the scene fog's distances.
TEST_F(HallFogTest, ABlendCutShortLeavesTheNextBlendStartingFromTheBeginning) {
    struct Case {
        const char* what;
        std::vector<int> modesBetween;
    };
    const Case cases[] = {
        {"blend again", {}},
        {"default, then blend", {0}},
        {"scene fog, then blend", {1}},
        {"scene fog and default, then blend", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fog.SetMode(0);
        fog.SetMode(2);
        for (int frame = 0; frame < 40; ++frame)
            fog.Frame();
        ASSERT_EQ(fog.mode, 2);
        for (int mode : c.modesBetween)
            fog.SetMode(mode);
        // With no modes between, this is a second SetMode(2) in mode 2, and it too must start
        // over.
        fog.SetMode(2);
        EXPECT_EQ(fog.progress, 0.0f);
        EXPECT_FLOAT_EQ(fog.CurrentStart(), -500.0f);
        EXPECT_FLOAT_EQ(fog.CurrentEnd(), 2500.0f);
    }
}

TEST_F(HallFogTest, TheHoldCountsDownToZeroAndStaysThere) {
    fog.SetMode(0);
    fog.hold = 3;
    for (int expected : {2, 1, 0, 0}) {
        fog.Frame();
        EXPECT_EQ(fog.hold, expected);
    }
    // With the hold used up, the end is the default 800; the "hold" case above has 1000 while the
    // hold lasts.
    EXPECT_EQ(fog.CurrentEnd(), 800.0f);
}

TEST(HallFogRing, TheRingFogEndsAtTheHallFogsEnd) {
    RingWorld world;
    ASSERT_TRUE(world.TheRing().Load());
    Shell().app.flags.deviceCapsFlags = DeviceCaps::kVertexFog;
    world.Game().rules.displayFlags = 0;
    for (const auto& [mode, end] : {std::pair{0, 800.0f}, std::pair{1, 2500.0f}}) {
        Arena().hallFog.SetMode(mode);
        world.TheRing().Draw();
        // The ring's fog ends a tenth further out: 880 for the default and 2750 for the scene fog.
        EXPECT_FLOAT_EQ(BitsFloat(world.Device().GetRenderState(RenderState::FogEnd)), 1.1f * end);
    }
}

}  // namespace
}  // namespace bex::test
