#include "arena/effects/EffectNode.h"

namespace bex {

// The head has no previous node and the tail no next one.
EffectNode::~EffectNode() {
    if (previous) previous->next = next;
    if (next) next->previous = previous;
}

void EffectNode::Kill() {
    life = 0;
}

bool EffectNode::Update() {
    if (life == 0) return false;
    --life;
    return true;
}

}  // namespace bex
