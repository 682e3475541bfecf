#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample hall booted on the real GL device, seen from above the ramp's foot across the ring
// toward the back of the hall: the floor blocks behind the ring, the wall rows, the back cards
// and the corner banks.
class GlCrowd : public GlFrontEnd {};

TEST_F(GlCrowd, TheCrowdInAWhiteHall) {
    g_.hall.SetColour(1.0f, 1.0f, 1.0f);
    EXPECT_EQ(g_.audience.packedColour, 0xFFFFFFFFu);
    AimFrom({0, 80, 150}, {0, 10, -220});
    g_.graphics.Clear(0xFF000000u, 1.0f, 0);
    g_.graphics.BeginScene();
    g_.hall.Draw();
    g_.graphics.EndScene();
    EXPECT_GT(g_.quads.HighestCount(), 0u) << "the crowd's sprites went through the batch";
    ExpectGolden("crowd_white", ReadBackBuffer(g_));
}

// Crowd lighting in mode 1 after 30 ticks, three flashes over the crowd glowing, and the hall
// white under a flash's fog hold.
TEST_F(GlCrowd, ZonesOverTheCrowdWithThreeFlashesInAWhiteHold) {
    g_.hall.SetColour(1.0f, 1.0f, 1.0f);
    g_.audience.SetLighting(true);
    g_.audience.SetZoneColour(1);
    g_.audience.SetZoneMode(1);
    g_.audience.SetZoneSpeed(2);
    for (int tick = 0; tick < 30; ++tick)
        g_.audience.Frame();
    EXPECT_NE(g_.audience.zones[2].zone.centre, (Vec3{120.0f, 0.0f, 0.0f})) << "the zones moved";
    g_.hallFog.hold = 2;
    g_.flashes.enabled = 1;
    const Vec3 flashes[] = {
        {-70.0f, 18.0f, -200.0f}, {20.0f, 18.0f, -190.0f}, {-20.0f, 40.0f, -260.0f}};
    for (size_t i = 0; i < std::size(flashes); ++i) {
        CameraFlashes::Slot& slot = g_.flashes.slots[i];
        slot.position = flashes[i];
        slot.direction = Normalize(-flashes[i]);
        slot.level = 1.0f;
        slot.live = 1;
        slot.visible = 1;
    }
    AimFrom({0, 80, 150}, {0, 10, -220});
    g_.graphics.Clear(0xFF000000u, 1.0f, 0);
    g_.graphics.BeginScene();
    g_.hallFog.Apply();
    g_.hall.Draw();
    g_.flashes.DrawGlows();
    g_.graphics.EndScene();
    EXPECT_EQ(g_.hallFog.CurrentEnd(), 1000.0f) << "the white hold's fog";
    ExpectGolden("crowd_zones_flashes_hold", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
