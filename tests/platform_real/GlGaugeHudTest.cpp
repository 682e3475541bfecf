/*
 * The gauge display is drawn from match state written by hand, with no match running. The fixture
 * brings up the graphics, the textures and the display's own data; SetUpMatch then fills the rules
 * and wrestler slots that the display reads, and Render draws one frame and reads it back. The
 * display keeps state between draws, so the test renders several times and compares only the last
 * frame with the golden picture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "match/wrestlers/WrestlerStatus.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// The gauge display of a four-wrestler match over the sample install on the GL device, on black.
class GlGaugeHud : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(Game().graphics.Init());
        ASSERT_TRUE(Game().textures.Init());
        ASSERT_TRUE(Game().gaugeHud.Load());
    }

    GameContext& Game() { return game_.Game(); }

    // Four wrestlers with quarter shares at 9:05: slot 0 special-ready, slot 1 just picked up
    // item 37 for the first time, slot 2 a second at ringside holding with a hint, slot 3 the
    // computer's, on team 1 of a two-sided match.
    void SetUpMatch() {
        MatchRules& rules = Game().rules;
        rules.displayFlags = GaugeHud::kShowClock | GaugeHud::kShowBar | GaugeHud::kShowMarkers |
                             GaugeHud::kShowArrows;
        rules.demoFlag = 0;
        // At 60 ticks a second this is 545 seconds, which is 9:05.
        rules.matchClock = 32700;
        rules.twoSided = 1;
        const uint8_t controllers[4] = {1, 2, 3, 5};
        for (int s = 0; s < 4; ++s) {
            const size_t i = static_cast<size_t>(s);
            rules.gaugeOrder[i] = static_cast<uint8_t>(s);
            MatchRules::PerSlotRecord& record = rules.perSlot[i];
            record.shown = 1;
            record.share = 0.25f;
            // Slot 1 gets an empty body share, so the picture also covers a gauge at zero.
            record.bodyShare = s == 1 ? 0.0f : 0.8f;
            record.spiritShare = 0.25f * static_cast<float>(s + 1);
            // Pairs 0 with 3 and 1 with 2, so each opponent is on the other team.
            record.opponent = static_cast<uint8_t>(3 - s);
            record.headingToOpponent = s < 2 ? 1.2f : -1.9f;
            rules.team[i] = s < 2 ? 0 : 1;
            WrestlerSlot& slot = Game().wrestlers.slots[i];
            slot.controller = controllers[s];
            // Gives x = -45, -15, 15 and 45, while z alternates between -10 and 10, so the four
            // stand apart on screen.
            const float x = -45.0f + 30.0f * static_cast<float>(s);
            const float z = s % 2 ? 10.0f : -10.0f;
            slot.position = {x, 0.0f, z};
            slot.bodyPoint = {x, 22.0f, z};
            slot.headPoint = {x, 28.0f, z};
        }
        for (size_t i = 4; i < 6; ++i)
            rules.gaugeOrder[i] = 255;
        rules.perSlot[0].specialReady = 1;
        rules.participantFlags[2] = ParticipantFlag::kOutsideRing;
        status_.action = 26;
        rules.perSlot[2].inputWord = 0x02 | 0x80;
        rules.perSlot[2].inputClock = 1.0f;
        // The slot only borrows the fixture's status_, which has to stay alive while frames are
        // drawn.
        Game().wrestlers.slots[2].status = &status_;
        Game().gaugeHud.ShowItem(1, 37, true);

        GraphicsDevice& g = Game().graphics;
        g.eye = {0, 70, -160};
        g.target = {0, 10, 0};
        g.SetView();
        g.SetProjection();
    }

    std::vector<uint32_t> Render() {
        GraphicsDevice& g = Game().graphics;
        RenderDevice& device = *Game().app.Device();
        // No depth surface is bound, which is why the depth test is turned off before the display
        // draws.
        g.SetRenderTarget(device.GetBackBuffer(), nullptr);
        g.Clear(0xFF000000u, 1.0f, 0);
        g.BeginScene();
        device.SetRenderState(RenderState::ZEnable, 0);
        Game().gaugeHud.Draw();
        g.EndScene();
        std::vector<uint32_t> frame;
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    GlGame gl_;
    HeadlessGame& game_ = gl_.Headless();
    WrestlerStatus status_;
};

TEST_F(GlGaugeHud, FourWrestlersWithClockMarkersHintItemAndHighlight) {
    SetUpMatch();
    // The ground arrows show from the sixth frame after their first opponent.
    std::vector<uint32_t> frame;
    for (int i = 0; i < 6; ++i)
        frame = Render();
    // Must hold before the pixel at row 427, column 100 is indexed below.
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    EXPECT_NE(frame[427 * 640 + 100], 0xFF000000u) << "the bar shows";
    // status_ is the fixture's last member and is destroyed before the game, so the slot must not
    // keep pointing at it.
    Game().wrestlers.slots[2].status = nullptr;
    ExpectGolden("gauge_hud_four", frame);
}

}  // namespace
}  // namespace bex::test
