#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// One collision sphere: its bone, centre, radius and kind bits.
struct FcoSphere {
    std::string bone;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
    uint32_t kind = 0;
};

// A ".fco" text: the ten marker and number lines, then "name , x, y, z, r, kind;" per sphere,
// every line ended. Throws std::runtime_error for no spheres or a bone name the reader could
// not take back (empty, 16 characters or more, or holding a blank or a comma).
std::string FcoText(const std::vector<FcoSphere>& spheres);
std::vector<uint8_t> FcoBytes(const std::vector<FcoSphere>& spheres);

}  // namespace datakit
