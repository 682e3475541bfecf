#pragma once
#include "EffectModel.h"
#include "EffectsWorld.h"
#include "arena/effects/EffectNode.h"
#include "engine/models/ModelManager.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex::test {

// A wrestler for effects to hang on, outside the match's slots: standard size, facing +z at the
// origin, every bone matrix the identity. The neck bone is registered so it can be moved.
struct EffectAnchor {
    EffectAnchor() {
        ModelManager& models = Engine().models;
        models.RegisterBone("j_neck");
        models.FindSpecialBones();
        status.pose = pose.block;
        slot.status = &status;
        slot.controller = 5;
        slot.modelScale = 1.0f;
        slot.facingCos = 1.0f;
    }
    EffectAnchor(const EffectAnchor&) = delete;

    Matrix& Neck() { return pose.bones[Engine().models.Special(SpecialBone::NeckJoint)->index]; }

    OwnedPose pose;
    WrestlerStatus status;
    WrestlerSlot slot;
};

// The nodes from the head along next, checking that each one's previous is the one before.
inline std::vector<uint8_t> IdsInOrder(const EffectList& list) {
    std::vector<uint8_t> ids;
    const EffectNode* before = nullptr;
    for (const EffectNode* node = list.head; node; node = node->next) {
        EXPECT_EQ(node->previous, before) << "node " << int(node->id);
        ids.push_back(node->id);
        before = node;
    }
    return ids;
}

}  // namespace bex::test
