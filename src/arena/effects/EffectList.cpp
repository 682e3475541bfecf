// Owner: effect-list
#include "arena/effects/EffectList.h"

#include "arena/effects/EffectNode.h"

namespace bex {

EffectList::~EffectList() {
    Clear();
}
void EffectList::Frame() {}
void EffectList::Draw() {}
void EffectList::Clear() {}
uint8_t EffectList::Spawn(WrestlerSlot&, int, int) {
    return kNone;
}
uint8_t EffectList::SpawnDefault(WrestlerSlot& anchor, int type) {
    return Spawn(anchor, type, 0);
}
void EffectList::Kill(uint8_t) {}
void EffectList::ResetForMatch() {}
EffectNode* EffectList::FindByKind(uint8_t) const {
    return nullptr;
}
void EffectList::LoadModel() {}
uint8_t EffectList::Link(EffectNode*) {
    return kNone;
}

}  // namespace bex
