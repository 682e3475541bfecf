#include "arena/overlays/ShadowOverlay.h"

namespace bex {

// Not built yet: no shadows.
bool ShadowOverlay::Load() {
    return true;
}

void ShadowOverlay::Draw() {}

}  // namespace bex
