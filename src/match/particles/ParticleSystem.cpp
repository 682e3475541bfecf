#include "match/particles/ParticleSystem.h"

namespace bex {

// The particles themselves are still to come: nothing is emitted, stepped or drawn yet.
void ParticleSystem::Clear() {}
void ParticleSystem::Update() {}
void ParticleSystem::Draw() {}
void ParticleSystem::EmitBurst(int) {}
void ParticleSystem::EmitCone(int) {}
void ParticleSystem::Spawn() {}
void ParticleSystem::FillParticle(Particle&) {}
void ParticleSystem::AddMatSplat(float, float, uint32_t) {}
void ParticleSystem::FlushMatSplats() {}

}  // namespace bex
