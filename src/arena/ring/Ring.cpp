#include "arena/ring/Ring.h"

namespace bex {

// Loading is not built yet: the ring loads nothing.
bool Ring::Load() {
    return true;
}

void Ring::LoadTextures() {}

Texture* Ring::MatTexture() {
    return nullptr;
}

void Ring::Release() {}

}  // namespace bex
