// Owner: parts
#include "arena/effects/PuffEmitter.h"

namespace bex {

bool PuffEmitter::Setup(int, const TextureList*, float, float, float, float, float, int) {
    return true;
}
void PuffEmitter::Reset() {}
bool PuffEmitter::Update(float) {
    return false;
}
bool PuffEmitter::Draw() {
    return false;
}
void PuffEmitter::Release() {}

}  // namespace bex
