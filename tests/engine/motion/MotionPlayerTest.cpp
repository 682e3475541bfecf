/*
 * Plays motions on a small skeleton and checks the bone matrices, the wrapped time, blending, root
 * movement and placement that ApplyMotion leaves in the pose. PoseFixture registers the bones,
 * loads one motion and hands the manager its pose, skeleton and world matrix; a test then sets
 * pose fields, calls ApplyMotion and reads the results from the arrays the fixture owns. State
 * carries over between calls on one pose, which the root movement and placement tests rely on. The
 * last test leaves the fixture aside and loads class data from archive files, checking bone order,
 * special bones and effectors.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FdaWriter.h"
#include "FmoWriter.h"
#include "common/Quaternion.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/PoseBlock.h"

namespace bex::test {
namespace {

// A pose with its own matrix tables, posing a hand-built skeleton.
struct PoseFixture {
    // The order of steps counts: the game must exist before bones can be registered in its
    // manager, and the bones before FindSpecialBones can find them by name. The manager and the
    // pose keep plain pointers to members of this object, so it must stay where it is while they
    // are in use.
    explicit PoseFixture(const datakit::FmoMotion& motion, float scale = 1.0f)
        : game({{"QUIBFILES\\Fmo\\T\\Test.fmo", datakit::FmoBytes(motion)}}) {
        ModelManager& m = game.game->models;
        m.modelScale = scale;
        // sub_body (0, 10, 0) > o_body > HAND_L (2, 0, 0); sub_body > foot (effector).
        BoneNode root = Node("sub_body", {0, 10, 0});
        BoneNode body = Node("o_body", {0, 0, 0});
        // Nodes are stored by value, so HAND_L has to be added before body is copied into root. A
        // child added to body afterwards would be missing from the skeleton.
        body.children.push_back(Node("HAND_L", {2, 0, 0}));
        root.children.push_back(body);
        BoneNode foot = Node("foot", {1, -10, 0});
        // The flag goes on the registry entry that the node points to, not on the node, so it also
        // holds for the copy placed in the skeleton.
        foot.entry->flags = BoneFlag::kEffector;
        root.children.push_back(foot);
        skeleton.roots.push_back(root);
        m.FindSpecialBones();
        entry = LoadFMO("T\\Test.fmo");
        pose.boneMatrices = bones.data();
        pose.poseBuffer = buffer.data();
        pose.blendPose = blend.data();
        pose.motion = entry;
        m.pose = &pose;
        m.skeleton = &skeleton;
        m.worldMatrix = &world;
    }
    BoneNode Node(const char* name, Vec3 t) {
        BoneNode node;
        node.name = name;
        node.local = Matrix::Identity();
        node.local.SetTranslation(t);
        node.entry = game.game->models.RegisterBone(name);
        return node;
    }
    // The matrix arrays are indexed by a bone's place in the registry, not by its place in the
    // tree. The name must be registered, as the result of Find is used without a check.
    const Matrix& Bone(const char* name) {
        return bones[game.game->models.bones.Find(name)->index];
    }

    EngineGame game;
    Skeleton skeleton;
    MotionEntry* entry = nullptr;
    PoseBlock pose;
    Matrix world = Matrix::Identity();
    std::array<Matrix, 128> bones{};
    std::array<Matrix, 128> buffer{};
    std::array<Matrix, 128> blend{};
};

datakit::FmoTrack Track(const char* bone) {
    return datakit::FmoTrack{bone};
}

TEST(ApplyMotion, WrapsTimeAndFillsUnanimatedBonesFromTheBindPose) {
    datakit::FmoMotion m{50, {Track("o_body"), Track("HAND_L")}};
    // Channels 0 to 2 hold rotations about X, Y and Z in degrees, and channels 3 to 5 hold
    // translations along X, Y and Z. One key makes a channel constant, so the expected pose does
    // not depend on the time.
    m.tracks[0].channels[1] = {{0, 90.0f, 0.0f}};
    m.tracks[1].channels[0] = {{0, 30.0f, 0.0f}};
    m.tracks[1].channels[3] = {{0, 7.0f, 0.0f}};
    PoseFixture f(m);
    ASSERT_NE(f.entry, nullptr);
    f.pose.motionTime = 125.5f;
    f.game.game->models.ApplyMotion();
    // Two whole lengths of 50 come off: 125.5 - 100 = 25.5.
    EXPECT_FLOAT_EQ(f.pose.motionTime, 25.5f);
    EXPECT_EQ(f.Bone("sub_body"), f.skeleton.roots[0].local) << "no keys: the bind pose";
    const Matrix& body = f.Bone("o_body");
    EXPECT_NEAR(body(0, 2), -1.0f, 1e-6f) << "90 degrees about Y";
    const Matrix& hand = f.Bone("HAND_L");
    EXPECT_NEAR(hand(1, 1), std::cos(30 * 0.017453292f), 1e-6f);
    // The motion's 7 along X has no effect and the bind offset of 2 stays. The parent is turned by
    // 90 degrees, yet the offset is unchanged, so these matrices are relative to the parent bone.
    EXPECT_EQ(hand.GetTranslation(), (Vec3{2, 0, 0})) << "hand translation keys are ignored";
    // The expected yaw is computed from the matrix because body(0, 0) is almost 0 and body(0, 2)
    // is -1. There atan2 jumps between pi and -pi with the sign of that tiny value, so a fixed
    // number could be a full turn off.
    EXPECT_NEAR(f.pose.rootYaw, 1.5707964f - std::atan2(body(0, 0), body(0, 2)), 1e-6f);
}

TEST(ApplyMotion, TimesFarOutOrNotFiniteWrapAtOnce) {
    // A turn that changes with every frame, so each wrapped time has its own pose.
    datakit::FmoMotion m{7, {Track("o_body")}};
    m.tracks[0].channels[1] = {{0, 0.0f, 10.0f}, {7, 70.0f, 10.0f}};
    PoseFixture f(m);
    ASSERT_NE(f.entry, nullptr);
    ModelManager& models = f.game.game->models;
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float time;
        float wrapped;
    };
    // The length is 7. 1e10 leaves a remainder of 4, and -1e10 leaves -4, which becomes 3 by
    // adding one length; -2.5 becomes 4.5 the same way. Infinite times and NaN have no remainder
    // and start from 0.
    const Case cases[] = {
        {1e10f, 4.0f}, {1e30f, 1.0f}, {-1e10f, 3.0f},        {-2.5f, 4.5f},
        {inf, 0.0f},   {-inf, 0.0f},  {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // The pose at the already wrapped time serves as the reference. It is copied, not
        // referenced, because the second ApplyMotion writes to the same matrix.
        f.pose.motionTime = c.wrapped;
        models.ApplyMotion();
        const Matrix expected = f.Bone("o_body");
        f.pose.motionTime = c.time;
        models.ApplyMotion();
        EXPECT_EQ(f.pose.motionTime, c.wrapped);
        EXPECT_EQ(f.Bone("o_body"), expected);
    }
}

TEST(ApplyMotion, BlendWeightZeroKeepsTheSourceAtNinetyNineNinePercent) {
    datakit::FmoMotion m{10, {Track("o_body")}};
    m.tracks[0].channels[1] = {{0, 90.0f, 0.0f}};
    m.tracks[0].channels[3] = {{0, 10.0f, 0.0f}};
    PoseFixture f(m);
    ASSERT_NE(f.entry, nullptr);
    const int n = f.game.game->models.bones.Find("o_body")->index;
    // The blend source is the identity, while the motion turns the bone by 90 degrees and moves it
    // 10 along X, so the share of each is easy to read from the result.
    f.blend[n] = Matrix::Identity();
    f.pose.blending = 1;
    f.pose.blendWeight = 0.0f;
    f.game.game->models.ApplyMotion();
    // The weight is kept between 0.001 and 0.999, so 0 still lets a trace of the motion through:
    // 10 * 0.001 = 0.01 along X. The rotation goes 0.999 of the way from the motion to the source.
    EXPECT_FLOAT_EQ(f.pose.blendWeight, 0.001f);
    EXPECT_EQ(f.pose.blended, 1);
    const Matrix& body = f.Bone("o_body");
    EXPECT_NEAR(body(3, 0), 0.01f, 1e-5f);
    const Quaternion expected = Slerp(Quaternion::FromRotationMatrix(Matrix::RotationY(1.5707964f)),
                                      Quaternion::Identity(), 0.999f);
    const Matrix e = Matrix::RotationQuaternion(expected);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(body(r, c), e(r, c), 1e-5f);
    }
    f.pose.blendWeight = 5.0f;
    f.game.game->models.ApplyMotion();
    EXPECT_FLOAT_EQ(f.pose.blendWeight, 0.999f);
}

TEST(ApplyMotion, RootDriveKeepsTheBodyInPlaceAndReportsTheMovement) {
    datakit::FmoMotion m{40, {Track("sub_body")}};
    // Slopes that are whole stored units, so the curves are straight lines.
    m.tracks[0].channels[3] = {{0, 0.0f, 0.2f}, {40, 8.0f, 0.2f}};
    m.tracks[0].channels[4] = {{0, 10.0f, 0.0f}};
    m.tracks[0].channels[5] = {{0, 0.0f, 0.4f}, {40, 16.0f, 0.4f}};
    PoseFixture f(m);
    ASSERT_NE(f.entry, nullptr);
    ModelManager& models = f.game.game->models;
    // With root drive on, the X and Z movement is taken out of the root matrix and reported in the
    // pose instead, while the height of 10 stays in the matrix.
    f.pose.rootDrive = 1;
    for (int tick = 0; tick < 5; ++tick) {
        f.pose.motionTime = static_cast<float>(tick);
        models.ApplyMotion();
        const Matrix& root = f.Bone("sub_body");
        EXPECT_EQ(root(3, 0), 0.0f);
        EXPECT_EQ(root(3, 2), 0.0f);
        EXPECT_NEAR(root(3, 1), 10.0f, 1e-4f);
        EXPECT_NEAR(f.pose.rootZ, 0.4f * tick, 1e-5f);
        // The deltas compare with the previous tick, so the first tick has nothing to be checked
        // against. At tick 3, rootZ is 1.2 and the foot is at X 1 - 0.6 = 0.4 and Z -1.2.
        if (tick > 0) {
            EXPECT_NEAR(f.pose.rootDeltaZ, 0.4f, 1e-5f) << tick;
            EXPECT_NEAR(f.pose.rootDeltaX, 0.2f, 1e-5f) << tick;
        }
        // The effector below the body has the root offset just taken off it.
        EXPECT_NEAR(f.Bone("foot")(3, 2), -0.4f * tick, 1e-5f);
        EXPECT_NEAR(f.Bone("foot")(3, 0), 1.0f - 0.2f * tick, 1e-5f);
    }
}

// The skeleton here has no shape handles and no height reference. Scale, proportionalMotion and
// unscaledRoot are all switched on, so ApplyMotion has to cope with those bones being null on
// these paths too.
TEST(ApplyMotion, WorksWithoutTheSpecialBones) {
    datakit::FmoMotion m{10, {Track("o_body")}};
    m.tracks[0].channels[1] = {{0, 45.0f, 0.0f}};
    PoseFixture f(m, 2.0f);
    ModelManager& models = f.game.game->models;
    models.proportionalMotion = 1;
    f.pose.unscaledRoot = 1;
    f.pose.motionTime = std::nanf("");
    models.ApplyMotion();  // a time that is not a number plays from 0
    f.pose.motionTime = 3.0f;
    models.ApplyMotion();
    EXPECT_EQ(models.Special(SpecialBone::ShapeHandleLeft), nullptr);
    EXPECT_EQ(models.Special(SpecialBone::HeightReference), nullptr);
    EXPECT_NEAR(f.Bone("o_body")(0, 2), -std::sin(45 * 0.017453292f), 1e-6f);
}

TEST(ApplyMotion, PlacementTurnsTheBlendSourceOnce) {
    datakit::FmoMotion m{10, {Track("o_body")}};
    m.tracks[0].channels[1] = {{0, 10.0f, 0.0f}};
    PoseFixture f(m);
    ASSERT_NE(f.entry, nullptr);
    ModelManager& models = f.game.game->models;
    const auto index = [&](const char* name) { return models.bones.Find(name)->index; };
    f.blend[index("sub_body")] = Matrix::Translation(2, 5, 0);
    f.blend[index("o_body")] = Matrix::Identity();
    f.blend[index("foot")] = Matrix::Translation(1, -10, 0);
    f.pose.placementSet = 1;
    f.pose.placementX = 1.0f;
    f.pose.placementYawA = 0.0f;
    // The yaw offset is a quarter turn about Y, which takes (x, y, z) to (z, y, -x).
    f.pose.yawOffsetB = 1.5707964f;
    models.ApplyMotion();
    EXPECT_EQ(f.pose.placementSet, 0);
    EXPECT_NEAR(f.pose.rotatedX, 1.0f, 1e-6f);
    EXPECT_NEAR(f.pose.rotatedZ, 0.0f, 1e-6f);
    const auto expectRow = [](const Matrix& m, int row, Vec3 v) {
        EXPECT_NEAR(m(row, 0), v.x, 1e-5f) << row;
        EXPECT_NEAR(m(row, 1), v.y, 1e-5f) << row;
        EXPECT_NEAR(m(row, 2), v.z, 1e-5f) << row;
    };
    // The turn takes (2, 5, 0) to (0, 5, -2), and adding the rotated placement (1, 0) in X and Z
    // gives (1, 5, -2). The foot goes from (1, -10, 0) to (0, -10, -1) and then to (1, -10, -1).
    // The o_body matrix receives only the turn in the rows checked.
    expectRow(f.blend[index("sub_body")], 3, {1, 5, -2});
    expectRow(f.blend[index("o_body")], 0, {0, 0, -1});
    expectRow(f.blend[index("o_body")], 2, {1, 0, 0});
    expectRow(f.blend[index("foot")], 3, {1, -10, -1});
    // The flag is cleared: the next tick leaves the source alone.
    models.ApplyMotion();
    expectRow(f.blend[index("sub_body")], 3, {1, 5, -2});
}

TEST(ApplyMotion, ClassDataFromTheBaseSkeletonAndMotion) {
    using datakit::FclBone;
    FclBone leg{"hip_l",
                {1, 0, 0},
                {{"j_thigh_l", {}, {{"j_leg_l", {0, -5, 0}, {{"FOOT_l", {0, -5, 0}}}}}}}};
    FclBone arm{"c_shoulder_l",
                {2, 3, 0},
                {{"j_u_arm_l", {}, {{"j_f_arm_l", {3, 0, 0}, {{"HAND_L", {3, 0, 0}}}}}}}};
    FclBone root{"sub_body", {0, 10, 0}, {leg, {"o_body", {}, {arm}}, {"ARROW", {0, 10, 0}}}};
    // o_body is already known from the skeleton and must not be registered twice; extra_bone
    // occurs only in the motion and so ends up last in the registry.
    datakit::FmoMotion base{1, {datakit::FmoTrack{"extra_bone"}, datakit::FmoTrack{"o_body"}}};
    const datakit::FdaTable chains{{"STRING", "STRING", "STRING", "STRING", "STRING"},
                                   {{"2BONE", "c_shoulder_l", "j_u_arm_l", "j_f_arm_l", "HAND_L"},
                                    {"2BONE", "hip_l", "j_thigh_l", "j_leg_l", "FOOT_l"}}};
    EngineGame game(
        {{"QUIBFILES\\Fda\\ClassData\\BoneList.fda", datakit::FdaBytes(chains)},
         {"QUIBFILES\\Fda\\ClassData\\MatCopy.fda", datakit::FdaBytes({{"STRING", "STRING"}, {}})},
         {"QUIBFILES\\Fcl\\Male0000.fcl", datakit::FclBytes({root})},
         {"QUIBFILES\\Fmo\\Base\\BaseMotion.fmo", datakit::FmoBytes(base)}});
    ModelManager& models = game.game->models;
    EXPECT_TRUE(models.LoadClassData());
    EXPECT_EQ(models.motionCacheCount, 0);
    // The skeleton is registered depth first, each bone before its children and one branch
    // finished before the next, followed by new bones from the base motion. The order matters
    // because a bone's index selects its matrix.
    const std::vector<std::string> registry = {"sub_body",  "hip_l",  "j_thigh_l",    "j_leg_l",
                                               "FOOT_l",    "o_body", "c_shoulder_l", "j_u_arm_l",
                                               "j_f_arm_l", "HAND_L", "ARROW",        "extra_bone"};
    ASSERT_EQ(models.bones.Count(), static_cast<int>(registry.size()));
    for (size_t i = 0; i < registry.size(); ++i)
        EXPECT_EQ(models.bones.Entry(static_cast<int>(i)).name, registry[i]);
    EXPECT_EQ(models.Special(SpecialBone::BodyRoot)->name, "sub_body");
    EXPECT_EQ(models.Special(SpecialBone::BodyOrientation)->name, "o_body");
    EXPECT_EQ(models.Special(SpecialBone::HandLeft)->name, "HAND_L");
    EXPECT_EQ(models.Special(SpecialBone::HeightReference)->name, "ARROW");
    EXPECT_EQ(models.Special(SpecialBone::ShapeHandleLeft), nullptr);
    EXPECT_EQ(models.Special(SpecialBone::HandRight), nullptr);
    // HAND_L is an effector too, but a special bone; the list takes the others in order.
    ASSERT_EQ(models.EffectorCount(), 1);
    EXPECT_EQ(models.Effector(0)->name, "FOOT_l");
}

}  // namespace
}  // namespace bex::test
