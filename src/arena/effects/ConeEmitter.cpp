// Owner: emitter
#include "arena/effects/ParticleEmitter.h"

namespace bex {

ConeEmitter::ConeEmitter() = default;
void ConeEmitter::InitParticle(EmitterParticle&, float) {}
bool ConeEmitter::Follow(const Vec3&, const Vec3&) {
    return false;
}

}  // namespace bex
