#include "engine/geometry/CollisionSpheres.h"
#include "engine/geometry/HitResponses.h"
#include "engine/models/ModelManager.h"

namespace bex {

void ModelManager::TransformSpheres() {}

int32_t ModelManager::NextAttackSerial() {
    return attackSerialCounter++;
}

bool ModelManager::EmitAttackSpheres() {
    return false;
}

void ModelManager::AddHitRecord(float, float, float, float) {}

void ModelManager::ClearHitsOf(uint8_t) {}

void ModelManager::SwapHitBuffers() {}

void ModelManager::ClearHitBuffers() {}

bool ModelManager::TestHits() {
    return false;
}

void ModelManager::StoreLimbPoints() {}

}  // namespace bex
