#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bex {

struct BoneEntry;

// Kind bits of a collision sphere.
namespace SphereKind {
constexpr uint32_t kDefending = 0x4;
constexpr uint32_t kBodyPoint = 0x8;
constexpr uint32_t kLeftFoot = 0x10;
constexpr uint32_t kRightFoot = 0x20;
constexpr uint32_t kHand = 0x40;
}  // namespace SphereKind

// One sphere bound to a bone.
struct CollisionSphere {
    // At most 15 characters.
    std::string boneName;
    uint32_t kind = 0;
    BoneEntry* bone = nullptr;
    // File values times the model scale.
    float localX = 0.0f, localY = 0.0f, localZ = 0.0f;
    // Written by ModelManager::TransformSpheres.
    float worldX = 0.0f, worldY = 0.0f, worldZ = 0.0f;
    float radius = 0.0f;
};

// A wrestler's spheres in the file's fixed body order.
struct CollisionSpheres {
    uint16_t count = 0;
    std::vector<CollisionSphere> spheres;
};

// Reads "QuibFiles\Fco\" + name with the manager's current model scale and registers each
// bone. Null when the file is missing (an error line) or refused.
CollisionSpheres* LoadFCO(const char* name);
// The spheres of a ".fco" text already in memory (a NUL ends it early); null with the reason
// in error when it is refused. Bones are registered only once every line has been read (a full
// registry still refuses the file after its earlier bones went in).
CollisionSpheres* ParseFCO(std::string_view text, float scale, std::string& error);

}  // namespace bex
