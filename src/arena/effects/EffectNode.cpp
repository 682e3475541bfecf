// Owner: effect-list
#include "arena/effects/EffectNode.h"

namespace bex {

EffectNode::~EffectNode() = default;
void EffectNode::Kill() {
    life = 0;
}
bool EffectNode::Update() {
    return false;
}

ModelParticleEffect::ModelParticleEffect(const ModelData& effectModel) : model(&effectModel) {}
ModelParticleEffect::~ModelParticleEffect() = default;
bool ModelParticleEffect::Update() {
    return false;
}
void ModelParticleEffect::Draw() {}

void EmitterEffect::Kill() {
    life = 0;
}
bool EmitterEffect::Update() {
    return false;
}
void EmitterEffect::Draw() {}
bool EmitterEffect::EmitFromNeck(WrestlerSlot*) {
    return false;
}

}  // namespace bex
