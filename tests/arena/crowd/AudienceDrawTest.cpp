/*
 * Runs the audience's culling and drawing against a recording device and checks the view flags,
 * the flash density, the recorded draw calls and the random numbers used. The fixture sets a
 * simple camera and puts the points of the blocks and groups out of view, so a test moves in just
 * the parts it needs. Device, match rules and random generator are shared state, which is why
 * tests count draws from a starting mark and reset values between runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "CrowdDrawWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class AudienceDraw : public ::testing::Test {
protected:
    AudienceDraw() {
        // Clip space is the view space with w = z: a point (x, y, z) lands at (x/z, y/z, 1).
        Matrix projection = Matrix::Identity();
        // Entry (2, 3) feeds z into w, and clearing (3, 3) removes the constant 1 that the
        // identity would add.
        projection(2, 3) = 1.0f;
        projection(3, 3) = 0.0f;
        Device().SetTransform(TransformType::View, Matrix::Identity());
        Device().SetTransform(TransformType::Projection, projection);
        for (CrowdBlock& block : audience.blocks)
            block.points.fill(kOut);
        for (CrowdGroup& group : audience.groups)
            group.points.fill(kOut);
    }

    RecordingDevice& Device() { return world.game.Device(); }

    // Beyond the right edge of both boxes.
    static constexpr Vec3 kOut{50, 0, 10};
    CrowdDrawWorld world;
    // Bound to a member of world, so it must stay declared after it.
    Audience& audience = world.audience;
};

TEST_F(AudienceDraw, BoxesDecideWhatIsInView) {
    struct Case {
        const char* name;
        std::array<Vec3, 5> points;
        bool block, group;
    };
    const Vec3 centre{0, 0, 10};
    const Vec3 between{25, 0, 10};  // x 2.5: inside the blocks' box, outside the groups'
    const Vec3 left{-50, 0, 10};
    const Vec3 high{0, 50, 10};
    // Behind the eye a divide by w would mirror it into the middle of the screen.
    const Vec3 behind{-5, 0, -10};
    // The spanning case has points at x -5 and 5 and none inside, so it passes only if the extent
    // of the points is tested and not each point alone. The true cases come before false ones,
    // which also shows that a flag is cleared again.
    const Case cases[] = {
        {"centre", {centre, kOut, kOut, kOut, kOut}, true, true},
        {"between", {between, between, between, between, between}, true, false},
        {"all right", {kOut, kOut, kOut, kOut, kOut}, false, false},
        {"all above", {high, high, high, high, high}, false, false},
        {"spanning", {left, left, kOut, kOut, kOut}, true, true},
        {"behind", {behind, behind, behind, behind, behind}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block and the group get the same points, so a different answer can only come from
        // their different boxes.
        audience.blocks[4].points = c.points;
        audience.groups[9].points = c.points;
        audience.CullBlocks();
        EXPECT_EQ(audience.blocks[4].inView, c.block);
        EXPECT_EQ(audience.groups[9].inView, c.group);
    }
}

// The expected factor is the square root of 10 divided by the parts in view, blocks and groups
// together: 2 + 2 = 4 parts give sqrt(2.5), and 3 + 6 = 9 give sqrt(10 / 9).
TEST_F(AudienceDraw, FewPartsInViewRaiseTheFlashDensity) {
    struct Case {
        int blocks, groups;
        float density;
    };
    const Case cases[] = {
        {2, 2, std::sqrt(2.5f)},
        {1, 0, std::sqrt(10.0f)},
        {3, 6, std::sqrt(10.0f / 9.0f)},
        // None, or ten and more, leave the factor alone.
        {0, 0, 1.0f},
        {4, 6, 1.0f},
        {12, 28, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blocks << " blocks, " << c.groups << " groups");
        for (int i = 0; i < Audience::kBlocks; ++i)
            audience.blocks[static_cast<size_t>(i)].points.fill(i < c.blocks ? Vec3{0, 0, 10}
                                                                             : kOut);
        for (int i = 0; i < Audience::kGroups; ++i)
            audience.groups[static_cast<size_t>(i)].points.fill(i < c.groups ? Vec3{0, 0, 10}
                                                                             : kOut);
        // Needed for each case: where culling leaves the factor alone, the value of the case
        // before would still be there.
        Arena().flashes.density = 1.0f;
        audience.CullBlocks();
        EXPECT_FLOAT_EQ(Arena().flashes.density, c.density);
    }
}

TEST_F(AudienceDraw, WithoutTheDisplayBitNothingIsDrawnOrCulled) {
    world.PlaceBlock(0, {0, 0, 0}, 2, 2, 0);
    audience.groups[0].inView = true;
    audience.groups[0].points.fill({0, 0, 10});
    // Sets every display bit except the hall's, so the other bits are shown not to matter.
    Match().rules.displayFlags = ~DisplayFlag::kHall;
    const size_t draws = Device().Draws().size();
    audience.DrawBlocks();
    audience.DrawGroups();
    EXPECT_EQ(Device().Draws().size(), draws);
    // Not culled either: block 0 would have left the view.
    EXPECT_TRUE(audience.blocks[0].inView);

    // Now the same scene has to draw, which proves that the flag kept it quiet before and not an
    // empty scene.
    Match().rules.displayFlags = DisplayFlag::kHall;
    audience.DrawBlocks();
    EXPECT_GT(Device().Draws().size(), draws);
}

TEST_F(AudienceDraw, CulledBlocksAddNoQuadsAndTheRestReachTheDeviceByTexture) {
    // This block has 5 * 16 = 80 cells, so quads from it would show up clearly in the count below.
    world.PlaceBlock(0, {0, 0, 0}, 5, 16, 270).inView = false;
    world.PlaceBlock(1, {0, 0, 100}, 2, 3, 270);
    CrowdBlock& signs = world.PlaceBlock(2, {0, 0, 200}, 1, 1, 270);
    signs.cells[0].preset = 15;
    const size_t first = Device().Draws().size();
    audience.DrawBlocks();
    // Block 1 gives 2 * 3 = 6 figures, block 2 one figure, and its sign two more quads. These 9
    // quads make the 18 triangles checked below, 4 of them in the sign's draw.
    EXPECT_EQ(Engine().quads.Count(), 6u + 1u + 2u);
    // Figures of three sets, then the sign's picture: a textured triangle list each.
    const auto& draws = Device().Draws();
    // An assertion that ends the test, because draws.back() below relies on there being draws.
    ASSERT_EQ(draws.size() - first, 4u);
    uint32_t triangles = 0;
    for (size_t i = first; i < draws.size(); ++i) {
        EXPECT_EQ(draws[i].stride, 28u);
        EXPECT_EQ(draws[i].type, PrimitiveType::TriangleList);
        triangles += draws[i].primitiveCount;
    }
    EXPECT_EQ(triangles, 2u * 9u);
    EXPECT_EQ(draws.back().primitiveCount, 4u);
}

TEST_F(AudienceDraw, TheDrawPassDrawsTheSameNumbersWithoutShapesOrPictures) {
    // Cheering cells draw numbers; what the device can show must not change how many.
    const auto run = [this](bool resources) {
        CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 4, 4, 0);
        block.watchedDistance = 10;
        block.watched = {10, 0, 10};
        audience.phase = 2;
        if (!resources) {
            audience.shapeBuffer = 0;
            audience.crowdTextures.fill(nullptr);
            audience.signPictures.fill(nullptr);
        }
        // Both runs start from the same generator state, so equal end states mean that equally
        // many numbers were drawn.
        Shell().random.Reset();
        for (int i = 0; i < 5; ++i)
            audience.DrawBlocks();
        return Shell().random.State();
    };
    // The run with resources has to come first, since the other one clears the buffer and pictures
    // and does not put them back.
    const uint32_t shown = run(true);
    // Without this check the comparison below would also hold if neither run drew a number.
    EXPECT_NE(shown, GameRandom{}.State());
    EXPECT_EQ(run(false), shown);
}

}  // namespace
}  // namespace bex::test
