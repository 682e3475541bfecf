#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"
#include "game/GameContext.h"
#include "match/wrestlers/WrestlerSlot.h"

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
    void TearDown() override {
        g_.performers.active = 0;
        g_.performers.performers[0].slot = nullptr;
        GlHall::TearDown();
    }

    // The record's lighting after 40 frames in the given sweep mode, with one performer on the
    // ramp for the spots to follow (without projection the pool is drawn only then), seen from
    // above the ring down the ramp; the spots' frame is kept in spotFrame_, the same frame
    // without them in darkFrame_.
    void LightTheHall(bool projectedSpots, uint16_t sweepMode) {
        if (!projectedSpots) g_.app.flags.deviceCapsFlags &= ~DeviceCaps::kShaders;
        walker_.position = {0.0f, 12.0f, 200.0f};
        g_.performers.performers[0].slot = &walker_;
        g_.performers.count = 1;
        g_.performers.active = 1;
        for (int s : {0, 1, 4, 8})
            g_.hall.SetSwitch(s, true);
        HallLightRecord record = LitHallRecord();
        record.sweepMode = sweepMode;
        EXPECT_TRUE(HallLights(g_.hall, record));
        EXPECT_EQ(g_.hall.sweepLights.size(), 2u);
        AimFrom({0, 110, 30}, {0, 10, 200});
        for (int frame = 0; frame < 40; ++frame) {
            g_.hall.Frame();
            DrawHall(true);
        }
        spotFrame_ = ReadFrame();
        g_.app.flags.gameOptions |= GameOption::kSpotLightsOff;
        DrawHall(true);
        darkFrame_ = ReadFrame();
        g_.app.flags.gameOptions &= ~GameOption::kSpotLightsOff;
    }

    // Pixels the spots brighten by a level a viewer sees at once.
    int PlainlyLitPixels() const {
        int lit = 0;
        for (size_t i = 0; i < spotFrame_.size(); ++i) {
            const uint32_t a = spotFrame_[i], b = darkFrame_[i];
            for (int shift : {0, 8, 16}) {
                if (int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF) >= 24) {
                    ++lit;
                    break;
                }
            }
        }
        return lit;
    }

    WrestlerSlot walker_;
    std::vector<uint32_t> spotFrame_, darkFrame_;
};

TEST_F(GlHallLights, ASceneLitHallWithProjectedSpots) {
    LightTheHall(true, 0);
    EXPECT_GT(PlainlyLitPixels(), 2000) << "the spots show plainly";
    ExpectGolden("hall_lights_projected", spotFrame_);
}

TEST_F(GlHallLights, ASceneLitHallWithTheLightPool) {
    LightTheHall(false, 0);
    EXPECT_GT(PlainlyLitPixels(), 2000) << "the spots show plainly";
    ExpectGolden("hall_lights_pool", spotFrame_);
}

}  // namespace
}  // namespace bex::test
