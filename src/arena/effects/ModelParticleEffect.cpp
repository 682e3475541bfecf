/*
 * Animates a model by blending between the child frames of its first root frame, each child being
 * one look. The constructor clones the first look, Update writes the current blend into that
 * clone, and Draw renders the clone at the anchor's place and facing. The model is only pointed to
 * and must outlive the effect; the clone belongs to the effect.
 */
#include <memory>
#include <vector>

#include "arena/effects/EffectNode.h"
#include "arena/items/ItemManager.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

const std::vector<std::unique_ptr<FrameNode>>* Looks(const ModelData* model) {
    if (!model || model->frames.empty() || !model->frames[0]) return nullptr;
    return &model->frames[0]->children;
}

}  // namespace

ModelParticleEffect::ModelParticleEffect(const ModelData& effectModel) : model(&effectModel) {
    // A blend needs a pair, so with fewer than two looks nothing is cloned.
    const auto* looks = Looks(model);
    if (looks && looks->size() >= 2 && (*looks)[0]) cloned = CloneFrame(clone, *(*looks)[0]);
}

ModelParticleEffect::~ModelParticleEffect() {
    FreeFrame(clone);
}

bool ModelParticleEffect::Update() {
    const auto* looks = Looks(model);
    if (!cloned || !looks || stepIndex + 1 >= looks->size()) return false;
    // From zero, three looks with a stepLength of 10 blend the first pair at 0, 0.1 up to 0.9,
    // then the second pair; the twentieth call returns false.
    const float t = static_cast<float>(stepTick) / static_cast<float>(stepLength);
    BlendFrameVertices(clone, *(*looks)[stepIndex], *(*looks)[stepIndex + 1], t, 1.0f);
    if (++stepTick < stepLength) return true;
    if (stepIndex + 2 >= looks->size()) return false;
    ++stepIndex;
    stepTick = 0;
    return true;
}

void ModelParticleEffect::Draw() {
    RenderDevice* device = Shell().app.Device();
    if (!device || !anchor || !cloned) return;
    ItemManager::DrawStates(*device);
    ModelManager& models = Engine().models;
    models.skipMaterial = models.skipAlphaStates = 0;
    models.skipLightingStates = models.skipTextures = 0;
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetFacing0();
    Matrix& facing = graphics.facing;
    // Only the turn about y and the translation row are written; the other cells keep what
    // SetFacing0 left.
    facing(0, 0) = anchor->facingCos;
    facing(0, 2) = anchor->facingSin;
    facing(2, 0) = -anchor->facingSin;
    facing(2, 2) = anchor->facingCos;
    facing(3, 0) = anchor->position.x;
    facing(3, 1) = anchor->position.y;
    facing(3, 2) = anchor->position.z;
    graphics.ApplyFacing();
    models.worldMatrix = &facing;
    models.DrawFrameRigid(&clone);
}

}  // namespace bex
