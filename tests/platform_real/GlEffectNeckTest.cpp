#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GlGame.h"
#include "arena/effects/EffectList.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionEntry.h"
#include "engine/motion/PoseBlock.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex::test {
namespace {

// Every bone at its bind local; posing turns them into the body's world matrices.
void BindPose(std::vector<BoneNode>& nodes, std::vector<Matrix>& bones) {
    for (BoneNode& node : nodes) {
        bones[node.entry->index] = node.local;
        BindPose(node.children, bones);
    }
}

// The sample body standing in its bind pose, seen from the front left, with a spray of streaks
// leaving forward from its neck. Young streaks are black and add nothing to the picture, so the
// visible spray starts a little way out; the few specks near the floor were launched on the first
// tick, from where the emitter stood before it first followed the neck.
TEST(GlEffectNeck, StreaksLeaveTheNeckOfTheSampleBody) {
    GlGame gl;
    HeadlessGame& game = gl.Headless();
    ASSERT_TRUE(game.Start());
    GameContext& g = game.Game();
    ASSERT_TRUE(InitArchive(g));
    ASSERT_TRUE(g.textures.Init());
    g.graphics.Init();
    ModelManager& models = g.models;
    models.LoadClassData();
    Skeleton* skeleton = LoadFCL("Male0000.fcl");
    ModelData* body = LoadFML("Sample.fml", "Sample\\", ModelFlag::kSkinned);
    ASSERT_TRUE(skeleton && body);
    models.FindSpecialBones();
    ASSERT_NE(models.Special(SpecialBone::NeckJoint), nullptr);

    std::vector<Matrix> bones(PoseBlock::kMatrixCount, Matrix::Identity());
    const Matrix world = Matrix::Identity();
    MotionEntry still;
    WrestlerStatus status;
    status.pose.boneMatrices = bones.data();
    status.pose.motion = &still;
    models.skeleton = skeleton;
    models.model = body;
    models.BuildPoseLocal();
    models.pose = &status.pose;
    models.worldMatrix = &world;
    BindPose(skeleton->roots, bones);
    models.BuildPoseWorld();

    std::shared_ptr<Surface> depth;
    LightSampleScene(g, kGoldenWidth, kGoldenHeight, depth);
    g.graphics.eye = {-35, 20, 45};
    g.graphics.target = {0, 12, 8};
    g.graphics.SetView();
    g.graphics.SetProjection();

    WrestlerSlot slot;
    slot.controller = 5;
    slot.modelScale = 1.0f;
    slot.facingCos = 1.0f;
    slot.status = &status;
    g.random.Reset();
    EffectList& effects = g.arenaEffects;
    // Longer than the type's default of two ticks, so the spray runs for all ten.
    ASSERT_EQ(effects.Spawn(slot, EffectList::kStreaks, 30), 1);
    for (int tick = 0; tick < 10; ++tick)
        effects.Frame();

    g.graphics.Clear(0xFF000000u, 1.0f, 0);
    g.graphics.BeginScene();
    models.model = body;
    models.worldMatrix = &world;
    models.DrawModel();
    effects.Draw();
    g.graphics.EndScene();
    std::vector<uint32_t> frame = ReadBackBuffer(g);
    for (uint32_t& pixel : frame)
        pixel |= 0xFF000000u;
    ExpectGolden("effect_neck_streaks", frame);

    effects.Clear();
    models.FreeFML(body);
    models.FreeFCL(skeleton);
    depth.reset();
}

}  // namespace
}  // namespace bex::test
