/*
 * The bone registry, the skeleton loader and the step that turns a pose into final bone matrices
 * are checked here. Registering the first bone of a row in the chain table brings in the whole
 * chain with its flags, and skeletons loaded later attach to those entries. The pose tests load a
 * skeleton, write local matrices or effector targets into the pose, call BuildPoseWorld and read
 * the results from the same slots. The slots are thus input before the call and output after it,
 * and a further call needs its inputs written again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"

namespace bex::test {
namespace {

// Each row holds kind, first bone, upper joint, middle joint and effector. "none" fills the middle
// of a one-bone chain, which therefore registers three bones, while a two-bone chain registers
// four.
const std::vector<std::vector<std::string>> kChains = {
    {"1BONE", "c_neck", "j_neck", "none", "e_neck"},
    {"2BONE", "arm_l", "j_u_arm_l", "j_f_arm_l", "HAND_L"},
    {"2BONE_R", "leg_l", "j_thigh_l", "j_leg_l", "L_FOOT"},
};

// The chain tests' own base skeleton: the sample's would register the chain bones first.
datakit::ArchiveFile PlainBase() {
    return FclFile("Male0000.fcl", {{"sub_body", {0, 10, 0}}});
}

// Frees through the current game context, so the skeleton has to go before the game does.
struct SkeletonDeleter {
    void operator()(Skeleton* s) const { Ctx().models.FreeFCL(s); }
};
using SkeletonPtr = std::unique_ptr<Skeleton, SkeletonDeleter>;

// Searches depth first, a node before its children, and gives null when the name is absent. The
// pointer leads into the vector itself and holds as long as the tree is not changed.
BoneNode* FindNode(std::vector<BoneNode>& nodes, const std::string& name) {
    for (BoneNode& node : nodes) {
        if (node.name == name) return &node;
        if (BoneNode* found = FindNode(node.children, name)) return found;
    }
    return nullptr;
}

TEST(BoneRegistry, ChainRowsAddTheirBonesWithTheirFlagsInOrder) {
    ModelGame game({BoneListFile(kChains), PlainBase()});
    ModelManager& models = game.Models();
    // The base skeleton has put its own bones into the registry by now, so the expected positions
    // count from here.
    const int base = models.bones.Count();
    models.RegisterBone("c_neck");
    models.RegisterBone("arm_l");
    models.RegisterBone("leg_l");
    models.RegisterBone("plain");
    struct Expected {
        const char* name;
        uint8_t flags;
    };
    // The flags tell the role in the chain: 1 for the first bone, 2 for the upper joint, 4 for the
    // middle and 8 for the effector. The reversed leg adds 0x10 to its first bone, giving 0x11,
    // and a bone outside the chains gets 0. Three calls bring in 3 + 4 + 4 entries and the fourth
    // adds one, 12 in all.
    const Expected expected[] = {
        {"c_neck", 1},    {"j_neck", 2},    {"e_neck", 8}, {"arm_l", 1},
        {"j_u_arm_l", 2}, {"j_f_arm_l", 4}, {"HAND_L", 8}, {"leg_l", 0x11},
        {"j_thigh_l", 2}, {"j_leg_l", 4},   {"L_FOOT", 8}, {"plain", 0},
    };
    ASSERT_EQ(models.bones.Count(), base + 12);
    for (int i = 0; i < 12; ++i) {
        const BoneEntry& entry = models.bones.Entry(base + i);
        EXPECT_EQ(entry.name, expected[i].name) << i;
        EXPECT_EQ(entry.flags, expected[i].flags) << expected[i].name;
        EXPECT_EQ(entry.index, base + i);
    }
    // A skeleton met later finds the chain entries rather than adding new ones.
    EXPECT_EQ(models.RegisterBone("j_f_arm_l"), &models.bones.Entry(base + 5));
    // The first bone of a chain is looked up before anything is added, so asking for it again does
    // not register the chain twice.
    EXPECT_EQ(models.RegisterBone("arm_l"), &models.bones.Entry(base + 3));
    EXPECT_EQ(models.bones.Count(), base + 12);
}

TEST(BoneRegistry, AChainBoneMetBeforeItsChainIsReported) {
    ModelGame game({BoneListFile(kChains), PlainBase()});
    ModelManager& models = game.Models();
    // Registered on its own, the effector takes an entry before its chain does. The capture starts
    // after this call, so the message it finds comes from registering "arm_l".
    BoneEntry* early = models.RegisterBone("HAND_L");
    DebugCapture debug;
    models.RegisterBone("arm_l");
    EXPECT_TRUE(debug.Mentions("\"HAND_L\" of \"arm_l\""));
    EXPECT_EQ(models.bones.Find("HAND_L"), early) << "the earlier entry keeps the name";
}

TEST(BoneRegistry, RefusesNamesPastItsCapacity) {
    ModelGame game({BoneListFile(kChains), PlainBase()});
    ModelManager& models = game.Models();
    // Fills the registry up to 125 entries and leaves three places free.
    for (int i = models.bones.Count(); i < BoneRegistry::kCapacity - 3; ++i)
        ASSERT_NE(models.RegisterBone(("b" + std::to_string(i)).c_str()), nullptr);
    DebugCapture debug;
    // The chain is refused as a whole. Had it added some of its bones before giving up, the chain
    // of three that follows would no longer fit.
    EXPECT_EQ(models.RegisterBone("arm_l"), nullptr) << "a chain of four needs four places";
    EXPECT_NE(models.RegisterBone("c_neck"), nullptr) << "a chain of three fits";
    EXPECT_EQ(models.bones.Count(), BoneRegistry::kCapacity);
    EXPECT_EQ(models.RegisterBone("the129th"), nullptr);
    EXPECT_EQ(models.bones.Count(), BoneRegistry::kCapacity);
    // The search for an existing name comes before the capacity check, so a full registry still
    // serves the bones it knows.
    EXPECT_NE(models.RegisterBone("c_neck"), nullptr) << "known names are still found";
    EXPECT_TRUE(debug.Mentions("the129th"));
}

TEST(BoneRegistry, ResetBoneScalesClearsEveryUsedEntry) {
    ModelGame game;
    ModelManager& models = game.Models();
    BoneEntry* entry = models.RegisterBone("scaled");
    // scaleY is left alone, so the reset is checked both on changed values and on one that was
    // already 1.
    entry->scaleX = 2;
    entry->scaleZ = 3;
    entry->hasRotationKeys = entry->hasTranslationKeys = entry->worldTarget = 1;
    models.ResetBoneScales();
    EXPECT_EQ(entry->scaleX, 1.0f);
    EXPECT_EQ(entry->scaleY, 1.0f);
    EXPECT_EQ(entry->scaleZ, 1.0f);
    EXPECT_EQ(entry->hasRotationKeys + entry->hasTranslationKeys + entry->worldTarget, 0);
}

TEST(LoadFCL, ScalesTranslationsAndReadsTheShoulder) {
    datakit::FclBone shoulder{"c_shoulder_l", {1, 2, 0.5f}, {{"tip", {4, 0, 0}}}};
    // The nine numbers fill the upper left of the matrix row by row: the second goes to (0, 1) and
    // the fourth to (1, 0). The loader supplies the fourth column as 0, 0, 0, 1.
    shoulder.rotation = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    ModelGame game({FclFile("s.fcl", {{"root", {0, 10, 0}, {shoulder}}}),
                    FclFile("plain.fcl", {{"root", {0, 10, 0}}})});
    ModelManager& models = game.Models();
    // Set before loading, since translations are scaled as they are read: (1, 2, 0.5) becomes (2,
    // 4, 1). The shoulder value does not follow this scale.
    models.modelScale = 2.0f;
    SkeletonPtr skeleton(LoadFCL("s.fcl"));
    ASSERT_TRUE(skeleton);
    EXPECT_FLOAT_EQ(skeleton->shoulder, -2.0f) << "from the unscaled z";
    ASSERT_EQ(skeleton->roots.size(), 1u);
    BoneNode* node = FindNode(skeleton->roots, "c_shoulder_l");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->local.GetTranslation().x, 2.0f);
    EXPECT_EQ(node->local.GetTranslation().y, 4.0f);
    EXPECT_EQ(node->local.GetTranslation().z, 1.0f);
    EXPECT_EQ(node->local(0, 1), 1.0f);
    EXPECT_EQ(node->local(1, 0), -1.0f);
    EXPECT_EQ(node->local(0, 3), 0.0f);
    EXPECT_EQ(node->local(3, 3), 1.0f);
    EXPECT_EQ(node->entry, models.bones.Find("c_shoulder_l"));
    EXPECT_EQ(FindNode(skeleton->roots, "tip")->local.GetTranslation().x, 8.0f);

    // A skeleton without the shoulder bone loads normally and leaves the value at 0.
    SkeletonPtr plain(LoadFCL("plain.fcl"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->shoulder, 0.0f);
}

TEST(LoadFCL, RefusesMissingAndMalformedFiles) {
    std::vector<uint8_t> good = datakit::FclBytes({{"root", {0, 1, 0}, {{"child"}}}});
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    // Both bytes of the root's count are set, so it claims 65535 children where one follows.
    std::vector<uint8_t> manyChildren = good;
    manyChildren[12 + 64] = 0xFF;  // the root's child count
    manyChildren[12 + 65] = 0xFF;
    // Seventy rounds of wrapping make a chain of 71 bones, past the depth the loader accepts.
    datakit::FclBone deep{"d"};
    for (int i = 0; i < 70; ++i)
        deep = {"d", {0, 1, 0}, {deep}};
    ModelGame game({{"QUIBFILES\\Fcl\\trunc.fcl", truncated},
                    {"QUIBFILES\\Fcl\\many.fcl", manyChildren},
                    {"QUIBFILES\\Fcl\\header.fcl", {0, 0, 0, 0}},
                    FclFile("deep.fcl", {deep}),
                    FclFile("blank.fcl", {{"root", {0, 1, 0}, {{""}}}})});
    // Every kind of failure gives null and the same error line with the full install path, whether
    // the file is absent, cut short, nested too deeply or holds a blank name.
    for (const char* name :
         {"missing.fcl", "trunc.fcl", "many.fcl", "header.fcl", "deep.fcl", "blank.fcl"}) {
        SCOPED_TRACE(name);
        DebugCapture debug;
        EXPECT_EQ(LoadFCL(name), nullptr);
        EXPECT_TRUE(debug.Mentions(
            "*** Error *** LoadFCL -> " +
            game.Game().app.install.MakeInstallPath(std::string("QuibFiles\\Fcl\\") + name)));
    }
    EXPECT_EQ(game.Models().bones.Find(""), nullptr) << "a blank name never reaches the registry";
}

// A skeleton turned and moved about, for the bind-pose checks.
std::vector<datakit::FclBone> BentSkeleton() {
    // The root turns a quarter about x and the middle bone a quarter about z. Turns about
    // different axes do not commute, so matrices multiplied in the wrong order would show up in
    // the checks.
    datakit::FclBone tip{"bend_tip", {3, 0, 0}};
    datakit::FclBone mid{"bend_mid", {2, 1, 0}, {tip}};
    mid.rotation = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    datakit::FclBone root{"bend_root", {0, 10, 0}, {mid}};
    root.rotation = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    return {root};
}

// Holds a game, one loaded skeleton and a pose, wired together by Load. A test calls Load first,
// then fills in bones and builds the pose.
class PoseTest : public ::testing::Test {
protected:
    // The game takes its files when it is constructed, so the shared ones are appended to those of
    // the derived fixture inside the initialiser. The chain table has to be among them, or the
    // chain bones would register without their flags.
    explicit PoseTest(std::vector<datakit::ArchiveFile> files = {})
        : game_([&] {
              files.push_back(FclFile("bent.fcl", BentSkeleton()));
              files.push_back(BoneListFile(kChains));
              files.push_back(PlainBase());
              return files;
          }()) {}

    // The skeleton is installed before BuildPoseLocal, which takes no argument and works on the
    // one the manager holds. The world matrix is passed by address, so a test may still assign to
    // world_ after loading.
    Skeleton* Load(const char* name) {
        skeleton_.reset(LoadFCL(name));
        EXPECT_TRUE(skeleton_);
        ModelManager& models = game_.Models();
        models.skeleton = skeleton_.get();
        models.model = nullptr;
        models.BuildPoseLocal();
        models.pose = &pose_.block;
        models.worldMatrix = &world_;
        return skeleton_.get();
    }
    // Gives the pose slot of a bone, found through its registry index. The name must be registered
    // already, because the result of Find is used without a check.
    Matrix& Bone(const char* name) { return pose_.bones[game_.Models().bones.Find(name)->index]; }
    // Every bone at its bind local.
    void BindAll(std::vector<BoneNode>& nodes) {
        for (BoneNode& node : nodes) {
            // Slots go by registry index and not by place in the tree, so skeletons that share a
            // bone name share its slot.
            pose_.bones[node.entry->index] = node.local;
            BindAll(node.children);
        }
    }

    // Declared first and so destroyed last: the deleter of skeleton_ still needs the game.
    ModelGame game_;
    SkeletonPtr skeleton_;
    OwnedPose pose_;
    // Turned as well as moved, so a world matrix left out or applied on the wrong side does not
    // pass unnoticed.
    Matrix world_ = Matrix::RotationY(0.7f) * Matrix::Translation(5, -2, 3);
};

// A final matrix carries a vertex from its bind place to its posed place and then into the world.
// In the bind pose the first step changes nothing, so the world matrix alone remains for every
// bone, however bent the skeleton is.
TEST_F(PoseTest, BindPoseGivesTheWorldMatrixToEveryBone) {
    Skeleton* skeleton = Load("bent.fcl");
    BindAll(skeleton->roots);
    game_.Models().BuildPoseWorld();
    for (const char* name : {"bend_root", "bend_mid", "bend_tip"}) {
        SCOPED_TRACE(name);
        ExpectNear(Bone(name), world_);
    }
    EXPECT_EQ(FindNode(skeleton->roots, "bend_root")->flags & 1, 1) << "no chain below";
}

// An identity local means that the bone has no pose of its own, not that it sits on its parent's
// origin. It takes over the parent's final matrix exactly, hence the comparison without tolerance,
// and so keeps its bind offset.
TEST_F(PoseTest, AnIdentityBoneFollowsItsParent) {
    Skeleton* skeleton = Load("bent.fcl");
    BindAll(skeleton->roots);
    BoneNode* root = FindNode(skeleton->roots, "bend_root");
    Bone("bend_root") = Matrix::RotationZ(0.5f) * root->local;
    Bone("bend_mid") = Matrix::Identity();
    Bone("bend_tip") = Matrix::Identity();
    game_.Models().BuildPoseWorld();
    const Matrix parent = Bone("bend_root");
    // Makes sure the root really moved; otherwise the two comparisons that follow would hold in an
    // unmoved pose too.
    EXPECT_FALSE(parent == world_);
    EXPECT_EQ(Bone("bend_mid"), parent);
    EXPECT_EQ(Bone("bend_tip"), parent);
}

TEST_F(PoseTest, AScaledBoneScalesItsOwnVerticesAboutItsBindFrame) {
    Skeleton* skeleton = Load("bent.fcl");
    // With no world transform the results can be compared directly with places in the model.
    world_ = Matrix::Identity();
    BindAll(skeleton->roots);
    BoneEntry* mid = game_.Models().bones.Find("bend_mid");
    mid->scaleX = mid->scaleY = mid->scaleZ = 2.0f;
    game_.Models().BuildPoseWorld();
    // The scale has done its work in the finished matrices by now. The entry belongs to the
    // registry, so it is put back to 1.
    mid->scaleX = mid->scaleY = mid->scaleZ = 1.0f;
    const BoneNode* node = FindNode(skeleton->roots, "bend_mid");
    // Points given in the bone's own frame, placed in the model by its bind frame.
    const Vec3 origin = TransformCoord({0, 0, 0}, node->bindWorld);
    // Doubling about the bone's own origin takes (1, 0.5, -1) to (2, 1, -2) in its frame and
    // leaves (0, 0, 0) where it was. Scaling about the model's origin would move both.
    const Vec3 along = TransformCoord({1, 0.5f, -1}, node->bindWorld);
    const Vec3 twice = TransformCoord({2, 1, -2}, node->bindWorld);
    const Vec3 movedOrigin = TransformCoord(origin, Bone("bend_mid"));
    const Vec3 moved = TransformCoord(along, Bone("bend_mid"));
    EXPECT_NEAR(movedOrigin.x, origin.x, 1e-4f);
    EXPECT_NEAR(movedOrigin.y, origin.y, 1e-4f);
    EXPECT_NEAR(movedOrigin.z, origin.z, 1e-4f);
    EXPECT_NEAR(moved.x, twice.x, 1e-4f);
    EXPECT_NEAR(moved.y, twice.y, 1e-4f);
    EXPECT_NEAR(moved.z, twice.z, 1e-4f);
    // The tip is a child of the scaled bone and must stay unscaled, because a scale acts on the
    // bone's own vertices and is not handed down.
    ExpectNear(Bone("bend_tip"), Matrix::Identity());
}

// Supplies skeletons whose bone names match the rows of kChains. Arm and leg have the same
// geometry, two bones of length 3, so any difference in their results comes from the kind of
// chain.
class ChainTest : public PoseTest {
protected:
    ChainTest()
        : PoseTest(
              {FclFile("neck.fcl",
                       {{"c_neck", {0, 10, 0}, {{"j_neck", {0, 0, 0}, {{"e_neck", {2, 0, 0}}}}}}}),
               FclFile("limbs.fcl", {{"arm_l",
                                      {0, 0, 0},
                                      {{"j_u_arm_l",
                                        {0, 0, 0},
                                        {{"j_f_arm_l", {3, 0, 0}, {{"HAND_L", {3, 0, 0}}}}}}}},
                                     {"leg_l",
                                      {0, 0, 0},
                                      {{"j_thigh_l",
                                        {0, 0, 0},
                                        {{"j_leg_l", {3, 0, 0}, {{"L_FOOT", {3, 0, 0}}}}}}}}})}) {}
};

TEST_F(ChainTest, HeadLookIsLimitedAndApproachesByAFifth) {
    Skeleton* skeleton = Load("neck.fcl");
    world_ = Matrix::Identity();
    const BoneNode* neck = FindNode(skeleton->roots, "j_neck");
    // The distance from the joint to its effector, taken from the effector's offset of (2, 0, 0).
    EXPECT_EQ(neck->firstLength, 2.0f);
    EXPECT_EQ(FindNode(skeleton->roots, "c_neck")->flags & 1, 0) << "a chain lies below";
    PoseBlock& pose = pose_.block;
    // Straight aside (along the bone frame's y) and then straight below.
    Bone("e_neck") = Matrix::Translation(0, 15, 0);
    // The target lies at right angles to the bone, but yaw is limited to 1.0471976, which is 60
    // degrees. One build covers a fifth of the way from 0, about 0.209.
    game_.Models().BuildPoseWorld();
    EXPECT_NEAR(pose.headYaw, 0.2f * 1.0471976f, 1e-6f);
    EXPECT_NEAR(pose.headPitch, 0.0f, 1e-6f);
    float previous = pose.headYaw;
    for (int i = 0; i < 60; ++i) {
        // The target is written again for each build, since the build puts its results into the
        // bone slots. The yaw lives in the pose block and carries over from one build to the next.
        Bone("e_neck") = Matrix::Translation(0, 15, 0);
        game_.Models().BuildPoseWorld();
        // The small allowance is for rounding once the steps have become too small to change the
        // value.
        EXPECT_GT(pose.headYaw, previous - 1e-7f);
        EXPECT_LE(pose.headYaw, 1.0471976f);
        previous = pose.headYaw;
    }
    // After 61 builds the remaining gap is 0.8 to the power 61, about a millionth of the whole,
    // which is well inside the tolerance.
    EXPECT_NEAR(pose.headYaw, 1.0471976f, 1e-4f);
    for (int i = 0; i < 60; ++i) {
        // The target is level with the neck in y and 50 away along z, which asks for a pitch far
        // beyond the limit of 30 degrees. The value must approach -0.5235988 and never pass it.
        Bone("e_neck") = Matrix::Translation(0, 10, 50);
        game_.Models().BuildPoseWorld();
        EXPECT_GE(pose.headPitch, -0.5235988f);
    }
    EXPECT_NEAR(pose.headPitch, -0.5235988f, 1e-4f);
}

TEST_F(ChainTest, AReversedChainBendsTheOtherWay) {
    Skeleton* skeleton = Load("limbs.fcl");
    world_ = Matrix::Identity();
    EXPECT_EQ(FindNode(skeleton->roots, "j_u_arm_l")->firstLength, 3.0f);
    EXPECT_EQ(FindNode(skeleton->roots, "j_u_arm_l")->secondLength, 3.0f);
    // The direction from the limb's root to the target (4, 1). The target is about 4.12 away and
    // the limb is 6 long, so it has to bend, and each upper bone leans about 0.81 radians to one
    // side of this line.
    const float reach = std::atan2(1.0f, 4.0f);
    Bone("HAND_L") = Matrix::Translation(4, 1, 0);
    Bone("L_FOOT") = Matrix::Translation(4, 1, 0);
    // Both effectors were given the same target, so one build solves the normal and the reversed
    // chain under equal conditions.
    game_.Models().BuildPoseWorld();
    // Where the middle joint (bind (3, 0, 0)) went.
    const Vec3 elbow = TransformCoord({3, 0, 0}, Bone("j_u_arm_l"));
    const Vec3 knee = TransformCoord({3, 0, 0}, Bone("j_thigh_l"));
    const float elbowTurn = std::atan2(elbow.y, elbow.x) - reach;
    const float kneeTurn = std::atan2(knee.y, knee.x) - reach;
    // Rules out a straight limb, for which both turns would be zero and the mirrored comparison
    // would pass without proving anything.
    EXPECT_GT(std::fabs(elbowTurn), 0.1f);
    EXPECT_NEAR(elbowTurn, -kneeTurn, 1e-4f);
    // Both reach the target.
    EXPECT_NEAR(TransformCoord({6, 0, 0}, Bone("j_f_arm_l")).x, 4.0f, 1e-3f);
    // Both effectors have their bind place at (6, 0, 0), 3 + 3 along x, and the lower bone's
    // matrix must carry that point to the target. The arm is checked on x and the leg on y.
    EXPECT_NEAR(TransformCoord({6, 0, 0}, Bone("j_leg_l")).y, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace bex::test
