#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample install booted on the real GL device to the front end, drawing into the back
// buffer from the ring's far side, looking up the ramp to the stage.
class GlHall : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        ASSERT_NE(g_.hall.models[0].entry, nullptr);
    }

    void AimAtTheStage() { AimFrom({0, 95, -280}, {0, 35, 220}); }

    // One frame of the hall's passes in a scene's order (the light set's sprites left out).
    void DrawHall(bool spots) {
        g_.graphics.Clear(0xFF000000u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.hall.Draw();
        if (spots) g_.hall.DrawSpotLights();
        g_.hall.DrawPictureScreens();
        g_.graphics.EndScene();
    }

    std::vector<uint32_t> ReadFrame() { return ReadBackBuffer(g_); }
};

// A scene's lighting on the sample hall: alternating loop strips, stage lamps, the mat lamps
// with the rig, and the two sweep spots, in a dim hall.
HallLightRecord LitHallRecord() {
    HallLightRecord record;
    record.loopMode = 6;
    record.loopSpeed = 2;
    record.loopColours = {1, 2, 3, 4, 5, 6, 1, 2, 3};
    record.stageLampMode = 0;
    record.stageLampColour = 4;
    record.matLampMode = 0;
    record.matColourA = 1;
    record.matColourB = 3;
    record.brightness = 2;
    record.sweepMode = 1;
    return record;
}

TEST_F(GlHall, ThePlainSampleHall) {
    AimAtTheStage();
    DrawHall(false);
    const std::vector<uint32_t> frame = ReadFrame();
    EXPECT_NE(frame, std::vector<uint32_t>(frame.size(), 0xFF000000u)) << "the hall shows";
    ExpectGolden("hall_plain", frame);
}

class GlHallLights : public GlHall {
protected:
    // The record's lighting after 10 frames.
    std::vector<uint32_t> LitHallFrame(bool projectedSpots) {
        if (!projectedSpots) g_.app.flags.deviceCapsFlags &= ~DeviceCaps::kShaders;
        for (int s : {0, 1, 4, 8})
            g_.hall.SetSwitch(s, true);
        EXPECT_TRUE(HallLights(g_.hall, LitHallRecord()));
        EXPECT_EQ(g_.hall.sweepLights.size(), 2u);
        AimAtTheStage();
        for (int frame = 0; frame < 10; ++frame) {
            g_.hall.Frame();
            DrawHall(true);
        }
        return ReadFrame();
    }
};

TEST_F(GlHallLights, ASceneLitHallWithProjectedSpots) {
    ExpectGolden("hall_lights_projected", LitHallFrame(true));
}

TEST_F(GlHallLights, ASceneLitHallWithTheLightPool) {
    ExpectGolden("hall_lights_pool", LitHallFrame(false));
}

}  // namespace
}  // namespace bex::test
