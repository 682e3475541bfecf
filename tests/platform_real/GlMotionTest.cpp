/*
 * Draws a skinned sample body through the GL device and compares the frames read back with golden
 * images. The fixture loads skeleton, model and idle motion for each test and gives the model
 * manager pointers to its own pose block and matrices. A frame is made by writing a motion and a
 * time into that shared pose block, applying the motion, building the world pose and drawing, in
 * that order. One path does this for the idle motion alone, the other for several bodies inside a
 * single scene.
 */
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

constexpr uint32_t kGlMotionWidth = kGoldenWidth;
constexpr uint32_t kGlMotionHeight = kGoldenHeight;

// The sample's skeleton, body, texture and idle motion from the generated install folder,
// posed and drawn tick by tick with the GL device.
class GlMotion : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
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
        // It takes no arguments and works from what the manager already holds, so skeleton and
        // model are set first.
        models.BuildPoseLocal();
        // The pose block holds bare pointers into the fixture's vectors, so those must not be
        // resized while it is in use.
        pose_.boneMatrices = bones_.data();
        pose_.poseBuffer = buffer_.data();
        pose_.blendPose = blend_.data();
        pose_.motion = motion_;
        models.pose = &pose_;
        models.worldMatrix = &world_;

        LightSampleScene(g, kGlMotionWidth, kGlMotionHeight, depth_);
    }

    // Everything loaded goes back while gl_ and its game still exist; they are destroyed only with
    // the fixture itself.
    void TearDown() override {
        GameContext& g = game_.Game();
        g.models.ReleaseFMO(motion_);
        g.models.FreeFML(model_);
        g.models.FreeFCL(skeleton_);
        depth_.reset();
    }

    // The time is set outright, not advanced, so a tick's picture does not depend on which ticks
    // were drawn before it.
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
        // EXPECT, not ASSERT, because a function that returns a value cannot use the fatal form;
        // the frame is returned even after a failed read.
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    // The bodies on one point, each posed by its motion at its frame, drawn in one picture (a
    // pair's two halves stand on the pair's point).
    struct Posed {
        const char* motion;
        float frame;
    };
    std::vector<uint32_t> Draw(const std::vector<Posed>& bodies) {
        GameContext& g = game_.Game();
        std::vector<MotionEntry*> motions;
        for (const Posed& body : bodies)
            motions.push_back(LoadFMO((std::string("Moves\\") + body.motion + ".fmo").c_str()));
        RenderDevice& device = *g.app.Device();
        g.graphics.Clear(0xFF000000u, 1.0f, 0);
        g.graphics.BeginScene();
        // All bodies share one skeleton, model and pose block, so each must be posed and drawn
        // before the next motion is put in.
        for (size_t k = 0; k < bodies.size(); ++k) {
            EXPECT_NE(motions[k], nullptr) << bodies[k].motion;
            if (!motions[k]) continue;
            pose_.motion = motions[k];
            pose_.motionTime = bodies[k].frame;
            g.models.ApplyMotion();
            g.models.BuildPoseWorld();
            g.models.DrawModel();
        }
        g.graphics.EndScene();
        // The pose block must leave the last loaded motion before the loop below releases it.
        pose_.motion = motion_;
        for (MotionEntry* m : motions)
            g.models.ReleaseFMO(m);
        std::vector<uint32_t> frame;
        EXPECT_EQ(device.ReadSurface(*device.GetBackBuffer(), frame), DeviceResult::Ok);
        return frame;
    }

    GlGame gl_;
    // Refers into gl_, so it has to be declared after it: members are initialised in order of
    // declaration.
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
    // Only ticks 0 and 15 are kept; the others still have to pose, draw and read back without an
    // error.
    for (int tick = 0; tick < 60; ++tick) {
        std::vector<uint32_t> frame = Tick(tick);
        if (tick == 0) first = frame;
        if (tick == 15) fifteenth = frame;
    }
    ASSERT_EQ(first.size(), size_t{kGlMotionWidth} * kGlMotionHeight);
    EXPECT_NE(first, fifteenth) << "the body moved";
    ExpectGolden("sample_idle_tick00", first);
    ExpectGolden("sample_idle_tick15", fifteenth);
}

// The match motions at the frames a player should recognise them by, seen from the front and
// to one side: a blow at its reach, a wrestler on his way down and lying on the mat, and the
// pair moves with both halves on the pair's point.
TEST_F(GlMotion, TheSampleMovesLookLikeMoves) {
    struct Case {
        const char* golden;
        std::vector<Posed> bodies;
    };
    const Case cases[] = {
        {"sample_move_jab_reach", {{"Jab", 7}}},
        {"sample_move_kick_reach", {{"Kick", 7}}},
        {"sample_move_fall_going", {{"Fall0", 16}}},
        {"sample_move_lying", {{"Lying", 0}}},
        {"sample_move_pin", {{"Cover", 0}, {"Pinned", 0}}},
        {"sample_move_headlock", {{"Headlock", 30}, {"Headlocked", 30}}},
        {"sample_move_mat_hold", {{"MatHold", 30}, {"MatHeld", 30}}},
    };
    GameContext& g = game_.Game();
    // From the target the eye is 40 to the side, 20 up and 40 along z, a distance of 60, since
    // 1600 + 400 + 1600 = 3600. The bodies stand at the origin because the world matrix stays the
    // identity.
    g.graphics.eye = {40, 26, -40};
    g.graphics.target = {0, 6, 0};
    g.graphics.SetView();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ExpectGolden(c.golden, Draw(c.bodies));
    }
}

}  // namespace
}  // namespace bex::test
