#include "arena/effects/EffectNode.h"
#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

namespace {

// Where the spray leaves the neck joint, at the standard size, and which way it goes.
constexpr Vec3 kNeckPoint = {0.0f, 16.65f, 1.4f};
constexpr Vec3 kNeckDirection = {0.0f, 0.0f, -1.0f};

}  // namespace

void EmitterEffect::Kill() {
    emitter.emitting = 0;
    life = 0;
}

bool EmitterEffect::Update() {
    const bool emitted = EmitFromNeck(anchor);
    const bool living = EffectNode::Update();
    return emitted || living;
}

void EmitterEffect::Draw() {
    emitter.Draw();
}

bool EmitterEffect::EmitFromNeck(WrestlerSlot* from) {
    // A wrestler without a pose has no neck to follow.
    if (!from || !from->status || !from->status->pose.boneMatrices) return false;
    const BoneEntry* neck = Engine().models.Special(SpecialBone::NeckJoint);
    if (!neck) return false;
    const Matrix& m = from->status->pose.boneMatrices[neck->index];
    const Vec3 point = TransformCoord(kNeckPoint * from->modelScale, m);
    const Vec3 direction = TransformNormal(kNeckDirection, m);
    return emitter.Follow(point, direction);
}

}  // namespace bex
