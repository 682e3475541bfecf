#include "engine/geometry/CollisionSpheres.h"
#include "engine/models/ModelManager.h"

namespace bex {

// Not read yet.
CollisionSpheres* LoadFCO(const char*) {
    return nullptr;
}

CollisionSpheres* ParseFCO(std::string_view, float, std::string& error) {
    error = "not read yet";
    return nullptr;
}

void ModelManager::FreeList(CollisionSpheres* spheres) {
    if (this->spheres == spheres) this->spheres = nullptr;
    delete spheres;
}

}  // namespace bex
