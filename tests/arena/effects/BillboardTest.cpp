/*
 * Checks the matrix that ComputeBillboard derives from the graphics device's eye and target and
 * leaves in the shared effects state. Each case sets eye and target first, calls with the yaw and
 * pitch switches, then reads the matrix back. One test covers real turns, the other the inputs
 * that must give the identity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsWorld.h"
#include "arena/effects/Billboard.h"

namespace bex::test {
namespace {

bool Finite(const Matrix& m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            if (!std::isfinite(m(r, c))) return false;
    }
    return true;
}

TEST(ComputeBillboard, TurnsAQuadsFrontAlongTheView) {
    EffectsWorld world;
    GraphicsDevice& graphics = Engine().graphics;
    // The last two directions are vertical: they have no horizontal part to take a yaw from, so a
    // careless division would show up as a value that isn't finite.
    const Vec3 directions[] = {{0, 0, 1}, {1, 0, 0},      {-1, 0, 0}, {0, 0, -1},
                               {3, 4, 5}, {-2, -1, 0.5f}, {0, -1, 0}, {0, 1, 0}};
    for (const Vec3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << ", " << d.y << ", " << d.z);
        graphics.eye = Vec3{5, 6, 7};
        graphics.target = graphics.eye + d;
        ComputeBillboard(true, true);
        const Matrix& b = world.State().billboard;
        ASSERT_TRUE(Finite(b));
        const Vec3 front = TransformNormal(Vec3{0, 0, 1}, b);
        const Vec3 along = Normalize(d);
        EXPECT_NEAR(front.x, along.x, 1e-5f);
        EXPECT_NEAR(front.y, along.y, 1e-5f);
        EXPECT_NEAR(front.z, along.z, 1e-5f);
        // The quad's up stays upright: no roll.
        EXPECT_NEAR(TransformNormal(Vec3{1, 0, 0}, b).y, 0.0f, 1e-5f);
    }
}

TEST(ComputeBillboard, PlainCasesGiveTheIdentity) {
    EffectsWorld world;
    GraphicsDevice& graphics = Engine().graphics;
    struct Case {
        const char* name;
        Vec3 target;
        bool yaw, pitch;
    };
    const Case cases[] = {
        {"looking along +z", {0, 50, 100}, true, true},
        {"no turns asked", {40, -10, 3}, false, false},
        {"straight down, yaw only", {0, -50, -200}, true, false},
        {"eye on the target", {0, 50, -200}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.eye = Vec3{0, 50, -200};
        graphics.target = c.target;
        // A stale rotation goes in first, so a call that returned early without writing the matrix
        // would fail.
        world.State().billboard = Matrix::RotationX(1.0f);
        ComputeBillboard(c.yaw, c.pitch);
        ExpectNear(world.State().billboard, Matrix::Identity());
    }
}

}  // namespace
}  // namespace bex::test
