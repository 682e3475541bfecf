/*
 * Builds a scene prop as a wrestler slot of its own, with the skeleton, models and pose storage
 * that the character drawing expects. Create only stores the description, Load does the file work
 * and uses the description up, and Release frees everything. The slot points into the status, and
 * the status into the matrix vectors, so these live and die together.
 */
#include <cmath>

#include "arena/scenes/ScenePerformers.h"
#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/models/Skeleton.h"
#include "match/wrestlers/CharacterFrames.h"

namespace bex {

namespace {

// "Character\lamp.fml" keeps its textures in "Character\lamp\".
std::string TextureFolder(const std::string& modelName) {
    // A name without a dot is kept whole: find_last_of then gives npos and substr takes the full
    // string.
    return modelName.substr(0, modelName.find_last_of('.')) + "\\";
}

}  // namespace

bool PerformerProp::Create(const Description& wanted) {
    Release();
    slot = std::make_unique<WrestlerSlot>();
    description = std::make_unique<Description>(wanted);
    return true;
}

bool PerformerProp::Load() {
    // A successful Load drops the description and a failed one releases it, so each Load needs a
    // Create before it.
    if (!slot || !description) return false;
    const Description& d = *description;
    WrestlerSlot& s = *slot;
    s = WrestlerSlot{};
    s.modelScale = d.modelScale;
    s.position = d.position;
    s.facing = d.facing;
    s.wantedFacing = d.facing;
    s.facingSin = std::sin(d.facing);
    s.facingCos = std::cos(d.facing);
    s.partner = d.partner;

    ModelManager& models = Engine().models;
    models.modelScale = s.modelScale;
    s.skeleton = LoadFCL(d.skeletonName.c_str());
    bool loaded = s.skeleton != nullptr;
    for (size_t k = 0; k < d.modelNames.size() && loaded; ++k) {
        const std::string& name = d.modelNames[k];
        // An empty name is no error; that part stays null.
        if (name.empty()) continue;
        s.partModels[k] = LoadFML(name.c_str(), TextureFolder(name).c_str(), ModelFlag::kSkinned);
        loaded = s.partModels[k] != nullptr;
    }
    if (!loaded) {
        DebugLine("PerformerProp: the prop %s / %s does not load", d.skeletonName.c_str(),
                  d.modelNames[0].c_str());
        Release();
        return false;
    }
    FindCharacterFrames(s);
    // BuildPoseLocal takes no arguments and works on the manager's current model and skeleton, so
    // both are selected first.
    models.model = s.partModels[0];
    models.skeleton = s.skeleton;
    models.BuildPoseLocal();

    status = std::make_unique<WrestlerStatus>();
    boneMatrices.assign(PoseBlock::kMatrixCount, Matrix{});
    poseBuffer.assign(PoseBlock::kMatrixCount, Matrix{});
    blendPose.assign(PoseBlock::kMatrixCount, Matrix{});
    // The pose holds raw pointers into the vectors, which must not be resized while the status is
    // in use.
    status->pose.boneMatrices = boneMatrices.data();
    status->pose.poseBuffer = poseBuffer.data();
    status->pose.blendPose = blendPose.data();
    s.status = status.get();
    description.reset();
    return true;
}

void PerformerProp::Release() {
    ModelManager& models = Engine().models;
    if (slot) {
        // The model manager's current slots must not keep pointing at what is freed here.
        if (models.skeleton == slot->skeleton) models.skeleton = nullptr;
        models.FreeFCL(slot->skeleton);
        for (ModelData*& model : slot->partModels) {
            if (models.model == model) models.model = nullptr;
            models.FreeFML(model);
            model = nullptr;
        }
    }
    // The pose is a member of the status, so the manager's pointer to it must go before the status
    // is destroyed.
    if (status && models.pose == &status->pose) models.pose = nullptr;
    boneMatrices = {};
    poseBuffer = {};
    blendPose = {};
    status.reset();
    slot.reset();
    description.reset();
}

}  // namespace bex
