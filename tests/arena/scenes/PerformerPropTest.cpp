/*
 * Checks that a prop is loaded into a wrestler slot of its own, with skeleton, skinned model,
 * textures, frame lookups and pose buffers, and that nothing stays behind after a release or a
 * failed load. Create takes a description, Load turns it into the slot and the status and drops
 * the description, and Release undoes the result. The archive holds one skeleton and one model
 * made here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arena/scenes/ScenePerformers.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// A prop model whose texture sits in the folder named after it ("Sample\checker").
datakit::FmlModel PropModel() {
    datakit::FmlModel model;
    model.textureNames = {"checker"};
    datakit::FmlMaterial material;
    // An index into textureNames, so the material uses "checker".
    material.textures = {0};
    model.materials = {material};
    datakit::FmlFrame head{"n_HEAD"};
    // The head variants are children of n_HEAD while H_HANDL03 stands beside n_HANDL, so frames
    // must be found by name at both depths.
    head.children = {{"H_HEAD00"}, {"H_HEAD01"}};
    datakit::FmlFrame root{"lamp"};
    root.children = {head, {"n_HANDL"}, {"H_HANDL03"}, {"n_BLOOD"}};
    model.frames = {root};
    return model;
}

std::vector<datakit::ArchiveFile> PropFiles() {
    return {FclFile("lamp.fcl", {{"sub_body", {0, 10, 0}}}), FmlFile("Sample.fml", PropModel())};
}

PerformerProp::Description Lamp() {
    PerformerProp::Description d;
    d.modelScale = 1.25f;
    d.position = {0.0f, 0.0f, 0.0f};
    d.facing = 0.5f;
    d.partner = 2;
    d.skeletonName = "lamp.fcl";
    // There are three model names; an empty one means no model for that part, and Load must not
    // fail over it.
    d.modelNames = {"Sample.fml", "", ""};
    return d;
}

TEST(PerformerProp, LoadsLikeAPresetCharacterAndReleases) {
    ModelGame game(PropFiles());
    PerformerProp prop;
    ASSERT_TRUE(prop.Create(Lamp()));
    ASSERT_TRUE(prop.Load());
    ASSERT_TRUE(prop.Exists());
    const WrestlerSlot& s = *prop.slot;
    EXPECT_EQ(s.controller, 0);
    EXPECT_EQ(s.modelScale, 1.25f);
    EXPECT_EQ(s.partner, 2);
    EXPECT_EQ(s.wantedFacing, 0.5f);
    // The slot keeps the sine and cosine of the facing, so they must be set together with
    // wantedFacing.
    EXPECT_FLOAT_EQ(s.facingSin, std::sin(0.5f));
    EXPECT_FLOAT_EQ(s.facingCos, std::cos(0.5f));
    EXPECT_EQ(s.bodyScales, nullptr);
    ASSERT_NE(s.skeleton, nullptr);
    ModelData* model = s.partModels[0];
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->flags, ModelFlag::kSkinned);
    ASSERT_EQ(model->textures.size(), 1u);
    EXPECT_NE(model->textures[0], nullptr) << "textures come from Sample\\";
    ASSERT_NE(s.headFrames[1], nullptr);
    // The number at the end of a frame name is its index in the slot's table: H_HEAD01 goes to
    // headFrames[1] and H_HANDL03 to nearLeftHands[3].
    EXPECT_EQ(s.headFrames[1]->name, "H_HEAD01");
    ASSERT_NE(s.nearLeftHands[3], nullptr);
    EXPECT_EQ(s.nearLeftHands[3]->name, "H_HANDL03");
    // FindFrame is given no model and searches the manager's current one, so that has to be set
    // first.
    game.Models().model = model;
    for (const char* group : {"n_HEAD", "n_HANDL", "n_BLOOD"})
        EXPECT_EQ(game.Models().FindFrame(group, false)->flags & 1, 1) << group;
    ASSERT_NE(prop.status, nullptr);
    // The prop owns the status and the slot only points to it, so the slot must not be used once
    // the prop has let the status go.
    EXPECT_EQ(s.status, prop.status.get());
    ASSERT_NE(s.status->pose.boneMatrices, nullptr);
    // Reading the last matrix checks that the buffer holds all kMatrixCount entries and that they
    // start out cleared.
    EXPECT_EQ(s.status->pose.boneMatrices[PoseBlock::kMatrixCount - 1], Matrix{});
    EXPECT_NE(s.status->pose.poseBuffer, nullptr);
    EXPECT_NE(s.status->pose.blendPose, nullptr);
    EXPECT_EQ(prop.description, nullptr);

    prop.Release();
    EXPECT_FALSE(prop.Exists());
    EXPECT_EQ(prop.status, nullptr);
    EXPECT_TRUE(prop.boneMatrices.empty());
}

TEST(PerformerProp, MissingSkeletonOrModelLeavesNothing) {
    struct Case {
        const char* what;
        const char* skeleton;
        const char* model;
    };
    // In the second case the skeleton is found before the model fails, so Load has to give back
    // what it already had.
    const Case cases[] = {
        {"no skeleton", "none.fcl", "Sample.fml"},
        {"no model", "lamp.fcl", "none.fml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelGame game(PropFiles());
        DebugCapture debug;
        PerformerProp::Description d = Lamp();
        d.skeletonName = c.skeleton;
        d.modelNames[0] = c.model;
        PerformerProp prop;
        // Create accepts names with no file behind them; the failure only shows in Load.
        ASSERT_TRUE(prop.Create(d));
        EXPECT_FALSE(prop.Load());
        EXPECT_FALSE(prop.Exists());
        EXPECT_EQ(prop.description, nullptr);
        EXPECT_EQ(prop.status, nullptr);
        // The message names the prop by its skeleton file, even when it is the model that is
        // missing.
        EXPECT_TRUE(debug.Mentions("the prop lamp.fcl") || debug.Mentions("the prop none.fcl"));
    }
}

}  // namespace
}  // namespace bex::test
