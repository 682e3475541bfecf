// Owner: fireworks
#include "arena/effects/FireworkEffect.h"

namespace bex {

FireworkEffect::~FireworkEffect() = default;
void FireworkEffect::InitParticle(EmitterParticle&, float) {}
void FireworkEffect::Release() {}
void FireworkEffect::Draw() {}
void FireworkEffect::Schedule(float, float) {}
void FireworkEffect::Reset() {}
bool FireworkEffect::Update(float) {
    return false;
}

}  // namespace bex
