#pragma once

namespace bex {

struct MaterialColour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

// A fixed-function material: four colours and the specular power.
struct MaterialRecord {
    MaterialColour diffuse;
    MaterialColour ambient;
    MaterialColour specular;
    MaterialColour emissive;
    float power = 0.0f;
};

}  // namespace bex
