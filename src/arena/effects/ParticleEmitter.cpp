// Owner: emitter
#include "arena/effects/ParticleEmitter.h"

namespace bex {

void EmitterParticle::Init(const Vec3&, const Vec3&, const Vec3&, float) {}
bool EmitterParticle::Update(float) {
    return false;
}

ParticleEmitter::ParticleEmitter() = default;
ParticleEmitter::~ParticleEmitter() = default;
void ParticleEmitter::InitParticle(EmitterParticle&, float) {}
void ParticleEmitter::Release() {}
void ParticleEmitter::Draw() {}
void ParticleEmitter::Setup(int, uint32_t, const TextureList*) {}
void ParticleEmitter::Start(float) {}
void ParticleEmitter::Restart() {}
bool ParticleEmitter::Update(float) {
    return false;
}
uint32_t ParticleEmitter::ColourAt(float) const {
    return 0xFF000000u;
}
void ParticleEmitter::SetDirection(const Vec3&) {}

}  // namespace bex
