#include "arena/hall/SpotLights.h"

namespace bex {

bool SpotLights::Init() {
    return true;
}

bool SpotLights::Setup(int newCount) {
    count = static_cast<uint8_t>(newCount);
    return true;
}

void SpotLights::BeginPass() {}
void SpotLights::SetProjection(int) {}
void SpotLights::DrawPool(int) {}
void SpotLights::EndPass() {}
void SpotLights::Release() {}

bool SpotLights::HasFalloff() const {
    return false;
}

}  // namespace bex
