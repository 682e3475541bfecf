#include "arena/scenes/ScenePerformers.h"

namespace bex {

bool PerformerProp::Create(const Description&) {
    return false;
}
bool PerformerProp::Load() {
    return false;
}
void PerformerProp::Release() {}

}  // namespace bex
