/*
 * Checks CPU-skinned drawing of one sample body by comparing whole frames read back from the GL
 * back buffer. The fixture loads the skeleton and the same model file twice, skinned and rigid,
 * and points the model manager at a pose block whose matrices live in the fixture. A test writes
 * bone locals into that array, calls BuildPoseWorld to turn them into a pose, then renders and
 * counts differing pixels. Locals must be in place before BuildPoseWorld, and the pose built
 * before Render.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "GlGame.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionEntry.h"
#include "engine/motion/PoseBlock.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

constexpr uint32_t kWidth = 640;
constexpr uint32_t kHeight = 480;
constexpr uint32_t kGlModelBackground = 0xFF000000u;

// The sample body on the GL device: its skeleton, its skinned model and the same file loaded
// rigid, under one directional light, drawn into the back buffer with a depth surface.
class GlModel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        GameContext& g = game_.Game();
        ASSERT_TRUE(g.textures.Init());
        g.graphics.Init();
        g.models.LoadClassData();
        skeleton_ = LoadFCL("Male0000.fcl");
        skinned_ = LoadFML("Sample.fml", "Sample\\", ModelFlag::kSkinned);
        rigid_ = LoadFML("Sample.fml", "Sample\\", 0);
        ASSERT_TRUE(skeleton_ && skinned_ && rigid_);
        ModelManager& models = g.models;
        models.skeleton = skeleton_;
        models.model = skinned_;
        models.BuildPoseLocal();

        // The pose block refers to the fixture's own array, so writes through BindPose and Bone
        // reach the manager without a copy step. The vector must not be resized while this pointer
        // is in use.
        pose_.boneMatrices = bones_.data();
        pose_.motion = &motion_;
        models.pose = &pose_;
        models.worldMatrix = &world_;

        LightSampleScene(g, kWidth, kHeight, depth_);
    }

    void TearDown() override {
        GameContext& g = game_.Game();
        g.models.FreeFML(skinned_);
        g.models.FreeFML(rigid_);
        g.models.FreeFCL(skeleton_);
        depth_.reset();
    }

    // Every bone at its bind local, then posed.
    void BindPose(std::vector<BoneNode>& nodes) {
        for (BoneNode& node : nodes) {
            // Matrices are stored by the bone's index, not by its place in the tree, so the order
            // of the walk does not matter.
            bones_[node.entry->index] = node.local;
            BindPose(node.children);
        }
    }
    // Gives a reference into the pose array, so assigning to it changes the pose. The name must be
    // one the bone table holds.
    Matrix& Bone(const char* name) { return bones_[game_.Game().models.bones.Find(name)->index]; }

    std::vector<uint32_t> Render(ModelData* model) {
        GameContext& g = game_.Game();
        RenderDevice& device = *g.app.Device();
        g.graphics.Clear(kGlModelBackground, 1.0f, 0);
        g.graphics.BeginScene();
        g.models.model = model;
        g.models.DrawModel();
        g.graphics.EndScene();
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    // Screen row of a world point.
    float RowOf(const Vec3& p) {
        const GraphicsDevice& graphics = game_.Game().graphics;
        const Vec4 clip = Transform(p, graphics.view * graphics.projection);
        // Clip y runs from 1 at the top to -1 at the bottom, while rows count downward: a y/w of
        // 0.5 gives (1 - 0.5) * 0.5 * 480 = row 120.
        return (1.0f - clip.y / clip.w) * 0.5f * kHeight;
    }

    GlGame gl_;
    // Bound from gl_, which therefore has to be declared first.
    HeadlessGame& game_ = gl_.Headless();
    Skeleton* skeleton_ = nullptr;
    ModelData* skinned_ = nullptr;
    ModelData* rigid_ = nullptr;
    std::vector<Matrix> bones_ = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    PoseBlock pose_;
    MotionEntry motion_;
    Matrix world_ = Matrix::Identity();
    std::shared_ptr<Surface> depth_;
};

// Counts differing pixels in rows rowFrom up to but not including rowTo. Both frames must be full
// size, stored row by row.
int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, uint32_t rowFrom,
                uint32_t rowTo) {
    int n = 0;
    for (uint32_t y = rowFrom; y < rowTo; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x)
            n += a[y * kWidth + x] != b[y * kWidth + x];
    }
    return n;
}

TEST_F(GlModel, BindPoseMatchesTheRigidDrawingOfTheSameFile) {
    BindPose(skeleton_->roots);
    game_.Game().models.BuildPoseWorld();
    const std::vector<uint32_t> skinned = Render(skinned_);
    const std::vector<uint32_t> rigid = Render(rigid_);
    ASSERT_EQ(skinned.size(), size_t{kWidth} * kHeight);
    int covered = 0;
    std::vector<uint32_t> colours;
    for (uint32_t p : rigid) {
        if (p == kGlModelBackground) continue;
        ++covered;
        // Collecting stops at eight colours, which keeps the linear search short; the check below
        // needs only four.
        if (colours.size() < 8 && std::find(colours.begin(), colours.end(), p) == colours.end()) {
            colours.push_back(p);
        }
    }
    EXPECT_GT(covered, 10000) << "the body fills a good part of the frame";
    EXPECT_GE(colours.size(), 4u) << "lit faces of a checker texture";
    // The GL transforms the rigid vertices, the CPU blends the skinned ones: edges may round
    // differently, nothing else may differ.
    EXPECT_LT(Differences(skinned, rigid, 0, kHeight), covered / 100);
}

TEST_F(GlModel, TurningTheChestMovesOnlyTheUpperBody) {
    BindPose(skeleton_->roots);
    game_.Game().models.BuildPoseWorld();
    const std::vector<uint32_t> bind = Render(skinned_);
    // Starts again from the bind locals, so the chest is the only bone that differs from the first
    // frame.
    BindPose(skeleton_->roots);
    // A quarter turn. Multiplied on the left, it applies before the bind local, so the chest turns
    // about its own joint.
    Bone("j_chest") = Matrix::RotationY(1.5707964f) * Bone("j_chest");
    game_.Game().models.BuildPoseWorld();
    const std::vector<uint32_t> turned = Render(skinned_);
    // Below the hips (y 8) nothing moves; the chest and arms (y 11.5 to 21) do.
    const uint32_t hips = static_cast<uint32_t>(std::ceil(RowOf({0, 8, 0}))) + 2;
    const uint32_t shoulders = static_cast<uint32_t>(RowOf({0, 16, 0}));
    ASSERT_LT(hips, kHeight);
    EXPECT_EQ(Differences(bind, turned, hips, kHeight), 0);
    EXPECT_GT(Differences(bind, turned, 0, shoulders), 1000);
}

}  // namespace
}  // namespace bex::test
