#pragma once
#include "platform/RenderRecords.h"

namespace bex {

// The material the menu's flat pictures start from: white diffuse, ambient and specular at
// full alpha, no emissive, specular power 50.
inline Material WhiteMenuMaterial() {
    Material material{};
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    material.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    material.power = 50.0f;
    return material;
}

}  // namespace bex
