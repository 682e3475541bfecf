#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionEntry.h"
#include "engine/motion/PoseBlock.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

constexpr uint32_t kWidth = kGoldenWidth;
constexpr uint32_t kHeight = kGoldenHeight;

// The sample's skeleton, body, texture and idle motion from the generated install folder,
// posed and drawn tick by tick with the GL device.
class GlMotion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        GameContext& g = game_.Game();
        ASSERT_TRUE(g.textures.Init());
        g.graphics.Init();
        g.models.LoadClassData();
        skeleton_ = LoadFCL("Male0000.fcl");
        model_ = LoadFML("Sample.fml", "Sample\\", ModelFlag::kSkinned);
        motion_ = LoadFMO("Sample\\Idle.fmo");
        ASSERT_TRUE(skeleton_ && model_ && motion_);
        ModelManager& models = g.models;
        models.ResetBoneScales();
        models.skeleton = skeleton_;
        models.model = model_;
        models.BuildPoseLocal();
        pose_.boneMatrices = bones_.data();
        pose_.poseBuffer = buffer_.data();
        pose_.blendPose = blend_.data();
        pose_.motion = motion_;
        models.pose = &pose_;
        models.worldMatrix = &world_;

        LightSampleScene(g, kWidth, kHeight, depth_);
    }

    void TearDown() override {
        GameContext& g = game_.Game();
        g.models.ReleaseFMO(motion_);
        g.models.FreeFML(model_);
        g.models.FreeFCL(skeleton_);
        depth_.reset();
    }

    std::vector<uint32_t> Tick(int tick) {
        GameContext& g = game_.Game();
        pose_.motionTime = static_cast<float>(tick);
        g.models.ApplyMotion();
        g.models.BuildPoseWorld();
        RenderDevice& device = *g.app.Device();
        g.graphics.Clear(0xFF000000u, 1.0f, 0);
        g.graphics.BeginScene();
        g.models.DrawModel();
        g.graphics.EndScene();
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    GlGame gl_;
    HeadlessGame& game_ = gl_.Headless();
    Skeleton* skeleton_ = nullptr;
    ModelData* model_ = nullptr;
    MotionEntry* motion_ = nullptr;
    std::vector<Matrix> bones_ = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    std::vector<Matrix> buffer_ = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    std::vector<Matrix> blend_ = std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
    PoseBlock pose_;
    Matrix world_ = Matrix::Identity();
    std::shared_ptr<Surface> depth_;
};

TEST_F(GlMotion, TheSampleBodySwaysAsItsMotionSays) {
    std::vector<uint32_t> first;
    std::vector<uint32_t> fifteenth;
    for (int tick = 0; tick < 60; ++tick) {
        std::vector<uint32_t> frame = Tick(tick);
        if (tick == 0) first = frame;
        if (tick == 15) fifteenth = frame;
    }
    ASSERT_EQ(first.size(), size_t{kWidth} * kHeight);
    EXPECT_NE(first, fifteenth) << "the body moved";
    ExpectGolden("sample_idle_tick00", first);
    ExpectGolden("sample_idle_tick15", fifteenth);
}

// A move's picture: one body, or a pair sharing one origin as the match places them, each posed
// by its motion at the tick, seen from the side and above.
struct MovePicture {
    const char* golden;
    const char* motion;
    const char* partnerMotion;
    int tick;
};

class GlMovePicture : public ::testing::TestWithParam<MovePicture> {};

TEST_P(GlMovePicture, TheSampleBodyShowsTheMove) {
    GlGame gl;
    HeadlessGame& game = gl.Headless();
    ASSERT_TRUE(game.Start());
    GameContext& g = game.Game();
    ASSERT_TRUE(g.textures.Init());
    g.graphics.Init();
    g.models.LoadClassData();
    Skeleton* skeleton = LoadFCL("Male0000.fcl");
    // Red and blue, as the sample's first two wrestlers.
    ModelData* red = LoadFML("c001.fml", "Character\\c001\\", ModelFlag::kSkinned);
    ModelData* blue = LoadFML("c002.fml", "Character\\c002\\", ModelFlag::kSkinned);
    ASSERT_TRUE(skeleton && red && blue);
    std::shared_ptr<Surface> depth;
    LightSampleScene(g, kWidth, kHeight, depth);
    g.graphics.eye = {-58, 22, -18};
    g.graphics.target = {0, 8, 0};
    g.graphics.SetView();

    ModelManager& models = g.models;
    models.ResetBoneScales();
    models.skeleton = skeleton;
    models.model = red;
    models.BuildPoseLocal();
    struct Body {
        std::vector<Matrix> bones =
            std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
        std::vector<Matrix> buffer =
            std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
        std::vector<Matrix> blend =
            std::vector<Matrix>(PoseBlock::kMatrixCount, Matrix::Identity());
        PoseBlock pose;
        MotionEntry* motion = nullptr;
        ModelData* model = nullptr;
    };
    std::vector<std::unique_ptr<Body>> bodies;
    const MovePicture& picture = GetParam();
    for (const char* name : {picture.motion, picture.partnerMotion}) {
        if (!name) continue;
        auto body = std::make_unique<Body>();
        body->motion = LoadFMO((std::string("Sample\\") + name + ".fmo").c_str());
        ASSERT_TRUE(body->motion) << name;
        body->pose.boneMatrices = body->bones.data();
        body->pose.poseBuffer = body->buffer.data();
        body->pose.blendPose = body->blend.data();
        body->pose.motion = body->motion;
        body->model = bodies.empty() ? red : blue;
        bodies.push_back(std::move(body));
    }
    Matrix world = Matrix::Identity();
    models.worldMatrix = &world;
    g.graphics.Clear(0xFF203040u, 1.0f, 0);
    g.graphics.BeginScene();
    for (auto& body : bodies) {
        body->pose.motionTime = static_cast<float>(picture.tick);
        models.pose = &body->pose;
        models.model = body->model;
        models.ApplyMotion();
        models.BuildPoseWorld();
        models.DrawModel();
    }
    g.graphics.EndScene();
    RenderDevice& device = *g.app.Device();
    std::vector<uint32_t> frame;
    EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
    ExpectGolden(picture.golden, frame);
    for (auto& body : bodies)
        models.ReleaseFMO(body->motion);
    models.FreeFML(blue);
    models.FreeFML(red);
    models.FreeFCL(skeleton);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, GlMovePicture,
    ::testing::Values(MovePicture{"move_jab_at_reach", "Jab", nullptr, 7},
                      MovePicture{"move_slam_mid_air", "Slam", "Slammed", 30},
                      MovePicture{"move_lying_on_the_mat", "Lying", nullptr, 0},
                      MovePicture{"move_pin", "Pinning", "Pinned", 15},
                      MovePicture{"move_standing_hold", "HoldStand", "HeldStand", 30},
                      MovePicture{"move_ground_hold", "HoldGround", "HeldGround", 30}),
    [](const ::testing::TestParamInfo<MovePicture>& info) {
        return std::string(info.param.golden);
    });

}  // namespace
}  // namespace bex::test
