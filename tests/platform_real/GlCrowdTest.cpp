#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bex::test
