#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "engine/geometry/CollisionSpheres.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample hall booted on the real GL device, seen from behind the ring up the ramp, with one
// wrestler whose shadow spheres stand on the mat and on the ramp.
class GlShadow : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        spheres_.count = 14;
        spheres_.spheres.resize(14);
        for (CollisionSphere& sphere : spheres_.spheres)
            sphere.worldY = 1000.0f;
        g_.wrestlers.slots[0].spheres = &spheres_;
        for (MatchRules::PerSlotRecord& record : g_.rules.perSlot)
            record.shown = 0;
        g_.rules.perSlot[0].shown = 1;
    }
    void TearDown() override {
        g_.wrestlers.slots[0].spheres = nullptr;
        GlFrontEnd::TearDown();
    }

    void Place(size_t index, float x, float y, float z, float r) {
        CollisionSphere& sphere = spheres_.spheres[index];
        sphere.worldX = x;
        sphere.worldY = y;
        sphere.worldZ = z;
        sphere.radius = r;
    }

    std::vector<uint32_t> DrawHallAndShadows() {
        AimFrom({0, 70, -110}, {0, 10, 120});
        g_.graphics.Clear(0xFF000000u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.hall.Draw();
        g_.shadows.Draw();
        g_.graphics.EndScene();
        std::vector<uint32_t> frame = ReadBackBuffer(g_);
        // The blend takes the target's alpha away under a shadow too; the window shows no
        // alpha, so neither does the picture.
        for (uint32_t& pixel : frame)
            pixel |= 0xFF000000u;
        return frame;
    }

    CollisionSpheres spheres_;
};

TEST_F(GlShadow, ADarkShadowOnTheMatAndAFainterTiltedOneOnTheRamp) {
    // Close over the mat: the darkest square, 2.5 r across each way.
    Place(8, -12, 12.5f, 0, 4);
    // Two and a half above the ramp's 10 at z 180: a little lighter, tilted with the slope.
    Place(9, 6, 12.5f, 180, 4);
    const std::vector<uint32_t> frame = DrawHallAndShadows();
    ASSERT_EQ(frame.size(), size_t{kGoldenWidth} * kGoldenHeight);
    ExpectGolden("shadow_mat_ramp", frame);
}

}  // namespace
}  // namespace bex::test
